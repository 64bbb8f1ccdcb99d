/*
 * Lays out the export dialog and keeps its width, height and percentage fields in step. Arrow
 * steps and keystrokes both end in follow(), which gathers the three numbers, lets
 * followExportSizeChange work out the new set and writes back the fields the user did not touch. A
 * flag shared by these calls stops the written values from starting another round. The colour
 * buttons work apart from this: each edits a global colour directly and then redraws its own
 * swatch.
 */
#include "DialogsExportBitmap.h"

#include "DialogColorPicker.h"
#include "ExportBitmapChoices.h"
#include "ExportSettings.h"
#include "ExportSingleBitmap.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "UtilsAppearance.h"
#include "UtilsColorBitmaps.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr wxWindowID kBackgroundButtonId = 6001;
constexpr wxWindowID kTransparencyButtonId = 6002;
constexpr wxWindowID kMatteButtonId = 6003;
// The left margin of every row and heading, and the room between a caption and its control,
// in logical pixels.
constexpr int kMargin = 20;
constexpr int kCaptionGap = 5;

// The swatch is smaller than the 80 by 26 button that carries it, so the button's edge stays
// visible around the colour.
wxBitmap swatch(const wxColour& colour)
{
    return CreateColorBitmap(colour, ScreenScale(60), ScreenScale(14));
}

// A window takes the size it was given, or more where the theme's font or widget needs it.
void atLeastBestSize(wxWindow* window)
{
    const wxSize given = window->GetSize();
    const wxSize best = window->GetBestSize();
    window->SetMinSize(wxSize(std::max(given.x, best.x), std::max(given.y, best.y)));
}

}  // namespace

ExportBitmapDialog::ExportBitmapDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Export To Bitmap"))
{
    wxBoxSizer* top = topSizer();
    const int centred = wxALIGN_CENTER_VERTICAL;
    top->AddSpacer(ScreenScale(10));

    auto* formatRow = new wxBoxSizer(wxHORIZONTAL);
    formatRow->AddSpacer(ScreenScale(kMargin));
    // The captions of every row stand in one column, so that the format choice, the number
    // fields and the colour buttons all start at one x.
    std::vector<wxStaticText*> captionColumn;
    captionColumn.push_back(caption(wxTRANSLATE("File Format:"), 80));
    formatRow->Add(captionColumn.back(), 0, centred | wxRIGHT, ScreenScale(kCaptionGap));
    formatChoice = new wxChoice(this, wxID_ANY);
    // Items are appended in format order from 0, so the selected index of the list is the format
    // number itself.
    for (int format = 0; format < kBitmapExportFormatCount; ++format)
        formatChoice->Append(BitmapExportChoiceItem(format));
    formatChoice->SetSelection(0);
    sizeField(formatChoice, 280);
    formatRow->Add(formatChoice, 0, centred);
    formatRow->AddSpacer(ScreenScale(15));
    top->Add(formatRow, 0, wxEXPAND);
    top->AddSpacer(ScreenScale(20));
    top->Add(sectionHeader(wxTRANSLATE("Image Size")), 0, wxLEFT, ScreenScale(kMargin));

    // The three size rows, then the keep-aspect box under their captions, as in the other
    // dialogs that size something.
    auto* fields = new wxBoxSizer(wxVERTICAL);
    // Builds one caption, field and unit line and returns the field. It also puts the caption into
    // captionColumn, so it has to run before the common caption width is worked out further down.
    const auto addSizeRow = [&](const char* text, const NumberRow& row) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->AddSpacer(ScreenScale(kMargin));
        // These captions keep the toolkit's colour, unlike the others of the dialog.
        wxStaticText* label = makeUnitLabel(text, 80);
        atLeastBestSize(label);
        captionColumn.push_back(label);
        addRowCaption(label);
        line->Add(label, 0, centred | wxRIGHT, ScreenScale(kCaptionGap));
        wxSpinCtrlDouble* field = makeNumberField(row);
        line->Add(field, 0, centred);
        wxStaticText* unit = makeUnitLabel(row.unit, 20, row.translateUnit);
        atLeastBestSize(unit);
        line->Add(unit, 0, centred | wxLEFT, ScreenScale(4));
        fields->AddSpacer(ScreenScale(10));
        fields->Add(line, 0);
        watchNumberField(field, text);
        return field;
    };
    NumberRow side;
    side.min = kExportSideMin;
    side.max = kExportSideMax;
    side.initial = 100;
    side.increment = 1;
    side.digits = 0;
    side.unit = "px";
    side.translateUnit = false;
    widthField = addSizeRow(wxTRANSLATE("Width:"), side);
    heightField = addSizeRow(wxTRANSLATE("Height:"), side);
    // Starts as a copy of the side row, so the initial 100 carries over as 100 percent, and the
    // unit sign stays untranslated like "px".
    NumberRow percent = side;
    percent.min = kExportPercentMin;
    percent.max = kExportPercentMax;
    percent.increment = 10;
    percent.digits = 2;
    percent.unit = "%";
    percentField = addSizeRow(wxTRANSLATE("Percent:"), percent);
    // One width for the three, the widest any of them needs.
    int fieldWidth = 0;
    for (wxSpinCtrlDouble* field : {widthField, heightField, percentField})
        fieldWidth = std::max({fieldWidth, field->GetMinSize().x, field->GetBestSize().x});
    for (wxSpinCtrlDouble* field : {widthField, heightField, percentField})
        field->SetMinSize(wxSize(fieldWidth, field->GetMinSize().y));
    top->Add(fields, 0, wxEXPAND);
    keepAspectBox = addCheckBox(addCheckBoxRow(), wxTRANSLATE("&Keep Aspect Ratio"), true);

    top->AddSpacer(ScreenScale(10));
    top->Add(sectionHeader(wxTRANSLATE("Colors")), 0, wxLEFT, ScreenScale(kMargin));
    backgroundButton = colourButton(kBackgroundButtonId, gExportBackgroundColor);
    transparencyButton = colourButton(kTransparencyButtonId, gBmp24bppTransparencyColor);
    matteButton = colourButton(kMatteButtonId, gBmp24bppMatteColor);
    wxStaticText* captions[] = {caption(wxTRANSLATE("Flat RGB Background:"), 165),
                                caption(wxTRANSLATE("Flat RGB Transparency:"), 165),
                                caption(wxTRANSLATE("Flat RGB Transparency Matte:"), 165)};
    // The colour captions must join the column before the widths are compared. They ask for a
    // width of 165 where the size and format captions ask for 80, so without them the upper rows
    // would start further left than the colour buttons.
    captionColumn.insert(captionColumn.end(), std::begin(captions), std::end(captions));
    // Every caption takes the width of the widest.
    int captionWidth = 0;
    // Relies on atLeastBestSize having set a minimum size on each label; a label without one
    // reports -1 here and would not count towards the widest.
    for (wxStaticText* label : captionColumn)
        captionWidth = std::max(captionWidth, label->GetMinSize().x);
    for (wxStaticText* label : captionColumn)
        label->SetMinSize(wxSize(captionWidth, label->GetMinSize().y));
    wxBitmapButton* buttons[] = {backgroundButton, transparencyButton, matteButton};
    // The room above each colour row: 10 below the heading, then 6 between the rows.
    const int gaps[] = {10, 6, 6};
    for (int row = 0; row < 3; ++row) {
        top->AddSpacer(ScreenScale(gaps[row]));
        addColourRow(captions[row], buttons[row]);
    }
    top->AddSpacer(ScreenScale(15));
    addButtonRow();

    widthField->Bind(wxEVT_SPINCTRLDOUBLE, &ExportBitmapDialog::OnWidthChanged, this);
    heightField->Bind(wxEVT_SPINCTRLDOUBLE, &ExportBitmapDialog::OnHeightChanged, this);
    percentField->Bind(wxEVT_SPINCTRLDOUBLE, &ExportBitmapDialog::OnPercentChanged, this);
    // Each keystroke that leaves a number the field takes moves the others at once: the field
    // itself reads its text only when it loses the keyboard, which a window the desktop has not
    // given the keyboard never hears of.
    const std::pair<wxSpinCtrlDouble*, ExportSizeField> typedFields[] = {{widthField, ExportSizeField::width},
                                                                         {heightField, ExportSizeField::height},
                                                                         {percentField, ExportSizeField::percent}};
    // The init capture copies the structured binding into a variable of the lambda's own, since
    // capturing a binding directly is not allowed before C++20. The copy also outlives the loop,
    // which the handler needs.
    for (const auto& [field, which] : typedFields)
        field->Bind(wxEVT_TEXT, [this, which = which](wxCommandEvent& event) {
            event.Skip();
            follow(int(which));
        });
    backgroundButton->Bind(wxEVT_BUTTON, &ExportBitmapDialog::OnClickBackgroundColorBtn, this);
    transparencyButton->Bind(wxEVT_BUTTON, &ExportBitmapDialog::OnClickFlatTransparencyColorBtn, this);
    matteButton->Bind(wxEVT_BUTTON, &ExportBitmapDialog::OnClickMattColorBtn, this);
    finishLayout(widthField);
    // The toolkit hands the focus to the first control (the format choice) when the dialog is
    // shown; the width is where the user starts.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        // Skip leaves the dialog's default initialisation to run, and CallAfter puts the focus
        // change off until pending events are handled, so that it comes after the toolkit's own
        // choice and is not overridden by it. The selection from -1 to -1 covers the whole text,
        // so typing replaces the preset width.
        event.Skip();
        CallAfter([this] {
            widthField->SetFocus();
            widthField->SetSelection(-1, -1);
        });
    });
}

// The width asked for is only a floor: a translation or font that needs more room gets it, and the
// minimum size set here is what the constructor later compares across the column.
wxStaticText* ExportBitmapDialog::caption(const wxString& text, int width)
{
    wxStaticText* label = makeCaption(text, width);
    atLeastBestSize(label);
    return label;
}

wxStaticText* ExportBitmapDialog::sectionHeader(const wxString& text)
{
    // Callers pass text that wxTRANSLATE has only marked for the catalogue, so the lookup itself
    // happens here.
    auto* header = new wxStaticText(this, wxID_ANY, wxGetTranslation(text));
    // Without a usable shared bold font, the label's own font is made bold instead.
    if (gBoldFont.IsOk())
        header->SetFont(gBoldFont);
    else
        header->SetFont(header->GetFont().Bold());
    header->SetForegroundColour(isUIDarkMode() ? wxColour(255, 255, 255) : wxColour(20, 20, 20));
    ExcludeFromDarkExplorerTheme(header);
    return header;
}

wxBitmapButton* ExportBitmapDialog::colourButton(wxWindowID id, const wxColour& colour)
{
    auto* button =
        new wxBitmapButton(this, id, swatch(colour), wxDefaultPosition, wxSize(ScreenScale(80), ScreenScale(26)));
    atLeastBestSize(button);
    return button;
}

void ExportBitmapDialog::addColourRow(wxStaticText* label, wxBitmapButton* button)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->AddSpacer(ScreenScale(kMargin));
    line->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, ScreenScale(kCaptionGap));
    line->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, ScreenScale(15));
    topSizer()->Add(line, 0, wxEXPAND);
}

// Handles steps of the arrows or keys; typed text reaches follow() through the wxEVT_TEXT handlers
// bound in the constructor.
void ExportBitmapDialog::OnWidthChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(int(ExportSizeField::width));
}

void ExportBitmapDialog::OnHeightChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(int(ExportSizeField::height));
}

void ExportBitmapDialog::OnPercentChanged(wxSpinDoubleEvent& event)
{
    event.Skip();
    follow(int(ExportSizeField::percent));
}

// The argument doubles as an index into the array below, so the array must keep the order of the
// ExportSizeField values.
void ExportBitmapDialog::follow(int changed)
{
    wxSpinCtrlDouble* fields[] = {widthField, heightField, percentField};
    // The text is read rather than the control's value, because during typing the value can lag
    // behind. Half-typed or empty text gives no number, and then the other fields stay as they
    // are.
    const std::optional<double> typed = typedNumberOf(fields[changed]);
    if (m_following || !typed)
        return;
    // Takes the control values and then overwrites the changed one with the typed number. With 100
    // in all three fields and 150 typed as the width, this gives width 150, height 100 and percent
    // 100, even if the width control still reports 100.
    ExportSizeFields before{widthField->GetValue(), heightField->GetValue(), percentField->GetValue()};
    (changed == int(ExportSizeField::width)    ? before.width
     : changed == int(ExportSizeField::height) ? before.height
                                               : before.percent) = *typed;
    // Reads the icon's own size at the moment of the change, so the caller has to set ownWidth and
    // ownHeight before the user can edit; until then both are 0.
    const ExportSizeFields after =
        followExportSizeChange(before, ExportSizeField(changed), keepAspectBox->GetValue(), ownWidth, ownHeight);
    // The values set here must not start the fields again.
    m_following = true;
    // The field being edited is never written, since setting it would replace the text under the
    // user's caret. The other two are set only when their number differs, which avoids needless
    // rewriting.
    if (changed != int(ExportSizeField::width) && after.width != widthField->GetValue())
        widthField->SetValue(after.width);
    if (changed != int(ExportSizeField::height) && after.height != heightField->GetValue())
        heightField->SetValue(after.height);
    if (changed != int(ExportSizeField::percent) && after.percent != percentField->GetValue())
        percentField->SetValue(after.percent);
    m_following = false;
}

void ExportBitmapDialog::OnClickBackgroundColorBtn(wxCommandEvent&)
{
    pickColour(gExportBackgroundColor, _("Background Color for 24BPP Bitmaps"), backgroundButton);
}

void ExportBitmapDialog::OnClickFlatTransparencyColorBtn(wxCommandEvent&)
{
    pickColour(gBmp24bppTransparencyColor, _("Transparency Color for Flat 24BPP Bitmaps"), transparencyButton);
}

void ExportBitmapDialog::OnClickMattColorBtn(wxCommandEvent&)
{
    pickColour(gBmp24bppMatteColor, _("Matte Transparency Color for Flat 24BPP Bitmaps"), matteButton);
}

// The colour is a reference to one of the global export colours, so a new choice takes effect
// immediately and cancelling the export dialog does not bring the old one back. When the picker is
// cancelled, the button keeps its present swatch.
void ExportBitmapDialog::pickColour(wxColour& colour, const wxString& title, wxBitmapButton* button)
{
    if (!colorPickerDialog(colour, title, this))
        return;
    button->SetBitmap(swatch(colour));
    button->Refresh();
}
