/*
 * Keeps the state of an editor window as plain data for tests: a document, the rows of its element
 * list, the selected rows and a log of host calls. Loading and list updates build the rows from
 * the tree, and selecting matches element ordinals against those rows, then passes the result to
 * the selection lists shared by the whole program. An element added to the tree therefore cannot
 * be selected until the rows have been rebuilt.
 */
#include "recording_host.h"

#include "Globals.h"
#include "PathEditor.h"
#include "Selection.h"
#include "SvgSanitizer.h"

#include "svgelement.h"
#include "test_svg_as_written.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Ordinals 4 and 7 give "4,7"; an empty list gives an empty text, which toString then shows
// without brackets.
std::string joinOrdinals(const std::vector<uint32_t>& ordinals)
{
    std::string text;
    for (uint32_t ordinal : ordinals) {
        if (!text.empty())
            text += ',';
        text += std::to_string(ordinal);
    }
    return text;
}

void emptySelection()
{
    clearSelectedElements();
    emptySelectedAnchorPoints();
}

}  // namespace

// A call named selectFromElements with argument "4,7" at counter 2 reads
// "selectFromElements(4,7)@2".
std::string HostCall::toString() const
{
    std::string text = name;
    if (!argument.empty())
        text += "(" + argument + ")";
    return text + "@" + std::to_string(counter);
}

// The host that was registered before is kept and put back on destruction, so nested hosts must
// end in reverse order.
RecordingHost::RecordingHost() : m_previousHost(setEditorHost(this))
{
    emptySelection();
}

RecordingHost::~RecordingHost()
{
    // Runs while m_document still exists, because members are destroyed only after this body: the
    // shared lists let go of their elements before the tree goes.
    emptySelection();
    setEditorHost(m_previousHost);
}

// Needs a loaded document, since the pointer is dereferenced unchecked; element() asks isLoaded()
// first.
wxlunasvg::Document& RecordingHost::tree()
{
    return *m_document.getLunaDocument();
}

// A refusal by the sanitiser leaves the current document, rows and log as they were, while a
// failed load comes after the rows and selection were emptied. The error text is written only on
// failure, and error may be null.
bool RecordingHost::loadSanitised(const std::string& svgText, std::string* error)
{
    wxSize size;
    const wxString clean = SanitizeSVGData(wxString::FromUTF8(svgText.data(), svgText.size()), size);
    if (clean.empty()) {
        if (error)
            *error = "the import sanitiser refused the text";
        return false;
    }
    if (!loadUnsanitised(std::string(clean.utf8_str()))) {
        if (error)
            *error = "the sanitised text did not load";
        return false;
    }
    return true;
}

bool RecordingHost::loadUnsanitised(const std::string& svgText)
{
    emptySelection();
    m_rows.clear();
    m_selectedRows.clear();
    m_currentRow = -1;
    if (!m_document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(svgText.data(), svgText.size())), wxString()))
        return false;
    rebuildRows(tree());
    // Cleared after the load, so the log a test reads starts from the loaded state.
    m_calls.clear();
    m_title.clear();
    return true;
}

// Unlike loadUnsanitised, this keeps the log and leaves the shared selection lists alone. The call
// is recorded first, so its counter is the one from before the load.
bool RecordingHost::canvasLoadSvg(const SanitizedSvg& svg, const wxString& path)
{
    record("canvasLoadSvg", std::string(path.utf8_str()));
    m_rows.clear();
    m_selectedRows.clear();
    m_currentRow = -1;
    if (!m_document.LoadFromData(svg, path))
        return false;
    rebuildRows(tree());
    return true;
}

void RecordingHost::listClearElements()
{
    record("listClearElements");
    m_rows.clear();
    m_selectedRows.clear();
    m_currentRow = -1;
}

wxlunasvg::Element RecordingHost::element(const std::string& id)
{
    wxlunasvg::Element found;
    if (m_document.isLoaded())
        found = tree().getElementById(id);
    // Fails the test without stopping it, so callers still receive the null element and must check
    // for it.
    EXPECT_FALSE(found.isNull()) << "no element with id " << id;
    return found;
}

void RecordingHost::selectIds(std::initializer_list<const char*> ids)
{
    std::vector<uint32_t> ordinals;
    for (const char* id : ids) {
        const wxlunasvg::Element found = element(id);
        if (!found.isNull())
            ordinals.push_back(found.getOrdinal());
    }
    selectOrdinals(ordinals);
}

std::vector<std::string> RecordingHost::callTexts() const
{
    std::vector<std::string> texts;
    for (const HostCall& call : m_calls)
        texts.push_back(call.toString());
    return texts;
}

void RecordingHost::record(const char* name, std::string argument)
{
    m_calls.push_back({name, std::move(argument), m_document.getChangeCounter()});
}

void RecordingHost::UpdateTitle()
{
    record("UpdateTitle");
    if (!m_document.isLoaded())
        return;
    m_title = std::string(gsFullAppName.utf8_str());
    if (!m_document.getFileName().empty())
        m_title += " - " + std::string(m_document.getFileName().utf8_str());
    if (m_document.isModified())
        m_title += "*";
}

// Null elements are dropped before their ordinal is read, so the log lists only the usable ones.
void RecordingHost::selectFromElements(const std::vector<wxlunasvg::Element>& elements)
{
    std::vector<uint32_t> ordinals;
    for (const wxlunasvg::Element& e : elements)
        if (!e.isNull())
            ordinals.push_back(e.getOrdinal());
    record("selectFromElements", joinOrdinals(ordinals));
    selectOrdinals(ordinals);
}

void RecordingHost::rebuildRows(wxlunasvg::Document& document)
{
    m_rows = buildElementListRows(document);
    // The list box keeps its selection by row number; rows past the end drop out.
    const int count = static_cast<int>(m_rows.size());
    // With rows 1 and 4 selected and three rows left, only row 1 stays. The shared lists are not
    // refreshed here; that waits for the next pushSelection.
    m_selectedRows.erase(
        std::remove_if(m_selectedRows.begin(), m_selectedRows.end(), [&](int row) { return row >= count; }),
        m_selectedRows.end());
    if (m_currentRow >= count)
        m_currentRow = -1;
}

void RecordingHost::listUpdateElements(wxlunasvg::Document& document)
{
    // Rebuilt before recording, so the logged count is that of the new rows.
    rebuildRows(document);
    record("listUpdateElements", std::to_string(m_rows.size()) + " rows");
}

void RecordingHost::listDeselectCurrent()
{
    record("listDeselectCurrent");
    m_selectedRows.clear();
    m_currentRow = -1;
}

void RecordingHost::listSelectFromOrdinal(uint32_t ordinal)
{
    record("listSelectFromOrdinal", std::to_string(ordinal));
    const bool listed = std::any_of(m_rows.begin(), m_rows.end(), [&](const ElementListRow& r) {
        return !r.element.isNull() && r.element.getOrdinal() == ordinal;
    });
    if (listed)  // otherwise nothing changes, not even the selection lists
        selectOrdinals({ordinal});
}

void RecordingHost::listSelectFromOrdinals(const std::vector<uint32_t>& ordinals)
{
    record("listSelectFromOrdinals", joinOrdinals(ordinals));
    selectOrdinals(ordinals);
}

// Adds to the selection instead of replacing it; callers wanting a fresh one deselect first.
void RecordingHost::selectOrdinals(const std::vector<uint32_t>& ordinals)
{
    const bool hadSelection = !m_selectedRows.empty();
    int first = -1;
    for (int index = 0; index < static_cast<int>(m_rows.size()); ++index) {
        const wxlunasvg::Element& e = m_rows[index].element;
        if (e.isNull() || std::find(ordinals.begin(), ordinals.end(), e.getOrdinal()) == ordinals.end())
            continue;
        if (first < 0)
            first = index;
        // Keeps the selected rows sorted and free of duplicates: adding 2 to {1, 4} gives {1, 2,
        // 4}, and adding 4 again changes nothing.
        const auto at = std::lower_bound(m_selectedRows.begin(), m_selectedRows.end(), index);
        if (at == m_selectedRows.end() || *at != index)
            m_selectedRows.insert(at, index);
    }
    // The current row moves only when nothing was selected before, and to the topmost match,
    // whatever the order of the ordinals.
    if (!hadSelection && first >= 0)
        m_currentRow = first;
    pushSelection();
}

void RecordingHost::listUpdateGlobalSelections()
{
    record("listUpdateGlobalSelections");
    pushSelection();
}

void RecordingHost::pushSelection()
{
    fillSelectionsFromRows(m_rows, m_selectedRows, *getSelectedIndexes(), *getSelectedElements(), *getSelectedPaths());
}

wxlunasvg::Element RecordingHost::listRowElement(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return wxlunasvg::Element();
    return m_rows[row].element;
}

std::string RecordingHost::listRowName(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return std::string();
    return m_rows[row].name;
}

// Changes only the row's text, not the document, so the next rebuild overwrites it. A row out of
// range is still logged.
void RecordingHost::listSetRowName(int row, const std::string& name)
{
    record("listSetRowName", std::to_string(row) + "," + name);
    if (row >= 0 && row < static_cast<int>(m_rows.size()))
        m_rows[row].name = name;
}

void RecordingHost::penUndoDrawing(const EditableSVGPath& path)
{
    record("penUndoDrawing", std::to_string(path.nodes.size()) + " nodes");
    m_penModel = std::make_unique<EditableSVGPath>(path);
}
