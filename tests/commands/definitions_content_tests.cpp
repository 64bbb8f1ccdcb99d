// Commands that drop gradient definitions nothing uses any more, on an icon whose defs element
// also holds paths between the gradients: execute keeps those paths, and undo puts every
// definition back in its place, byte for byte.
#include "structure_test_support.h"
#include "style_test_support.h"
#include "transform_test_support.h"

#include "CommandsDelete.h"
#include "CommandsGradientPaint.h"
#include "CommandsStyle.h"
#include "GradientData.h"
#include "Selection.h"

#include <gtest/gtest.h>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

// Both stops lie at the ends of the range, 0 and 1, so the fill case and the stroke case can share
// this gradient.
GradientData greenToBlack()
{
    GradientData gradient;
    gradient.stops = {{0.0, 1.0, wxColour(0, 255, 0)}, {1.0, 1.0, wxColour(0, 0, 0)}};
    return gradient;
}

// Each row pairs a command with the one gradient it makes unused. The makers are lambdas because
// the elements they name exist only once the harness has loaded the fixture into the host.
TEST(DefinitionsBesideOtherContent, SurviveTheCommandsThatDropGradients)
{
    const struct {
        const char* name;
        CommandMaker make;
        // Must be the exact id in the fixture, since the check below searches text1 for it in
        // quotes.
        const char* dropped;  // the gradient execute no longer needs
    } cases[] = {
        {"plain fill over the only user of g1",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             const Elements elements = elementsOf(h, {"painted"});
             return std::make_unique<SetFillColorCommand>(h.tree(), elements, snapshotsOf(elements),
                                                          wxColour(0, 128, 0));
         },
         "g1"},
        {"fill gradient over the only user of g1",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             const Elements elements = elementsOf(h, {"painted"});
             return std::make_unique<SetFillGradientCommand>(h.tree(), elements, snapshotsOf(elements), greenToBlack());
         },
         "g1"},
        {"stroke gradient over the only user of g2",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             const Elements elements = elementsOf(h, {"ringed"});
             return std::make_unique<SetStrokeGradientCommand>(h.tree(), elements, snapshotsOf(elements),
                                                               greenToBlack());
         },
         "g2"},
        {"delete the only user of g2",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             // The selection has to be made first, because the command is built from what
             // getSelectedElements returns.
             h.selectIds({"ringed"});
             return std::make_unique<DeleteCommand>(h.tree(), *getSelectedElements());
         },
         "g2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so a document already changed by one command never reaches the
        // next.
        RecordingHost host;
        const HarnessResult result =
            runCommandHarness(host, readFixture("commands/defs_content.svg"), c.make, noPreview());
        EXPECT_TRUE(harnessPassed(result));
        // Stricter than the harness, which accepts a root defs without gradients being gone after
        // undo; here the text must match exactly.
        EXPECT_EQ(result.textAfterUndo, result.text0);
        // The closing quote is part of the search, so "g1" would not match an id such as "g10",
        // and a paint written as url(#g1) does not count as a definition.
        EXPECT_EQ(countOf(result.text1, std::string("id=\"") + c.dropped + "\""), 0u) << result.text1;
        // These two ids must keep the same line before and after execute, so dropping a
        // neighbouring gradient may neither remove nor rewrite them.
        for (const char* kept : {"shape", "mark"})
            EXPECT_EQ(lineOf(result.text1, kept), lineOf(result.text0, kept)) << kept;
    }
}

}  // namespace
