/*
 * Finds the loaded document through the editor host and refreshes its element lists.
 */
#include "CommandSupport.h"

#include "EditorHost.h"
#include "SvgDocument.h"

qbSvgDocument* getShownDocument()
{
    EditorHost* host = getEditorHost();
    qbSvgDocument* document = host ? host->getDocument() : nullptr;
    return document && document->isLoaded() ? document : nullptr;
}

void refreshDocumentElements()
{
    qbSvgDocument* document = getShownDocument();
    if (!document)
        return;
    document->updateElements();
    // The host is not null here, because the document was found through it.
    getEditorHost()->listUpdateElements(*document->getLunaDocument());
}
