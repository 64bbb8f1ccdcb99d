#pragma once
// What the files of the bridge to the path geometry engine share: the reasons it refuses, text
// between wide and narrow, path data read into a new engine path, the side its tolerances are
// shares of, arcs as cubics and the working shapes kept from one operation to the next. Only
// those files include it.
#include "Result.h"

#include "Shape.h"

#include <array>
#include <memory>
#include <string>

#include <wx/string.h>

class Path;

// The reason for one of the engine's result codes other than ShapeDone.
Failure refusedBy(int status);
Failure inputRefused();

// Text between wide and the C library's narrow form.
std::string toNarrow(const wxString& text);
wxString toWide(const std::string& text);

// A new engine path holding the data's commands; empty when none can be read.
std::unique_ptr<Path> readPath(const std::string& data);

// Offset's and Simplify's text is rounded again to the document's decimals by their command:
// written here with every digit a double holds worth keeping, so that rounding happens once.
constexpr int kRewrittenDigits = 12;

// The larger side of the box of the path's end points; 0 for an empty or degenerate path.
double largerSide(const Path& path);

// The share of a side as a tolerance; a drawing without extent keeps the share of one unit.
double shareOf(double side, double share);

// The path with every arc replaced by its cubic pieces (at most a quarter turn each). Pieces of
// the result are then written as pieces of cubics, which every reader draws alike; a piece of
// an arc would carry the whole arc's radii, which readers enlarge differently when the arc's
// ends lie a hair further apart than its diameter.
void arcsAsCubics(Path& path);

// The working shapes of an offset or a stroke outline, kept from one operation to the next
// on the same thread. Shapes made afresh for every operation take their arrays from memory the
// allocator handed back to the system at the end of the last one, and touching it again costs
// more than the work itself on a small icon. Each use starts from empty shapes; shapes grown
// beyond kKeptShapeEdges are dropped after the operation rather than held. An operation that
// starts while another holds them (none does today) gets shapes of its own.
class WorkingShapes {
public:
    WorkingShapes()
    {
        if (busy()) {
            for (std::unique_ptr<Shape>& shape : own)
                shape = std::make_unique<Shape>();
            return;
        }
        busy() = true;
        for (std::unique_ptr<Shape>& shape : held())
            if (!shape)
                shape = std::make_unique<Shape>();
            else
                empty(*shape);
    }
    ~WorkingShapes()
    {
        if (own[0])
            return;
        for (std::unique_ptr<Shape>& shape : held())
            if (shape->edgeCapacity > kKeptShapeEdges || shape->pointCapacity > kKeptShapeEdges)
                shape.reset();
        busy() = false;
    }
    WorkingShapes(const WorkingShapes&) = delete;
    WorkingShapes& operator=(const WorkingShapes&) = delete;

    Shape& first() { return own[0] ? *own[0] : *held()[0]; }
    Shape& second() { return own[1] ? *own[1] : *held()[1]; }
    Shape& third() { return own[2] ? *own[2] : *held()[2]; }

private:
    static constexpr int kKeptShapeEdges = 1 << 16;

    static constexpr std::size_t kShapes = 3;

    static std::array<std::unique_ptr<Shape>, kShapes>& held()
    {
        thread_local std::array<std::unique_ptr<Shape>, kShapes> shapes;
        return shapes;
    }
    static bool& busy()
    {
        thread_local bool inUse = false;
        return inUse;
    }
    // Back to a shape without points, edges or working arrays, its memory kept.
    static void empty(Shape& shape)
    {
        shape.hasPointData = false;  // the engine never drops its point data itself
        shape.pointData.clear();
        shape.MakeEdgeData(false);
        shape.MakeSweepSrcData(false);
        shape.MakeSweepDestData(false);
        shape.MakeRasterData(false);
        shape.MakeBackData(false);
        // The arrays keep their memory, but are made again only as long as this operation
        // needs: a small path after a large one fills no more than its own share.
        shape.pointCapacity = 0;
        shape.edgeCapacity = 0;
        shape.Reset(0, 0);
    }

    std::unique_ptr<Shape> own[kShapes];
};
