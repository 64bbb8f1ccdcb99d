// The open document: creating, loading, element and colour lists, text forms, change counter
// and the bitmap that drawing renders.
#include <gtest/gtest.h>

#include "Globals.h"
#include "SvgDocument.h"
#include "decimal_comma_locale.h"
#include "interface_mode.h"

#include "document.h"
#include "svgelement.h"
#include "test_svg_as_written.h"

#include <functional>
#include <string>

namespace {

using wxlunasvg::Element;

// Restores the options a test changes.
class DocumentTest : public ::testing::Test {
protected:
    // The options are globals that outlive a test. They are saved before the test body runs and
    // put back in TearDown, which GoogleTest also calls after a failed ASSERT has ended the body
    // early.
    void SetUp() override
    {
        responsive_ = gSvgCodeResponsive;
        mode_ = gInterfaceColorMode;
    }
    void TearDown() override
    {
        gSvgCodeResponsive = responsive_;
        gInterfaceColorMode = mode_;
    }
    // Needs a loaded document. The tree is looked up on each call because New and LoadFromData
    // replace it, and an element kept from before would belong to the old tree.
    Element root() { return doc.getLunaDocument()->documentModifiableElement(); }
    Element byId(const char* id) { return doc.getLunaDocument()->getElementById(id); }

    // GoogleTest builds a new fixture object for each test, so a test starts with a document that
    // has loaded nothing.
    qbSvgDocument doc;
    bool responsive_ = true;
    InterfaceColorMode mode_ = InterfaceColorMode::light;
};

TEST_F(DocumentTest, NewFollowsResponsiveOptionAndAppearance)
{
    struct Case {
        bool responsive;
        InterfaceColorMode mode;
        const char* color;
    };
    // The two cases change both options together: a responsive icon in light mode, then a
    // fixed-size icon in dark mode. The second New runs on a document that is already open and
    // must replace all of it.
    for (const Case& c :
         {Case{true, InterfaceColorMode::light, "#000000"}, Case{false, InterfaceColorMode::dark, "#FFFFFF"}}) {
        SCOPED_TRACE(c.responsive);
        gSvgCodeResponsive = c.responsive;
        gInterfaceColorMode = c.mode;
        ASSERT_TRUE(doc.New("Icon", 32, 32));
        EXPECT_EQ(root().getAttribute("id"), "Icon");
        EXPECT_EQ(root().getAttribute("viewBox"), "0 0 32 32");
        // A responsive icon has only the viewBox and takes its size from where it is shown, so
        // width and height must be absent and not just empty.
        EXPECT_EQ(root().hasAttribute("width"), !c.responsive);
        EXPECT_EQ(root().hasAttribute("height"), !c.responsive);
        if (!c.responsive) {
            EXPECT_EQ(root().getAttribute("width"), "32");
            EXPECT_EQ(root().getAttribute("height"), "32");
        }
        EXPECT_EQ(root().getAttribute("color"), c.color);
        EXPECT_EQ(doc.getFileName(), "Icon");
        // The name given to New serves as the file name, but there is no path until the document
        // is saved or loaded from one.
        EXPECT_TRUE(doc.getFilePath().empty());
        EXPECT_EQ(doc.getChangeCounter(), 0);
        EXPECT_TRUE(doc.getSVG(nullptr, false).Contains("xmlns=\"http://www.w3.org/2000/svg\""));
    }
}

TEST_F(DocumentTest, NewEscapesTheNameAndRefusesEmptySizes)
{
    // The name holds the characters that have a meaning in XML markup. The tree must keep them as
    // typed, and the escaping belongs only in the written text.
    ASSERT_TRUE(doc.New("a\"b<c>&d", 16, 16));
    EXPECT_EQ(root().getAttribute("id"), "a\"b<c>&d");
    // The written text must load again with the same name.
    qbSvgDocument again;
    ASSERT_TRUE(again.LoadFromData(testSvgAsWritten(doc.getSVG(nullptr, true)), ""));
    EXPECT_EQ(again.getLunaDocument()->documentElement().getAttribute("id"), "a\"b<c>&d");

    // One case has a zero width and the other a negative height, so each dimension is checked on
    // its own.
    for (auto size : {std::pair{0, 32}, std::pair{32, -1}}) {
        EXPECT_FALSE(doc.New("x", size.first, size.second));
        // A refused size does not leave the earlier document open: the one made at the start of
        // this test is gone after the first refusal, along with its element list.
        EXPECT_FALSE(doc.isLoaded());
        EXPECT_TRUE(doc.getElements().empty());
    }
}

TEST_F(DocumentTest, FailedLoadReleasesTreeAndListsButKeepsNameAndCounter)
{
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                                  "<rect width='4' height='4' fill='red'/></svg>"),
                                 "/tmp/some/first.svg"));
    // The path is only recorded, since the data comes from the first argument. The file name is
    // the last part of that path.
    EXPECT_EQ(doc.getFileName(), "first.svg");
    // The root counts as an element, so one rectangle gives a list of two.
    EXPECT_EQ(doc.getElements().size(), 2u);
    // A counter other than zero is needed to tell a counter that was kept from one that was reset.
    doc.addChanges(3);
    // The inputs range from no text at all to "<rect/>", which is well-formed XML whose root is
    // not an svg element. From the second one on nothing is loaded any more, so the name, path and
    // counter must survive repeated failures too.
    for (const char* bad : {"", "not svg", "<svg", "<rect/>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(doc.LoadFromData(testSvgAsWritten(bad), "/tmp/other.svg"));
        EXPECT_FALSE(doc.isLoaded());
        EXPECT_TRUE(doc.getElements().empty());
        EXPECT_TRUE(doc.getUniqueColors().empty());
        EXPECT_EQ(doc.getFileName(), "first.svg");
        EXPECT_EQ(doc.getFilePath(), "/tmp/some/first.svg");
        EXPECT_EQ(doc.getChangeCounter(), 3);
        // Without a tree each text form is empty, with no intro on its own, and saving reports
        // failure instead of writing an empty file.
        EXPECT_TRUE(doc.getSVG(nullptr, true).empty());
        EXPECT_TRUE(doc.getMinifiedSVG(nullptr).empty());
        EXPECT_TRUE(doc.getXAML(nullptr, true).empty());
        EXPECT_FALSE(doc.SaveAs("/tmp/never-written.svg"));
        EXPECT_EQ(doc.getIntrinsicWidth(), 0.0f);
    }
    // An empty path keeps the name and path; the counter starts again.
    ASSERT_TRUE(
        doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>"), ""));
    EXPECT_EQ(doc.getFileName(), "first.svg");
    EXPECT_EQ(doc.getChangeCounter(), 0);
    // The source gives the root no color attribute, so this value was added during loading.
    EXPECT_EQ(root().getAttribute("color"), "#000");
    // Unlike a failed load, unLoad also forgets the name and the path.
    doc.unLoad();
    EXPECT_TRUE(doc.getFileName().empty());
    EXPECT_TRUE(doc.getFilePath().empty());
    EXPECT_FALSE(doc.isLoaded());
}

TEST_F(DocumentTest, EveryReplacedOrDroppedTreeGrowsTheGeneration)
{
    const char* icon = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
    // The steps run in this order on one document. The failed load therefore drops the tree of the
    // step before it, and the unload finds nothing loaded and must still raise the generation.
    const struct {
        const char* name;
        std::function<void()> step;
    } steps[] = {
        {"new", [&] { doc.New("icon", 16, 16); }},
        {"load", [&] { doc.LoadFromData(testSvgAsWritten(icon), ""); }},
        {"failed load", [&] { doc.LoadFromData(testSvgAsWritten("not svg"), ""); }},
        {"unload", [&] { doc.unLoad(); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Only growth is required, not a growth of exactly one, so a step may raise the number
        // more than once.
        const uint64_t before = doc.generation();
        step.step();
        EXPECT_GT(doc.generation(), before);
    }
    // Edits of the tree leave it alone.
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(icon), ""));
    // An element list that is rebuilt and a counter that moves both belong to the same tree, so
    // elements obtained earlier remain part of the current document.
    const uint64_t loaded = doc.generation();
    doc.updateElements();
    doc.addChanges(1);
    EXPECT_EQ(doc.generation(), loaded);
}

TEST_F(DocumentTest, ElementListIsPreOrderOfEditableKindsOnly)
{
    // The source mixes kinds that are listed with ones that are not. Left out are the defs with
    // all they contain, even the rectangle inside, and the text. The nested svg is listed like a
    // group.
    ASSERT_TRUE(doc.LoadFromData(
        testSvgAsWritten(
            "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' id='root'>"
            "<defs><linearGradient id='lg'><stop offset='0'/></linearGradient><rect id='hidden' width='1' height='1'/></defs>"
            "<g id='g1'><rect id='r' width='2' height='2'/><circle id='c' cx='5' cy='5' r='5'/></g>"
            "<text id='t'>x</text><line id='l' x1='0' y1='0' x2='3' y2='3' stroke='blue'/>"
            "<polyline id='pl' points='0 0 1 1'/><polygon id='pg' points='0 0 1 1 1 0'/>"
            "<svg id='inner'><ellipse id='e' cx='3' cy='3' rx='0' ry='2'/></svg></svg>"),
        ""));
    std::string order;
    // Joining the ids checks content and order at once: a parent comes before its children, and a
    // group's children come before the group's next sibling.
    for (const Element& e : doc.getElements())
        order += e.getAttribute("id") + " ";
    EXPECT_EQ(order, "root g1 r c l pl pg inner e ");

    // A circle gains explicit radii; an ellipse with rx 0 gets half the width of its box.
    EXPECT_EQ(byId("c").getAttribute("rx"), "5");
    EXPECT_EQ(byId("c").getAttribute("ry"), "5");
    EXPECT_EQ(byId("e").getAttribute("ry"), "2");
}

TEST_F(DocumentTest, EllipseRadiiReadInTheCLocaleUnderADecimalCommaLocale)
{
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    // Read as 0 in the process locale, the radii would count as missing and be rewritten.
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                                  "<ellipse id='e' cx='3' cy='3' rx='0.5' ry='0.25'/></svg>"),
                                 ""));
    // The attributes are compared as text, so even a rewrite to an equal number in another
    // spelling would show.
    EXPECT_EQ(byId("e").getAttribute("rx"), "0.5");
    EXPECT_EQ(byId("e").getAttribute("ry"), "0.25");
}

TEST_F(DocumentTest, UniqueColoursInOrderOfFirstUseWithoutMarkers)
{
    // The first rectangle adds nothing, as none and currentColor name no colour of their own. The
    // second adds red and then green, fill before stroke. The third repeats both, with green in
    // lower case, which must not count as a new colour. With the root's black that makes three.
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                                                  "<rect width='2' height='2' fill='none' stroke='currentColor'/>"
                                                  "<rect width='2' height='2' fill='#FF0000' stroke='#00FF00'/>"
                                                  "<rect width='2' height='2' fill='#00ff00' stroke='#FF0000'/>"
                                                  "<path d='M0 0L1 1' fill='currentColor'/></svg>"),
                                 ""));
    const auto& colours = doc.getUniqueColors();
    ASSERT_EQ(colours.size(), 3u);
    EXPECT_EQ(colours[0], wxColour(0, 0, 0, 255));  // the root's default fill
    EXPECT_EQ(colours[1], wxColour(255, 0, 0, 255));
    EXPECT_EQ(colours[2], wxColour(0, 255, 0, 255));
}

TEST_F(DocumentTest, SingleSubPathDataIsRewrittenOthersKept)
{
    struct Case {
        const char* d;
        bool rewritten;
    };
    // The first path is one sub-path in relative commands: from 1,1 the steps 2 0 and 0 2 lead to
    // 3,1 and 3,3. The second has two sub-paths, and keeping only one of them would lose part of
    // the drawing.
    const Case cases[] = {
        {"m1 1 l2 0 l0 2 z", true},
        {"M1 1L3 1M5 5L6 6", false},
        {"M1 1 L2 2 L3 Q", false},  // unreadable: the editable path would keep only part of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const std::string text = std::string("<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                             "<path id='p' d='") +
                                 c.d + "'/></svg>";
        ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten(wxString::FromUTF8(text)), ""));
        const std::string d = byId("p").getAttribute("d");
        if (c.rewritten) {
            EXPECT_NE(d, c.d);
            // Lower-case m and l are the relative commands, so finding neither shows that the
            // moves and lines were made absolute.
            EXPECT_EQ(d.find_first_of("ml"), std::string::npos) << d;
            EXPECT_EQ(d.front(), 'M');
        } else {
            EXPECT_EQ(d, c.d);
        }
    }
}

TEST_F(DocumentTest, ChangeCounterCountsModifiedBothWays)
{
    ASSERT_TRUE(doc.New("Icon", 32, 32));
    EXPECT_FALSE(doc.isModified());
    // The counter is a signed distance from the saved state. Being one step behind it is as much a
    // modification as being one ahead, so isModified must test for a value other than zero and not
    // for a positive one.
    doc.addChanges(-1);  // undo past the saved state
    EXPECT_EQ(doc.getChangeCounter(), -1);
    EXPECT_TRUE(doc.isModified());
    doc.addChanges(1);  // redo back to it
    EXPECT_FALSE(doc.isModified());
}

TEST_F(DocumentTest, TextFormsAndIntros)
{
    // The width has a fraction to show how XAML rounds it, and the source contains line breaks so
    // that the minified form has something to remove.
    ASSERT_TRUE(doc.LoadFromData(testSvgAsWritten("<svg xmlns='http://www.w3.org/2000/svg' width='31.9' height='24'>\n"
                                                  "<rect x='1' y='1' width='4.25' height='4' fill='#FF0000'/>\n</svg>"),
                                 ""));
    const wxString svg = doc.getSVG(nullptr, false);
    EXPECT_TRUE(svg.StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg")) << svg;
    // The second argument decides whether the "Created with" comment follows the XML declaration.
    // The declaration itself is there either way.
    const wxString commented = doc.getSVG(nullptr, true);
    EXPECT_TRUE(commented.StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with: " + gsFullAppName +
                                     " - "));
    const wxString minified = doc.getMinifiedSVG(nullptr);
    EXPECT_FALSE(minified.Contains("\n"));
    EXPECT_FALSE(minified.Contains("<?xml"));
    EXPECT_TRUE(minified.StartsWith("<svg"));

    const wxString xaml = doc.getXAML(nullptr, false);
    // The fraction is cut off, not rounded: 31.9 becomes 31.
    EXPECT_TRUE(xaml.Contains("<Canvas Width=\"31\" Height=\"24\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n"));
    EXPECT_TRUE(xaml.Contains("Stretch=\"Uniform\">\n"));
    EXPECT_TRUE(xaml.EndsWith("</Canvas>\n</Viewbox>\n"));

    // With no document there is no size to read, and the intro falls back to zero for both
    // dimensions.
    qbSvgDocument empty;
    EXPECT_TRUE(empty.getXamlIntro(false).Contains("Width=\"0\" Height=\"0\""));
}

TEST_F(DocumentTest, DrawBitmapSizeAndLimits)
{
    ASSERT_TRUE(doc.New("Icon", 32, 32));
    // The scale multiplies the document's own size: 32 * 1.5 = 48 pixels on each side.
    const wxlunasvg::Bitmap bitmap = doc.renderForDraw(1.5f);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.width(), 48);
    EXPECT_EQ(bitmap.height(), 48);
    // 1e6 is a valid positive number but would ask for 32 million pixels a side. NaN needs care in
    // the range check, because each ordered comparison with it is false and a test such as scale
    // <= 0 would let it through.
    for (float scale :
         {0.0f, -1.0f, 1e6f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(scale);
        EXPECT_TRUE(doc.renderForDraw(scale).isNull());
    }
    // Here the scale is fine and the document is what is lacking, which must also end in a null
    // bitmap.
    qbSvgDocument empty;
    EXPECT_TRUE(empty.renderForDraw(1.0f).isNull());
}

}  // namespace
