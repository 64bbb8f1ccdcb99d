/*
 * Reads a size-limited regular file in one go, decodes its bytes and reports one of three outcomes
 * plus a message. Both public loaders run through that one path and differ only in whether the
 * message is logged; the file name test stands apart.
 */
#include "UtilsTextFiles.h"

#include "RegularFile.h"

#include <wx/convauto.h>
#include <wx/log.h>

#include <string>

namespace {

enum class TextLoad {
    Loaded,
    Empty,
    Failed
};

// Decodes by byte-order mark, else UTF-8, else ISO-8859-1; false when a marked encoding does
// not decode (a UTF-16 file cut in the middle of a character, say).
bool decodeText(const std::string& bytes, wxString& text)
{
    // Made anew for each call, since wxConvAuto keeps the encoding it detected on first use.
    wxConvAuto conv(wxFONTENCODING_ISO8859_1);
    size_t length = 0;
    const wxWCharBuffer wide = conv.cMB2WC(bytes.data(), bytes.size(), &length);
    if (wide.data() == nullptr)
        return false;
    // The explicit length keeps text that follows an embedded null character.
    text = wxString(wide.data(), length);
    return true;
}

TextLoad loadText(const wxString& path, wxString& text, wxString& problem)
{
    // Cleared first and assigned only after a successful decode, so callers may return it without
    // checking the outcome.
    text.clear();
    const Result<std::string> read = readRegularFile(path, kTextFileMaxBytes);
    if (!read) {
        problem = read.reason();
        return TextLoad::Failed;
    }
    const std::string& bytes = read.value();
    if (bytes.empty())
        return TextLoad::Empty;
    if (!decodeText(bytes, text)) {
        problem = wxString::Format("Failed to read file '%s'.", path);
        return TextLoad::Failed;
    }
    return TextLoad::Loaded;
}

}  // namespace

wxString LoadTextFileToString(const wxString& path)
{
    wxString text;
    wxString problem;
    if (loadText(path, text, problem) == TextLoad::Failed)
        wxLogError("%s", problem);
    return text;
}

wxString LoadFileContent(const wxString& path)
{
    wxString text;
    wxString problem;
    loadText(path, text, problem);
    return text;
}

bool isValidRootFileName(const wxString& name)
{
    return name.find_first_of("*?\\/:\"<>|.") == wxString::npos;
}
