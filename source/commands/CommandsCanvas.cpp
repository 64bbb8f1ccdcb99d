#include "CommandsCanvas.h"

#include "SvgSanitizer.h"
#include "Utils.h"
#include "VectorHelpersPointsScan.h"
#include "ViewRefresh.h"

#include <cmath>
#include <utility>

namespace {

bool hasFixedSize(const wxlunasvg::Document& document)
{
    const wxlunasvg::Element root = document.documentElement();
    return root && !root.getAttribute("width").empty();
}

// The canvas writer rounds sides to whole numbers; the element scaling uses the same sides.
float wholeSide(float side)
{
    return std::round(side);
}

// The box the elements' coordinates fill on the canvas: the root's view box when it has one
// (the canvas writer makes the new view box the new canvas), otherwise the document's
// laid-out size from the origin. False when that is unreadable or has no width or height.
bool oldCanvasBox(const wxlunasvg::Document& document, floatBox& box)
{
    const wxlunasvg::Element root = document.documentElement();
    const std::string viewBox = root ? root.getAttribute("viewBox") : std::string();
    const std::vector<std::string_view> numbers = scanPointNumbers(viewBox);
    double v[4] = {0, 0, 0, 0};
    bool usable = numbers.size() == 4;
    for (std::size_t i = 0; usable && i < 4; ++i)
        usable = readWholeNumber(numbers[i], v[i]);
    if (!viewBox.empty()) {
        if (!usable)
            return false;
        box = {float(v[0]), float(v[1]), float(v[0] + v[2]), float(v[1] + v[3])};
    } else {
        box = {0, 0, document.width(), document.height()};
    }
    return std::isfinite(box.x1) && std::isfinite(box.y1) && std::isfinite(box.x2) && std::isfinite(box.y2) &&
           box.x2 > box.x1 && box.y2 > box.y1;
}

}  // namespace

void RootSizeTexts::read(const wxlunasvg::Document& document)
{
    const wxlunasvg::Element root = document.documentElement();
    if (!root)
        return;
    auto take = [&root](const char* name, Stored& stored) {
        stored.present = root.hasAttribute(name);
        stored.text = root.getAttribute(name);
    };
    take("width", m_width);
    take("height", m_height);
    take("viewBox", m_viewBox);
    m_read = true;
}

void RootSizeTexts::restore(wxlunasvg::Document& document) const
{
    wxlunasvg::Element root = document.documentModifiableElement();
    if (!m_read || !root)
        return;
    auto put = [&root](const char* name, const Stored& stored) {
        root.setAttribute(name, std::string());
        if (stored.present)
            root.setAttribute(name, stored.text);
    };
    put("width", m_width);
    put("height", m_height);
    put("viewBox", m_viewBox);
}

bool isUsableCanvasSide(float side)
{
    return std::isfinite(side) && wholeSide(side) >= 1.0f && side <= kSanitizerMaxDimension;
}

ResizeCanvasCommand::ResizeCanvasCommand(wxlunasvg::Document& document, float width, float height)
    : m_document(document), m_newWidth(width), m_newHeight(height), m_fixedSize(hasFixedSize(document))
{}

Result<Effect> ResizeCanvasCommand::execute()
{
    if (!isUsableCanvasSide(m_newWidth) || !isUsableCanvasSide(m_newHeight))
        return Effect::changed;
    if (!m_rootTexts.isRead())
        m_rootTexts.read(m_document);
    m_document.setCanvas(m_newWidth, m_newHeight, !m_fixedSize);
    return Effect::changed;
}

void ResizeCanvasCommand::undo()
{
    m_rootTexts.restore(m_document);
}

void ResizeCanvasCommand::updateUI()
{
    refreshViews(Change::canvas);
}

ResizeIconCommand::ResizeIconCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements,
                                     float width, float height)
    : m_document(document), m_newWidth(width), m_newHeight(height), m_fixedSize(hasFixedSize(document)),
      m_elements(std::move(elements))
{}

Result<Effect> ResizeIconCommand::execute()
{
    if (!isUsableCanvasSide(m_newWidth) || !isUsableCanvasSide(m_newHeight))
        return Effect::changed;
    if (!m_rootTexts.isRead()) {
        // The first run measures the old canvas and the elements on a layout of the tree as it
        // stands: a run outside the history, which lays nothing out, may have changed it since
        // the last refresh.
        m_document.updateLayout();
        m_rootTexts.read(m_document);
        m_scalable = oldCanvasBox(m_document, m_oldCanvas);
    }
    m_document.setCanvas(m_newWidth, m_newHeight, !m_fixedSize);
    if (!m_elements.empty() && m_scalable) {
        if (!m_inner) {
            std::vector<ElementAttributes> snapshots;
            std::vector<floatBox> boxes;
            for (const wxlunasvg::Element& element : m_elements) {
                ElementAttributes snapshot;
                snapshot.getAttributesFromElement(element.element());
                snapshots.push_back(std::move(snapshot));
                const wxlunasvg::Box box = element.exactBoundingBox();
                boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
            }
            m_inner =
                std::make_unique<ResizeCommand>(m_elements, std::move(snapshots), std::move(boxes), m_oldCanvas,
                                                floatBox{0, 0, wholeSide(m_newWidth), wholeSide(m_newHeight)}, true);
        }
        // The canvas changed, whatever the resize of the elements came to.
        (void)m_inner->execute();
    }
    return Effect::changed;
}

void ResizeIconCommand::undo()
{
    m_rootTexts.restore(m_document);
    if (m_inner)
        m_inner->undo();
}

void ResizeIconCommand::updateUI()
{
    refreshViews(Change::canvas);
}
