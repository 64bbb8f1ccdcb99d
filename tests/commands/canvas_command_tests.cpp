// ResizeCanvasCommand and ResizeIconCommand: the root's size texts, element scaling, exact
// undo, and sizes that must change nothing.
#include "command_harness.h"
#include "transform_test_support.h"

#include "CommandsCanvas.h"
#include "SvgDocument.h"
#include "UndoManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// The attributes land verbatim in the root tag, so each test picks its own width, height and
// viewBox. The shapes cover the stroke cases that scaling must tell apart: "r" has width 1.5,
// "thin" has width 0, and "p" has a stroke but no stroke-width. "e" sits inside a group, which
// shows that nested shapes are reached too.
std::string icon(const std::string& rootAttributes)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes +
           ">"
           "<rect id=\"r\" x=\"2\" y=\"4.5\" width=\"10\" height=\"6\" stroke=\"#000000\" stroke-width=\"1.5\"/>"
           "<rect id=\"thin\" x=\"1\" y=\"1\" width=\"3\" height=\"3\" stroke=\"#000000\" stroke-width=\"0\"/>"
           "<path id=\"p\" d=\"M4,4L8,12\" stroke=\"#000000\"/>"
           "<g id=\"g\"><ellipse id=\"e\" cx=\"20\" cy=\"20\" rx=\"4\" ry=\"2\"/></g>"
           "</svg>";
}

// Every element except groups and the root, as the main window passes them.
std::vector<wxlunasvg::Element> iconElements(RecordingHost& host)
{
    // Group "g" is left out while its child "e" is listed, so the ellipse is scaled through its
    // own coordinates.
    std::vector<wxlunasvg::Element> elements;
    for (const char* id : {"r", "thin", "p", "e"})
        elements.push_back(host.element(id));
    return elements;
}

// The sizes are captured by value, so the maker stays valid after this call returns. Each call of
// the maker builds a fresh command on the tree of the host it is given.
CommandMaker canvasOf(float w, float h)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        return std::make_unique<ResizeCanvasCommand>(host.tree(), w, h);
    };
}

// The elements are looked up when the maker runs, not when iconOf is called, so the handles belong
// to the document that the host holds by then. With withElements false the command gets an empty
// list.
CommandMaker iconOf(float w, float h, bool withElements = true)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        return std::make_unique<ResizeIconCommand>(
            host.tree(), withElements ? iconElements(host) : std::vector<wxlunasvg::Element>(), w, h);
    };
}

// Returns the root's opening line without its line break. If no line break follows, the length
// computed from npos is still larger than the rest of the text, and substr cuts it at the end. A
// text without a root gives an empty string.
std::string rootLine(const std::string& text)
{
    const std::size_t at = text.find("<svg");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

// The written root starts with version and the xlink namespace although icon() supplies neither.
// Expected lines are therefore this start plus the size attributes and ">".
const char* const kSvgStart =
    R"x(<svg version="1.1" xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")x";

TEST(CanvasCommands, CanvasResizeWritesTheRootOnly)
{
    const struct {
        const char* name;
        const char* root;
        std::string resizedRoot;
    } cases[] = {
        {"fixed size", R"x(width="32px" height="32px" viewBox="0 0 32 32")x",
         std::string(kSvgStart) + R"x( width="48px" height="40px" viewBox="0 0 48 40">)x"},
        {"responsive", R"x(viewBox="0 0 32 32")x", std::string(kSvgStart) + R"x( viewBox="0 0 48 40">)x"},
    };
    // The whole root line is compared, so the responsive icon would also fail if the command added
    // a width or height that the root never had.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, icon(c.root), canvasOf(48, 40));
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(rootLine(result.text1), c.resizedRoot);
        // The shapes are compared with their own lines from before the command, so this holds
        // whatever form the writer gives them.
        for (const char* id : {"r", "thin", "p", "e"})
            EXPECT_EQ(lineOf(result.text1, id), lineOf(result.text0, id));
    }
}

// Going from 32 to 64 gives a factor of 2 on both axes. For "r", x 2 becomes 4, y 4.5 becomes 9,
// the size 10 by 6 becomes 20 by 12, and the stroke width 1.5 becomes 3.00.
TEST(CanvasCommands, IconResizeScalesCoordinatesAndNonZeroStrokes)
{
    for (const char* root : {R"x(width="32px" height="32px" viewBox="0 0 32 32")x", R"x(viewBox="0 0 32 32")x"}) {
        SCOPED_TRACE(root);
        RecordingHost host;
        const HarnessResult result = runCommandHarness(host, icon(root), iconOf(64, 64));
        EXPECT_TRUE(harnessPassed(result));
        // Just the viewBox is looked for, because it is the one size text that both roots carry.
        EXPECT_NE(rootLine(result.text1).find(R"x(viewBox="0 0 64 64")x"), std::string::npos);
        EXPECT_EQ(lineOf(result.text1, "r"),
                  R"x(<rect id="r" stroke="#000000" stroke-width="3.00" x="4" y="9" width="20" height="12"/>)x");
        // The geometry doubles, but the zero width keeps its text "0" and is not rewritten as
        // "0.00".
        EXPECT_EQ(lineOf(result.text1, "thin"),
                  R"x(<rect id="thin" stroke="#000000" stroke-width="0" x="2" y="2" width="6" height="6"/>)x");
        // A path without a stroke-width must not gain one, even though it has a stroke; its points
        // double from 4,4 and 8,12 to 8,8 and 16,24.
        EXPECT_EQ(lineOf(result.text1, "p"), R"x(<path id="p" stroke="#000000" d="M8,8L16,24"/>)x");
        EXPECT_EQ(lineOf(result.text1, "e"), R"x(<ellipse id="e" cx="40" cy="40" rx="8" ry="4"/>)x");
    }
}

// The target of 64 by 48 differs per axis, so a swapped width and height would show in the root
// line.
TEST(CanvasCommands, IconWithoutElementsChangesTheCanvasOnly)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, icon(R"x(viewBox="0 0 32 32")x"), iconOf(64, 48, false));
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(rootLine(result.text1), std::string(kSvgStart) + R"x( viewBox="0 0 64 48">)x");
    EXPECT_EQ(lineOf(result.text1, "r"), lineOf(result.text0, "r"));
}

// The root texts come back as they were, not as the canvas writer would write the old size,
// also when undo follows a redo.
TEST(CanvasCommands, UndoRestoresTheRootTextsExactly)
{
    // These texts cannot be rebuilt from numbers alone: "32" has no unit, "2cm" has a foreign one,
    // and the viewBox width of 32.5 disagrees with the width attribute.
    const std::string text = icon(R"x(width="32" height="2cm" viewBox="0 0 32.5 32")x");
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(RecordingHost&)> make;
    } cases[] = {
        {"canvas", [](RecordingHost& h) { return canvasOf(64, 64)(h); }},
        {"icon", [](RecordingHost& h) { return iconOf(64, 64)(h); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        ASSERT_TRUE(host.loadUnsanitised(text));
        const std::string before = documentText(host.document());
        UndoManager manager;
        manager.executeCommand(c.make(host));
        const std::string after = documentText(host.document());
        // Without this check a command that did nothing would pass all the undo comparisons below.
        EXPECT_NE(after, before);
        manager.undo();
        EXPECT_EQ(documentText(host.document()), before);
        manager.redo();
        EXPECT_EQ(documentText(host.document()), after);
        manager.undo();
        EXPECT_EQ(documentText(host.document()), before);
        // The attributes are also read from the tree itself, so the result does not rest on the
        // document writer alone.
        const wxlunasvg::Element root = host.tree().documentElement();
        EXPECT_EQ(root.getAttribute("width"), "32");
        EXPECT_EQ(root.getAttribute("height"), "2cm");
        EXPECT_EQ(root.getAttribute("viewBox"), "0 0 32.5 32");
    }
}

TEST(CanvasCommands, UnusableSizesChangeNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Both axes are tried with zero and NaN, so a check of the width alone would not pass. The
    // values 0.4 and 2e6 are finite and positive, yet they must be refused as well.
    const std::pair<float, float> sizes[] = {{0, 32},   {32, 0},    {nan, 32}, {32, nan},
                                             {inf, 32}, {0.4f, 32}, {-5, 32},  {2e6f, 32}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        for (const CommandMaker& make : {canvasOf(w, h), iconOf(w, h)}) {
            // Each command gets a host of its own, so a change made by the canvas command cannot
            // hide in the icon command's starting text.
            RecordingHost host;
            const HarnessResult result = runCommandHarness(host, icon(R"x(width="32" height="32")x"), make);
            EXPECT_TRUE(harnessPassed(result));
            EXPECT_EQ(result.text1, result.text0);
        }
    }
}

// A root without a usable size gives no scale: only the canvas changes.
TEST(CanvasCommands, IconResizeOfAZeroCanvasScalesNothing)
{
    // Dividing 64 by a canvas size of 0 would give an infinite factor, and a coordinate of 0 times
    // that factor would be NaN.
    RecordingHost host;
    ASSERT_TRUE(host.loadUnsanitised(icon(R"x(width="0" height="0" viewBox="0 0 0 0")x")));
    const std::string before = documentText(host.document());
    UndoManager manager;
    manager.executeCommand(iconOf(64, 64)(host));
    const std::string after = documentText(host.document());
    // This searches the whole text, so a bad number in any shape or in the root is caught, not
    // just one in "r".
    EXPECT_FALSE(hasNonFiniteNumber(after));
    EXPECT_EQ(lineOf(after, "r"), lineOf(before, "r"));
    EXPECT_NE(rootLine(after).find(R"x(viewBox="0 0 64 64")x"), std::string::npos);
    manager.undo();
    EXPECT_EQ(documentText(host.document()), before);
}

}  // namespace
