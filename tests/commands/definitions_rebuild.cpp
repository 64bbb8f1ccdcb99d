/*
 * Builds a small icon around the caller's elements, runs the caller's command and then a fill
 * change on one UndoManager, and undoes both in reverse order. Findings from every step gather in
 * one string, and success means it stayed empty. The caller's command must leave "painted" in the
 * tree, as the second command looks it up afterwards.
 */
#include "definitions_rebuild.h"

#include "CommandsStyle.h"
#include "UndoManager.h"
#include "tree_integrity.h"

#include "svgelement.h"

// The squares span 2 to 12 and 6 to 16 on both axes, so they share the area from 6 to 12.
const char* const kTwoSquares =
    "<path id=\"a\" d=\"M2,2L12,2L12,12L2,12z\" fill=\"#FF0000\" stroke=\"#000000\" stroke-width=\"2\"/>"
    "<path id=\"b\" d=\"M6,6L16,6L16,16L6,16z\" fill=\"#00FF00\"/>";

std::string iconWithDefinitionsBefore(const std::string& elements)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><defs>"
           "<linearGradient id=\"g1\"><stop offset=\"0\" stop-color=\"#FF0000\"/>"
           "<stop offset=\"1\" stop-color=\"#0000FF\"/></linearGradient></defs>" +
           elements + "<rect id=\"painted\" x=\"20\" y=\"20\" width=\"8\" height=\"8\" fill=\"url(#g1)\"/></svg>";
}

::testing::AssertionResult undoesAcrossRebuiltDefinitions(const std::string& elements, const CommandMaker& make)
{
    RecordingHost host;
    std::string error;
    if (!host.loadSanitised(iconWithDefinitionsBefore(elements), &error))
        return ::testing::AssertionFailure() << error;
    // Rebuilding the lists can itself alter the document, so text0 is taken only after it.
    host.document().updateElements();
    const std::string text0 = documentText(host.document());
    UndoManager manager;
    std::string problems;
    // Records a problem without stopping, so one run reports every step that broke the tree.
    const auto check = [&](const char* step) {
        const std::string integrity = treeIntegrityProblems(host);
        if (!integrity.empty())
            problems += std::string("after ") + step + ":\n" + integrity;
    };
    manager.executeCommand(make(host));
    check("the command");
    const wxlunasvg::Element painted = host.element("painted");
    manager.executeCommand(std::make_unique<SetFillColorCommand>(host.tree(), std::vector<wxlunasvg::Element>{painted},
                                                                 snapshotsOf({painted}), wxColour(0, 128, 0)));
    check("the fill colour");
    // Guards the premise: unless defs really leaves the tree, the undo below never meets a rebuilt
    // one.
    if (documentText(host.document()).find("<defs") != std::string::npos)
        problems += "the fill colour change left the defs element in place, so the check proves nothing\n";
    manager.undo();
    check("undoing the fill colour");
    manager.undo();
    check("undoing the command");
    const std::string after = documentText(host.document());
    if (!sameTextButEmptyDefs(text0, after))
        problems += "the text differs from text0: " + describeTextDifference(text0, after) + "\n";
    if (problems.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems;
}
