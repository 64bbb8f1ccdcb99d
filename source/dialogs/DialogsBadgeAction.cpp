/*
 * Builds the dialog of a badge action from a table of untranslated texts and runs it to ask for
 * one offset in pixels. The shared constructor sets a picture beside a column of paragraphs,
 * numbered steps and the value row, while each derived dialog contributes only its table.
 * runBadgeAction presets the field from the remembered offset and, after OK with something
 * selected, stores and returns the entered number. Cancelling or an empty selection gives no value
 * and keeps what was typed out of the remembered offset.
 */
#include "DialogsBadgeAction.h"

#include "NumberedStep.h"
#include "QbMessageBox.h"
#include "Resources.h"
#include "Selection.h"
#include "UtilsAppearance.h"
#include "UtilsBitmapBundles.h"
#include "UtilsDarkIcons.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// The light 18-pixel heading, made once for the run.
const wxFont& headingFont(const wxFont& base)
{
    static wxFont font;
    if (!font.IsOk()) {
        font = base;
        QbSetFontFaceName(font);
        font.SetPixelSize(wxSize(0, ScreenScale(18)));
        font.SetNumericWeight(300);
    }
    return font;
}

const char* const kSecondParagraph = wxTRANSLATE(
    "This command is an Action, meaning it performs a sequence of multiple commands to achieve the desired result:");

// Dialog must offer a static texts table, a spinSize field and runCentredOnParent. Zero is a valid
// offset, so callers must test whether the optional holds a value, not the number in it.
template <class Dialog>
std::optional<double> runBadgeAction(wxWindow* parent, BadgeActionRemembered& remembered, double docWidth,
                                     double docHeight)
{
    prepareBadgeOffset(remembered, docWidth, docHeight);
    Dialog dialog(parent);
    dialog.spinSize->SetValue(remembered.offset);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // Checked only after OK, so the explanation can be read with nothing selected; the return
    // skips the store below, and the next run does not see the number entered now.
    if (!hasSelectedElements()) {
        qbMessageBox(wxGetTranslation(Dialog::texts.nothingSelected), wxOK | wxICON_INFORMATION,
                     wxGetTranslation(Dialog::texts.messageCaption));
        return std::nullopt;
    }
    remembered.offset = dialog.spinSize->GetValue();
    return remembered.offset;
}

}  // namespace

// The entries are positional: title, introduction, steps, request, field caption, the message for
// an empty selection and that message's caption. Each step starts with its number and two blanks,
// which splitNumberedStep takes apart after translation.
const BadgeActionTexts ActionCutoutDialog::texts = {
    wxTRANSLATE("Badge Overlay Cutout Action"),
    wxTRANSLATE("This will cut out a space around the icon to make room for the overlay, enhancing the visibility of "
                "the badge."),
    {wxTRANSLATE("1.  A copy of the selected elements is merged to form a mask."),
     wxTRANSLATE("2.  The mask is then expanded to create space around the overlay."),
     wxTRANSLATE("3.  Finally, the mask is applied to the underlying elements to create the cutout.")},
    wxTRANSLATE("Specify the width for the space to be added around the overlay badge:"),
    wxTRANSLATE("Space width:"),
    wxTRANSLATE("You must select the overlay badge elements or its group to perform the cutout."),
    wxTRANSLATE("Badge Overlay Cutout"),
};

// Same order as the table above. The steps are only shown; the 10% opacity is wording, not a value
// that any code here reads.
const BadgeActionTexts ActionShadowDialog::texts = {
    wxTRANSLATE("Badge Overlay Shadow Action"),
    wxTRANSLATE("This will add a shadow beneath the overlay, improving the badge's visibility."),
    {wxTRANSLATE("1.  A copy of the selected elements is merged to form a solid element."),
     wxTRANSLATE("2.  It is then enlarged to be thicker than the overlay badge."),
     wxTRANSLATE("3.  Finally, it is colored black with its opacity set to 10%.")},
    wxTRANSLATE("Specify the amount by which to enlarge the overlay badge's shadow:"),
    wxTRANSLATE("Enlargement size:"),
    wxTRANSLATE("You must select the overlay badge elements or its group to perform the shadow creation."),
    wxTRANSLATE("Badge Overlay Shadow"),
};

BadgeActionDialog::BadgeActionDialog(wxWindow* parent, const BadgeActionTexts& texts)
    : ParameterDialog(parent, texts.title)
{
    // The shared drawing is constant; the dark interface recolours a copy of it.
    wxString drawing = resSvgIconDocAction;
    colorizeSvgIconsDarkMode(drawing);
    auto* picture = new wxStaticBitmap(this, wxID_ANY, BitmapBundleFromSvg(drawing, 80, 80), wxDefaultPosition,
                                       wxSize(ScreenScale(80), ScreenScale(80)));
    auto* pictureColumn = new wxBoxSizer(wxVERTICAL);
    pictureColumn->Add(picture, 0, wxTOP | wxLEFT | wxRIGHT, ScreenScale(20));

    auto* textColumn = new wxBoxSizer(wxVERTICAL);
    textColumn->SetMinSize(ScreenScale(250), ScreenScale(200));
    textColumn->AddSpacer(ScreenScale(15));

    // Every text keeps the toolkit's colour.
    auto addText = [&](wxStaticText* text, int leftMargin) {
        SetTextDarkTheme(text);
        // Font and wrapping must be final by now, since the label is sized to its text as it
        // stands.
        keepWholeText(text);
        textColumn->Add(text, 0, wxLEFT, ScreenScale(leftMargin));
    };
    auto paragraph = [&](const char* source, int leftMargin) {
        auto* text = new wxStaticText(this, wxID_ANY, wxGetTranslation(source), wxDefaultPosition,
                                      wxSize(ScreenScale(430), -1), 0);
        text->Wrap(ScreenScale(420));
        addText(text, leftMargin);
    };

    const wxFont& font = headingFont(GetFont());
    const wxString title = wxGetTranslation(texts.title);
    auto* heading = new wxStaticText(
        this, wxID_ANY, title, wxDefaultPosition,
        wxSize(QbGetTranslatedTextWidth(texts.title, this, font) + ScreenScale(15), ScreenScale(40)), 0);
    heading->SetFont(font);
    addText(heading, 5);

    paragraph(texts.introduction, 5);
    textColumn->AddSpacer(ScreenScale(10));
    paragraph(kSecondParagraph, 5);
    textColumn->AddSpacer(ScreenScale(10));
    // The steps hang: the numbers stand in a column as wide as the widest number with the two
    // blanks that follow it, and a step too long for one line wraps under its own text.
    std::vector<NumberedStep> steps;
    // Stays 0 when no step has a number; then no number labels are made and the texts get the full
    // width.
    int numberColumn = 0;
    for (const char* source : texts.steps) {
        steps.push_back(splitNumberedStep(wxGetTranslation(source)));
        if (!steps.back().number.empty())
            numberColumn = std::max(numberColumn, GetTextExtent(steps.back().number + "  ").x);
    }
    for (const NumberedStep& step : steps) {
        textColumn->AddSpacer(ScreenScale(2));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        StepLabels labels;
        if (numberColumn > 0) {
            // A step without a number among numbered ones still gets an empty label, which keeps
            // its text in line.
            labels.number =
                new wxStaticText(this, wxID_ANY, step.number, wxDefaultPosition, wxSize(numberColumn, -1), 0);
            SetTextDarkTheme(labels.number);
            keepWholeText(labels.number);
            row->Add(labels.number, 0);
        }
        // GetTextExtent already gave real pixels, so numberColumn is subtracted unscaled. Where
        // ScreenScale changes nothing and the column is 20 wide, the text wraps at 400 in a label
        // of 410, and 20 + 400 ends at the same 420 as a paragraph's wrap width.
        labels.text = new wxStaticText(this, wxID_ANY, step.text, wxDefaultPosition,
                                       wxSize(ScreenScale(430) - numberColumn, -1), 0);
        labels.text->Wrap(ScreenScale(420) - numberColumn);
        SetTextDarkTheme(labels.text);
        keepWholeText(labels.text);
        row->Add(labels.text, 0);
        textColumn->Add(row, 0, wxLEFT, ScreenScale(20));
        m_steps.push_back(labels);
    }
    textColumn->AddSpacer(ScreenScale(15));
    textColumn->AddSpacer(ScreenScale(2));
    paragraph(texts.request, 5);
    textColumn->AddSpacer(ScreenScale(20));

    // makeNumberField reads only the range, start value, increment, digits and field width;
    // caption and unit are made separately below. The arrows move by 0.5, while two digits let
    // 0.25 be typed; negative offsets down to -20 are accepted.
    NumberRow row;
    row.caption = texts.caption;
    row.min = -20.0;
    row.max = 20.0;
    row.increment = 0.5;
    row.digits = 2;
    row.fieldWidth = 80;
    wxStaticText* caption = makeCaption(texts.caption, 80, false);
    spinSize = makeNumberField(row);
    wxStaticText* unit = makeUnitLabel(wxTRANSLATE(" px"), 30);
    SetTextDarkTheme(caption);
    SetTextDarkTheme(unit);
    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    valueRow->AddSpacer(ScreenScale(10));
    for (wxWindow* item :
         {static_cast<wxWindow*>(caption), static_cast<wxWindow*>(spinSize), static_cast<wxWindow*>(unit)})
        valueRow->Add(item, 0, wxALL | wxALIGN_CENTER_VERTICAL, ScreenScale(5));
    textColumn->Add(valueRow, 0, wxEXPAND | wxLEFT, ScreenScale(65));
    watchNumberField(spinSize, caption->GetLabel());
    textColumn->AddSpacer(ScreenScale(25));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    addOkCancel(buttons, 5);
    textColumn->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    columns->Add(pictureColumn, 0, wxALL | wxEXPAND, ScreenScale(1));
    columns->Add(textColumn, 0, wxALL | wxEXPAND, ScreenScale(1));
    topSizer()->Add(columns, 0, wxEXPAND);
    // Last, once both columns hang in the top sizer and the OK button exists, because finishLayout
    // fits the dialog and looks that button up.
    finishLayout(spinSize);
}

// The table is a static member, so the base may use it before the derived part of the object
// exists.
ActionCutoutDialog::ActionCutoutDialog(wxWindow* parent) : BadgeActionDialog(parent, texts) {}

ActionShadowDialog::ActionShadowDialog(wxWindow* parent) : BadgeActionDialog(parent, texts) {}

std::optional<double> runActionCutoutDialog(wxWindow* parent, BadgeActionRemembered& remembered, double docWidth,
                                            double docHeight)
{
    return runBadgeAction<ActionCutoutDialog>(parent, remembered, docWidth, docHeight);
}

// The two actions share a remembered offset only when the caller passes both the same object.
std::optional<double> runActionShadowDialog(wxWindow* parent, BadgeActionRemembered& remembered, double docWidth,
                                            double docHeight)
{
    return runBadgeAction<ActionShadowDialog>(parent, remembered, docWidth, docHeight);
}
