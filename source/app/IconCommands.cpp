// The Icon menu's size and colour commands: Resize Icon and Resize Canvas with their dialogs,
// and the eight recolourings of the whole icon, whatever is selected. Each is one step of the
// window's history; the command's own refresh redraws what it changed.
#include "IconCommands.h"

#include "ActionHandlers.h"
#include "MainCommandIds.h"

#include "ColorAdjustment.h"
#include "CommandsCanvas.h"
#include "CommandsColorize.h"
#include "DialogsColorAdjust.h"
#include "DialogsResize.h"
#include "ElementListPanel.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UndoManager.h"

#include <memory>

void IconCommands::resizeIcon()
{
    qbSvgDocument& document = m_canvas.document();
    const std::optional<IconSize> size =
        runResizeIconDialog(&m_canvas, document.getIntrinsicWidth(), document.getIntrinsicHeight());
    if (!size)
        return;
    // Every shape scales; the root and the groups have no geometry of their own.
    std::vector<wxlunasvg::Element> shapes;
    m_list.getAllElements(shapes, false);
    m_history.executeCommand(
        std::make_unique<ResizeIconCommand>(*document.getLunaDocument(), shapes, size->width, size->height));
}

void IconCommands::resizeCanvas()
{
    qbSvgDocument& document = m_canvas.document();
    const std::optional<IconSize> size =
        runResizeCanvasDialog(&m_canvas, document.getIntrinsicWidth(), document.getIntrinsicHeight());
    if (!size)
        return;
    m_history.executeCommand(
        std::make_unique<ResizeCanvasCommand>(*document.getLunaDocument(), size->width, size->height));
}

void IconCommands::colorize(int mode, double first, double second)
{
    m_history.executeCommand(
        std::make_unique<ColorizeIconCommand>(*m_canvas.document().getLunaDocument(), mode, first, second));
}

void IconCommands::colorizeAfterDialog(std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                                       ColorAdjustRemembered& remembered)
{
    if (const std::optional<ColorAdjustArguments> chosen = run(&m_canvas, remembered))
        colorize(chosen->mode, chosen->first, chosen->second);
}

// The three dialogs start from the values confirmed last in this run.
void IconCommands::brightnessContrast()
{
    colorizeAfterDialog(runBrightnessContrastDialog, gBrightnessContrastRemembered);
}

void IconCommands::hueSaturation()
{
    colorizeAfterDialog(runHueSaturationDialog, gHueSaturationRemembered);
}

void IconCommands::levels()
{
    colorizeAfterDialog(runColorLevelsDialog, gColorLevelsRemembered);
}

void IconCommands::desaturate()
{
    colorize(kColorAdjustDesaturate, 0, 0);
}

void IconCommands::invert()
{
    colorize(kColorAdjustInvert, 0, 0);
}

void IconCommands::makeHot()
{
    colorize(kColorAdjustHot, 0, 0);
}

void IconCommands::makeDisabled()
{
    colorize(kColorAdjustDisabled, 0, 0);
}

void IconCommands::makeDark()
{
    colorize(kColorAdjustDark, 0, 0);
}

void IconCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdResizeIcon, [this] { resizeIcon(); });
    handlers.on(kCmdResizeCanvas, [this] { resizeCanvas(); });
    handlers.on(kCmdBrightnessContrast, [this] { brightnessContrast(); });
    handlers.on(kCmdHueSaturation, [this] { hueSaturation(); });
    handlers.on(kCmdLevels, [this] { levels(); });
    handlers.on(kCmdDesaturate, [this] { desaturate(); });
    handlers.on(kCmdInvert, [this] { invert(); });
    handlers.on(kCmdMakeHot, [this] { makeHot(); });
    handlers.on(kCmdMakeDisabled, [this] { makeDisabled(); });
    handlers.on(kCmdMakeDark, [this] { makeDark(); });
}
