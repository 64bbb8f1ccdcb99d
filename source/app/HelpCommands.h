#pragma once
// The Help menu and the Icon menu's web links: the update check (UpdateChecker) and the
// download page it leads to, the About and What's New windows, and the web pages opened in the
// default browser.
class ActionHandlers;
class UpdateChecker;
class wxWindow;

class HelpCommands {
public:
    // `parent` owns the About and What's New windows.
    HelpCommands(wxWindow& parent, UpdateChecker& updates) : m_parent(parent), m_updates(updates) {}

    // Binds the Help menu's commands, the update check's and the two web links.
    void bind(ActionHandlers& handlers);

private:
    // The What's New window, which then is no longer due after an update.
    void openWhatsNew();

    wxWindow& m_parent;
    UpdateChecker& m_updates;
};
