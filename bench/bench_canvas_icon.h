#pragma once

// The icon the canvas benchmarks paint and drag: `count` shapes on a 32-unit grid, rectangles,
// circles, curved paths and strokes, the first a rectangle from (1, 1) to (5, 4). With
// `references`, the icon also holds a group of a text and a small picture, and a use showing
// the first rectangle again.

#include <string>

inline std::string benchCanvasIcon(int count, bool references = false)
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                       "width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">";
    for (int i = 0; i < count; ++i) {
        const std::string x = std::to_string(1 + (i * 7) % 27), y = std::to_string(1 + (i * 3) % 27);
        switch (i % 4) {
        case 0:
            text += "<rect" + std::string(i == 0 ? " id=\"first\"" : "") + " x=\"" + x + "\" y=\"" + y +
                    "\" width=\"4\" height=\"3\" fill=\"#c03030\"/>";
            break;
        case 1: text += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"1.5\" fill=\"#3060c0\" stroke=\"#000\"/>"; break;
        case 2:
            text += "<path d=\"M" + x + " " + y + "c1 -1 2 1 3 0s1 2 0 3z\" fill=\"#e01b24\" stroke=\"#000\" " +
                    "stroke-width=\"0.5\"/>";
            break;
        default: text += "<polyline points=\"" + x + "," + y + " 3,2 4,4\" fill=\"none\" stroke=\"#208020\"/>"; break;
        }
    }
    if (references)
        text +=
            "<g><text x=\"3\" y=\"29\" font-size=\"4\" fill=\"#204a87\">Agy</text>"
            "<image x=\"22\" y=\"25\" width=\"6\" height=\"4\" xlink:href=\"data:image/png;base64,"
            "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAF0lEQVR4nGM4ISf3X+4EEMudaGBA5gAAj6gLFR9BqegAAAAASUVORK5CYII="
            "\"/></g><use xlink:href=\"#first\" x=\"14\" y=\"12\"/>";
    return text + "</svg>";
}
