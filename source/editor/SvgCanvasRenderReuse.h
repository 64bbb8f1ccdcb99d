#pragma once
// When the canvas may draw the document's rendering it kept from an earlier paint instead of
// rendering it again, without a window. A rendering shows one tree, as laid out at one moment,
// at one zoom and one device scale, over one part of the document's pixels; it is stale as
// soon as any of these differs. Every change that shows on the canvas lays the tree out again
// (the renderer draws from the layout), so the tree's count of layouts tells whether anything
// changed since.
#include <wx/gdicmn.h>

#include <cstdint>
#include <optional>

struct DocumentRenderKey {
    const void* tree = nullptr;     // the object-model document (compared, never read)
    uint64_t generation = 0;        // grows when the open document is replaced
    unsigned long layoutCount = 0;  // layouts the tree had run when it was rendered
    float zoom = 0.0f;
    wxRect part;          // the document's pixels rendered, counted from its top-left corner
    int deviceScale = 1;  // device pixels per window pixel the rendering was made for

    bool operator==(const DocumentRenderKey& other) const;
    bool operator!=(const DocumentRenderKey& other) const { return !(*this == other); }
};

// The key of the rendering a paint keeps, and whether the next paint may draw it as it is.
class DocumentRenderReuse {
public:
    // Whether the kept rendering shows exactly what rendering for `now` would.
    bool canReuse(const DocumentRenderKey& now) const { return m_kept && *m_kept == now; }
    // A fresh rendering for `key` is kept (replacing the earlier one).
    void rendered(const DocumentRenderKey& key) { m_kept = key; }
    // The painter laid the tree out itself, from `before` to `after` layouts, after changing
    // some elements for the time of one drawing and putting every attribute back (the
    // outlines): the tree shows what it showed, so a rendering kept at `before` still holds.
    // A rendering kept at any other count (the tree changed since) stays stale.
    void laidOutUnchanged(unsigned long before, unsigned long after);
    // Nothing kept: the next paint renders.
    void forget() { m_kept.reset(); }
    bool holdsRendering() const { return m_kept.has_value(); }

private:
    std::optional<DocumentRenderKey> m_kept;
};
