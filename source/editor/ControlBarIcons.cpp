#include "ControlBarIcons.h"

namespace {

// A thick stroke ending at x = 14 with the given cap, and a thin mark where the path ends, so
// that the three caps differ by what lies beyond the mark.
wxString capIcon(const char* cap)
{
    return wxString::Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                            "viewBox=\"0 0 24 24\"><path d=\"M2 12H14\" fill=\"none\" stroke=\"#000000\" "
                            "stroke-opacity=\".55\" stroke-width=\"10\" stroke-linecap=\"%s\"/>"
                            "<path d=\"M2 12H14M14 5V19\" fill=\"none\" stroke=\"#000000\" "
                            "stroke-width=\"1.5\"/></svg>",
                            cap);
}

// A thick corner with the given join, and its thin centre line.
wxString joinIcon(const char* join)
{
    return wxString::Format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" "
                            "viewBox=\"0 0 24 24\"><path d=\"M6 22V8H22\" fill=\"none\" stroke=\"#000000\" "
                            "stroke-opacity=\".55\" stroke-width=\"8\" stroke-linejoin=\"%s\"/>"
                            "<path d=\"M6 22V8H22\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1.5\"/>"
                            "</svg>",
                            join);
}

}  // namespace

const std::array<wxString, 3>& lineCapIconTexts()
{
    static const std::array<wxString, 3> texts{capIcon("butt"), capIcon("round"), capIcon("square")};
    return texts;
}

const std::array<wxString, 3>& lineJoinIconTexts()
{
    static const std::array<wxString, 3> texts{joinIcon("miter"), joinIcon("round"), joinIcon("bevel")};
    return texts;
}
