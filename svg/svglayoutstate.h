// The computed style of one element during layout: built from the parent's state and the
// element's attribute entries, property by property, with the inheritance rules of SVG as this
// renderer applies them. Also the colour and paint values and the readers of paints and
// url(#id) references that other parts of the renderer share.
#ifndef WXLUNASVG_SVGLAYOUTSTATE_H
#define WXLUNASVG_SVGLAYOUTSTATE_H

#include "graphics.h"
#include "svgelement.h"
#include "svgproperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wxlunasvg {

// A 32-bit ARGB colour, alpha in the top byte.
class Color {
public:
    constexpr Color() = default;
    constexpr explicit Color(uint32_t argb) : m_value(argb) {}
    constexpr Color(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
        : m_value((uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b))
    {}

    constexpr uint32_t value() const { return m_value; }
    constexpr uint8_t alpha() const { return uint8_t(m_value >> 24); }
    constexpr uint8_t red() const { return uint8_t(m_value >> 16); }
    constexpr uint8_t green() const { return uint8_t(m_value >> 8); }
    constexpr uint8_t blue() const { return uint8_t(m_value); }

    constexpr bool isOpaque() const { return alpha() == 255; }
    constexpr bool isVisible() const { return alpha() > 0; }

    constexpr bool operator==(const Color& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const Color& other) const { return m_value != other.m_value; }

    static const Color Black;
    static const Color White;
    static const Color Transparent;

private:
    uint32_t m_value = 0;
};

inline constexpr Color Color::Black{0xFF000000u};
inline constexpr Color Color::White{0xFFFFFFFFu};
inline constexpr Color Color::Transparent{0x00000000u};

// Texts and lists of a computed style are shared, never copied, between a state, the states of
// its children and the elements that keep them: a long value inherited by many elements then
// costs one copy, not one per element.
using SharedText = std::shared_ptr<const std::string>;

inline const std::string& sharedText(const SharedText& text)
{
    return text ? *text : emptyString;
}

// A fill or stroke as written: the target of a url(#id) reference (empty for a plain colour)
// and the colour, which is the fallback when an id is given.
class Paint {
public:
    Paint() = default;
    explicit Paint(Color color) : m_color(color) {}
    Paint(std::string id, Color color)
        : m_id(id.empty() ? nullptr : std::make_shared<const std::string>(std::move(id))), m_color(color)
    {}

    const std::string& id() const { return sharedText(m_id); }
    const Color& color() const { return m_color; }
    bool hasReference() const { return m_id != nullptr; }

private:
    SharedText m_id;
    Color m_color = Color::Transparent;
};

enum class LineCap : uint8_t {
    Butt = 0,
    Round = 1,
    Square = 2
};
enum class LineJoin : uint8_t {
    Miter = 0,
    Round = 1,
    Bevel = 2
};
enum class FillRule : uint8_t {
    NonZero = 0,
    EvenOdd = 1
};
enum class FontWeight : uint8_t {
    Normal = 0,
    Bold = 1
};
enum class FontStyle : uint8_t {
    Normal = 0,
    Italic = 1
};
enum class TextAnchor : uint8_t {
    Start = 0,
    Middle = 1,
    End = 2
};
enum class WhiteSpace : uint8_t {
    Default = 0,
    Preserve = 1
};
enum class Direction : uint8_t {
    Ltr = 0,
    Rtl = 1
};
enum class Display : uint8_t {
    Inline = 0,
    None = 1
};
enum class Visibility : uint8_t {
    Visible = 0,
    Hidden = 1,
    Collapse = 2
};
enum class Overflow : uint8_t {
    Visible = 0,
    Hidden = 1
};
enum class MaskType : uint8_t {
    Luminance = 0,
    Alpha = 1
};

// Reads a url(#id) or url("#id") reference at the start of `input`, consuming what it reads
// (also on failure), and appends the id to `id`.
bool parseUrlValue(std::string_view& input, std::string& id);

// Reads a fill or stroke: an optional url(#id) reference followed by a fallback, or a colour.
// "none" is transparent, "currentColor" the state's colour, unreadable text `defaultColor`.
class SVGLayoutState;
Paint parsePaint(std::string_view input, const SVGLayoutState& state, const Color& defaultColor);

// Reads a colour value: a colour text, or "currentColor" for `currentColor`. Anything that
// does not read completely gives black.
Color parseColorValue(std::string_view input, const Color& currentColor);

// Splits a font-family list at commas into unquoted, trimmed family names.
std::vector<std::string> parseFontFamilies(std::string_view input);

class SVGLayoutState {
public:
    // The default state: the initial value of every property, no parent and no element.
    SVGLayoutState() = default;
    // The state of `element` from its parent's state.
    SVGLayoutState(const SVGLayoutState& parent, const SVGElement* element);

    SVGLayoutState(const SVGLayoutState&) = delete;
    SVGLayoutState& operator=(const SVGLayoutState&) = delete;

    const SVGLayoutState* parent() const { return m_parent; }
    const SVGElement* element() const { return m_element; }

    const Paint& fill() const { return m_fill; }
    const Paint& stroke() const { return m_stroke; }

    const Color& color() const { return m_color; }
    const Color& stopColor() const { return m_stopColor; }

    float opacity() const { return m_opacity; }
    float fillOpacity() const { return m_fillOpacity; }
    float strokeOpacity() const { return m_strokeOpacity; }
    float stopOpacity() const { return m_stopOpacity; }
    float strokeMiterlimit() const { return m_strokeMiterlimit; }
    float fontSize() const { return m_fontSize; }

    const Length& strokeWidth() const { return m_strokeWidth; }
    const Length& strokeDashoffset() const { return m_strokeDashoffset; }
    const std::vector<Length>& strokeDasharray() const;

    LineCap strokeLinecap() const { return m_strokeLinecap; }
    LineJoin strokeLinejoin() const { return m_strokeLinejoin; }
    FillRule fillRule() const { return m_fillRule; }
    FillRule clipRule() const { return m_clipRule; }
    FontWeight fontWeight() const { return m_fontWeight; }
    FontStyle fontStyle() const { return m_fontStyle; }
    TextAnchor textAnchor() const { return m_textAnchor; }
    WhiteSpace whiteSpace() const { return m_whiteSpace; }
    Direction direction() const { return m_direction; }
    Display display() const { return m_display; }
    Visibility visibility() const { return m_visibility; }
    Overflow overflow() const { return m_overflow; }
    MaskType maskType() const { return m_maskType; }

    const std::string& mask() const { return sharedText(m_mask); }
    const std::string& clipPath() const { return sharedText(m_clipPath); }
    const std::string& markerStart() const { return sharedText(m_markerStart); }
    const std::string& markerMid() const { return sharedText(m_markerMid); }
    const std::string& markerEnd() const { return sharedText(m_markerEnd); }
    const std::string& fontFamily() const { return sharedText(m_fontFamily); }

    // The face of the first listed family the font cache knows (else its fallback), at the
    // font size.
    Font font() const;

private:
    void applyEntry(PropertyID id, std::string_view value);

    const SVGLayoutState* m_parent = nullptr;
    const SVGElement* m_element = nullptr;

    Paint m_fill{Color::Black};
    Paint m_stroke{Color::Transparent};

    Color m_color = Color::Black;
    Color m_stopColor = Color::Black;

    float m_opacity = 1.f;
    float m_fillOpacity = 1.f;
    float m_strokeOpacity = 1.f;
    float m_stopOpacity = 1.f;
    float m_strokeMiterlimit = 4.f;
    float m_fontSize = 12.f;

    Length m_strokeWidth{1.f, LengthUnits::None};
    Length m_strokeDashoffset{0.f, LengthUnits::None};
    std::shared_ptr<const std::vector<Length>> m_strokeDasharray;

    LineCap m_strokeLinecap = LineCap::Butt;
    LineJoin m_strokeLinejoin = LineJoin::Miter;
    FillRule m_fillRule = FillRule::NonZero;
    FillRule m_clipRule = FillRule::NonZero;
    FontWeight m_fontWeight = FontWeight::Normal;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_textAnchor = TextAnchor::Start;
    WhiteSpace m_whiteSpace = WhiteSpace::Default;
    Direction m_direction = Direction::Ltr;
    Display m_display = Display::Inline;
    Visibility m_visibility = Visibility::Visible;
    Overflow m_overflow = Overflow::Visible;
    MaskType m_maskType = MaskType::Luminance;

    SharedText m_mask;
    SharedText m_clipPath;
    SharedText m_markerStart;
    SharedText m_markerMid;
    SharedText m_markerEnd;
    SharedText m_fontFamily;
};

// The computed style of an element and of all its ancestors, built from the root down the way
// layout builds it, for reading one element's style outside a layout pass.
class SVGLayoutStateChain {
public:
    explicit SVGLayoutStateChain(const SVGElement* element);

    // The element's own state (the defaults for a null element).
    const SVGLayoutState& state() const { return *m_states.back(); }
    // The same, for laying out a child of the element on its own.
    SVGLayoutState& state() { return *m_states.back(); }

private:
    std::vector<std::unique_ptr<SVGLayoutState>> m_states;
};

}  // namespace wxlunasvg

#endif  // WXLUNASVG_SVGLAYOUTSTATE_H
