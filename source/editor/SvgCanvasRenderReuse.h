#pragma once
// When the canvas may draw the document's rendering it kept from an earlier paint instead of
// rendering it again, without a window. A rendering shows one tree, as laid out at one moment,
// at one zoom and one device scale, over one part of the document's pixels; it is stale as
// soon as any of these differs. Every change that shows on the canvas lays the tree out again
// (the renderer draws from the layout), so the tree's count of layouts tells whether anything
// changed since.
// A change known to show only within an area (a tool moving a few elements) leaves the rest of
// the kept rendering true: only that area needs rendering again.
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

// What a paint must render of the document.
struct DocumentRenderPlan {
    enum class Need {
        nothing,
        area,
        whole
    };
    Need need = Need::whole;
    // With Need::area: the document's pixels to render again, within the part in view.
    wxRect area;
};

// The key of the rendering a paint keeps, and whether the next paint may draw it as it is.
class DocumentRenderReuse {
public:
    // Whether the kept rendering shows exactly what rendering for `now` would.
    bool canReuse(const DocumentRenderKey& now) const { return m_kept && *m_kept == now; }
    // What rendering for `now` takes: nothing when the kept rendering still holds; only an
    // area when the tree changed since only through changes that show within it (and the
    // zoom and the part in view are the same); else the whole part.
    DocumentRenderPlan plan(const DocumentRenderKey& now) const;
    // A fresh rendering for `key` is kept (replacing the earlier one), or the kept one was
    // brought up to `key` by rendering the planned area again.
    void rendered(const DocumentRenderKey& key);
    // The painter laid the tree out itself, from `before` to `after` layouts, after changing
    // some elements for the time of one drawing and putting every attribute back (the
    // outlines): the tree shows what it showed, so a rendering kept at `before` still holds.
    // A rendering kept at any other count (the tree changed since) stays stale.
    void laidOutUnchanged(unsigned long before, unsigned long after);
    // The tree went from `before` to `after` layouts through a change that shows only within
    // `area` (the document's pixels at `zoom`). Changes that follow one another since the
    // kept rendering add up; one that does not follow on (a layout came between) or that was
    // measured at another zoom leaves the whole part to render.
    void changedOnlyWithin(unsigned long before, unsigned long after, float zoom, const wxRect& area);
    // Nothing kept: the next paint renders.
    void forget();
    bool holdsRendering() const { return m_kept.has_value(); }

private:
    struct LocalChange {
        unsigned long before = 0;
        unsigned long after = 0;
        float zoom = 0.0f;
        wxRect area;
    };
    std::optional<DocumentRenderKey> m_kept;
    // The changes since the kept rendering, when all of them showed only within an area.
    std::optional<LocalChange> m_change;
    // A change since the kept rendering could not be followed: the whole part renders.
    bool m_changeLost = false;
};
