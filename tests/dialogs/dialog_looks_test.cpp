// How the dialogs look on the display, in the light and the dark interface (the ctest entry
// "dialog_looks_scale_2" runs them again at a device scale of 2): the gradient editor's end
// markers whole, the colour picker's labels level with the numbers of their fields, an empty
// "Recently Used" band that says so, the badge dialogs' steps hanging under their own text,
// one place for the check boxes of the size dialogs, the colour buttons of Export to Bitmap
// under its fields, and the range notes of the colour adjustments as written. Each dialog
// leaves a picture in the build folder.
#include <gtest/gtest.h>

#include "DialogColorPicker.h"
#include "DialogGradientEditor.h"
#include "DialogGradientPanels.h"
#include "DialogsBadgeAction.h"
#include "DialogsColorAdjust.h"
#include "DialogsExportBitmap.h"
#include "DialogsNewDocument.h"
#include "DialogsResize.h"
#include "DialogsScale.h"
#include "Globals.h"
#include "GradientStopBar.h"
#include "UtilsAppearance.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// "-scale-2" in a run at a device scale of 2, so that its pictures stand beside the others.
std::string scaleSuffix()
{
    const char* scale = std::getenv("GDK_SCALE");
    return scale != nullptr && std::string(scale) == "2" ? "-scale-2" : "";
}

const InterfaceColorMode kModes[] = {InterfaceColorMode::light, InterfaceColorMode::dark};

std::string modeName(InterfaceColorMode mode)
{
    return mode == InterfaceColorMode::dark ? "dark" : "light";
}

// The interface mode of one test, with the toolkit's widgets to match as the program asks
// for them; both are put back afterwards.
class LookFor {
public:
    explicit LookFor(InterfaceColorMode mode) : m_mode(mode)
    {
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
    }
    ~LookFor() { qbSetApplicationAppearance(false); }
    LookFor(const LookFor&) = delete;
    LookFor& operator=(const LookFor&) = delete;

private:
    InterfaceModeFor m_mode;
};

// The recently used colours and gradients of one test, put back afterwards.
class RecentsFor {
public:
    RecentsFor(std::vector<wxColour> colours, std::vector<GradientData> gradients)
        : m_colours(gRecentColors), m_gradients(gRecentGradients)
    {
        gRecentColors = std::move(colours);
        gRecentGradients = std::move(gradients);
    }
    ~RecentsFor()
    {
        gRecentColors = m_colours;
        gRecentGradients = m_gradients;
    }

private:
    std::vector<wxColour> m_colours;
    std::vector<GradientData> m_gradients;
};

// Shows `dialog`, runs `check` on the display's picture of its client area (left in the build folder as
// "<name>-<mode>[-scale-2].png") and closes it with Escape.
void lookAt(wxDialog& dialog, const std::string& name, InterfaceColorMode mode,
            const std::function<void(const wxImage&)>& check)
{
    wxImage picture;
    const PaintWatch paints(&dialog);
    showModalDriven(dialog, [&] {
        picture = grabClientOncePainted(&dialog, paints, name + "-" + modeName(mode) + scaleSuffix());
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    ASSERT_TRUE(picture.IsOk()) << name;
    check(picture);
}

// `window`'s place in the display's picture of `dialog`, in the picture's (device) pixels.
wxRect placeIn(wxWindow* dialog, wxWindow* window)
{
    const double scale = dialog->GetContentScaleFactor();
    const wxRect place = placeInClientPicture(dialog, window);
    return {int(place.x * scale), int(place.y * scale), int(place.width * scale), int(place.height * scale)};
}

// Every child of `dialog` lies inside its client area, none is smaller than it needs.
void expectWholeChildren(wxWindow* dialog)
{
    const wxRect inside(wxPoint(0, 0), dialog->GetClientSize());
    for (wxWindow* child : dialog->GetChildren()) {
        if (!child->IsShown())
            continue;
        EXPECT_TRUE(inside.Contains(child->GetRect()))
            << child->GetClassInfo()->GetClassName() << " \"" << child->GetLabel() << "\"";
    }
}

// The middle, in the picture's rows, of the ink in `area`: the rows holding a pixel far from
// the area's most common colour (its background), as text is drawn. Nothing for a blank area.
std::optional<double> inkMiddle(const wxImage& picture, wxRect area)
{
    area.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    std::map<long, int> counts;
    const auto key = [](const Rgba& p) { return long(p.r) << 16 | long(p.g) << 8 | long(p.b); };
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x)
            ++counts[key(rgbaAt(picture, x, y))];
    if (counts.empty())
        return std::nullopt;
    long background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background])
            background = colour;
    const int br = int(background >> 16), bg = int(background >> 8 & 255), bb = int(background & 255);
    int first = -1, last = -1;
    for (int y = area.y; y < area.GetBottom() + 1; ++y)
        for (int x = area.x; x < area.GetRight() + 1; ++x) {
            const Rgba p = rgbaAt(picture, x, y);
            if (std::abs(p.r - br) + std::abs(p.g - bg) + std::abs(p.b - bb) > 200) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    if (first < 0)
        return std::nullopt;
    return (first + last) / 2.0;
}

// The widths of the blank column runs between the runs of ink in `area`, left to right: the
// gaps between the glyphs the display drew, where a blank shows as a wider one.
std::vector<int> inkGaps(const wxImage& picture, wxRect area)
{
    area.Intersect(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    const Rgba background = rgbaAt(picture, area.x, area.y);
    std::vector<int> gaps;
    int gap = -1;  // -1 until the first ink
    for (int x = area.x; x < area.GetRight() + 1; ++x) {
        bool ink = false;
        for (int y = area.y; y < area.GetBottom() + 1 && !ink; ++y) {
            const Rgba p = rgbaAt(picture, x, y);
            ink = std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 150;
        }
        if (ink) {
            if (gap > 0)
                gaps.push_back(gap);
            gap = 0;
        } else if (gap >= 0) {
            ++gap;
        }
    }
    return gaps;
}

// The static text of `dialog` that reads `text`, or null.
wxStaticText* labelReading(wxWindow* dialog, const wxString& text)
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* label = dynamic_cast<wxStaticText*>(child); label != nullptr && label->GetLabelText() == text)
            return label;
    return nullptr;
}

GradientStop stopOf(double offset, const wxColour& colour)
{
    GradientStop stop;
    stop.offset = offset;
    stop.opacity = 1.0;
    stop.color = colour;
    return stop;
}

}  // namespace

// The markers of the stops at 0 and 1 end at the bar's edges with their outlines whole: the
// outline colour on the first and the last column of each, the stop's colour inside.
TEST(DialogLooks, GradientEditorShowsBothEndMarkersWhole)
{
    RecentsFor recents({}, {});
    const wxColour left(230, 20, 20), middle(20, 200, 40), right(30, 40, 220);
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        GradientData gradient;
        gradient.stops = {stopOf(0.0, left), stopOf(0.5, middle), stopOf(1.0, right)};
        GradientEditorDialog dialog(nullptr, gradient, "Set Gradient");
        expectWholeChildren(&dialog);
        lookAt(dialog, "looks-gradient-editor", mode, [&](const wxImage& picture) {
            GradientStopBarPanel* bar = dialog.stopBar();
            const wxRect place = placeIn(&dialog, bar);
            const double scale = dialog.GetContentScaleFactor();
            const StopBarSize size{bar->GetClientSize().x, bar->GetClientSize().y};
            const wxColour outline = mode == InterfaceColorMode::dark ? wxColour(210, 210, 210) : wxColour(60, 60, 60);
            for (const auto& [offset, fill] : {std::pair{0.0, left}, std::pair{1.0, right}}) {
                SCOPED_TRACE(offset);
                const BarBox box = stopMarkerBox(offset, size);
                ASSERT_GE(box.x, 0);
                ASSERT_LE(box.x + box.width, size.width);
                const int y = place.y + int((box.y + box.height * 3 / 4) * scale);
                const int firstColumn = place.x + int(box.x * scale);
                const int lastColumn = place.x + int((box.x + box.width) * scale) - 1;
                EXPECT_TRUE(isNearColour(rgbaAt(picture, firstColumn, y), outline, 40))
                    << rgbaAt(picture, firstColumn, y);
                EXPECT_TRUE(isNearColour(rgbaAt(picture, lastColumn, y), outline, 40))
                    << rgbaAt(picture, lastColumn, y);
                const int inside = place.x + int((box.x + box.width / 2) * scale);
                EXPECT_TRUE(isNearColour(rgbaAt(picture, inside, y), fill, 40)) << rgbaAt(picture, inside, y);
            }
            EXPECT_EQ(stopMarkerBox(1.0, size).x + stopMarkerBox(1.0, size).width, size.width)
                << "the last marker ends at the bar's right edge";
        });
    }
}

// Each of the ten number fields' labels, and "HTML:", is centred on its field, and the text
// the display shows of the label is level with the number in the field; the CMYK fields stand
// level with the RGB ones.
TEST(DialogLooks, ColorPickerLabelsLevelWithTheirNumbers)
{
    RecentsFor recents({wxColour(200, 30, 30), wxColour(30, 160, 60), wxColour(20, 60, 200)}, {});
    const char* names[kColorFieldCount] = {"H:", "S:", "B:", "R:", "G:", "B:", "C:", "M:", "Y:", "K:"};
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        ColorPickerDialog dialog(nullptr, wxColour(64, 106, 128), "Choose color");
        expectWholeChildren(&dialog);
        EXPECT_EQ(dialog.recentNote(), nullptr) << "colours were used";
        const auto middle = [](wxWindow* window) { return window->GetPosition().y + window->GetSize().y / 2.0; };
        for (int i = 0; i < kColorFieldCount; ++i) {
            SCOPED_TRACE(names[i]);
            wxStaticText* label = dialog.label(ColorField(i));
            ASSERT_EQ(label->GetLabel(), names[i]);
            EXPECT_LE(std::abs(middle(label) - middle(dialog.field(ColorField(i)))), 2.0);
            EXPECT_LT(label->GetRect().GetRight(), dialog.field(ColorField(i))->GetPosition().x);
        }
        EXPECT_LE(std::abs(middle(dialog.htmlLabel()) - middle(dialog.htmlField())), 2.0);
        // The CMYK rows stand level with the RGB ones.
        const std::pair<ColorField, ColorField> level[] = {{ColorField::red, ColorField::cyan},
                                                           {ColorField::green, ColorField::magenta},
                                                           {ColorField::blue, ColorField::yellow}};
        for (const auto& [rgb, cmyk] : level)
            EXPECT_EQ(dialog.field(cmyk)->GetPosition().y, dialog.field(rgb)->GetPosition().y) << int(cmyk);
        lookAt(dialog, "looks-color-picker", mode, [&](const wxImage& picture) {
            const double scale = dialog.GetContentScaleFactor();
            for (int i = 0; i < kColorFieldCount; ++i) {
                SCOPED_TRACE(names[i]);
                wxSpinCtrlDouble* field = dialog.field(ColorField(i));
                const wxRect label = placeIn(&dialog, dialog.label(ColorField(i)));
                const wxRect whole = placeIn(&dialog, field);
                // The number's part of the field, inside its frame and left of its buttons.
                const int inset = int(4 * scale);
                const wxRect number(whole.x + inset, whole.y + inset, whole.width / 3, whole.height - 2 * inset);
                const std::optional<double> labelInk = inkMiddle(picture, label);
                const std::optional<double> numberInk = inkMiddle(picture, number);
                ASSERT_TRUE(labelInk.has_value());
                ASSERT_TRUE(numberInk.has_value());
                EXPECT_LE(std::abs(*labelInk - *numberInk), 2 * scale)
                    << "label ink at " << *labelInk << ", number ink at " << *numberInk;
            }
        });
    }
}

// With nothing used yet the band under "Recently Used" says so, in the picker and in the
// gradient editor, right under the heading.
TEST(DialogLooks, EmptyRecentlyUsedBandSaysNoneYet)
{
    RecentsFor recents({}, {});
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        ColorPickerDialog picker(nullptr, wxColour(64, 106, 128), "Choose color");
        GradientData gradient;
        gradient.stops = {stopOf(0.0, *wxBLACK), stopOf(1.0, *wxWHITE)};
        GradientEditorDialog editor(nullptr, gradient, "Set Gradient");
        const struct {
            wxDialog* dialog;
            wxStaticText* note;
            const char* name;
        } dialogs[] = {{&picker, picker.recentNote(), "looks-color-picker-nothing-used"},
                       {&editor, editor.recentNote(), "looks-gradient-editor-nothing-used"}};
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name);
            ASSERT_NE(d.note, nullptr);
            EXPECT_EQ(d.note->GetLabel(), "None yet");
            wxStaticText* heading = labelReading(d.dialog, "Recently Used");
            ASSERT_NE(heading, nullptr);
            EXPECT_GE(d.note->GetPosition().y, heading->GetRect().GetBottom());
            EXPECT_LT(d.note->GetPosition().y, heading->GetRect().GetBottom() + 20);
            EXPECT_GE(d.note->GetPosition().x, heading->GetPosition().x);
            expectWholeChildren(d.dialog);
            lookAt(*d.dialog, d.name, mode, [&](const wxImage& picture) {
                EXPECT_TRUE(inkMiddle(picture, placeIn(d.dialog, d.note)).has_value()) << "the note is drawn";
            });
        }
    }
}

// Every step's number stands in a column of its own and its text starts right of it, on the
// same line, so that a wrapped step continues under its text; the long third step of the
// cutout wraps.
TEST(DialogLooks, BadgeStepsHangUnderTheirText)
{
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        ActionCutoutDialog cutout(nullptr);
        ActionShadowDialog shadow(nullptr);
        const struct {
            BadgeActionDialog* dialog;
            const char* name;
        } dialogs[] = {{&cutout, "looks-badge-cutout"}, {&shadow, "looks-badge-shadow"}};
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name);
            const std::vector<BadgeActionDialog::StepLabels>& steps = d.dialog->stepLabels();
            ASSERT_EQ(steps.size(), 3u);
            int textX = -1;
            for (size_t i = 0; i < steps.size(); ++i) {
                SCOPED_TRACE(i);
                ASSERT_NE(steps[i].number, nullptr);
                EXPECT_EQ(steps[i].number->GetLabel(), wxString::Format("%d.", int(i) + 1));
                EXPECT_FALSE(steps[i].text->GetLabel().StartsWith(wxString::Format("%d.", int(i) + 1)));
                EXPECT_EQ(steps[i].number->GetPosition().y, steps[i].text->GetPosition().y);
                EXPECT_GT(steps[i].text->GetPosition().x, steps[i].number->GetRect().GetRight());
                if (textX < 0)
                    textX = steps[i].text->GetPosition().x;
                EXPECT_EQ(steps[i].text->GetPosition().x, textX) << "the texts of the steps line up";
            }
            expectWholeChildren(d.dialog);
            lookAt(*d.dialog, d.name, mode, [](const wxImage&) {});
        }
        const BadgeActionDialog::StepLabels& third = cutout.stepLabels()[2];
        EXPECT_GT(third.text->GetSize().y, 3 * third.number->GetSize().y / 2) << "the third step wraps";
    }
}

// "Keep Aspect Ratio" (and the other check boxes of its row) starts where the captions of the
// number rows do, under them, in every dialog that has one.
TEST(DialogLooks, KeepAspectRatioStartsUnderTheCaptions)
{
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        NewDocumentDialog newIcon(nullptr, "Icon 1", 32, 32);
        ResizeIconDialog resizeIcon(nullptr, 32, 32);
        ResizeCanvasDialog resizeCanvas(nullptr, 32, 32);
        ScaleDialog scale(nullptr);
        ExportBitmapDialog exportBitmap(nullptr);
        const struct {
            ParameterDialog* dialog;
            wxCheckBox* keep;
            const char* name;
        } dialogs[] = {
            {&newIcon, newIcon.checkKeepAspectRatio, "looks-new-icon"},
            {&resizeIcon, resizeIcon.checkKeepAspectRatio, "looks-resize-icon"},
            {&resizeCanvas, resizeCanvas.checkKeepAspectRatio, "looks-resize-canvas"},
            {&scale, scale.checkKeepAspectRatio, "looks-scale"},
            {&exportBitmap, exportBitmap.keepAspectBox, "looks-export-to-bitmap-size"},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name);
            wxStaticText* width = labelReading(d.dialog, "Width:");
            wxStaticText* height = labelReading(d.dialog, "Height:");
            ASSERT_NE(width, nullptr);
            ASSERT_NE(height, nullptr);
            EXPECT_EQ(d.keep->GetPosition().x, width->GetPosition().x);
            EXPECT_EQ(height->GetPosition().x, width->GetPosition().x);
            EXPECT_GT(d.keep->GetPosition().y, height->GetRect().GetBottom());
            expectWholeChildren(d.dialog);
            lookAt(*d.dialog, d.name, mode, [](const wxImage&) {});
        }
    }
}

// The three colour buttons start where the three number fields do.
TEST(DialogLooks, ExportColourButtonsStartWhereTheFieldsDo)
{
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        ExportBitmapDialog dialog(nullptr);
        const int fieldX = dialog.widthField->GetPosition().x;
        const std::vector<wxWindow*> controls = {dialog.heightField,      dialog.percentField,
                                                 dialog.backgroundButton, dialog.transparencyButton,
                                                 dialog.matteButton,      dialog.formatChoice};
        for (wxWindow* control : controls)
            EXPECT_EQ(control->GetPosition().x, fieldX) << control->GetClassInfo()->GetClassName();
        expectWholeChildren(&dialog);
        lookAt(dialog, "looks-export-to-bitmap", mode, [](const wxImage&) {});
    }
}

// The range notes beside the fields read as written, blanks inside the brackets included,
// and the display shows them whole.
TEST(DialogLooks, RangeNotesKeepTheirBlanks)
{
    for (const InterfaceColorMode mode : kModes) {
        SCOPED_TRACE(modeName(mode));
        LookFor look(mode);
        BrightnessContrastDialog brightness(nullptr, 0, 0);
        HueSaturationDialog hue(nullptr, 0, 0);
        const struct {
            ColorAdjustDialog* dialog;
            const char* first;
            const char* second;
            const char* name;
        } dialogs[] = {
            {&brightness, "( -100% to +100% )", "( -100% to +100% )", "looks-brightness-contrast"},
            {&hue, "( -180\xC2\xB0 to +180\xC2\xB0 )", "( -100% to +100% )", "looks-hue-saturation"},
        };
        for (const auto& d : dialogs) {
            SCOPED_TRACE(d.name);
            std::vector<wxStaticText*> notes;
            for (wxWindow* child : d.dialog->GetChildren())
                if (auto* label = dynamic_cast<wxStaticText*>(child);
                    label != nullptr && label->GetLabel().StartsWith("("))
                    notes.push_back(label);
            ASSERT_EQ(notes.size(), 2u);
            EXPECT_EQ(notes[0]->GetLabel(), wxString::FromUTF8(d.first));
            EXPECT_EQ(notes[1]->GetLabel(), wxString::FromUTF8(d.second));
            for (wxStaticText* note : notes)
                EXPECT_GE(note->GetSize().x, note->GetBestSize().x);
            expectWholeChildren(d.dialog);
            lookAt(*d.dialog, d.name, mode, [&](const wxImage& picture) {
                // The blanks between the words are the widest gaps; those inside the brackets
                // are as plain on the display (a bracket set close to its number leaves a
                // gap of a pixel or two).
                for (wxStaticText* note : notes) {
                    const std::vector<int> gaps = inkGaps(picture, placeIn(d.dialog, note));
                    ASSERT_GE(gaps.size(), 4u);
                    const int widest = *std::max_element(gaps.begin(), gaps.end());
                    EXPECT_GE(5 * gaps.front(), 3 * widest) << "after the opening bracket";
                    EXPECT_GE(5 * gaps.back(), 3 * widest) << "before the closing bracket";
                }
            });
        }
    }
}
