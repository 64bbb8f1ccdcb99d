#pragma once
// Shared support of the command tests. Every command proves itself with one harness run:
//
//   #include "command_harness.h"
//
//   TEST(MoveCommand, RoundTrip) {
//       RecordingHost host;                          // the fake window, registered as host
//       const HarnessResult result = runCommandHarness(host, readFixture("commands/kinds.svg"),
//           [](RecordingHost& h) -> std::unique_ptr<Command> {
//               h.selectIds({"r1", "c1"});           // rows, selection lists, path models
//               return std::make_unique<MoveCommand>(*getSelectedElements(),
//                                                    snapshotsOf(*getSelectedElements()), 1.5f, -2.f);
//           });
//       EXPECT_TRUE(harnessPassed(result));
//       EXPECT_NE(result.text1.find("x=\"11.63\""), std::string::npos);  // the command's own checks
//   }
//
// The maker builds the command from the loaded document; it is called once for the managed
// run and twice more (preview and managed) for the live-preview check. The harness:
//   1. sanitises and loads the fixture, runs updateElements until the text settles, and
//      records text0 and the pre-order list of (kind, id, ordinal);
//   2. executes through an UndoManager: counter 1, text1;
//   3. undoes: text0 byte for byte (one tolerated difference: a root defs left without
//      gradients may be removed), the baseline list with its ordinals, counter 0;
//   4. redoes: text1 and the list after execute;
//   5. lays the document out and rebuilds the rows after undo and redo, as the Undo and Redo
//      menu handlers do;
//   6. checks that no text holds "nan" or "inf", that no exception escapes, and that k
//      previews (plain execute on a command outside the history) followed by one managed
//      execute give text1.
// Every failed check is one line of HarnessResult::problems naming what differs (for text,
// the line and the attribute). The host then holds the document of the preview check.
//
// RecordingHost (recording_host.h) records the host calls of each step: executeCalls,
// undoCalls and redoCalls hold those of the command's steps, for checks of updateUI.
#include "Command.h"
#include "ElementAttributes.h"
#include "UndoManager.h"
#include "recording_host.h"

#include "document.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// One element of the tree in pre-order: its kind's tag, its id and its ordinal.
struct TreeEntry {
    std::string kind;
    std::string id;
    uint32_t ordinal = 0;

    bool operator==(const TreeEntry& other) const
    {
        return kind == other.kind && id == other.id && ordinal == other.ordinal;
    }
};

// The pre-order list of every element except defs elements (a root defs left without
// gradients may go, the one tolerated difference); gradient definitions and their stops are
// listed, since undo and redo give back the very nodes.
std::vector<TreeEntry> treeEntries(const wxlunasvg::Document& document);
// The document's SVG text without the comment line, as UTF-8.
std::string documentText(const qbSvgDocument& document);
// Where two texts first differ: the line number, the attribute (when the difference lies in
// one) and both lines. Empty when they are equal.
std::string describeTextDifference(const std::string& expected, const std::string& actual);
// Whether two document texts are the same, apart from the one tolerated difference: a root
// defs that holds no gradient may be gone from either.
bool sameTextButEmptyDefs(const std::string& expected, const std::string& actual);
// Whether the text holds "nan" or "inf" as a word of its own (any case).
bool hasNonFiniteNumber(const std::string& text);

// Whether the document finds each id carried in its tree: an id carried once names its
// carrier; an id carried twice (only a user's rename makes one) names one of its carriers,
// which need not stay the first after the elements were reordered. Empty when it does;
// otherwise one line per id that names another element or nothing.
std::string idLookupProblems(const wxlunasvg::Document& document);

// The snapshot of each element (ElementAttributes::getAttributesFromElement), in order.
std::vector<ElementAttributes> snapshotsOf(const std::vector<wxlunasvg::Element>& elements);

// A document whose tree was taken over by another one: it has no root element, the nearest a
// command's document can come to being absent.
std::unique_ptr<wxlunasvg::Document> rootlessDocument();

// The text of a file under tests/fixtures.
std::string readFixture(const std::string& relativePath);

using CommandMaker = std::function<std::unique_ptr<Command>(RecordingHost& host)>;

struct HarnessOptions {
    // Plain executes before the managed one in the preview check; 0 leaves the check out
    // (for commands that no tool previews, such as those that add elements).
    int previews = 3;
    // Whether redo must give the elements their ordinals of the first execute; a command
    // whose redo makes new nodes by design turns this off (kinds and ids are still compared).
    bool redoKeepsOrdinals = true;
};

struct HarnessResult {
    std::string text0, text1, textAfterUndo, textAfterRedo;
    std::vector<TreeEntry> list0, list1, listAfterUndo, listAfterRedo;
    std::vector<HostCall> executeCalls, undoCalls, redoCalls;
    std::vector<std::string> problems;  // empty when every check passed
};

HarnessResult runCommandHarness(RecordingHost& host, const std::string& fixtureText, const CommandMaker& make,
                                const HarnessOptions& options = HarnessOptions());

// Success when the run found no problem; otherwise every problem, one per line.
::testing::AssertionResult harnessPassed(const HarnessResult& result);
