// The fake window that the command tests share: its element list behaves as the real one
// (row order, selection by ordinal, rows kept by number across a rebuild) and its title
// follows the change counter.
#include "command_harness.h"

#include "Globals.h"
#include "PathEditor.h"
#include "Selection.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The markup sets the row numbers the tests below rely on: root 0, G 1, E 2, P 3, A 4. A parent
// comes before its children, but later siblings come before earlier ones, so A, first in the
// markup, has the last row.
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
                          "<rect id=\"A\" width=\"2\" height=\"2\"/>"
                          "<g id=\"G\"><path id=\"P\" d=\"M0 0 L4 4\"/><ellipse id=\"E\" rx=\"1\" ry=\"1\"/></g>"
                          "</svg>";

// Reads the process-wide selection, not the host's rows, so a test sees the order in which the
// lists were last rebuilt.
std::vector<std::string> selectedIds()
{
    std::vector<std::string> ids;
    for (const wxlunasvg::Element& e : *getSelectedElements())
        ids.push_back(e.getAttribute("id"));
    return ids;
}

class RecordingHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test looks up ids in a
        // tree that failed to load.
        ASSERT_TRUE(host.loadSanitised(kIcon, &error)) << error;
    }
    uint32_t ordinal(const char* id) { return host.element(id).getOrdinal(); }

    // GoogleTest builds a new fixture for each test, so the calls, rows and selection of one test
    // do not reach the next.
    RecordingHost host;
};

TEST_F(RecordingHostTest, RegistersItselfAndHoldsTheDocument)
{
    EXPECT_EQ(getEditorHost(), &host);
    EXPECT_EQ(host.getDocument(), &host.document());
    host.hasCanvas = false;
    EXPECT_EQ(host.getDocument(), nullptr);
    std::vector<std::string> rows;
    for (int row = 0; row < static_cast<int>(host.rows().size()); ++row)
        rows.push_back(host.listRowName(row));
    EXPECT_EQ(rows, (std::vector<std::string>{"", "G", "E", "P", "A"}));
    // The five rows are numbered 0 to 4, so 5 is the first number past the end and must give a
    // null element.
    EXPECT_TRUE(host.listRowElement(5).isNull());
}

TEST_F(RecordingHostTest, SelectionFollowsTheRowsInRowOrder)
{
    host.listSelectFromOrdinal(ordinal("A"));
    EXPECT_EQ(host.currentRow(), 4);
    // Adds to the selected row 4 instead of replacing it. P and G are passed in the reverse of
    // their row order (3, then 1), yet the selection must come out as 1, 3, 4.
    host.listSelectFromOrdinals({ordinal("P"), ordinal("G")});
    EXPECT_EQ(host.currentRow(), 4);  // only the first selection sets the current row
    EXPECT_EQ(host.selectedRows(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"G", "P", "A"}));
    // Of G, P and A only P is a path element, so it alone gives an editable model.
    ASSERT_EQ(getSelectedPaths()->size(), 1u);
    EXPECT_EQ(getSelectedPaths()->front().ordinal, static_cast<int32_t>(ordinal("P")));

    // An ordinal without a row changes nothing, not even the selection lists.
    getSelectedElements()->clear();
    host.listSelectFromOrdinal(999999);
    EXPECT_TRUE(getSelectedElements()->empty());
    host.listUpdateGlobalSelections();
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"G", "P", "A"}));

    host.listDeselectCurrent();
    EXPECT_TRUE(host.selectedRows().empty());
    EXPECT_EQ(host.currentRow(), -1);
    // The request for the missing ordinal is recorded too, and the plural call keeps its ordinals
    // in the order given, not in row order. Nothing here changes the counter, hence @0 throughout.
    EXPECT_EQ(host.callTexts(),
              (std::vector<std::string>{
                  "listSelectFromOrdinal(" + std::to_string(ordinal("A")) + ")@0",
                  "listSelectFromOrdinals(" + std::to_string(ordinal("P")) + "," + std::to_string(ordinal("G")) + ")@0",
                  "listSelectFromOrdinal(999999)@0", "listUpdateGlobalSelections@0", "listDeselectCurrent@0"}));
}

TEST_F(RecordingHostTest, RebuiltRowsKeepSelectedNumbersThatStillExist)
{
    host.selectIds({"E", "A"});
    EXPECT_EQ(host.selectedRows(), (std::vector<int>{2, 4}));
    wxlunasvg::SVGElement* group = host.element("G").element();
    group->parentElement()->removeChild(group);  // the rows of G, E and P go
    host.listUpdateElements(host.tree());
    EXPECT_EQ(host.rows().size(), 2u);
    // Only rows 0 and 1 remain, so the selected numbers 2 and 4 are both dropped. A still exists,
    // now as row 1, but is not selected again, because selection is kept by number and not by
    // element.
    EXPECT_EQ(host.selectedRows(), (std::vector<int>{}));
    host.listUpdateGlobalSelections();
    EXPECT_TRUE(getSelectedElements()->empty());
}

TEST_F(RecordingHostTest, TitleShowsTheChangeCounter)
{
    host.UpdateTitle();
    EXPECT_EQ(host.title(), std::string(gsFullAppName.utf8_str()));
    // A negative counter must be marked as changed just like a positive one, so a test for
    // "greater than zero" would fail here.
    host.document().setChangeCounter(-1);
    host.UpdateTitle();
    EXPECT_EQ(host.title(), std::string(gsFullAppName.utf8_str()) + "*");
}

}  // namespace
