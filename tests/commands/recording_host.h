#pragma once
// The editor window as the command tests see it: a fake EditorHost that owns the open
// document, records every action asked of it in order (with its argument and the change
// counter at that moment), keeps the title as the main window would write it, and emulates
// the element list (rows from the tree, selected rows, the process-wide selection rebuilt
// from them). Queries (getDocument, isSnapToGridOn, isPenToolCurrent, row lookups) are not
// recorded.
//
// Constructing one registers it as the editor host and empties the selection; destroying it
// puts the previous host back and empties the selection again. One at a time.
#include "EditorHost.h"
#include "ElementListRows.h"
#include "SvgDocument.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

struct HostCall {
    std::string name;      // the EditorHost call, e.g. "UpdateTitle"
    std::string argument;  // its argument as text; empty when it has none
    int32_t counter = 0;   // the document's change counter at the call

    // "name@counter", or "name(argument)@counter".
    std::string toString() const;
};

class RecordingHost : public EditorHost {
public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    qbSvgDocument& document() { return m_document; }
    wxlunasvg::Document& tree();  // the loaded object-model document; check isLoaded first

    // Loads SVG text as the main window opens a file: through the import sanitiser, then
    // builds the rows; the selection and the recorded calls start empty. False, with a
    // reason in `error`, when the text does not sanitise or load.
    bool loadSanitised(const std::string& svgText, std::string* error = nullptr);
    // The same without the sanitiser, for tests of texts the sanitiser would rewrite.
    bool loadUnsanitised(const std::string& svgText);

    // The element with this id; null (and a failed check) when there is none.
    wxlunasvg::Element element(const std::string& id);
    // Selects the rows of these elements as a click with the modifier would, then rebuilds
    // the selection lists; the selection is then in row order.
    void selectIds(std::initializer_list<const char*> ids);

    // ---- What was asked ----
    const std::vector<HostCall>& calls() const { return m_calls; }
    // The calls as "name(argument)@counter" texts.
    std::vector<std::string> callTexts() const;
    void clearCalls() { m_calls.clear(); }
    // As the main window's UpdateTitle last wrote it (empty before the first call).
    const std::string& title() const { return m_title; }

    // ---- What the user was told (reportDocumentMessage), in order ----
    struct Message {
        std::string text;
        std::string caption;
        long style = 0;
    };
    std::vector<Message> messages;

    // ---- The emulated element list ----
    const std::vector<ElementListRow>& rows() const { return m_rows; }
    // Selected row numbers, ascending.
    const std::vector<int>& selectedRows() const { return m_selectedRows; }
    int currentRow() const { return m_currentRow; }

    // ---- Switches a test may set ----
    bool snapToGrid = false;
    bool penToolCurrent = false;
    // False: there is no canvas, and getDocument answers null.
    bool hasCanvas = true;
    // The model the pen tool was last handed; null before the first penUndoDrawing.
    EditableSVGPath* lastPenModel() const { return m_penModel.get(); }

    // ---- EditorHost ----
    bool isSnapToGridOn() const override { return snapToGrid; }
    void selectFromElements(const std::vector<wxlunasvg::Element>& elements) override;
    qbSvgDocument* getDocument() override { return hasCanvas ? &m_document : nullptr; }
    void UpdateTitle() override;
    void updateSvgCodeInDialog() override { record("updateSvgCodeInDialog"); }
    void updateSelectedElementsInfo() override { record("updateSelectedElementsInfo"); }
    void updateStatusBar() override { record("updateStatusBar"); }
    void canvasRepaint() override { record("canvasRepaint"); }
    void canvasClearSelection() override { record("canvasClearSelection"); }
    void canvasSetSelectedElements() override { record("canvasSetSelectedElements"); }
    void canvasFitAndCentre() override { record("canvasFitAndCentre"); }
    void canvasCentre() override { record("canvasCentre"); }
    // Loads the text into the document without the sanitiser (the caller passed it) and
    // rebuilds the rows, as the canvas and the list would.
    bool canvasLoadSvg(const SanitizedSvg& svg, const wxString& path) override;
    void listClearElements() override;
    void showMessage(const wxString& text, const wxString& caption, long style) override
    {
        messages.push_back({std::string(text.utf8_str()), std::string(caption.utf8_str()), style});
    }
    void showInfoMessage(const wxString& text) override { record("showInfoMessage", std::string(text.utf8_str())); }
    void listUpdateElements(wxlunasvg::Document& document) override;
    void listDeselectCurrent() override;
    void listSelectFromOrdinal(uint32_t ordinal) override;
    void listSelectFromOrdinals(const std::vector<uint32_t>& ordinals) override;
    void listUpdateGlobalSelections() override;
    void listRefresh() override { record("listRefresh"); }
    wxlunasvg::Element listRowElement(int row) const override;
    std::string listRowName(int row) const override;
    void listSetRowName(int row, const std::string& name) override;
    bool isPenToolCurrent() const override { return penToolCurrent; }
    void penUndoDrawing(const EditableSVGPath& path) override;

private:
    void record(const char* name, std::string argument = std::string());
    void rebuildRows(wxlunasvg::Document& document);
    void selectOrdinals(const std::vector<uint32_t>& ordinals);
    void pushSelection();

    qbSvgDocument m_document;
    EditorHost* m_previousHost = nullptr;
    std::vector<HostCall> m_calls;
    std::string m_title;
    std::vector<ElementListRow> m_rows;
    std::vector<int> m_selectedRows;
    int m_currentRow = -1;
    std::unique_ptr<EditableSVGPath> m_penModel;
};
