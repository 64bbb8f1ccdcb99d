#include "CommandsModifyPath.h"

#include "EditorHost.h"
#include "Selection.h"
#include "ViewRefresh.h"

#include "svgelement.h"

#include <string>
#include <utility>

bool writePathModelsToElement(wxlunasvg::Element& element, const std::vector<EditableSVGPath>& paths)
{
    if (element.isNull())
        return false;
    const int32_t ordinal = static_cast<int32_t>(element.getOrdinal());
    bool found = false;
    std::string data;
    for (const EditableSVGPath& path : paths) {
        if (path.ordinal != ordinal)
            continue;
        found = true;
        // Written as UTF-8 whatever the C library's locale says.
        data += path.toSVGPathData().utf8_str().data();
    }
    if (found)
        element.setAttribute("d", data);
    return found;
}

ModifyPathCommand::ModifyPathCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                                     std::vector<EditableSVGPath> paths)
    : m_elements(std::move(elements)), m_snapshots(std::move(snapshots)), m_paths(std::move(paths))
{}

bool ModifyPathCommand::listsFit() const
{
    return !m_elements.empty() && m_elements.size() == m_snapshots.size();
}

Result<Effect> ModifyPathCommand::execute()
{
    if (!listsFit())
        return Effect::changed;
    // An element without a model keeps its data: an empty "d" would erase a path that the
    // edit never touched.
    for (wxlunasvg::Element& element : m_elements)
        writePathModelsToElement(element, m_paths);
    return Effect::changed;
}

void ModifyPathCommand::undo()
{
    if (!listsFit())
        return;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        if (!m_elements[i].isNull())
            m_snapshots[i].restoreGeometryToElement(m_elements[i].element());
    clearSelectedElements();

    EditorHost* host = getEditorHost();
    if (!host || !host->isPenToolCurrent())
        return;
    // The path the pen is drawing steps back with the document.
    EditableSVGPath restored;
    const wxlunasvg::Element& first = m_elements.front();
    if (!first.isNull()) {
        restored.loadFromSVGElement(first);
        restored.ordinal = static_cast<int32_t>(first.getOrdinal());
        // Linked but not optimised: the pen continues from exactly the restored nodes.
        restored.linkNodes(0);
    }
    host->penUndoDrawing(restored);
}

void ModifyPathCommand::updateUI()
{
    refreshViews(Change::geometry | Change::selection);
}
