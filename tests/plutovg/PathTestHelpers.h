// Helpers shared by the plutovg tests: owning handles and a readable dump of a path.
#pragma once

#include "plutovg.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Owns a path through a unique_ptr and flattens it into text by way of a copied command list, so
// that a test can compare a whole path with one string.
struct PathDeleter {
    void operator()(plutovg_path_t* p) const { plutovg_path_destroy(p); }
};
using PathPtr = std::unique_ptr<plutovg_path_t, PathDeleter>;

inline PathPtr makePath()
{
    return PathPtr(plutovg_path_create());
}

struct Command {
    plutovg_path_command_t command;
    std::vector<plutovg_point_t> points;
};

inline std::vector<Command> commandsOf(const plutovg_path_t* path)
{
    std::vector<Command> out;
    plutovg_path_iterator_t it;
    plutovg_path_iterator_init(&it, path);
    plutovg_point_t pts[3];
    while (plutovg_path_iterator_has_next(&it)) {
        auto cmd = plutovg_path_iterator_next(&it, pts);
        // A cubic fills three points and the other commands one, close included, hence the 0,0
        // after Z.
        out.push_back({cmd, std::vector<plutovg_point_t>(pts, pts + (cmd == PLUTOVG_PATH_COMMAND_CUBIC_TO ? 3 : 1))});
    }
    return out;
}

// "M0,0 L10,0 C1,2 3,4 5,6 Z0,0" with numbers rounded to 3 decimals.
inline std::string describe(const plutovg_path_t* path)
{
    std::string s;
    char buf[64];
    for (const auto& c : commandsOf(path)) {
        if (!s.empty())
            s += ' ';
        // The command's numeric value is the index, so the letters must keep the enum's order.
        s += "MLCZ"[c.command];
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Adding 0.0 drops the sign of a negative zero: -0.0001 rounds to -0, which %g would
            // print as "-0".
            std::snprintf(buf, sizeof buf, "%s%g,%g", i ? " " : "", std::round(c.points[i].x * 1000) / 1000 + 0.0,
                          std::round(c.points[i].y * 1000) / 1000 + 0.0);
            s += buf;
        }
    }
    return s;
}
