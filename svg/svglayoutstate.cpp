// Building a layout state: inherited values first, then the element's own attribute entries,
// each read by the reader of its property.
#include "svglayoutstate.h"

#include "svgtextscan.h"

#include <plutovg.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace wxlunasvg {

namespace {

// One row of a keyword table. Several rows may share a code, as "bold" and "700" do.
template <typename Enum>
struct KeywordEntry {
    Enum code;
    std::string_view keyword;
};

// Compares exactly and with regard to case. The array size is deduced, so rows can be added to a
// table without changing anything else.
template <typename Enum, size_t N>
Enum parseKeyword(const KeywordEntry<Enum> (&table)[N], std::string_view text)
{
    for (const auto& entry : table) {
        if (entry.keyword == text)
            return entry.code;
    }
    // Unknown text selects the enumerator with value 0 and does not keep the inherited one, so
    // that enumerator has to be a sensible default for each enum used here.
    return Enum(0);
}

// Despite the names, this and the following constants are tables, not functions; applyEntry hands
// them to parseKeyword.
constexpr KeywordEntry<LineCap> parseLineCap[] = {
    {LineCap::Butt, "butt"}, {LineCap::Round, "round"}, {LineCap::Square, "square"}};

constexpr KeywordEntry<LineJoin> parseLineJoin[] = {
    {LineJoin::Miter, "miter"}, {LineJoin::Round, "round"}, {LineJoin::Bevel, "bevel"}};

// Serves both fill-rule and clip-rule.
constexpr KeywordEntry<FillRule> parseFillRule[] = {{FillRule::NonZero, "nonzero"}, {FillRule::EvenOdd, "evenodd"}};

// Folds the weights into two: 100 to 500 are normal, 600 to 900 bold. Words such as "bolder" have
// no row and get the code with value 0.
constexpr KeywordEntry<FontWeight> parseFontWeight[] = {
    {FontWeight::Normal, "normal"}, {FontWeight::Bold, "bold"},  {FontWeight::Normal, "100"},
    {FontWeight::Normal, "200"},    {FontWeight::Normal, "300"}, {FontWeight::Normal, "400"},
    {FontWeight::Normal, "500"},    {FontWeight::Bold, "600"},   {FontWeight::Bold, "700"},
    {FontWeight::Bold, "800"},      {FontWeight::Bold, "900"}};

// Oblique is treated as italic, as font() asks the cache for no more than an italic flag.
constexpr KeywordEntry<FontStyle> parseFontStyle[] = {
    {FontStyle::Normal, "normal"}, {FontStyle::Italic, "italic"}, {FontStyle::Italic, "oblique"}};

constexpr KeywordEntry<TextAnchor> parseTextAnchor[] = {
    {TextAnchor::Start, "start"}, {TextAnchor::Middle, "middle"}, {TextAnchor::End, "end"}};

// Holds the xml:space values as well as the CSS white-space ones, and reduces them to whether
// blanks are preserved. So "nowrap" and "pre-line" count as default.
constexpr KeywordEntry<WhiteSpace> parseWhiteSpace[] = {
    {WhiteSpace::Default, "default"}, {WhiteSpace::Preserve, "preserve"}, {WhiteSpace::Default, "normal"},
    {WhiteSpace::Default, "nowrap"},  {WhiteSpace::Default, "pre-line"},  {WhiteSpace::Preserve, "pre-wrap"},
    {WhiteSpace::Preserve, "pre"}};

constexpr KeywordEntry<Direction> parseDirection[] = {{Direction::Ltr, "ltr"}, {Direction::Rtl, "rtl"}};

// Other display values, such as "block", have no row and get the code with value 0.
constexpr KeywordEntry<Display> parseDisplay[] = {{Display::Inline, "inline"}, {Display::None, "none"}};

constexpr KeywordEntry<Visibility> parseVisibility[] = {
    {Visibility::Visible, "visible"}, {Visibility::Hidden, "hidden"}, {Visibility::Collapse, "collapse"}};

constexpr KeywordEntry<Overflow> parseOverflow[] = {{Overflow::Visible, "visible"}, {Overflow::Hidden, "hidden"}};

constexpr KeywordEntry<MaskType> parseMaskType[] = {{MaskType::Luminance, "luminance"}, {MaskType::Alpha, "alpha"}};

constexpr std::string_view kCurrentColor = "currentColor";

// A colour text read completely by plutovg's colour reader.
bool parseColorText(std::string_view text, Color& color)
{
    if (text.empty())
        return false;
    plutovg_color_t parsed;
    const int length = static_cast<int>(std::min<size_t>(text.size(), 0x7fffffff));
    // The reader returns how many characters it used, so "red" passes with 3 of 3, while "red x"
    // fails because text is left over. The second test rejects texts that were cut to fit an int.
    // On failure the caller's colour stays untouched.
    if (plutovg_color_parse(&parsed, text.data(), length) != length || size_t(length) != text.size())
        return false;
    color = Color(plutovg_color_to_argb32(&parsed));
    return true;
}

// The colour after a url() reference, or a whole paint without one.
Color parsePaintColor(std::string_view text, const Color& currentColor, const Color& defaultColor)
{
    // Text taken from behind a url() can still carry blanks, and the comparisons below are exact.
    text = trimSvgSpaces(text);
    if (text == "none")
        return Color::Transparent;
    if (text == kCurrentColor)
        return currentColor;
    Color color;
    if (parseColorText(text, color))
        return color;
    // An unreadable colour gives the property's own default, which applyEntry sets to Black for
    // fill and Transparent for stroke, and not the inherited paint.
    return defaultColor;
}

float parseOpacity(std::string_view text)
{
    float value = 0.f;
    // parseNumber moves text past the number, so what remains is the unit. "0.5" gives 0.5, "50%"
    // also gives 0.5, "1.5" is clamped to 1, and "0.5px" falls through to 1.
    if (!parseNumber(text, value))
        return 1.f;
    if (text.empty())
        return std::clamp(value, 0.f, 1.f);
    if (text == "%")
        return std::clamp(value / 100.f, 0.f, 1.f);
    return 1.f;
}

float parseMiterlimit(std::string_view text)
{
    float value = 0.f;
    // Trailing text makes the value unreadable; 4 is the initial miter limit in SVG.
    if (!parseNumber(text, value) || !text.empty())
        return 4.f;
    return value;
}

float parseFontSize(std::string_view text, float inherited)
{
    Length length;
    if (!length.parse(text, LengthNegativeMode::Forbid))
        return 12.f;
    float size = length.value();
    // Relative units refer to the parent's size. With an inherited 10, "150%" gives 15, "2em"
    // gives 20 and "2ex" gives 10, one ex being taken as half an em. Values in other units are
    // used as the length reader returns them.
    switch (length.units()) {
    case LengthUnits::Percent: size = size * inherited / 100.f; break;
    case LengthUnits::Em: size = size * inherited; break;
    case LengthUnits::Ex: size = size * inherited * 0.5f; break;
    default: break;
    }
    // Sizes that overflow the float range are as unreadable as malformed ones.
    if (!std::isfinite(size))
        return 12.f;
    return size;
}

// The fallback is a plain number without a unit. It replaces the inherited value when the text is
// malformed or has a sign the mode forbids.
Length parseLengthOr(std::string_view text, LengthNegativeMode mode, float fallback)
{
    Length length;
    if (!length.parse(text, mode))
        return Length(fallback, LengthUnits::None);
    return length;
}

// Reads dashes separated by blanks, by one comma, or by both: "5, 3 2" gives three. Null means a
// solid line, and strokeDasharray() turns it into an empty list. The list is shared, so
// descendants inherit it without copying.
std::shared_ptr<const std::vector<Length>> parseDashArray(std::string_view text)
{
    std::vector<Length> dashes;
    if (text == "none")
        return nullptr;
    while (!text.empty()) {
        size_t end = 0;
        while (end < text.size() && text[end] != ',' && !isSvgSpace(text[end]))
            ++end;
        Length length;
        // One bad entry discards the whole list. In "5,,3" the second comma leaves an empty entry,
        // so the result is null; a single comma at the end is accepted.
        if (end == 0 || !length.parse(text.substr(0, end), LengthNegativeMode::Forbid))
            return nullptr;
        dashes.push_back(length);
        text.remove_prefix(end);
        skipSvgSpaces(text);
        skipSvgDelimiter(text, ',');
        skipSvgSpaces(text);
    }
    if (dashes.empty())
        return nullptr;
    return std::make_shared<const std::vector<Length>>(std::move(dashes));
}

// Empty text becomes null, so an absent value has one form. The string is shared between the
// states that inherit it.
SharedText makeText(std::string_view text)
{
    if (text.empty())
        return nullptr;
    return std::make_shared<const std::string>(text);
}

// The id of a url(#id) reference with nothing after it; anything else clears the property.
SharedText parseUrlId(std::string_view text)
{
    std::string id;
    if (!parseUrlValue(text, id) || !trimSvgSpaces(text).empty())
        return nullptr;
    return makeText(id);
}

}  // namespace

// Reads url(#id), with or without quotes, from the front of the input and leaves the rest there:
// "url(#a) red" gives the id "a" and leaves " red". On false, input and id may already have
// changed, so a caller that still needs the text must pass a copy.
bool parseUrlValue(std::string_view& input, std::string& id)
{
    constexpr std::string_view url = "url";
    if (input.size() <= 2 || input.substr(0, url.size()) != url)
        return false;
    input.remove_prefix(url.size());
    skipSvgSpaces(input);
    if (!skipSvgDelimiter(input, '('))
        return false;
    skipSvgSpaces(input);
    if (input.empty())
        return false;

    const char first = input.front();
    if (first == '"' || first == '\'') {
        input.remove_prefix(1);
        skipSvgSpaces(input);
        if (!skipSvgDelimiter(input, '#'))
            return false;
        // The id ends at the same kind of quote that opened it, so the other kind may occur
        // inside. It is taken as written, without trimming.
        const size_t end = input.find(first);
        if (end == std::string_view::npos) {
            input = {};
            return false;
        }
        id.append(input.substr(0, end));
        input.remove_prefix(end + 1);
    } else if (first == '#') {
        input.remove_prefix(1);
        const size_t end = input.find(')');
        if (end == std::string_view::npos) {
            input = {};
            return false;
        }
        // Blanks before ")" separate the reference from the bracket; they are not part of the id.
        id.append(trimSvgSpaces(input.substr(0, end)));
        // Leaves the bracket in place, so that the check at the end serves the quoted and the
        // unquoted form.
        input.remove_prefix(end);
    } else {
        return false;
    }

    skipSvgSpaces(input);
    return skipSvgDelimiter(input, ')');
}

Paint parsePaint(std::string_view input, const SVGLayoutState& state, const Color& defaultColor)
{
    // Works on a copy, because a failed parseUrlValue may have consumed part of the text and the
    // last line needs all of it.
    std::string_view rest = input;
    std::string id;
    if (parseUrlValue(rest, id)) {
        skipSvgSpaces(rest);
        // Transparent stands for "no fallback given", so "url(#a)" alone carries no visible
        // colour, while "url(#a) red" carries red.
        if (rest.empty())
            return Paint(std::move(id), Color::Transparent);
        return Paint(std::move(id), parsePaintColor(rest, state.color(), defaultColor));
    }
    // Without a complete reference the whole text is the colour: "urlred" is not red.
    return Paint(parsePaintColor(input, state.color(), defaultColor));
}

// Used for color and stop-color. Unlike parsePaintColor it gives "none" no special meaning, and
// anything unreadable becomes Black.
Color parseColorValue(std::string_view input, const Color& currentColor)
{
    input = trimSvgSpaces(input);
    // currentColor must stand alone; with more text behind it the result is Black.
    if (input.substr(0, kCurrentColor.size()) == kCurrentColor)
        return input.size() == kCurrentColor.size() ? currentColor : Color::Black;
    Color color;
    if (parseColorText(input, color))
        return color;
    return Color::Black;
}

std::vector<std::string> parseFontFamilies(std::string_view input)
{
    std::vector<std::string> families;
    while (!input.empty()) {
        const size_t comma = input.find(',');
        // Without a comma find returns npos, and substr then takes all that is left; the next line
        // empties the input, which ends the loop.
        std::string_view family = trimSvgSpaces(input.substr(0, comma));
        input.remove_prefix(comma == std::string_view::npos ? input.size() : comma + 1);
        if (!family.empty() && (family.front() == '"' || family.front() == '\'')) {
            const char quote = family.front();
            family.remove_prefix(1);
            // The closing quote is removed only if it matches the opening one: "'Open Sans',
            // Arial" gives Open Sans and Arial.
            if (!family.empty() && family.back() == quote)
                family.remove_suffix(1);
            family = trimSvgSpaces(family);
        }
        // Empty entries are dropped, so "a,,b" gives two families.
        if (!family.empty())
            families.emplace_back(family);
    }
    return families;
}

const std::vector<Length>& SVGLayoutState::strokeDasharray() const
{
    // The function returns a reference, so a null list needs a lasting empty object to refer to.
    static const std::vector<Length> none;
    return m_strokeDasharray ? *m_strokeDasharray : none;
}

// The initializer list decides what is inherited. Opacity, display, overflow, stop colour and
// opacity, mask, mask type and clip path are absent and start from their defaults; a new inherited
// property has to be added here. The parent's address is kept, so the parent state must outlive
// this one.
SVGLayoutState::SVGLayoutState(const SVGLayoutState& parent, const SVGElement* element)
    : m_parent(&parent), m_element(element), m_fill(parent.m_fill), m_stroke(parent.m_stroke), m_color(parent.m_color),
      m_fillOpacity(parent.m_fillOpacity), m_strokeOpacity(parent.m_strokeOpacity),
      m_strokeMiterlimit(parent.m_strokeMiterlimit), m_fontSize(parent.m_fontSize), m_strokeWidth(parent.m_strokeWidth),
      m_strokeDashoffset(parent.m_strokeDashoffset), m_strokeDasharray(parent.m_strokeDasharray),
      m_strokeLinecap(parent.m_strokeLinecap), m_strokeLinejoin(parent.m_strokeLinejoin), m_fillRule(parent.m_fillRule),
      m_clipRule(parent.m_clipRule), m_fontWeight(parent.m_fontWeight), m_fontStyle(parent.m_fontStyle),
      m_textAnchor(parent.m_textAnchor), m_whiteSpace(parent.m_whiteSpace), m_direction(parent.m_direction),
      m_visibility(parent.m_visibility), m_markerStart(parent.m_markerStart), m_markerMid(parent.m_markerMid),
      m_markerEnd(parent.m_markerEnd), m_fontFamily(parent.m_fontFamily)
{
    // Without an element the state is just the inherited values.
    if (element == nullptr)
        return;
    // Set before the entries are applied, so that an overflow attribute can still override it.
    m_overflow = element->parentElement() ? Overflow::Hidden : Overflow::Visible;

    // The element's own colour is read before everything else, so that currentColor in any
    // other property means the same colour whatever the order of the attribute entries
    // (a clone holds them in reverse order).
    if (const Attribute* color = element->findAttribute(PropertyID::Color))
        applyEntry(PropertyID::Color, color->value());
    for (const Attribute& attribute : element->attributes()) {
        if (attribute.id() != PropertyID::Color)
            applyEntry(attribute.id(), attribute.value());
    }
}

void SVGLayoutState::applyEntry(PropertyID id, std::string_view text)
{
    const std::string_view value = trimSvgSpaces(text);
    // Leaves what the constructor set up, which for an inherited property is the parent's value.
    if (value.empty() || value == "inherit")
        return;

    switch (id) {
    case PropertyID::Fill: m_fill = parsePaint(value, *this, Color::Black); break;
    case PropertyID::Stroke: m_stroke = parsePaint(value, *this, Color::Transparent); break;
    // m_color still holds the parent's colour here, so currentColor on the color property itself
    // means the inherited one.
    case PropertyID::Color: m_color = parseColorValue(value, m_color); break;
    case PropertyID::Stop_Color: m_stopColor = parseColorValue(value, m_color); break;
    case PropertyID::Opacity: m_opacity = parseOpacity(value); break;
    case PropertyID::Fill_Opacity: m_fillOpacity = parseOpacity(value); break;
    case PropertyID::Stroke_Opacity: m_strokeOpacity = parseOpacity(value); break;
    case PropertyID::Stop_Opacity: m_stopOpacity = parseOpacity(value); break;
    case PropertyID::Stroke_Miterlimit: m_strokeMiterlimit = parseMiterlimit(value); break;
    // Measured against the parent's size and not m_fontSize, so a second font-size entry does not
    // build on the first: "2em" under 10 gives 20 each time.
    case PropertyID::Font_Size: m_fontSize = parseFontSize(value, m_parent ? m_parent->m_fontSize : 12.f); break;
    case PropertyID::Stroke_Width: m_strokeWidth = parseLengthOr(value, LengthNegativeMode::Forbid, 1.f); break;
    case PropertyID::Stroke_Dashoffset:
        // Negative values are allowed, unlike for the width, because an offset can shift the
        // dashes either way.
        m_strokeDashoffset = parseLengthOr(value, LengthNegativeMode::Allow, 0.f);
        break;
    case PropertyID::Stroke_Dasharray: m_strokeDasharray = parseDashArray(value); break;
    case PropertyID::Stroke_Linecap: m_strokeLinecap = parseKeyword(parseLineCap, value); break;
    case PropertyID::Stroke_Linejoin: m_strokeLinejoin = parseKeyword(parseLineJoin, value); break;
    case PropertyID::Fill_Rule: m_fillRule = parseKeyword(parseFillRule, value); break;
    case PropertyID::Clip_Rule: m_clipRule = parseKeyword(parseFillRule, value); break;
    case PropertyID::Font_Weight: m_fontWeight = parseKeyword(parseFontWeight, value); break;
    case PropertyID::Font_Style: m_fontStyle = parseKeyword(parseFontStyle, value); break;
    case PropertyID::Text_Anchor: m_textAnchor = parseKeyword(parseTextAnchor, value); break;
    case PropertyID::White_Space: m_whiteSpace = parseKeyword(parseWhiteSpace, value); break;
    case PropertyID::Direction: m_direction = parseKeyword(parseDirection, value); break;
    case PropertyID::Display: m_display = parseKeyword(parseDisplay, value); break;
    case PropertyID::Visibility: m_visibility = parseKeyword(parseVisibility, value); break;
    case PropertyID::Overflow: m_overflow = parseKeyword(parseOverflow, value); break;
    case PropertyID::Mask_Type: m_maskType = parseKeyword(parseMaskType, value); break;
    case PropertyID::Mask: m_mask = parseUrlId(value); break;
    case PropertyID::Clip_Path: m_clipPath = parseUrlId(value); break;
    case PropertyID::Marker_Start: m_markerStart = parseUrlId(value); break;
    case PropertyID::Marker_Mid: m_markerMid = parseUrlId(value); break;
    case PropertyID::Marker_End: m_markerEnd = parseUrlId(value); break;
    case PropertyID::Font_Family: m_fontFamily = makeText(value); break;
    // Other attributes, such as coordinates, are no part of the computed style and pass through
    // without effect.
    default: break;
    }
}

Font SVGLayoutState::font() const
{
    const bool bold = m_fontWeight == FontWeight::Bold;
    const bool italic = m_fontStyle == FontStyle::Italic;
    const FontFaceCache* cache = fontFaceCache();
    // Families are tried in the order written, and the first one with a face wins. If none has
    // one, the cache is asked once more without a family name, with the same bold, italic and size
    // values.
    for (const std::string& family : parseFontFamilies(fontFamily())) {
        FontFace face = cache->getFontFace(family, bold, italic);
        if (!face.isNull())
            return Font(std::move(face), m_fontSize);
    }
    return Font(cache->getFontFace(std::string(), bold, italic), m_fontSize);
}

SVGLayoutStateChain::SVGLayoutStateChain(const SVGElement* element)
{
    std::vector<const SVGElement*> path;
    for (const SVGElement* e = element; e; e = e->parentElement())
        path.push_back(e);
    // Each state points to the one before it, so the states are allocated singly: their addresses
    // stay the same when the vector grows.
    m_states.push_back(std::make_unique<SVGLayoutState>());
    // The path was collected from the element upwards and is walked backwards, so parents come
    // before children. For a g inside an svg the chain holds a default state, then svg, then g,
    // and the last entry is the state of the element asked for.
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        m_states.push_back(std::make_unique<SVGLayoutState>(*m_states.back(), *it));
}

}  // namespace wxlunasvg
