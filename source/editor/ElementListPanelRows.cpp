/*
 * Builds a row's text and its horizontal layout. A shown name is cut twice, first by character
 * count on the UTF-8 bytes and then by pixel width, so that a huge name is not measured whole. The
 * layout measures a short head of the same label to limit how far a deep row is indented.
 */
#include "ElementListPanelRows.h"

#include "PathEditor.h"
#include "TextToWidth.h"
#include "UtilsInterface.h"

#include "svgelement.h"

#include <algorithm>

using wxlunasvg::ElementID;

namespace {

bool isCompoundPath(const wxlunasvg::Element& element)
{
    // Builds a whole path model just to count its sub-paths; an element that fails to load counts
    // as a plain path.
    EditableSVGPath path;
    return path.loadFromSVGElement(element) && path.subPaths.size() >= 2;
}

}  // namespace

std::string elementListPlaceholder(const wxlunasvg::Element& element)
{
    if (element.isNull() || !element.element())
        return "<untitled>";
    switch (element.element()->id()) {
    case ElementID::Svg: return "<svg_icon>";
    case ElementID::G: return "<group>";
    case ElementID::Path: return isCompoundPath(element) ? "<compound path>" : "<path>";
    case ElementID::Rect: return "<rectangle>";
    case ElementID::Ellipse: return "<ellipse>";
    case ElementID::Line: return "<line>";
    case ElementID::Polyline: return "<polyline>";
    case ElementID::Polygon: return "<polygon>";
    default: return "<untitled>";
    }
}

std::string elementListLabel(const ElementListRow& row)
{
    return row.name.empty() ? elementListPlaceholder(row.element) : row.name;
}

namespace {

// Characters of a label that are ever measured: more than any row is wide.
constexpr std::size_t kMeasuredCharacters = 400;
// Characters of a label a tooltip shows.
constexpr std::size_t kToolTipCharacters = 1000;
// Characters a deep row keeps of its name.
constexpr std::size_t kKeptCharacters = 12;

// The byte length of the first `maxCharacters` UTF-8 characters of `text`.
std::size_t headLength(const std::string& text, std::size_t maxCharacters)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        // Compares before counting, so the byte that starts the first surplus character gives the
        // length: "aéb" with a maximum of 2 returns 3, the index of "b".
        if (startsCharacter && characters++ == maxCharacters)
            return i;
    }
    return text.size();
}

}  // namespace

wxString elementListLabelHead(const ElementListRow& row, std::size_t maxCharacters, bool* cut)
{
    // A placeholder comes back whole, whatever maxCharacters is, and never counts as cut.
    if (row.name.empty()) {
        if (cut)
            *cut = false;
        return wxString::FromUTF8(elementListPlaceholder(row.element));
    }
    const std::size_t length = headLength(row.name, maxCharacters);
    if (cut)
        *cut = length < row.name.size();
    return wxString::FromUTF8(row.name.data(), length);
}

wxString elementListShownName(const ElementListRow& row, int available, const ElementListMeasure& measure)
{
    bool cut = false;
    const wxString head = elementListLabelHead(row, kMeasuredCharacters, &cut);
    return textToWidth(head, available, measure, cut);
}

wxString elementListToolTip(const ElementListRow& row)
{
    bool cut = false;
    const wxString head = elementListLabelHead(row, kToolTipCharacters, &cut);
    return cut ? head + textEllipsis() : head;
}

ElementListRowPlace elementListRowPlace(const ElementListRow& row, int rowWidth, const ElementListMeasure& measure)
{
    const int eyeColumn = ScreenScale(24) + ScreenScale(4);
    const int box = ScreenScale(24);
    const int gap = ScreenScale(8);
    const int margin = ScreenScale(4);
    const int kept = measure(elementListLabelHead(row, kKeptCharacters) + textEllipsis());
    // With ScreenScale leaving values unchanged, a 200 pixel row and a kept width of 80 allow 200
    // - 28 - 24 - 8 - 80 - 4 = 56. Depth 3 asks for 72 and gets 56, so the name starts at 116 and
    // has exactly 80 pixels.
    const int widestIndent = std::max(0, rowWidth - eyeColumn - box - gap - kept - margin);
    const int indent = std::min(ScreenScale(24) * std::max(0, row.depth), widestIndent);
    ElementListRowPlace place;
    place.box = eyeColumn + indent;
    place.name = place.box + box + gap;
    place.nameWidth = std::max(0, rowWidth - place.name - margin);
    return place;
}
