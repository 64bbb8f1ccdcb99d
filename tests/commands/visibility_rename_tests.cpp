// ChangeVisibilityCommand and RenameCommand.
#include "style_test_support.h"
#include "transform_test_support.h"

#include "CommandsDelete.h"
#include "CommandsRename.h"
#include "CommandsVisibility.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

// The three leaves start in three states: plain has no visibility, hiddenChild is hidden and deep
// is visible. Undo must therefore tell a missing attribute from a written one. The gradient is
// there to show that definitions are not touched.
const char* const kNestedIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">"
    "<defs><linearGradient id=\"shade\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">"
    "<stop offset=\"0%\" stop-color=\"#000000\"/><stop offset=\"100%\" stop-color=\"#FFFFFF\"/>"
    "</linearGradient></defs>"
    "<g id=\"outer\"><rect id=\"plain\" width=\"4\" height=\"4\" fill=\"url(#shade)\"/>"
    "<path id=\"hiddenChild\" d=\"M0,0L4,4L0,4z\" visibility=\"hidden\"/>"
    "<g id=\"inner\"><rect id=\"deep\" x=\"5\" width=\"4\" height=\"4\" visibility=\"visible\"/></g></g></svg>";

// The element is looked up only when the harness calls the maker, since no host exists yet while
// the table is built. The id is captured as a pointer, which is fine for the string literals
// passed here.
CommandMaker visibilityOf(const char* id, bool visible)
{
    return [=](RecordingHost& host) -> std::unique_ptr<Command> {
        return std::make_unique<ChangeVisibilityCommand>(host.tree(), host.element(id), visible);
    };
}

TEST(ChangeVisibility, WritesTheSubtreeAndUndoesEachOldText)
{
    // Each expectation pairs an id with its visibility after the step; an empty value means that
    // the text has no such attribute. Hiding only deep leaves inner empty, so the change does not
    // climb to the parent.
    const struct {
        const char* label;
        CommandMaker make;
        std::vector<std::pair<const char*, const char*>> expects;
    } cases[] = {
        // The document pushes a group's attributes down to its children when it rebuilds its
        // lists, so only the leaves show the value in the text.
        {"hide the group",
         visibilityOf("outer", false),
         {{"plain", "hidden"}, {"hiddenChild", "hidden"}, {"deep", "hidden"}}},
        {"show the group",
         visibilityOf("outer", true),
         {{"plain", "visible"}, {"hiddenChild", "visible"}, {"deep", "visible"}}},
        {"hide a leaf", visibilityOf("deep", false), {{"deep", "hidden"}, {"inner", ""}, {"hiddenChild", "hidden"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHost host;
        // The harness checks that undo gives the text back byte for byte: the child that was
        // hidden stays hidden, and the ones without the attribute get none.
        const HarnessResult result = runCommandHarness(host, kNestedIcon, c.make);
        EXPECT_TRUE(harnessPassed(result));
        for (const auto& [id, value] : c.expects)
            EXPECT_EQ(attributeOf(result.text1, id, "visibility"), value) << id;
        // Holds after showing the group too, where the step had overwritten this value with
        // visible.
        EXPECT_EQ(attributeOf(result.textAfterUndo, "hiddenChild", "visibility"), "hidden");
        EXPECT_EQ(attributeOf(result.textAfterUndo, "plain", "visibility"), "");
    }
}

// The command gets the root, so the whole drawing is its subtree. That plain turns hidden proves
// the step ran; the untouched definitions would mean little without it.
TEST(ChangeVisibility, HidingTheRootLeavesDefinitionsAlone)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, kNestedIcon, [](RecordingHost& h) -> std::unique_ptr<Command> {
        return std::make_unique<ChangeVisibilityCommand>(h.tree(), h.tree().documentModifiableElement(), false);
    });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(attributeOf(result.text1, "plain", "visibility"), "hidden");
    const std::size_t defsStart = result.text1.find("<defs>"), defsEnd = result.text1.find("</defs>");
    // Needed before the cut below: substr throws when its start is npos.
    ASSERT_NE(defsStart, std::string::npos);
    // The piece runs from the opening defs tag up to its closing tag and so holds the gradient
    // with both stops.
    EXPECT_EQ(result.text1.substr(defsStart, defsEnd - defsStart).find("visibility"), std::string::npos);
}

// Searches from the top and returns the first row with this name; the row's name is its element's
// id in this document.
int rowOf(const RecordingHost& host, const std::string& id)
{
    for (std::size_t i = 0; i < host.rows().size(); ++i)
        if (host.rows()[i].name == id)
            return static_cast<int>(i);
    // FAIL() works only in functions without a return value, so the failure is recorded here and
    // -1 is returned.
    ADD_FAILURE() << "no row named " << id;
    return -1;
}

TEST(Rename, NewIdsAreSavedReloadedAndUndone)
{
    // Under the C locale, as the program runs, conversions through the locale lose anything
    // beyond ASCII.
    const std::string previousLocale = std::setlocale(LC_ALL, nullptr);
    // The old name was copied into a string beforehand because this call may overwrite the buffer
    // that setlocale returned.
    std::setlocale(LC_ALL, "C");
    const struct {
        const char* label;
        std::string newId;  // UTF-8
        // The id as it stands in the saved text, with quote and ampersand escaped; newId is the
        // same name unescaped.
        const char* written;
    } cases[] = {
        {"empty", "", ""},
        {"quote and ampersand", "a\"b&c", "a&quot;b&amp;c"},
        {"beyond ASCII", "Zw\xC3\xB6lf \xE2\x9C\x93", "Zw\xC3\xB6lf \xE2\x9C\x93"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RecordingHost host;
        int row = -1;
        const HarnessResult result =
            runCommandHarness(host, kNestedIcon, [&](RecordingHost& h) -> std::unique_ptr<Command> {
                // The maker runs inside the harness once the document is loaded, so the row can
                // only be found here; it is kept outside for the check of the row's name.
                row = rowOf(h, "deep");
                return std::make_unique<RenameCommand>(h.tree(), row, wxString::FromUTF8(c.newId.c_str()),
                                                       wxString("deep"));
            });
        EXPECT_TRUE(harnessPassed(result));
        EXPECT_EQ(result.text1.find("id=\"deep\""), std::string::npos);
        if (*c.written) {
            EXPECT_NE(result.text1.find(std::string("id=\"") + c.written + "\""), std::string::npos);
        }
        // The row shows the plain name, not the escaped one. The harness ends with the step
        // applied, so the new name is still there.
        EXPECT_EQ(host.rows()[row].name, c.newId);

        RecordingHost reloaded;
        ASSERT_TRUE(reloaded.loadSanitised(result.text1));
        // An empty id cannot be looked up, so this case only has to load again.
        if (!c.newId.empty()) {
            // Only the rect first called deep has an x of 5, so the value proves that the reloaded
            // id leads to the same element.
            EXPECT_EQ(reloaded.tree().getElementById(c.newId).getAttribute("x"), "5");
        }
    }
    // The locale belongs to the whole process and would otherwise stay changed for later tests.
    std::setlocale(LC_ALL, previousLocale.c_str());
}

TEST(Rename, UndoGivesTheRowItsOldName)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(kNestedIcon));
    const int row = rowOf(host, "plain");
    UndoManager manager;
    manager.executeCommand(std::make_unique<RenameCommand>(host.tree(), row, "renamed", "plain"));
    EXPECT_EQ(host.rows()[row].name, "renamed");
    manager.undo();
    EXPECT_EQ(host.rows()[row].name, "plain");
    // The row's name and the element's attribute are checked apart, as undo has to restore both.
    EXPECT_EQ(host.rows()[row].element.getAttribute("id"), "plain");
}

// Row 999 lies far beyond the few rows of this icon. The harness takes the command through its
// steps all the same, so undo must cope with it as well.
TEST(Rename, ARowThatDoesNotExistChangesNothing)
{
    RecordingHost host;
    const HarnessResult result = runCommandHarness(host, kNestedIcon, [](RecordingHost& h) -> std::unique_ptr<Command> {
        return std::make_unique<RenameCommand>(h.tree(), 999, "x", "y");
    });
    EXPECT_TRUE(harnessPassed(result));
    EXPECT_EQ(result.text1, result.text0);
}

// Undo and redo find the renamed element itself, wherever its row went meanwhile, and the
// document's id lookup follows every step.
TEST(Rename, FindsItsElementWhereverItsRowWentAndKeepsTheIdLookup)
{
    RecordingHost host;
    ASSERT_TRUE(host.loadSanitised(kNestedIcon));
    // This handle is taken before the rename and stays with its element, so later comparisons are
    // about identity and do not rely on an id.
    const wxlunasvg::Element deep = host.element("deep");
    RenameCommand rename(host.tree(), rowOf(host, "deep"), "renamed", "deep");
    (void)rename.execute();
    EXPECT_EQ(host.tree().getElementById("renamed").element(), deep.element());
    EXPECT_TRUE(host.tree().getElementById("deep").isNull());

    // An element before it goes, and the rows follow: its row is another one now.
    DeleteCommand removal(host.tree(), elementsOf(host, {"hiddenChild"}));
    (void)removal.execute();
    // The commands run without an UndoManager here, so the rows are rebuilt by hand. With
    // hiddenChild gone, deep stands one row higher than the number the rename was given.
    host.listUpdateElements(host.tree());
    // Undone out of order on purpose, while the later removal is still in force.
    rename.undo();
    EXPECT_EQ(deep.getAttribute("id"), "deep");
    EXPECT_EQ(host.tree().getElementById("deep").element(), deep.element());
    EXPECT_TRUE(host.tree().getElementById("renamed").isNull());
    EXPECT_EQ(host.rows()[rowOf(host, "deep")].element.element(), deep.element());
    // The neighbours keep their ids, so the old name was not written to the element now standing
    // in the former row.
    for (const char* id : {"outer", "plain", "inner"})
        EXPECT_FALSE(host.element(id).isNull()) << id;

    (void)rename.execute();
    // Running the step again also finds the element itself, although its row number no longer
    // fits.
    EXPECT_EQ(deep.getAttribute("id"), "renamed");
    EXPECT_EQ(host.tree().getElementById("renamed").element(), deep.element());
    removal.undo();
}

}  // namespace
