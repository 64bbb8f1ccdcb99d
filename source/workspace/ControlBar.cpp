#include "ControlBar.h"

#include "ControlBarIcons.h"
#include "ControlBarValues.h"
#include "EditorHost.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "QuorbelArtProviders.h"
#include "Resources.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "SvgTextUtils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsColorBitmaps.h"
#include "UtilsDarkIcons.h"
#include "UtilsDropDownBitmaps.h"
#include "UtilsFieldText.h"
#include "UtilsInterface.h"
#include "UtilsMenuItems.h"
#include "UtilsSpinTypedText.h"
#include "MainCommandIds.h"

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace {

// The colour buttons' faces, and the cap and join buttons' faces and menu icons.
constexpr int kColorFaceWidth = 30;
constexpr int kColorFaceHeight = 16;
constexpr int kStyleFaceWidth = 32;
constexpr int kStyleIconSize = 18;

constexpr long kFieldStyle = wxSP_ARROW_KEYS | wxTE_PROCESS_ENTER;

wxSize scaled(int width, int height)
{
    return wxSize(ScreenScale(width), ScreenScale(height));
}

wxString darkAware(const wxString& svg)
{
    wxString text = svg;
    colorizeSvgIconsDarkMode(text);
    return text;
}

wxBitmapBundle toolIcon(const wxString& svg)
{
    return BitmapBundleFromSvg(darkAware(svg), gToolbarIconNativeSize, gToolbarIconNativeSize);
}

wxBitmapBundle disabledToolIcon(const wxString& svg)
{
    wxString text = darkAware(svg);
    disableSvgIcons(text);
    return BitmapBundleFromSvg(text, gToolbarIconNativeSize, gToolbarIconNativeSize);
}

// A number field as narrow as its values allow. GTK's spin buttons put two wide buttons beside
// the text and size the text for the range's longest value at the font's average width; on
// GTK 3 the buttons' padding is taken in (leaving a gap that keeps the − apart from the value
// and from the +), and the text area is sized from the widest value the field can show.
class CompactSpinCtrlDouble : public wxSpinCtrlDouble {
public:
    CompactSpinCtrlDouble(wxWindow* parent, int id, long style, const NumberFieldRange& range, double value)
        : wxSpinCtrlDouble(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, style, range.min, range.max, value,
                           range.step)
    {
#ifdef __WXGTK3__
        GTKApplyCssStyle("spinbutton button { padding-left: 2px; padding-right: 2px; min-width: 0; "
                         "border-left-width: 0; }"
                         "spinbutton button.up { padding-right: 0; }"
                         "spinbutton entry { padding-left: 3px; padding-right: 4px; min-width: 0; }");
#endif
        SetDigits(unsigned(range.digits));
        // Room for the caret after the last character.
        constexpr int caret = 2;
        const wxUniChar separator = std::localeconv()->decimal_point[0];
        reserveEntryTextWidth(this, entryWidestNumberExtent(this, widestFieldTexts(range, '0', separator)) + caret);
    }
};

// A button showing a picture as its face. GTK's button padding would leave only about 22 of a
// 30-pixel face: it is taken down to a thin frame, and the button grows where even that frame
// needs more than the bar's size for it.
class FaceButton : public wxBitmapButton {
public:
    FaceButton(wxWindow* parent, int id, const wxBitmapBundle& face, wxSize wanted) : wxBitmapButton(parent, id, face)
    {
#ifdef __WXGTK3__
        GTKApplyCssStyle("button { padding: 2px; min-width: 0; min-height: 0; }");
        InvalidateBestSize();
#endif
        SetInitialSize(faceButtonSize(wanted, GetBestSize()));
    }
};

// A menu of three items with pictures, ids from `firstId` on.
std::unique_ptr<wxMenu> iconMenu(int firstId, const std::array<wxString, 3>& labels,
                                 const std::array<wxBitmapBundle, 3>& icons)
{
    auto menu = std::make_unique<wxMenu>();
    for (int i = 0; i < 3; ++i)
        AppendMenuItemWithIcon(menu.get(), firstId + i, labels[i], icons[i]);
    return menu;
}

// Sets a flag for the life of the guard and puts its old value back afterwards.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

}  // namespace

ControlBar::ControlBar(wxWindow* parent, wxWindowID id, SvgCanvas* canvas)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL), m_svgCanvas(canvas),
      m_infoText(_("No Selection")), m_fillColor(gGlobalFillColor), m_strokeColor(gGlobalStrokeColor),
      m_strokeWidth(gGlobalStrokeWidth), m_lineCap(gGlobalLineCap), m_lineJoin(gGlobalLineJoin),
      m_opacity(gGlobalOpacityValue)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(sizer);

    m_infoTextCtrl = addLabel(m_infoText, scaled(cpValue(85, 95, 85), 16), wxALIGN_LEFT, 5);
    // GTK's fonts are wider than the bar's sizes: the label is as wide as its longest text.
    int infoWidth = m_infoTextCtrl->GetMinSize().x;
    for (const wxString& text : {_("No Selection"), _("Multi-Selection"), wxString("Compound Path")})
        infoWidth = std::max(infoWidth, m_infoTextCtrl->GetTextExtent(text).x + ScreenScale(4));
    m_infoTextCtrl->SetMinSize(wxSize(infoWidth, m_infoTextCtrl->GetMinSize().y));
    m_fillColorButton = addFaceButton(
        kFillColorButtonId, CreateFillColorBitmapBundleDropDown(m_fillColor, kColorFaceWidth, kColorFaceHeight),
        scaled(38, 24), "Fill Color");
    m_strokeColorButton = addFaceButton(
        kStrokeColorButtonId, CreateStrokeColorBitmapBundleDropDown(m_strokeColor, kColorFaceWidth, kColorFaceHeight),
        scaled(38, 24), "Stroke Color");

    m_strokeLabel = addLabel(_("Stroke:"), scaled(50, 16), wxALIGN_RIGHT, 0);
    const wxSize fieldSize(ScreenScale(cpValue(53, 60, 53)), wxDefaultCoord);
    m_strokeWidthCtrl = addField(kStrokeWidthFieldId, 1, fieldSize, kStrokeWidthFieldRange);

    for (int i = 0; i < 3; ++i) {
        const wxString icon = darkAware(lineCapIconTexts()[i]);
        m_lineCapIcons[i] = CreateBitmapBundleFromSvgResourceDropDown(icon, kStyleFaceWidth, kStyleIconSize);
        m_lineCapMenuIcons[i] = BitmapBundleFromSvg(icon, kStyleIconSize, kStyleIconSize);
    }
    m_lineCapButton = addFaceButton(kLineCapButtonId, m_lineCapIcons[0], scaled(42, 24), "Line Cap");
    for (int i = 0; i < 3; ++i) {
        const wxString icon = darkAware(lineJoinIconTexts()[i]);
        m_lineJoinIcons[i] = CreateBitmapBundleFromSvgResourceDropDown(icon, kStyleFaceWidth, kStyleIconSize);
        m_lineJoinMenuIcons[i] = BitmapBundleFromSvg(icon, kStyleIconSize, kStyleIconSize);
    }
    m_lineJoinButton = addFaceButton(kLineJoinButtonId, m_lineJoinIcons[0], scaled(42, 24), "Line Join");

    m_opacityLabel = addLabel(_("Opacity:"), scaled(55, 16), wxALIGN_RIGHT, 0);
    m_opacityCtrl = addField(kOpacityFieldId, 100, fieldSize, kOpacityFieldRange);

    const wxSize positionSize(ScreenScale(cpValue(60, 70, 60)), wxDefaultCoord);
    m_xLabel = addLabel("X:", scaled(30, 16), wxALIGN_RIGHT, 0);
    m_xCtrl = addField(kXFieldId, 1, positionSize, kPositionFieldRange);
    m_yLabel = addLabel("Y:", scaled(12, 16), wxALIGN_RIGHT, 0);
    m_yCtrl = addField(kYFieldId, 1, positionSize, kPositionFieldRange);
    m_widthLabel = addLabel("W:", scaled(16, 16), wxALIGN_RIGHT, 0);
    m_widthCtrl = addField(kWidthFieldId, 1, positionSize, kPositionFieldRange);
    m_heightLabel = addLabel("H:", scaled(12, 16), wxALIGN_RIGHT, 0);
    m_heightCtrl = addField(kHeightFieldId, 1, positionSize, kPositionFieldRange);
    // The view tools come before the pointer position: a row they start then begins with
    // tools, not with the read-out's room, empty while the pointer is off the canvas.
    buildViewToolBar();
    sizer->Add(m_viewToolBar, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(2));
    m_mousePositionCtrl = addLabel(wxString(), scaled(50, 16), wxALIGN_LEFT, 3);
    // x above y.
    m_mousePositionCtrl->SetMinSize(wxSize(ScreenScale(50), 2 * m_mousePositionCtrl->GetCharHeight()));
    sizer->AddStretchSpacer(1);
    buildRightToolBar();
    sizer->Add(m_rightToolBar, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(4));

    Bind(wxEVT_BUTTON, &ControlBar::OnClickFillColorBtn, this, kFillColorButtonId);
    Bind(wxEVT_BUTTON, &ControlBar::OnClickStrokeColorBtn, this, kStrokeColorButtonId);
    Bind(wxEVT_BUTTON, &ControlBar::OnClickLineCapBtn, this, kLineCapButtonId);
    Bind(wxEVT_BUTTON, &ControlBar::OnClickLineJoinBtn, this, kLineJoinButtonId);
    Bind(wxEVT_SPINCTRLDOUBLE, &ControlBar::OnStrokeWidthChanged, this, kStrokeWidthFieldId);
    Bind(wxEVT_SPINCTRLDOUBLE, &ControlBar::OnOpacityChanged, this, kOpacityFieldId);
    Bind(wxEVT_SPINCTRLDOUBLE, &ControlBar::OnPosAndSizeChanged, this, kXFieldId, kHeightFieldId);
    Bind(wxEVT_MENU, &ControlBar::OnChooseLineCap, this, kLineCapMenuFirstId, kLineCapMenuFirstId + 2);
    Bind(wxEVT_MENU, &ControlBar::OnChooseLineJoin, this, kLineJoinMenuFirstId, kLineJoinMenuFirstId + 2);
    bindColorMenu();
    for (int tool : {kViewCodeToolId, kViewGridToolId, kViewSnapToolId, kSuggestToolId})
        Bind(wxEVT_MENU, &ControlBar::OnViewTool, this, tool);

    // The pieces that never break, by the sizer's items in the order they were added (the
    // stretching spacer before Suggest is left out: the rows place Suggest at the right end);
    // groups: the style controls, the position and size fields (which hide with nothing
    // selected), the view tools with the pointer position, Suggest.
    const struct {
        int first, last, group;
    } pieces[] = {
        {0, 0, 0},  {1, 1, 0},   {2, 2, 0},   {3, 4, 0},   {5, 5, 0},   {6, 6, 0},   {7, 8, 0},
        {9, 10, 1}, {11, 12, 1}, {13, 14, 1}, {15, 16, 1}, {17, 17, 2}, {18, 18, 2}, {20, 20, 3},
    };
    wxASSERT(sizer->GetItemCount() == 21);
    for (const auto& piece : pieces) {
        Piece& added = m_pieces.emplace_back();
        added.group = piece.group;
        added.hides = piece.group == 1;
        for (int i = piece.first; i <= piece.last; ++i)
            added.items.push_back(sizer->GetItem(size_t(i)));
    }

    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { layOut(); });
    layOut();
}

ControlBar::~ControlBar() = default;

bool ControlBar::Layout()
{
    layOut();
    return true;
}

void ControlBar::moveViewToolsTo(wxWindow* host)
{
    const auto moved = [this](const Piece& piece) {
        const wxWindow* window = piece.items.front()->GetWindow();
        return window == m_viewToolBar || window == m_mousePositionCtrl;
    };
    m_pieces.erase(std::remove_if(m_pieces.begin(), m_pieces.end(), moved), m_pieces.end());
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_viewToolBar, m_mousePositionCtrl}) {
        GetSizer()->Detach(window);
        window->Reparent(host);
    }
    layOut();
}

void ControlBar::layOut()
{
    // Each widget keeps its own size: squeezed spin buttons become unusable (and GTK complains
    // about each one). A bar too narrow for one row wraps into more.
    GetSizer()->CalcMin();
    const int width = GetClientSize().x;
    const std::vector<BarPiece> sizes = pieceSizes();
    const std::vector<BarPlace> places = placeBarPieces(sizes, width);
    for (size_t i = 0; i < m_pieces.size(); ++i)
        if (m_pieces[i].items.front()->GetWindow() == m_rightToolBar)
            showSuggestLabel(!places[i].narrow);
    const int height = rowHeight();
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        int x = places[i].x;
        const int top = places[i].row * height;
        for (wxSizerItem* item : m_pieces[i].items) {
            if (!item->IsShown())
                continue;
            const wxSize size = item->GetMinSizeWithBorder();
            item->SetDimension(wxPoint(x, top + (height - size.y) / 2), size);
            x += size.x;
        }
    }
    const int wanted = heightFor(width);
    if (wanted != m_wantedHeight && m_heightWanted) {
        m_wantedHeight = wanted;
        // The owner's layout may be what sized the bar: it is asked again once that is over.
        CallAfter([this] {
            if (m_heightWanted)
                m_heightWanted();
        });
    }
}

std::vector<BarPiece> ControlBar::pieceSizes() const
{
    std::vector<BarPiece> sizes;
    for (const Piece& piece : m_pieces) {
        BarPiece& size = sizes.emplace_back();
        size.group = piece.group;
        size.hides = piece.hides;
        for (const wxSizerItem* item : piece.items) {
            size.width += item->GetMinSizeWithBorder().x;
            size.shown = size.shown && item->IsShown();
        }
        if (piece.items.front()->GetWindow() == m_rightToolBar) {
            // Both of Suggest's forms, whichever it shows now.
            const int border = size.width - piece.items.front()->GetMinSize().x;
            size.width = m_suggestLabelledWidth + border;
            size.narrowWidth = m_suggestPictureWidth + border;
        }
    }
    return sizes;
}

int ControlBar::rowHeight() const
{
    int height = 0;
    for (const wxSizerItem* item : GetSizer()->GetChildren())
        height = std::max(height, item->GetMinSizeWithBorder().y);
    return height;
}

int ControlBar::heightFor(int width) const
{
    return barRowCount(pieceSizes(), width) * rowHeight();
}

int ControlBar::smallestWidth() const
{
    return barSmallestWidth(pieceSizes());
}

wxStaticText* ControlBar::addLabel(const wxString& text, wxSize size, long alignment, int border)
{
    auto* label = new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, size, alignment | wxST_NO_AUTORESIZE);
    label->SetForegroundColour(gAppTextColor);
    GetSizer()->Add(label, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(border));
    return label;
}

wxSpinCtrlDouble* ControlBar::addField(int id, double initial, wxSize size, const NumberFieldRange& range)
{
    auto* field = new CompactSpinCtrlDouble(this, id, kFieldStyle, range, initial);
    // A text that is no number changes nothing here: each confirmed value changes the document.
    readTypedNumbers(field, RefusedTypedText::replaced);
    // GTK's spin buttons need more room than the bar's sizes and complain when given less:
    // a field takes the bar's width only where the toolkit's own is narrower.
    field->SetInitialSize(wxSize(std::max(size.x, field->GetBestSize().x), wxDefaultCoord));
    field->Bind(wxEVT_TEXT_ENTER, &ControlBar::OnFieldCommit, this);
    GetSizer()->Add(field, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(5));
    return field;
}

wxBitmapButton* ControlBar::addFaceButton(int id, const wxBitmapBundle& face, wxSize size, const wxString& tooltip)
{
    auto* button = new FaceButton(this, id, face, size);
    button->SetBitmapMargins(0, 1);
    button->SetToolTip(tooltip);
    GetSizer()->Add(button, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(4));
    return button;
}

void ControlBar::buildViewToolBar()
{
    m_viewToolBar =
        new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxAUI_TB_TEXT | wxAUI_TB_HORZ_TEXT | wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND);
    m_viewToolBar->SetArtProvider(new QuorbelToolBarArtProvider);
    struct ToolRow {
        int id;
        wxItemKind kind;
        wxString shortHelp;
        wxString longHelp;
        const wxString* icon;
    };
    const ToolRow rows[] = {
        // Icons only and no separators, the names in the tooltips: the narrower tools leave
        // the bar in one row at the first start's width.
        {kViewCodeToolId, wxITEM_CHECK, _("Show SVG Code (F3)"), _("Show/Hide the SVG Code Window"), &resSvgIconCode},
        {kViewGridToolId, wxITEM_CHECK, _("Show Grid (G)"), _("Show/Hide the Editor Grid"), &resSvgIconGrid},
        {kViewSnapToolId, wxITEM_CHECK, _("Snap to Grid (F)"), _("Snap Mouse Edition to Grid"), &resSvgIconSnap},
        {kCmdZoomIn, wxITEM_NORMAL, _("Zoom In (+)"), wxString(), &resSvgIconZoominTool},
        {kCmdZoomOut, wxITEM_NORMAL, _("Zoom Out (-)"), wxString(), &resSvgIconZoomoutTool},
        {kCmdCenterCanvas, wxITEM_NORMAL, _("Center Canvas (Alt-C)"), wxString(), &resSvgIconCenterCanvasTool},
    };
    for (const ToolRow& row : rows)
        m_viewToolBar->AddTool(row.id, wxString(), toolIcon(*row.icon), disabledToolIcon(*row.icon), row.kind,
                               row.shortHelp, row.longHelp, nullptr);
    m_viewToolBar->Realize();
}

void ControlBar::buildRightToolBar()
{
    m_rightToolBar = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxAUI_TB_TEXT | wxAUI_TB_HORZ_TEXT | wxAUI_TB_HORIZONTAL |
                                          wxAUI_TB_PLAIN_BACKGROUND | wxBORDER_NONE);
    m_rightToolBar->SetArtProvider(new QuorbelToolBarArtProvider);
    m_rightToolBar->AddTool(kSuggestToolId, _("Suggest"), toolIcon(resSvgIconSuggest), wxBitmapBundle(), wxITEM_NORMAL,
                            _("Suggest a Feature or Report a Bug"), wxString(), nullptr);
    m_rightToolBar->Realize();
    m_suggestLabelledWidth = m_rightToolBar->GetEffectiveMinSize().x;
    showSuggestLabel(false);
    m_suggestPictureWidth = m_rightToolBar->GetEffectiveMinSize().x;
    showSuggestLabel(true);
}

void ControlBar::showSuggestLabel(bool shown)
{
    if (shown == m_suggestLabelled)
        return;
    m_suggestLabelled = shown;
    m_rightToolBar->FindTool(kSuggestToolId)->SetLabel(shown ? _("Suggest") : wxString());
    m_rightToolBar->Realize();
    if (GetSizer() != nullptr)
        GetSizer()->CalcMin();
}

void ControlBar::showState(const ControlBarState& state)
{
    setInfoText(state.infoText);
    if (state.style) {
        setFillColor(state.style->fill);
        setStrokeColor(state.style->stroke);
        setStrokeWidth(state.style->strokeWidth);
        setOpacity(state.style->opacity);
        setLineCap(state.style->cap);
        setLineJoin(state.style->join);
    }
    setPosAndSize(state.x, state.y, state.width, state.height);
    UpdateControls();
}

void ControlBar::setPosAndSize(float x, float y, float width, float height)
{
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
}

floatBox ControlBar::storedPosAndSize() const
{
    return floatBox{float(m_x), float(m_y), float(m_width), float(m_height)};
}

void ControlBar::showFieldValue(wxSpinCtrlDouble* field, double value)
{
    FlagGuard writing(m_writingFields);
    field->SetValue(value);
}

void ControlBar::showPosAndSize()
{
    showFieldValue(m_xCtrl, m_x);
    showFieldValue(m_yCtrl, m_y);
    showFieldValue(m_widthCtrl, m_width);
    showFieldValue(m_heightCtrl, m_height);
    rememberShownPosAndSize();
}

void ControlBar::rememberShownPosAndSize()
{
    m_shownPosAndSize = {m_xCtrl->GetValue(), m_yCtrl->GetValue(), m_widthCtrl->GetValue(), m_heightCtrl->GetValue()};
}

void ControlBar::UpdateControls()
{
    // The window updates below let GTK deliver what its fields still had pending; nothing the
    // bar hears while it puts its own values on screen is a change made by the user.
    FlagGuard writing(m_writingFields);
    m_infoTextCtrl->SetLabel(m_infoText);

    m_fillColorButton->SetBitmapLabel(
        CreateFillColorBitmapBundleDropDown(m_fillColor, kColorFaceWidth, kColorFaceHeight));
    m_fillColorButton->Refresh();
    m_fillColorButton->Update();
    m_strokeColorButton->SetBitmapLabel(
        CreateStrokeColorBitmapBundleDropDown(m_strokeColor, kColorFaceWidth, kColorFaceHeight));
    m_strokeColorButton->Refresh();
    m_strokeColorButton->Update();

    if (isNoneColorMarker(m_strokeColor))
        m_strokeWidth = 0;
    showFieldValue(m_strokeWidthCtrl, m_strokeWidth);

    const EditorHost* host = getEditorHost();
    m_viewToolBar->ToggleTool(kViewSnapToolId, m_svgCanvas != nullptr && m_svgCanvas->snapToGrid());
    m_viewToolBar->ToggleTool(kViewGridToolId, m_svgCanvas != nullptr && m_svgCanvas->showGrid());
    m_viewToolBar->ToggleTool(kViewCodeToolId, host != nullptr && host->isSourceCodeWindowOpen());
    m_viewToolBar->Refresh();

    showFieldValue(m_opacityCtrl, m_opacity);

    m_lineCapButton->SetBitmapLabel(m_lineCapIcons[size_t(m_lineCap)]);
    m_lineCapButton->Refresh();
    m_lineCapButton->Update();
    m_lineJoinButton->SetBitmapLabel(m_lineJoinIcons[size_t(m_lineJoin)]);
    m_lineJoinButton->Refresh();
    m_lineJoinButton->Update();

    fitMousePositionToDocument();

    showPosAndSize();
    const bool shown = positionFieldsShown(m_x, m_y, m_width, m_height);
    if (shown != m_posAndSizeShown)
        showPosAndSizeShown(shown);
}

void ControlBar::showPosAndSizeShown(bool shown)
{
    for (wxWindow* window : std::initializer_list<wxWindow*>{m_xLabel, m_xCtrl, m_yLabel, m_yCtrl, m_widthLabel,
                                                             m_widthCtrl, m_heightLabel, m_heightCtrl})
        window->Show(shown);
    m_posAndSizeShown = shown;
    layOut();
    Refresh();
    Update();
}

void ControlBar::LiveUpdatePosAndSizeControls(const floatBox& box)
{
    FlagGuard writing(m_writingFields);
    m_x = box.x1;
    m_y = box.y1;
    m_width = boxWidth(box);
    m_height = boxHeight(box);
    const std::pair<wxSpinCtrlDouble*, double> fields[] = {
        {m_xCtrl, m_x}, {m_yCtrl, m_y}, {m_widthCtrl, m_width}, {m_heightCtrl, m_height}};
    for (const auto& [field, value] : fields) {
        showFieldValue(field, value);
        field->Refresh();
        field->Update();
    }
    rememberShownPosAndSize();
}

int ControlBar::fullWidth() const
{
    int width = 0;
    for (const wxSizerItem* item : GetSizer()->GetChildren())
        width += item->GetMinSizeWithBorder().x;
    return width;
}

void ControlBar::setMousePosition(floatPoint point)
{
    fitMousePositionToDocument();
    m_mousePositionCtrl->SetLabel(mousePositionText(point));
}

void ControlBar::fitMousePositionToDocument()
{
    if (m_svgCanvas == nullptr || !m_svgCanvas->isDocumentLoaded()) {
        // The last position of a closed document is no position at all.
        m_mousePositionCtrl->SetLabel(wxString());
        return;
    }
    const qbSvgDocument& document = m_svgCanvas->document();
    const floatBox reach = mousePositionReach(document.getIntrinsicWidth(), document.getIntrinsicHeight(),
                                              wxDisplay(this).GetGeometry().GetSize());
    if (reach.x1 == m_mouseReach.x1 && reach.y1 == m_mouseReach.y1 && reach.x2 == m_mouseReach.x2 &&
        reach.y2 == m_mouseReach.y2)
        return;
    m_mouseReach = reach;
    const int width = entryWidestNumberExtent(m_mousePositionCtrl, widestMousePositionTexts(reach)) + ScreenScale(2);
    m_mousePositionCtrl->SetMinSize(wxSize(width, m_mousePositionCtrl->GetMinSize().y));
    if (wxWindow* host = m_mousePositionCtrl->GetParent(); host != this)
        host->SendSizeEvent();
    layOut();
}

void ControlBar::send(const ControlBarChange& change)
{
    if (m_changeSink)
        m_changeSink(change);
}

void ControlBar::notifyColorChanged(ColorTarget target, const wxColour& colour)
{
    recordColorChoice(target, colour);
    const bool selected = hasSelectedElements();
    if (target == ColorTarget::stroke) {
        m_strokeColor = colour;
        if (sendOrStoreDefault(selected, colour, gGlobalStrokeColor))
            send(StrokeColorChange{colour});
    } else {
        m_fillColor = colour;
        if (sendOrStoreDefault(selected, colour, gGlobalFillColor))
            send(FillColorChange{colour});
    }
    UpdateControls();
}

void ControlBar::notifyStrokeChanged(double width)
{
    if (!isUsableFieldValue(width))
        return;
    m_strokeWidth = width;
    if (sendOrStoreDefault(hasSelectedElements(), width, gGlobalStrokeWidth))
        send(StrokeWidthChange{width});
}

void ControlBar::notifyOpacityChanged(int percent)
{
    m_opacity = percent;
    if (sendOrStoreDefault(hasSelectedElements(), percent, gGlobalOpacityValue))
        send(OpacityChange{percent});
}

void ControlBar::notifyPosAndSizeChanged(float x, float y, float width, float height)
{
    for (const float value : {x, y, width, height})
        if (!isUsableFieldValue(value))
            return;
    setPosAndSize(x, y, width, height);
    send(PosAndSizeChange{posAndSizeBox(x, y, width, height)});
}

void ControlBar::OnStrokeWidthChanged(wxSpinDoubleEvent&)
{
    if (m_writingFields)
        return;
    const double width = m_strokeWidthCtrl->GetValue();
    if (!isUsableFieldValue(width)) {
        showFieldValue(m_strokeWidthCtrl, m_strokeWidth);
        return;
    }
    notifyStrokeChanged(width);
}

void ControlBar::OnOpacityChanged(wxSpinDoubleEvent&)
{
    if (m_writingFields)
        return;
    const double percent = m_opacityCtrl->GetValue();
    if (!isUsableFieldValue(percent)) {
        showFieldValue(m_opacityCtrl, m_opacity);
        return;
    }
    notifyOpacityChanged(int(std::trunc(percent)));
}

void ControlBar::OnPosAndSizeChanged(wxSpinDoubleEvent&)
{
    if (m_writingFields)
        return;
    const double values[] = {m_xCtrl->GetValue(), m_yCtrl->GetValue(), m_widthCtrl->GetValue(),
                             m_heightCtrl->GetValue()};
    for (const double value : values) {
        if (!isUsableFieldValue(value) || !isUsableFieldValue(float(value))) {
            showPosAndSize();
            return;
        }
    }
    // GTK's spin buttons report their value again when their text is committed late (losing
    // the focus, or an update of the window while the typed text is still pending); a value
    // the fields already showed is no change, and sending it would resize the selection onto
    // itself, refresh the fields and start over.
    if (std::equal(std::begin(values), std::end(values), m_shownPosAndSize.begin()))
        return;
    notifyPosAndSizeChanged(float(values[0]), float(values[1]), float(values[2]), float(values[3]));
}

void ControlBar::OnFieldCommit(wxCommandEvent& event)
{
    // GTK takes typed text into a spin button's value only when the field loses the focus,
    // which may come long after Enter: the canvas taking the focus does not always end the
    // field's at once. The typed value is taken here, before the focus goes; reading it
    // consumes the text, so that the late commit finds nothing more to report.
    wxSpinDoubleEvent unused;
    const wxObject* field = event.GetEventObject();
    // Read now, also when the focus stays: a text that is no number then shows the field's
    // value again instead of staying as typed.
    if (auto* spin = dynamic_cast<wxSpinCtrlDouble*>(event.GetEventObject()))
        readTypedNumberNow(spin);
    if (field == m_strokeWidthCtrl) {
        if (m_strokeWidthCtrl->GetValue() != m_strokeWidth)
            OnStrokeWidthChanged(unused);
    } else if (field == m_opacityCtrl) {
        if (std::trunc(m_opacityCtrl->GetValue()) != m_opacity)
            OnOpacityChanged(unused);
    } else if (field == m_xCtrl || field == m_yCtrl || field == m_widthCtrl || field == m_heightCtrl) {
        OnPosAndSizeChanged(unused);
    }
    if (m_svgCanvas != nullptr)
        m_svgCanvas->takeKeyboard();
}

std::unique_ptr<wxMenu> ControlBar::makeLineCapMenu() const
{
    return iconMenu(kLineCapMenuFirstId, {_("&Butt Line Cap"), _("&Round Line Cap"), _("&Square Line Cap")},
                    m_lineCapMenuIcons);
}

std::unique_ptr<wxMenu> ControlBar::makeLineJoinMenu() const
{
    return iconMenu(kLineJoinMenuFirstId, {_("&Miter Line Join"), _("&Round Line Join"), _("&Bevel Line Join")},
                    m_lineJoinMenuIcons);
}

void ControlBar::popUpUnder(wxWindow* button, wxMenu& menu)
{
    const wxPoint at = button->GetPosition();
    m_lastPopupPosition = wxPoint(at.x, at.y + button->GetSize().y - 1);
    PopupMenu(&menu, m_lastPopupPosition);
}

void ControlBar::OnClickLineCapBtn(wxCommandEvent&)
{
    std::unique_ptr<wxMenu> menu = makeLineCapMenu();
    popUpUnder(m_lineCapButton, *menu);
}

void ControlBar::OnClickLineJoinBtn(wxCommandEvent&)
{
    std::unique_ptr<wxMenu> menu = makeLineJoinMenu();
    popUpUnder(m_lineJoinButton, *menu);
}

template <class Style, class Change>
void ControlBar::chooseStrokeStyle(Style& stored, Style value, Style& defaultValue, const Change& change)
{
    stored = value;
    if (sendOrStoreDefault(hasSelectedElements(), value, defaultValue))
        send(change);
    UpdateControls();
}

void ControlBar::OnChooseLineCap(wxCommandEvent& event)
{
    const LineCap cap = lineCapFromInt(event.GetId() - kLineCapMenuFirstId).value_or(LineCap::butt);
    chooseStrokeStyle(m_lineCap, cap, gGlobalLineCap, LineCapChange{cap});
}

void ControlBar::OnChooseLineJoin(wxCommandEvent& event)
{
    const LineJoin join = lineJoinFromInt(event.GetId() - kLineJoinMenuFirstId).value_or(LineJoin::miter);
    chooseStrokeStyle(m_lineJoin, join, gGlobalLineJoin, LineJoinChange{join});
}

void ControlBar::OnViewTool(wxCommandEvent& event)
{
    const int command = hostCommandForViewTool(event.GetId());
    if (EditorHost* host = getEditorHost(); host != nullptr && command != 0)
        host->processMenuCommand(command);
}
