#pragma once
// What the command benchmarks share: a host that shows one document, as the canvas would (no
// window), and an icon of 500 rects over 100 gradient definitions ("g0".."g99"), every other
// rect ("r1", "r3", ...) filled with one of them.
#include "EditorHost.h"
#include "SvgDocument.h"

#include <string>
#include <vector>

namespace bench_icon {

constexpr int kElements = 500;
constexpr int kGradients = 100;

class BenchHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    qbSvgDocument* getDocument() override { return &document; }
    qbSvgDocument document;
};

inline std::string hex(int value)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string{digits[(value >> 4) & 15], digits[value & 15]};
}

inline std::string iconText()
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\"><defs>";
    for (int g = 0; g < kGradients; ++g)
        text += "<linearGradient id=\"g" + std::to_string(g) +
                "\" x1=\"0%\" y1=\"50%\" x2=\"100%\" y2=\"50%\"><stop offset=\"0%\" stop-color=\"#" + hex(g) +
                "3366\"/><stop offset=\"100%\" stop-color=\"#FF" + hex(g) + "00\"/></linearGradient>";
    text += "</defs>";
    for (int e = 0; e < kElements; ++e) {
        const std::string fill =
            e % 2 ? "url(#g" + std::to_string(e % kGradients) + ")" : "#" + hex(e) + hex(e * 3) + "80";
        text += "<rect id=\"r" + std::to_string(e) + "\" x=\"" + std::to_string(e % 25) + "\" y=\"" +
                std::to_string(e / 25) + "\" width=\"1\" height=\"1\" fill=\"" + fill + "\" stroke=\"#" + hex(e) +
                "0000\"/>";
    }
    return text + "</svg>";
}

}  // namespace bench_icon
