#pragma once
// The File menu's exports: the document as one bitmap, as minified SVG, as XAML, and as a set
// of bitmaps with ICO and ICNS files. Each asks where to write (the bitmaps first ask their
// sizes and formats) and reports a failure in a message naming the file; the document itself
// is not changed.
class ActionHandlers;
class EditorHost;
class qbSvgDocument;
class wxWindow;

class ExportCommands {
public:
    // `parent` owns the dialogs; `host` has the document.
    ExportCommands(wxWindow& parent, EditorHost& host) : m_parent(parent), m_host(host) {}

    // Binds the four exports to their dialogs.
    void bind(ActionHandlers& handlers);

private:
    // Runs `exporter` over the document, when there is one to export.
    void run(void (*exporter)(wxWindow*, qbSvgDocument*));

    wxWindow& m_parent;
    EditorHost& m_host;
};
