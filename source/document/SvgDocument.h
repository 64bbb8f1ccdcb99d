#pragma once
// The open icon: one object-model document plus what the editor derives from it (the flat
// list of editable elements, the distinct fill and stroke colours in use, file name and path,
// and the change counter). It creates, loads, saves and draws documents and gives their SVG,
// minified SVG and XAML text. It has no windows: the window side draws it (drawSvgDocument)
// and asks for a path before a first save.
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "SvgSanitizerDoor.h"
#include "document.h"

namespace wxlunasvg {
enum class ElementID : uint8_t;
}

// Whether elements of this kind are editable: svg, g, path, rect, ellipse (circles too), line,
// polyline and polygon. Only they enter the document's element list and the element list's
// rows, and nothing inside another kind does.
bool isEditableElementKind(wxlunasvg::ElementID kind);

// Hands a warning or error to the user through the registered editor host
// (EditorHost::showMessage), or to the toolkit's log when no host is registered. Commands
// report the failures they contain through it. `style` carries the toolkit's icon flags
// (wxICON_WARNING, wxICON_ERROR) and wxOK.
void reportDocumentMessage(const wxString& message, const wxString& caption, long style);

// Side limits of the bitmap that renderForDraw renders; larger requests render nothing.
constexpr int kMaxDrawSide = 32767;
constexpr long long kMaxDrawPixels = 32LL * 1024 * 1024;

// The qb prefix is the vendor's (Quorbel's) mark on the program's own classes.
class qbSvgDocument {
public:
    qbSvgDocument();
    ~qbSvgDocument();
    qbSvgDocument(const qbSvgDocument&) = delete;
    qbSvgDocument& operator=(const qbSvgDocument&) = delete;

    // A new empty document of the given size whose root id is `name` (escaped as XML). False,
    // and no document held, for a size below 1 or a failed parse.
    bool New(wxString name, int width, int height);
    // A document from SVG text that passed the import door; `path` is the file it came from
    // (empty keeps the current name and path). On failure no document is held and the lists
    // are empty; name, path and change counter keep their values.
    bool LoadFromData(const SanitizedSvg& svg, wxString path);
    // A document read from a file through the import sanitiser, as every outside file is.
    // Reports a missing file or one that does not sanitise or load.
    bool Load(const wxString& path);
    // Back to the state after construction.
    void unLoad();

    bool isLoaded() const { return m_document != nullptr; }
    wxlunasvg::Document* getLunaDocument() const { return m_document.get(); }

    // Rebuilds the element and colour lists from the root, then pushes group attributes down.
    // Does not lay the tree out.
    void updateElements();
    // The pre-order walk that fills the lists (see updateElements).
    void updateElementsRecursive(const wxlunasvg::Element& element);
    void AddUniqueColor(const wxColour& colour);

    const std::vector<wxlunasvg::Element>& getElements() const { return m_elements; }
    const std::vector<wxColour>& getUniqueColors() const { return m_uniqueColors; }
    const wxString& getFileName() const { return m_fileName; }
    const wxString& getFilePath() const { return m_filePath; }
    // The file the document counts as, as a recovered document takes it back (empty path:
    // never saved, shown under `name`).
    void setFileIdentity(const wxString& path, const wxString& name)
    {
        m_filePath = path;
        m_fileName = name;
    }

    // Net number of changes since creation, load or save; modified whenever it is not 0.
    int32_t getChangeCounter() const { return m_changeCounter; }
    void setChangeCounter(int32_t value) { m_changeCounter = value; }
    void addChanges(int32_t delta) { m_changeCounter += delta; }
    bool isModified() const { return m_changeCounter != 0; }
    // Grows each time the tree is replaced or dropped (New, load, unLoad), so that whoever keeps
    // state about one tree can tell that it is gone.
    uint64_t generation() const { return m_generation; }

    // Saves to the known path; false when the document has none yet (the window side asks
    // for one and calls SaveAs) or the write fails.
    bool Save();
    // Writes the document (indented when the option is on) to the path through a temporary
    // file in the same folder that replaces the target only when every write succeeded.
    // False, with the old file untouched, when no document is held, the folder is missing,
    // the target is read-only, or any write fails; the message it reports gives the reason.
    bool SaveAs(const wxString& path);

    // Text forms; empty when no document is held. A non-null `ordinals` limits the output to
    // the listed elements.
    wxString getSVG(const std::vector<unsigned int>* ordinals, bool withComment) const;
    wxString getMinifiedSVG(const std::vector<unsigned int>* ordinals) const;
    wxString getXAML(const std::vector<unsigned int>* ordinals, bool withComment) const;
    wxString getSvgIntro(bool withComment) const;
    wxString getXamlIntro(bool withComment) const;

    // The document rendered at its size times `scale` on a transparent background; null
    // without a document, or when the size is not positive or exceeds the limits above.
    wxlunasvg::Bitmap renderForDraw(float scale) const;

    void updateLayout();
    float getIntrinsicWidth() const;
    float getIntrinsicHeight() const;
    void setCanvas(float width, float height);
    struct CanvasBox {
        float x = 0, y = 0, width = 0, height = 0;
    };
    CanvasBox GetCanvasBox() const;

private:
    void release();
    void setRootColor(const char* light, const char* dark);

    std::unique_ptr<wxlunasvg::Document> m_document;
    std::vector<wxlunasvg::Element> m_elements;
    std::vector<wxColour> m_uniqueColors;
    wxString m_fileName;
    wxString m_filePath;
    int32_t m_changeCounter = 0;
    uint64_t m_generation = 0;
};
