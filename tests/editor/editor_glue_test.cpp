// The main window's glue without a window: which tool a tool command chooses, and opening SVG
// text as the document.
#include <gtest/gtest.h>

#include "DocumentOpening.h"
#include "Selection.h"
#include "SvgSanitizer.h"
#include "SvgDocument.h"
#include "ToolKind.h"
#include "UndoManager.h"
#include "MainCommandIds.h"
#include "commands/command_harness.h"
#include "commands/test_commands.h"

#include <string>
#include <vector>

// Command ids are mapped to tools and back, and SVG text is opened as the current document with a
// recording host in place of the window. Text passes through SanitizeSVGData first; openSvgText
// then asks about large sizes, replaces the document, empties the undo history and selection, and
// has the views refreshed. The host notes each view call by name, so the tests can check both the
// order of a successful opening and the silence of a declined one. Every opening test loads a 32
// by 32 icon beforehand, to show what becomes of the old document.
TEST(ToolKind, EachToolCommandChoosesItsToolOnlyWithADocument)
{
    const struct {
        int id;
        std::optional<ToolKind> kind;
    } cases[] = {
        {kCmdToolSelect, ToolKind::selection},
        {kCmdToolSelectDirect, ToolKind::pathEdition},
        {kCmdToolPen, ToolKind::pen},
        {kCmdToolRectangle, ToolKind::rectangle},
        {kCmdToolEllipse, ToolKind::ellipse},
        {kCmdToolLine, ToolKind::line},
        {kCmdZoomIn, std::nullopt},
        {6000, std::nullopt},
        {0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(toolKindOf(c.id), c.kind);
        EXPECT_EQ(toolToChoose(c.id, true), c.kind);
        EXPECT_EQ(toolToChoose(c.id, false), std::nullopt);
        // Ids that are not tools, such as the zoom command, have no way back, and an empty
        // optional must not be dereferenced.
        if (c.kind)
            EXPECT_EQ(toolCommandIdOf(*c.kind), c.id);
    }
}

namespace {

std::string iconOfSize(int width, int height)
{
    // The rectangle spans x from 1 to 5 and is moved by 2, so once the transform is baked in, its
    // top edge runs from (3,1) to (7,1).
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\"><rect id=\"r\" x=\"1\" y=\"1\" width=\"4\" height=\"4\" transform=\"translate(2 0)\"/></svg>";
}

}  // namespace

TEST(DocumentOpening, OpensThroughTheDoorAndStartsTheViewsAfresh)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(iconOfSize(32, 32)));
    UndoManager history;
    host.selectIds({"r"});
    // One selected element and one executed command give the opening something to clear; without
    // them the checks on history and selection would pass on their own.
    history.executeCommand(std::make_unique<SetAttributeTestCommand>(
        *getSelectedElements(), snapshotsOf(*getSelectedElements()), "fill", "red"));
    // Drops the calls made during the setup, so the list compared below holds those of openSvgText
    // alone.
    host.clearCalls();

    const OpenOutcome outcome =
        openSvgText(SanitizeSVGData(wxString::FromUTF8(iconOfSize(48, 24))), "/icons/a.svg", history);
    ASSERT_TRUE(outcome.opened());
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(hasSelectedElements());
    // The sanitiser baked the transform into the geometry.
    const std::string text = documentText(host.document());
    EXPECT_EQ(text.find("transform"), std::string::npos);
    EXPECT_NE(text.find("M3,1L7,1"), std::string::npos) << text;
    EXPECT_EQ(host.document().getIntrinsicWidth(), 48);
    std::vector<std::string> names;
    for (const HostCall& call : host.calls())
        names.push_back(call.name);
    // The whole sequence is compared, so an extra, missing or reordered call fails. The element
    // list is cleared before the new document is loaded and filled again only after it.
    EXPECT_EQ(names, (std::vector<std::string>{"listClearElements", "canvasLoadSvg", "canvasClearSelection",
                                               "canvasCentre", "listUpdateElements", "UpdateTitle", "updateStatusBar",
                                               "updateSvgCodeInDialog"}));
    EXPECT_EQ(host.rows().size(), 2u);
}

TEST(DocumentOpening, ALargeIconIsOpenedOnlyWhenTheUserAgrees)
{
    // 512 is the largest side opened without a question, and either side alone can exceed it. The
    // answer in the first row is never used, because the callback is not called.
    const struct {
        int width, height;
        bool asked, answer, opened;
    } cases[] = {
        {512, 512, false, false, true},
        {513, 16, true, false, false},
        {16, 513, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        RecordingHost host;
        ASSERT_TRUE(host.loadSanitised(iconOfSize(32, 32)));
        host.clearCalls();
        UndoManager history;
        bool asked = false;
        const OpenOutcome outcome = openSvgText(SanitizeSVGData(wxString::FromUTF8(iconOfSize(c.width, c.height))),
                                                wxString(), history, [&](wxSize size) {
                                                    asked = true;
                                                    EXPECT_EQ(size, wxSize(c.width, c.height));
                                                    return c.answer;
                                                });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(outcome.opened(), c.opened);
        // The question comes before anything is touched: after a refusal no view has been called
        // and the old document, 32 wide, is still there.
        if (c.asked && !c.answer) {
            EXPECT_EQ(outcome.result, OpenOutcome::Result::declined);
            EXPECT_TRUE(host.calls().empty()) << "a declined open changes nothing";
            EXPECT_EQ(host.document().getIntrinsicWidth(), 32);
        }
    }
}

TEST(DocumentOpening, ARefusedTextLeavesNoDocumentAndSaysWhy)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(iconOfSize(32, 32)));
    UndoManager history;
    const OpenOutcome outcome = openSvgText(SanitizeSVGData("<svg><unclosed"), wxString(), history);
    // Unlike a declined opening, a rejected one does not keep the earlier document: it is
    // unloaded, its rows go, and a reason is given.
    EXPECT_EQ(outcome.result, OpenOutcome::Result::rejected);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_FALSE(host.document().isLoaded());
    EXPECT_TRUE(host.rows().empty());
}
