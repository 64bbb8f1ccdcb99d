#pragma once
// The main window's hold on the source-code window: the one open window (or none) and the
// place and size it had on the screen when last closed. It opens and closes the window on the
// Source Code command and refills it after every change to the document; every way of closing
// the window goes through close().
#include "SourceCodePages.h"
#include "UtilsWorkArea.h"

#include <wx/event.h>
#include <wx/gdicmn.h>

#include <functional>
#include <optional>

class SourceCodeDialog;
class qbSvgDocument;
class wxWindow;

class SourceCodeWindowOwner {
public:
    // `afterOpenOrClose` runs each time the window opened or closed (the style bar's Code tool
    // shows it pressed or not).
    explicit SourceCodeWindowOwner(std::function<void()> afterOpenOrClose = {});
    // The window, when open, goes with its parent; it no longer calls back here.
    ~SourceCodeWindowOwner();
    SourceCodeWindowOwner(const SourceCodeWindowOwner&) = delete;
    SourceCodeWindowOwner& operator=(const SourceCodeWindowOwner&) = delete;

    bool isOpen() const { return m_window != nullptr; }
    SourceCodeDialog* window() const { return m_window; }
    // The window's rectangle on the screen, frame included, when last closed; nothing before.
    std::optional<wxRect> rememberedRect() const;

    // The Source Code command: nothing without a loaded document; closes an open window;
    // otherwise opens one over `parent`, where and as large as the last one was when closed or
    // else at the lower right of the primary display's work area, fills it and shows it.
    void toggle(wxWindow* parent, const qbSvgDocument* document);
    // Refills an open window from `document` and shows it: the page shown at once (or, when its
    // code has a long line, once commands pause), the others when they are chosen. A closed window, or a document that is gone or not loaded, changes
    // nothing (the window keeps what it shows).
    void refresh(const qbSvgDocument* document);
    // Remembers the place and size, destroys the window (deferred) and forgets it at once.
    void close();

private:
    // A window destroyed by anyone else (its parent going, a direct Destroy) is forgotten, so
    // that the owner never reaches a window that is gone.
    void onWindowDestroyed(wxWindowDestroyEvent& event);
    // The owner stops hearing of its window's end and hands it back, or null.
    SourceCodeDialog* release();
    // Notes where the window is on the screen, when the screen shows it.
    void remember(const SourceCodeDialog& window);

    SourceCodeDialog* m_window = nullptr;  // top-level child of its parent
    // As the screen showed the window last: a window not (yet) shown there has no place to keep.
    std::optional<ShownWindow> m_place;
    std::function<void()> m_afterOpenOrClose;
};
