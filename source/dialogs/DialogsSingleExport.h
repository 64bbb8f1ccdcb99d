#pragma once
// The main window's three single-file exports, as functions of the window their dialogs belong
// to (the canvas) and the open document, so that they run before any menu reaches them: one
// bitmap in one of ten formats, the minified SVG text and the XAML text. Each asks for what it
// needs, writes the file whole (an older file stays untouched when anything fails), shows one
// message naming the path on failure, and "Export Successful" through the editor host.
class qbSvgDocument;
class wxWindow;

// "Export Successful" in the canvas's information popup, through the editor host.
void showExportSuccess();

// Whether the document can be exported: it exists and holds a loaded SVG document.
bool canExportDocument(const qbSvgDocument* document);

// The single-bitmap export: the "Export To Bitmap" dialog proposes the size remembered for the
// run (exportBitmapMemory), then the file dialog asks for the file in the export folder.
void runExportBitmap(wxWindow* parent, qbSvgDocument* document);
// The minified SVG text and the XAML text (with the creator comment), each as UTF-8 into a
// file chosen in the folder last used by a save-as dialog, which is remembered once chosen.
void runExportMinified(wxWindow* parent, qbSvgDocument* document);
void runExportXaml(wxWindow* parent, qbSvgDocument* document);
