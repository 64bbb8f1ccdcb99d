// The Icon menu's size and colour commands: Resize Icon and Resize Canvas with their dialogs,
// and the eight recolourings of the whole icon, whatever is selected. Each is one step of the
// window's history; the command's own refresh redraws what it changed.
#include "MainFrame.h"

#include "ColorAdjustment.h"
#include "CommandsCanvas.h"
#include "CommandsColorize.h"
#include "DialogsColorAdjust.h"
#include "DialogsResize.h"
#include "ElementListPanel.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <memory>

void MainFrame::OnIconResize(wxCommandEvent&)
{
    qbSvgDocument& document = m_svgCanvas->document();
    const std::optional<IconSize> size =
        runResizeIconDialog(m_svgCanvas, document.getIntrinsicWidth(), document.getIntrinsicHeight());
    if (!size)
        return;
    // Every shape scales; the root and the groups have no geometry of their own.
    std::vector<wxlunasvg::Element> shapes;
    m_elementListPanel->getAllElements(shapes, false);
    m_undoManager.executeCommand(
        std::make_unique<ResizeIconCommand>(*document.getLunaDocument(), shapes, size->width, size->height));
}

void MainFrame::OnIconResizeCanvas(wxCommandEvent&)
{
    qbSvgDocument& document = m_svgCanvas->document();
    const std::optional<IconSize> size =
        runResizeCanvasDialog(m_svgCanvas, document.getIntrinsicWidth(), document.getIntrinsicHeight());
    if (!size)
        return;
    m_undoManager.executeCommand(
        std::make_unique<ResizeCanvasCommand>(*document.getLunaDocument(), size->width, size->height));
}

void MainFrame::colorizeIcon(int mode, double first, double second)
{
    m_undoManager.executeCommand(
        std::make_unique<ColorizeIconCommand>(*m_svgCanvas->document().getLunaDocument(), mode, first, second));
}

void MainFrame::colorizeAfterDialog(std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                                    ColorAdjustRemembered& remembered)
{
    if (const std::optional<ColorAdjustArguments> chosen = run(m_svgCanvas, remembered))
        colorizeIcon(chosen->mode, chosen->first, chosen->second);
}

// The three dialogs start from the values confirmed last in this run.
void MainFrame::OnIconColorsBrightnessContrast(wxCommandEvent&)
{
    colorizeAfterDialog(runBrightnessContrastDialog, gBrightnessContrastRemembered);
}

void MainFrame::OnIconColorsHueSaturation(wxCommandEvent&)
{
    colorizeAfterDialog(runHueSaturationDialog, gHueSaturationRemembered);
}

void MainFrame::OnIconColorsLevels(wxCommandEvent&)
{
    colorizeAfterDialog(runColorLevelsDialog, gColorLevelsRemembered);
}

void MainFrame::OnIconDesaturateColors(wxCommandEvent&)
{
    colorizeIcon(kColorAdjustDesaturate, 0, 0);
}

void MainFrame::OnIconInvertColors(wxCommandEvent&)
{
    colorizeIcon(kColorAdjustInvert, 0, 0);
}

void MainFrame::OnIconMakeHot(wxCommandEvent&)
{
    colorizeIcon(kColorAdjustHot, 0, 0);
}

void MainFrame::OnIconMakeDisabled(wxCommandEvent&)
{
    colorizeIcon(kColorAdjustDisabled, 0, 0);
}

void MainFrame::OnIconMakeDark(wxCommandEvent&)
{
    colorizeIcon(kColorAdjustDark, 0, 0);
}
