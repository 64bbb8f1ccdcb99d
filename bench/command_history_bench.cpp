// Every one of the 39 commands on a generated 500-element icon (paths of 50 nodes in groups,
// shapes, 50 gradient definitions): "<Command>/execute" times execute plus updateUI,
// "<Command>/undo" times undo plus updateUI, each on twenty selected elements where the
// command takes a selection. "History memory" runs 1000 steps of Move and of Delete through an
// UndoManager and reports the heap the history then holds as a counter.
#include "ColorAdjustment.h"
#include "CommandsAddElement.h"
#include "CommandsArrange.h"
#include "CommandsBoolean.h"
#include "CommandsCanvas.h"
#include "CommandsColorize.h"
#include "CommandsConvertToPath.h"
#include "CommandsDelete.h"
#include "CommandsDuplicate.h"
#include "CommandsDuplicateToPath.h"
#include "CommandsGradientPaint.h"
#include "CommandsGroup.h"
#include "CommandsInsertSvgFile.h"
#include "CommandsMakeCompoundPath.h"
#include "CommandsMatrix.h"
#include "CommandsModifyPath.h"
#include "CommandsMove.h"
#include "CommandsOffsetSimplify.h"
#include "CommandsOutlineStroke.h"
#include "CommandsPaste.h"
#include "CommandsReflect.h"
#include "CommandsReleaseCompoundPath.h"
#include "CommandsRemovePathPoints.h"
#include "CommandsRename.h"
#include "CommandsResize.h"
#include "CommandsRotate.h"
#include "CommandsStyle.h"
#include "CommandsVisibility.h"
#include "ElementListRows.h"
#include "GradientData.h"
#include "PathEditor.h"
#include "Selection.h"
#include "UndoManager.h"

#include "command_bench_icon.h"
#include "document.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Elements = std::vector<wxlunasvg::Element>;

constexpr int kGroups = 50;
constexpr int kPerGroup = 10;        // 500 elements
// At kPerGroup elements a group this makes 1100 elements, more than the 1000 that the Delete run
// takes one by one. Raising kHistorySteps means raising this too.
constexpr int kHistoryGroups = 110;  // enough elements for 1000 deletions
constexpr int kGradientCount = 50;
constexpr int kPathNodes = 50;
constexpr int kSelected = 20;
constexpr int kHistorySteps = 1000;

// Draws a closed star around the centre: even nodes lie at the full radius, odd ones at 0.6 of it.
// With radius 8 the first node is at (cx + 8, cy) and the second is 4.8 away from the centre. Node
// 0 writes the "M", the rest write "L", and "z" closes the outline.
std::string pathData(double cx, double cy, double radius)
{
    std::string d;
    for (int i = 0; i < kPathNodes; ++i) {
        const double angle = 2 * M_PI * i / kPathNodes;
        const double r = radius * (i % 2 ? 0.6 : 1.0);
        d +=
            (i ? "L" : "M") + std::to_string(cx + r * std::cos(angle)) + "," + std::to_string(cy + r * std::sin(angle));
    }
    return d + "z";
}

std::string iconText(int groups)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><defs>";
    // The factor 5 spreads the colours without a repeat: the last gradient, 49, gives 245, or F5,
    // which still fits the two digits that hex writes.
    for (int g = 0; g < kGradientCount; ++g)
        text += "<linearGradient id=\"lg" + std::to_string(g) + "\" x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\">" +
                "<stop offset=\"0%\" stop-color=\"#" + bench_icon::hex(g * 5) + "3366\"/><stop offset=\"100%\" " +
                "stop-color=\"#FF" + bench_icon::hex(g * 5) + "00\"/></linearGradient>";
    text += "</defs>";
    // Counts elements across the groups and is not reset for each one, so the ids "e0", "e1" and
    // so on stay unique in the whole icon.
    int n = 0;
    for (int g = 0; g < groups; ++g) {
        text += "<g id=\"grp" + std::to_string(g) + "\">";
        for (int k = 0; k < kPerGroup; ++k, ++n) {
            // A grid of 25 columns, 20 units apart, with rows 25 units apart; n / 25 is an integer
            // division. Element 499 falls in column 24, row 19, at (490, 485), inside the 512-unit
            // view box. The larger icon of the memory run reaches below that box.
            const double x = 10 + (n % 25) * 20, y = 10 + (n / 25) * 25;
            const std::string id = "e" + std::to_string(n);
            // Every third element takes a gradient, the others a flat colour. Element 51 uses lg1,
            // while 301 gets "#2D8040", as hex keeps only the low eight bits. Because 3 and 50
            // share no factor, the 500-element icon uses each of its gradients at least three
            // times.
            const std::string paint =
                " fill=\"" +
                (n % 3 ? "#" + bench_icon::hex(n) + "8040" : "url(#lg" + std::to_string(n % kGradientCount) + ")") +
                "\" stroke=\"#000000\" stroke-width=\"1\"";
            // The position in the group picks the shape: 0 to 6 are paths, 7 a rect, 8 an ellipse
            // and 9 a polygon. The icon of 50 groups therefore holds 350 paths and 50 of each
            // other shape.
            if (k < 7)
                text += "<path id=\"" + id + "\" d=\"" + pathData(x, y, 8) + "\"" + paint + "/>";
            else if (k == 7)
                text += "<rect id=\"" + id + "\" x=\"" + std::to_string(x - 6) + "\" y=\"" + std::to_string(y - 6) +
                        "\" width=\"12\" height=\"12\"" + paint + "/>";
            else if (k == 8)
                text += "<ellipse id=\"" + id + "\" cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) +
                        "\" rx=\"7\" ry=\"5\"" + paint + "/>";
            else
                text += "<polygon id=\"" + id + "\" points=\"" + std::to_string(x) + "," + std::to_string(y - 7) + " " +
                        std::to_string(x + 7) + "," + std::to_string(y + 7) + " " + std::to_string(x - 7) + "," +
                        std::to_string(y + 7) + "\"" + paint + "/>";
        }
        text += "</g>";
    }
    return text + "</svg>";
}

// The shown document with an element list: the rows of the tree, as the window builds them.
class HistoryHost : public bench_icon::BenchHost {
public:
    // Makes this object the current editor host and keeps what setEditorHost returned, for the
    // destructor to hand back. m_previous is the last member, so the document and the rows are
    // already constructed when the host is registered.
    explicit HistoryHost(int groups = kGroups) : m_previous(setEditorHost(this))
    {
        document.LoadFromData(testSvgAsWritten(iconText(groups)), wxString());
        document.updateElements();
        rows = buildElementListRows(*document.getLunaDocument());
    }
    ~HistoryHost() override
    {
        // The selection lists are reached through free functions and are not owned by the host,
        // while the document goes right after this body, with the base class. Emptying them first
        // leaves no selected element of a destroyed document, and happens while this host is still
        // the current one.
        clearSelectedElements();
        setEditorHost(m_previous);
    }
    wxlunasvg::Element listRowElement(int row) const override
    {
        // A row outside the list, negative ones included, gives an empty element.
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row].element : wxlunasvg::Element();
    }
    std::string listRowName(int row) const override
    {
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row].name : std::string();
    }
    // Rebuilds the rows from the tree instead of patching them, so a row index taken before the
    // call may name another element afterwards.
    void listUpdateElements(wxlunasvg::Document& tree) override { rows = buildElementListRows(tree); }
    wxlunasvg::Document& tree() { return *document.getLunaDocument(); }

    // Selects the rows of the first elements of the first groups (in row order), so that the
    // selection lists hold their elements and path models.
    void selectElements(int count)
    {
        // Depth 1 holds the groups and depth 2 the shapes inside them. Twenty shapes are two whole
        // groups of ten: 14 paths, two rects, two ellipses and two polygons. If the icon has fewer
        // shapes than asked for, the selection is just shorter.
        std::vector<int> selected;
        for (int row = 0; row < static_cast<int>(rows.size()) && static_cast<int>(selected.size()) < count; ++row)
            if (rows[row].depth == 2)
                selected.push_back(row);
        // Fills the three selection lists together from the same rows; the makers in kinds() read
        // their elements and path models from there.
        fillSelectionsFromRows(rows, selected, *getSelectedIndexes(), *getSelectedElements(), *getSelectedPaths());
    }

    std::vector<ElementListRow> rows;

private:
    EditorHost* m_previous;
};

std::vector<ElementAttributes> snapshotsOf(const Elements& elements)
{
    // Snapshot i belongs to element i. The makers pass both lists side by side, so the order must
    // stay that of the elements.
    std::vector<ElementAttributes> snapshots(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    return snapshots;
}

std::vector<floatBox> boxesOf(const Elements& elements)
{
    std::vector<floatBox> boxes;
    for (const wxlunasvg::Element& element : elements) {
        // Turns position and size into two corners: a box at (144, 4) of 12 by 12 becomes 144, 4,
        // 156, 16. The result keeps the order of the elements, as snapshotsOf does.
        const wxlunasvg::Box box = element.exactBoundingBox();
        boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return boxes;
}

GradientData twoStops()
{
    GradientData gradient;
    gradient.stops = {{0.0, 1.0, wxColour(255, 0, 0)}, {1.0, 1.0, wxColour(0, 0, 255)}};
    return gradient;
}

// The selected paths with every fourth anchor moved, as a drag of several points leaves them.
std::vector<EditableSVGPath> movedModels()
{
    // Works on a copy, so the selection keeps the unmoved models. The step counts node indexes: 0,
    // 4, 8 and so on each move one unit along both axes.
    std::vector<EditableSVGPath> paths = *getSelectedPaths();
    for (EditableSVGPath& path : paths)
        for (unsigned i = 0; i < path.nodes.size(); i += 4)
            path.moveNode(i, floatPoint{path.nodes[i].point.x + 1, path.nodes[i].point.y + 1});
    return paths;
}

std::vector<SelectedPoint> everyThirdAnchor()
{
    std::vector<SelectedPoint> points;
    // Looks at node indexes 0, 3, 6 and so on, and drops those that are not anchors, so a path
    // with control nodes yields fewer points. A point is named by its path's ordinal and its
    // node's id, not by the index.
    for (const EditableSVGPath& path : *getSelectedPaths())
        for (std::size_t i = 0; i < path.nodes.size(); i += 3)
            if (path.nodes[i].isAnchor())
                points.push_back({path.ordinal, path.nodes[i].id});
    return points;
}

using Maker = std::function<std::unique_ptr<Command>(HistoryHost&)>;

// One command to measure: the name becomes the first part of the benchmark's name, and the maker
// builds a fresh command from the host and the selection as they are when it is called.
struct Kind {
    const char* name;
    Maker make;
};

const char* const kPasteText =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\"><path d=\"M1,1L15,1L15,15z\" fill=\"#FF0000\"/>"
    "<rect x=\"2\" y=\"2\" width=\"5\" height=\"5\"/></svg>";

// This runs while the benchmarks are being registered, before any HistoryHost exists. The makers
// must therefore read the selection only inside their bodies, never while the table is built. They
// capture the two helper lambdas by value, so they remain valid after this function returns.
std::vector<Kind> kinds()
{
    // Returns a copy, so the command gets a list of its own rather than a reference to the live
    // selection. Repeated calls within one maker give the same elements in the same order, which
    // is what keeps snapshots and boxes aligned.
    const auto sel = [] { return *getSelectedElements(); };
    // The path operations on the selected path elements only.
    const auto paths = [] {
        // From the usual twenty selected elements this leaves 14. The snapshots for these commands
        // must come from this shorter list too, as in snapshotsOf(paths()).
        Elements only;
        for (const wxlunasvg::Element& e : *getSelectedElements())
            if (e.element()->id() == wxlunasvg::ElementID::Path)
                only.push_back(e);
        return only;
    };
    return {
        {"Move", [=](HistoryHost&) { return std::make_unique<MoveCommand>(sel(), snapshotsOf(sel()), 3.f, -2.f); }},
        {"Resize",
         [=](HistoryHost&) {
             // Grows the selection's box by 20 in width and 10 in height, with the corner (x1, y1)
             // held in place.
             const floatBox from = getSelectedBoundingBox();
             return std::make_unique<ResizeCommand>(sel(), snapshotsOf(sel()), boxesOf(sel()), from,
                                                    floatBox{from.x1, from.y1, from.x2 + 20, from.y2 + 10}, true);
         }},
        {"Reflect",
         [=](HistoryHost&) { return std::make_unique<ReflectCommand>(sel(), snapshotsOf(sel()), boxesOf(sel()), 0); }},
        {"Rotate",
         [=](HistoryHost&) {
             return std::make_unique<RotateCommand>(sel(), snapshotsOf(sel()), boxesOf(sel()), 30.0);
         }},
        {"MatrixTransform",
         [=](HistoryHost&) {
             return std::make_unique<MatrixTransformCommand>(sel(), snapshotsOf(sel()), boxesOf(sel()), 1, 0.2, -0.1, 1,
                                                             4, 2);
         }},
        {"ResizeCanvas", [](HistoryHost& h) { return std::make_unique<ResizeCanvasCommand>(h.tree(), 600.f, 400.f); }},
        {"ResizeIcon",
         [](HistoryHost& h) {
             // Takes the depth 2 elements of the whole icon, 500 of them, and ignores the
             // selection, so its time does not compare with that of the commands on twenty
             // elements.
             Elements all;
             for (const ElementListRow& row : h.rows)
                 if (row.depth == 2)
                     all.push_back(row.element);
             return std::make_unique<ResizeIconCommand>(h.tree(), all, 600.f, 400.f);
         }},
        {"ModifyPath",
         [=](HistoryHost&) { return std::make_unique<ModifyPathCommand>(sel(), snapshotsOf(sel()), movedModels()); }},
        {"RemovePathPoints",
         [=](HistoryHost&) {
             // The models and the points both come from getSelectedPaths, so the ordinals in the
             // points match the models passed beside them.
             return std::make_unique<RemovePathPointsCommand>(sel(), snapshotsOf(sel()), *getSelectedPaths(),
                                                              everyThirdAnchor());
         }},
        {"ChangeVisibility",
         [=](HistoryHost& h) { return std::make_unique<ChangeVisibilityCommand>(h.tree(), sel().front(), false); }},
        {"SetFillColor",
         [=](HistoryHost& h) {
             return std::make_unique<SetFillColorCommand>(h.tree(), sel(), snapshotsOf(sel()), wxColour(0, 128, 0));
         }},
        {"SetStrokeColor",
         [=](HistoryHost&) {
             return std::make_unique<SetStrokeColorCommand>(sel(), snapshotsOf(sel()), wxColour(0, 0, 128));
         }},
        {"SetStrokeWidth",
         [=](HistoryHost&) { return std::make_unique<SetStrokeWidthCommand>(sel(), snapshotsOf(sel()), 2.5f); }},
        {"SetLineCap",
         [=](HistoryHost&) { return std::make_unique<SetLineCapCommand>(sel(), snapshotsOf(sel()), LineCap::round); }},
        {"SetLineJoin",
         [=](HistoryHost&) {
             return std::make_unique<SetLineJoinCommand>(sel(), snapshotsOf(sel()), LineJoin::bevel);
         }},
        {"SetOpacity",
         [=](HistoryHost&) { return std::make_unique<SetOpacityCommand>(sel(), snapshotsOf(sel()), 60); }},
        {"Rename",
         [](HistoryHost& h) {
             // The old name is read from the same row 3 that is renamed; the two numbers must
             // change together.
             return std::make_unique<RenameCommand>(h.tree(), 3, "renamed", wxString::FromUTF8(h.listRowName(3)));
         }},
        {"SetFillGradient",
         [=](HistoryHost& h) {
             return std::make_unique<SetFillGradientCommand>(h.tree(), sel(), snapshotsOf(sel()), twoStops());
         }},
        {"SetStrokeGradient",
         [=](HistoryHost& h) {
             return std::make_unique<SetStrokeGradientCommand>(h.tree(), sel(), snapshotsOf(sel()), twoStops());
         }},
        {"ColorizeIcon",
         [](HistoryHost& h) { return std::make_unique<ColorizeIconCommand>(h.tree(), kColorAdjustInvert, 0, 0); }},
        {"AddElement",
         [=](HistoryHost& h) {
             // The snapshot describes the new rect, 20 by 10 at (4, 4), before its style is filled
             // in; the first selected element is passed along with it.
             ElementAttributes snapshot;
             snapshot.x = 4, snapshot.y = 4, snapshot.width = 20, snapshot.height = 10;
             snapshot.getGlobalStyleAttributes();
             return std::make_unique<AddElementCommand>(h.tree(), wxlunasvg::ElementID::Rect, snapshot, sel().front());
         }},
        {"Duplicate", [=](HistoryHost&) { return std::make_unique<DuplicateCommand>(sel(), 5.f, 5.f); }},
        {"Delete", [=](HistoryHost& h) { return std::make_unique<DeleteCommand>(h.tree(), sel()); }},
        {"Arrange",
         [=](HistoryHost& h) {
             return std::make_unique<ArrangeCommand>(h.tree(), sel(), ArrangeCommand::BringToTop, 0, false);
         }},
        {"Group",
         [=](HistoryHost& h) {
             // Members of one parent: the selected elements of the first group.
             Elements members;
             // The selection spans two groups of ten, so the test against the first element's
             // parent keeps ten members.
             for (const wxlunasvg::Element& e : sel())
                 if (e.element()->parentElement() == sel().front().element()->parentElement())
                     members.push_back(e);
             return std::make_unique<GroupCommand>(h.tree(), members);
         }},
        {"Ungroup",
         [](HistoryHost& h) {
             // Takes the first twenty groups rather than the selected shapes, so one Ungroup
             // concerns 200 elements.
             Elements groups;
             for (const ElementListRow& row : h.rows)
                 if (row.depth == 1 && groups.size() < kSelected)
                     groups.push_back(row.element);
             return std::make_unique<UngroupCommand>(h.tree(), groups);
         }},
        {"Paste",
         [](HistoryHost& h) {
             return std::make_unique<PasteCommand>(h.tree(), testSvgAsWritten(kPasteText), wxlunasvg::Element());
         }},
        {"InsertSvgFile",
         [](HistoryHost& h) {
             return std::make_unique<InsertSvgFileCommand>(h.tree(), testSvgAsWritten(kPasteText), "placed", false);
         }},
        {"DuplicateToPath", [=](HistoryHost& h) { return std::make_unique<DuplicateToPathCommand>(h.tree(), sel()); }},
        {"ConvertToPath", [=](HistoryHost& h) { return std::make_unique<ConvertToPathCommand>(h.tree(), sel()); }},
        {"MakeCompoundPath",
         [=](HistoryHost& h) { return std::make_unique<MakeCompoundPathCommand>(h.tree(), paths()); }},
        {"ReleaseCompoundPath",
         [=](HistoryHost& h) { return std::make_unique<ReleaseCompoundPathCommand>(h.tree(), sel()); }},
        {"PathUnion", [=](HistoryHost& h) { return std::make_unique<PathUnionCommand>(h.tree(), paths()); }},
        {"PathDifference", [=](HistoryHost& h) { return std::make_unique<PathDifferenceCommand>(h.tree(), paths()); }},
        {"PathIntersection",
         [=](HistoryHost& h) { return std::make_unique<PathIntersectionCommand>(h.tree(), paths()); }},
        {"PathExclusion", [=](HistoryHost& h) { return std::make_unique<PathExclusionCommand>(h.tree(), paths()); }},
        {"OutlineStroke", [=](HistoryHost& h) { return std::make_unique<OutlineStrokeCommand>(h.tree(), paths()); }},
        {"OffsetPath",
         [=](HistoryHost&) { return std::make_unique<OffsetPathCommand>(paths(), snapshotsOf(paths()), 1.5f); }},
        {"SimplifyPath",
         [=](HistoryHost&) { return std::make_unique<SimplifyPathCommand>(paths(), snapshotsOf(paths()), 0.5f); }},
    };
}

// Each iteration makes the command from the selection as the window would; only the timed
// half (execute + updateUI, or undo + updateUI) counts, the other half puts the icon back.
void runCommand(benchmark::State& state, const Maker& make, bool timeUndo)
{
    // One host serves every round, which works only because each round ends with an undo: the next
    // command must find the icon as the first one did.
    HistoryHost host;
    for (auto _ : state) {
        state.PauseTiming();
        // Selecting again each round matters because a command may change the selection or have
        // the rows rebuilt. It has to come before the maker, which reads those lists, and it stays
        // outside the timing together with the making of snapshots and boxes.
        host.selectElements(kSelected);
        std::unique_ptr<Command> command = make(host);
        if (timeUndo) {
            (void)command->execute();
            command->updateUI();
            state.ResumeTiming();
            // No untimed half follows here: the measured undo itself restores the icon.
            command->undo();
            command->updateUI();
        } else {
            state.ResumeTiming();
            (void)command->execute();
            command->updateUI();
            state.PauseTiming();
            command->undo();
            command->updateUI();
            // The clock must be running when a round ends, since the next round opens by pausing
            // it.
            state.ResumeTiming();
        }
    }
}

std::size_t heapInUse()
{
    // A glibc figure of the bytes currently allocated, so temporaries that were freed meanwhile do
    // not count.
    return mallinfo2().uordblks;
}

// The heap a history of 1000 steps holds: Move keeps snapshots, Delete keeps the nodes it took.
void BM_HistoryMemory(benchmark::State& state, bool deleting)
{
    for (auto _ : state) {
        // The icon is loaded before the first reading, which keeps the loaded document out of the
        // result. The host is also declared before the manager, so the history's commands are
        // destroyed while the document they work on still exists.
        HistoryHost host(kHistoryGroups);
        const std::size_t before = heapInUse();
        UndoManager manager;
        for (int step = 0; step < kHistorySteps; ++step) {
            // Delete takes one element a step; Move moves a selection of twenty.
            host.selectElements(deleting ? 1 : kSelected);
            // Copied before the command runs, since executing it may alter the selection lists.
            // Move takes its snapshots anew at each step, from where the previous step left the
            // elements.
            const Elements elements = *getSelectedElements();
            if (deleting)
                manager.executeCommand(std::make_unique<DeleteCommand>(host.tree(), elements));
            else
                manager.executeCommand(std::make_unique<MoveCommand>(elements, snapshotsOf(elements), 1.f, 0.f));
        }
        // Must be read while the manager is still alive, as its commands hold the memory in
        // question. The value is the net growth since the first reading.
        state.counters["bytes_held"] = static_cast<double>(heapInUse() - before);
    }
}
// A single iteration is fixed because one round already runs the 1000 steps, and each further
// round would only overwrite the counter.
BENCHMARK_CAPTURE(BM_HistoryMemory, Move, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_HistoryMemory, Delete, true)->Unit(benchmark::kMillisecond)->Iterations(1);

// Its initialiser runs before main, so the benchmarks are known by the time the library looks for
// them. Each entry of kinds() yields two benchmarks, such as "Move/execute" and "Move/undo".
const bool registered = [] {
    for (const Kind& kind : kinds()) {
        // The lambda takes its own copy of the maker, because the list from kinds() is gone once
        // this loop ends, long before the benchmark runs.
        benchmark::RegisterBenchmark((std::string(kind.name) + "/execute").c_str(), [make = kind.make](
                                                                                        benchmark::State& state) {
            runCommand(state, make, false);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string(kind.name) + "/undo").c_str(), [make = kind.make](
                                                                                     benchmark::State& state) {
            runCommand(state, make, true);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
