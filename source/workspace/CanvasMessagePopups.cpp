#include "CanvasMessagePopups.h"

#include "Globals.h"
#include "Resources.h"
#include "SvgCanvasPopupGeometry.h"
#include "UtilsBitmaps.h"
#include "UtilsFonts.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>
#include <wx/arrstr.h>
#include <wx/graphics.h>

#include <algorithm>
#include <memory>

namespace {

// Corner radius of the box, the same at every display scale.
constexpr double kBoxRadius = 6;

struct PopupLook {
    wxColour text;
    wxColour outer;  // shows in the four corners outside the rounded box
    wxColour box;
    wxPoint textOrigin;
};

PopupLook infoLook()
{
    const bool dark = isUIDarkMode();
    return {dark ? wxColour(240, 240, 240) : wxColour(20, 20, 20),
            dark ? wxColour(46, 46, 46) : wxColour(186, 186, 186),
            dark ? wxColour(10, 10, 10) : wxColour(255, 255, 255), wxPoint(ScreenScale(28), ScreenScale(6))};
}

PopupLook helpLook()
{
    return {wxColour(255, 255, 255), isUIDarkMode() ? wxColour(46, 46, 46) : wxColour(186, 186, 186),
            gDrawingHelperTooltipsColor.ChangeLightness(85), wxPoint(ScreenScale(10), ScreenScale(4))};
}

}  // namespace

wxFont canvasPopupFont()
{
    wxFont font(wxFontInfo(ScreenScale(kCanvasMessagePointSize)).Family(wxFONTFAMILY_SWISS));
    QbSetFontFaceName(font);
    return font;
}

bool measurePopupText(const wxFont& font, const wxString& text, double& width, double& height)
{
    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetDefaultRenderer();
    if (!renderer)
        return false;
    std::unique_ptr<wxGraphicsContext> gc(renderer->CreateMeasuringContext());
    if (!gc)
        return false;
    gc->SetFont(font, *wxBLACK);
    // Line by line: a wrapped help text is as wide as its widest line.
    width = height = 0;
    for (const wxString& line : wxSplit(text, '\n', '\0')) {
        double lineWidth = 0, lineHeight = 0;
        gc->GetTextExtent(line, &lineWidth, &lineHeight);
        width = std::max(width, lineWidth);
        height += lineHeight;
    }
    return true;
}

MessagePopupWindow::MessagePopupWindow(wxWindow* parent, Kind kind) : m_kind(kind), m_font(canvasPopupFont())
{
    // Made here, not by the base's constructor: the parent asks its new child whether it takes
    // the keyboard, and only this class's answer is no.
    Create(parent, wxBORDER_NONE);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &MessagePopupWindow::OnPaint, this);
}

void MessagePopupWindow::setMessage(const wxString& text)
{
    if (text == m_message)
        return;
    m_message = text;
    Refresh();
}

void MessagePopupWindow::showAt(const wxRect& rect)
{
    if (!IsShown()) {
        // The first time there is no earlier place to come back to.
        if (!m_everShown)
            SetSize(rect);
        m_everShown = true;
        Show();
    }
    if (GetRect() != rect)
        SetSize(rect);
}

void MessagePopupWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc)
        return;
    const PopupLook look = m_kind == Kind::info ? infoLook() : helpLook();
    const wxSize size = GetClientSize();
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(look.outer));
    gc->DrawRectangle(0, 0, size.x, size.y);
    gc->SetBrush(wxBrush(look.box));
    gc->DrawRoundedRectangle(0, 0, size.x, size.y, kBoxRadius);
    if (m_kind == Kind::info) {
        const int side = ScreenScale(16);
        if (!m_icon.IsOk())
            m_icon = CreateBitmapFromSvgResource(resSvgIconOkCircle, side, side);
        if (m_icon.IsOk())
            gc->DrawBitmap(m_icon, ScreenScale(6), ScreenScale(5), side, side);
    }
    gc->SetFont(m_font, look.text);
    double y = look.textOrigin.y;
    for (const wxString& line : wxSplit(m_message, '\n', '\0')) {
        gc->DrawText(line, look.textOrigin.x, y);
        double width = 0, height = 0;
        gc->GetTextExtent(line, &width, &height);
        y += height;
    }
}
