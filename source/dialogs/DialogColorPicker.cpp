/*
 * Lets the user pick a colour in a modal dialog, either the toolkit's own or one with a
 * saturation/brightness square, a hue bar, HSB, RGB and CMYK numbers, an HTML text and recent
 * swatches. In the latter a single model holds the colour: a control's handler writes its input
 * into the model, and refresh() then copies the model back to the controls, sparing the ones being
 * typed in. OK and Return first take in numbers still being typed, then check the HTML text, and
 * close the dialog only when both pass. The caller's colour is written only after an accepted
 * dialog.
 */
#include "DialogColorPicker.h"

#include "ColorPickerPanelMaps.h"
#include "DialogColorPickerPanels.h"
#include "DialogRowGeometry.h"
#include "DialogsFieldSizes.h"
#include "DialogsRecentNote.h"
#include "Globals.h"
#include "QbMessageBox.h"
#include "UtilsAppearance.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

namespace {

// A swatch's id is this plus its index in gRecentColors, which is how OnRecentClicked finds the
// colour again.
constexpr int kFirstRecentId = 6100;
constexpr int kLastRecentId = 6164;
// Two full rows of kRecentPerRow; BuildRecentSwatches has no third row to put more in.
constexpr size_t kRecentShown = 44;
constexpr size_t kRecentPerRow = 22;

struct FieldSpec {
    const char* label;
    // The largest value the spin field accepts; the constructor passes 0 as the lower bound for
    // each field.
    double upper;
};
// In the order of ColorField: H, S, B; R, G, B; C, M, Y, K.
const FieldSpec kFields[kColorFieldCount] = {{"H:", 359}, {"S:", 100}, {"B:", 100}, {"R:", 255}, {"G:", 255},
                                             {"B:", 255}, {"C:", 100}, {"M:", 100}, {"Y:", 100}, {"K:", 100}};

// Relies on ColorField's order, where each group is contiguous: the green field lies after
// brightness and not after blue, so it gives fromRGB.
ColorPickerDialog::FromSource sourceOf(int field)
{
    if (field <= int(ColorField::brightness))
        return ColorPickerDialog::fromHSB;
    if (field <= int(ColorField::blue))
        return ColorPickerDialog::fromRGB;
    return ColorPickerDialog::fromCMYK;
}

// Drops any fraction toward zero, so 127.9 gives 127. A NaN or infinity gives 0, because
// converting it to int is undefined.
int whole(const wxSpinCtrlDouble* field)
{
    const double value = field->GetValue();
    return std::isfinite(value) ? int(std::trunc(value)) : 0;
}

// A field's label beside it, both centred on the row, so that the label reads level with the
// number the field shows; `leading` is the room before the label.
wxBoxSizer* fieldRow(wxStaticText* label, wxWindow* field, int leading)
{
    // Comes before the measuring, so that a label size changed here is the one the centring works
    // with.
    keepWholeLabelText(label);
    const LabelFieldTops tops = centredLabelAndField(label->GetEffectiveMinSize().y, field->GetEffectiveMinSize().y);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(leading);
    row->Add(label, 0, wxTOP, tops.label);
    row->Add(field, 0, wxTOP, tops.field);
    return row;
}

// Writes `colour` only when the user accepts; on cancel it returns false and leaves it alone. An
// invalid starting colour opens the dialog on black.
bool nativeColourDialog(wxColour& colour, const wxString& title, wxWindow* parent)
{
    wxColourData data;
    data.SetColour(colour.IsOk() ? colour : *wxBLACK);
    data.SetChooseFull(true);
    wxColourDialog dialog(parent, &data);
    dialog.SetTitle(title);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    colour = dialog.GetColourData().GetColour();
    return true;
}

}  // namespace

// Returns true only when a colour was accepted; otherwise `colour` keeps its value. An empty title
// gets the default one before either dialog is made.
bool colorPickerDialog(wxColour& colour, wxString title, wxWindow* parent)
{
    if (title.empty())
        title = _("Choose color");
    if (!gUseQuorbelColorPicker)
        return nativeColourDialog(colour, title, parent);
    ColorPickerDialog dialog(parent, colour, title);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    colour = dialog.GetCurrentColour();
    return true;
}

ColorPickerDialog::ColorPickerDialog(wxWindow* parent, const wxColour& colour, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "ColorPickerDialog"),
      m_model(colour)
{
    m_satVal = new SatValBox(this);
    m_hueBar = new HueBar(this);
    m_preview = new PreviewPanel(this, this, wxSize(ScreenScale(95), ScreenScale(80)));
    // The loop index is the ColorField value, so m_fields, m_labels and kFields share one order.
    for (int i = 0; i < kColorFieldCount; ++i) {
        m_fields[i] = MakeSpin(this, 0, kFields[i].upper, kFields[i].label, &m_labels[i]);
        m_numbers.watch(m_fields[i], kFields[i].label);
    }
    m_html = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    m_html->SetMinSize(wxSize(ScreenScale(80), -1));

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* mainRow = new wxBoxSizer(wxHORIZONTAL);

    auto* column1 = new wxBoxSizer(wxVERTICAL);
    column1->Add(makeTitle(_("Select Color"), 120, true), 0, wxLEFT, ScreenScale(10));
    column1->AddSpacer(ScreenScale(5));
    column1->Add(m_satVal, 0, wxLEFT, ScreenScale(10));

    auto* column2 = new wxBoxSizer(wxVERTICAL);
    column2->AddSpacer(ScreenScale(21));
    column2->Add(m_hueBar, 0, wxLEFT, 0);

    auto* column3 = new wxBoxSizer(wxVERTICAL);
    column3->Add(makeTitle(_("Preview"), 90, true));
    column3->AddSpacer(ScreenScale(5));
    column3->Add(m_preview, 0, wxLEFT, 0);
    column3->AddSpacer(ScreenScale(10));
    // H, S, B, R, G, B.
    const int rowBorders[6] = {5, 5, 12, 5, 5, 10};
    // Kept so that the height above the red row can be summed once column 3 is complete.
    wxSizerItem* redRow = nullptr;
    // The index also picks from rowBorders, so hue has to be 0 and blue 5.
    for (int i = int(ColorField::hue); i <= int(ColorField::blue); ++i) {
        wxSizerItem* row =
            column3->Add(fieldRow(m_labels[i], m_fields[i], ScreenScale(15)), 0, wxBOTTOM, ScreenScale(rowBorders[i]));
        if (i == int(ColorField::red))
            redRow = row;
    }
    m_htmlLabel = makeTitle(_("HTML:"), 44, false);
    column3->AddSpacer(ScreenScale(4));
    column3->Add(fieldRow(m_htmlLabel, m_html, 0), 0, wxBOTTOM, ScreenScale(10));

    auto* column4 = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    for (wxButton* button : {ok, cancel}) {
        button->SetMinSize(wxSize(ScreenScale(90), -1));
        QbSetDarkModeIfNecessary(button);
    }
    // The CMYK rows stand level with the RGB ones, cyan beside red: the columns start at one
    // height, so the room above cyan is the height of what stands above red.
    column3->CalcMin();
    // Adds up the title, the spacers, the preview and the H, S and B rows with their borders. The
    // item sizes read here are those the CalcMin above has just worked out.
    int aboveRed = 0;
    for (const wxSizerItem* item : column3->GetChildren()) {
        if (item == redRow)
            break;
        aboveRed += item->GetMinSizeWithBorder().y;
    }
    column4->AddSpacer(aboveRed);
    // The 5 below each row equals the border under red and green, so magenta and yellow stay level
    // with green and blue as well.
    for (int i = int(ColorField::cyan); i <= int(ColorField::black); ++i)
        column4->Add(fieldRow(m_labels[i], m_fields[i], ScreenScale(3)), 0, wxBOTTOM, ScreenScale(5));

    for (wxSizer* column : {column1, column2, column3, column4}) {
        mainRow->Add(column, 0, wxALL, ScreenScale(5));
        mainRow->AddSpacer(ScreenScale(10));
    }
    top->AddSpacer(ScreenScale(5));
    top->Add(mainRow, 0, wxALL, 0);
    top->AddSpacer(ScreenScale(2));
    top->Add(makeTitle(_("Recently Used"), 120, true), 0, wxLEFT, ScreenScale(15));
    top->AddSpacer(ScreenScale(5));
    // The note stands beside the swatches' sizer, which stays empty.
    m_recentNote =
        addNothingRecentNote(this, top, std::min(gRecentColors.size(), kRecentShown), wxLEFT, ScreenScale(15));
    m_recent = new wxBoxSizer(wxVERTICAL);
    top->Add(m_recent, 0, wxLEFT, ScreenScale(15));
    // The toolkit's sizer puts the two in the desktop's order, as its own dialogs have them.
    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(ok);
    buttons->AddButton(cancel);
    buttons->Realize();
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, ScreenScale(10));
    // Has to run before SetSizerAndFit, so that the swatches count in the size of the dialog.
    BuildRecentSwatches();
    SetSizerAndFit(top);
    m_numbers.guardOkButton(ok);

    // The char hook reaches the dialog before the focused control gets the key, so Return and
    // Escape work from inside any field.
    Bind(wxEVT_CHAR_HOOK, &ColorPickerDialog::OnKeyDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &ColorPickerDialog::OnCloseWindow, this);
    // Bound to the text's id, so that text events from other controls do not reach this handler.
    Bind(wxEVT_TEXT, &ColorPickerDialog::OnHtmlEdited, this, m_html->GetId());
    Bind(wxEVT_BUTTON, &ColorPickerDialog::OnOkPressed, this, wxID_OK);
    // Fills the controls from the model. The spin handlers are bound only afterwards, so this
    // first filling cannot come back as an edit.
    refresh(fromNone);
    BindEventHandlers();
    m_html->SetFocus();
    // Selects the whole text, so that typing or pasting replaces the colour at once.
    m_html->SetSelection(-1, -1);
}

// Makes the field and its caption as children of `parent`, which destroys them; the caller still
// has to place both in a sizer. `labelOut` must not be null.
wxSpinCtrlDouble* ColorPickerDialog::MakeSpin(wxWindow* parent, double lower, double upper, const wxString& label,
                                              wxStaticText** labelOut)
{
    auto* field = new wxSpinCtrlDouble(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, lower, upper, 0, 1);
    // Whole numbers are shown, though the control still hands out a double, which whole() turns
    // into an int.
    field->SetDigits(0);
    auto* caption =
        new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, wxSize(ScreenScale(25), ScreenScale(16)), 0);
    ExcludeFromDarkExplorerTheme(caption);
    *labelOut = caption;
    return field;
}

// `width` is given before screen scaling. The result is in no sizer yet.
wxStaticText* ColorPickerDialog::makeTitle(const wxString& text, int width, bool bold)
{
    auto* title =
        new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxSize(ScreenScale(width), ScreenScale(16)), 0);
    title->SetForegroundColour(isUIDarkMode() ? wxColour(255, 255, 255) : wxColour(20, 20, 20));
    if (bold)
        title->SetFont(gBoldFont.IsOk() ? gBoldFont : title->GetFont().Bold());
    ExcludeFromDarkExplorerTheme(title);
    return title;
}

// Newest first, 22 to a row; an entry that is not a valid colour shows white.
void ColorPickerDialog::BuildRecentSwatches()
{
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    auto* second = new wxBoxSizer(wxHORIZONTAL);
    const size_t count = std::min(gRecentColors.size(), kRecentShown);
    // With 30 recent colours, 22 go to the first row and 8 to the second.
    for (size_t i = 0; i < count; ++i) {
        const wxColour& entry = gRecentColors[i];
        auto* swatch = new ColourSwatch(this, kFirstRecentId + int(i), entry.IsOk() ? entry : *wxWHITE);
        ExcludeFromDarkExplorerTheme(swatch);
        (i < kRecentPerRow ? first : second)->Add(swatch, 0, wxRIGHT, 2);
    }
    m_recent->Add(first, 0, 0, 0);
    // A sizer that was not added to another has no owner, so the unused second row is deleted
    // here. The first is added even when it holds nothing.
    if (second->IsEmpty())
        delete second;
    else
        m_recent->Add(second, 0, wxTOP, 2);
}

void ColorPickerDialog::BindEventHandlers()
{
    // Each group has a handler of its own, which tells applyFields which fields to read the new
    // colour from.
    for (ColorField f : {ColorField::hue, ColorField::saturation, ColorField::brightness})
        field(f)->Bind(wxEVT_SPINCTRLDOUBLE, &ColorPickerDialog::OnSpinHSV, this);
    for (ColorField f : {ColorField::red, ColorField::green, ColorField::blue})
        field(f)->Bind(wxEVT_SPINCTRLDOUBLE, &ColorPickerDialog::OnSpinRGB, this);
    for (ColorField f : {ColorField::cyan, ColorField::magenta, ColorField::yellow, ColorField::black})
        field(f)->Bind(wxEVT_SPINCTRLDOUBLE, &ColorPickerDialog::OnSpinCMYK, this);
    Bind(wxEVT_SLIDER, &ColorPickerDialog::OnFromSatVal, this, m_satVal->GetId());
    Bind(wxEVT_SLIDER, &ColorPickerDialog::OnFromHue, this, m_hueBar->GetId());
    // The range is wider than the ids in use: 44 swatches end at 6143.
    Bind(wxEVT_BUTTON, &ColorPickerDialog::OnRecentClicked, this, kFirstRecentId, kLastRecentId);
}

// The hue is barHue(), the value refresh() also gives the bar and the square, so the three agree.
double ColorPickerDialog::modelValue(int which) const
{
    const detail::HSV& hsv = m_model.hsv();
    const detail::RGB& rgb = m_model.rgb();
    switch (ColorField(which)) {
    case ColorField::hue: return m_model.barHue();
    case ColorField::saturation: return hsv.saturation;
    case ColorField::brightness: return hsv.value;
    case ColorField::red: return rgb.red;
    case ColorField::green: return rgb.green;
    case ColorField::blue: return rgb.blue;
    case ColorField::cyan: return m_model.cmyk().cyan;
    case ColorField::magenta: return m_model.cmyk().magenta;
    case ColorField::yellow: return m_model.cmyk().yellow;
    case ColorField::black: return m_model.cmyk().black;
    }
    return 0.0;
}

// Leaves the controls of `source` as the user has them: after an edit of red, the HSB and CMYK
// numbers and the text are rewritten, but R, G and B are not. sourceOf gives neither fromNone nor
// fromHtml, so with those two the ten numbers are all rewritten.
void ColorPickerDialog::refresh(FromSource source)
{
    // The spin and text handlers do nothing while this is set, so values written here are not
    // taken for edits. It is cleared at the end, so a return added in between would leave those
    // handlers dead.
    m_refreshing = true;
    const detail::HSV& hsv = m_model.hsv();
    for (int i = 0; i < kColorFieldCount; ++i)
        if (sourceOf(i) != source)
            m_fields[i]->SetValue(modelValue(i));
    m_preview->Refresh();
    // ChangeValue sends no text event, unlike SetValue.
    if (source != fromHtml)
        m_html->ChangeValue(m_model.html());
    // The bar and the square keep copies of their values, and OnFromSatVal and OnFromHue read them
    // back. A stale copy would bring an old hue or saturation into the next colour.
    m_hueBar->hue = m_model.barHue();
    m_hueBar->Refresh();
    m_satVal->hue = m_model.barHue();
    m_satVal->saturation = hsv.saturation;
    m_satVal->value = hsv.value;
    m_satVal->Refresh();
    m_refreshing = false;
}

void ColorPickerDialog::RevertToInitial()
{
    m_model.revert();
    refresh(fromNone);
}

// Reads the whole group, since one number alone does not make a colour. For fromNone and fromHtml
// it returns without touching the model or the controls, which acceptTypedNumbers counts on.
void ColorPickerDialog::applyFields(FromSource source)
{
    switch (source) {
    case fromHSB:
        m_model.applyHSV({whole(field(ColorField::hue)), whole(field(ColorField::saturation)),
                          whole(field(ColorField::brightness))});
        break;
    case fromRGB:
        m_model.applyRGB(
            {whole(field(ColorField::red)), whole(field(ColorField::green)), whole(field(ColorField::blue))});
        break;
    case fromCMYK:
        m_model.applyCMYK({whole(field(ColorField::cyan)), whole(field(ColorField::magenta)),
                           whole(field(ColorField::yellow)), whole(field(ColorField::black))});
        break;
    default: return;
    }
    refresh(source);
}

void ColorPickerDialog::OnSpinHSV(wxSpinDoubleEvent&)
{
    if (!m_refreshing)
        applyFields(fromHSB);
}

void ColorPickerDialog::OnSpinRGB(wxSpinDoubleEvent&)
{
    if (!m_refreshing)
        applyFields(fromRGB);
}

void ColorPickerDialog::OnSpinCMYK(wxSpinDoubleEvent&)
{
    if (!m_refreshing)
        applyFields(fromCMYK);
}

void ColorPickerDialog::OnFromSatVal(wxCommandEvent& event)
{
    // The event's one int carries both saturation and brightness. The square does not send a hue,
    // so the bar's is used.
    const detail::SatVal at = detail::unpackSatVal(event.GetInt());
    m_model.applyHSV({m_hueBar->hue, at.saturation, at.value});
    refresh(fromNone);
}

void ColorPickerDialog::OnFromHue(wxCommandEvent& event)
{
    // The event's int is the new hue; saturation and brightness stay as the square has them.
    m_model.applyHSV({event.GetInt(), m_satVal->saturation, m_satVal->value});
    refresh(fromNone);
}

void ColorPickerDialog::OnRecentClicked(wxCommandEvent& event)
{
    const int index = event.GetId() - kFirstRecentId;
    // Ids are bound beyond the swatches made, so the index is checked against the list before it
    // is used.
    if (index < 0 || size_t(index) >= gRecentColors.size())
        return;
    // When the model refuses the entry, the controls stay as they are.
    if (m_model.applyColour(gRecentColors[size_t(index)]))
        refresh(fromNone);
}

// A text that is not (yet) a colour is left as typed and changes nothing.
void ColorPickerDialog::OnHtmlEdited(wxCommandEvent&)
{
    if (m_refreshing)
        return;
    // Refreshing with fromHtml leaves the text alone, so the user can go on typing while the other
    // controls follow.
    if (m_model.applyHtml(m_html->GetValue()))
        refresh(fromHtml);
}

// A number typed and confirmed at once (Return, or OK before the field heard it was left) is
// taken as though the field had been left: the colour accepted is the one the fields show.
// The typed number is told from the model's, not the field's value: asking the field for its
// value makes it read its text, without a change event.
bool ColorPickerDialog::acceptTypedNumbers()
{
    // Example: the model has red 200 and the user types 210 and presses Return. 210 differs from
    // 200, so the source becomes fromRGB and applyFields takes R, G and B from the fields. If
    // fields of several groups differ, the last group in field order decides.
    FromSource typedSource = fromNone;
    for (int i = 0; i < kColorFieldCount; ++i)
        if (const auto typed = typedNumberOf(m_fields[i]); typed && int(std::trunc(*typed)) != modelValue(i))
            typedSource = sourceOf(i);
    // A refusal here keeps the dialog open, as both callers go no further on false.
    if (!m_numbers.acceptTypedNumbers())
        return false;
    // When no number was pending the source is still fromNone and this does nothing, so the
    // model's colour is not rebuilt from the numbers shown.
    applyFields(typedSource);
    return true;
}

// Has to follow acceptTypedNumbers, whose refresh brings the text up to date with a number just
// taken. Run first, it would apply the old text, and the refresh after that could overwrite the
// typed number.
bool ColorPickerDialog::acceptHtml()
{
    wxString text = m_html->GetValue();
    // Blanks around a pasted colour are no reason to refuse it.
    text.Trim(true).Trim(false);
    if (!isHtmlColor(text)) {
        qbMessageBox(_("Please enter a valid HTML color:\n#RGB or #RRGGBB (hex digits only)."), wxOK | wxICON_WARNING,
                     _("HTML Color"), wxEmptyString, this);
        m_html->SetFocus();
        return false;
    }
    // Setting the text applies it, so the colour accepted is the one the field shows.
    m_html->SetValue(detail::NormalizeHtmlColor(text));
    return true;
}

void ColorPickerDialog::OnOkPressed(wxCommandEvent& event)
{
    // Skip hands the press on to wxDialog's own handling, which closes the dialog; without it the
    // button does nothing. If a number is refused, the text is not checked.
    if (acceptTypedNumbers() && acceptHtml())
        event.Skip();
}

void ColorPickerDialog::confirm(int id)
{
    if (wxWindow* button = FindWindow(id))
        button->SetFocus();
    // EndModal is only valid while the modal loop runs. Two calls may be queued, as when Escape is
    // pressed twice, and the later one may find the loop ended.
    if (IsModal())
        EndModal(id);
}

void ColorPickerDialog::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // The checks run at once, but the closing waits until this key event has been handled. The
        // event is not skipped, so the focused control does not act on Return as well.
        if (acceptTypedNumbers() && acceptHtml())
            CallAfter([this] { confirm(wxID_OK); });
        return;
    case WXK_ESCAPE: CallAfter([this] { confirm(wxID_CANCEL); }); return;
    // Other keys must go on to the focused control, or nothing could be typed in the fields.
    default: event.Skip();
    }
}

void ColorPickerDialog::OnCloseWindow(wxCloseEvent&)
{
    // Closing the window counts as Cancel. The event is not skipped, so the dialog ends through
    // confirm(), as it does with Escape.
    CallAfter([this] { confirm(wxID_CANCEL); });
}
