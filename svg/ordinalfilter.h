// The element list by which the writers limit their output to chosen elements.
#pragma once

#include "svgelement.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace wxlunasvg {

// The ordinals of the list, sorted once so that every lookup is a binary search.
class OrdinalFilter {
public:
    explicit OrdinalFilter(std::vector<unsigned int> ordinals) : m_ordinals(std::move(ordinals))
    {
        std::sort(m_ordinals.begin(), m_ordinals.end());
    }

    bool contains(const SVGNode& node) const
    {
        return std::binary_search(m_ordinals.begin(), m_ordinals.end(), node.ordinal());
    }

private:
    std::vector<unsigned int> m_ordinals;
};

// The filter of `ordinals`, or null (every element) when there is no list.
inline std::unique_ptr<OrdinalFilter> makeOrdinalFilter(const std::vector<unsigned int>* ordinals)
{
    return ordinals ? std::make_unique<OrdinalFilter>(*ordinals) : nullptr;
}

}  // namespace wxlunasvg
