/*
 * Puts geometry back on undo and names the changes the views must refresh.
 */
#include "CommandsGeometryCommand.h"

#include "ViewRefresh.h"

#include <utility>

GeometryCommand::GeometryCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                 std::vector<floatBox> boxes)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_boxes(std::move(boxes))
{}

void GeometryCommand::undo()
{
    // Lists of different lengths would let m_snapshots[i] read past its end.
    if (!hasWork())
        return;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (m_elements[i].element())
            m_snapshots[i].restoreGeometryToElement(m_elements[i].element());
}

void GeometryCommand::updateUI()
{
    // A flag set: selection joins geometry only when changesBox() says so.
    refreshViews(changesBox() ? Change::geometry | Change::selection : Change::geometry);
}
