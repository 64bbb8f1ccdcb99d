/*
 * Builds random editing commands from a seeded number stream, each paired with a text that
 * describes its parameters. A caller first sets the selection with selectRandomRows, then calls
 * make, which routes the kind to one of five builders; these read the current selection and
 * document and return the command without running it. Snapshots and boxes are taken at that
 * moment, so a command should run before the document or the selection changes. All draws share
 * one random engine, which means that an added, removed or reordered draw changes everything
 * generated after it for the same seed.
 */
#include "command_generator.h"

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
#include "GradientData.h"
#include "GradientDefinitions.h"
#include "Globals.h"
#include "PathEditor.h"
#include "Selection.h"
#include "command_harness.h"
#include "transform_test_support.h"

#include "svgelement.h"
#include "test_svg_as_written.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

using wxlunasvg::Element;
using wxlunasvg::ElementID;

namespace {

using Elements = std::vector<Element>;

// The list is indexed by the enumerator's value, so the name at position n must belong to the kind
// with value n. A missing string at the end would leave a null pointer, and one in the middle
// would shift all later names; one too many does not compile.
const char* const kKindNames[kCommandKindCount] = {"Move",
                                                   "Resize",
                                                   "Reflect",
                                                   "Rotate",
                                                   "Matrix",
                                                   "ResizeCanvas",
                                                   "ResizeIcon",
                                                   "ModifyPath",
                                                   "RemovePathPoints",
                                                   "Visibility",
                                                   "FillColor",
                                                   "StrokeColor",
                                                   "StrokeWidth",
                                                   "LineCap",
                                                   "LineJoin",
                                                   "Opacity",
                                                   "Rename",
                                                   "FillGradient",
                                                   "StrokeGradient",
                                                   "Colorize",
                                                   "AddElement",
                                                   "Duplicate",
                                                   "Delete",
                                                   "Arrange",
                                                   "Group",
                                                   "Ungroup",
                                                   "Paste",
                                                   "InsertSvgFile",
                                                   "DuplicateToPath",
                                                   "ConvertToPath",
                                                   "MakeCompoundPath",
                                                   "ReleaseCompoundPath",
                                                   "Union",
                                                   "Difference",
                                                   "Intersection",
                                                   "Exclusion",
                                                   "OutlineStroke",
                                                   "OffsetPath",
                                                   "SimplifyPath"};

// Each entry is searched for as plain text, with the opening bracket, so that attribute names and
// ids do not match.
const char* const kPasteTags[] = {"<path", "<rect", "<circle", "<ellipse", "<polygon", "<line"};

// The count comes from the live selection, so this has to be called before the command runs. The
// builders do so in their return statement, right after creating the command. For document-wide
// kinds the count is printed as well, although the selection plays no part in them.
std::string describe(CommandKind kind, std::initializer_list<std::string> parameters)
{
    std::string text = commandKindName(kind);
    text += "(selection " + std::to_string(getSelectedElements()->size());
    for (const std::string& parameter : parameters)
        text += ", " + parameter;
    return text + ")";
}

// Shows the edges in the order they are stored, so a mirrored box can be recognised by a first
// value larger than the third.
std::string boxText(const floatBox& box)
{
    std::ostringstream out;
    out << "[" << box.x1 << "," << box.y1 << "," << box.x2 << "," << box.y2 << "]";
    return out.str();
}

// The alpha follows after a slash, so that two colours differing just in translucency can be told
// apart.
std::string colourText(const wxColour& colour)
{
    return std::string(colour.GetAsString(wxC2S_HTML_SYNTAX).utf8_str()) + "/" + std::to_string(colour.Alpha());
}

}  // namespace

const char* commandKindName(CommandKind kind)
{
    // There is no range check, so the kind must be a real enumerator and not the count.
    return kKindNames[static_cast<int>(kind)];
}

// Reflect and Matrix also change geometry but are not previewed, so belonging to makeGeometry is
// not enough to be listed here.
bool isPreviewedKind(CommandKind kind)
{
    return kind == CommandKind::Move || kind == CommandKind::Resize || kind == CommandKind::Rotate ||
           kind == CommandKind::ModifyPath;
}

// A kind missing from this list silently counts as not converted, so a new command that expects
// paths must be added by hand.
bool isConvertedFirst(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Rotate:
    case CommandKind::Matrix:
    case CommandKind::Union:
    case CommandKind::Difference:
    case CommandKind::Intersection:
    case CommandKind::Exclusion:
    case CommandKind::OutlineStroke: return true;
    default: return false;
    }
}

// The same seed repeats a run only if the host goes through the same states and the calls come in
// the same order. The standard leaves the method of the distributions open, so another library can
// give other values.
CommandGenerator::CommandGenerator(RecordingHost& host, uint32_t seed, std::vector<std::string> pasteSources)
    : m_host(host), m_random(seed), m_pasteSources(std::move(pasteSources))
{}

// Both ends are included, and from must not exceed to. Callers that index a list with size minus
// one therefore have to rule out an empty list first.
int CommandGenerator::uniform(int from, int to)
{
    return std::uniform_int_distribution<int>(from, to)(m_random);
}

// Rounds to quarters, which floats hold exactly: 1.37 times 4 is 5.48, rounds to 5 and gives 1.25.
// Rounding can also reach the upper end, as 9.9 becomes 10.
float CommandGenerator::number(float from, float to)
{
    return std::round(std::uniform_real_distribution<float>(from, to)(m_random) * 4.f) / 4.f;
}

// Each call takes from the shared number stream, even if the answer makes no difference to the
// result.
bool CommandGenerator::chance(double probability)
{
    return std::bernoulli_distribution(probability)(m_random);
}

// Picks one row half of the time and otherwise two to four. Row 0 is the root and is never drawn.
// The same row may come up twice, so fewer elements than drawn can end up selected.
void CommandGenerator::selectRandomRows()
{
    m_host.listDeselectCurrent();
    const int rows = static_cast<int>(m_host.rows().size());
    std::vector<uint32_t> ordinals;
    if (rows > 1) {
        // The limit of rows minus one keeps the count to the rows besides the root: with three
        // rows a draw of 4 becomes 2.
        const int count = std::min(rows - 1, chance(0.5) ? 1 : uniform(2, 4));
        for (int i = 0; i < count; ++i)
            ordinals.push_back(m_host.rows()[uniform(1, rows - 1)].element.getOrdinal());
    }
    // With no row but the root the list is empty, and the selection stays cleared.
    m_host.listSelectFromOrdinals(ordinals);
}

// Gives a null element if no row qualifies, which happens without the root as soon as the root is
// the only row. Callers that read an ordinal from the result must check for that.
Element CommandGenerator::randomRowElement(bool allowRoot)
{
    const int rows = static_cast<int>(m_host.rows().size());
    const int first = allowRoot ? 0 : 1;
    if (rows <= first)
        return Element();
    return m_host.rows()[uniform(first, rows - 1)].element;
}

// Without any sources the text is empty, and the paste and insert commands then have to cope with
// an empty input.
std::string CommandGenerator::pasteText()
{
    if (m_pasteSources.empty())
        return std::string();
    // Four times in ten the source is used whole, groups and definitions included.
    const std::string& source = m_pasteSources[uniform(0, static_cast<int>(m_pasteSources.size()) - 1)];
    if (chance(0.4))
        return source;
    // One self-closing element of the source, in an svg of its own.
    const char* tag = kPasteTags[uniform(0, static_cast<int>(std::size(kPasteTags)) - 1)];
    const std::size_t start = source.find(tag);
    // A tag that was not found passes npos on to end, so one check covers both a missing tag and a
    // missing close. The whole source is then used instead.
    const std::size_t end = start == std::string::npos ? start : source.find("/>", start);
    if (end == std::string::npos)
        return source;
    // The 2 takes in the closing "/>" itself. For <rect x="1"/> at position 0 the close is found
    // at 11, and 13 characters are cut out.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">" + source.substr(start, end + 2 - start) +
           "</svg>";
}

// Each builder handles its last kind in a default branch, so a kind routed to the wrong builder
// would silently come out as that other command. A new kind needs its case both here and in its
// builder.
GeneratedCommand CommandGenerator::make(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Move:
    case CommandKind::Resize:
    case CommandKind::Reflect:
    case CommandKind::Rotate:
    case CommandKind::Matrix:
    case CommandKind::ModifyPath:
    case CommandKind::RemovePathPoints: return makeGeometry(kind);
    case CommandKind::Visibility:
    case CommandKind::FillColor:
    case CommandKind::StrokeColor:
    case CommandKind::StrokeWidth:
    case CommandKind::LineCap:
    case CommandKind::LineJoin:
    case CommandKind::Opacity:
    case CommandKind::Rename:
    case CommandKind::FillGradient:
    case CommandKind::StrokeGradient: return makeStyle(kind);
    case CommandKind::AddElement:
    case CommandKind::Duplicate:
    case CommandKind::Delete:
    case CommandKind::Arrange:
    case CommandKind::Group:
    case CommandKind::Ungroup:
    case CommandKind::Paste:
    case CommandKind::InsertSvgFile: return makeStructure(kind);
    case CommandKind::DuplicateToPath:
    case CommandKind::ConvertToPath:
    case CommandKind::MakeCompoundPath:
    case CommandKind::ReleaseCompoundPath:
    case CommandKind::Union:
    case CommandKind::Difference:
    case CommandKind::Intersection:
    case CommandKind::Exclusion:
    case CommandKind::OutlineStroke:
    case CommandKind::OffsetPath:
    case CommandKind::SimplifyPath: return makePathOperation(kind);
    case CommandKind::ResizeCanvas:
    case CommandKind::ResizeIcon:
    case CommandKind::Colorize: return makeDocumentWide(kind);
    }
    // Reached just for a value that is no listed kind; the result then holds no command.
    return {};
}

GeneratedCommand CommandGenerator::makeGeometry(CommandKind kind)
{
    // This is a copy of the selection, so the list stays as it is even if the host's selection
    // changes later. The snapshots and boxes match it index by index.
    const Elements elements = *getSelectedElements();
    const std::vector<ElementAttributes> snapshots = snapshotsOf(elements);
    const std::vector<floatBox> boxes = exactBoxesOf(elements);
    switch (kind) {
    case CommandKind::Move: {
        // Drawn in separate declarators, which fixes that dx takes the first number and dy the
        // second.
        const float dx = number(-10, 10), dy = number(-10, 10);
        return {std::make_unique<MoveCommand>(elements, snapshots, dx, dy),
                describe(kind, {std::to_string(dx), std::to_string(dy)})};
    }
    case CommandKind::Resize: {
        const floatBox from = getSelectedBoundingBox();
        // The braces are evaluated left to right, so the four draws keep their order. The far
        // edges can move by up to 8 and the near ones by 4, which favours growth. A narrow box may
        // still collapse or turn over: with width 2, moves of 4 and -4 leave -6.
        floatBox to{from.x1 + number(-4, 4), from.y1 + number(-4, 4), from.x2 + number(-4, 8), from.y2 + number(-4, 8)};
        // Swapping the edges gives a mirrored target, as when a handle is dragged across the
        // opposite side. Each axis is decided on its own, so both can be mirrored together.
        if (chance(0.25))
            std::swap(to.x1, to.x2);
        if (chance(0.25))
            std::swap(to.y1, to.y2);
        const bool strokes = chance(0.5);
        return {std::make_unique<ResizeCommand>(elements, snapshots, boxes, from, to, strokes),
                describe(kind, {boxText(from), boxText(to), strokes ? "strokes" : "no strokes"})};
    }
    case CommandKind::Reflect: {
        const int mode = uniform(0, 1);
        return {std::make_unique<ReflectCommand>(elements, snapshots, boxes, mode),
                describe(kind, {std::to_string(mode)})};
    }
    case CommandKind::Rotate: {
        // Right angles and common angles come up in seven of ten cases; the rest are quarter steps
        // within a full turn either way.
        const double angles[] = {90, -90, 45, 180, 30, -17.5};
        const double angle = chance(0.3) ? number(-360, 360) : angles[uniform(0, 5)];
        return {std::make_unique<RotateCommand>(elements, snapshots, boxes, angle),
                describe(kind, {std::to_string(angle)})};
    }
    case CommandKind::Matrix: {
        // The loop draws all six values, and the last two are then drawn again over a wider range
        // because they are the shift. The discarded draws are still part of the number stream.
        double m[6];
        for (double& value : m)
            value = number(-2, 2);
        m[4] = number(-8, 8), m[5] = number(-8, 8);
        // Three times in ten the first four values become the identity, which leaves a pure
        // translation by m[4] and m[5].
        if (chance(0.3))
            m[1] = m[2] = 0, m[0] = m[3] = 1;
        std::ostringstream text;
        text << m[0] << " " << m[1] << " " << m[2] << " " << m[3] << " " << m[4] << " " << m[5];
        return {
            std::make_unique<MatrixTransformCommand>(elements, snapshots, boxes, m[0], m[1], m[2], m[3], m[4], m[5]),
            describe(kind, {text.str()})};
    }
    case CommandKind::ModifyPath: {
        // The nodes are moved in a copy of the path models, so the live ones stay as they are
        // until the command runs.
        std::vector<EditableSVGPath> paths = *getSelectedPaths();
        int moved = 0;
        for (EditableSVGPath& path : paths) {
            // The test for empty nodes must come first, since the index draw below would otherwise
            // get the range 0 to -1. Skipped paths are still passed on, so the list keeps its
            // length.
            if (path.nodes.empty() || chance(0.3))
                continue;
            const unsigned index = static_cast<unsigned>(uniform(0, static_cast<int>(path.nodes.size()) - 1));
            // The point is copied before the move, so both new coordinates are worked out from the
            // old position.
            const floatPoint p = path.nodes[index].point;
            path.moveNode(index, floatPoint{p.x + number(-3, 3), p.y + number(-3, 3)});
            ++moved;
        }
        return {std::make_unique<ModifyPathCommand>(elements, snapshots, paths),
                describe(kind, {std::to_string(paths.size()) + " models", std::to_string(moved) + " moved"})};
    }
    default: {  // RemovePathPoints
        // The command keeps the live list of the selected paths' models, as the canvas hands it.
        std::vector<EditableSVGPath>& paths = *getSelectedPaths();
        // Only anchors are collected, each with a chance of 0.4, so the list may be empty or may
        // hold every anchor of a path. A point is named by its path's ordinal and its node id, not
        // by an index that removal would shift.
        std::vector<SelectedPoint> points;
        for (const EditableSVGPath& path : paths)
            for (const PathNode& node : path.nodes)
                if (node.isAnchor() && chance(0.4))
                    points.push_back({path.ordinal, node.id});
        // Read before the return statement, because the list is moved into the command there
        // before describe is called.
        const std::size_t count = points.size();
        return {std::make_unique<RemovePathPointsCommand>(elements, snapshots, paths, std::move(points)),
                describe(kind, {std::to_string(count) + " anchors"})};
    }
    }
}

GeneratedCommand CommandGenerator::makeStyle(CommandKind kind)
{
    const Elements elements = *getSelectedElements();
    const std::vector<ElementAttributes> snapshots = snapshotsOf(elements);
    // One draw in six gives no paint, one gives currentColor and one a translucent colour with
    // alpha up to 254. The other three fall to the default and give an opaque colour.
    const auto colour = [&] {
        switch (uniform(0, 5)) {
        case 0: return gColorMarkerNone;
        case 1: return gColorMarkerCurrentColor;
        case 2: return wxColour(uniform(0, 255), uniform(0, 255), uniform(0, 255), uniform(0, 254));
        default: return wxColour(uniform(0, 255), uniform(0, 255), uniform(0, 255));
        }
    };
    switch (kind) {
    case CommandKind::Visibility: {
        // This kind ignores the selection and takes any row but the root; the element is null if
        // there is no such row.
        const Element element = randomRowElement(false);
        const bool visible = chance(0.5);
        return {std::make_unique<ChangeVisibilityCommand>(m_host.tree(), element, visible),
                describe(kind, {visible ? "visible" : "hidden"})};
    }
    case CommandKind::FillColor: {
        const wxColour c = colour();
        return {std::make_unique<SetFillColorCommand>(m_host.tree(), elements, snapshots, c),
                describe(kind, {colourText(c)})};
    }
    case CommandKind::StrokeColor: {
        const wxColour c = colour();
        return {std::make_unique<SetStrokeColorCommand>(elements, snapshots, c), describe(kind, {colourText(c)})};
    }
    case CommandKind::StrokeWidth: {
        // The range includes 0, so strokes of no width are met as well.
        const float width = number(0, 5);
        return {std::make_unique<SetStrokeWidthCommand>(elements, snapshots, width),
                describe(kind, {std::to_string(width)})};
    }
    case CommandKind::LineCap: {
        const int cap = uniform(0, 2);
        return {std::make_unique<SetLineCapCommand>(elements, snapshots, cap), describe(kind, {std::to_string(cap)})};
    }
    case CommandKind::LineJoin: {
        const int join = uniform(0, 2);
        return {std::make_unique<SetLineJoinCommand>(elements, snapshots, join),
                describe(kind, {std::to_string(join)})};
    }
    case CommandKind::Opacity: {
        const int percent = uniform(0, 100);
        return {std::make_unique<SetOpacityCommand>(elements, snapshots, percent),
                describe(kind, {std::to_string(percent)})};
    }
    case CommandKind::Rename: {
        // The root's row may be renamed too, so the range starts at 0, and the list must hold at
        // least one row.
        const int rows = static_cast<int>(m_host.rows().size());
        const int row = uniform(0, rows - 1);
        // Sometimes the id of another row, so that clashes are met too.
        std::string name = "renamed" + std::to_string(++m_names);
        if (chance(0.3))
            name = m_host.listRowName(uniform(0, rows - 1));
        // The last argument is the name the row has now. The drawn name may come from the same
        // row, in which case old and new are equal.
        return {std::make_unique<RenameCommand>(m_host.tree(), row, wxString::FromUTF8(name),
                                                wxString::FromUTF8(m_host.listRowName(row))),
                describe(kind, {"row " + std::to_string(row), name})};
    }
    default: {  // the two gradient paints
        GradientData gradient;
        // Gradients already in the document are offered for reuse, so that one definition can come
        // to serve several shapes.
        const std::vector<wxString> existing = extractGradientStrings(m_host.tree());
        // With no gradients present the chance is not even drawn, because the first test ends the
        // condition.
        if (!existing.empty() && chance(0.3)) {
            GradientData::FromSvg(existing[uniform(0, static_cast<int>(existing.size()) - 1)], gradient);
        } else {
            gradient.type = chance(0.3) ? GradientData::Radial : GradientData::Linear;
            // Gives 0, 45, 90 or 135 degrees. The angle is set for radial gradients as well.
            gradient.angle = uniform(0, 3) * 45;
            // Removes whatever stops a default gradient starts with, so that the offsets below are
            // the full list.
            gradient.stops.clear();
            const int stops = uniform(2, 3);
            // The offsets run evenly from 0 to 1: three stops give 0, 0.5 and 1. The conversion to
            // double avoids whole-number division, and the minimum of two stops keeps the divisor
            // from being 0.
            for (int i = 0; i < stops; ++i)
                gradient.stops.push_back({double(i) / (stops - 1), chance(0.2) ? 0.5 : 1.0,
                                          wxColour(uniform(0, 255), uniform(0, 255), uniform(0, 255))});
        }
        const std::string text(gradient.ToSvg().utf8_str());
        if (kind == CommandKind::FillGradient)
            return {std::make_unique<SetFillGradientCommand>(m_host.tree(), elements, snapshots, gradient),
                    describe(kind, {text})};
        return {std::make_unique<SetStrokeGradientCommand>(m_host.tree(), elements, snapshots, gradient),
                describe(kind, {text})};
    }
    }
}

GeneratedCommand CommandGenerator::makeStructure(CommandKind kind)
{
    const Elements elements = *getSelectedElements();
    wxlunasvg::Document& document = m_host.tree();
    switch (kind) {
    case CommandKind::AddElement: {
        const ElementID kinds[] = {ElementID::Rect, ElementID::Ellipse, ElementID::Line, ElementID::Polygon,
                                   ElementID::Path};
        const ElementID shape = kinds[uniform(0, 4)];
        // The fields for all five shapes are filled, whichever one was drawn, and share the same
        // start point x, y.
        ElementAttributes snapshot;
        const float x = number(0, 20), y = number(0, 20);
        snapshot.x = x, snapshot.y = y, snapshot.width = number(1, 10), snapshot.height = number(1, 10);
        snapshot.cx = x, snapshot.cy = y, snapshot.rx = number(1, 6), snapshot.ry = number(1, 6);
        snapshot.x1 = x, snapshot.y1 = y, snapshot.x2 = number(0, 20), snapshot.y2 = number(0, 20);
        // The start point is cut to whole numbers here, so x 3.75 becomes 3. Points and path data
        // describe the same triangle through 20,4 and 8,18.
        snapshot.points = std::to_string(int(x)) + "," + std::to_string(int(y)) + " 20,4 8,18";
        snapshot.d = "M" + std::to_string(int(x)) + "," + std::to_string(int(y)) + "L20,4L8,18z";
        // The defaults for new shapes are read when the command first runs; the caller of
        // the generator puts the program's defaults back afterwards.
        gNewDrawingAsPath = chance(0.5);
        // The gradient marker stands in for a plain colour at times, so that new shapes with a
        // gradient paint are covered too.
        gGlobalFillColor = chance(0.3) ? gColorMarkerGradient : wxColour(uniform(0, 255), 0, 0);
        gGlobalStrokeColor = chance(0.2) ? gColorMarkerGradient : wxColour(0, 0, uniform(0, 255));
        // A null target is a case of its own and is described as "no target". Otherwise any row
        // may be the target, the root included.
        const Element target = chance(0.3) ? Element() : randomRowElement(true);
        return {std::make_unique<AddElementCommand>(document, shape, snapshot, target),
                describe(kind, {std::to_string(static_cast<int>(shape)),
                                target.isNull() ? "no target" : "target @" + std::to_string(target.getOrdinal()),
                                gNewDrawingAsPath ? "as path" : "as drawn"})};
    }
    case CommandKind::Duplicate: {
        const float dx = number(-5, 5), dy = number(-5, 5);
        return {std::make_unique<DuplicateCommand>(elements, dx, dy),
                describe(kind, {std::to_string(dx), std::to_string(dy)})};
    }
    case CommandKind::Delete: return {std::make_unique<DeleteCommand>(document, elements), describe(kind, {})};
    case CommandKind::Arrange: {
        // The six modes are numbered from 1, so 0 is not generated.
        const int mode = uniform(1, 6);
        // The target is drawn without regard to the selection, so it can be one of the elements
        // being arranged.
        const Element target = randomRowElement(true);
        const uint32_t ordinal = target.isNull() ? 0 : target.getOrdinal();
        const bool copy = chance(0.3);
        return {std::make_unique<ArrangeCommand>(document, elements, mode, ordinal, copy),
                describe(kind, {"mode " + std::to_string(mode), "target @" + std::to_string(ordinal),
                                copy ? "copy" : "move"})};
    }
    case CommandKind::Group: return {std::make_unique<GroupCommand>(document, elements), describe(kind, {})};
    case CommandKind::Ungroup: return {std::make_unique<UngroupCommand>(document, elements), describe(kind, {})};
    case CommandKind::Paste: {
        // The text is drawn before the target; swapping the two lines would change both for a
        // given seed.
        const std::string text = pasteText();
        // The root is allowed as a target, and four times in ten there is none.
        const Element target = chance(0.4) ? Element() : randomRowElement(true);
        return {std::make_unique<PasteCommand>(document, testSvgAsWritten(text), target),
                describe(kind, {std::to_string(text.size()) + " bytes",
                                target.isNull() ? "no target" : "target @" + std::to_string(target.getOrdinal())})};
    }
    default: {  // InsertSvgFile
        const std::string text = pasteText();
        const bool badge = chance(0.5);
        // One name in five contains characters that XML requires to be escaped, so the command
        // must not write the name raw.
        const std::string name = chance(0.2) ? "icon <overlay> & more" : "placed" + std::to_string(++m_names);
        return {
            std::make_unique<InsertSvgFileCommand>(document, testSvgAsWritten(text), wxString::FromUTF8(name), badge),
            describe(kind, {std::to_string(text.size()) + " bytes", name, badge ? "badge" : "file"})};
    }
    }
}

// The selection is passed on as it is, even if it is empty or holds a single shape, so commands
// that combine several paths must cope with too few. Only OffsetPath and SimplifyPath take
// snapshots; the other kinds get the document instead.
GeneratedCommand CommandGenerator::makePathOperation(CommandKind kind)
{
    const Elements elements = *getSelectedElements();
    wxlunasvg::Document& document = m_host.tree();
    switch (kind) {
    case CommandKind::DuplicateToPath:
        return {std::make_unique<DuplicateToPathCommand>(document, elements), describe(kind, {})};
    case CommandKind::ConvertToPath:
        return {std::make_unique<ConvertToPathCommand>(document, elements), describe(kind, {})};
    case CommandKind::MakeCompoundPath:
        return {std::make_unique<MakeCompoundPathCommand>(document, elements), describe(kind, {})};
    case CommandKind::ReleaseCompoundPath:
        return {std::make_unique<ReleaseCompoundPathCommand>(document, elements), describe(kind, {})};
    case CommandKind::Union: return {std::make_unique<PathUnionCommand>(document, elements), describe(kind, {})};
    case CommandKind::Difference:
        return {std::make_unique<PathDifferenceCommand>(document, elements), describe(kind, {})};
    case CommandKind::Intersection:
        return {std::make_unique<PathIntersectionCommand>(document, elements), describe(kind, {})};
    case CommandKind::Exclusion:
        return {std::make_unique<PathExclusionCommand>(document, elements), describe(kind, {})};
    case CommandKind::OutlineStroke:
        return {std::make_unique<OutlineStrokeCommand>(document, elements), describe(kind, {})};
    case CommandKind::OffsetPath: {
        // The distance may be negative, positive or exactly 0.
        const float distance = number(-2, 2);
        return {std::make_unique<OffsetPathCommand>(elements, snapshotsOf(elements), distance),
                describe(kind, {std::to_string(distance)})};
    }
    default: {  // SimplifyPath
        // The lower bound is itself a quarter, so rounding cannot bring the tolerance down to 0.
        const float tolerance = number(0.25f, 2);
        return {std::make_unique<SimplifyPathCommand>(elements, snapshotsOf(elements), tolerance),
                describe(kind, {std::to_string(tolerance)})};
    }
    }
}

GeneratedCommand CommandGenerator::makeDocumentWide(CommandKind kind)
{
    wxlunasvg::Document& document = m_host.tree();
    switch (kind) {
    case CommandKind::ResizeCanvas: {
        // Width and height are drawn apart, so the proportions of the canvas usually change.
        const float w = number(8, 64), h = number(8, 64);
        return {std::make_unique<ResizeCanvasCommand>(document, w, h),
                describe(kind, {std::to_string(w), std::to_string(h)})};
    }
    case CommandKind::ResizeIcon: {
        // Every element but groups and the root, as the main window passes them.
        Elements elements;
        // The null check has to come before the element is used. The root is recognised by having
        // no parent element, not by its row, and groups are skipped while the shapes within them
        // are kept.
        for (const ElementListRow& row : m_host.rows())
            if (!row.element.isNull() && row.element.element()->parentElement() &&
                row.element.element()->id() != ElementID::G)
                elements.push_back(row.element);
        const float w = number(8, 64), h = number(8, 64);
        return {std::make_unique<ResizeIconCommand>(document, elements, w, h),
                describe(kind, {std::to_string(w), std::to_string(h)})};
    }
    default: {  // Colorize
        // Both ends are included, so this relies on the mode constants being consecutive from Hot
        // to Levels. A mode placed outside that span would not be generated.
        const int mode = uniform(kColorAdjustHot, kColorAdjustLevels);
        // Modes without parameters keep both at 0.
        double p1 = 0, p2 = 0;
        // The ranges keep each mode's parameters within usable limits. For levels the lower limit
        // is at most 100 and the upper at least 150, so the two never meet or cross.
        if (mode == kColorAdjustBrightnessContrast)
            p1 = uniform(-100, 100), p2 = uniform(-100, 100);
        else if (mode == kColorAdjustHueSaturation)
            p1 = uniform(-180, 180), p2 = uniform(-100, 100);
        else if (mode == kColorAdjustLevels)
            p1 = uniform(0, 100), p2 = uniform(150, 255);
        return {std::make_unique<ColorizeIconCommand>(document, mode, p1, p2),
                describe(kind, {"mode " + std::to_string(mode), std::to_string(p1), std::to_string(p2)})};
    }
    }
}
