/*
 * Shows the preferences on five notebook pages and stores them on acceptance. The constructor
 * builds each page from the global options and keeps the controls in members; the globals stay
 * untouched while the user edits. The OK button and the Enter key both end in accept, which checks
 * the typed numbers, copies the controls into the globals through storeOptions and ends the
 * dialog. Cancel, Escape and the close box drop the edits. The pages must exist before the tab row
 * is measured, and the tab row must be measured before the dialog is laid out.
 */
#include "PreferencesPropertySheet.h"

#include "ConfigValues.h"
#include "DialogColorPicker.h"
#include "DialogsFieldSizes.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "PathEditorDrawing.h"
#include "QbCustomTabArt.h"
#include "UtilsAppearance.h"
#include "UtilsBitmapBundles.h"
#include "UtilsColorBitmaps.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/aui/auibook.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_CLASS(PreferencesPropertySheet, wxPropertySheetDialog);

// clang-format off
wxBEGIN_EVENT_TABLE(PreferencesPropertySheet, wxPropertySheetDialog)
    EVT_BUTTON(wxID_OK, PreferencesPropertySheet::OnOK)
    EVT_CHECKBOX(PreferencesPropertySheet::idProxy, PreferencesPropertySheet::OnClickOptions)
    EVT_CHECKBOX(PreferencesPropertySheet::idIndent, PreferencesPropertySheet::OnClickOptions)
    EVT_BUTTON(PreferencesPropertySheet::idSelectionColor, PreferencesPropertySheet::OnClickElementSelectionColorBtn)
    EVT_BUTTON(PreferencesPropertySheet::idPathEditionColor, PreferencesPropertySheet::OnClickPathEditionColorBtn)
    EVT_BUTTON(PreferencesPropertySheet::idHelpTooltipsColor, PreferencesPropertySheet::OnClickHelpToolkitColorBtn)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    // The bold headings of the pages: a bold copy of the sheet's font, made at the first opening
    // and kept for the run.
    const wxFont& headingFont(const wxWindow* sheet)
    {
        static const wxFont font = sheet->GetFont().Bold();
        return font;
    }

    // A size in logical pixels, scaled; -1 leaves the side to the text.
    wxSize scaledSize(int width, int height)
    {
        // The two sides are handled apart: (-1, 16) leaves the width to the text and scales only
        // the height.
        return wxSize(width < 0 ? -1 : ScreenScale(width), height < 0 ? -1 : ScreenScale(height));
    }

    wxStaticText* makeLabel(wxWindow * page, const wxString& text, int width, int height)
    {
        auto* label = new wxStaticText(page, wxID_ANY, text, wxDefaultPosition, scaledSize(width, height));
        keepWholeLabelText(label);
        return label;
    }

    // Like makeLabel, but with a font of its own; a font that is not valid leaves the toolkit's
    // default in place.
    wxStaticText* makeHeading(wxWindow * page, const wxString& text, int width, int height, const wxFont& font)
    {
        auto* label = new wxStaticText(page, wxID_ANY, text, wxDefaultPosition, scaledSize(width, height));
        if (font.IsOk())
            label->SetFont(font);
        // Called after the font is set, so that it meets the label in its final font.
        keepWholeLabelText(label);
        return label;
    }

    // A label of the Icon Editor and SVG Code pages, in the dialogs' label colour.
    wxStaticText* makeColouredLabel(wxWindow * page, const wxString& text, int width, int height)
    {
        wxStaticText* label = makeLabel(page, text, width, height);
        label->SetForegroundColour(dialogLabelColour());
        return label;
    }

    // Without an id of its own a box is only read when the options are stored; idProxy and
    // idIndent tie a box to OnClickOptions through the event table.
    wxCheckBox* makeCheckBox(wxWindow * page, const wxString& label, bool ticked, int id = wxID_ANY)
    {
        auto* box = new wxCheckBox(page, id, label);
        box->SetValue(ticked);
        return box;
    }

    // A whole-number field over the range the configuration holds `option` to.
    wxSpinCtrlDouble* makeSpin(wxWindow * page, int value, const IntOption& option, int step, int width)
    {
        auto* spin =
            new wxSpinCtrlDouble(page, wxID_ANY, wxString::Format("%d", value), wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, option.range.min, option.range.max, value, step);
        spin->SetDigits(0);
        sizeDialogField(spin, width);
        return spin;
    }

    wxPanel* makePage(wxWindow * parent)
    {
        return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER);
    }

    wxBoxSizer* makePageSizer(wxPanel * page)
    {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // A floor for the page's size; fitPagesToTabRow replaces it later with one that may be
        // wider.
        sizer->SetMinSize(ScreenScale(500), ScreenScale(260));
        page->SetSizer(sizer);
        return sizer;
    }

    // Used both when a button is made and after a new colour is chosen, so the swatch keeps the
    // same size.
    wxBitmapBundle colorButtonBitmap(const wxColour& colour)
    {
        return BitmapBundleFromBitmap(CreateColorBitmap(colour, 50, 14), 90, 14);
    }

    wxBitmapButton* makeColorButton(wxWindow * page, int id, const wxColour& colour)
    {
        auto* button = new wxBitmapButton(page, id, colorButtonBitmap(colour), wxDefaultPosition,
                                          wxSize(ScreenScale(106), ScreenScale(26)));
        button->SetBitmapMargins(0, ScreenScale(2));
        sizeDialogField(button, 106);
        return button;
    }

    // Cuts off the fraction without rounding: 2.9 gives 2.
    int spinValue(const wxSpinCtrlDouble* spin)
    {
        return static_cast<int>(std::trunc(spin->GetValue()));
    }

}  // namespace

PreferencesPropertySheet::PreferencesPropertySheet(wxWindow* parent, const LanguageRows& languages)
{
    // Dialogs start with wxWS_EX_BLOCK_EVENTS set. Clearing the extra styles lets command events
    // that nothing here handles travel on to the parent window.
    SetExtraStyle(0);
    // Create calls the virtual CreateBookCtrl. Calling it from this constructor, and not through
    // the base class's constructor, is what makes the override below run and the book a
    // wxAuiNotebook.
    Create(parent, wxID_ANY, _("Preferences"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // Makes the wxID_OK and wxID_CANCEL buttons that FindWindow looks up further down.
    CreateButtons(wxOK | wxCANCEL);

    const bool dark = isUIDarkMode();
    wxBookCtrlBase* book = GetBookCtrl();
    // The cast holds because CreateBookCtrl returns a wxAuiNotebook; a change of book type there
    // must be followed here and in fitPagesToTabRow. The notebook takes ownership of the art
    // provider.
    static_cast<wxAuiNotebook*>(book)->SetArtProvider(new qbCustomTabArt);
    book->SetBackgroundColour(dark ? wxColour(30, 30, 30) : wxColour(250, 250, 250));
    SetBackgroundColour(dark ? wxColour(40, 40, 40) : wxColour(230, 230, 230));

    // Row n of the list box stands for entry n here, which is how storeOptions turns the selection
    // back into a language. The list must therefore stay unsorted.
    m_languageIds = languages.ids;
    wxPanel* general = CreateGeneralPage(book);
    if (m_listLanguages != nullptr)
        m_listLanguages->Set(languages.names);
    // Stops at the shorter of the two lists. When no id matches the current language, no row is
    // selected, and storeOptions then leaves the language alone.
    for (size_t row = 0; row < m_languageIds.size() && row < languages.names.size(); ++row)
        if (m_languageIds[row] == gApplicationLanguage) {
            m_listLanguages->SetSelection(int(row));
            break;
        }
    wxPanel* editor = CreateEditorPage(book);
    wxPanel* svgCode = CreateSvgCodePage(book);
    wxPanel* update = CreateUpdatePage(book);
    wxPanel* internet = CreateInternetPage(book);
    // The two spaces after a title are part of the caption, so they count in the tab width that
    // fitPagesToTabRow measures.
    book->AddPage(general, _("General") + "  ", true);
    book->AddPage(editor, _("Icon Editor") + "  ", false);
    book->AddPage(svgCode, _("SVG Code") + "  ", false);
    book->AddPage(update, _("Auto-Update") + "  ", false);
    book->AddPage(internet, _("Internet") + "  ", false);
    // Needs all the pages in the notebook, as it adds up their tabs, and must run before
    // LayoutDialog takes the pages' minimum sizes.
    fitPagesToTabRow();

    m_numbers.watch(m_spinAutoSave, _("Automatically &Save Recovery Every:"));
    m_numbers.watch(m_spinDecimals, _("Decimals:"));
    m_numbers.watch(m_spinIndentSpaces, _("Indent Code:"));
    // The heading's text is put in front, as "Decimals:" alone would not tell this field from the
    // other one.
    m_numbers.watch(m_spinMinifiedDecimals, _("Minified Code") + " " + _("Decimals:"));
    m_numbers.guardOkButton(FindWindow(wxID_OK));

    // Fits the dialog to the minimum sizes settled above and centres it.
    LayoutDialog(wxBOTH);
    // Gives the dependent fields their first enabled state, which otherwise changes only on a
    // click.
    UpdateProxyControlState();
    QbSetDarkModeIfNecessary(this);
    QbSetDarkModeWithChildrenIfNecessary(this);
    // The hook sees a key before the focused control does, so Enter and Escape work from any
    // field.
    Bind(wxEVT_CHAR_HOOK, &PreferencesPropertySheet::OnKeyDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &PreferencesPropertySheet::OnCloseWindow, this);
}

PreferencesPropertySheet::~PreferencesPropertySheet() = default;

wxBookCtrlBase* PreferencesPropertySheet::CreateBookCtrl()
{
    // This style replaces the notebook's default one, which would also let the user close, drag
    // and split the tabs.
    auto* notebook =
        new wxAuiNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxAUI_NB_TOP | wxAUI_NB_SCROLL_BUTTONS);
    notebook->SetAutoLayout(true);
    notebook->SetFitToCurrentPage(true);
    return notebook;
}

// Builds the General page from the current globals. The language list is left empty here; the
// constructor fills it and selects the row.
wxPanel* PreferencesPropertySheet::CreateGeneralPage(wxWindow* parent)
{
    wxPanel* page = makePage(parent);
    wxBoxSizer* top = makePageSizer(page);
    const int gap = ScreenScale(5);

    m_checkNewDocument =
        makeCheckBox(page, _("Automatically &Create a New Document at Startup"), gNewDocumentAtStartup);
    m_checkColorPicker = makeCheckBox(page, _("Use Quorbel Color Picker Dialog"), gUseQuorbelColorPicker);
    top->AddSpacer(ScreenScale(10));
    top->Add(m_checkNewDocument, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(10));
    top->Add(m_checkColorPicker, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(10));

    auto* autoSave = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* autoSaveLabel = makeLabel(page, _("Automatically &Save Recovery Every:"), -1, 16);
    // The arrows move by 10 seconds; the limits come from kOptions.autoSaveSeconds.
    m_spinAutoSave = makeSpin(page, gAutoSaveIntervalSec, kOptions.autoSaveSeconds, 10, 70);
    wxStaticText* seconds = makeLabel(page, _("seconds"), 60, 16);
    autoSave->Add(autoSaveLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    autoSave->Add(m_spinAutoSave, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    autoSave->Add(seconds, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(autoSave, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(10));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    wxStaticText* languageHeading = makeHeading(page, _("Application Language") + ":", 230, 16, headingFont(this));
    // The panel draws the border and the list inside it has none, so a single frame shows around
    // the list.
    auto* listFrame = new wxPanel(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    m_listLanguages = new wxListBox(listFrame, wxID_ANY, wxDefaultPosition, wxSize(ScreenScale(200), ScreenScale(110)),
                                    0, nullptr, wxLB_SINGLE | wxBORDER_NONE);
    auto* listSizer = new wxBoxSizer(wxVERTICAL);
    listSizer->Add(m_listLanguages, 1, wxEXPAND);
    listFrame->SetSizer(listSizer);
    left->Add(languageHeading, 0, wxBOTTOM, gap);
    left->Add(listFrame, 1, wxEXPAND);

    auto* right = new wxBoxSizer(wxVERTICAL);
    wxStaticText* themeHeading = makeHeading(page, _("Color Theme") + ":", 150, 16, headingFont(this));
    // wxRB_GROUP starts a group that the next two buttons join, so selecting one clears the
    // others. Another radio button created right after them would join as well.
    m_radioSystemTheme =
        new wxRadioButton(page, wxID_ANY, _("Use System Setting"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_radioLightTheme = new wxRadioButton(page, wxID_ANY, _("Light Theme"));
    m_radioDarkTheme = new wxRadioButton(page, wxID_ANY, _("Dark Theme"));
    switch (gInterfaceColorModeRequested) {
    case InterfaceColorMode::light: m_radioLightTheme->SetValue(true); break;
    case InterfaceColorMode::dark: m_radioDarkTheme->SetValue(true); break;
    // Covers the system setting and any value unknown here, so that one button is always selected;
    // storeOptions depends on that.
    default: m_radioSystemTheme->SetValue(true); break;
    }
    right->Add(themeHeading, 0, wxBOTTOM, gap);
    for (wxRadioButton* radio : {m_radioSystemTheme, m_radioLightTheme, m_radioDarkTheme})
        right->Add(radio, 0, wxTOP, ScreenScale(2));

    columns->Add(left, 0, wxEXPAND | wxRIGHT, ScreenScale(30));
    columns->Add(right, 0, wxEXPAND);
    top->Add(columns, 0, wxALL, ScreenScale(10));

    // The casts give the braced list a single element type, which it cannot deduce from pointers
    // to different control classes.
    for (wxWindow* text : {static_cast<wxWindow*>(m_checkNewDocument), static_cast<wxWindow*>(m_checkColorPicker),
                           static_cast<wxWindow*>(autoSaveLabel), static_cast<wxWindow*>(seconds),
                           static_cast<wxWindow*>(languageHeading), static_cast<wxWindow*>(themeHeading),
                           static_cast<wxWindow*>(m_radioSystemTheme), static_cast<wxWindow*>(m_radioLightTheme),
                           static_cast<wxWindow*>(m_radioDarkTheme)})
        SetTextDarkTheme(text);
    return page;
}

// Builds the Icon Editor page: five check boxes and a row of three colour buttons, each under its
// label.
wxPanel* PreferencesPropertySheet::CreateEditorPage(wxWindow* parent)
{
    wxPanel* page = makePage(parent);
    wxBoxSizer* top = makePageSizer(page);

    m_checkNewAsPaths = makeCheckBox(page, _("Draw New Elements As &Paths"), gNewDrawingAsPath);
    m_checkGridInBack = makeCheckBox(page, _("Show &Grid In Back"), gDrawGridInBack);
    m_checkCheckerboard = makeCheckBox(page, _("Draw &Transparency As Checkerboard"), gDrawCheckerBoard);
    m_checkMouseTooltip = makeCheckBox(page, _("Show &Mouse Tooltip"), gShowCursorMessage);
    m_checkHelpTooltip = makeCheckBox(page, _("Show &Drawing Help Tooltip"), gShowCanvasHelpMessage);
    top->AddSpacer(ScreenScale(10));
    for (wxCheckBox* box :
         {m_checkNewAsPaths, m_checkGridInBack, m_checkCheckerboard, m_checkMouseTooltip, m_checkHelpTooltip})
        top->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(10));
    top->AddSpacer(ScreenScale(30));

    // The shared bold font is preferred; the sheet's own bold copy serves when that font is not
    // valid.
    wxFont bold = gBoldFont.IsOk() ? gBoldFont : headingFont(this);
    wxStaticText* heading = makeHeading(page, _("Colors"), 150, 20, bold);
    heading->SetForegroundColour(dialogLabelColour());
    top->Add(heading, 0, wxLEFT | wxRIGHT, ScreenScale(10));

    // Working copies: the colour buttons change these members, and storeOptions alone carries them
    // to the globals, so Cancel loses nothing but the copies. They must be set before the buttons,
    // which draw their swatches from them.
    m_selectionColor = gDrawingHelperSelectColor;
    m_pathEditionColor = gDrawingHelperDirectSelectColor;
    m_helpTooltipsColor = gDrawingHelperTooltipsColor;
    m_buttonSelectionColor = makeColorButton(page, idSelectionColor, m_selectionColor);
    m_buttonPathEditionColor = makeColorButton(page, idPathEditionColor, m_pathEditionColor);
    m_buttonHelpTooltipsColor = makeColorButton(page, idHelpTooltipsColor, m_helpTooltipsColor);
    // wxTRANSLATE only marks the texts for the catalogue; the translation is looked up in the loop
    // below.
    const struct {
        const char* label;
        wxBitmapButton* button;
    } columns[] = {
        {wxTRANSLATE("Element Selection:"), m_buttonSelectionColor},
        {wxTRANSLATE("Path Edition:"), m_buttonPathEditionColor},
        {wxTRANSLATE("Help Tooltips:"), m_buttonHelpTooltipsColor},
    };
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    for (const auto& column : columns) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        cell->Add(makeColouredLabel(page, wxGetTranslation(column.label), 120, 16), 0, wxBOTTOM, ScreenScale(2));
        cell->Add(column.button, 0);
        row->Add(cell, 0, wxRIGHT, ScreenScale(20));
    }
    top->Add(row, 0, wxALL, ScreenScale(10));
    return page;
}

// Builds the SVG Code page. Its three number fields are lined up at the end, once the width of
// what stands before each is known.
wxPanel* PreferencesPropertySheet::CreateSvgCodePage(wxWindow* parent)
{
    wxPanel* page = makePage(parent);
    wxBoxSizer* top = makePageSizer(page);
    const int flags = wxALIGN_CENTER_VERTICAL | wxRIGHT;
    const int gap = ScreenScale(5);
    const int margins = wxLEFT | wxRIGHT | wxTOP;
    top->AddSpacer(ScreenScale(5));

    auto* decimals = new wxBoxSizer(wxHORIZONTAL);
    wxStaticText* decimalsLabel = makeColouredLabel(page, _("Decimals:"), 120, 16);
    m_spinDecimals = makeSpin(page, gDecimalPrecision, kOptions.decimals, 1, 60);
    decimals->Add(decimalsLabel, 0, flags, gap);
    decimals->Add(m_spinDecimals, 0, flags, gap);
    top->Add(decimals, 0, margins, ScreenScale(10));

    auto* indent = new wxBoxSizer(wxHORIZONTAL);
    m_checkIndent = makeCheckBox(page, _("Indent Code:"), gSvgCodeIndent, idIndent);
    // At a scale of 1, a text that needs 90 pixels still gets 125, and one that needs 160 gets
    // 160.
    m_checkIndent->SetMinSize(
        wxSize(std::max(ScreenScale(125), m_checkIndent->GetBestSize().x), m_checkIndent->GetBestSize().y));
    m_spinIndentSpaces = makeSpin(page, gSvgCodeIndentSpaces, kOptions.indentSpaces, 1, 60);
    indent->Add(m_checkIndent, 0, flags, gap);
    indent->Add(m_spinIndentSpaces, 0, flags, gap);
    indent->Add(makeColouredLabel(page, _("chars"), 30, 16), 0, flags, gap);
    top->Add(indent, 0, margins, ScreenScale(10));

    m_checkResponsive = makeCheckBox(page, _("Responsive (for use with CSS)"), gSvgCodeResponsive);
    top->Add(m_checkResponsive, 0, margins, ScreenScale(10));
    top->AddSpacer(ScreenScale(25));

    wxStaticText* heading = makeHeading(page, _("Minified Code"), 150, 16, headingFont(this));
    heading->SetForegroundColour(dialogLabelColour());
    top->Add(heading, 0, wxLEFT | wxRIGHT, ScreenScale(10));
    auto* minified = new wxBoxSizer(wxHORIZONTAL);
    // This one keeps the toolkit's colour.
    wxStaticText* minifiedLabel = makeLabel(page, _("Decimals:"), 120, 16);
    minified->Add(minifiedLabel, 0, flags, gap);
    m_spinMinifiedDecimals = makeSpin(page, gDecimalPrecisionMinify, kOptions.minifiedDecimals, 1, 60);
    minified->Add(m_spinMinifiedDecimals, 0, flags, gap);
    top->Add(minified, 0, margins, ScreenScale(10));

    // The three fields in one column, whatever the font made of the texts before them.
    int column = 0;
    // Two passes: the first finds the widest minimum, the second gives it to all three. With
    // minimum widths of 120, 125 and 120, each ends at 125.
    for (wxWindow* before : {static_cast<wxWindow*>(decimalsLabel), static_cast<wxWindow*>(m_checkIndent),
                             static_cast<wxWindow*>(minifiedLabel)})
        column = std::max(column, before->GetMinSize().x);
    // Only the width is evened out; each control keeps its own minimum height.
    for (wxWindow* before : {static_cast<wxWindow*>(decimalsLabel), static_cast<wxWindow*>(m_checkIndent),
                             static_cast<wxWindow*>(minifiedLabel)})
        before->SetMinSize(wxSize(column, before->GetMinSize().y));
    return page;
}

// Builds the Auto-Update page: an explanation and one check box.
wxPanel* PreferencesPropertySheet::CreateUpdatePage(wxWindow* parent)
{
    wxPanel* page = makePage(parent);
    wxBoxSizer* top = makePageSizer(page);
    const int gap = ScreenScale(10);
    top->AddSpacer(gap);
    top->Add(makeHeading(page, gsFullAppName + _(" Application"), 300, 16, headingFont(this)), 0, wxLEFT | wxRIGHT,
             gap);
    top->Add(makeLabel(page,
                       _("Select this option if you want the application to update automatically\nat startup if a "
                         "new update is available (highly recommended)."),
                       -1, -1),
             0, wxALL, gap);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A label holding just a space serves as an indent 20 wide before the check box.
    row->Add(makeLabel(page, " ", 20, 20), 0, wxALIGN_CENTER_VERTICAL);
    m_checkAutoUpdate = makeCheckBox(page, _("Automatically Update") + " " + gsFullAppName, gUpdateAutoApplication);
    row->Add(m_checkAutoUpdate, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxLEFT | wxRIGHT, gap);
    return page;
}

// Builds the Internet page. The two text fields are filled even when the proxy is off;
// UpdateProxyControlState greys them out afterwards.
wxPanel* PreferencesPropertySheet::CreateInternetPage(wxWindow* parent)
{
    wxPanel* page = makePage(parent);
    wxBoxSizer* top = makePageSizer(page);
    const int gap = ScreenScale(10);
    top->AddSpacer(gap);
    top->Add(makeHeading(page, _("Proxy With Authentication"), 300, 16, headingFont(this)), 0, wxLEFT | wxRIGHT, gap);
    top->Add(makeLabel(page,
                       _("If you connect to the Internet via a proxy server with authentication,\nspecify your "
                         "username and password below."),
                       -1, -1),
             0, wxALL, gap);

    auto* proxyRow = new wxBoxSizer(wxHORIZONTAL);
    proxyRow->Add(makeLabel(page, " ", 5, 20), 0, wxALIGN_CENTER_VERTICAL);
    m_checkProxy = makeCheckBox(page, _("Use Proxy with Authentication"), gProxyWithAuthentication, idProxy);
    proxyRow->Add(m_checkProxy, 0, wxALIGN_CENTER_VERTICAL);
    top->Add(proxyRow, 0, wxLEFT | wxRIGHT, gap);

    // Both fields start at the same place, after the wider of the two labels.
    const int labelWidth = std::max(QbGetTranslatedTextWidth(wxTRANSLATE("Username:"), page, page->GetFont()),
                                    QbGetTranslatedTextWidth(wxTRANSLATE("Password:"), page, page->GetFont())) +
                           10;
    // labelWidth is measured with the page's own font, so it is used as it stands; makeLabel would
    // scale it once more.
    m_labelUsername =
        new wxStaticText(page, wxID_ANY, _("Username:"), wxDefaultPosition, wxSize(labelWidth, ScreenScale(20)));
    m_labelPassword =
        new wxStaticText(page, wxID_ANY, _("Password:"), wxDefaultPosition, wxSize(labelWidth, ScreenScale(20)));
    // The Tab key follows the order of creation, so the username field is made before the password
    // field.
    m_textUsername = new wxTextCtrl(page, wxID_ANY, gProxyAuthenticationUsername);
    sizeDialogField(m_textUsername, 130);
    m_textPassword =
        new wxTextCtrl(page, wxID_ANY, gProxyAuthenticationPassword, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    sizeDialogField(m_textPassword, 130);
    for (auto [label, field] : {std::pair<wxStaticText*, wxTextCtrl*>{m_labelUsername, m_textUsername},
                                std::pair<wxStaticText*, wxTextCtrl*>{m_labelPassword, m_textPassword}}) {
        keepWholeLabelText(label);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(makeLabel(page, " ", 20, 20), 0, wxALIGN_CENTER_VERTICAL);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL);
        row->Add(field, 0, wxALIGN_CENTER_VERTICAL);
        top->Add(row, 0, wxLEFT | wxRIGHT | wxTOP, ScreenScale(5));
    }
    return page;
}

// GTK's fonts make the five tabs wider than the pages' width, and the notebook would hide the
// last ones behind its scroll buttons: the pages are made at least as wide as the tab row.
// On a dark interface the pages take the notebook's dark colour, behind the toolkit's light
// texts.
void PreferencesPropertySheet::fitPagesToTabRow()
{
    auto* notebook = static_cast<wxAuiNotebook*>(GetBookCtrl());
    // Text can be measured on a memory DC only with a bitmap selected into it; one pixel is
    // enough, since nothing is drawn.
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(notebook->GetFont());
    // Starts with some room to spare beside the tabs.
    int tabRow = ScreenScale(30);
    for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
        int extent = 0;
        // The first page is measured as the active tab, matching the page the constructor selects.
        // Extents of 90, 110, 100, 130 and 100 on top of the 30 give 560, so at a scale of 1 the
        // pages become 560 wide instead of 500.
        notebook->GetArtProvider()->GetTabSize(dc, notebook, notebook->GetPageText(page), wxBitmapBundle(), page == 0,
                                               wxAUI_BUTTON_STATE_HIDDEN, &extent);
        tabRow += extent;
    }
    for (size_t page = 0; page < notebook->GetPageCount(); ++page) {
        wxWindow* panel = notebook->GetPage(page);
        panel->SetBackgroundColour(notebook->GetBackgroundColour());
        wxSizer* sizer = panel->GetSizer();
        // Replaces the minimum that makePageSizer set, keeping its 500 by 260 as the lower bound.
        sizer->SetMinSize(std::max(ScreenScale(500), tabRow), ScreenScale(260));
    }
}

// Sets the dependent fields from the check boxes as they stand: username and password follow the
// proxy box, and the number of indent characters follows the indent box. It needs the SVG Code and
// Internet pages to exist. A disabled field keeps its content.
void PreferencesPropertySheet::UpdateProxyControlState()
{
    const bool proxy = m_checkProxy->GetValue();
    m_textUsername->Enable(proxy);
    m_textPassword->Enable(proxy);
    m_spinIndentSpaces->Enable(m_checkIndent->GetValue());
}

// Serves both the proxy and the indent box; refreshing both groups each time saves telling them
// apart.
void PreferencesPropertySheet::OnClickOptions(wxCommandEvent&)
{
    UpdateProxyControlState();
}

// Lets the user change one of the working colours; `colour` is the member itself, not a copy. When
// the picker returns false the button keeps its swatch.
void PreferencesPropertySheet::chooseColor(wxBitmapButton* button, wxColour& colour, const wxString& title)
{
    if (!colorPickerDialog(colour, title, this))
        return;
    // The button holds a bitmap drawn from the old colour and does not follow the member, so a new
    // one is made.
    button->SetBitmap(colorButtonBitmap(colour));
    button->Refresh();
    // Refresh only marks the button for repainting; Update repaints it at once.
    button->Update();
}

void PreferencesPropertySheet::OnClickElementSelectionColorBtn(wxCommandEvent&)
{
    chooseColor(m_buttonSelectionColor, m_selectionColor, _("Choose Selection Color"));
}

void PreferencesPropertySheet::OnClickPathEditionColorBtn(wxCommandEvent&)
{
    chooseColor(m_buttonPathEditionColor, m_pathEditionColor, _("Choose Path Edition Color"));
}

void PreferencesPropertySheet::OnClickHelpToolkitColorBtn(wxCommandEvent&)
{
    chooseColor(m_buttonHelpTooltipsColor, m_helpTooltipsColor, _("Choose Help Tooltip Color"));
}

void PreferencesPropertySheet::OnOK(wxCommandEvent&)
{
    accept();
}

// The one way to accept the dialog, shared by the OK button and the Enter key.
void PreferencesPropertySheet::accept()
{
    // When this returns false the dialog stays open and no option has been stored.
    if (!m_numbers.acceptTypedNumbers())
        return;
    // The field being edited loses the focus first and takes its text as its value.
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetFocus();
    // Has to follow the change of focus above; read earlier, the field being edited could still
    // give its previous value.
    storeOptions();
    // The result is kPreferencesAccepted, which is what the caller of ShowModal has to compare
    // with.
    EndModal(kPreferencesAccepted);
}

// Copies the controls into the globals. Language and theme also raise a flag when they really
// differ from the current value, so that accepting the dialog unchanged reports no change.
void PreferencesPropertySheet::storeOptions()
{
    gNewDocumentAtStartup = m_checkNewDocument->GetValue();
    gUseQuorbelColorPicker = m_checkColorPicker->GetValue();
    gAutoSaveIntervalSec = spinValue(m_spinAutoSave);

    const int row = m_listLanguages->GetSelection();
    // No selection, or a row without an id, leaves the language as it was.
    if (row != wxNOT_FOUND && size_t(row) < m_languageIds.size() &&
        m_languageIds[size_t(row)] != gApplicationLanguage) {
        gApplicationLanguage = int(m_languageIds[size_t(row)]);
        m_languageChanged = true;
    }
    // Dark is what remains when neither of the other two is selected, which holds because the page
    // always selects one button of the group.
    const InterfaceColorMode theme = m_radioSystemTheme->GetValue()  ? InterfaceColorMode::system
                                     : m_radioLightTheme->GetValue() ? InterfaceColorMode::light
                                                                     : InterfaceColorMode::dark;
    // The comparison has to come before the assignment, or the change would never be noticed.
    if (theme != gInterfaceColorModeRequested) {
        gInterfaceColorModeRequested = theme;
        m_interfaceChanged = true;
    }

    gNewDrawingAsPath = m_checkNewAsPaths->GetValue();
    gDrawGridInBack = m_checkGridInBack->GetValue();
    gDrawCheckerBoard = m_checkCheckerboard->GetValue();
    gShowCursorMessage = m_checkMouseTooltip->GetValue();
    gShowCanvasHelpMessage = m_checkHelpTooltip->GetValue();

    gDrawingHelperSelectColor = m_selectionColor;
    gDrawingHelperDirectSelectColor = m_pathEditionColor;
    gDrawingHelperTooltipsColor = m_helpTooltipsColor;

    gDecimalPrecision = spinValue(m_spinDecimals);
    gDecimalPrecisionMinify = spinValue(m_spinMinifiedDecimals);
    gSvgCodeResponsive = m_checkResponsive->GetValue();
    gSvgCodeIndent = m_checkIndent->GetValue();
    // Stored even while indenting is off, so the number is still there when it is turned on again.
    gSvgCodeIndentSpaces = spinValue(m_spinIndentSpaces);

    gUpdateAutoApplication = m_checkAutoUpdate->GetValue();

    gProxyWithAuthentication = m_checkProxy->GetValue();
    // The username and password are kept in the same way when the proxy box is not ticked.
    gProxyAuthenticationUsername = m_textUsername->GetValue();
    gProxyAuthenticationPassword = m_textPassword->GetValue();
}

// Enter accepts and Escape cancels, whichever control has the focus. Neither key is skipped, so
// the focused control does not receive it. CallAfter puts the closing off until the key event has
// been dealt with.
void PreferencesPropertySheet::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: CallAfter(&PreferencesPropertySheet::confirmOk); return;
    case WXK_ESCAPE: CallAfter(&PreferencesPropertySheet::confirmCancel); return;
    // Without Skip no other key would reach the fields, and nothing could be typed.
    default: event.Skip();
    }
}

// Neither vetoed nor passed on: the toolkit's own close handling never runs.
void PreferencesPropertySheet::OnCloseWindow(wxCloseEvent&)
{
    // Put off like the Escape key, so the dialog does not end inside its own close event.
    CallAfter(&PreferencesPropertySheet::confirmCancel);
}

// Runs later, from the event loop, when the dialog may already have ended: two quick presses of
// Enter queue two calls, and the second must find IsModal false and do nothing.
void PreferencesPropertySheet::confirmOk()
{
    if (FindWindow(wxID_OK) != nullptr && IsModal())
        accept();
}

// Ends the dialog without storing anything. As in confirmOk, a call that arrives after the dialog
// has ended, or without a Cancel button, is ignored.
void PreferencesPropertySheet::confirmCancel()
{
    wxWindow* cancel = FindWindow(wxID_CANCEL);
    if (cancel == nullptr || !IsModal())
        return;
    // Takes the focus out of the field being edited before the dialog ends, as accept does with
    // the OK button.
    cancel->SetFocus();
    EndModal(wxID_CANCEL);
}
