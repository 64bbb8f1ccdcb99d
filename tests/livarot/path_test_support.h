// Building and reading paths in the path tests.
#ifndef TESTS_LIVAROT_PATH_TEST_SUPPORT_H
#define TESTS_LIVAROT_PATH_TEST_SUPPORT_H

#include "Path.h"

#include <vector>

// The closed square from (0, 0) to (side, side), drawn towards +x first.
inline Path squarePath(double side)
{
    Path p;
    p.MoveTo({0, 0});
    p.LineTo({side, 0});
    p.LineTo({side, side});
    p.LineTo({0, side});
    p.Close();
    return p;
}

// The type of every command, in order.
inline std::vector<int> commandTypes(Path const& p)
{
    std::vector<int> t;
    for (auto const& c : p.commands)
        t.push_back(c->type);
    return t;
}

// How many commands are of `type`.
inline int countType(Path const& p, int type)
{
    int n = 0;
    for (auto const& c : p.commands)
        n += c->type == type;
    return n;
}

#endif
