#pragma once
// What the import door hands on. The open document, the canvas, paste and place take SVG text
// only as a SanitizedSvg, and only the sanitiser's entry points (SvgSanitizer.h) make one, so
// text from outside cannot reach the tree without passing the sanitiser: the compiler refuses
// plain text there.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <string>

class SanitizeResult;

// SVG text that passed the import sanitiser, or the program's own recovery file read back
// unchanged. Empty when the door refused its input (the document, paste and place then load or
// insert nothing).
//
// The text is shared, never copied, as the answer travels from the door to the document: the
// clean text of a large file runs to tens of megabytes.
class SanitizedSvg {
public:
    const wxString& text() const
    {
        static const wxString none;
        return m_text ? *m_text : none;
    }
    bool empty() const { return text().empty(); }

private:
    SanitizedSvg() = default;
    explicit SanitizedSvg(wxString text) { adopt(text); }

    // Takes the text over, leaving `text` empty.
    void adopt(wxString& text)
    {
        auto shared = std::make_shared<wxString>();
        shared->swap(text);
        m_text = std::move(shared);
    }

    std::shared_ptr<const wxString> m_text;

    friend class SanitizeResult;
    // The tests load fixtures exactly as written, to check the document and the commands on
    // input that the door would have changed. Defined only in the tests' own support file, so
    // the program cannot link a call to it, and visible only where that file declares it.
    friend SanitizedSvg testSvgAsWritten(const wxString& text);
};

// One answer of the door: the clean text and the icon's size, or the reason the input was
// refused, in words fit for the user (the caller translates and shows it).
class SanitizeResult {
public:
    bool ok() const { return m_ok; }
    // The clean text; empty when refused.
    const SanitizedSvg& svg() const { return m_svg; }
    // Empty when the input passed.
    const wxString& reason() const { return m_reason; }
    // The icon's whole-unit width and height; (-1, -1) when it has none or was not measured.
    wxSize size() const { return m_size; }
    // Whether the sanitiser reached its dimension step: for every input it passed, and for
    // input refused there (no valid dimensions) or after it. A recovery file is not measured.
    bool measured() const { return m_measured; }

private:
    // Takes the clean text over, leaving `text` empty.
    SanitizeResult(bool ok, wxString& text, const wxString& reason, wxSize size, bool measured)
        : m_ok(ok), m_reason(reason), m_size(size), m_measured(measured)
    {
        m_svg.adopt(text);
    }

    bool m_ok;
    SanitizedSvg m_svg;
    wxString m_reason;
    wxSize m_size;
    bool m_measured;

    // The door's entry points (SvgSanitizer.h), the only makers.
    friend SanitizeResult LoadAndSanitizeSVG(const wxString& path);
    friend SanitizeResult SanitizeSVGData(const wxString& data);
    friend SanitizeResult SanitizeSVGBytes(const std::string& bytes);
    friend SanitizeResult LoadRecoveryFileSVG(const wxString& path);
};
