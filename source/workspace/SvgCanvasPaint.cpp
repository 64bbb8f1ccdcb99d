// Everything the canvas paints: the area around the document, the document on its
// background with the grid behind and over it, the border, the outlines of the selected
// elements with the selection frame or their anchor points, the cursor message and the
// current tool's overlay; without a document, the welcome screen.
#include "SvgCanvas.h"

#include "CanvasMessagePopups.h"
#include "Checkerboard.h"
#include "EditorHost.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "PathEditor.h"
#include "PathEditorDrawing.h"
#include "Resources.h"
#include "Selection.h"
#include "SvgCanvasGrid.h"
#include "SvgCanvasMessageBox.h"
#include "SvgCanvasOutlines.h"
#include "SvgCanvasPixels.h"
#include "SvgCanvasSelectionFrame.h"
#include "SvgCanvasVisiblePart.h"
#include "Tool.h"
#include "VectorHelpers.h"
#include "UtilsBitmaps.h"
#include "UtilsDeviceScale.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"
#include "MainCommandIds.h"
#include "svgelement.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

wxColour dark(bool isDark, const wxColour& darkColour, const wxColour& lightColour)
{
    return isDark ? darkColour : lightColour;
}

// The welcome screen's logo: the monochrome logo in a grey that suits the appearance, one
// per appearance, made at the display scale of the first paint that needs it and drawn from
// as many pixels as the screen has under it (twice as many each way at a doubled scale).
const wxBitmap& welcomeLogo(bool isDark, int deviceScale)
{
    // Both bitmaps live until the program ends, so later paints reuse them; index 1 is the dark
    // appearance.
    static wxBitmap logos[2];
    wxBitmap& logo = logos[isDark ? 1 : 0];
    // A bitmap made for another scale is replaced, as when the window moves from a screen of scale
    // 1 to one of scale 2. A logo that could not be made is tried again at the next paint.
    if (!logo.IsOk() || logo.GetScaleFactor() != deviceScale) {
        wxString svg = resSvgLogoBW;
        svg.Replace("#000000", isDark ? "#202020" : "#A0A0A0");
        // If ScreenScale leaves 150 as it is, a device scale of 2 gives 300 pixels each way. The
        // scale factor set below makes them cover 150 window pixels again, and it is also what the
        // test above compares.
        const int size = ScreenScale(150) * deviceScale;
        logo = CreateBitmapFromSvgResource(svg, size, size);
        if (logo.IsOk())
            logo.SetScaleFactor(deviceScale);
    }
    return logo;
}

// The pixels of `part` on a screen of `deviceScale` device pixels per window pixel.
wxRect devicePixels(const wxRect& part, int deviceScale)
{
    // The position is scaled along with the size: (10, 20, 100, 50) at scale 2 becomes (20, 40,
    // 200, 100).
    return wxRect(part.x * deviceScale, part.y * deviceScale, part.width * deviceScale, part.height * deviceScale);
}

// Works without a pen, because an outline would add its own width around the rectangle. The
// context's pen and brush stay changed afterwards, so callers set their own before they draw
// anything else.
void fillPixels(wxGraphicsContext* gc, const wxColour& colour, const wxRect& rect)
{
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(colour));
    gc->DrawRectangle(rect.x, rect.y, rect.width, rect.height);
}

// Behind and around the document.
wxColour canvasAreaColour()
{
    return isUIDarkMode() ? wxColour(46, 46, 46) : wxColour(195, 195, 195);
}

}  // namespace

wxPoint SvgCanvas::documentOriginOffset() const
{
    // The margin is cut to whole pixels: margin 2.5 at zoom 3.5 is 8.75, so 8. The painting, the
    // visible part and the message placement all start from this one offset and must keep doing
    // so, or they would drift apart by a pixel.
    const int t = int(m_margin * m_zoom);
    return wxPoint(t, t) + m_lead;
}

wxRect SvgCanvas::visiblePartOfDocument() const
{
    // The document's corner in client pixels: an offset of 40 in a view scrolled by 100 gives -60,
    // a document that begins 60 pixels left of the window.
    const wxPoint origin = documentOriginOffset() - CalcUnscrolledPosition(wxPoint(0, 0));
    return visibleDocumentPart(
        documentPixelSize(m_document->getIntrinsicWidth(), m_document->getIntrinsicHeight(), m_zoom), origin,
        GetClientSize());
}

void SvgCanvas::noteBitmap(const wxRect& part)
{
    // Compared as doubles, since the product of two large int sides could overflow. The size is in
    // window pixels, whatever the device scale.
    if (part.width * double(part.height) > m_largestPaintBitmap.x * double(m_largestPaintBitmap.y))
        m_largestPaintBitmap = part.GetSize();
}

void SvgCanvas::paint(wxDC& dc)
{
    // Starts again at each paint, so the value tells of the last paint only. The device scale
    // below must be known before any drawing, as the document, the outlines, the checkerboard and
    // the logo are all sized by it.
    m_largestPaintBitmap = wxSize(0, 0);
    m_deviceScale = deviceScaleOf(dc);
    DoPrepareDC(dc);
    // Made after the DC was prepared, the context already works in scrolled coordinates.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    const wxSize client = GetClientSize();
    // The fill covers the whole scrollable area, or the client area where that is larger: an area
    // 300 wide in a client 800 wide is filled to 800.
    const wxSize area(std::max(GetVirtualSize().x, client.x), std::max(GetVirtualSize().y, client.y));
    fillPixels(gc.get(), canvasAreaColour(), wxRect(wxPoint(0, 0), area));
    if (!isDocumentLoaded()) {
        // The context is released before the DC is used directly, so that its background fill is
        // finished and cannot land over the welcome screen.
        gc.reset();
        drawWelcomeScreen(dc);
        return;
    }
    // The tool's preview lives in the document only for the time of this paint.
    struct ToolPreview {
        // Pairs OnPaintBegin with OnPaintEnd on every way out of the paint, on the same tool. It
        // is set up before the document is drawn, so the render key is computed with the preview
        // in place. Without a tool both calls are left out.
        Tool* tool;
        explicit ToolPreview(Tool* t) : tool(t)
        {
            if (tool)
                tool->OnPaintBegin();
        }
        ~ToolPreview()
        {
            if (tool)
                tool->OnPaintEnd();
        }
    } preview(m_tool.get());
    const wxPoint t = documentOriginOffset();
    // From here on, (0, 0) is the document's corner. The context is moved but not scaled, so each
    // drawing step multiplies document units by the zoom itself.
    gc->Translate(t.x, t.y);
    drawCanvasBackground(gc.get(), gDrawCheckerBoard);
    // Drawn before the document, this grid shows only where the document lets it through. The
    // fainter one after the document lies over the shapes, unless the grid is kept in the back.
    if (m_showGrid)
        drawGrid(gc.get(), 220);
    drawDocument(gc.get());
    if (m_showGrid && !gDrawGridInBack)
        drawGrid(gc.get(), 120);
    drawCanvasBorder(gc.get());

    std::vector<wxlunasvg::Element>& selected = *getSelectedElements();
    EditorHost* host = getEditorHost();
    const int toolId = host ? host->currentToolId() : 0;
    wxRect sizeLabel;
    // The two path tools show anchor points in place of the selection frame, and the pen shows
    // them without their handles. The size label's box then stays empty, so the read-out has
    // nothing to avoid.
    if (toolId == kCmdToolSelectDirect || toolId == kCmdToolPen) {
        drawWireframe(selected, gc.get(), gDrawingHelperDirectSelectColor);
        drawControlPoints(selected, gc.get(), m_zoom, toolId != kCmdToolPen);
    } else {
        drawWireframe(selected, gc.get(), gDrawingHelperSelectColor);
        sizeLabel = drawSelection(gc.get(), m_zoom);
    }
    // Comes after the selection because it needs the label's box to keep clear of it. The point is
    // cut to whole pixels: 10.4 units at zoom 8 is 83.2, so 83.
    if (gShowCursorMessage && !m_cursorMessage.empty())
        drawReadOut(gc.get(), m_cursorMessage,
                    wxPoint(int(m_cursorMessagePos.x * m_zoom), int(m_zoom * m_cursorMessagePos.y)), sizeLabel);
    // Last, so that the tool's overlay lies on top of everything, and still before OnPaintEnd ends
    // the preview.
    if (m_tool)
        m_tool->OnDraw(gc.get());
}

DocumentRenderKey SvgCanvas::documentRenderKey(const wxRect& part) const
{
    // The key holds what the document's pixels depend on. The selection and the messages are not
    // part of it, which is why a paint that changes only those can draw the kept pixels. Without a
    // tree the layout count is 0.
    const wxlunasvg::Document* tree = m_document->getLunaDocument();
    const unsigned long layouts = tree ? tree->layoutCount() : 0ul;
    return DocumentRenderKey{tree, m_document->generation(), layouts, m_zoom, part, m_deviceScale};
}

void SvgCanvas::drawDocument(wxGraphicsContext* gc)
{
    const wxRect part = visiblePartOfDocument();
    if (part.IsEmpty())
        return;
    const DocumentRenderKey key = documentRenderKey(part);
    const DocumentRenderPlan plan = m_documentReuse.plan(key);
    // The kept pixels are patched when only an area changed. If that fails, the plan is still not
    // "nothing", so control falls to the last branch and the whole visible part is rendered.
    if (plan.need == DocumentRenderPlan::Need::area &&
        renderDocumentAreaAgain(*m_document, m_zoom * m_deviceScale, devicePixels(part, m_deviceScale),
                                devicePixels(plan.area, m_deviceScale), m_documentPixels)) {
        m_documentReuse.rendered(key);
        // A rendering of an area counts in both counters; a full one counts only here.
        ++m_documentRenderings;
        ++m_documentAreaRenderings;
    } else if (plan.need == DocumentRenderPlan::Need::nothing) {
        // Nothing is rendered, but the key of this paint is recorded, so that the next plan starts
        // from the present state.
        m_documentReuse.rendered(key);
    } else {
        // Forgotten before the pixels are touched: if the rendering fails, the early return leaves
        // no key claiming that they are valid, and the next paint starts afresh.
        m_documentReuse.forget();
        if (!renderVisibleDocumentPart(*m_document, m_zoom * m_deviceScale, devicePixels(part, m_deviceScale),
                                       m_documentPixels))
            return;
        m_documentReuse.rendered(key);
        ++m_documentRenderings;
    }
    // The pixels may come from an earlier paint; they count towards the largest bitmap all the
    // same, but only when they were really drawn.
    if (drawRenderedPixels(gc, m_documentPixels, part.x, part.y, m_deviceScale))
        noteBitmap(part);
}

void SvgCanvas::drawCanvasBackground(wxGraphicsContext* gc, bool checkerboard)
{
    // Only the part in view is filled; a pattern is laid from the document's corner all the
    // same, so that its cells stay in place while scrolling.
    const wxRect part = visiblePartOfDocument();
    if (part.IsEmpty())
        return;
    const bool isDark = isUIDarkMode();
    // The 16-pixel tile: two 8-pixel squares on the board's colour, with the screen's pixels.
    const int scale = m_deviceScale;
    // At scale 2 the tile is 32 pixels with squares of 16, which still covers 16 window pixels.
    // When the tile cannot be drawn, the plain colour below is used instead.
    if (checkerboard && fillWithTile(gc, checkerboardImage(16 * scale, 16 * scale, 8 * scale, isDark), part, scale))
        return;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(dark(isDark, wxColour(42, 42, 42), wxColour(166, 166, 166))));
    gc->DrawRectangle(part.x, part.y, part.width, part.height);
}

void SvgCanvas::drawGrid(wxGraphicsContext* gc, int alpha)
{
    const bool isDark = isUIDarkMode();
    const unsigned char a = static_cast<unsigned char>(alpha & 0xff);
    const wxColour minor = dark(isDark, wxColour(120, 120, 120, a), wxColour(210, 210, 210, a));
    const wxColour major = dark(isDark, wxColour(170, 170, 170, a), wxColour(255, 255, 255, a));
    const float width = m_document->getIntrinsicWidth();
    const float height = m_document->getIntrinsicHeight();
    // The same size as the border uses, so the grid lines end where the border runs.
    const wxSize pixels = documentPixelSize(width, height, m_zoom);
    // Step and interval are worked out once for both directions, which keeps the cells square in a
    // document that is not.
    const int step = gridStep(m_zoom);
    const int interval = gridMajorInterval(m_zoom, gridBase(width, height));
    // Each line is one pixel filled exactly, never spread by smoothing over two.
    for (const GridLine& line : gridLines(width, m_zoom, step, interval))
        fillPixels(gc, line.major ? major : minor, wxRect(line.position, 0, 1, pixels.y));
    for (const GridLine& line : gridLines(height, m_zoom, step, interval))
        fillPixels(gc, line.major ? major : minor, wxRect(0, line.position, pixels.x, 1));
}

void SvgCanvas::drawCanvasBorder(wxGraphicsContext* gc)
{
    const wxSize pixels = documentPixelSize(m_document->getIntrinsicWidth(), m_document->getIntrinsicHeight(), m_zoom);
    // A document of no size would put the right and bottom lines at -1.
    if (pixels.x <= 0 || pixels.y <= 0)
        return;
    const wxColour colour = dark(isUIDarkMode(), wxColour(0, 0, 0), wxColour(60, 60, 60));
    // The four lines lie inside the document, over its outermost pixels: for 100 by 50 pixels the
    // bottom line is row 49 and the right one column 99.
    fillPixels(gc, colour, wxRect(0, 0, pixels.x, 1));
    fillPixels(gc, colour, wxRect(0, pixels.y - 1, pixels.x, 1));
    fillPixels(gc, colour, wxRect(0, 0, 1, pixels.y));
    fillPixels(gc, colour, wxRect(pixels.x - 1, 0, 1, pixels.y));
}

void SvgCanvas::drawWireframe(const std::vector<wxlunasvg::Element>& elements, wxGraphicsContext* gc,
                              const wxColour& colour)
{
    if (elements.empty())
        return;
    const wxRect part = visiblePartOfDocument();
    if (part.IsEmpty())
        return;
    const int scale = m_deviceScale;
    // The outlines' pixels are kept between paints: a drag paints them at every step.
    const wxRect pixels = devicePixels(part, scale);
    // A new bitmap is needed only when the size of the visible part changes; scrolling alone often
    // keeps it.
    if (m_outlinePixels.isNull() || m_outlinePixels.width() != pixels.width ||
        m_outlinePixels.height() != pixels.height) {
        m_outlinePixels = wxlunasvg::Bitmap(pixels.width, pixels.height);
        if (m_outlinePixels.isNull())
            return;
    }
    // The kept bitmap still holds the last paint's outlines, so it is wiped first. The mask zeroes
    // the lowest byte, the alpha, and leaves a fully transparent ground: 0x3366CCFF becomes
    // 0x3366CC00.
    m_outlinePixels.clear(wxColorToUint32(colour) & 0xffffff00u);
    // The line width is in document units and so is divided by the zoom: at zoom 10 it is 0.15
    // units, which comes out as 1.5 pixels again. The colour is rebuilt from its three channels to
    // leave out any alpha.
    const OutlinePaint paint{colorToHexString(wxColour(colour.Red(), colour.Green(), colour.Blue())).ToStdString(),
                             float(ScreenScale(1.5 / m_zoom))};
    // The outlined shapes are left laid out as the document lays them out, so the document's
    // kept rendering, the anchor points and the frame still hold.
    drawShapeOutlines(*m_document, elements, m_zoom * scale, pixels, paint, m_outlinePixels);
    if (drawRenderedPixels(gc, m_outlinePixels, part.x, part.y, scale))
        noteBitmap(part);
}

void SvgCanvas::drawControlPoints(const std::vector<wxlunasvg::Element>& elements, wxGraphicsContext* gc, float zoom,
                                  bool showHandles)
{
    for (const wxlunasvg::Element& element : elements) {
        const wxlunasvg::SVGElement* node = element.element();
        // Points are drawn only for visible elements of the outlined kinds; a selected element
        // that is hidden gets none.
        if (node == nullptr || node->isHiddenElement() || node->visibility() != 0 || !isOutlinedKind(node->id()))
            continue;
        EditableSVGPath path;
        if (!path.loadFromSVGElement(element))
            continue;
        gc->SetPen(wxPen(gDrawingHelperDirectSelectColor, 1, wxPENSTYLE_SOLID));
        // A path with fewer than two sub-paths is passed whole with index 0, otherwise each
        // sub-path goes with its own index. The leading :: is needed to reach the free function,
        // as the plain name would find this method.
        if (path.subPaths.size() < 2) {
            ::drawControlPoints(gc, path, zoom, showHandles, 0);
            continue;
        }
        for (size_t i = 0; i < path.subPaths.size(); ++i)
            ::drawControlPoints(gc, path.subPaths[i], zoom, showHandles, int(i));
    }
}

wxRect SvgCanvas::drawSelection(wxGraphicsContext* gc, float zoom)
{
    // An empty rectangle tells the caller that no label was drawn.
    if (!hasSelectedElements() || !m_showSelectionFrame)
        return wxRect();
    const SelectionFrame frame = selectionFrame(getSelectedBoundingBox(), zoom);
    if (!frame.shown)
        return wxRect();
    gc->SetPen(wxPen(gDrawingHelperSelectColor, 2, wxPENSTYLE_SOLID));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRectangle(frame.frame.x, frame.frame.y, frame.frame.width, frame.frame.height);
    // The handles keep their size on the screen whatever the zoom. Half the diameter is taken off
    // each centre because the ellipse is placed by its top-left corner.
    const double diameter = ScreenScale(7.0);
    gc->SetPen(wxPen(gDrawingHelperSelectColor, int(ScreenScale(1.5))));
    gc->SetBrush(wxBrush(wxColour(255, 255, 255)));
    for (const wxPoint& centre : frame.handles)
        gc->DrawEllipse(centre.x - diameter / 2, centre.y - diameter / 2, diameter, diameter);
    return DrawMessage(gc, frame.label, frame.labelTop, frame.labelBottomAbove);
}

wxSize SvgCanvas::measureMessage(wxGraphicsContext* gc, const wxString& text)
{
    // The popups' font: the canvas writes every text in the interface's size.
    gc->SetFont(popupFont(), *wxWHITE);
    // The extent is taken in the font set just before, so the order matters; fractions are
    // dropped, 41.7 becoming 41.
    double width = 0, height = 0;
    gc->GetTextExtent(text, &width, &height);
    return wxSize(int(width), int(height));
}

wxRect SvgCanvas::viewInDocumentPixels() const
{
    // The negated corner is the view as seen from the document: a document corner at (-60, 20) in
    // the window gives a view that begins at (60, -20). Unlike the visible part, this is not cut
    // to the document, so messages can stand over the margin.
    const wxPoint origin = documentOriginOffset() - CalcUnscrolledPosition(wxPoint(0, 0));
    return wxRect(-origin, GetClientSize());
}

void SvgCanvas::drawMessageBox(wxGraphicsContext* gc, const wxString& text, const MessageBoxGeometry& geometry)
{
    gc->SetFont(popupFont(), *wxWHITE);
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(gDrawingHelperTooltipsColor));
    gc->DrawRoundedRectangle(geometry.box.x, geometry.box.y, geometry.box.width, geometry.box.height, geometry.radius);
    gc->DrawText(text, geometry.text.x, geometry.text.y);
}

wxRect SvgCanvas::DrawMessage(wxGraphicsContext* gc, const wxString& text, wxPoint position,
                              std::optional<int> bottomAbove)
{
    const wxSize size = measureMessage(gc, text);
    // The text must be measured first, as its size decides where the box fits. The box that was
    // really used is returned, since it may differ from the wanted position.
    const MessageBoxGeometry geometry = messageBoxInView(position, size.x, size.y, viewInDocumentPixels(), bottomAbove);
    drawMessageBox(gc, text, geometry);
    return geometry.box;
}

void SvgCanvas::drawReadOut(wxGraphicsContext* gc, const wxString& text, wxPoint pointer, const wxRect& avoid)
{
    const wxSize size = measureMessage(gc, text);
    drawMessageBox(gc, text, readOutBesidePointer(pointer, size.x, size.y, viewInDocumentPixels(), avoid));
}

void SvgCanvas::drawWelcomeScreen(wxDC& dc)
{
    const bool isDark = isUIDarkMode();
    const wxSize client = GetClientSize();
    // Centres a block of 400 by 350: if ScreenScale leaves the numbers as they are, a client area
    // of 1000 by 750 gives left 300 and top 200. Everything below is placed from this corner.
    const int left = (client.x - ScreenScale(400)) / 2;
    const int top = (client.y - ScreenScale(350)) / 2;
    const wxBitmap& logo = welcomeLogo(isDark, m_deviceScale);
    if (logo.IsOk())
        dc.DrawBitmap(logo, left, top + ScreenScale(30), true);

    // The shared fonts are used once they are valid, the window's own font until then.
    const wxFont bold = gBoldFont.IsOk() ? gBoldFont : GetFont().Bold();
    const wxFont normal = gNormalFont.IsOk() ? gNormalFont : GetFont();
    struct ShortcutInfo {
        wxString label;
        std::vector<wxString> keys;
    };
    // The keys read as this platform's keyboard has them.
    const ShortcutInfo rows[] = {
        {_("New Icon"), {"Ctrl", "N"}}, {_("Open File"), {"Ctrl", "O"}}, {_("Open Recent"), {"Ctrl", "R"}}};
    const int labelX = left + ScreenScale(200);
    const int capPadX = ScreenScale(10);
    const int capPadY = ScreenScale(cpValue(4, 5, 4));
    int rowY = top + ScreenScale(55);
    dc.SetTextForeground(gAppTextColor);
    for (const ShortcutInfo& row : rows) {
        dc.SetFont(bold);
        const wxSize labelSize = dc.GetTextExtent(row.label);
        dc.DrawLabel(row.label, wxRect(labelX, rowY + ScreenScale(cpValue(4, 8, 4)), ScreenScale(100), ScreenScale(30)),
                     wxALIGN_RIGHT | wxALIGN_TOP);
        dc.SetFont(normal);
        // The first key's height serves the whole row, so that its caps are equally high. The
        // check is needed because front() must not be called on an empty list.
        const int firstKeyHeight = row.keys.empty() ? 0 : dc.GetTextExtent(row.keys.front()).y;
        const int textY = rowY + capPadY + ScreenScale(cpValue(0, 2, 0));
        // The label is right-aligned in a box 100 wide, so the keys begin 20 beyond its end.
        int keyX = labelX + ScreenScale(120);
        for (size_t i = 0; i < row.keys.size(); ++i) {
            if (i > 0) {
                dc.DrawText("+", keyX, textY);
                keyX += dc.GetTextExtent("+").x + capPadX;
            }
            // The text with padding on both sides: 24 pixels of text with a padding of 10 make a
            // cap of 44. One more padding separates it from what follows.
            const int capWidth = dc.GetTextExtent(row.keys[i]).x + 2 * capPadX;
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(dark(isDark, wxColour(64, 64, 64), wxColour(220, 220, 220))));
            dc.DrawRoundedRectangle(keyX, rowY, capWidth, firstKeyHeight + 2 * capPadY, ScreenScale(4));
            dc.DrawText(row.keys[i], keyX + capPadX, textY);
            keyX += capWidth + capPadX;
        }
        rowY += labelSize.y + ScreenScale(20);
    }
    dc.SetFont(normal);
    const wxString hint = _("Drop your file here or double-click to open");
    // Centred across the block of 400. Its top is 210 below the block's: 30 above the logo, 150
    // for the logo and 30 beneath it.
    dc.DrawText(hint, left + (ScreenScale(400) - dc.GetTextExtent(hint).x) / 2,
                top + ScreenScale(30) + ScreenScale(150) + ScreenScale(30));
}
