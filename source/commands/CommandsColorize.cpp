/*
 * Recolours a document in one pass over its element tree and can put the old text back. execute
 * sends each colour attribute through transformColor and records every text it replaces in
 * m_saved; undo looks the elements up again by ordinal and writes those texts back. The list
 * starts empty on each run, so it describes the latest one alone.
 */
#include "CommandsColorize.h"

#include "ColorAdjustment.h"
#include "ElementWalk.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <map>
#include <utility>

using wxlunasvg::SVGElement;

namespace {

// "flood-color" and "lighting-color" are colours too, but the object model keeps no attribute
// without a property of its own, so they never reach a document.
const char* const kColorAttributes[] = {"fill", "stroke", "stop-color"};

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
    // Called just before the matching write, while the old text is still at hand.
    auto save = [&](SVGElement* element, const std::string& name, const std::string& previous) {
        SavedAttribute entry;
        entry.ordinal = element->ordinal();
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
            // A text the rule leaves as it is gets neither an entry nor a write.
            if (recoloured != old) {
                save(element, name, old);
                writeText(element, name, recoloured);
            }
            // Reached even when the colour stayed the same. The flag limits this to once per
            // element, so with both fill and stroke the first settles the opacity; an opacity of
            // "0.3" is left alone.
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
    // An element has at most one entry per attribute name, so the order of the list does not
    // matter. An ordinal that is not found is skipped.
    for (const SavedAttribute& entry : m_saved) {
        auto found = byOrdinal.find(entry.ordinal);
        if (found != byOrdinal.end())
            writeText(found->second, entry.name, entry.hadValue ? entry.previous : std::string());
    }
}

void ColorizeIconCommand::updateUI()
{
    refreshViews(Change::colours | Change::selection);
}
