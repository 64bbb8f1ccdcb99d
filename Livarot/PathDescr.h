// The drawing commands of an engine path: move, line, cubic (tangent form),
// elliptical arc, close and forced point. A Path owns a list of these.
#ifndef LIVAROT_PATHDESCR_H
#define LIVAROT_PATHDESCR_H

#include <2geom/point.h>

#include <memory>

namespace Inkscape {
class SVGOStringStream;
}

// Type codes of the commands; 3 and 6 are unassigned and every consumer skips a
// command whose type it does not know.
enum PathDescrType {
    descr_moveto = 0,
    descr_lineto = 1,
    descr_cubicto = 2,
    descr_arcto = 4,
    descr_close = 5,
    descr_forced = 7
};

struct PathDescr {
    explicit PathDescr(int t) : type(t) {}
    virtual ~PathDescr() = default;

    // Appends the command as path data; `last` is the end point of the command before.
    virtual void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const;
    // A new heap copy with every field.
    virtual PathDescr* clone() const = 0;

    int type;
    int pointIndex = -1;  // polyline point that ends the command (Convert, ConvertEvenLines)
    double paramStart = 0.0;
    double paramEnd = 1.0;
};

struct PathDescrMoveTo : public PathDescr {
    explicit PathDescrMoveTo(Geom::Point const& p) : PathDescr(descr_moveto), position(p) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const override;
    PathDescr* clone() const override { return new PathDescrMoveTo(*this); }

    Geom::Point position;
};

struct PathDescrLineTo : public PathDescr {
    explicit PathDescrLineTo(Geom::Point const& p) : PathDescr(descr_lineto), position(p) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const override;
    PathDescr* clone() const override { return new PathDescrLineTo(*this); }

    Geom::Point position;
};

// Cubic in tangent form: startTangent = 3·(first control − start),
// endTangent = 3·(end − second control).
struct PathDescrCubicTo : public PathDescr {
    PathDescrCubicTo(Geom::Point const& p, Geom::Point const& st, Geom::Point const& et)
        : PathDescr(descr_cubicto), position(p), startTangent(st), endTangent(et)
    {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const override;
    PathDescr* clone() const override { return new PathDescrCubicTo(*this); }

    Geom::Point position;
    Geom::Point startTangent;
    Geom::Point endTangent;
};

// Elliptical arc; `angle` in degrees; `clockwise` is the inverse of the SVG sweep flag.
struct PathDescrArcTo : public PathDescr {
    PathDescrArcTo(Geom::Point const& p, double xr, double yr, double a, bool large, bool cw)
        : PathDescr(descr_arcto), position(p), rx(xr), ry(yr), angle(a), largeArc(large), clockwise(cw)
    {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const override;
    PathDescr* clone() const override { return new PathDescrArcTo(*this); }

    Geom::Point position;
    double rx;
    double ry;
    double angle;
    bool largeArc;
    bool clockwise;
};

struct PathDescrClose : public PathDescr {
    PathDescrClose() : PathDescr(descr_close) {}
    void dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const override;
    PathDescr* clone() const override { return new PathDescrClose(*this); }

    Geom::Point position{0, 0};  // unused by the close itself; the cutting code stores points here
};

// A point the conversions must keep; draws nothing.
struct PathDescrForced : public PathDescr {
    PathDescrForced() : PathDescr(descr_forced) {}
    PathDescr* clone() const override { return new PathDescrForced(*this); }

    Geom::Point position{0, 0};
};

// The end position that a move, line, cubic or arc command carries; false, with `p` left as
// it is, for any other command.
bool drawingEnd(PathDescr const* d, Geom::Point& p);

#endif
