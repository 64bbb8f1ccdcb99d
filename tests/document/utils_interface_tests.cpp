// Interface sizes, the platform value picker, the dark-interface test, button captions,
// translated texts and the confirmation message through the editor host.
#include <gtest/gtest.h>

#include "EditorHost.h"
#include "Globals.h"
#include "UtilsInterface.h"
#include "interface_mode.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

// Sets gDisplayScale for one case and puts the old value back.
class ScaleFor {
public:
    explicit ScaleFor(double scale) : previous_(gDisplayScale) { gDisplayScale = scale; }
    ~ScaleFor() { gDisplayScale = previous_; }

private:
    double previous_;
};

TEST(ScreenScale, AllFourOverloadsAtScaleOneAndOneAndAHalf)
{
    struct Case {
        double scale;
        int whole;
        int wholeScaled;
        unsigned count;
        unsigned countScaled;
        float single;
        float singleScaled;
        double precise;
        double preciseScaled;
    };
    const Case cases[] = {
        {1.0, 15, 15, 15u, 15u, 15.0f, 15.0f, 15.0, 15.0},
        {1.0, -7, -7, 0u, 0u, -0.5f, -0.5f, 2.25, 2.25},
        {1.5, 15, 22, 15u, 22u, 15.0f, 22.5f, 15.0, 22.5},
        // Truncated toward zero, not rounded down.
        {1.5, -15, -22, 3u, 4u, -3.0f, -4.5f, -1.0, -1.5},
        {1.5, 0, 0, 1u, 1u, 0.0f, 0.0f, 0.1, 0.1 * 1.5},
        // Held within the type instead of overflowing.
        {1.5, INT_MAX, INT_MAX, UINT_MAX, UINT_MAX, 1.0f, 1.5f, 1e300, 1.5e300},
        {1.5, INT_MIN, INT_MIN, 0u, 0u, 1.0f, 1.5f, 0.0, 0.0},
        // At or below 1, and for a scale that is no number, sizes stay.
        {0.5, 15, 15, 15u, 15u, 15.0f, 15.0f, 15.0, 15.0},
        {std::nan(""), 15, 15, 15u, 15u, 15.0f, 15.0f, 15.0, 15.0},
        {2.0, 40, 80, 40u, 80u, 0.25f, 0.5f, -3.0, -6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", int " << c.whole);
        ScaleFor scale(c.scale);
        EXPECT_EQ(ScreenScale(c.whole), c.wholeScaled);
        EXPECT_EQ(ScreenScale(c.count), c.countScaled);
        EXPECT_FLOAT_EQ(ScreenScale(c.single), c.singleScaled);
        EXPECT_DOUBLE_EQ(ScreenScale(c.precise), c.preciseScaled);
    }
}

TEST(InterfaceHelpers, PlatformValueAndDarkMode)
{
    EXPECT_EQ(cpValue(85, 95, 90), 95);
    const InterfaceColorMode previous = gInterfaceColorMode;
    const struct {
        InterfaceColorMode mode;
        bool dark;
    } modes[] = {{InterfaceColorMode::light, false},
                 {InterfaceColorMode::dark, true},
                 {InterfaceColorMode::system, false},
                 {InterfaceColorMode(3), false}};
    for (const auto& m : modes) {
        SCOPED_TRACE(testing::PrintToString(m.mode));
        gInterfaceColorMode = m.mode;
        EXPECT_EQ(isUIDarkMode(), m.dark);
    }
    gInterfaceColorMode = previous;
}

TEST(InterfaceHelpers, ButtonSpacesAndUntranslatedText)
{
    const struct {
        const char* label;
        int count;
        const char* expected;
    } cases[] = {
        {"OK", 2, "  OK  "},
        {"Cancel", 0, "Cancel"},
        {"Yes", -3, "Yes"},
        {"", 1, "  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(QbAddBtnSpaces(c.label, c.count), c.expected);
    }
    // No catalogue is loaded in the tests: a text without a translation comes back as it is.
    EXPECT_EQ(QbGetTranslatedString(wxString::FromUTF8("Save Successful \xE2\x9C\x93")),
              wxString::FromUTF8("Save Successful \xE2\x9C\x93"));
}

class InfoHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    void showInfoMessage(const wxString& text) override { shown.push_back(text); }

    std::vector<wxString> shown;
};

TEST(SetInfoMessage, ReachesTheHostOnceAndNothingWithoutOne)
{
    EditorHost* previous = setEditorHost(nullptr);
    setInfoMessage("Copied to Clipboard");  // no host: nothing happens

    InfoHost host;
    setEditorHost(&host);
    setInfoMessage("Save Successful");
    setEditorHost(previous);

    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0], "Save Successful");
}

}  // namespace
