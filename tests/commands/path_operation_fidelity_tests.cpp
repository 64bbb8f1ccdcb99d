// The path operations keep the drawing at export size: on filled icons, the outline of a union,
// difference, intersection and exclusion drawn at 2,048 px lies within 0.1 % of the icon's side
// (2 px) of the exact result, the same operation made pixel by pixel on the operands' own
// drawings at that size.
#include "filled_icons.h"
#include "outline_distance.h"

#include "document.h"

#include "CommandsBoolean.h"
#include "CommandsOffsetSimplify.h"
#include "CommandsOutlineStroke.h"
#include "ElementAttributes.h"

#include "command_harness.h"
#include "document.h"
#include "svgelement.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kExportSize = 2048;
// 0.1 % of the side, and the measure's one-pixel grain.
constexpr double kLargestDistance = 2.0 + 1.0;

using filled_icons::filledPathsOf;
using filled_icons::Icon;
using filled_icons::Operand;

std::string pathElement(const Operand& operand, const std::string& id = std::string())
{
    std::string text = "<path";
    if (!id.empty())
        text += " id=\"" + id + "\"";
    if (!operand.fillRule.empty())
        text += " fill-rule=\"" + operand.fillRule + "\"";
    return text + " d=\"" + operand.d + "\"/>";
}

std::string svgOf(const std::string& viewBox, const std::string& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"" + viewBox + "\">" + body +
           "</svg>";
}

wxlunasvg::Bitmap draw(const std::string& text)
{
    auto document = wxlunasvg::Document::loadFromData(text);
    if (!document)
        return wxlunasvg::Bitmap();
    document->updateLayout();
    return document->renderToBitmap(kExportSize, kExportSize);
}

// Pixels of a drawing covered at least half.
outline_distance::Mask coverageMask(const wxlunasvg::Bitmap& bitmap)
{
    // The bitmap's measures asked once: each is a call into the drawing library, and a mask
    // has four million pixels.
    const int width = bitmap.width(), height = bitmap.height(), stride = bitmap.stride();
    const uint8_t* data = bitmap.data();
    outline_distance::Mask mask{width, height, std::vector<uint8_t>(std::size_t(width) * height)};
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = data + std::size_t(y) * stride;
        uint8_t* inside = mask.inside.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            inside[x] = row[4 * x + 3] >= 128;
    }
    return mask;
}

double largestOutlineDistance(const wxlunasvg::Bitmap& a, const wxlunasvg::Bitmap& b)
{
    return outline_distance::largestOutlineDistance(coverageMask(a), coverageMask(b));
}

using Maker = std::function<std::unique_ptr<PathBooleanCommand>(wxlunasvg::Document&, std::vector<wxlunasvg::Element>)>;

template <class Operation>
Maker maker()
{
    return [](wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements) {
        return std::make_unique<Operation>(document, std::move(elements));
    };
}

enum class Pixelwise {
    Union,
    Intersection,
    Difference,
    Exclusion
};

// The exact result drawn: the operands drawn one by one at export size and combined pixel by
// pixel in the command's order (a difference takes the others from the last).
wxlunasvg::Bitmap exactResult(const Icon& icon, Pixelwise op)
{
    std::vector<wxlunasvg::Bitmap> drawn;
    for (const Operand& operand : icon.operands)
        drawn.push_back(draw(svgOf(icon.viewBox, pathElement(operand))));
    const std::size_t base = op == Pixelwise::Difference ? drawn.size() - 1 : 0;
    wxlunasvg::Bitmap result(kExportSize, kExportSize);
    // The drawings' pixels and strides asked once, not at every pixel.
    std::vector<const uint8_t*> pixels;
    std::vector<std::size_t> strides;
    for (const wxlunasvg::Bitmap& bitmap : drawn) {
        pixels.push_back(bitmap.data());
        strides.push_back(std::size_t(bitmap.stride()));
    }
    uint8_t* const resultPixels = result.data();
    const std::size_t resultStride = std::size_t(result.stride());
    for (int y = 0; y < kExportSize; ++y)
        for (int x = 0; x < kExportSize; ++x) {
            auto inside = [&](std::size_t k) { return pixels[k][y * strides[k] + 4 * x + 3] >= 128; };
            bool in = inside(base);
            for (std::size_t k = 0; k < drawn.size(); ++k) {
                if (k == base)
                    continue;
                switch (op) {
                case Pixelwise::Union: in = in || inside(k); break;
                case Pixelwise::Intersection: in = in && inside(k); break;
                case Pixelwise::Difference: in = in && !inside(k); break;
                case Pixelwise::Exclusion: in = in != inside(k); break;
                }
            }
            resultPixels[y * resultStride + 4 * x + 3] = in ? 255 : 0;
        }
    return result;
}

// The operation through the command on the icon's paths, the result written into the element
// at `base` drawn alone.
wxlunasvg::Bitmap commandResult(const Icon& icon, const Maker& make, std::size_t base = 0)
{
    std::string body;
    for (std::size_t k = 0; k < icon.operands.size(); ++k)
        body += pathElement(icon.operands[k], "p" + std::to_string(k));
    auto document = wxlunasvg::Document::loadFromData(svgOf(icon.viewBox, body));
    document->updateLayout();
    std::vector<wxlunasvg::Element> elements;
    for (std::size_t k = 0; k < icon.operands.size(); ++k)
        elements.push_back(document->getElementById("p" + std::to_string(k)));
    wxLogNull quiet;
    std::unique_ptr<PathBooleanCommand> command = make(*document, elements);
    (void)command->execute();
    return draw(svgOf(icon.viewBox, pathElement({elements[base].getAttribute("d"), icon.operands[base].fillRule})));
}

std::vector<std::pair<std::string, Icon>> filledAdwaitaIcons()
{
    return filled_icons::filledAdwaitaIcons(2);
}

struct Worst {
    double distance = 0.0;
    std::string icon;
};

}  // namespace

// Every filled Adwaita icon of several paths, all its paths united: the largest outline distance
// of each, the worst ones shown.
TEST(PathOperationFidelity, UnionOfEveryFilledAdwaitaIconKeepsItsOutline)
{
    const auto icons = filledAdwaitaIcons();
    if (icons.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    std::vector<Worst> measured;
    for (const auto& [name, icon] : icons) {
        SCOPED_TRACE(name);
        const wxlunasvg::Bitmap exact = draw(svgOf(icon.viewBox, [&] {
            std::string body;
            for (const Operand& operand : icon.operands)
                body += pathElement(operand);
            return body;
        }()));
        const double distance = largestOutlineDistance(exact, commandResult(icon, maker<PathUnionCommand>()));
        EXPECT_LE(distance, kLargestDistance);
        measured.push_back({distance, name});
    }
    std::sort(measured.begin(), measured.end(), [](const Worst& a, const Worst& b) { return a.distance > b.distance; });
    std::cout << "[ union of " << measured.size() << " filled Adwaita icons; largest outline distances at "
              << kExportSize << " px:";
    for (std::size_t k = 0; k < std::min<std::size_t>(8, measured.size()); ++k)
        std::cout << " " << measured[k].icon << " " << measured[k].distance;
    std::cout << " ]\n";
}

// The hardest icons of the set (slivers thinner than a pixel at export size, cut-outs, arcs whose
// ends lie a hair further apart than their diameter, curves crossing curves), each through the
// four operations on its first two paths (a difference takes the first from the second), and
// the plane and badge of a 16-unit icon whose round badge came back lumpy. An operation whose
// exact result is empty is left out: it leaves the paths as they were.
TEST(PathOperationFidelity, TheWorstIconsKeepTheirOutlinesThroughEveryOperation)
{
    const auto icons = filledAdwaitaIcons();
    std::vector<std::pair<std::string, Icon>> cases;
    for (const char* name : {"auth-sim-missing-symbolic.svg", "mail-mark-notjunk-symbolic.svg",
                             "applications-science-symbolic.svg", "network-vpn-no-route-symbolic.svg",
                             "battery-level-100-charged-symbolic.svg", "battery-good-charging-symbolic.svg"})
        for (const auto& [file, icon] : icons)
            if (file == name) {
                Icon firstTwo{icon.viewBox, {icon.operands[0], icon.operands[1]}};
                cases.emplace_back(file, std::move(firstTwo));
            }
    {
        auto document = wxlunasvg::Document::loadFromData(readFixture("commands/send-check-fill.svg"));
        ASSERT_TRUE(document);
        Icon icon;
        icon.viewBox = "0 0 16 16";
        ASSERT_TRUE(filledPathsOf(document->documentElement(), icon));
        cases.emplace_back("send-check-fill", std::move(icon));
    }
    const struct {
        const char* name;
        Maker make;
        Pixelwise exact;
    } operations[] = {{"union", maker<PathUnionCommand>(), Pixelwise::Union},
                      {"difference", maker<PathDifferenceCommand>(), Pixelwise::Difference},
                      {"intersection", maker<PathIntersectionCommand>(), Pixelwise::Intersection},
                      {"exclusion", maker<PathExclusionCommand>(), Pixelwise::Exclusion}};
    for (const auto& [name, icon] : cases) {
        for (const auto& operation : operations) {
            SCOPED_TRACE(name + " " + operation.name);
            const std::size_t base = operation.exact == Pixelwise::Difference ? icon.operands.size() - 1 : 0;
            const wxlunasvg::Bitmap exact = exactResult(icon, operation.exact);
            if (coverageMask(exact).inside == coverageMask(draw(svgOf(icon.viewBox, std::string()))).inside)
                continue;  // an empty result leaves the paths as they were
            const wxlunasvg::Bitmap made = commandResult(icon, operation.make, base);
            const double distance = largestOutlineDistance(exact, made);
            EXPECT_LE(distance, kLargestDistance);
            std::cout << "[ " << name << " " << operation.name << ": " << distance << " px ]\n";
        }
    }
}

// Outlines made anew: a stroke outlined, and round paths grown and shrunk, against the same
// drawing made by the renderer (the stroke itself, the circle of the new radius); a dashed ring
// of an icon one unit wide keeps its round dashes as well as a 16-unit one.
TEST(PathOperationFidelity, OutlinesMadeAnewKeepTheDrawing)
{
    const char* const icon16 = "0 0 16 16";
    const char* const circle = "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0";
    const char* const smallCircle = "M9.5 8a1.5 1.5 0 1 1-3 0 1.5 1.5 0 0 1 3 0";
    const char* const dashedRing = "fill=\"none\" stroke=\"#000\" stroke-width=\".05\" stroke-dasharray=\".2 .1\" "
                                   "d=\"M.9 .5a.4 .4 0 1 1-.8 0 .4 .4 0 0 1 .8 0\"/>";
    const struct {
        const char* name;
        const char* viewBox;
        std::string source;                     // the element the command works on, id "s"
        std::string expected;                   // the exact drawing
        float offset;                           // 0: Outline Stroke
        std::string transform = std::string();  // around the made path, as around the source
    } cases[] = {
        {"dashed ring of a one-unit icon", "0 0 1 1", std::string("<path id=\"s\" ") + dashedRing,
         std::string("<path ") + dashedRing, 0.0f},
        {"stroked ring", icon16,
         std::string("<path id=\"s\" fill=\"none\" stroke=\"#000\" stroke-width=\".5\" d=\"") + circle + "\"/>",
         std::string("<path fill=\"none\" stroke=\"#000\" stroke-width=\".5\" d=\"") + circle + "\"/>", 0.0f},
        {"round-capped curve", icon16,
         "<path id=\"s\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\" stroke-linecap=\"round\" "
         "d=\"M2 12C2 4 14 4 14 12\"/>",
         "<path fill=\"none\" stroke=\"#000\" stroke-width=\"1.5\" stroke-linecap=\"round\" d=\"M2 12C2 4 14 4 14 "
         "12\"/>",
         0.0f},
        {"disc grown", icon16, std::string("<path id=\"s\" d=\"") + circle + "\"/>",
         "<circle cx=\"8\" cy=\"8\" r=\"7.5\"/>", 0.5f},
        {"disc shrunk", icon16, std::string("<path id=\"s\" d=\"") + circle + "\"/>",
         "<circle cx=\"8\" cy=\"8\" r=\"5\"/>", -2.0f},
        // Small paths in a larger icon are made only as finely as the icon's side needs.
        {"small disc grown", icon16, std::string("<path id=\"s\" d=\"") + smallCircle + "\"/>",
         "<circle cx=\"8\" cy=\"8\" r=\"2\"/>", 0.5f},
        {"small disc of a scaled group grown", icon16,
         std::string("<g transform=\"scale(.25)\"><path id=\"s\" d=\"") + smallCircle + "\"/></g>",
         "<circle cx=\"2\" cy=\"2\" r=\"1\"/>", 2.5f, "scale(.25)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = wxlunasvg::Document::loadFromData(svgOf(c.viewBox, c.source));
        document->updateLayout();
        wxlunasvg::Element source = document->getElementById("s");
        std::unique_ptr<Command> command;
        if (c.offset == 0.0f) {
            command = std::make_unique<OutlineStrokeCommand>(*document, std::vector<wxlunasvg::Element>{source});
        } else {
            std::vector<ElementAttributes> snapshots(1);
            snapshots[0].getAttributesFromElement(source.element());
            command = std::make_unique<OffsetPathCommand>(std::vector<wxlunasvg::Element>{source}, snapshots, c.offset);
        }
        wxLogNull quiet;
        (void)command->execute();
        const wxlunasvg::Element made = c.offset == 0.0f ? document->getElementById("s-stroke") : source;
        ASSERT_FALSE(made.isNull());
        std::string madeDrawing = pathElement({made.getAttribute("d"), made.getAttribute("fill-rule")});
        if (!c.transform.empty())
            madeDrawing = "<g transform=\"" + c.transform + "\">" + madeDrawing + "</g>";
        const double distance =
            largestOutlineDistance(draw(svgOf(c.viewBox, c.expected)), draw(svgOf(c.viewBox, madeDrawing)));
        EXPECT_LE(distance, kLargestDistance);
        std::cout << "[ " << c.name << ": " << distance << " px ]\n";
    }
}
