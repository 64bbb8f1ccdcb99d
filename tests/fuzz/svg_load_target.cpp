// Arbitrary bytes into the SVG loader, then the tree operations the editor runs on what loads:
// boxes, deep clones, detaching and destroying subtrees (which must drop their ids), layout
// and a small render.
#include "fuzz_targets.h"

#include "document.h"
#include "svgelement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace wxlunasvg;

void fuzzSvgLoad(const uint8_t* data, size_t size)
{
    auto document = Document::loadFromData(reinterpret_cast<const char*>(data), size);
    if (!document)
        return;

    SVGRootElement* root = document->rootElement();
    std::vector<std::string> ids;
    std::vector<SVGElement*> pending{root};
    while (!pending.empty()) {
        SVGElement* element = pending.back();
        pending.pop_back();
        if (element->hasAttribute(PropertyID::Id))
            ids.push_back(element->getAttribute(PropertyID::Id));
        element->exactBoundingBox();
        for (const auto& child : element->children()) {
            if (child->isElement())
                pending.push_back(static_cast<SVGElement*>(child.get()));
        }
    }

    std::unique_ptr<SVGNode> copy = root->clone(true);
    copy.reset();

    // Detach and destroy the first child, then resolve every id once more.
    if (SVGNode* first = root->firstChild())
        root->removeChild(first).reset();
    for (const std::string& id : ids)
        root->getPainter(id);
    document->updateLayout();
    document->renderToBitmap(32, 32);
}
