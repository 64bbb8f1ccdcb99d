// Exchange of command lists with lib2geom path vectors.
#include "Path.h"

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/exception.h>
#include <2geom/sbasis-to-bezier.h>

#include <cmath>

namespace {

// lib2geom's conversion of a curve to cubics works within an absolute tolerance: this one for
// icon-sized curves, and this share of the curve's extent for huge ones, so that the number of
// pieces stays bounded.
constexpr double kCubicConversionTolerance = 0.1;
constexpr double kCubicConversionShare = 1e-7;

}  // namespace

bool is_straight_curve(Geom::Curve const& c)
{
    if (dynamic_cast<Geom::LineSegment const*>(&c))
        return true;
    auto const* b = dynamic_cast<Geom::BezierCurve const*>(&c);
    if (!b)
        return false;
    if (b->size() < 3)
        return true;
    Geom::Point const initial = b->initialPoint();
    Geom::Point const final_ = b->finalPoint();
    Geom::Point const chord = final_ - initial;
    double const c2 = Geom::dot(chord, chord);
    for (unsigned i = 1; i + 1 < b->size(); ++i) {
        Geom::Point const p = (*b)[i];
        Geom::Point nearest = initial;
        if (c2 > 0) {
            double const t = Geom::dot(p - initial, chord) / c2;
            nearest = initial + t * chord;
        }
        if (Geom::L2(p - nearest) > kNumericZero)
            return false;
    }
    return true;
}

Geom::Path curve_to_cubics(Geom::Curve const& c)
{
    try {
        Geom::Rect const box = c.boundsFast();
        double const extent = std::max(box.width(), box.height());
        if (std::isfinite(extent)) {
            double const tolerance = std::max(kCubicConversionTolerance, extent * kCubicConversionShare);
            return Geom::path_from_sbasis(c.toSBasis(), tolerance, true);
        }
    } catch (Geom::Exception const&) {}
    Geom::Path chord(c.initialPoint());
    chord.appendNew<Geom::LineSegment>(c.finalPoint());
    return chord;
}

Geom::PathVector Path::MakePathVector() const
{
    Geom::PathVector pv;
    if (!AllFinite())
        return pv;  // lib2geom cannot hold such curves (it throws on the first one)
    Geom::Path* current = nullptr;
    Geom::Point last(0, 0);
    // A list that does not begin with a move starts implicitly at the origin.
    auto ensurePath = [&]() {
        if (!current) {
            pv.push_back(Geom::Path(last));
            current = &pv.back();
        }
    };
    for (auto const& c : commands) {
        switch (c->type) {
        case descr_moveto: {
            auto const* d = static_cast<PathDescrMoveTo const*>(c.get());
            pv.push_back(Geom::Path(d->position));
            current = &pv.back();
            last = d->position;
            break;
        }
        case descr_lineto: {
            auto const* d = static_cast<PathDescrLineTo const*>(c.get());
            ensurePath();
            current->appendNew<Geom::LineSegment>(d->position);
            last = d->position;
            break;
        }
        case descr_cubicto: {
            auto const* d = static_cast<PathDescrCubicTo const*>(c.get());
            ensurePath();
            current->appendNew<Geom::CubicBezier>(last + d->startTangent / 3, d->position - d->endTangent / 3,
                                                  d->position);
            last = d->position;
            break;
        }
        case descr_arcto: {
            auto const* d = static_cast<PathDescrArcTo const*>(c.get());
            ensurePath();
            try {
                current->appendNew<Geom::EllipticalArc>(d->rx, d->ry, d->angle * M_PI / 180.0, d->largeArc,
                                                        !d->clockwise, d->position);
            } catch (Geom::Exception const&) {
                // An ellipse lib2geom cannot represent (absurd radii): draw the chord.
                current->appendNew<Geom::LineSegment>(d->position);
            }
            last = d->position;
            break;
        }
        case descr_close:
            if (current) {
                current->close(true);
                last = current->initialPoint();
                // Further segments without a move start a new path at the start point.
                current = nullptr;
            }
            break;
        default: break;
        }
    }
    return pv;
}

void Path::AddCurve(Geom::Curve const& c)
{
    if (auto const* line = dynamic_cast<Geom::LineSegment const*>(&c)) {
        LineTo(line->finalPoint());
        return;
    }
    if (auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&c)) {
        if (is_straight_curve(*cubic)) {
            LineTo(cubic->finalPoint());
        } else {
            Geom::Point const p0 = (*cubic)[0], p1 = (*cubic)[1], p2 = (*cubic)[2], p3 = (*cubic)[3];
            CubicTo(p3, 3 * (p1 - p0), 3 * (p3 - p2));
        }
        return;
    }
    if (auto const* arc = dynamic_cast<Geom::EllipticalArc const*>(&c)) {
        double theta = arc->rotationAngle().radians0();
        if (theta >= M_PI)
            theta -= 2 * M_PI;
        ArcTo(arc->finalPoint(), arc->ray(Geom::X), arc->ray(Geom::Y), theta * 180.0 / M_PI, arc->largeArc(),
              !arc->sweep());
        return;
    }
    Geom::Path const cubics = curve_to_cubics(c);
    // Iterating a lib2geom path includes its closing segment when it is not degenerate.
    for (Geom::Curve const& piece : cubics)
        AddCurve(piece);
}

void Path::LoadPath(Geom::Path const& path, Geom::Affine const& tr, bool doTransformation, bool append)
{
    if (!append) {
        SetBackData(false);
        Reset();
    }
    if (path.empty())
        return;  // holds nothing but its closing segment
    Geom::Path pathtr = path;
    if (doTransformation) {
        try {
            pathtr *= tr;
        } catch (Geom::Exception const&) {
            return;  // a transform lib2geom cannot apply (degenerate ellipse): nothing added
        }
    }
    MoveTo(pathtr.initialPoint());
    // The iteration includes the closing segment when it is not degenerate.
    for (Geom::Curve const& c : pathtr)
        AddCurve(c);
    if (pathtr.closed())
        Close();
}

void Path::LoadPathVector(Geom::PathVector const& pv)
{
    LoadPathVector(pv, Geom::Affine(), false);
}

void Path::LoadPathVector(Geom::PathVector const& pv, Geom::Affine const& tr, bool doTransformation)
{
    SetBackData(false);
    Reset();
    for (Geom::Path const& p : pv)
        LoadPath(p, tr, doTransformation, true);
}

void Path::LoadPathVector(Geom::PathVector const& pv, std::vector<Geom::PathVectorTime> const& cuts)
{
    SetBackData(false);
    Reset();
    forcedSubdivisions.reserve(cuts.size());
    std::size_t nextCut = 0;
    for (std::size_t i = 0; i < pv.size(); ++i) {
        Geom::Path const& path = pv[i];
        // Cuts before this path (out of order) cannot apply any more.
        while (nextCut < cuts.size() && cuts[nextCut].path_index < i)
            ++nextCut;
        if (path.empty())
            continue;
        MoveTo(path.initialPoint());
        std::size_t const count = path.size_default();  // closing segment included when not degenerate
        for (std::size_t j = 0; j < count; ++j) {
            AddCurve(path[j]);
            int const last = static_cast<int>(commands.size()) - 1;
            while (nextCut < cuts.size() && cuts[nextCut].path_index == i && cuts[nextCut].curve_index <= j) {
                if (cuts[nextCut].curve_index == j)
                    forcedSubdivisions.push_back({last, cuts[nextCut].t});
                ++nextCut;
            }
        }
        if (path.closed())
            Close();
    }
}
