#pragma once
// Showing or hiding an element with everything drawn inside it: the eye of a row in the
// element list. The element and its descendants of the editable kinds (svg, g, circle and
// ellipse, line, path, polygon, polyline, rect) get "visibility" "visible" or "hidden"; an
// element of another kind (defs, a gradient) is left alone with everything inside it. Undo
// puts back the "visibility" text each of them had, so a child that was hidden before stays
// hidden, and one that had none gets none.
#include "Command.h"

#include "document.h"

#include <string>
#include <vector>

class ChangeVisibilityCommand : public Command {
public:
    ChangeVisibilityCommand(wxlunasvg::Document& document, wxlunasvg::Element element, bool visible);

    Result<Effect> execute() override;
    void undo() override;
    // Refreshes the document's element lists, the rows, the canvas and the status bar.
    void updateUI() override;

private:
    struct Previous {
        wxlunasvg::Element element;
        std::string visibility;  // as stored; empty when the element had none
    };

    wxlunasvg::Document& m_document;  // not owned
    wxlunasvg::Element m_element;
    bool m_visible;
    std::vector<Previous> m_previous;  // filled by each execute, in walk order
};
