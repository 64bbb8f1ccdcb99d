#include "GradientChoice.h"

#include "ElementWalk.h"
#include "GradientDefinitions.h"

#include "document.h"

#include <set>
#include <string>

GradientChoice chooseGradient(wxlunasvg::Document& document, const std::vector<wxString>& savedTexts,
                              const GradientData& gradient)
{
    // Compared as it will read back from its own text: the text keeps two decimals of the end
    // points and whole percents of the offsets, so a gradient at 30 degrees or with a stop at a
    // third would otherwise never match the definition it wrote itself.
    GradientData written;
    if (!GradientData::FromSvg(gradient.ToSvg(), written))
        written = gradient;
    for (const wxString& text : savedTexts) {
        GradientData saved;
        if (GradientData::FromSvg(text, saved) && !saved.id.empty() && saved.isSameAs(written))
            return GradientChoice{saved.id, true};
    }
    return GradientChoice{freeGradientId(document, savedTexts), false};
}

wxString freeGradientId(wxlunasvg::Document& document, const std::vector<wxString>& savedTexts)
{
    std::set<wxString> taken;
    for (const wxString& text : savedTexts)
        taken.insert(gradientIdFromText(text));
    walkElements(document.rootElement(), [&taken](wxlunasvg::SVGElement* element) {
        const std::string& id = element->getAttribute("id");
        if (!id.empty())
            taken.insert(wxString::FromUTF8(id.data(), id.size()));
        return true;
    });
    // At most taken.size() candidates are refused, so the loop ends.
    for (unsigned long n = 1;; ++n) {
        const wxString candidate = wxString::Format("SVGID_%lu_", n);
        if (!taken.count(candidate))
            return candidate;
    }
}
