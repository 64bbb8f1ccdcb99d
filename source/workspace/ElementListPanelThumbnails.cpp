// The element list's thumbnails: made with the rows, held back while a chain of commands runs,
// and made again when the window's screen changes its scale.
#include "ElementListPanel.h"

#include "ElementListPanelThumbnail.h"
#include "UtilsDeviceScale.h"
#include "UtilsInterface.h"

ElementListPanel::ThumbnailHold::ThumbnailHold(ElementListPanel& list) : m_list(list)
{
    ++m_list.m_thumbnailHolds;
}

ElementListPanel::ThumbnailHold::~ThumbnailHold()
{
    if (--m_list.m_thumbnailHolds > 0 || !m_list.m_thumbnailsOwed)
        return;
    // The rows are those of the latest rebuild (or none after a clear), so their elements are
    // in the tree shown now.
    m_list.makeThumbnails();
    m_list.Refresh();
}

void ElementListPanel::makeThumbnails()
{
    m_thumbnails.clear();
    if (m_thumbnailHolds > 0) {
        // Drawn meanwhile with their frames only, never with pictures of other rows.
        m_thumbnailsOwed = !m_rows.empty();
        return;
    }
    m_thumbnailsOwed = false;
    m_thumbnails.reserve(m_rows.size());
    // Rendered with as many pixels as the screen has under the thumbnail, so that a scaled
    // screen shows it as sharp as an ordinary one.
    const int deviceScale = deviceScaleOf(*this);
    const int size = ScreenScale(22) * deviceScale;
    const int cell = ScreenScale(4) * deviceScale;
    const bool dark = isUIDarkMode();
    for (const ElementListRow& row : m_rows) {
        const wxImage image = renderElementListThumbnail(row.element, size, dark, cell);
        m_thumbnails.push_back(image.IsOk() ? wxBitmap(image, -1, deviceScale) : wxBitmap());
        ++m_thumbnailRenderings;
    }
}

void ElementListPanel::remakeThumbnails()
{
    makeThumbnails();
    Refresh();
}
