// The commands that drop, add or gather gradient definitions (the gradient paints, the fill
// colour, delete, a drawn shape painting with a gradient, paste and insert) move the very
// nodes in and out: an earlier step that changed a stop or a definition still finds it when
// it is undone after them, and undo and redo give the texts back byte for byte.
#include "style_test_support.h"
#include "tree_integrity.h"

#include "ColorAdjustment.h"
#include "CommandsAddElement.h"
#include "CommandsColorize.h"
#include "CommandsDelete.h"
#include "CommandsDuplicate.h"
#include "CommandsGradientPaint.h"
#include "CommandsGroup.h"
#include "CommandsInsertSvgFile.h"
#include "CommandsPaste.h"
#include "CommandsStyle.h"
#include "Globals.h"
#include "GradientData.h"
#include "GradientDefinitions.h"
#include "Selection.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

// Shared stops reached through href (the writer writes them into the gradients that reference
// them), a definition with stops of its own, one nothing uses, and shapes painting with them:
// the way flag icons define their gradients.
const char* const kFlag =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 64 48\">"
    "<defs>"
    "<linearGradient id=\"fl-b\"><stop offset=\"0\" stop-color=\"#d5dfff\"/><stop offset=\"1\" stop-color=\"#ffffff\"/>"
    "</linearGradient>"
    "<linearGradient id=\"fl-a\"><stop offset=\"0\" stop-color=\"#474747\"/><stop offset=\"1\" stop-color=\"#ff5500\"/>"
    "</linearGradient>"
    "<linearGradient xlink:href=\"#fl-a\" id=\"fl-c\" x1=\"10\" x2=\"11\" y1=\"21\" y2=\"17\" "
    "gradientUnits=\"userSpaceOnUse\"/>"
    "<linearGradient id=\"fl-d\" x1=\"12\" x2=\"12\" y1=\"31\" y2=\"33\" gradientUnits=\"userSpaceOnUse\">"
    "<stop offset=\"0\" stop-color=\"#b50000\"/><stop offset=\"1\" stop-color=\"#ffc500\"/></linearGradient>"
    "<linearGradient xlink:href=\"#fl-b\" id=\"fl-e\" x1=\"40\" x2=\"45\" y1=\"14\" y2=\"14\" "
    "gradientUnits=\"userSpaceOnUse\"/>"
    "<linearGradient id=\"fl-unused\"><stop offset=\"0\" stop-color=\"#123456\"/>"
    "<stop offset=\"1\" stop-color=\"#654321\"/></linearGradient>"
    "</defs>"
    "<path id=\"field\" fill=\"#006\" d=\"M0 0h64v48H0z\"/>"
    "<path id=\"bird\" fill=\"url(#fl-c)\" stroke=\"#000\" d=\"M8 16h6v6H8z\"/>"
    "<path id=\"crown\" fill=\"url(#fl-d)\" d=\"M10 30h5v4h-5z\"/>"
    "<path id=\"shield\" fill=\"url(#fl-e)\" stroke=\"#000\" d=\"M40 10h6v8h-6z\"/>"
    "</svg>";

GradientData gradientFromDocument(RecordingHost& host, const char* id)
{
    GradientData gradient;
    EXPECT_TRUE(GradientData::FromSvg(getGradientString(host.tree(), id), gradient)) << id;
    return gradient;
}

GradientData redToBlue()
{
    GradientData gradient;
    gradient.stops = {{0.0, 1.0, wxColour(255, 0, 0)}, {1.0, 1.0, wxColour(0, 0, 255)}};
    return gradient;
}

SanitizedSvg sanitised(const std::string& text)
{
    const SanitizeResult clean = SanitizeSVGData(wxString::FromUTF8(text));
    EXPECT_TRUE(clean.ok()) << clean.reason();
    return clean.svg();
}

// A pasted or placed icon with a gradient equal to one of the flag's (merged into it) and one
// under a clashing id (added under a new one).
const char* const kIncoming =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><defs>"
    "<linearGradient id=\"same\"><stop offset=\"0\" stop-color=\"#b50000\"/><stop offset=\"1\" stop-color=\"#ffc500\"/>"
    "</linearGradient>"
    "<linearGradient id=\"fl-b\"><stop offset=\"0\" stop-color=\"#00ff00\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
    "</linearGradient></defs>"
    "<rect id=\"in1\" x=\"2\" y=\"2\" width=\"8\" height=\"8\" fill=\"url(#same)\"/>"
    "<rect id=\"in2\" x=\"12\" y=\"2\" width=\"8\" height=\"8\" fill=\"url(#fl-b)\"/></svg>";

// Every step of a history leaves the tree consistent; undoing all of it gives each text back,
// and so does redoing it.
class History {
public:
    explicit History(RecordingHost& host) : m_host(host) { m_texts.push_back(text()); }

    void run(std::unique_ptr<Command> command)
    {
        (void)m_manager.executeCommand(std::move(command));
        m_texts.push_back(text());
        EXPECT_EQ(treeIntegrityProblems(m_host), "") << "after step " << m_texts.size() - 1;
    }

    // Undoes every step, then redoes every step, comparing each text with the one recorded.
    void undoAndRedoAll()
    {
        const std::vector<TreeEntry> listAtEnd = treeEntries(m_host.tree());
        for (std::size_t step = m_texts.size() - 1; step > 0; --step) {
            m_manager.undo();
            EXPECT_EQ(describeTextDifference(m_texts[step - 1], text()), "") << "undoing step " << step;
            EXPECT_EQ(treeIntegrityProblems(m_host), "") << "undoing step " << step;
        }
        EXPECT_EQ(treeEntries(m_host.tree()), m_listAtStart) << "the elements, definitions and stops of the start";
        for (std::size_t step = 1; step < m_texts.size(); ++step) {
            m_manager.redo();
            EXPECT_EQ(describeTextDifference(m_texts[step], text()), "") << "redoing step " << step;
            EXPECT_EQ(treeIntegrityProblems(m_host), "") << "redoing step " << step;
        }
        EXPECT_EQ(treeEntries(m_host.tree()), listAtEnd);
    }

    const std::string& textAt(std::size_t step) const { return m_texts[step]; }
    UndoManager& manager() { return m_manager; }

private:
    std::string text() { return documentText(m_host.document()); }

    RecordingHost& m_host;
    UndoManager m_manager;
    std::vector<std::string> m_texts;
    std::vector<TreeEntry> m_listAtStart = treeEntries(m_host.tree());
};

// The history random runs found on a flag: recolour the whole icon, copy its shapes, group the
// copies, paint them with a gradient that keeps the id of one the icon has, then undo all four.
TEST(DefinitionNodes, ARecolouredFlagUndoesAcrossAGradientPaintByteForByte)
{
    RecordingHost host;
    std::string error;
    ASSERT_TRUE(host.loadSanitised(kFlag, &error)) << error;
    host.document().updateElements();
    History history(host);
    const std::string original = history.textAt(0);

    history.run(std::make_unique<ColorizeIconCommand>(host.tree(), kColorAdjustHueSaturation, -71.0, 30.0));
    ASSERT_NE(history.textAt(1).find("stop-color=\"#FF00D9\""), std::string::npos) << "the stop of fl-a is recoloured";
    host.selectIds({"field", "bird", "crown", "shield"});
    history.run(std::make_unique<DuplicateCommand>(*getSelectedElements(), 0.0f, 0.0f));
    history.run(std::make_unique<GroupCommand>(host.tree(), *getSelectedElements()));
    addChildrenToSelectedElements();
    const Elements painted = *getSelectedElements();
    history.run(std::make_unique<SetFillGradientCommand>(host.tree(), painted, snapshotsOf(painted),
                                                         gradientFromDocument(host, "fl-b")));
    EXPECT_EQ(countOf(history.textAt(4), "id=\"fl-unused\""), 0u) << "the paint drops what nothing uses";

    history.undoAndRedoAll();
    for (int step = 0; step < 4; ++step)
        history.manager().undo();
    EXPECT_EQ(describeTextDifference(original, documentText(host.document())), "");
}

// Each command that changes or holds definition nodes, then a gradient paint that drops and
// adds definitions; two undos give the start back, two redos the end.
TEST(DefinitionNodes, CommandsBeforeAGradientPaintStillReachTheirDefinitions)
{
    using Maker = std::function<std::unique_ptr<Command>(RecordingHost&)>;
    const struct {
        const char* name;
        Maker first;
    } firsts[] = {
        {"hue and saturation",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<ColorizeIconCommand>(h.tree(), kColorAdjustHueSaturation, -71.0, 30.0);
         }},
        {"invert",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<ColorizeIconCommand>(h.tree(), kColorAdjustInvert, 0.0, 0.0);
         }},
        {"make disabled",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<ColorizeIconCommand>(h.tree(), kColorAdjustDisabled, 0.0, 0.0);
         }},
        {"paste merging gradients",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<PasteCommand>(h.tree(), sanitised(kIncoming), wxlunasvg::Element());
         }},
        {"place a file with gradients",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<InsertSvgFileCommand>(h.tree(), sanitised(kIncoming), "placed", false);
         }},
        {"plain fill over the only user of fl-d",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             const Elements elements = elementsOf(h, {"crown"});
             return std::make_unique<SetFillColorCommand>(h.tree(), elements, snapshotsOf(elements),
                                                          wxColour(0, 128, 0));
         }},
        {"delete the only user of fl-c",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             return std::make_unique<DeleteCommand>(h.tree(), elementsOf(h, {"bird"}));
         }},
        {"fill gradient reusing fl-d",
         [](RecordingHost& h) -> std::unique_ptr<Command> {
             const Elements elements = elementsOf(h, {"field"});
             GradientData gradient;
             EXPECT_TRUE(GradientData::FromSvg(getGradientString(h.tree(), "fl-d"), gradient));
             return std::make_unique<SetFillGradientCommand>(h.tree(), elements, snapshotsOf(elements), gradient);
         }},
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(RecordingHost&, const Elements&)> paint;
    } paints[] = {
        {"a new fill gradient on every shape",
         [](RecordingHost& h, const Elements& elements) -> std::unique_ptr<Command> {
             return std::make_unique<SetFillGradientCommand>(h.tree(), elements, snapshotsOf(elements), redToBlue());
         }},
        {"a stroke gradient keeping the id fl-e",
         [](RecordingHost& h, const Elements& elements) -> std::unique_ptr<Command> {
             return std::make_unique<SetStrokeGradientCommand>(h.tree(), elements, snapshotsOf(elements),
                                                               gradientFromDocument(h, "fl-e"));
         }},
    };
    for (const auto& first : firsts)
        for (const auto& paint : paints) {
            SCOPED_TRACE(std::string(first.name) + ", then " + paint.name);
            RecordingHost host;
            std::string error;
            ASSERT_TRUE(host.loadSanitised(kFlag, &error)) << error;
            host.document().updateElements();
            History history(host);
            history.run(first.first(host));
            EXPECT_NE(getGradientString(host.tree(), "fl-e").find("<stop"), std::string::npos)
                << "fl-e still takes its stops from fl-b";
            Elements shapes;
            for (const wxlunasvg::Element& element : host.document().getElements())
                if (element.element()->id() != wxlunasvg::ElementID::Svg)
                    shapes.push_back(element);
            history.run(paint.paint(host, shapes));
            EXPECT_NE(history.textAt(2), history.textAt(1));
            history.undoAndRedoAll();
        }
}

// A shape drawn with the gradient marker as its default fill adds its definition; the same
// nodes come and go with undo and redo around the paints after it.
TEST(DefinitionNodes, ADrawnShapeWithAGradientKeepsItsDefinitionNode)
{
    RecordingHost host;
    std::string error;
    ASSERT_TRUE(host.loadSanitised(kFlag, &error)) << error;
    host.document().updateElements();
    const wxColour fill = gGlobalFillColor;
    const GradientData fillGradient = gGlobalFillGradient;
    gGlobalFillColor = gColorMarkerGradient;
    gGlobalFillGradient = redToBlue();
    History history(host);
    ElementAttributes shape;
    shape.x = 2;
    shape.y = 2;
    shape.width = 10;
    shape.height = 10;
    history.run(
        std::make_unique<AddElementCommand>(host.tree(), wxlunasvg::ElementID::Rect, shape, wxlunasvg::Element()));
    gGlobalFillColor = fill;
    gGlobalFillGradient = fillGradient;
    // fl-a and fl-b stay: fl-c and fl-e take their stops through href.
    EXPECT_EQ(countOf(history.textAt(1), "<linearGradient"), 6u) << "fl-unused goes, the new one comes";
    EXPECT_EQ(countOf(history.textAt(1), "id=\"fl-unused\""), 0u);
    history.run(std::make_unique<ColorizeIconCommand>(host.tree(), kColorAdjustInvert, 0.0, 0.0));
    const Elements shields = elementsOf(host, {"shield"});
    history.run(std::make_unique<SetFillColorCommand>(host.tree(), shields, snapshotsOf(shields), wxColour(0, 0, 0)));
    history.undoAndRedoAll();
}

}  // namespace
