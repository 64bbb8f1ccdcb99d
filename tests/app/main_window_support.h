// The real main window in a test: the program's own start-up in a fresh home (with the
// configuration text the test gives), the window it opens, the commands it queues, and its end
// by the real close and the program's own exit. Message boxes are answered by a modal hook
// the test sets up, the program's own dialogs by real clicks.
#pragma once

#include <gtest/gtest.h>

#include "AppStartup.h"
#include "DialogsRemembered.h"
#include "ElementListPanel.h"
#include "HttpFetch.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "MainFrame.h"
#include "SvgCanvas.h"
#include "UpdateCheck.h"
#include "UtilsAppearance.h"
#include "UtilsSettings.h"
#include "config_test_support.h"
#include "list_selection.h"
#include "main_window_probe.h"
#include "modal_run.h"

#include <wx/config.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// Answers a message box no test expected with No (so that a close goes ahead instead of
// waiting for a click) and fails the test. Boxes a test expects are answered by hooks it
// registers later, which are asked first.
class UnexpectedMessageBoxes : public wxModalDialogHook {
public:
    UnexpectedMessageBoxes() { Register(); }
    ~UnexpectedMessageBoxes() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        return answerMessageBox(dialog, [](wxMessageDialog& box) {
            ADD_FAILURE() << "unexpected message box: " << box.GetMessage().utf8_string();
            return wxID_NO;
        });
    }
    void Exit(wxDialog*) override {}
};

// While it lives, the net for unexpected message boxes steps aside, so that a box reaches the
// display for the test to answer with real input.
class NetAside {
public:
    explicit NetAside(wxModalDialogHook& net) : m_net(net) { m_net.Unregister(); }
    ~NetAside() { m_net.Register(); }
    NetAside(const NetAside&) = delete;
    NetAside& operator=(const NetAside&) = delete;

private:
    wxModalDialogHook& m_net;
};

class MainWindowTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (alive()) {
            // A test that failed half-way leaves the window as it was: it goes without saving.
            MessageBoxAnswers no([](wxMessageDialog&) { return wxID_NO; });
            closeWindow();
        }
        if (started_)
            EndApplication();
        started_ = false;
        gNewIconRemembered = NewIconRemembered();
        setApplicationClosing(false);
        restoreOptionDefaults();
        gInterfaceColorMode = InterfaceColorMode::light;
        setInterfaceColors(InterfaceColorMode::light);
        qbSetApplicationAppearance(false);
    }

    // The configuration file the next start reads.
    void writeConfig(const std::string& text) const
    {
        std::filesystem::create_directories(home_.path() / ".config");
        std::ofstream(home_.config()) << text;
    }
    // A file in the home, holding `text`; its path.
    std::string writeHomeFile(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = home_.path() / "icons" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    std::string fixturePath(const std::string& name) const
    {
        return writeHomeFile(name, readFile(wxString(TRELLISFORM_FIXTURES "/app/") + name));
    }

    // The program's start-up, the main window for `launchFile`, and the events it queued run.
    // `beforeWindow` runs between the start-up and the window.
    void start(const std::string& launchFile = "", const std::function<void()>& beforeWindow = {})
    {
        // No test reaches the network: the update server is a closed port of this machine
        // unless the test names its own, and the check at start-up runs only in a test whose
        // configuration holds an old last check.
        ::setenv(kUpdateHostVariable, "127.0.0.1:9", 0);
        StartApplication(TRELLISFORM_TEST_RESOURCES);
        started_ = true;
        if (!gAppConfig->HasEntry(kLastUpdateCheckKey))
            WriteDateTime(gAppConfig, kLastUpdateCheckKey, wxDateTime::Now());
        if (beforeWindow)
            beforeWindow();
        commands.clear();
        destroyed_ = false;
        frame = OpenMainWindow(wxString::FromUTF8(launchFile));
        windowOpened();
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            commands.push_back(event.GetId());
            event.Skip();
        });
        frame->Bind(wxEVT_DESTROY, [this](wxWindowDestroyEvent& event) {
            if (event.GetEventObject() == frame)
                destroyed_ = true;
            event.Skip();
        });
        ASSERT_TRUE(pumpUntil([this] {
            return frame->IsShownOnScreen() &&
                   std::find(commands.begin(), commands.end(), kCmdPreliminaryTasks) != commands.end();
        }));
        settle(200);
    }
    // Runs as soon as the window exists, before the commands it queued.
    virtual void windowOpened() {}
    // The real close: the close event, the toolkit's destruction; whether the window went.
    bool closeWindow()
    {
        frame->Close();
        pumpUntil(
            [this] {
                wxTheApp->ProcessIdle();
                return destroyed_;
            },
            3000);
        return destroyed_;
    }
    // The open document as the tests read it.
    wxlunasvg::Document& luna() const { return *frame->getDocument()->getLunaDocument(); }
    wxlunasvg::Element element(const std::string& id) const { return luna().getElementById(id); }
    std::string documentText() const { return frame->getDocument()->getSVG(nullptr, false).utf8_string(); }
    size_t depth() const { return MainWindowProbe::history(*frame).undoDepth(); }
    size_t elementCount() const { return frame->getDocument()->getElements().size(); }
    // Selects through the element list, as a click there does.
    void select(std::initializer_list<const char*> ids) { selectInList(*frame, ids); }
    // Gives the keyboard to the canvas (a click at its top left corner) or to the element list
    // (a click on its second row), as a user's click does.
    void focusCanvas()
    {
        pressAt(&MainWindowProbe::canvas(*frame), wxPoint(5, 5));
        release();
    }
    void focusList()
    {
        ElementListPanel& list = MainWindowProbe::elementList(*frame);
        const wxRect row = list.GetItemRect(1);
        pressAt(&list, row.GetPosition() + wxPoint(row.width / 2, row.height / 2));
        release();
    }
    bool alive() const { return frame != nullptr && started_ && !destroyed_; }
    // Closes the window and ends the program as it ends; whether the window went.
    bool stop()
    {
        const bool closed = closeWindow();
        if (closed) {
            EndApplication();
            started_ = false;
        }
        return closed;
    }

    UnexpectedMessageBoxes unexpected_;
    PrivateHome home_;
    MainFrame* frame = nullptr;
    std::vector<int> commands;  // menu commands the window processed, in order

private:
    bool started_ = false;
    bool destroyed_ = false;
};
