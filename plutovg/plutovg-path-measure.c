/* Extents and length of paths. */
#include "plutovg-private.h"

/* Running bounds of the points added so far. The edges mean nothing until any is set, which tells
   an empty box from one that holds just the origin. */
typedef struct {
    float l, t, r, b;
    bool any;
} box_t;

static void box_add(box_t* box, float x, float y)
{
    /* The first point replaces the zeros; merging with them would stretch each box to the origin. */
    if (!box->any) {
        box->l = box->r = x;
        box->t = box->b = y;
        box->any = true;
        return;
    }
    box->l = plutovg_min(box->l, x);
    box->r = plutovg_max(box->r, x);
    box->t = plutovg_min(box->t, y);
    box->b = plutovg_max(box->b, y);
}

static double cubic_at(double p0, double p1, double p2, double p3, double t)
{
    double u = 1.0 - t;
    return u * u * u * p0 + 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t * p3;
}

/* Parameters in (0, 1) where one coordinate of the cubic has a turning point. */
static int cubic_extrema(double p0, double p1, double p2, double p3, double roots[2])
{
    /* These are the coefficients of a*t*t + b*t + c, a third of the derivative. For 0, 1, 1, 0
       they are 0, -2 and 1, so the linear branch gives t = 0.5, where the curve reaches 0.75. */
    double a = -p0 + 3.0 * p1 - 3.0 * p2 + p3;
    double b = 2.0 * (p0 - 2.0 * p1 + p2);
    double c = p1 - p0;
    int count = 0;
    double t[2];
    int n = 0;
    /* A tiny a would make the quadratic formula divide by almost zero. If b is tiny too, no
       turning point is reported. */
    if (fabs(a) >= 1e-12) {
        double disc = b * b - 4.0 * a * c;
        if (disc >= 0.0) {
            double sq = sqrt(disc);
            t[n++] = (-b + sq) / (2.0 * a);
            t[n++] = (-b - sq) / (2.0 * a);
        }
    } else if (fabs(b) > 1e-12) {
        t[n++] = -c / b;
    }
    for (int i = 0; i < n; ++i) {
        if (t[i] > 0.0 && t[i] < 1.0)
            roots[count++] = t[i];
    }
    return count;
}

/* Adds the turning points but not the ends: the caller adds p[2], and p0 came in with the command
   before. Both coordinates are taken at the same t, so each added point lies on the curve. */
static void box_add_cubic(box_t* box, plutovg_point_t p0, const plutovg_point_t* p)
{
    double roots[2];
    int n = cubic_extrema(p0.x, p[0].x, p[1].x, p[2].x, roots);
    for (int i = 0; i < n; ++i)
        box_add(box, (float)cubic_at(p0.x, p[0].x, p[1].x, p[2].x, roots[i]),
                (float)cubic_at(p0.y, p[0].y, p[1].y, p[2].y, roots[i]));
    n = cubic_extrema(p0.y, p[0].y, p[1].y, p[2].y, roots);
    for (int i = 0; i < n; ++i)
        box_add(box, (float)cubic_at(p0.x, p[0].x, p[1].x, p[2].x, roots[i]),
                (float)cubic_at(p0.y, p[0].y, p[1].y, p[2].y, roots[i]));
}

static double distance(plutovg_point_t a, plutovg_point_t b)
{
    double dx = (double)b.x - a.x;
    double dy = (double)b.y - a.y;
    return sqrt(dx * dx + dy * dy);
}

/* Length of a cubic by uniform flattening; enough segments for icon-sized curves. */
static double cubic_length(plutovg_point_t p0, const plutovg_point_t* p)
{
    /* The control polygon is never shorter than the curve, so it serves as a size estimate. Two
       steps are taken per unit, from 8 to 256: a hull of 10.3 gives 20 steps. NaN fails both
       comparisons and keeps 8. */
    double hull = distance(p0, p[0]) + distance(p[0], p[1]) + distance(p[1], p[2]);
    /* Clamp before converting: a huge or NaN hull does not fit in an int. */
    double want = hull * 2.0;
    int steps = 8;
    if (want > 256.0)
        steps = 256;
    else if (want > 8.0)
        steps = (int)want;
    double length = 0.0;
    plutovg_point_t prev = p0;
    for (int i = 1; i <= steps; ++i) {
        double t = (double)i / steps;
        plutovg_point_t q = {(float)cubic_at(p0.x, p[0].x, p[1].x, p[2].x, t),
                             (float)cubic_at(p0.y, p[0].y, p[1].y, p[2].y, t)};
        length += distance(prev, q);
        prev = q;
    }
    return length;
}

/* Gathers box and length in one pass and returns the length; extents may be null. The tight flag
   affects the box alone: without it the control points are added, which encloses the curve but may
   be larger than it. */
float plutovg_path_extents(const plutovg_path_t* path, plutovg_rect_t* extents, bool tight)
{
    box_t box = {0, 0, 0, 0, false};
    double length = 0.0;
    plutovg_point_t current = {0, 0};
    plutovg_path_iterator_t it;
    plutovg_point_t points[3];
    plutovg_path_iterator_init(&it, path);
    while (plutovg_path_iterator_has_next(&it)) {
        switch (plutovg_path_iterator_next(&it, points)) {
        case PLUTOVG_PATH_COMMAND_MOVE_TO:
            box_add(&box, points[0].x, points[0].y);
            current = points[0];
            break;
        case PLUTOVG_PATH_COMMAND_LINE_TO:
        /* A close counts as a line to the point that the iterator puts in points[0]. */
        case PLUTOVG_PATH_COMMAND_CLOSE:
            box_add(&box, points[0].x, points[0].y);
            length += distance(current, points[0]);
            current = points[0];
            break;
        case PLUTOVG_PATH_COMMAND_CUBIC_TO:
            if (tight) {
                box_add(&box, points[2].x, points[2].y);
                box_add_cubic(&box, current, points);
            } else {
                for (int i = 0; i < 3; ++i)
                    box_add(&box, points[i].x, points[i].y);
            }
            length += cubic_length(current, points);
            current = points[2];
            break;
        }
    }

    if (extents) {
        if (box.any) {
            extents->x = box.l;
            extents->y = box.t;
            extents->w = box.r - box.l;
            extents->h = box.b - box.t;
        } else {
            extents->x = extents->y = extents->w = extents->h = 0;
        }
    }
    return (float)length;
}

/* The box is discarded here, so tight is false to skip the search for turning points. */
float plutovg_path_length(const plutovg_path_t* path)
{
    return plutovg_path_extents(path, NULL, false);
}
