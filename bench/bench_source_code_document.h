#pragma once
// A document whose minified text passes 200 KB, as the source-code benchmarks take it: rotated
// gradients, url fills and paths of a few dozen commands, as drawn icons have. Its moved form
// differs as a command leaves it: the first path starts a unit further right.
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <string>

inline std::string sourceCodeBenchSvg(bool moved = false)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"preserve\" width=\"32\" height=\"32\" "
                      "viewBox=\"0 0 32 32\"><defs>";
    for (int i = 0; i < 20; ++i) {
        svg += "<linearGradient id=\"g" + std::to_string(i) + "\" gradientTransform=\"rotate(" + std::to_string(i * 9) +
               ")\"><stop offset=\"0\" stop-color=\"#fa0\"/><stop offset=\"1\" stop-color=\"#a2c\"/></linearGradient>";
    }
    svg += "</defs>";
    for (int i = 0; svg.size() < 260 * 1024; ++i) {
        const std::string n = std::to_string(i % 30 + (moved && i == 0 ? 1 : 0)) + "." + std::to_string(i % 7);
        const std::string paint = i % 3 == 0 ? "url(#g" + std::to_string(i % 20) + ")" : "#369";
        svg += "<path fill=\"" + paint + "\" stroke=\"#000\" stroke-width=\"1.5\" d=\"M" + n +
               " 2.25C4.5 6.75 9.125 3.5 12.0625 8L14.27 20.74A1.98 1.98 0 0 0 15 3l12.5-.5c.552 0 1 .448 1 1v6.25"
               "h-3.375q1 2 3 4s2 2 4 4t2 2z\"/>";
    }
    svg += "</svg>";
    return svg;
}

// The document or its moved form, each loaded once for the whole run.
inline const qbSvgDocument& sourceCodeBenchDocument(bool moved = false)
{
    static const auto load = [](bool withMove) {
        auto* document = new qbSvgDocument;
        document->LoadFromData(testSvgAsWritten(wxString::FromUTF8(sourceCodeBenchSvg(withMove))),
                               "/tmp/bench icon.svg");
        return document;
    };
    static const qbSvgDocument* const loaded[] = {load(false), load(true)};
    return *loaded[moved ? 1 : 0];
}
