#pragma once

// A hidden frame holding one element list, destroyed with its object. Needs the toolkit
// (bench_toolkit.h) and a display: run the benchmark under tests/with-display.sh.

#include "ElementListPanel.h"
#include "UndoManager.h"

#include <wx/frame.h>

// A hidden frame holding one element list.
class BenchListWindow {
public:
    BenchListWindow() : frame(new wxFrame(nullptr, wxID_ANY, "bench")), list(new ElementListPanel(frame, undo)) {}
    ~BenchListWindow() { frame->Destroy(); }
    UndoManager undo;
    wxFrame* frame;
    ElementListPanel* list;
};
