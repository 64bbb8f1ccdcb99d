#pragma once
// An editor host for the export flows: it records the messages shown over the canvas and puts
// back the previous host when it goes.
#include "EditorHost.h"

#include <wx/string.h>

#include <vector>

class MessageHost : public EditorHost {
public:
    MessageHost() : m_previous(setEditorHost(this)) {}
    ~MessageHost() override { setEditorHost(m_previous); }
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    void showInfoMessage(const wxString& text) override { shown.push_back(text); }

    std::vector<wxString> shown;

private:
    EditorHost* m_previous;
};
