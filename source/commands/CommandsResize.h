#pragma once
// Mapping elements from one box onto another: scaling, stretching and (with a target whose
// corners stand mirrored) mirroring, optionally scaling stroke widths. The selection tool runs
// it as a live preview while a handle is dragged; the Scale command, the style bar's position
// and size fields and ResizeIconCommand use it too.
#include "CommandsGeometryCommand.h"

class ResizeCommand : public GeometryCommand {
public:
    // `boxes` holds each element's box before the change, as the caller measured it; `from` is
    // the selection's box and `to` the box it is mapped onto.
    ResizeCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                  std::vector<floatBox> boxes, floatBox from, floatBox to, bool scaleStrokeWidths);

    // Maps every element box from `from` to `to` and writes each element's geometry from its
    // snapshot into its mapped box; with stroke scaling, the snapshot's style is put back and
    // the stroke width multiplied by the larger factor of the element's own box. A direction
    // in which `from` has no extent moves onto `to` without scaling; boxes or parameters that
    // are not finite change nothing.
    Result<Effect> execute() override;
    // Puts each element's geometry (and with stroke scaling its style) back byte for byte.
    void undo() override;

protected:
    bool changesBox() const override { return true; }

private:
    floatBox m_from;
    floatBox m_to;
    bool m_scaleStrokeWidths;
};
