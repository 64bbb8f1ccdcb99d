// The command list as SVG path data.
#include "Path.h"

#include "SVGOStringStream.h"

std::string Path::svg_dump_path(int significantDigits) const
{
    Inkscape::SVGOStringStream os;
    os.precision(significantDigits);
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        // Each command is given the point where the previous one ended; the first has none and
        // gets the origin.
        Geom::Point const prev = (i == 0) ? Geom::Point(0, 0) : PrevPoint(i - 1);
        commands[i]->dumpSVG(os, prev);
    }
    return os.str();
}
