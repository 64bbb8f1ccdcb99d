/*
 * Routes the four export commands through one shared runner, which asks the host for its document
 * on every call and hands it to the chosen exporter only if canExportDocument accepts it.
 */
#include "ExportCommands.h"

#include "ActionHandlers.h"
#include "DialogExportToBitmapRunner.h"
#include "DialogsSingleExport.h"
#include "EditorHost.h"
#include "MainCommandIds.h"

void ExportCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdExportBitmap, [this] { run(runExportBitmap); });
    handlers.on(kCmdExportMinified, [this] { run(runExportMinified); });
    handlers.on(kCmdExportXaml, [this] { run(runExportXaml); });
    handlers.on(kCmdExportMultipleBitmaps, [this] { run(runExportMultipleBitmaps); });
}

void ExportCommands::run(void (*exporter)(wxWindow*, qbSvgDocument*))
{
    // Fetched when the command runs, not when it is bound.
    qbSvgDocument* document = m_host.getDocument();
    if (canExportDocument(document))
        exporter(&m_parent, document);
}
