/*
 * Implements the value types and node handles over the SVG tree, and the document that owns that
 * tree. A bitmap holds one counted reference on a plutovg surface, while matrix arithmetic is done
 * by Transform and copied back. Handles carry a bare node pointer: a null handle gets an empty
 * answer, except for the ordinal calls, which need a node, and other requests go on to the tree.
 * Loading ends in one function that parses and then lays out. Boxes and sizes come from the last
 * layout, so edits made through handles or setCanvas need updateLayout before measuring.
 */
#include "document.h"
#include "svgelement.h"
#include "svglayoutstate.h"

#include <plutovg.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace wxlunasvg {

// ---------------------------------------------------------------------------------------------
// Bitmap

Bitmap::Bitmap(int width, int height) : m_surface(plutovg_surface_create(width, height)) {}

Bitmap::Bitmap(uint8_t* data, int width, int height, int stride)
    : m_surface(plutovg_surface_create_for_data(data, width, height, stride))
{}

// Takes one more reference on the same surface and copies no pixels, so clear or convertToRGBA on
// one copy shows in the others.
Bitmap::Bitmap(const Bitmap& bitmap)
    : m_surface(bitmap.m_surface ? plutovg_surface_reference(bitmap.m_surface) : nullptr)
{}

Bitmap::Bitmap(Bitmap&& bitmap) noexcept : m_surface(bitmap.release()) {}

Bitmap& Bitmap::operator=(const Bitmap& bitmap)
{
    // The temporary takes its reference before the old surface is given up at its destruction, so
    // assigning a bitmap to itself cannot free the pixels in between.
    Bitmap(bitmap).swap(*this);
    return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& bitmap) noexcept
{
    // The source ends up null and the old surface goes with the temporary. Moving a bitmap onto
    // itself keeps its surface, as the swap brings it back.
    Bitmap(std::move(bitmap)).swap(*this);
    return *this;
}

Bitmap::~Bitmap()
{
    plutovg_surface_destroy(m_surface);
}

void Bitmap::swap(Bitmap& bitmap) noexcept
{
    std::swap(m_surface, bitmap.m_surface);
}

plutovg_surface* Bitmap::release()
{
    // The reference count stays as it is: the caller takes over this bitmap's reference and has to
    // destroy it.
    plutovg_surface* surface = m_surface;
    m_surface = nullptr;
    return surface;
}

uint8_t* Bitmap::data() const
{
    return m_surface ? plutovg_surface_get_data(m_surface) : nullptr;
}

int Bitmap::width() const
{
    return m_surface ? plutovg_surface_get_width(m_surface) : 0;
}

int Bitmap::height() const
{
    return m_surface ? plutovg_surface_get_height(m_surface) : 0;
}

int Bitmap::stride() const
{
    return m_surface ? plutovg_surface_get_stride(m_surface) : 0;
}

void Bitmap::clear(uint32_t color)
{
    if (m_surface == nullptr)
        return;
    plutovg_color_t c;
    plutovg_color_init_rgba32(&c, color);
    plutovg_surface_clear(m_surface, &c);
}

void Bitmap::convertToRGBA()
{
    if (m_surface == nullptr)
        return;
    uint8_t* pixels = data();
    // Source and destination are the same buffer. Afterwards the pixels no longer have the layout
    // that plutovg draws in, so convert last and only once; a second call would misread the bytes.
    plutovg_convert_argb_to_rgba(pixels, pixels, width(), height(), stride());
}

bool Bitmap::writeToPng(const std::string& filename) const
{
    return m_surface && plutovg_surface_write_to_png(m_surface, filename.c_str());
}

bool Bitmap::writeToPng(WriteFunc callback, void* closure) const
{
    return m_surface && callback && plutovg_surface_write_to_png_stream(m_surface, callback, closure);
}

// ---------------------------------------------------------------------------------------------
// Box and Matrix

static_assert(sizeof(Matrix) == sizeof(plutovg_matrix_t), "Matrix is laid out like a plutovg matrix");
// Both checks compare sizes alone, so reordering the fields would pass unnoticed.
static_assert(sizeof(Box) == sizeof(plutovg_rect_t), "Box is laid out like a plutovg rectangle");

Matrix::Matrix(const plutovg_matrix& matrix)
    : a(matrix.a), b(matrix.b), c(matrix.c), d(matrix.d), e(matrix.e), f(matrix.f)
{}

Box& Box::transform(const Matrix& matrix)
{
    *this = transformed(matrix);
    return *this;
}

Box Box::transformed(const Matrix& matrix) const
{
    // A turned box grows to stay upright: under the matrix (0, 1, -1, 0, 0, 0), the box at 0,0 of
    // size 10 x 20 becomes the one at -20,0 of size 20 x 10.
    return Box(Transform(matrix).mapRect(Rect(*this)));
}

Matrix& Matrix::multiply(const Matrix& matrix)
{
    *this = *this * matrix;
    return *this;
}

Matrix Matrix::operator*(const Matrix& matrix) const
{
    return Matrix(Transform(*this) * Transform(matrix));
}

Matrix& Matrix::scale(float sx, float sy)
{
    // The new step acts before what the matrix already does: on a translation by (10, 0), scale(2,
    // 2) takes x = 1 to 2 and then to 12, not to 22.
    return multiply(scaled(sx, sy));
}

Matrix& Matrix::translate(float tx, float ty)
{
    return multiply(translated(tx, ty));
}

Matrix& Matrix::rotate(float angle, float cx, float cy)
{
    return multiply(rotated(angle, cx, cy));
}

Matrix& Matrix::shear(float shx, float shy)
{
    return multiply(sheared(shx, shy));
}

Matrix Matrix::inverse() const
{
    return Matrix(Transform(*this).inverse());
}

Matrix& Matrix::invert()
{
    *this = inverse();
    return *this;
}

void Matrix::reset()
{
    *this = Matrix();
}

Matrix Matrix::scaled(float sx, float sy)
{
    return Matrix(Transform::scaled(sx, sy));
}

Matrix Matrix::translated(float tx, float ty)
{
    return Matrix(Transform::translated(tx, ty));
}

Matrix Matrix::rotated(float angle, float cx, float cy)
{
    return Matrix(Transform::rotated(angle, cx, cy));
}

Matrix Matrix::sheared(float shx, float shy)
{
    return Matrix(Transform::sheared(shx, shy));
}

// ---------------------------------------------------------------------------------------------
// Node handles

bool Node::isTextNode() const
{
    return m_node && m_node->isTextNode();
}

bool Node::isElement() const
{
    return m_node && m_node->isElement();
}

TextNode Node::toTextNode() const
{
    if (!isTextNode())
        return TextNode();
    // The downcast is unchecked and relies on the kind test above.
    return TextNode(static_cast<SVGTextNode*>(m_node));
}

Element Node::toElement() const
{
    if (!isElement())
        return Element();
    return Element(static_cast<SVGElement*>(m_node));
}

Element Node::parentElement() const
{
    if (m_node == nullptr)
        return Element();
    return Element(m_node->parentElement());
}

TextNode::TextNode(SVGTextNode* text) : Node(text) {}

SVGTextNode* TextNode::text() const
{
    return static_cast<SVGTextNode*>(m_node);
}

const std::string& TextNode::data() const
{
    // The result is a reference, so a null handle needs a string that outlives the call; a
    // temporary would dangle.
    if (m_node == nullptr)
        return emptyString;
    return text()->data();
}

void TextNode::setData(const std::string& data)
{
    if (m_node)
        text()->setData(data);
}

Element::Element(SVGElement* element) : Node(element) {}

SVGElement* Element::element() const
{
    return static_cast<SVGElement*>(m_node);
}

bool Element::hasAttribute(const std::string& name) const
{
    return m_node && element()->hasAttribute(name);
}

const std::string& Element::getAttribute(const std::string& name) const
{
    if (m_node == nullptr)
        return emptyString;
    return element()->getAttribute(name);
}

void Element::setAttribute(const std::string& name, const std::string& value)
{
    if (m_node)
        element()->setAttribute(std::string_view(name), value);
}

bool Element::removeAttribute(const std::string& name)
{
    const PropertyID id = propertyid(name);
    return m_node && id != PropertyID::Unknown && element()->removeAttribute(id);
}

NodeList Element::children() const
{
    NodeList children;
    if (m_node == nullptr)
        return children;
    // The list is a snapshot: children added or removed later do not change it, and its handles do
    // not keep the nodes alive.
    children.reserve(element()->childCount());
    for (const auto& child : element()->children()) {
        children.emplace_back(child.get());
    }
    return children;
}

Matrix Element::getLocalMatrix() const
{
    if (m_node == nullptr)
        return Matrix();
    return Matrix(element()->localTransform());
}

Matrix Element::getGlobalMatrix() const
{
    if (m_node == nullptr)
        return Matrix();
    Transform transform = element()->localTransform();
    for (const SVGElement* parent = element()->parentElement(); parent; parent = parent->parentElement()) {
        // Each ancestor acts after the transforms gathered so far, up to and including the root.
        // With a shift by 5 inside a group scaled by 2, x = 1 goes to 6 and then to 12.
        transform.postMultiply(parent->localTransform());
    }
    return Matrix(transform);
}

Box Element::getBoundingBox() const
{
    if (m_node == nullptr)
        return Box();
    return Box(element()->paintBoundingBox());
}

Box Element::getLocalBoundingBox() const
{
    if (m_node == nullptr)
        return Box();
    // The element's own transform is applied once, which puts the box in the parent's coordinates.
    return Box(element()->localTransform().mapRect(element()->paintBoundingBox()));
}

Box Element::getGlobalBoundingBox() const
{
    if (m_node == nullptr)
        return Box();
    // Maps the box once through the combined matrix. Going parent by parent would make it upright
    // again at every level and enlarge it under rotations.
    return Box(Transform(getGlobalMatrix()).mapRect(element()->paintBoundingBox()));
}

Box Element::exactBoundingBox() const
{
    if (m_node == nullptr)
        return Box(Rect::Empty);
    return Box(element()->exactBoundingBox());
}

uint32_t Element::getOrdinal() const
{
    return m_node->ordinal();
}

void Element::setOrdinal(uint32_t ordinal)
{
    m_node->setOrdinal(ordinal);
}

// ---------------------------------------------------------------------------------------------
// Document

Document::Document() = default;

Document::Document(Document&& document) noexcept : m_rootElement(std::move(document.m_rootElement))
{
    // The nodes refer to their document, so they must be pointed at the new owner. The layout
    // count is not taken over and starts at zero.
    reassignDocument(m_rootElement.get(), this);
}

Document& Document::operator=(Document&& document) noexcept
{
    if (this != &document) {
        // The tree held so far is destroyed here, which ends the validity of handles into it. This
        // document keeps its own layout count.
        m_rootElement = std::move(document.m_rootElement);
        reassignDocument(m_rootElement.get(), this);
    }
    return *this;
}

Document::~Document()
{
    // Take the root out first: while its subtree is torn down, nodes asking for the root must
    // see none.
    std::unique_ptr<SVGRootElement> root = std::move(m_rootElement);
}

std::unique_ptr<Document> Document::loadFromFile(const std::string& filename)
{
    // Binary mode, since text mode on Windows would translate line ends.
    std::FILE* file = std::fopen(filename.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    std::string content;
    char buffer[8192];
    size_t count;
    // Reads until a chunk comes back empty: 20000 bytes arrive as 8192, 8192 and 3616.
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        content.append(buffer, count);
    }
    std::fclose(file);
    // Bytes after a NUL are not part of the text.
    const size_t nul = content.find('\0');
    if (nul != std::string::npos)
        content.resize(nul);
    return loadFromData(content.data(), content.size());
}

std::unique_ptr<Document> Document::loadFromData(const std::string& string)
{
    return loadFromData(string.data(), string.size());
}

std::unique_ptr<Document> Document::loadFromData(const char* data)
{
    if (data == nullptr)
        return nullptr;
    return loadFromData(data, std::strlen(data));
}

std::unique_ptr<Document> Document::loadFromData(const char* data, size_t length)
{
    std::unique_ptr<Document> document(new Document);
    // On failure the document goes, together with whatever the parser had built.
    if (!document->parse(data, length))
        return nullptr;
    // Laid out before it is handed over, so that size and boxes can be asked for at once.
    document->updateLayout();
    return document;
}

float Document::width() const
{
    return m_rootElement ? m_rootElement->intrinsicWidth() : 0.f;
}

float Document::height() const
{
    return m_rootElement ? m_rootElement->intrinsicHeight() : 0.f;
}

Box Document::boundingBox() const
{
    if (m_rootElement == nullptr)
        return Box();
    return Box(m_rootElement->localTransform().mapRect(m_rootElement->paintBoundingBox()));
}

void Document::updateLayout()
{
    // Counts calls, including those on a document without a root, where nothing is laid out.
    ++m_layoutCount;
    if (m_rootElement == nullptr)
        return;
    // Each run starts from a fresh state, so nothing carries over from the layout before.
    SVGLayoutState state;
    m_rootElement->layout(state);
}

// Does nothing without a root, and does not lay out: width() and height() keep their old answers
// until updateLayout. A fixed canvas of 800.4 x 600.5 gets width 800px, height 601px and viewBox 0
// 0 800 601.
void Document::setCanvas(float width, float height, bool responsive)
{
    if (m_rootElement == nullptr)
        return;
    // Halves away from zero; NaN and out-of-range sizes become 0 rather than undefined.
    auto roundToInteger = [](float value) -> long long {
        const double rounded = std::round(double(value));
        // Written as a negated range test because NaN fails both comparisons and so lands here
        // too. The bound also keeps the cast below within long long.
        if (!(rounded >= -1e15 && rounded <= 1e15))
            return 0;
        return static_cast<long long>(rounded);
    };
    const std::string w = std::to_string(roundToInteger(width));
    const std::string h = std::to_string(roundToInteger(height));
    // The responsive case sets the property ids directly with a specificity, because an empty
    // value given by name would remove the attribute.
    if (responsive) {
        // Kept as empty texts of the highest specificity, so that no style rule sizes it.
        m_rootElement->setAttribute(kSpecificityImportant, PropertyID::Width, std::string());
        m_rootElement->setAttribute(kSpecificityImportant, PropertyID::Height, std::string());
    } else {
        m_rootElement->setAttribute("width", w + "px");
        m_rootElement->setAttribute("height", h + "px");
    }
    // Set in both cases from the same rounded numbers, so a fixed canvas has one user unit per
    // pixel, and a responsive one still has its coordinate range.
    m_rootElement->setAttribute("viewBox", "0 0 " + w + " " + h);
}

Element Document::getElementById(const std::string& id) const
{
    if (m_rootElement == nullptr)
        return Element();
    return Element(m_rootElement->getElementById(id));
}

Element Document::documentElement() const
{
    // A const document still yields a handle that can change the tree, as unique_ptr does not pass
    // its constness on to the root.
    return Element(m_rootElement.get());
}

Element Document::documentModifiableElement()
{
    return Element(m_rootElement.get());
}

}  // namespace wxlunasvg
