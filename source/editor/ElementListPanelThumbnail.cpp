#include "ElementListPanelThumbnail.h"

#include "Checkerboard.h"

#include "SvgTextUtils.h"

#include "svgelement.h"

#include <utility>
#include <vector>

namespace {

// The laid-out visibility of every element of the subtree, each set to visible until the
// object is destroyed, when the saved values go back.
class ShownForRendering {
public:
    explicit ShownForRendering(wxlunasvg::SVGElement* root)
    {
        std::vector<wxlunasvg::SVGElement*> pending{root};
        while (!pending.empty()) {
            wxlunasvg::SVGElement* element = pending.back();
            pending.pop_back();
            m_saved.emplace_back(element, element->visibility());
            element->setVisibility(0);
            for (const auto& child : element->children())
                if (child->isElement())
                    pending.push_back(static_cast<wxlunasvg::SVGElement*>(child.get()));
        }
    }
    ~ShownForRendering()
    {
        for (const auto& [element, visibility] : m_saved)
            element->setVisibility(visibility);
    }
    ShownForRendering(const ShownForRendering&) = delete;
    ShownForRendering& operator=(const ShownForRendering&) = delete;

private:
    std::vector<std::pair<wxlunasvg::SVGElement*, uint8_t>> m_saved;
};

}  // namespace

wxImage renderElementListThumbnail(const wxlunasvg::Element& element, int size, bool dark, int cell)
{
    if (element.isNull() || !element.element() || size < 1 || cell < 1)
        return wxImage();
    wxlunasvg::Bitmap bitmap;
    {
        ShownForRendering shown(element.element());
        bitmap = element.renderToBitmap(size, size, 0x00000000u);
    }
    // Over the checkerboard rather than a plain colour: an element of the list's own colour
    // (white in the light interface) would vanish on a plain one.
    return overCheckerboard(ConvertLunaSVGARGBBitmapToWxImage(bitmap), cell, dark);
}
