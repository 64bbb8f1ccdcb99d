// Public face of the SVG object model: the document (loading, layout, size, rendering,
// lookups, canvas resizing), lightweight node handles, and the bitmap, box and matrix values.
#pragma once

#include "geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct plutovg_surface;
struct plutovg_matrix;

namespace wxlunasvg {

class SVGNode;
class SVGTextNode;
class SVGElement;
class SVGRootElement;
class Element;
class TextNode;

// Premultiplied ARGB pixels in rows of stride bytes, shared by copies (reference counted).
class Bitmap {
public:
    Bitmap() = default;
    // Every pixel transparent; a null bitmap when the size cannot be allocated.
    Bitmap(int width, int height);
    // Wraps the caller's buffer without copying; the caller keeps it alive.
    Bitmap(uint8_t* data, int width, int height, int stride);
    explicit Bitmap(plutovg_surface* surface) : m_surface(surface) {}

    Bitmap(const Bitmap& bitmap);
    Bitmap(Bitmap&& bitmap) noexcept;
    Bitmap& operator=(const Bitmap& bitmap);
    Bitmap& operator=(Bitmap&& bitmap) noexcept;
    ~Bitmap();

    void swap(Bitmap& bitmap) noexcept;
    // Hands the surface to the caller and leaves a null bitmap.
    plutovg_surface* release();

    uint8_t* data() const;
    int width() const;
    int height() const;
    int stride() const;

    // Colour as 0xRRGGBBAA.
    void clear(uint32_t color);
    // In place, premultiplied ARGB words to straight R, G, B, A bytes.
    void convertToRGBA();

    using WriteFunc = void (*)(void* closure, void* data, int size);
    bool writeToPng(const std::string& filename) const;
    bool writeToPng(WriteFunc callback, void* closure) const;

    plutovg_surface* surface() const { return m_surface; }
    bool isNull() const { return m_surface == nullptr; }
    explicit operator bool() const { return !isNull(); }

private:
    plutovg_surface* m_surface{nullptr};
};

// Top-left corner and size.
class Box {
public:
    Box() = default;
    Box(float x, float y, float w, float h) : x(x), y(y), w(w), h(h) {}
    Box(const Rect& rect) : x(rect.x), y(rect.y), w(rect.w), h(rect.h) {}

    // Becomes the upright box of its corners mapped through the matrix.
    Box& transform(const Matrix& matrix);
    Box transformed(const Matrix& matrix) const;

    float x{0};
    float y{0};
    float w{0};
    float h{0};
};

// Affine transform (x' = a*x + c*y + e, y' = b*x + d*y + f), laid out like Transform.
class Matrix {
public:
    Matrix() = default;
    Matrix(float a, float b, float c, float d, float e, float f) : a(a), b(b), c(c), d(d), e(e), f(f) {}
    Matrix(const Transform& transform)
        : a(transform.a), b(transform.b), c(transform.c), d(transform.d), e(transform.e), f(transform.f)
    {}
    Matrix(const plutovg_matrix& matrix);

    // The argument acts first, this matrix second.
    Matrix& multiply(const Matrix& matrix);
    Matrix& operator*=(const Matrix& matrix) { return multiply(matrix); }
    Matrix operator*(const Matrix& matrix) const;

    // Multiply by the elementary matrix, which acts first.
    Matrix& scale(float sx, float sy);
    Matrix& translate(float tx, float ty);
    Matrix& rotate(float angle, float cx = 0.f, float cy = 0.f);
    Matrix& shear(float shx, float shy);

    // A singular matrix stays unchanged.
    Matrix inverse() const;
    Matrix& invert();
    void reset();

    static Matrix scaled(float sx, float sy);
    static Matrix translated(float tx, float ty);
    static Matrix rotated(float angle, float cx = 0.f, float cy = 0.f);
    static Matrix sheared(float shx, float shy);

    float a{1};
    float b{0};
    float c{0};
    float d{1};
    float e{0};
    float f{0};
};

// A non-owning handle on a node of a document's tree; may be null. It stays valid while the
// node exists, also while the node is detached and owned by a command.
class Node {
public:
    Node() = default;
    explicit Node(SVGNode* node) : m_node(node) {}

    bool isTextNode() const;
    bool isElement() const;
    TextNode toTextNode() const;
    Element toElement() const;
    // The parent pointer; a detached node still answers its former parent.
    Element parentElement() const;

    bool isNull() const { return m_node == nullptr; }
    explicit operator bool() const { return !isNull(); }
    bool operator==(const Node& other) const { return m_node == other.m_node; }
    bool operator!=(const Node& other) const { return m_node != other.m_node; }

    SVGNode* node() const { return m_node; }

protected:
    SVGNode* m_node{nullptr};
};

using NodeList = std::vector<Node>;

class TextNode : public Node {
public:
    TextNode() = default;
    explicit TextNode(SVGTextNode* text);

    const std::string& data() const;
    void setData(const std::string& data);

    SVGTextNode* text() const;
};

class Element : public Node {
public:
    Element() = default;
    explicit Element(SVGElement* element);

    SVGElement* element() const;

    bool hasAttribute(const std::string& name) const;
    const std::string& getAttribute(const std::string& name) const;
    // Stored with the highest specificity; nothing for an unknown name; an empty value removes
    // the attribute.
    void setAttribute(const std::string& name, const std::string& value);
    // Takes the attribute away; false when the element did not carry it (or for an unknown
    // name or a null handle).
    bool removeAttribute(const std::string& name);

    NodeList children() const;

    Matrix getLocalMatrix() const;
    // Maps the element's user space to the document's outer coordinates.
    Matrix getGlobalMatrix() const;
    // Paint box (fill and stroke) in the element's own user space.
    Box getBoundingBox() const;
    Box getLocalBoundingBox() const;
    Box getGlobalBoundingBox() const;
    // Tight box in the parent's coordinates; all zero for a null handle.
    Box exactBoundingBox() const;

    // Require a non-null handle.
    uint32_t getOrdinal() const;
    void setOrdinal(uint32_t ordinal);

    void render(Bitmap& bitmap, const Matrix& matrix = Matrix()) const;
    // The element's local box fills the bitmap; a null bitmap for an empty box.
    Bitmap renderToBitmap(int width = -1, int height = -1, uint32_t backgroundColor = 0x00000000) const;
};

class Document {
public:
    // A new document, or null when the file cannot be read or the text is not SVG.
    static std::unique_ptr<Document> loadFromFile(const std::string& filename);
    static std::unique_ptr<Document> loadFromData(const std::string& string);
    static std::unique_ptr<Document> loadFromData(const char* data);
    static std::unique_ptr<Document> loadFromData(const char* data, size_t length);

    Document(Document&& document) noexcept;
    Document& operator=(Document&& document) noexcept;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;
    virtual ~Document();

    // Intrinsic size from the last layout.
    float width() const;
    float height() const;
    Box boundingBox() const;

    // Lays the tree out again; call after every change before measuring or rendering.
    void updateLayout();
    // How many times updateLayout ran on this document: tests count the layouts of one
    // editing step with it.
    unsigned long layoutCount() const { return m_layoutCount; }
    // Rewrites the root's width, height and viewBox for a canvas of the given size.
    void setCanvas(float width, float height, bool responsive);

    // Draws over what the bitmap holds.
    void render(Bitmap& bitmap, const Matrix& matrix = Matrix()) const;
    Bitmap renderToBitmap(int width = -1, int height = -1, uint32_t backgroundColor = 0x00000000) const;

    Element getElementById(const std::string& id) const;
    Element documentElement() const;
    Element documentModifiableElement();

    SVGRootElement* rootElement() const { return m_rootElement.get(); }

    // Steps of loading: the parser builds the tree on a document without root, then applies
    // the gathered text of the style elements.
    bool parse(const char* data, size_t length);
    void applyStyleSheet(const std::string& content);

    // SVG writer (svgwriter.cpp). A fixed subset of kinds and attributes, one element per
    // line, values escaped; `ordinals` (null for all) limits the output to listed elements,
    // `minify` shortens numbers, colours and path data to `precision` decimals. The tree is
    // only read.
    std::string toSVG(const std::vector<unsigned int>* ordinals, bool minify, int precision) const;
    std::string serializeElement(const Element& element, const std::vector<unsigned int>* ordinals, bool minify,
                                 int precision) const;
    // The common presentation attributes of one element, each with a leading blank.
    std::string serializeCommonElementAttributes(const Element& element, bool minify, int precision) const;

    // XAML writer (xamlwriter.cpp): Canvas panels, shapes and keyed brushes, to be wrapped
    // by the caller in a Viewbox that declares the XAML namespaces.
    std::string toXAML(const std::vector<unsigned int>* ordinals, bool minify, int precision) const;
    std::string serializeElementXaml(const Element& element, const std::vector<unsigned int>* ordinals, bool minify,
                                     int precision) const;
    // The presentation attributes of a shape element under their XAML names.
    std::string serializeCommonElementAttributesXaml(const Element& element, bool minify, int precision) const;

private:
    Document();

    std::unique_ptr<SVGRootElement> m_rootElement;
    unsigned long m_layoutCount = 0;
};

}  // namespace wxlunasvg
