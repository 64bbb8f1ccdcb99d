#pragma once
// The canvas's drop target for files from the desktop. A drop is always accepted; the files
// are opened or inserted by the document session once the drop has ended, so that a question
// or a failure box on the way never holds the application the files were dragged from.
#include <wx/dnd.h>

class DocumentSession;
class wxEvtHandler;

class MyFileDropTarget : public wxFileDropTarget {
public:
    // `window` is the one the session belongs to: a queued drop dies with it.
    MyFileDropTarget(wxEvtHandler& window, DocumentSession& session) : m_window(window), m_session(session) {}

    // Takes the paths and queues them for DocumentSession::openOrInsertDroppedFiles; the drop
    // position is not used. Always true.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;

private:
    wxEvtHandler& m_window;
    DocumentSession& m_session;
};
