#pragma once
// The shape every geometry command shares: elements, the snapshots of their attributes taken
// before the change (each run writes from them, so repeated runs do not add up), the boxes the
// caller measured, and an undo that puts every snapshot's geometry back byte for byte.
#include "Command.h"
#include "ElementAttributes.h"
#include "Utils.h"

#include "document.h"

#include <vector>

class GeometryCommand : public Command {
public:
    // Puts each element's geometry back as its snapshot stored it.
    void undo() override;
    // The canvas, the list's thumbnails and the selection frame follow the new geometry; the
    // style bar too when the selection's box changes (changesBox).
    void updateUI() override;

protected:
    GeometryCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                    std::vector<floatBox> boxes = {});

    // Whether the selection's box may come out other than it was (a move keeps its size; a
    // resize, rotation, reflection or matrix does not): the style bar's X, Y, W and H then show
    // the new box.
    virtual bool changesBox() const { return false; }

    // There is something to write, with one snapshot for each element. Without it, execute
    // writes nothing and returns Effect::unchanged.
    bool hasWork() const { return !m_elements.empty() && m_elements.size() == m_snapshots.size(); }

    std::vector<wxlunasvg::Element> m_elements;
    std::vector<ElementAttributes> m_snapshots;
    std::vector<floatBox> m_boxes;
};
