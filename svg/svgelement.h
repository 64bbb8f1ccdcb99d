// The in-memory SVG tree: nodes, elements with their attribute lists, element kinds and
// attribute identifiers, the process-wide node ordinal, and the in-place tree mutations
// the editing commands use.
#pragma once

#include "geometry.h"
#include "svgproperty.h"

#include <cstdint>
#include <forward_list>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace wxlunasvg {

class Document;
class SVGElement;
class SVGRootElement;
class SVGProperty;
class SVGLayoutState;
class SVGRenderState;
class SVGClipPathElement;
class SVGMaskElement;
class SVGMarkerElement;
class SVGPaintElement;
class SVGPaintServer;
class Paint;
struct StrokeData;

enum class ElementID : uint8_t {
    Unknown = 0,
    Star = 1,  // universal selector of style sheets; no element has it
    Circle = 2,
    ClipPath,
    Defs,
    Ellipse,
    G,
    Image,
    Line,
    LinearGradient,
    Marker,
    Mask,
    Path,
    Pattern,
    Polygon,
    Polyline,
    RadialGradient,
    Rect,
    Stop,
    Style,
    Svg,
    Symbol,
    Text,
    Tspan,
    Use
};

enum class PropertyID : uint8_t {
    Unknown = 0,
    Class,
    ClipPathUnits,
    Clip_Path,
    Clip_Rule,
    Color,
    Cx,
    Cy,
    D,
    Direction,
    Display,
    Dx,
    Dy,
    Fill,
    Fill_Opacity,
    Fill_Rule,
    Font_Family,
    Font_Size,
    Font_Style,
    Font_Weight,
    Fx,
    Fy,
    GradientTransform,
    GradientUnits,
    Height,
    Href,
    Id,
    MarkerHeight,
    MarkerUnits,
    MarkerWidth,
    Marker_End,
    Marker_Mid,
    Marker_Start,
    Mask,
    MaskContentUnits,
    MaskUnits,
    Mask_Type,
    Offset,
    Opacity,
    Orient,
    Overflow,
    PatternContentUnits,
    PatternTransform,
    PatternUnits,
    Points,
    PreserveAspectRatio,
    R,
    RefX,
    RefY,
    Rotate,
    Rx,
    Ry,
    SpreadMethod,
    Stop_Color,
    Stop_Opacity,
    Stroke,
    Stroke_Dasharray,
    Stroke_Dashoffset,
    Stroke_Linecap,
    Stroke_Linejoin,
    Stroke_Miterlimit,
    Stroke_Opacity,
    Stroke_Width,
    Style,
    Text_Anchor,
    Transform,
    ViewBox,
    Visibility,
    White_Space,
    Width,
    X,
    X1,
    X2,
    Y,
    Y1,
    Y2
};

// Kind of an element name (case-sensitive, exact); Unknown for any other name.
ElementID elementid(std::string_view name);
// Identifier of an attribute name: the attribute names first, then the CSS property names.
PropertyID propertyid(std::string_view name);
// Identifier of a CSS property name only.
PropertyID csspropertyid(std::string_view name);

// Where a stored attribute value came from; a new value replaces a stored one only when its
// specificity is not lower.
constexpr int kSpecificityMarkup = 0x1;
constexpr int kSpecificityStyleSheet = 0x10;
constexpr int kSpecificityStyleAttribute = 0x100;
constexpr int kSpecificityImportant = 0x1000;

class Attribute {
public:
    Attribute() = default;
    Attribute(int specificity, PropertyID id, std::string value)
        : m_specificity(specificity), m_id(id), m_value(std::move(value))
    {}

    int specificity() const { return m_specificity; }
    PropertyID id() const { return m_id; }
    const std::string& value() const { return m_value; }

private:
    friend class SVGElement;
    int m_specificity{0};
    PropertyID m_id{PropertyID::Unknown};
    std::string m_value;
};

// Newest entry first; at most one entry per identifier.
using AttributeList = std::forward_list<Attribute>;

// Process-wide ordinal counter: every node constructed takes the current value and
// increments it. Starts at 1 and is never reset by the program itself.
extern uint32_t g_ordinal;
void setLunaSvgGlobalOrdinal(uint32_t ordinal);

class SVGNode {
public:
    explicit SVGNode(Document* document);
    virtual ~SVGNode() = default;

    SVGNode(const SVGNode&) = delete;
    SVGNode& operator=(const SVGNode&) = delete;

    virtual bool isTextNode() const { return false; }
    virtual bool isElement() const { return false; }
    virtual bool isPaintElement() const { return false; }
    virtual bool isGraphicsElement() const { return false; }
    virtual bool isGeometryElement() const { return false; }
    virtual bool isTextPositioningElement() const { return false; }

    // A new owned copy with fresh ordinals, no parent, and no id-map registration.
    virtual std::unique_ptr<SVGNode> clone(bool deep) const = 0;

    // The root of the document the node belongs to; null while the document has none.
    SVGRootElement* rootElement() const;

    Document* document() const { return m_document; }
    // Moves the node into another document (for copies made in a temporary document);
    // reassignDocument() below also rewrites the descendants.
    void setDocument(Document* document) { m_document = document; }

    // A removed node keeps its former parent so that undo can put it back.
    SVGElement* parentElement() const { return m_parentElement; }
    void setParentElement(SVGElement* parent) { m_parentElement = parent; }

    uint32_t ordinal() const { return m_ordinal; }
    void setOrdinal(uint32_t ordinal) { m_ordinal = ordinal; }

private:
    Document* m_document;
    SVGElement* m_parentElement{nullptr};
    uint32_t m_ordinal;
};

// Sets the document of the node and of every descendant.
void reassignDocument(SVGNode* node, Document* document);

using SVGNodeList = std::list<std::unique_ptr<SVGNode>>;
using SVGPropertyList = std::forward_list<SVGProperty*>;

// Character data inside text and tspan elements (UTF-8).
class SVGTextNode final : public SVGNode {
public:
    explicit SVGTextNode(Document* document);

    bool isTextNode() const override { return true; }
    std::unique_ptr<SVGNode> clone(bool deep) const override;

    const std::string& data() const { return m_data; }
    void setData(std::string data) { m_data = std::move(data); }

private:
    std::string m_data;
};

class SVGElement : public SVGNode {
public:
    // A new element of the class for the kind, owned by the caller; null for Unknown, Star
    // and codes past the table. A circle becomes an ellipse element that keeps its r.
    static std::unique_ptr<SVGElement> create(Document* document, ElementID id);

    SVGElement(Document* document, ElementID id);
    // Removes the id-map entries that still name this element, so that a later lookup
    // never reaches a destroyed element.
    ~SVGElement() override;

    bool isElement() const override { return true; }

    // Attributes. Lookups of absent or unknown names give false / emptyString.
    bool hasAttribute(std::string_view name) const;
    bool hasAttribute(PropertyID id) const;
    const std::string& getAttribute(std::string_view name) const;
    const std::string& getAttribute(PropertyID id) const;
    const Attribute* findAttribute(PropertyID id) const;

    // Stores the value unless a stored one has a higher specificity; true when stored. The
    // text is stored even when the element's property cannot parse it.
    bool setAttribute(int specificity, PropertyID id, const std::string& value);
    // By name, with the highest specificity; false for an unknown name. An empty value removes
    // the attribute.
    bool setAttribute(std::string_view name, const std::string& value);
    bool setAttribute(const Attribute& attribute);
    void setAttributes(const AttributeList& attributes);
    // Takes the stored entry away and hands an element property of that name the empty text;
    // false when there was none.
    bool removeAttribute(PropertyID id);
    // Puts the saved entry back as it was, value and origin, whatever is stored now: for
    // undoing a temporary change. An entry still in the list keeps its place.
    void replaceAttribute(const Attribute& attribute);

    // Hands the text to the first registered property with that identifier, if any.
    void parseAttribute(PropertyID id, std::string_view value);

    void addProperty(SVGProperty& value);
    SVGProperty* getProperty(PropertyID id) const;

    ElementID id() const { return m_id; }
    const AttributeList& attributes() const { return m_attributes; }
    const SVGNodeList& children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }

    // Tree. Every insertion takes ownership and sets the node's parent.
    SVGNode* addChild(std::unique_ptr<SVGNode> child);
    void prependChild(std::unique_ptr<SVGNode> child);
    // After the reference child; appends when the reference is null or not a child.
    SVGNode* insertChildAfter(SVGNode* reference, std::unique_ptr<SVGNode> child);
    // Before the reference child; prepends when the reference is null or not a child.
    SVGNode* insertChildBefore(SVGNode* reference, std::unique_ptr<SVGNode> child);
    // Hands a direct child back to the caller (it keeps its parent pointer); null otherwise.
    std::unique_ptr<SVGNode> removeChild(SVGNode* child);

    SVGNode* firstChild() const;
    SVGNode* lastChild() const;
    SVGElement* previousElement() const;
    SVGElement* nextElement() const;

    std::unique_ptr<SVGNode> clone(bool deep) const override;
    // Appends a deep clone of each child to the given parent.
    void cloneChildren(SVGElement* parentElement) const;

    // Tight box: the exact box of a parsable `d`, otherwise the fill box; both in the
    // coordinate space of the parent (mapped through the local transform).
    Rect exactBoundingBox() const;

    // References through the document's id map; null when absent or of the wrong kind.
    SVGMarkerElement* getMarker(std::string_view id) const;
    SVGClipPathElement* getClipper(std::string_view id) const;
    SVGMaskElement* getMasker(std::string_view id) const;
    SVGPaintElement* getPainter(std::string_view id) const;

    // Size against which percentages resolve: the nearest svg ancestor's viewBox (or its
    // resolved width and height), else 300 by 150.
    Size currentViewportSize() const;

    // Passes over the tree (layout, rendering, boxes); the element classes override them.
    virtual Transform localTransform() const { return Transform::Identity; }
    virtual Rect fillBoundingBox() const;
    virtual Rect strokeBoundingBox() const;
    virtual Rect paintBoundingBox() const;
    virtual void build();
    virtual void layoutElement(const SVGLayoutState& state);
    virtual void layout(SVGLayoutState& state);
    virtual void render(const SVGRenderState& state) const;

    // Lays out / draws every child element with the given state, in order.
    void layoutChildren(SVGLayoutState& state);
    void renderChildren(const SVGRenderState& state) const;
    // Left out of drawing-independent measuring and hit tests: display none, or a kind that
    // only draws through references (clipPath, defs, gradients, marker, mask, pattern, stop,
    // symbol).
    bool isHiddenElement() const;

    // State copied from the computed style by layout.
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size) { m_fontSize = size; }
    bool isDisplayNone() const { return m_display == 1; }
    uint8_t display() const { return m_display; }
    void setDisplay(uint8_t display) { m_display = display; }
    uint8_t overflow() const { return m_overflow; }
    void setOverflow(uint8_t overflow) { m_overflow = overflow; }
    uint8_t visibility() const { return m_visibility; }
    void setVisibility(uint8_t visibility) { m_visibility = visibility; }
    float opacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }

    // Paint box cache, reset to Rect::Invalid by every layout.
    const Rect& paintBoundingBoxCache() const { return m_paintBoundingBox; }
    void setPaintBoundingBoxCache(const Rect& rect) const { m_paintBoundingBox = rect; }

    SVGClipPathElement* clipper() const { return m_clipper; }
    void setClipper(SVGClipPathElement* clipper) { m_clipper = clipper; }
    SVGMaskElement* masker() const { return m_masker; }
    void setMasker(SVGMaskElement* masker) { m_masker = masker; }

private:
    friend class SVGRootElement;

    float m_fontSize{12.f};
    uint8_t m_display{0};
    uint8_t m_overflow{0};
    uint8_t m_visibility{0};
    ElementID m_id;
    // The root whose id map names this element, and how many of its entries do.
    SVGRootElement* m_idRoot{nullptr};
    uint32_t m_idRegistrations{0};
    AttributeList m_attributes;
    SVGPropertyList m_properties;
    SVGNodeList m_children;
    mutable Rect m_paintBoundingBox{Rect::Invalid};
    SVGClipPathElement* m_clipper{nullptr};
    SVGMaskElement* m_masker{nullptr};
    float m_opacity{1.f};
};

class SVGStyleElement final : public SVGElement {
public:
    explicit SVGStyleElement(Document* document);
};

// Elements that draw or group drawing; they carry a `transform`.
class SVGGraphicsElement : public SVGElement {
public:
    SVGGraphicsElement(Document* document, ElementID id);

    bool isGraphicsElement() const override { return true; }
    Transform localTransform() const override { return m_transform.value(); }

    const SVGTransform& transform() const { return m_transform; }

    // A fill or stroke resolved through the id map; a missing or wrong-kind reference falls
    // back to the paint's colour.
    SVGPaintServer getPaintServer(const Paint& paint, float opacity) const;
    StrokeData getStrokeData(const SVGLayoutState& state) const;

private:
    SVGTransform m_transform;
};

// viewBox and preserveAspectRatio of svg, symbol, marker and pattern; the owner registers
// both properties.
class SVGFitToViewBox {
public:
    explicit SVGFitToViewBox(SVGElement* element);

    const SVGRect& viewBox() const { return m_viewBox; }
    const SVGPreserveAspectRatio& preserveAspectRatio() const { return m_preserveAspectRatio; }

    // Identity unless both the viewBox and the viewport have positive sizes.
    Transform viewBoxToViewTransform(const Size& viewportSize) const;
    // (0, 0, viewport) under the same conditions, else the visible part of the viewBox.
    Rect getClipRect(const Size& viewportSize) const;

private:
    SVGRect m_viewBox;
    SVGPreserveAspectRatio m_preserveAspectRatio;
};

// `href` (also `xlink:href`) of use, image, gradients and pattern.
class SVGURIReference {
public:
    explicit SVGURIReference(SVGElement* element);

    const SVGString& href() const { return m_href; }
    // The element registered under the text after "#", or null.
    SVGElement* getTargetElement(const Document* document) const;

private:
    SVGString m_href;
};

// x, y, width and height of svg, use, image, rect, mask and pattern; width and height are never
// negative. The defaults are the owner's (0 and 100% for svg, use and image); the owner
// registers all four.
class SVGBoxLengths {
public:
    explicit SVGBoxLengths(SVGElement* element, float origin = 0.f, LengthUnits originUnits = LengthUnits::None,
                           float size = 100.f, LengthUnits sizeUnits = LengthUnits::Percent);

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }

    // The four resolved against `context`.
    Rect resolvedBox(const LengthContext& context) const;

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
};

class SVGSVGElement : public SVGGraphicsElement, public SVGFitToViewBox, public SVGBoxLengths {
public:
    explicit SVGSVGElement(Document* document);

    // The viewBox fitted into the resolved size; a nested svg then moves by (x, y) and its
    // transform, while the outermost one ignores both.
    Transform localTransform() const override;
    void render(const SVGRenderState& state) const override;
};

// The document's outermost svg element. It keeps the map from `id` values to elements:
// the first element registered under an id keeps it.
class SVGRootElement final : public SVGSVGElement {
public:
    explicit SVGRootElement(Document* document);
    ~SVGRootElement() override;

    // The base layout, then the document's intrinsic size.
    void layout(SVGLayoutState& state) override;
    // The base build with a fresh allowance for the copies use elements make.
    void build() override;

    float intrinsicWidth() const { return m_intrinsicWidth; }
    float intrinsicHeight() const { return m_intrinsicHeight; }
    void setIntrinsicSize(float width, float height)
    {
        m_intrinsicWidth = width;
        m_intrinsicHeight = height;
    }

    // Registers the element unless the id is already registered.
    void addElementById(const std::string& id, SVGElement* element);
    // Removes the id's entry; with an element given, only when the id names exactly it.
    void removeElementById(std::string_view id, const SVGElement* element = nullptr);
    SVGElement* getElementById(std::string_view id) const;
    // Removes every entry that names the element (used when it is destroyed).
    void removeElement(const SVGElement* element);
    // Every registered id with the element it names, for checks of the tree's consistency.
    const std::map<std::string, SVGElement*, std::less<>>& idEntries() const { return m_idCache; }

private:
    std::map<std::string, SVGElement*, std::less<>> m_idCache;
    float m_intrinsicWidth{0};
    float m_intrinsicHeight{0};
};

class SVGGElement final : public SVGGraphicsElement {
public:
    explicit SVGGElement(Document* document);

    void render(const SVGRenderState& state) const override;
};

class SVGDefsElement final : public SVGGraphicsElement {
public:
    explicit SVGDefsElement(Document* document);
};

class SVGSymbolElement final : public SVGGraphicsElement, public SVGFitToViewBox {
public:
    explicit SVGSymbolElement(Document* document);
};

}  // namespace wxlunasvg
