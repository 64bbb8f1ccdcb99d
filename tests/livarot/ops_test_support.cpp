#include "ops_test_support.h"

#include "shape_test_support.h"

#include <2geom/pathvector.h>

#include <cmath>

double pathArea(Path const& p)
{
    Geom::PathVector const pv = p.MakePathVector();
    double a = 0;
    for (auto const& path : pv) {
        std::vector<Geom::Point> pts;
        for (auto const& c : path) {
            int const n = c.isLineSegment() ? 1 : 256;
            for (int i = 0; i < n; ++i)
                pts.push_back(c.pointAt(double(i) / n));
        }
        if (!path.empty())
            pts.push_back(path.finalPoint());
        for (size_t i = 0; i + 1 < pts.size(); ++i)
            a -= Geom::cross(pts[i], pts[i + 1]);
        if (!pts.empty())
            a -= Geom::cross(pts.back(), pts.front());
    }
    return a / 2;
}

bool pathIsFinite(Path const& p)
{
    auto fin = [](Geom::Point const& q) { return std::isfinite(q[Geom::X]) && std::isfinite(q[Geom::Y]); };
    for (auto const& c : p.commands) {
        switch (c->type) {
        case descr_moveto:
            if (!fin(static_cast<PathDescrMoveTo*>(c.get())->position))
                return false;
            break;
        case descr_lineto:
            if (!fin(static_cast<PathDescrLineTo*>(c.get())->position))
                return false;
            break;
        case descr_cubicto: {
            auto* d = static_cast<PathDescrCubicTo*>(c.get());
            if (!fin(d->position) || !fin(d->startTangent) || !fin(d->endTangent))
                return false;
            break;
        }
        case descr_arcto: {
            auto* d = static_cast<PathDescrArcTo*>(c.get());
            if (!fin(d->position) || !std::isfinite(d->rx) || !std::isfinite(d->ry))
                return false;
            break;
        }
        default: break;
        }
    }
    return true;
}

Path polylinePath(std::vector<Geom::Point> const& pts, bool close)
{
    Path p;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i == 0)
            p.MoveTo(pts[i]);
        else
            p.LineTo(pts[i]);
    }
    if (close)
        p.Close();
    return p;
}

int strokeShape(Path& p, Shape& out, double halfWidth, JoinType join, ButtType butt, double miter, bool close)
{
    p.Convert(0.05);
    Shape raw;
    p.Stroke(&raw, close, halfWidth, join, butt, miter, false);
    return out.ConvertToShape(&raw, FillNonZero);
}
