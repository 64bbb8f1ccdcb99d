// What the main window decides without a window: its start-up action, its title, its question
// before unsaved changes are lost, where it first opens, and which saved layouts it applies.
#include <gtest/gtest.h>

#include "MainWindowChoices.h"
#include "MainWindowLayout.h"

#include <string>

// Precedence is orphan, then launch file, then new at startup: the first true flag decides and the
// others are ignored. With all three false there is no command, so nullopt must stay distinct from
// a real id.
TEST(MainWindowStart, ExactlyOneActionInThePartsOrder)
{
    const struct {
        bool orphan, launchFile, newAtStartup;
        std::optional<MainCommandId> command;
    } cases[] = {
        {true, true, true, kCmdRestoreAutosave}, {true, false, false, kCmdRestoreAutosave},
        {false, true, true, kCmdOpen},           {false, true, false, kCmdOpen},
        {false, false, true, kCmdNew},           {false, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // Prints the three flags as digits, so a failure marked 011 is the row with a launch file
        // and newAtStartup but no orphan.
        SCOPED_TRACE(testing::Message() << c.orphan << c.launchFile << c.newAtStartup);
        EXPECT_EQ(startupCommandOf(c.orphan, c.launchFile, c.newAtStartup), c.command);
    }
    // These pin the numeric ids themselves, which the table above can't do because it compares
    // enumerator with enumerator. Renumbering the enum fails here.
    EXPECT_EQ(int(kCmdOpen), 6011);
    EXPECT_EQ(int(kCmdNew), 6010);
}

TEST(MainWindowTitle, NameAndModifiedMark)
{
    // An empty name drops the " - " separator along with it, yet the asterisk still follows the
    // bare program name when the document is modified.
    const struct {
        const char* fileName;
        bool modified;
        const char* title;
    } cases[] = {
        {"Icon 3", true, "Quorbel Trellisform - Icon 3*"},
        {"Icon 3", false, "Quorbel Trellisform - Icon 3"},
        {"", false, "Quorbel Trellisform"},
        {"", true, "Quorbel Trellisform*"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documentWindowTitle("Quorbel Trellisform", c.fileName, c.modified), c.title);
}

TEST(MainWindowQuestion, NamesTheDocumentWhenItHasAName)
{
    // Without a name, the quotes and the space before them go too, so no empty pair of quotes is
    // left in the sentence.
    EXPECT_EQ(unsavedChangesQuestion("cat.svg", DocumentEnd::quitting),
              "The document \"cat.svg\" has unsaved changes.\nDo you want to save before quitting?");
    EXPECT_EQ(unsavedChangesQuestion("", DocumentEnd::quitting),
              "The document has unsaved changes.\nDo you want to save before quitting?");
}

// Closing the document (Close, or New and Open replacing it) quits nothing, and says so.
TEST(MainWindowQuestion, ClosingADocumentAsksAboutClosingNotQuitting)
{
    // Only the end of the second sentence depends on DocumentEnd; the first sentence matches the
    // quitting form exactly.
    EXPECT_EQ(unsavedChangesQuestion("cat.svg", DocumentEnd::closing),
              "The document \"cat.svg\" has unsaved changes.\nDo you want to save before closing it?");
    EXPECT_EQ(unsavedChangesQuestion("", DocumentEnd::closing),
              "The document has unsaved changes.\nDo you want to save before closing it?");
}

TEST(MainWindowLayout, FirstRunFillsTheScreenLessAMargin)
{
    // The margin is uneven: 30 on the left and right (1280 - 60 = 1220), but 20 above and 60 below
    // (1024 - 80 = 944).
    EXPECT_EQ(firstRunFrameRect(wxSize(1280, 1024)), wxRect(30, 20, 1220, 944));
}

namespace {

// A layout as the docking manager writes it for the four panes, with `pane` and `dock`
// replacing the Layers pane's entry and its dock size when given.
std::string layoutText(const std::string& layers = "", const std::string& layersDock = "dock_size(2,1,0)=202")
{
    // The default Layers caption holds an escaped semicolon and an escaped bar. Since the "as
    // written" case must pass, a reader may not split entries or keys at separators that follow a
    // backslash.
    const std::string panes[] = {
        "name=ControlBar;caption=;state=2099196;dir=1;layer=1;row=0;pos=0;prop=100000;bestw=640;besth=44;minw=350;"
        "minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1",
        "name=ToolBar;caption=;state=2098940;dir=4;layer=1;row=0;pos=0;prop=100000;bestw=24;besth=24;minw=-1;"
        "minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1",
        "name=Canvas;caption=;state=768;dir=5;layer=0;row=0;pos=0;prop=100000;bestw=20;besth=20;minw=-1;minh=-1;"
        "maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;floath=-1",
        layers.empty() ? "name=Layers;caption=Layers\\;\\|x;state=2044;dir=2;layer=1;row=0;pos=0;prop=100000;"
                         "bestw=200;besth=300;minw=200;minh=-1;maxw=-1;maxh=-1;floatx=-1;floaty=-1;floatw=-1;"
                         "floath=-1"
                       : layers,
    };
    // This prefix is eight characters long, and the "another format" case relies on that when it
    // cuts it off with substr(8). Change both together.
    std::string text = "layout2|";
    for (const std::string& pane : panes)
        text += pane + "|";
    // The text ends with a bar, so a case can append one more complete pane entry, such as the
    // Palette one, straight after it.
    return text + "dock_size(1,1,0)=46|dock_size(4,1,0)=26|dock_size(5,0,0)=22|" + layersDock + "|";
}

}  // namespace

TEST(MainWindowLayout, OnlyALayoutOfTheFourPanesThatFitsTheScreenIsApplied)
{
    const wxSize screen(1280, 1024);
    // Ends with a semicolon so that each case can append its own keys. Some of these repeat a key
    // already given here: state=2046 follows state=2044 and differs from it by the bit worth 2.
    const std::string layers = "name=Layers;caption=Layers;state=2044;dir=2;layer=1;row=0;pos=0;prop=100000;";
    const struct {
        const char* name;
        std::string text;
        // Only the first two rows are usable. Each later row spoils one thing, so a failing name
        // points to the check concerned. For the dock limit, 202 passes while 1000 exceeds half of
        // 1280, which is 640.
        bool usable;
    } cases[] = {
        {"as written", layoutText(), true},
        {"a floating list on the screen", layoutText(layers + "floatx=100;floaty=80;floatw=300;floath=500"), true},
        {"nothing saved", "", false},
        {"garbage", "\x01\xff garbage ;;||", false},
        {"another format", "layout3|" + layoutText().substr(8), false},
        {"a pane missing", "layout2|name=ControlBar;dir=1|name=ToolBar;dir=4|name=Canvas;dir=5|", false},
        {"an unknown pane", layoutText(layers + "dir=2") + "name=Palette;dir=2|", false},
        {"a pane twice", layoutText(layers + "dir=2") + "name=Canvas;dir=5|", false},
        {"the list hidden", layoutText(layers + "state=2046"), false},
        {"a word for a number", layoutText(layers + "bestw=wide"), false},
        {"a list wider than the screen", layoutText(layers + "bestw=90000"), false},
        {"a list off the screen", layoutText(layers + "floatx=-50000;floaty=20"), false},
        {"a dock over half the screen", layoutText("", "dock_size(2,1,0)=1000"), false},
        {"a negative dock", layoutText("", "dock_size(2,1,0)=-5"), false},
        {"a dock in no direction", layoutText("", "dock_size(9,1,0)=100"), false},
        {"a broken dock entry", layoutText("", "dock_size(2,1)=100"), false},
        {"a layer past reason", layoutText(layers + "layer=2147483647"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isUsableLayout(wxString::FromUTF8(c.text), screen), c.usable);
    }
    // The same text passes on the 1280 by 1024 screen above, so here the refusal comes from the
    // screen having no area.
    EXPECT_FALSE(isUsableLayout(wxString::FromUTF8(layoutText()), wxSize(0, 0)));
}
