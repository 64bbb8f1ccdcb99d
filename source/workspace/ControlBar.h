#pragma once
// The style bar docked above the canvas. From left to right: what is selected, the fill and
// stroke colour buttons, the stroke width, the line cap and line join buttons, the opacity, the
// selection's position and size (X, Y, W, H), the document position under the pointer, a small
// view tool bar (source code, grid, snap, zoom in, zoom out, centre) and a Suggest tool.
//
// The bar keeps its own copy of every value it shows. The main window pushes the selection's
// values (or the defaults for new shapes) through the setters and then calls UpdateControls;
// the tools show a dragged box with LiveUpdatePosAndSizeControls; the canvas shows the pointer
// with setMousePosition. A change the user makes goes, typed (ControlBarChange.h), to the
// bar's change sink when something is selected, and becomes the default for new shapes
// otherwise (a position and size change goes to the sink in either case). The view tools reach the
// main window through the EditorHost. The decisions that need no window are in
// ControlBarValues.h.
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/panel.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ControlBarChange.h"
#include "ControlBarColorDialogs.h"
#include "ControlBarRows.h"
#include "ControlBarState.h"
#include "ControlBarValues.h"
#include "Utils.h"

class SvgCanvas;
class wxAuiToolBar;
class wxBitmapButton;
class wxMenu;
class wxSpinCtrlDouble;
class wxSizerItem;
class wxSpinDoubleEvent;
class wxStaticText;

// ControlBar is the style bar's inherited name.
class ControlBar : public wxPanel {
public:
    // Builds the widgets. The owner calls UpdateControls once right after, which gives the
    // buttons their faces and, the position being all zero, hides the position fields.
    ControlBar(wxWindow* parent, wxWindowID id, SvgCanvas* canvas);
    ~ControlBar() override;

    // ---- Setters: each stores one value and changes nothing on screen ----
    void setInfoText(const wxString& text) { m_infoText = text; }
    void setFillColor(const wxColour& colour) { m_fillColor = colour; }
    void setStrokeColor(const wxColour& colour) { m_strokeColor = colour; }
    void setStrokeWidth(double width) { m_strokeWidth = width; }
    void setOpacity(int percent) { m_opacity = percent; }
    void setLineCap(LineCap cap) { m_lineCap = cap; }
    void setLineJoin(LineJoin join) { m_lineJoin = join; }
    void setPosAndSize(float x, float y, float width, float height);
    // Stores every value of `state` (the style fields only when it has them), then
    // UpdateControls.
    void showState(const ControlBarState& state);

    // Puts every stored value into its widget (a none stroke shows and stores width 0), the
    // canvas's grid and snap switches and the source-code window's state into the view tools,
    // and shows the position fields unless all four values are zero. Writing a value into a
    // field never raises the field's change event.
    void UpdateControls();
    // Shows a dragged box in the four position fields, without change events; hidden fields
    // stay hidden and nothing else changes.
    void LiveUpdatePosAndSizeControls(const floatBox& box);
    // The pointer's document position, x above y ("12.5" over "3.0"), or nothing when p.x is -10000. The
    // read-out is as wide as the widest position the open icon can give (ControlBarValues.h)
    // and empty without a document (UpdateControls clears it).
    void setMousePosition(floatPoint point);
    // The width the bar needs to show every control in one row, its position fields included
    // whether or not they are shown now.
    int fullWidth() const;
    // A narrower bar wraps its controls into rows (ControlBarRows.h): the height it needs at
    // `width`, and the narrowest width at which every control is still on screen. The rows
    // count the position fields even while they are hidden, so that the height does not change
    // with the selection.
    int heightFor(int width) const;
    int smallestWidth() const;
    // Called, after the event that laid the bar out, when the height the bar needs at its
    // width has changed: the owner gives it that height.
    void setHeightWantedHandler(std::function<void()> handler) { m_heightWanted = std::move(handler); }

    // The bar places its controls itself, in as many rows as its width needs.
    bool Layout() override;
    // The view tools and the pointer read-out leave the bar's rows for `host`, which places
    // them (the main window's status bar): the bar keeps the style controls, the position
    // fields and Suggest, one row on a 1,280-pixel screen. They stay the bar's tools.
    void moveViewToolsTo(wxWindow* host);

    // Where the bar hands the changes the user makes to the selection; without a sink they go
    // nowhere.
    void setChangeSink(ControlBarChangeSink sink) { m_changeSink = std::move(sink); }

    // ---- Changes: to the selection through the sink, or to the defaults for new shapes ----
    // Markers included. Updates the recent lists and the bar.
    void notifyColorChanged(ColorTarget target, const wxColour& colour);
    void notifyStrokeChanged(double width);
    void notifyOpacityChanged(int percent);
    // Always sends x, y, x + width, y + height; no default is written.
    void notifyPosAndSizeChanged(float x, float y, float width, float height);

    // The colour menu of the fill and stroke buttons (ControlBarColorMenuItems.h lists its
    // items), ready for `target`: the palettes are loaded (once per run), the menu is built the
    // first time and its lists of recent and used colours and recent gradients are rebuilt
    // after that, and the target is set. The buttons pop it up; picking an item sends its id to
    // the bar as a menu event, and the pick becomes the target's colour through
    // notifyColorChanged. The menu stays the bar's.
    wxMenu& prepareColorMenu(ColorTarget target);
    // The dialogs the colour menu opens (the program's own unless replaced).
    void setColorMenuDialogs(const ColorMenuDialogs& dialogs) { m_colorDialogs = dialogs; }
    // Where the last pop-up menu of the bar opened, in the bar's coordinates.
    wxPoint lastPopupPosition() const { return m_lastPopupPosition; }

    // The cap and join menus the buttons pop up (items 10092 to 10094 and 10095 to 10097, each
    // with its icon); picking one sends its id to the bar as a menu event.
    std::unique_ptr<wxMenu> makeLineCapMenu() const;
    std::unique_ptr<wxMenu> makeLineJoinMenu() const;

    // ---- What the bar stores and shows, for its owner and tests ----
    const wxString& infoText() const { return m_infoText; }
    const wxColour& fillColor() const { return m_fillColor; }
    const wxColour& strokeColor() const { return m_strokeColor; }
    double strokeWidth() const { return m_strokeWidth; }
    int opacity() const { return m_opacity; }
    LineCap lineCap() const { return m_lineCap; }
    LineJoin lineJoin() const { return m_lineJoin; }
    floatBox storedPosAndSize() const;
    bool posAndSizeShown() const { return m_posAndSizeShown; }
    ColorTarget colorTarget() const { return m_colorTarget; }

    wxStaticText* infoTextCtrl() const { return m_infoTextCtrl; }
    wxBitmapButton* fillColorButton() const { return m_fillColorButton; }
    wxBitmapButton* strokeColorButton() const { return m_strokeColorButton; }
    wxBitmapButton* lineCapButton() const { return m_lineCapButton; }
    wxBitmapButton* lineJoinButton() const { return m_lineJoinButton; }
    wxSpinCtrlDouble* strokeWidthField() const { return m_strokeWidthCtrl; }
    wxSpinCtrlDouble* opacityField() const { return m_opacityCtrl; }
    wxSpinCtrlDouble* xField() const { return m_xCtrl; }
    wxSpinCtrlDouble* yField() const { return m_yCtrl; }
    wxSpinCtrlDouble* widthField() const { return m_widthCtrl; }
    wxSpinCtrlDouble* heightField() const { return m_heightCtrl; }
    wxStaticText* mousePositionCtrl() const { return m_mousePositionCtrl; }
    wxAuiToolBar* viewToolBar() const { return m_viewToolBar; }
    wxAuiToolBar* rightToolBar() const { return m_rightToolBar; }

private:
    // Places the widgets in rows at the bar's width, each at its own size.
    void layOut();
    // The bar's pieces (ControlBarRows.h), each a run of the sizer's items, and their widths.
    struct Piece {
        std::vector<wxSizerItem*> items;
        int group = 0;
        bool hides = false;
    };
    std::vector<BarPiece> pieceSizes() const;
    int rowHeight() const;
    // Sizes the pointer read-out for the canvas's open icon, or clears it when none is open.
    void fitMousePositionToDocument();
    void buildViewToolBar();
    void buildRightToolBar();
    // Suggest with its label beside its picture, or its picture alone (the label stays in its
    // tooltip) where the label would take it out of the style controls' row.
    void showSuggestLabel(bool shown);
    wxStaticText* addLabel(const wxString& text, wxSize size, long alignment, int border);
    // A number field at least `size` wide whose text shows every value of `range` whole.
    wxSpinCtrlDouble* addField(int id, double initial, wxSize size, const NumberFieldRange& range);
    wxBitmapButton* addFaceButton(int id, const wxBitmapBundle& face, wxSize size, const wxString& tooltip);

    // Writes a value into a field without its change event.
    void showFieldValue(wxSpinCtrlDouble* field, double value);
    // Writes the stored position and size into their fields and remembers what they show.
    void showPosAndSize();
    void rememberShownPosAndSize();
    void showPosAndSizeShown(bool shown);

    // Field handlers (spin events) and the Enter key.
    void OnStrokeWidthChanged(wxSpinDoubleEvent& event);
    void OnOpacityChanged(wxSpinDoubleEvent& event);
    void OnPosAndSizeChanged(wxSpinDoubleEvent& event);
    void OnFieldCommit(wxCommandEvent& event);

    // Cap and join buttons and menus.
    void OnClickLineCapBtn(wxCommandEvent& event);
    void OnClickLineJoinBtn(wxCommandEvent& event);
    void OnChooseLineCap(wxCommandEvent& event);
    void OnChooseLineJoin(wxCommandEvent& event);
    // Stores a picked cap or join, then hands `change` to the sink (with a selection) or makes
    // the value the default.
    template <class Style, class Change>
    void chooseStrokeStyle(Style& stored, Style value, Style& defaultValue, const Change& change);
    void popUpUnder(wxWindow* button, wxMenu& menu);

    // Colour buttons and the colour menu (ControlBarColorMenu.cpp).
    void bindColorMenu();
    void OnClickFillColorBtn(wxCommandEvent& event);
    void OnClickStrokeColorBtn(wxCommandEvent& event);
    void MakeColorMenu();
    void buildColorMenu();
    void insertDynamicBlock();
    void fillGradientMenu();
    // The picks: fixed colours and markers, the three dialogs, and the lists.
    void OnChooseFixedColor(wxCommandEvent& event);
    void OnChooseColor(wxCommandEvent& event);
    void OnChooseGradient(wxCommandEvent& event);
    void OnChooseColorHtml(wxCommandEvent& event);
    void OnChooseColorInRecent(wxCommandEvent& event);
    void OnChooseColorInLocalPalette(wxCommandEvent& event);
    void OnChooseGradientInRecent(wxCommandEvent& event);
    void OnChooseColorInPalette(wxCommandEvent& event);
    // The colour the button of `target` shows: the one its dialogs start from.
    const wxColour& shownColor(ColorTarget target) const;
    // The parent of the colour menu's dialogs: the canvas, or the bar without one.
    wxWindow* dialogParent();

    // View tools and Suggest: the main window's commands, through the editor host.
    void OnViewTool(wxCommandEvent& event);

    // Hands a change to the sink, when there is one.
    void send(const ControlBarChange& change);

    SvgCanvas* m_svgCanvas;  // not owned
    wxString m_infoText;
    wxStaticText* m_infoTextCtrl = nullptr;
    wxColour m_fillColor;
    wxBitmapButton* m_fillColorButton = nullptr;
    wxColour m_strokeColor;
    wxBitmapButton* m_strokeColorButton = nullptr;
    wxStaticText* m_strokeLabel = nullptr;
    double m_strokeWidth;
    wxSpinCtrlDouble* m_strokeWidthCtrl = nullptr;
    wxStaticText* m_xLabel = nullptr;
    double m_x = 0;
    wxSpinCtrlDouble* m_xCtrl = nullptr;
    wxStaticText* m_yLabel = nullptr;
    double m_y = 0;
    wxSpinCtrlDouble* m_yCtrl = nullptr;
    wxStaticText* m_heightLabel = nullptr;
    double m_height = 0;
    wxSpinCtrlDouble* m_heightCtrl = nullptr;
    wxStaticText* m_widthLabel = nullptr;
    double m_width = 0;
    wxSpinCtrlDouble* m_widthCtrl = nullptr;
    bool m_posAndSizeShown = true;
    wxStaticText* m_mousePositionCtrl = nullptr;
    floatBox m_mouseReach{};  // the points the read-out is sized for
    LineCap m_lineCap;
    wxBitmapButton* m_lineCapButton = nullptr;
    std::array<wxBitmapBundle, 3> m_lineCapIcons;
    std::array<wxBitmapBundle, 3> m_lineCapMenuIcons;
    LineJoin m_lineJoin;
    wxBitmapButton* m_lineJoinButton = nullptr;
    std::array<wxBitmapBundle, 3> m_lineJoinIcons;
    std::array<wxBitmapBundle, 3> m_lineJoinMenuIcons;
    wxStaticText* m_opacityLabel = nullptr;
    int m_opacity;
    wxSpinCtrlDouble* m_opacityCtrl = nullptr;
    wxAuiToolBar* m_rightToolBar = nullptr;
    wxAuiToolBar* m_viewToolBar = nullptr;
    ColorTarget m_colorTarget = ColorTarget::fill;
    std::unique_ptr<wxMenu> m_colorMenu;  // null until first needed
    wxMenu* m_gradientMenu = nullptr;     // submenu owned by m_colorMenu
    ColorMenuDialogs m_colorDialogs = programColorMenuDialogs();
    wxPoint m_lastPopupPosition;
    // Set while the bar itself writes into its fields: a change event raised meanwhile (GTK
    // may emit one from a programmatic value) is not the user's and is dropped.
    bool m_writingFields = false;
    // What the four position fields showed when the bar last wrote them (their values read
    // back, rounded as they display them).
    std::array<double, 4> m_shownPosAndSize{};
    std::vector<Piece> m_pieces;
    // Suggest's tool bar as wide as it is with its label and without it, border left out.
    int m_suggestLabelledWidth = 0;
    int m_suggestPictureWidth = 0;
    bool m_suggestLabelled = true;
    std::function<void()> m_heightWanted;
    ControlBarChangeSink m_changeSink;
    int m_wantedHeight = 0;  // the height last asked of the owner
};
