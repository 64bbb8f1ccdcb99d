#pragma once
// Elements that a command has taken out of the tree and owns until it puts them back. Each
// goes back into the parent it came from, right after the element that stood before it then
// (first in the parent when none did; definitions are passed over as TreePlace says);
// putting them back in the reverse of the order they were taken out restores every place,
// because each was recorded after the earlier removals.
// The nodes keep their ordinals, so the same elements come back on every undo.
#include "CommandsGroupOpacity.h"
#include "CommandsTreePlace.h"

#include "document.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wxlunasvg {
class SVGElement;
class SVGNode;
}

class DetachedElements {
public:
    DetachedElements() = default;
    DetachedElements(const DetachedElements&) = delete;
    DetachedElements& operator=(const DetachedElements&) = delete;
    ~DetachedElements();

    // Takes the element out of its parent and holds it. False, with nothing changed, for a
    // null element or one that is not a child of its parent.
    bool detach(wxlunasvg::SVGElement* element);
    // Puts every held element back, the last taken out first, and gives the groups they left
    // their opacities back (GroupOpacities); the ordinal of each is appended to `ordinals`
    // when it is given. Nothing is held afterwards.
    void putBackAll(std::vector<uint32_t>* ordinals = nullptr);
    // Deletes what is held.
    void clear();

    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::unique_ptr<wxlunasvg::SVGNode> node;
        TreePlace place;  // where it stood; nothing of it is owned
    };
    std::vector<Entry> m_entries;
    GroupOpacities m_opacities;
};
