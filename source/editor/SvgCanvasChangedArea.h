#pragma once
// Where on the canvas a change of a few elements shows, without a window: the document's
// pixels at the zoom that drawing those elements can touch. A tool that moves, resizes or
// turns the selection measures it before and after the change; the canvas then renders only
// the two areas again instead of the whole part in view.
#include <wx/gdicmn.h>

#include <optional>
#include <vector>

class qbSvgDocument;
namespace wxlunasvg {
class Element;
}

// The pixels (counted from the document's top-left corner at `zoom`) that the elements and
// everything inside them can touch when drawn: their fill, stroke and marker boxes, the boxes
// of images, the glyph boxes of text and what uses inside them show, widened by the pixels
// smoothing reaches; and the same for every use that shows one of them (or what holds it),
// since a use draws what it shows a second time. An element that draws nothing gives no
// pixels. Nothing at all when some of it cannot be bounded that way (a kind the canvas does
// not move), when one of them is drawn elsewhere (inside a clip path, mask, marker, pattern,
// symbol or definitions), when a use showing one of them is, or for a zoom that is not a
// finite positive number.
std::optional<wxRect> drawnAreaOfElements(const qbSvgDocument& document,
                                          const std::vector<wxlunasvg::Element>& elements, float zoom);
