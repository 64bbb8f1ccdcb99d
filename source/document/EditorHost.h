#pragma once
// The few things the document-side code asks of the editor window. The main window
// implements this interface and registers itself with setEditorHost; tests register a fake.
// While no host is registered the document code behaves as if there were no canvas.
#include <wx/string.h>

#include <vector>

namespace wxlunasvg {
class Element;
}

class EditorHost {
public:
    virtual ~EditorHost() = default;

    // Whether the canvas exists and its snap-to-grid switch is on.
    virtual bool isSnapToGridOn() const = 0;

    // The element list selects the rows of these elements (matched by ordinal) and rebuilds
    // the selected elements, rows and paths from its rows.
    virtual void selectFromElements(const std::vector<wxlunasvg::Element>& elements) = 0;

    // The canvas shows `text` in its information popup at the top (it stores the text with the
    // time and shows the popup at once; hiding it later is the canvas's own business). Hosts
    // without a canvas ignore it.
    virtual void showInfoMessage(const wxString& /*text*/) {}
};

// The registered host, or null.
EditorHost* getEditorHost();
// Registers `host` (null to unregister); returns the previous one.
EditorHost* setEditorHost(EditorHost* host);
