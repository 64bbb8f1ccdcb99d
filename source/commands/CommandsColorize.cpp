#include "CommandsColorize.h"

#include "ColorAdjustment.h"
#include "ElementWalk.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <algorithm>
#include <map>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

// "flood-color" and "lighting-color" are colours too, but the object model keeps no attribute
// without a property of its own, so they never reach a document.
const char* const kColorAttributes[] = {"fill", "stroke", "stop-color"};

bool isGradient(const SVGElement* element)
{
    return element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient;
}

std::vector<SVGElement*> outermostGradients(SVGElement* root)
{
    std::vector<SVGElement*> found;
    walkElements(root, [&found](SVGElement* element) {
        if (!isGradient(element))
            return true;
        found.push_back(element);
        return false;
    });
    return found;
}

int elementIndex(const SVGElement* parent, const SVGElement* child)
{
    int index = 0;
    for (const auto& node : parent->children()) {
        if (!node->isElement())
            continue;
        if (node.get() == child)
            return index;
        ++index;
    }
    return -1;
}

SVGElement* elementAt(const SVGElement* parent, int index)
{
    for (const auto& node : parent->children())
        if (node->isElement() && index-- == 0)
            return static_cast<SVGElement*>(node.get());
    return nullptr;
}

// Where an element lies relative to the outermost gradient definition that holds it.
struct GradientPlace {
    int gradient = -1;
    std::vector<int> path;
};

GradientPlace placeOf(SVGElement* element, const std::map<const SVGElement*, int>& gradientIndexes)
{
    GradientPlace place;
    std::vector<int> path;
    for (SVGElement* current = element; current; current = current->parentElement()) {
        auto found = gradientIndexes.find(current);
        if (found != gradientIndexes.end()) {
            place.gradient = found->second;
            place.path.assign(path.rbegin(), path.rend());
            return place;
        }
        SVGElement* parent = current->parentElement();
        if (parent)
            path.push_back(elementIndex(parent, current));
    }
    return place;
}

void writeText(SVGElement* element, const std::string& name, const std::string& text)
{
    element->setAttribute(name, text);
}

}  // namespace

ColorizeIconCommand::ColorizeIconCommand(wxlunasvg::Document& document, int mode, double p1, double p2)
    : m_document(document), m_mode(mode), m_p1(p1), m_p2(p2)
{}

Result<Effect> ColorizeIconCommand::execute()
{
    m_saved.clear();
    if (!m_document.rootElement())
        return Effect::changed;
    SVGElement* root = m_document.rootElement();
    std::map<const SVGElement*, int> gradientIndexes;
    const std::vector<SVGElement*> gradients = outermostGradients(root);
    for (std::size_t i = 0; i < gradients.size(); ++i)
        gradientIndexes[gradients[i]] = static_cast<int>(i);

    auto save = [&](SVGElement* element, const std::string& name, const std::string& previous) {
        SavedAttribute entry;
        entry.ordinal = element->ordinal();
        GradientPlace place = placeOf(element, gradientIndexes);
        entry.gradient = place.gradient;
        entry.path = std::move(place.path);
        entry.name = name;
        entry.previous = previous;
        entry.hadValue = !previous.empty();
        m_saved.push_back(std::move(entry));
    };

    walkElements(root, [&](SVGElement* element) {
        bool opacityDone = false;
        for (const char* name : kColorAttributes) {
            if (!element->hasAttribute(name))
                continue;
            const std::string old = element->getAttribute(name);
            const std::string recoloured = transformColor(old, m_mode, m_p1, m_p2);
            if (recoloured != old) {
                save(element, name, old);
                writeText(element, name, recoloured);
            }
            if (m_mode == kColorAdjustDisabled && !opacityDone) {
                opacityDone = true;
                const std::string opacity = element->getAttribute("opacity");
                if (opacity.empty() || opacity == "1" || opacity == "1.0") {
                    save(element, "opacity", opacity);
                    writeText(element, "opacity", "0.5");
                }
            }
        }
        return true;
    });
    return Effect::changed;
}

void ColorizeIconCommand::undo()
{
    if (!m_document.rootElement())
        return;
    SVGElement* root = m_document.rootElement();
    std::map<uint32_t, SVGElement*> byOrdinal;
    walkElements(root, [&byOrdinal](SVGElement* element) {
        byOrdinal[element->ordinal()] = element;
        return true;
    });
    std::vector<SVGElement*> gradients;
    bool gradientsListed = false;

    for (const SavedAttribute& entry : m_saved) {
        SVGElement* element = nullptr;
        auto found = byOrdinal.find(entry.ordinal);
        if (found != byOrdinal.end()) {
            element = found->second;
        } else if (entry.gradient >= 0) {
            if (!gradientsListed) {
                gradients = outermostGradients(root);
                gradientsListed = true;
            }
            if (entry.gradient < static_cast<int>(gradients.size())) {
                element = gradients[entry.gradient];
                for (int index : entry.path)
                    if (element)
                        element = elementAt(element, index);
            }
        }
        if (element)
            writeText(element, entry.name, entry.hadValue ? entry.previous : std::string());
    }
}

void ColorizeIconCommand::updateUI()
{
    refreshViews(Change::colours | Change::selection);
}
