/*
 * A bound on the rasterising work one path may cause, and on the work of one run of drawing.
 *
 * cairo's scan conversion costs about the number of edges active on each pixel row squared:
 * edges that cross each other have to be re-sorted row after row. An icon's paths have a few
 * dozen edges on a row, but a hostile path of a few hundred thousand long self-crossing
 * segments keeps cairo busy for a minute. Such a path is drawn thinned instead: every k-th
 * point of each sub-path is kept (and its last one), and when that is not enough, every m-th
 * sub-path. What real icons draw is never touched, as their cost stays orders of magnitude
 * below the bounds.
 */
#include "plutovg-private.h"

#include <math.h>
#include <stdlib.h>

/* Work units (active edges per row, squared, summed over rows) one fill, stroke or clip may
   cost, and one run of drawing in all. A run of the largest allowed cost takes cairo under a
   second on a small machine. */
#define PATH_WORK_BOUND 8.0e9
#define RUN_WORK_BOUND 32.0e9

static _Thread_local plutovg_work_budget_t* current_budget = NULL;

plutovg_work_budget_t* plutovg_work_budget_swap(plutovg_work_budget_t* budget)
{
    plutovg_work_budget_t* previous = current_budget;
    current_budget = budget;
    return previous;
}

void plutovg_work_budget_init(plutovg_work_budget_t* budget)
{
    budget->left = RUN_WORK_BOUND;
    budget->unmeasured = 0.0;
    budget->thinned = false;
}

typedef struct thinning {
    int segment_stride; /* keep every k-th segment of a sub-path, and its last */
    int subpath_stride; /* keep every m-th sub-path */
} thinning_t;

/* Receives the commands of the thinned path, with user-space points. */
typedef void (*emit_fn)(void* context, plutovg_path_command_t command, const plutovg_point_t* points, int npoints);

/* The drawing commands (lines and curves) from `index` up to the next move. */
static int segments_until_move(const plutovg_path_element_t* elements, int size, int index)
{
    int count = 0;
    while (index < size && elements[index].header.command != PLUTOVG_PATH_COMMAND_MOVE_TO) {
        plutovg_path_command_t command = elements[index].header.command;
        if (command == PLUTOVG_PATH_COMMAND_LINE_TO || command == PLUTOVG_PATH_COMMAND_CUBIC_TO)
            ++count;
        index += elements[index].header.length;
    }
    return count;
}

static void walk_thinned(const plutovg_path_t* path, thinning_t thinning, emit_fn emit, void* context)
{
    const plutovg_path_element_t* elements = path->elements;
    int subpath = 0, segment = 0, segments = segments_until_move(elements, path->size, 0);
    bool keep = true;
    for (int index = 0; index < path->size; index += elements[index].header.length) {
        plutovg_path_command_t command = elements[index].header.command;
        const plutovg_point_t* points = &elements[index + 1].point;
        int npoints = elements[index].header.length - 1;
        if (command == PLUTOVG_PATH_COMMAND_MOVE_TO) {
            if (index > 0)
                ++subpath;
            keep = subpath % thinning.subpath_stride == 0;
            segment = 0;
            segments = segments_until_move(elements, path->size, index + elements[index].header.length);
            if (keep)
                emit(context, command, points, npoints);
            continue;
        }
        if (!keep)
            continue;
        if (command == PLUTOVG_PATH_COMMAND_CLOSE) {
            emit(context, command, points, npoints);
            continue;
        }
        ++segment;
        if (thinning.segment_stride == 1)
            emit(context, command, points, npoints);
        else if (segment % thinning.segment_stride == 0 || segment == segments)
            emit(context, PLUTOVG_PATH_COMMAND_LINE_TO, &points[npoints - 1], 1);
    }
}

/* ---- estimating the work ---- */

typedef struct cost_walk {
    plutovg_matrix_t matrix;
    double* rows; /* edges starting (+) and ending (-) at each row, then active edges */
    int height;
    double widen;  /* device rows a stroke reaches beyond its segment */
    double weight; /* edges one segment makes */
    double linear; /* rows crossed, and one per segment */
    plutovg_point_t current, start;
} cost_walk_t;

static void cost_segment(cost_walk_t* walk, plutovg_point_t a, plutovg_point_t b)
{
    double top = fmin(a.y, b.y) - walk->widen;
    double bottom = fmax(a.y, b.y) + walk->widen;
    walk->linear += 1.0;
    if (!(bottom > 0.0) || !(top < walk->height))
        return;
    int first = (int)floor(fmax(top, 0.0));
    int last = (int)ceil(fmin(bottom, (double)walk->height));
    if (last <= first)
        last = first + 1;
    walk->rows[first] += walk->weight;
    walk->rows[last] -= walk->weight;
    walk->linear += last - first;
}

static void cost_emit(void* context, plutovg_path_command_t command, const plutovg_point_t* points, int npoints)
{
    cost_walk_t* walk = context;
    plutovg_point_t p[3];
    plutovg_matrix_map_points(&walk->matrix, points, p, npoints);
    switch (command) {
    case PLUTOVG_PATH_COMMAND_MOVE_TO:
        /* A fill closes every sub-path. */
        cost_segment(walk, walk->current, walk->start);
        walk->current = walk->start = p[0];
        break;
    case PLUTOVG_PATH_COMMAND_LINE_TO:
        cost_segment(walk, walk->current, p[0]);
        walk->current = p[0];
        break;
    case PLUTOVG_PATH_COMMAND_CUBIC_TO:
        /* The control polygon crosses every row the curve does. */
        cost_segment(walk, walk->current, p[0]);
        cost_segment(walk, p[0], p[1]);
        cost_segment(walk, p[1], p[2]);
        walk->current = p[2];
        break;
    case PLUTOVG_PATH_COMMAND_CLOSE:
        cost_segment(walk, walk->current, walk->start);
        walk->current = walk->start;
        break;
    }
}

/* The work of drawing the thinned path on `height` device rows; infinite when memory runs out. */
static double thinned_cost(const plutovg_path_t* path, const plutovg_matrix_t* matrix, int height, double widen,
                           double weight, thinning_t thinning)
{
    cost_walk_t walk = {*matrix, calloc((size_t)height + 2, sizeof(double)), height, widen, weight, 0.0, {0, 0},
                        {0, 0}};
    if (walk.rows == NULL)
        return INFINITY;
    walk_thinned(path, thinning, cost_emit, &walk);
    cost_segment(&walk, walk.current, walk.start);
    double cost = walk.linear, active = 0.0;
    for (int row = 0; row < height; ++row) {
        active += walk.rows[row];
        cost += active * active;
    }
    free(walk.rows);
    return cost;
}

/* The most work drawing a path of `path->size` elements can cause, found without walking it:
   each segment crosses at most every row, and at most every edge is active on a row. A move,
   line or close makes one segment with each element, a curve three with four elements. */
static double cost_ceiling(const plutovg_path_t* path, int height, double weight)
{
    const double segments = path->size + 1.0;
    const double edges = weight * segments;
    return segments * (height + 2.0) + height * edges * edges;
}

static void copy_emit(void* context, plutovg_path_command_t command, const plutovg_point_t* points, int npoints)
{
    if (command == PLUTOVG_PATH_COMMAND_MOVE_TO) {
        plutovg_path_move_to(context, points[0].x, points[0].y);
        return;
    }
    plutovg_point_t* slot = plutovg_path_add_command(context, command, npoints);
    if (slot == NULL)
        return;
    for (int i = 0; i < npoints; ++i)
        slot[i] = points[i];
}

plutovg_path_t* plutovg_budget_path(const plutovg_path_t* path, const plutovg_matrix_t* matrix, int height,
                                    double widen, double weight)
{
    plutovg_work_budget_t* run = current_budget;
    /* Work of unmeasured paths counts at its ceiling, so the run never believes it has more
       work left than it has. */
    const double left = run ? run->left - run->unmeasured : INFINITY;
    double bound = fmin(PATH_WORK_BOUND, left);
    if (height <= 0 || path->size == 0)
        return plutovg_path_reference((plutovg_path_t*)path);
    /* The paths of icons lie orders of magnitude below the bounds, and measuring their work
       costs a few per cent of drawing them: a path whose ceiling leaves the run a whole path's
       bound is drawn unmeasured. Later paths keep the bound they had until the ceilings
       approach the run's bound, from where they count in full and the run can only end early. */
    const double ceiling = cost_ceiling(path, height, weight);
    if (ceiling <= bound && left - ceiling >= PATH_WORK_BOUND) {
        if (run)
            run->unmeasured += ceiling;
        return plutovg_path_reference((plutovg_path_t*)path);
    }
    thinning_t thinning = {1, 1};
    double cost = thinned_cost(path, matrix, height, widen, weight, thinning);
    int segments = path->num_points, subpaths = path->num_contours > 0 ? path->num_contours : 1;
    while (cost > bound) {
        /* Thinning by k divides both the edges on a row and the rows' count of them by about k. */
        int factor = (int)fmin(ceil(sqrt(cost / bound)), 1 << 20);
        if (factor < 2)
            factor = 2;
        if (thinning.segment_stride < segments)
            thinning.segment_stride = (int)fmin((double)thinning.segment_stride * factor, (double)segments);
        else if (thinning.subpath_stride < subpaths)
            thinning.subpath_stride = (int)fmin((double)thinning.subpath_stride * factor, (double)subpaths);
        else
            break;
        cost = thinned_cost(path, matrix, height, widen, weight, thinning);
    }
    if (cost > bound) {
        if (run)
            run->thinned = true;
        return NULL;
    }
    if (run)
        run->left -= cost;
    if (thinning.segment_stride == 1 && thinning.subpath_stride == 1)
        return plutovg_path_reference((plutovg_path_t*)path);
    if (run)
        run->thinned = true;
    plutovg_path_t* thinned = plutovg_path_create();
    if (thinned)
        walk_thinned(path, thinning, copy_emit, thinned);
    return thinned;
}
