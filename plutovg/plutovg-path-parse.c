/* Reading SVG path data into a path. */
#include "plutovg-private.h"
#include "plutovg-readers.h"

bool plutovg_path_parse(plutovg_path_t* path, const char* data, int length)
{
    if (path == NULL)
        return false;
    plutovg_path_reader_t reader;
    plutovg_path_reader_init(&reader, data, (size_t)plutovg_text_length(data, length), PLUTOVG_PATH_DATA_SVG, 0, 0);
    plutovg_path_segment_t s;
    bool closed = false; /* a close was the last command */
    while (plutovg_path_reader_next(&reader, &s)) {
        /* A drawing command right after a close starts a new sub-path at the close point. */
        if (closed && s.kind != 'M' && s.kind != 'Z')
            plutovg_path_move_to(path, (float)reader.start_x, (float)reader.start_y);
        closed = false;
        switch (s.kind) {
        case 'M': plutovg_path_move_to(path, (float)s.x, (float)s.y); break;
        case 'L': plutovg_path_line_to(path, (float)s.x, (float)s.y); break;
        case 'C':
            plutovg_path_cubic_to(path, (float)s.x1, (float)s.y1, (float)s.x2, (float)s.y2, (float)s.x, (float)s.y);
            break;
        case 'Q': plutovg_path_quad_to(path, (float)s.x1, (float)s.y1, (float)s.x, (float)s.y); break;
        case 'A':
            plutovg_path_arc_to(path, (float)s.rx, (float)s.ry, PLUTOVG_DEG2RAD((float)s.angle), s.large_arc, s.sweep,
                                (float)s.x, (float)s.y);
            break;
        default:
            plutovg_path_close(path);
            closed = true;
            break;
        }
    }
    return reader.error == PLUTOVG_PATH_DATA_OK;
}
