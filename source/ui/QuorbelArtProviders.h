#pragma once
// The look of the docking layout and the tool bars in the interface's theme colours
// (InterfaceColors.h), read at every repaint: the sashes between docked panes, the tool-bar
// background and buttons, and the program's entry in the stock-art lookup. Everything else
// (captions, grippers, separators, overflow button) stays the toolkit's default drawing.
// Quorbel, the word in the providers' names, is the vendor's name.
#include <wx/artprov.h>
#include <wx/aui/auibar.h>
#include <wx/aui/dockart.h>

class QuorbelDockArtProvider : public wxAuiDefaultDockArt {
public:
    // A bar of the sash colour with a 1-pixel margin of the pane colour along both long edges.
    void DrawSash(wxDC& dc, wxWindow* window, int orientation, const wxRect& rect) override;
};

class QuorbelToolBarArtProvider : public wxAuiGenericToolBarArt {
public:
    wxAuiToolBarArt* Clone() override;
    // The toolkit's generic background.
    void DrawBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    // Filled with gAppBackgroundColor (tool bars with the plain-background style).
    void DrawPlainBackground(wxDC& dc, wxWindow* window, const wxRect& rect) override;
    // A rounded state background (none for a disabled item), the icon and the label. A label
    // beginning with "!" is drawn in red without its "!".
    void DrawButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect) override;
    // The same with a drop area and its chevron; the "!" of a red label stays. An item without
    // a valid icon shows its state background only.
    void DrawDropDownButton(wxDC& dc, wxWindow* window, const wxAuiToolBarItem& item, const wxRect& rect) override;

private:
    wxSize labelSize(wxDC& dc, const wxString& label) const;
};

// Has no stock art of its own: every lookup goes on to the providers below it and ends with
// the toolkit's own art.
class QuorbelArtProvider : public wxArtProvider {
protected:
    wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
