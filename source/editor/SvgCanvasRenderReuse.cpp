#include "SvgCanvasRenderReuse.h"

bool DocumentRenderKey::operator==(const DocumentRenderKey& other) const
{
    // Zooms compare exactly: a rendering at another zoom is another picture, however close.
    return tree == other.tree && generation == other.generation && layoutCount == other.layoutCount &&
           zoom == other.zoom && deviceScale == other.deviceScale && part == other.part;
}

void DocumentRenderReuse::laidOutUnchanged(unsigned long before, unsigned long after)
{
    if (m_kept && m_kept->layoutCount == before)
        m_kept->layoutCount = after;
}
