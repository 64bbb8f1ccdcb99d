// Text layout on one line per chunk: character data gathered with white space collapsed, cut
// into fragments wherever a position, shift or rotation is given, measured with each
// element's font and shifted for text-anchor; rendering draws the fragments.
#include "svglayoutstate.h"
#include "svgtextelement.h"

#include <plutovg.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace wxlunasvg {

namespace {

// Unset and zero differ for x and y: an unset x leaves the pen where the preceding text ended,
// while a given 0 moves it back to 0.
struct CharacterPosition {
    std::optional<float> x, y, dx, dy, rotate;
};

// A half-open range of m_text, counted in code points after white space is collapsed, not in bytes
// of the source. An element's range spans the text of its nested elements too.
struct TextPosition {
    const SVGNode* node;
    size_t startOffset;
    size_t endOffset;
};

// Good for one build only: the output containers are cleared on construction, but the pen, the
// ranges and the character map are not reset between calls. The fragments keep raw element
// pointers, so they must not outlive the tree.
class FragmentsBuilder {
public:
    FragmentsBuilder(std::u32string& text, SVGTextFragmentList& fragments) : m_text(text), m_fragments(fragments)
    {
        m_text.clear();
        m_fragments.clear();
    }

    // The passes depend on each other: ranges need the whole collapsed text, cutting needs the
    // values of each character, and anchoring needs the final widths and places of a whole chunk.
    void build(const SVGTextElement* textElement)
    {
        handleElement(textElement);
        for (const TextPosition& position : m_positions)
            fillCharacterPositions(position);
        for (const TextPosition& position : m_positions) {
            if (position.node->isTextNode())
                buildFragments(position);
        }
        applyTextAnchor();
    }

private:
    void handleElement(const SVGTextPositioningElement* element)
    {
        // An index is kept, not a reference, because the recursion below appends to m_positions
        // and may reallocate it.
        const size_t index = m_positions.size();
        // Pushed before the children, so that an outer element's values are written first and a
        // nested element overwrites them. With x="0 10 20" on the text and x="50" on a tspan
        // starting at the second character, that character gets 10, then 50.
        m_positions.push_back(TextPosition{element, m_text.size(), m_text.size()});
        for (const auto& child : element->children()) {
            if (child->isTextNode())
                handleText(static_cast<const SVGTextNode*>(child.get()));
            else if (child->isTextPositioningElement())
                handleElement(static_cast<const SVGTextPositioningElement*>(child.get()));
        }
        m_positions[index].endOffset = m_text.size();
    }

    void handleText(const SVGTextNode* node)
    {
        const std::string& data = node->data();
        if (data.empty())
            return;
        const auto* parent = static_cast<const SVGTextPositioningElement*>(node->parentElement());
        const bool collapse = parent == nullptr || parent->whiteSpace() == WhiteSpace::Default;
        const size_t oldLength = m_text.size();
        // Pretending that a space came before the text drops leading white space. Otherwise the
        // last character carries over between nodes, so "a " followed by " b" in a tspan yields "a
        // b" with a single space.
        char32_t last = m_text.empty() ? U' ' : m_text.back();
        plutovg_text_iterator_t it;
        plutovg_text_iterator_init(&it, data.data(), int(std::min(data.size(), size_t(INT32_MAX))),
                                   PLUTOVG_TEXT_ENCODING_UTF8);
        while (plutovg_text_iterator_has_next(&it)) {
            char32_t codepoint = plutovg_text_iterator_next(&it);
            if (codepoint == U'\t' || codepoint == U'\n' || codepoint == U'\r')
                codepoint = U' ';
            // Preserved text keeps its runs of spaces, although tabs and line breaks have already
            // become spaces above.
            if (codepoint == U' ' && last == U' ' && collapse)
                continue;
            m_text.push_back(codepoint);
            last = codepoint;
        }
        // A node whose characters were all collapsed away gets no range and therefore no fragment.
        if (m_text.size() > oldLength)
            m_positions.push_back(TextPosition{node, oldLength, m_text.size()});
    }

    void fillCharacterPositions(const TextPosition& position)
    {
        if (!position.node->isElement() || !static_cast<const SVGElement*>(position.node)->isTextPositioningElement())
            return;
        const auto* element = static_cast<const SVGTextPositioningElement*>(position.node);
        const LengthList& xs = element->x().values();
        const LengthList& ys = element->y().values();
        const LengthList& dxs = element->dx().values();
        const LengthList& dys = element->dy().values();
        const NumberList& rotates = element->rotate().values();
        if (xs.empty() && ys.empty() && dxs.empty() && dys.empty() && rotates.empty())
            return;
        const LengthContext lengthContext(element);
        // Value i belongs to the i-th collapsed character of the element, nested text included.
        // Surplus values are ignored: x="0 10 20" on "ab" uses only 0 and 10.
        for (size_t i = 0; position.startOffset + i < position.endOffset; ++i) {
            if (i >= xs.size() && i >= ys.size() && i >= dxs.size() && i >= dys.size() && i >= rotates.size())
                break;
            CharacterPosition& entry = m_characterPositions[position.startOffset + i];
            if (i < xs.size())
                entry.x = lengthContext.valueForLength(xs[i], LengthDirection::Horizontal);
            if (i < ys.size())
                entry.y = lengthContext.valueForLength(ys[i], LengthDirection::Vertical);
            if (i < dxs.size())
                entry.dx = lengthContext.valueForLength(dxs[i], LengthDirection::Horizontal);
            if (i < dys.size())
                entry.dy = lengthContext.valueForLength(dys[i], LengthDirection::Vertical);
            if (i < rotates.size())
                entry.rotate = rotates[i];
        }
        // The last rotation holds for the rest of the element, unlike the other lists, which
        // simply run out. With rotate="10 20" on five characters, this loop starts at the third
        // and gives 20 to the last three.
        if (!rotates.empty()) {
            for (size_t offset = position.startOffset + rotates.size(); offset < position.endOffset; ++offset)
                m_characterPositions[offset].rotate = rotates.back();
        }
    }

    void buildFragments(const TextPosition& position)
    {
        const auto* element = static_cast<const SVGTextPositioningElement*>(position.node->parentElement());
        if (element == nullptr)
            return;
        size_t startOffset = position.startOffset;
        bool open = false;
        float lastAngle = 0.f;
        SVGTextFragment fragment;
        for (size_t offset = position.startOffset; offset < position.endOffset; ++offset) {
            const auto it = m_characterPositions.find(offset);
            const CharacterPosition* entry = it == m_characterPositions.end() ? nullptr : &it->second;
            const float angle = entry && entry->rotate ? *entry->rotate : 0.f;
            const float dx = entry && entry->dx ? *entry->dx : 0.f;
            const float dy = entry && entry->dy ? *entry->dy : 0.f;
            const bool hasPosition = entry && (entry->x || entry->y);
            // Every character with a nonzero angle stands alone, since each turns about its own
            // origin. The comparison with lastAngle also ends a rotated run when the angle returns
            // to 0.
            const bool newFragment = hasPosition || dx != 0.f || dy != 0.f || angle != 0.f || angle != lastAngle;
            if (newFragment && open) {
                // Must come before the pen is moved below: record advances m_x by the width of the
                // finished run, and the new fragment starts from there.
                record(fragment, element, startOffset, offset);
                startOffset = offset;
            }
            const bool newChunk = hasPosition && offset == position.startOffset;
            if (newFragment || newChunk || !open) {
                // An absolute value replaces the pen position and the shift is added to either.
                // With x=10 and dx=5 the fragment starts at 15; with dx=5 alone and the pen at 30,
                // it starts at 35. The pen lasts across nodes, so a tspan continues where the text
                // before it stopped.
                m_x = dx + (entry && entry->x ? *entry->x : m_x);
                m_y = dy + (entry && entry->y ? *entry->y : m_y);
                fragment = SVGTextFragment();
                fragment.element = element;
                fragment.x = m_x;
                fragment.y = m_y;
                fragment.angle = angle;
                fragment.startsNewTextChunk = newChunk;
                open = true;
            }
            lastAngle = angle;
        }
        if (open)
            record(fragment, element, startOffset, position.endOffset);
    }

    // Measures the run with its own element's font and moves the pen past it. Only m_x advances,
    // so a dy shift stays in force for the text that follows.
    void record(SVGTextFragment fragment, const SVGTextPositioningElement* element, size_t begin, size_t end)
    {
        fragment.offset = begin;
        fragment.length = end - begin;
        fragment.width = element->font().measureText(m_text.substr(begin, end - begin));
        m_fragments.push_back(fragment);
        m_x += fragment.width;
    }

    void applyTextAnchor()
    {
        size_t begin = 0;
        while (begin < m_fragments.size()) {
            // Starting one past begin guarantees progress and lets the first fragment open a chunk
            // even without the flag.
            size_t end = begin + 1;
            while (end < m_fragments.size() && !m_fragments[end].startsNewTextChunk)
                ++end;
            // The first fragment's element decides for the whole chunk; anchors set on later
            // elements in it have no effect.
            const SVGTextPositioningElement* element = m_fragments[begin].element;
            const TextAnchor anchor = element->textAnchor();
            const Direction direction = element->direction();
            const bool shifts = (anchor == TextAnchor::Start && direction == Direction::Rtl) ||
                                anchor == TextAnchor::Middle ||
                                (anchor == TextAnchor::End && direction == Direction::Ltr);
            if (shifts) {
                float width = m_fragments[begin].width;
                for (size_t i = begin + 1; i < end; ++i) {
                    const SVGTextFragment& previous = m_fragments[i - 1];
                    // Adds the gap between fragments as well as their widths. Fragments at x=0
                    // with width 10 and at x=15 with width 20 give 10 + 20 + 15 - 10 = 35, so a
                    // middle anchor shifts both by -17.5.
                    width += m_fragments[i].width + m_fragments[i].x - (previous.x + previous.width);
                }
                const float shift = anchor == TextAnchor::Middle ? -width / 2.f : -width;
                for (size_t i = begin; i < end; ++i)
                    m_fragments[i].x += shift;
            }
            begin = end;
        }
    }

    std::u32string& m_text;
    SVGTextFragmentList& m_fragments;
    std::map<size_t, CharacterPosition> m_characterPositions;
    std::vector<TextPosition> m_positions;
    float m_x{0.f};
    float m_y{0.f};
};

}  // namespace

void SVGTextPositioningElement::layoutElement(const SVGLayoutState& state)
{
    m_font = state.font();
    m_fill = getPaintServer(state.fill(), state.fillOpacity());
    m_stroke = getPaintServer(state.stroke(), state.strokeOpacity());
    SVGGraphicsElement::layoutElement(state);
    const LengthContext lengthContext(this);
    m_strokeWidth = lengthContext.valueForLength(state.strokeWidth(), LengthDirection::Diagonal);
    m_textAnchor = state.textAnchor();
    m_whiteSpace = state.whiteSpace();
    m_direction = state.direction();
}

void SVGTextElement::layout(SVGLayoutState& state)
{
    // Has to run first: the builder reads the fonts, white-space modes, anchors and directions
    // that layoutElement stores.
    SVGTextPositioningElement::layout(state);
    FragmentsBuilder(m_text, m_fragments).build(this);
}

Rect SVGTextElement::boundingBox(bool includeStroke) const
{
    Rect box = Rect::Invalid;
    for (const SVGTextFragment& fragment : m_fragments) {
        const SVGTextPositioningElement* element = fragment.element;
        // The fragment's y is the baseline, so the top lies one ascent above it: y=50, ascent 40
        // and font size 50 span 10 to 60.
        Rect rect(fragment.x, fragment.y - element->font().ascent(), fragment.width, element->fontSize());
        if (includeStroke && element->stroke().isRenderable()) {
            const float half = element->strokeWidth() / 2.f;
            rect = Rect(rect.x - half, rect.y - half, rect.w + 2.f * half, rect.h + 2.f * half);
        }
        // Turned about the fragment's own origin, as in render, so that box and drawing agree.
        box = box.united(Transform::rotated(fragment.angle, fragment.x, fragment.y).mapRect(rect));
    }
    return box.isValid() ? box : Rect::Empty;
}

Rect SVGTextElement::inkBoundingBox() const
{
    Rect box = Rect::Invalid;
    for (const SVGTextFragment& fragment : m_fragments) {
        const SVGTextPositioningElement* element = fragment.element;
        const Rect glyphs = element->font().glyphBox(m_text.substr(fragment.offset, fragment.length));
        // Skipped before widening, or a run without ink, such as a lone space, would gain an area
        // from the stroke reach alone.
        if (glyphs.isEmpty())
            continue;
        Rect rect(fragment.x + glyphs.x, fragment.y + glyphs.y, glyphs.w, glyphs.h);
        if (element->stroke().isRenderable()) {
            // Strokes of text join with mitres cut at four half-widths.
            const float reach = 2.f * element->strokeWidth();
            rect = Rect(rect.x - reach, rect.y - reach, rect.w + 2.f * reach, rect.h + 2.f * reach);
        }
        box = box.united(Transform::rotated(fragment.angle, fragment.x, fragment.y).mapRect(rect));
    }
    return box.isValid() ? box : Rect::Empty;
}

void SVGTextElement::render(const SVGRenderState& state) const
{
    if (m_text.empty() || visibility() != 0 || isDisplayNone())
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * transform().value());
    newState.beginGroup(blendInfo);
    Canvas& canvas = *newState.canvas();
    const bool clipping = newState.mode() == SVGRenderMode::Clipping;
    // A clip needs only the glyph shapes, so they are filled in white, and the element's paints
    // and strokes are left out.
    if (clipping)
        canvas.setColor(Color::White);
    for (const SVGTextFragment& fragment : m_fragments) {
        const Transform transform =
            newState.currentTransform() * Transform::rotated(fragment.angle, fragment.x, fragment.y);
        const std::u32string text = m_text.substr(fragment.offset, fragment.length);
        const Point origin(fragment.x, fragment.y);
        const SVGTextPositioningElement* element = fragment.element;
        if (clipping) {
            canvas.fillText(text, element->font(), origin, transform);
            continue;
        }
        // Fill goes first so that the stroke lies on top; a paint that does not apply skips just
        // its own pass.
        if (element->fill().applyPaint(newState))
            canvas.fillText(text, element->font(), origin, transform);
        if (element->stroke().applyPaint(newState))
            canvas.strokeText(text, element->strokeWidth(), element->font(), origin, transform);
    }
    newState.endGroup(blendInfo);
}

}  // namespace wxlunasvg
