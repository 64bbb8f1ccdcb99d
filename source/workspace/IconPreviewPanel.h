#pragma once
// The start-up window's view of one icon: the file given on the command line, sanitised and
// loaded as every SVG input is, drawn as large as the panel allows. It stands in for the
// editing canvas until that exists, so that the whole road of a file can be seen.
#include <wx/panel.h>
#include <wx/string.h>

#include "SvgDocument.h"

class wxPaintEvent;

class IconPreviewPanel : public wxPanel {
public:
    explicit IconPreviewPanel(wxWindow* parent);

    // Sanitises and loads the file. Returns the message for the user when that fails (the
    // panel then stays empty) and sets `caption` to its title; an empty text when the icon is shown.
    wxString OpenFile(const wxString& path, wxString& caption);

    const qbSvgDocument& document() const { return m_document; }
    // The scale at which the icon fills the panel's client area, keeping a margin; 0 when
    // there is nothing to draw.
    float fitScale() const;

private:
    void OnPaint(wxPaintEvent& event);

    qbSvgDocument m_document;
};
