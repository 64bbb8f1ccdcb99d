/* Reference-counted paths of move, line, cubic and close commands, and the figures built on them. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

/* Keeps a path as one flat array of elements in which a command is a header followed by its
   points, the header's length counting both. The building calls append through
   plutovg_path_add_command, and the quadratics, arcs, rectangles and ellipses break down into
   moves, lines, cubics and closes. Readers step from header to header by that length. A close
   stores a point too, so the last element of a built path is its current point, while start_point
   remembers where the next close returns to. A path is born with one reference and is freed when
   the count reaches zero. */
plutovg_path_t* plutovg_path_create(void)
{
    plutovg_path_t* path = calloc(1, sizeof(plutovg_path_t));
    if (path == NULL)
        return NULL;
    path->ref_count = 1;
    return path;
}

plutovg_path_t* plutovg_path_reference(plutovg_path_t* path)
{
    if (path)
        ++path->ref_count;
    return path;
}

void plutovg_path_destroy(plutovg_path_t* path)
{
    if (path == NULL || --path->ref_count > 0)
        return;
    free(path->elements);
    free(path);
}

int plutovg_path_get_reference_count(const plutovg_path_t* path)
{
    return path ? path->ref_count : 0;
}

/* The count returned is in elements, headers included, not in commands. The array handed out still
   belongs to the path: an append may move it and the last destroy frees it. */
int plutovg_path_get_elements(const plutovg_path_t* path, const plutovg_path_element_t** elements)
{
    if (path == NULL) {
        if (elements)
            *elements = NULL;
        return 0;
    }
    if (elements)
        *elements = path->elements;
    return path->size;
}

/* Makes room for `count` more elements by doubling from 16, which keeps repeated appends cheap.
   With size 14, capacity 16 and count 10, 24 elements are needed and the capacity becomes 32. When
   it returns false the path is unchanged. */
static bool path_grow(plutovg_path_t* path, int count)
{
    if (count <= path->capacity - path->size)
        return true;
    /* Limiting the total to half the int range keeps both size + count and the doubling below from
       overflowing. */
    if (count > INT32_MAX / 2 - path->size)
        return false;
    int capacity = path->capacity == 0 ? 16 : path->capacity;
    while (capacity < path->size + count) {
        if (capacity > INT32_MAX / 2)
            return false;
        capacity *= 2;
    }
    /* The result goes to a local first, because a failed realloc leaves the old block alive and
       the path must keep pointing at it. */
    plutovg_path_element_t* elements = realloc(path->elements, (size_t)capacity * sizeof(plutovg_path_element_t));
    if (elements == NULL)
        return false;
    path->elements = elements;
    path->capacity = capacity;
    return true;
}

void plutovg_path_reserve(plutovg_path_t* path, int count)
{
    if (path && count > 0)
        path_grow(path, count);
}

/* The slots come back unset, so the caller must fill all `npoints` of them before anything reads
   the path, and must drop the pointer before the next append, which may move the array. A cubic
   asks for 3 points and takes 4 elements. Contour and curve counts are left to the caller. */
plutovg_point_t* plutovg_path_add_command(plutovg_path_t* path, plutovg_path_command_t command, int npoints)
{
    if (!path_grow(path, npoints + 1))
        return NULL;
    plutovg_path_element_t* header = path->elements + path->size;
    header->header.command = command;
    header->header.length = npoints + 1;
    path->size += npoints + 1;
    path->num_points += npoints;
    /* The union's point member and header share storage; points follow the header. */
    return &header[1].point;
}

void plutovg_path_get_current_point(const plutovg_path_t* path, float* x, float* y)
{
    float cx = 0, cy = 0;
    /* The last element is a point, not a header, because each command built here ends with one.
       After a close it is the start of the contour; an empty path reports the origin. */
    if (path && path->size > 0) {
        cx = path->elements[path->size - 1].point.x;
        cy = path->elements[path->size - 1].point.y;
    }
    if (x)
        *x = cx;
    if (y)
        *y = cy;
}

void plutovg_path_move_to(plutovg_path_t* path, float x, float y)
{
    if (path == NULL)
        return;
    plutovg_point_t* points = plutovg_path_add_command(path, PLUTOVG_PATH_COMMAND_MOVE_TO, 1);
    if (points == NULL)
        return;
    points[0].x = x;
    points[0].y = y;
    /* Kept apart from the array so that a close can find it without searching back for the last
       move. */
    path->start_point = points[0];
    path->num_contours += 1;
}

/* A line, curve or arc on an empty path starts from the origin, so that a segment has a move
   before it. */
static void ensure_current_point(plutovg_path_t* path)
{
    if (path->size == 0)
        plutovg_path_move_to(path, 0, 0);
}

void plutovg_path_line_to(plutovg_path_t* path, float x, float y)
{
    if (path == NULL)
        return;
    ensure_current_point(path);
    plutovg_point_t* points = plutovg_path_add_command(path, PLUTOVG_PATH_COMMAND_LINE_TO, 1);
    if (points == NULL)
        return;
    points[0].x = x;
    points[0].y = y;
}

void plutovg_path_quad_to(plutovg_path_t* path, float x1, float y1, float x2, float y2)
{
    if (path == NULL)
        return;
    float x0, y0;
    ensure_current_point(path);
    plutovg_path_get_current_point(path, &x0, &y0);
    /* The exact cubic of a quadratic: controls two thirds of the way towards the quadratic control. */
    float cx1 = x0 + 2.0f / 3.0f * (x1 - x0);
    float cy1 = y0 + 2.0f / 3.0f * (y1 - y0);
    float cx2 = x2 + 2.0f / 3.0f * (x1 - x2);
    float cy2 = y2 + 2.0f / 3.0f * (y1 - y2);
    /* In one coordinate, a start of 0, a control of 3 and an end of 6 give cubic controls at 2 and
       4. */
    plutovg_path_cubic_to(path, cx1, cy1, cx2, cy2, x2, y2);
}

void plutovg_path_cubic_to(plutovg_path_t* path, float x1, float y1, float x2, float y2, float x3, float y3)
{
    if (path == NULL)
        return;
    ensure_current_point(path);
    plutovg_point_t* points = plutovg_path_add_command(path, PLUTOVG_PATH_COMMAND_CUBIC_TO, 3);
    if (points == NULL)
        return;
    points[0].x = x1;
    points[0].y = y1;
    points[1].x = x2;
    points[1].y = y2;
    points[2].x = x3;
    points[2].y = y3;
    path->num_curves += 1;
}

/* Storing the start point with the close makes it the current point, so a line that follows
   without a move continues from there. An empty path has nothing to close and stays empty. */
void plutovg_path_close(plutovg_path_t* path)
{
    if (path == NULL || path->size == 0)
        return;
    plutovg_point_t* points = plutovg_path_add_command(path, PLUTOVG_PATH_COMMAND_CLOSE, 1);
    if (points == NULL)
        return;
    points[0] = path->start_point;
}

/* One arc piece of at most 90 degrees on the unit circle, mapped to the ellipse by `m`. */
static void add_unit_arc_piece(plutovg_path_t* path, const plutovg_matrix_t* m, double a0, double a1)
{
    /* Distance from each end to its control point along the tangent, about 0.5523 for a quarter
       turn. It takes the sign of a1 - a0, so pieces running backwards need no separate case. The
       piece's start is not written: the current point must already lie there. */
    double k = 4.0 / 3.0 * tan((a1 - a0) / 4.0);
    double c0 = cos(a0), s0 = sin(a0);
    double c1 = cos(a1), s1 = sin(a1);
    plutovg_point_t p[3] = {{(float)(c0 - k * s0), (float)(s0 + k * c0)},
                            {(float)(c1 + k * s1), (float)(s1 - k * c1)},
                            {(float)c1, (float)s1}};
    plutovg_matrix_map_points(m, p, p, 3);
    plutovg_path_cubic_to(path, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
}

/* Turns an SVG end-point arc into one to four cubics: it finds the centre, then the start angle
   and sweep, and cuts the sweep into equal pieces. The angle goes straight to sin and cos, so it
   is in radians, unlike the degrees in plutovg_path_segment_t. */
void plutovg_path_arc_to(plutovg_path_t* path, float rx, float ry, float angle, bool large_arc_flag, bool sweep_flag,
                         float x, float y)
{
    if (path == NULL)
        return;
    float cx, cy;
    ensure_current_point(path);
    plutovg_path_get_current_point(path, &cx, &cy);
    if (cx == x && cy == y)
        return;

    double x0 = cx, y0 = cy;
    double x1 = x, y1 = y;
    double rxd = fabs((double)rx);
    double ryd = fabs((double)ry);
    /* An ellipse without a usable size or rotation becomes a straight line, which also keeps the
       divisions by the radii below away from zero. */
    if (rxd == 0.0 || ryd == 0.0 || !isfinite(rxd) || !isfinite(ryd) || !isfinite(angle)) {
        plutovg_path_line_to(path, x, y);
        return;
    }

    /* Centre parameterisation (SVG implementation notes, F.6.5). */
    double sin_th = sin(angle);
    double cos_th = cos(angle);
    double dx2 = (x0 - x1) / 2.0;
    double dy2 = (y0 - y1) / 2.0;
    /* Half the chord, turned into the ellipse's own axes, where the rotation drops out of the
       equations. */
    double x1p = cos_th * dx2 + sin_th * dy2;
    double y1p = -sin_th * dx2 + cos_th * dy2;

    /* Above 1 the radii are too short to span the two ends, and both grow by the same factor until
       they just do. For a chord of 10 with radii of 3, lambda is 25/9 and the radii become 5. */
    double lambda = (x1p * x1p) / (rxd * rxd) + (y1p * y1p) / (ryd * ryd);
    if (lambda > 1.0) {
        double s = sqrt(lambda);
        rxd *= s;
        ryd *= s;
    }

    double num = rxd * rxd * ryd * ryd - rxd * rxd * y1p * y1p - ryd * ryd * x1p * x1p;
    double den = rxd * rxd * y1p * y1p + ryd * ryd * x1p * x1p;
    double coef = 0.0;
    /* After the radii were enlarged, num is zero up to rounding and may come out slightly
       negative. The coefficient then stays 0 and the centre falls on the middle of the chord,
       instead of a NaN from sqrt. */
    if (num > 0.0 && den > 0.0)
        coef = sqrt(num / den);
    /* Two ellipses pass through both ends; the sign selects the centre that fits the flags. From
       (1,0) to (0,1) with radii 1, sweep set and large arc clear, coef stays 1, the centre is
       (0,0) and the sweep a quarter turn. */
    if (large_arc_flag == sweep_flag)
        coef = -coef;
    double cxp = coef * (rxd * y1p / ryd);
    double cyp = coef * -(ryd * x1p / rxd);
    double ccx = cos_th * cxp - sin_th * cyp + (x0 + x1) / 2.0;
    double ccy = sin_th * cxp + cos_th * cyp + (y0 + y1) / 2.0;

    double ux = (x1p - cxp) / rxd, uy = (y1p - cyp) / ryd;
    double vx = (-x1p - cxp) / rxd, vy = (-y1p - cyp) / ryd;
    double theta1 = atan2(uy, ux);
    double dtheta = atan2(vy, vx) - theta1;
    /* The difference of two atan2 results may run the wrong way round. From 170 to -170 degrees it
       is -340, which a set sweep flag turns into +20. */
    if (sweep_flag && dtheta < 0.0)
        dtheta += 2.0 * M_PI;
    else if (!sweep_flag && dtheta > 0.0)
        dtheta -= 2.0 * M_PI;

    /* The small tolerance stops rounding from adding a piece: a half turn computed a hair too
       large still gives 2, not 3. */
    int segments = (int)ceil(fabs(dtheta) / (M_PI / 2.0) - 1e-7);
    if (segments < 1)
        segments = 1;
    if (segments > 4)
        segments = 4;

    plutovg_matrix_t m;
    /* Scales the unit circle by the radii, rotates it and moves it to the centre, so the pieces
       can be computed on the plain circle. */
    plutovg_matrix_init(&m, (float)(rxd * cos_th), (float)(rxd * sin_th), (float)(-ryd * sin_th), (float)(ryd * cos_th),
                        (float)ccx, (float)ccy);
    double step = dtheta / segments;
    for (int i = 0; i < segments; ++i) {
        double a0 = theta1 + i * step;
        double a1 = theta1 + (i + 1) * step;
        add_unit_arc_piece(path, &m, a0, a1);
    }

    /* Land exactly on the requested end point despite rounding. */
    if (path->size > 0) {
        path->elements[path->size - 1].point.x = x;
        path->elements[path->size - 1].point.y = y;
    }
}

void plutovg_path_add_rect(plutovg_path_t* path, float x, float y, float w, float h)
{
    if (path == NULL)
        return;
    /* Five commands of a header and one point each, allocated in one go. The result is not needed,
       since each append checks for room itself. */
    plutovg_path_reserve(path, 5 * 2);
    plutovg_path_move_to(path, x, y);
    plutovg_path_line_to(path, x + w, y);
    plutovg_path_line_to(path, x + w, y + h);
    plutovg_path_line_to(path, x, y + h);
    plutovg_path_close(path);
}

void plutovg_path_add_round_rect(plutovg_path_t* path, float x, float y, float w, float h, float rx, float ry)
{
    if (path == NULL)
        return;
    /* Half a side is the most a corner may take, so neighbouring corners meet without overlapping:
       a width of 10 cuts a radius of 8 to 5. */
    rx = plutovg_min(fabsf(rx), fabsf(w) * 0.5f);
    ry = plutovg_min(fabsf(ry), fabsf(h) * 0.5f);
    /* Written as a negation so that a NaN left by a NaN side also takes the plain rectangle. */
    if (!(rx > 0.0f) || !(ry > 0.0f)) {
        plutovg_path_add_rect(path, x, y, w, h);
        return;
    }

    float right = x + w;
    float bottom = y + h;
    float cpx = rx * PLUTOVG_KAPPA;
    float cpy = ry * PLUTOVG_KAPPA;
    /* Six commands of two elements (a move, four lines, a close) and four cubics of four. */
    plutovg_path_reserve(path, 6 * 2 + 4 * 4);
    /* Starts on the top edge just after the first corner. The last cubic returns to this very
       point, so the close adds no visible edge. */
    plutovg_path_move_to(path, x + rx, y);
    plutovg_path_line_to(path, right - rx, y);
    plutovg_path_cubic_to(path, right - rx + cpx, y, right, y + ry - cpy, right, y + ry);
    plutovg_path_line_to(path, right, bottom - ry);
    plutovg_path_cubic_to(path, right, bottom - ry + cpy, right - rx + cpx, bottom, right - rx, bottom);
    plutovg_path_line_to(path, x + rx, bottom);
    plutovg_path_cubic_to(path, x + rx - cpx, bottom, x, bottom - ry + cpy, x, bottom - ry);
    plutovg_path_line_to(path, x, y + ry);
    plutovg_path_cubic_to(path, x, y + ry - cpy, x + rx - cpx, y, x + rx, y);
    plutovg_path_close(path);
}

void plutovg_path_add_ellipse(plutovg_path_t* path, float cx, float cy, float rx, float ry)
{
    if (path == NULL)
        return;
    float left = cx - rx, top = cy - ry;
    float right = cx + rx, bottom = cy + ry;
    float cpx = rx * PLUTOVG_KAPPA;
    float cpy = ry * PLUTOVG_KAPPA;
    plutovg_path_reserve(path, 2 * 2 + 4 * 4);
    /* As SVG lays out an ellipse, so dashes start where viewers start them: at the right-most
     * point, going towards the bottom. */
    plutovg_path_move_to(path, right, cy);
    plutovg_path_cubic_to(path, right, cy + cpy, cx + cpx, bottom, cx, bottom);
    plutovg_path_cubic_to(path, cx - cpx, bottom, left, cy + cpy, left, cy);
    plutovg_path_cubic_to(path, left, cy - cpy, cx - cpx, top, cx, top);
    plutovg_path_cubic_to(path, cx + cpx, top, right, cy - cpy, right, cy);
    plutovg_path_close(path);
}

void plutovg_path_add_circle(plutovg_path_t* path, float cx, float cy, float r)
{
    plutovg_path_add_ellipse(path, cx, cy, r, r);
}

void plutovg_path_add_arc(plutovg_path_t* path, float cx, float cy, float r, float a0, float a1, bool ccw)
{
    if (path == NULL || !isfinite(a0) || !isfinite(a1) || !isfinite(r))
        return;
    double da = (double)a1 - a0;
    double full = 2.0 * M_PI;
    if (fabs(da) > full)
        da = da > 0 ? full : -full;
    /* The flag decides the sign of the sweep: positive without ccw, negative with it. From 0 to
       -90 degrees without ccw the sweep becomes 270 degrees, drawn as three pieces. */
    if (!ccw && da < 0)
        da += full;
    else if (ccw && da > 0)
        da -= full;

    float sx = cx + r * cosf(a0);
    float sy = cy + r * sinf(a0);
    /* An existing path is joined to the arc's start by a line; an empty one begins there. Either
       way the current point is where the first piece expects it. */
    if (path->size == 0)
        plutovg_path_move_to(path, sx, sy);
    else
        plutovg_path_line_to(path, sx, sy);
    if (da == 0.0)
        return;

    int segments = (int)ceil(fabs(da) / (M_PI / 2.0) - 1e-7);
    if (segments < 1)
        segments = 1;
    plutovg_matrix_t m;
    plutovg_matrix_init(&m, r, 0, 0, r, cx, cy);
    double step = da / segments;
    for (int i = 0; i < segments; ++i)
        add_unit_arc_piece(path, &m, a0 + i * step, a0 + (i + 1) * step);
}

void plutovg_path_add_path(plutovg_path_t* path, const plutovg_path_t* source, const plutovg_matrix_t* matrix)
{
    if (path == NULL || source == NULL || source->size == 0)
        return;
    /* Room is made before anything is copied, so a failure leaves the path as it was. Because
       source->elements is read after this, a path can also be appended to itself. */
    if (!path_grow(path, source->size))
        return;
    int start = path->size;
    memcpy(path->elements + start, source->elements, (size_t)source->size * sizeof(plutovg_path_element_t));
    path->size += source->size;
    path->num_points += source->num_points;
    path->num_contours += source->num_contours;
    path->num_curves += source->num_curves;
    /* A close added later must return to the start of the appended path's last contour, so this
       point goes through the matrix as well. */
    path->start_point = source->start_point;
    if (matrix) {
        /* Begins at the first appended element, leaving earlier ones alone. Counting j from 1
           skips the header, whose storage must not be mapped as a point. */
        for (int i = start; i < path->size; i += path->elements[i].header.length) {
            for (int j = 1; j < path->elements[i].header.length; ++j)
                plutovg_matrix_map_point(matrix, &path->elements[i + j].point, &path->elements[i + j].point);
        }
        plutovg_matrix_map_point(matrix, &path->start_point, &path->start_point);
    }
}

void plutovg_path_transform(plutovg_path_t* path, const plutovg_matrix_t* matrix)
{
    if (path == NULL || matrix == NULL)
        return;
    for (int i = 0; i < path->size; i += path->elements[i].header.length) {
        for (int j = 1; j < path->elements[i].header.length; ++j)
            plutovg_matrix_map_point(matrix, &path->elements[i + j].point, &path->elements[i + j].point);
    }
    /* Without this a close after the transform would go back to the unmapped start. */
    plutovg_matrix_map_point(matrix, &path->start_point, &path->start_point);
}

/* Keeps the array and its capacity for the next figure. Everyone holding a reference sees the path
   emptied. */
void plutovg_path_reset(plutovg_path_t* path)
{
    if (path == NULL)
        return;
    path->size = 0;
    path->num_points = 0;
    path->num_contours = 0;
    path->num_curves = 0;
    path->start_point.x = 0;
    path->start_point.y = 0;
}

plutovg_path_t* plutovg_path_clone(const plutovg_path_t* path)
{
    if (path == NULL)
        return NULL;
    plutovg_path_t* clone = plutovg_path_create();
    if (clone == NULL)
        return NULL;
    /* Brings over the counters and start point along with the elements; the copy has its own array
       and a single reference. */
    plutovg_path_add_path(clone, path, NULL);
    return clone;
}

/* Borrows the path's array without taking a reference, so the path must outlive the iteration and
   not be appended to meanwhile. A NULL path gives an iteration with no commands. */
void plutovg_path_iterator_init(plutovg_path_iterator_t* it, const plutovg_path_t* path)
{
    it->elements = path ? path->elements : NULL;
    it->size = path ? path->size : 0;
    it->index = 0;
}

bool plutovg_path_iterator_has_next(const plutovg_path_iterator_t* it)
{
    return it->index < it->size;
}

/* Call it after has_next returned true, since the header is read unchecked. A cubic, of length 4,
   fills three points and moves the index by 4; a move, line or close fills just points[0]. */
plutovg_path_command_t plutovg_path_iterator_next(plutovg_path_iterator_t* it, plutovg_point_t points[3])
{
    const plutovg_path_element_t* elements = it->elements + it->index;
    plutovg_path_command_t command = elements[0].header.command;
    int npoints = elements[0].header.length - 1;
    for (int i = 0; i < npoints && i < 3; ++i)
        points[i] = elements[1 + i].point;
    it->index += elements[0].header.length;
    return command;
}
