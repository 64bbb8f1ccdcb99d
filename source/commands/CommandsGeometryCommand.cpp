#include "CommandsGeometryCommand.h"

#include "CommandsRefresh.h"

#include <utility>

GeometryCommand::GeometryCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                 std::vector<floatBox> boxes)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_boxes(std::move(boxes))
{}

void GeometryCommand::undo()
{
    if (hasWork())
        restoreGeometries(m_elements, m_snapshots);
}

void GeometryCommand::updateUI()
{
    refreshAfterGeometryChange(false);
}
