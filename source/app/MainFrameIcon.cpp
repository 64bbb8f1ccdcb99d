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
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"

#include <memory>

void MainFrame::OnIconResize(wxCommandEvent&)
{
    if (!isCommandEnabled(kCmdResizeIcon))
        return;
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
    if (!isCommandEnabled(kCmdResizeCanvas))
        return;
    qbSvgDocument& document = m_svgCanvas->document();
    const std::optional<IconSize> size =
        runResizeCanvasDialog(m_svgCanvas, document.getIntrinsicWidth(), document.getIntrinsicHeight());
    if (!size)
        return;
    m_undoManager.executeCommand(
        std::make_unique<ResizeCanvasCommand>(*document.getLunaDocument(), size->width, size->height));
}

void MainFrame::colorizeIcon(int id, int mode, double first, double second)
{
    if (!isCommandEnabled(id))
        return;
    m_undoManager.executeCommand(
        std::make_unique<ColorizeIconCommand>(*m_svgCanvas->document().getLunaDocument(), mode, first, second));
}

void MainFrame::colorizeAfterDialog(int id,
                                    std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                                    ColorAdjustRemembered& remembered)
{
    if (!isCommandEnabled(id))
        return;
    if (const std::optional<ColorAdjustArguments> chosen = run(m_svgCanvas, remembered))
        colorizeIcon(id, chosen->mode, chosen->first, chosen->second);
}

// The three dialogs start from the values confirmed last in this run.
void MainFrame::OnIconColorsBrightnessContrast(wxCommandEvent&)
{
    colorizeAfterDialog(kCmdBrightnessContrast, runBrightnessContrastDialog, gBrightnessContrastRemembered);
}

void MainFrame::OnIconColorsHueSaturation(wxCommandEvent&)
{
    colorizeAfterDialog(kCmdHueSaturation, runHueSaturationDialog, gHueSaturationRemembered);
}

void MainFrame::OnIconColorsLevels(wxCommandEvent&)
{
    colorizeAfterDialog(kCmdLevels, runColorLevelsDialog, gColorLevelsRemembered);
}

void MainFrame::OnIconDesaturateColors(wxCommandEvent&)
{
    colorizeIcon(kCmdDesaturate, kColorAdjustDesaturate, 0, 0);
}

void MainFrame::OnIconInvertColors(wxCommandEvent&)
{
    colorizeIcon(kCmdInvert, kColorAdjustInvert, 0, 0);
}

void MainFrame::OnIconMakeHot(wxCommandEvent&)
{
    colorizeIcon(kCmdMakeHot, kColorAdjustHot, 0, 0);
}

void MainFrame::OnIconMakeDisabled(wxCommandEvent&)
{
    colorizeIcon(kCmdMakeDisabled, kColorAdjustDisabled, 0, 0);
}

void MainFrame::OnIconMakeDark(wxCommandEvent&)
{
    colorizeIcon(kCmdMakeDark, kColorAdjustDark, 0, 0);
}
