#pragma once
// The canvas's drop target for files from the desktop. A drop is always accepted; the files
// are opened or inserted by the main window once the drop has ended, so that a question or a
// failure box on the way never holds the application the files were dragged from.
#include <wx/dnd.h>

class MainFrame;

class MyFileDropTarget : public wxFileDropTarget {
public:
    explicit MyFileDropTarget(MainFrame* frame) : m_frame(frame) {}

    // Takes the paths and queues them for MainFrame::openOrInsertDroppedFiles; the drop
    // position is not used. Always true.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;

private:
    MainFrame* m_frame;
};
