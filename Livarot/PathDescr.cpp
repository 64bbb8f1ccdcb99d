// Path-data text of the single commands, and their end positions.
#include "PathDescr.h"

#include "SVGOStringStream.h"

// Turns path commands into SVG path data with absolute coordinates, and reads off the end position
// a command carries. Each written command ends in a space, so further commands can be appended
// directly to the same stream.
bool drawingEnd(PathDescr const* d, Geom::Point& p)
{
    switch (d->type) {
    case descr_moveto: p = static_cast<PathDescrMoveTo const*>(d)->position; return true;
    case descr_lineto: p = static_cast<PathDescrLineTo const*>(d)->position; return true;
    case descr_cubicto: p = static_cast<PathDescrCubicTo const*>(d)->position; return true;
    case descr_arcto: p = static_cast<PathDescrArcTo const*>(d)->position; return true;
    default: return false;
    }
}

// Commands without an override of their own, such as the forced point, end up here and add no
// text.
void PathDescr::dumpSVG(Inkscape::SVGOStringStream&, Geom::Point const&) const {}

void PathDescrMoveTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "M " << position[Geom::X] << " " << position[Geom::Y] << " ";
}

void PathDescrLineTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "L " << position[Geom::X] << " " << position[Geom::Y] << " ";
}

void PathDescrCubicTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const& last) const
{
    // Dividing by 3 undoes the tangent form. With last = (0,0) and startTangent = (3,6) the first
    // control point is (1,2). A wrong `last` bends the curve without moving its end.
    Geom::Point const c1 = last + startTangent / 3;
    Geom::Point const c2 = position - endTangent / 3;
    s << "C " << c1[Geom::X] << " " << c1[Geom::Y] << " " << c2[Geom::X] << " " << c2[Geom::Y] << " "
      << position[Geom::X] << " " << position[Geom::Y] << " ";
}

void PathDescrArcTo::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "A " << rx << " " << ry << " " << angle << " " << (largeArc ? "1" : "0") << " " << (clockwise ? "0" : "1")
      << " " << position[Geom::X] << " " << position[Geom::Y] << " ";
}

void PathDescrClose::dumpSVG(Inkscape::SVGOStringStream& s, Geom::Point const&) const
{
    s << "z ";
}
