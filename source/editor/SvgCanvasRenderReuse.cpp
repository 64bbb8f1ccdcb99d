/*
 * Decides how much of a kept rendering must be drawn again: nothing, one area or the whole. It
 * holds the key of the last rendering and at most one merged change, linked to it by layout
 * counts. Reports must come in layout order, as each has to start at the count where the previous
 * one ended; a gap forces a whole rendering until rendered() or forget() resets the state.
 */
#include "SvgCanvasRenderReuse.h"

bool DocumentRenderKey::operator==(const DocumentRenderKey& other) const
{
    // Zooms compare exactly: a rendering at another zoom is another picture, however close.
    return tree == other.tree && generation == other.generation && layoutCount == other.layoutCount &&
           zoom == other.zoom && deviceScale == other.deviceScale && part == other.part;
}

DocumentRenderPlan DocumentRenderReuse::plan(const DocumentRenderKey& now) const
{
    if (canReuse(now))
        return DocumentRenderPlan{DocumentRenderPlan::Need::nothing, wxRect()};
    const DocumentRenderPlan whole;
    if (!m_kept || !m_change || m_changeLost)
        return whole;
    DocumentRenderKey changed = *m_kept;
    // With the count levelled, the comparison below tests all the other fields of the key.
    changed.layoutCount = now.layoutCount;
    // The change must lead from the kept rendering's layout to the tree's layout now, at the
    // kept rendering's zoom, over the same part.
    if (changed != now || m_change->before != m_kept->layoutCount || m_change->after != now.layoutCount ||
        m_change->zoom != now.zoom)
        return whole;
    const wxRect area = m_change->area.Intersect(now.part);
    // The change lies wholly outside the part in view.
    if (area.IsEmpty())
        return DocumentRenderPlan{DocumentRenderPlan::Need::nothing, wxRect()};
    return DocumentRenderPlan{DocumentRenderPlan::Need::area, area};
}

void DocumentRenderReuse::rendered(const DocumentRenderKey& key)
{
    m_kept = key;
    m_change.reset();
    m_changeLost = false;
}

void DocumentRenderReuse::laidOutUnchanged(unsigned long before, unsigned long after)
{
    // Moves the end of the chain forward, so that a layout without visible effect does not break
    // it.
    if (m_kept && m_kept->layoutCount == before && !m_change)
        m_kept->layoutCount = after;
    else if (m_change && m_change->after == before)
        m_change->after = after;
}

void DocumentRenderReuse::changedOnlyWithin(unsigned long before, unsigned long after, float zoom, const wxRect& area)
{
    if (!m_kept || m_changeLost)
        return;
    if (!m_change) {
        if (before == m_kept->layoutCount && zoom == m_kept->zoom)
            m_change = LocalChange{before, after, zoom, area};
        else
            m_changeLost = true;
        return;
    }
    if (before != m_change->after || zoom != m_change->zoom) {
        m_changeLost = true;
        return;
    }
    m_change->after = after;
    // With counts 5 to 6 and then 6 to 7, the change spans 5 to 7. The union is a bounding
    // rectangle, so it also covers the space between two distant areas.
    m_change->area.Union(area);
}

void DocumentRenderReuse::forget()
{
    m_kept.reset();
    m_change.reset();
    m_changeLost = false;
}
