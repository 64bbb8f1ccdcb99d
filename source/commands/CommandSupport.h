#pragma once
// What every command reaches through the editor host (EditorHost.h).
class qbSvgDocument;

// The document the canvas shows, when one is loaded; null without a host, a canvas or a
// loaded document.
qbSvgDocument* getShownDocument();

// The usual first steps of updateUI: the shown document rebuilds its element lists
// (updateElements), then the element list rebuilds its rows from the tree. Nothing without a
// loaded document.
void refreshDocumentElements();
