/*
 * Owns one SVG tree and moves it between text, editor state and output. Creating and loading both
 * drop the old tree, parse the new text, set the root colour and then rebuild the element and
 * colour lists with updateElements. That walk also edits the tree, tidying path data and filling
 * in radii. Saving serialises the tree with getSVG and hands the bytes to a file writer; the file
 * identity and change counter move only once the writer has committed. The lists hold handles into
 * the tree, so release clears them before the tree goes.
 */
#include "SvgDocument.h"

#include "EditorHost.h"
#include "Globals.h"
#include "SafeFileWriter.h"
#include "PathEditor.h"
#include "SvgSanitizer.h"
#include "SvgTextUtils.h"
#include "TransformFlattening.h"
#include "VectorHelpers.h"
#include "Utils.h"
#include "WideText.h"
#include "UtilsInterface.h"

#include "document.h"
#include "geometry.h"
#include "svgelement.h"
#include "xmlescape.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cmath>
#include <string>

namespace {

const char* const kSvgNamespace = "http://www.w3.org/2000/svg";
const char* const kVendorAddress = "https://www.quorbel.com";

wxString fromUtf8(const std::string& text)
{
    return wideFromUtf8(text);
}

std::string toUtf8(const wxString& text)
{
    std::string bytes;
    appendUtf8(bytes, text);
    return bytes;
}

// Brings single sub-path data into the editable path's own form. Data that the renderer
// cannot read as a whole is left as written: the editable path would keep only its start.
void normalisePathData(const wxlunasvg::Element& element)
{
    const std::string& data = element.getAttribute("d");
    if (!element.hasAttribute("d") || data.empty())
        return;
    wxlunasvg::Path check;
    if (!check.parse(data.data(), data.size()))
        return;
    EditableSVGPath path;
    // Data that yields sub-paths stays as written too; only a path held entirely in the main node
    // list is written back.
    if (!path.loadFromSVGElement(element) || !path.subPaths.empty())
        return;
    path.updateToOriginalSVGElement();
}

// A radius that reads as 0 is replaced by half the fill box, each axis by itself: a box 10 wide
// gives an rx of 5. An axis without extent is left alone.
void fillMissingRadii(const wxlunasvg::Element& element)
{
    double rxValue = 0.0, ryValue = 0.0;
    readLeadingNumber(element.getAttribute("rx"), rxValue);
    readLeadingNumber(element.getAttribute("ry"), ryValue);
    const float rx = float(rxValue);
    const float ry = float(ryValue);
    if (rx != 0.0f && ry != 0.0f)
        return;
    const wxlunasvg::Rect box = element.element()->fillBoundingBox();
    // The parameter is const, so the change goes through a copy of the handle, which refers to the
    // same tree node.
    wxlunasvg::Element target = element;
    if (rx == 0.0f && box.w > 0)
        target.setAttribute("rx", floatToStringClean(0.5f * box.w, gDecimalPrecision));
    if (ry == 0.0f && box.h > 0)
        target.setAttribute("ry", floatToStringClean(0.5f * box.h, gDecimalPrecision));
}

}  // namespace

bool isEditableElementKind(wxlunasvg::ElementID id)
{
    using wxlunasvg::ElementID;
    switch (id) {
    case ElementID::Svg:
    case ElementID::G:
    case ElementID::Path:
    case ElementID::Rect:
    case ElementID::Circle:
    case ElementID::Ellipse:
    case ElementID::Line:
    case ElementID::Polyline:
    case ElementID::Polygon: return true;
    default: return false;
    }
}

void reportDocumentMessage(const wxString& message, const wxString& caption, long style)
{
    if (EditorHost* host = getEditorHost())
        host->showMessage(message, caption, style);
    else
        logDocumentMessage(message, caption, style);
}

qbSvgDocument::qbSvgDocument() = default;

qbSvgDocument::~qbSvgDocument()
{
    release();
}

void qbSvgDocument::release()
{
    // Handles into the tree must never outlive it.
    m_elements.clear();
    m_uniqueColors.clear();
    m_document.reset();
    // Compare generations for inequality and do not expect steps of one: a load that the object
    // model refuses releases twice. It also rises when no document was held.
    ++m_generation;
}

// Needs a held document, since the pointer is used untested; New and LoadFromData both check it
// first. The root's `color` is what `currentColor` takes on further down, unless an element sets
// its own.
void qbSvgDocument::setRootColor(const char* light, const char* dark)
{
    wxlunasvg::Element root = m_document->documentModifiableElement();
    if (!root.isNull())
        root.setAttribute("color", isUIDarkMode() ? dark : light);
}

bool qbSvgDocument::New(wxString name, int width, int height)
{
    // Comes before the size test, so a refused size also drops the document held until now.
    release();
    if (width < 1 || height < 1)
        return false;
    std::string text = "<svg version=\"1.1\" id=\"";
    // The name lands inside a quoted attribute, where a bare quote or ampersand would break the
    // markup.
    wxlunasvg::appendXmlEscaped(text, toUtf8(name));
    text += "\" xmlns=\"";
    text += kSvgNamespace;
    text += '"';
    // A 64 by 32 document gets width, height and viewBox "0 0 64 32"; in responsive mode only the
    // viewBox carries the size.
    if (!gSvgCodeResponsive)
        text += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"";
    text += " viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) + "\"></svg>";
    m_document = wxlunasvg::Document::loadFromData(text);
    if (!m_document)
        return false;
    // Reached only after a successful parse, so a failed call leaves name, path and counter as
    // they were.
    m_filePath.clear();
    m_fileName = name;
    m_changeCounter = 0;
    setRootColor("#000000", "#FFFFFF");
    updateElements();
    return true;
}

bool qbSvgDocument::LoadFromData(const SanitizedSvg& svg, wxString path)
{
    release();
    {
        // One conversion to the reader's narrow text, read where it is and freed before the
        // document's own work begins: the text of a large file runs to tens of megabytes.
        const std::string data = toUtf8(svg.text());
        m_document = wxlunasvg::Document::loadFromData(data.data(), data.size());
    }
    if (!m_document)
        return false;
    if (!path.empty()) {
        m_filePath = path;
        m_fileName = wxFileNameFromPath(path);
    }
    m_changeCounter = 0;
    setRootColor("#000", "#FFF");
    // Flattening precedes the list building, so that the lists describe the flattened tree. The
    // layout comes last because updateElements may still change path data, radii and group
    // attributes.
    flattenTransforms(*m_document);
    updateElements();
    m_document->updateLayout();
    return true;
}

bool qbSvgDocument::Load(const wxString& path)
{
    // A missing file leaves the current document in place; one that is found but refused does not.
    if (!wxFileExists(path)) {
        reportDocumentMessage(gsFullAppName + _(" cannot find the specified file:\n") + path, _("File Not Found"),
                              wxOK | wxICON_WARNING);
        return false;
    }
    const SanitizeResult clean = LoadAndSanitizeSVG(path);
    // The sanitised text is asked for only after ok() has confirmed there is one.
    if (!clean.ok() || !LoadFromData(clean.svg(), path)) {
        release();
        // A file refused at the door says why; one the object model refuses has no more to say.
        wxString message = gsFullAppName + _(" failed to load SVG file:\n") + path;
        if (!clean.ok())
            message += "\n\n" + wxGetTranslation(clean.reason());
        reportDocumentMessage(message, _("Loading Error"), wxOK | wxICON_WARNING);
        return false;
    }
    return true;
}

// The generation is not reset but goes up, so state kept for the old tree still shows as outdated.
void qbSvgDocument::unLoad()
{
    release();
    m_fileName.clear();
    m_filePath.clear();
    m_changeCounter = 0;
}

void qbSvgDocument::updateElements()
{
    // Cleared before the null test, so that without a document both lists end up empty.
    m_elements.clear();
    m_uniqueColors.clear();
    if (!m_document)
        return;
    wxlunasvg::Element root = m_document->documentModifiableElement();
    updateElementsRecursive(root);
    // Runs after the walk, so the colour list is gathered from the attributes as they stood before
    // group values were pushed down.
    propagateGroupAttributes(root.element());
}

void qbSvgDocument::updateElementsRecursive(const wxlunasvg::Element& element)
{
    if (element.isNull() || element.element() == nullptr)
        return;
    const wxlunasvg::ElementID kind = element.element()->id();
    // Returns before the children are reached, so a path inside `defs`, for example, is neither
    // listed nor normalised, and its colours are not collected.
    if (!isEditableElementKind(kind))
        return;
    // Added before its children, so a parent comes ahead of its descendants in the list.
    m_elements.push_back(element);

    const wxColour fill = getColorFromTextAttribute(fromUtf8(element.getAttribute("fill")));
    // The none and currentColor markers are not real colours and would show up as false entries in
    // the colour list.
    if (!isNoneColorMarker(fill) && !isCurrentColorMarker(fill))
        AddUniqueColor(fill);
    const wxColour stroke = getStrokeColorFromTextAttribute(fromUtf8(element.getAttribute("stroke")));
    if (!isNoneColorMarker(stroke) && !isCurrentColorMarker(stroke))
        AddUniqueColor(stroke);

    if (kind == wxlunasvg::ElementID::Path)
        normalisePathData(element);
    else if (kind == wxlunasvg::ElementID::Ellipse || kind == wxlunasvg::ElementID::Circle)
        fillMissingRadii(element);

    for (const wxlunasvg::Node& child : element.children()) {
        if (child.isElement())
            updateElementsRecursive(child.toElement());
    }
}

// A linear search that keeps the colours in the order they were first met.
void qbSvgDocument::AddUniqueColor(const wxColour& colour)
{
    for (const wxColour& known : m_uniqueColors) {
        if (known == colour)
            return;
    }
    m_uniqueColors.push_back(colour);
}

// Without a path this returns false and reports nothing; failures inside SaveAs are reported
// there.
bool qbSvgDocument::Save()
{
    return !m_filePath.empty() && SaveAs(m_filePath);
}

bool qbSvgDocument::SaveAs(const wxString& path)
{
    if (!m_document || path.empty())
        return false;
    // The writer's reason tells a full disk from a read-only file or a missing folder.
    const auto failed = [&](const wxString& message, const Result<>& result) {
        reportDocumentMessage(message + path + "\n\n" + result.reason(), _("Writing Error"), wxOK | wxICON_ERROR);
        return false;
    };

    // Opened before the text is built, so a target that cannot be written is reported without
    // serialising the document first.
    SafeFileWriter file;
    if (const Result<> opened = file.open(path); !opened)
        return failed(gsFullAppName + _(" failed to open file for writing:\n"), opened);
    wxString text = getSVG(nullptr, true);
    if (gSvgCodeIndent)
        text = IndentXmlString(text, gSvgCodeIndentSpaces);
    const std::string bytes = toUtf8(text);
    file.write(bytes.data(), bytes.size());
    // The result of write is not looked at above; a failed write comes to light here, through
    // commit.
    if (const Result<> written = file.commit(); !written)
        return failed(gsFullAppName + _(" failed to write file:\n"), written);
    // Changed only after the commit, so a failed save leaves the document modified and under its
    // old name.
    m_filePath = path;
    m_fileName = wxFileNameFromPath(path);
    m_changeCounter = 0;
    return true;
}

wxString qbSvgDocument::getSvgIntro(bool withComment) const
{
    wxString intro = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (withComment)
        intro += "<!-- Created with: " + gsFullAppName + " - " + kVendorAddress + " -->\n";
    return intro;
}

// Leaves Viewbox and Canvas open; getXAML appends the closing tags, so the two must change
// together.
wxString qbSvgDocument::getXamlIntro(bool withComment) const
{
    wxString intro = getSvgIntro(withComment);
    intro += "<Viewbox xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
             "xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" Stretch=\"Uniform\">\n";
    // Converting a float outside the range of int is undefined, hence the limit just under
    // 2147483647. Fractions are cut off: 24.9 gives 24, while NaN or 3e9 gives 0.
    const auto toInt = [](float value) { return std::isfinite(value) && std::fabs(value) < 2e9f ? int(value) : 0; };
    intro += wxString::Format("<Canvas Width=\"%d\" Height=\"%d\" Canvas.Left=\"0\" Canvas.Top=\"0\">\n",
                              toInt(getIntrinsicWidth()), toInt(getIntrinsicHeight()));
    return intro;
}

wxString qbSvgDocument::getSVG(const std::vector<unsigned int>* ordinals, bool withComment) const
{
    if (!m_document)
        return wxString();
    // Put together as narrow text and widened once: the document's text may run to megabytes.
    std::string text = toUtf8(getSvgIntro(withComment));
    text += m_document->toSVG(ordinals, false, gDecimalPrecision);
    return fromUtf8(text);
}

wxString qbSvgDocument::getMinifiedSVG(const std::vector<unsigned int>* ordinals) const
{
    if (!m_document)
        return wxString();
    wxString text = fromUtf8(m_document->toSVG(ordinals, true, gDecimalPrecisionMinify));
    // The pairs go first: removing "\n" alone first would leave each "\r" behind.
    text.Replace("\r\n", "");
    text.Replace("\n", "");
    return text;
}

wxString qbSvgDocument::getXAML(const std::vector<unsigned int>* ordinals, bool withComment) const
{
    if (!m_document)
        return wxString();
    // Uses the minify precision, although the text is not minified.
    return getXamlIntro(withComment) + fromUtf8(m_document->toXAML(ordinals, false, gDecimalPrecisionMinify)) +
           "</Canvas>\n</Viewbox>\n";
}

wxlunasvg::Bitmap qbSvgDocument::renderForDraw(float scale) const
{
    if (!m_document)
        return wxlunasvg::Bitmap();
    const float w = m_document->width() * scale;
    const float h = m_document->height() * scale;
    // The float sizes are tested before the conversion to int, which is undefined for NaN and for
    // values out of range.
    if (!std::isfinite(w) || !std::isfinite(h) || w < 1.0f || h < 1.0f || w > float(kMaxDrawSide) ||
        h > float(kMaxDrawSide))
        return wxlunasvg::Bitmap();
    const int width = int(w);
    const int height = int(h);
    // Two sides within the limit can still be too much together: 8000 by 5000 is 40,000,000
    // pixels, above the limit of 33,554,432.
    if (static_cast<long long>(width) * height > kMaxDrawPixels)
        return wxlunasvg::Bitmap();
    return m_document->renderToBitmap(width, height, 0);
}

void qbSvgDocument::updateLayout()
{
    if (m_document)
        m_document->updateLayout();
}

float qbSvgDocument::getIntrinsicWidth() const
{
    return m_document ? m_document->width() : 0.0f;
}

float qbSvgDocument::getIntrinsicHeight() const
{
    return m_document ? m_document->height() : 0.0f;
}

// Leaves the change counter alone, so a caller for whom this is an edit has to count it with
// addChanges.
void qbSvgDocument::setCanvas(float width, float height)
{
    if (m_document)
        m_document->setCanvas(width, height, gSvgCodeResponsive);
}

// x and y keep their default of 0; without a document the size is 0 as well.
qbSvgDocument::CanvasBox qbSvgDocument::GetCanvasBox() const
{
    CanvasBox box;
    if (m_document) {
        box.width = m_document->width();
        box.height = m_document->height();
    }
    return box;
}
