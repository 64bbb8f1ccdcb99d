/*
 * Converts settings values to and from the text the configuration stores, and applies this to the
 * update check and the last used folders. Lists are written by one join template and read back
 * through one field walker, with integers filtered by a strict parser. Dates use the same format
 * string in both directions, so ReadDateTime can parse what WriteDateTime stored. The update check
 * and the folder saving work on the shared gAppConfig and accept it being null.
 */
#include "UtilsSettings.h"

#include "Globals.h"

#include <wx/confbase.h>
#include <wx/tokenzr.h>

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

const char* const kLastUpdateCheckKey = "Persistent_Options/LastUpdateCheck";

namespace {

const char* const kDateTimeFormat = "%Y-%m-%dT%H:%M:%S";
constexpr long long kDayMilliseconds = 24LL * 60 * 60 * 1000;

// A whole decimal number (optional minus sign) within the int range, or the sign-widened
// 64-bit unsigned form of a negative int.
bool readIntField(const wxString& field, int& value)
{
    const std::string text(field.utf8_str());
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last)
        return false;
    if (*first == '-') {
        long long number = 0;
        // from_chars stops at the first character it cannot use, so end must equal last for the
        // whole field to count: "-12x" parses as -12 but is refused. No upper bound is needed
        // after a minus sign.
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last || number < INT_MIN)
            return false;
        value = static_cast<int>(number);
        return true;
    }
    unsigned long long number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return false;
    if (number <= static_cast<unsigned long long>(INT_MAX)) {
        value = static_cast<int>(number);
        return true;
    }
    // A negative int widened to 64 bits and read as unsigned lies just below 2^64, so the signed
    // view restores it: 18446744073709551615 becomes -1. A value such as 3000000000 stays positive
    // here and is refused.
    const auto widened = static_cast<int64_t>(number);
    if (widened < 0 && widened >= INT_MIN) {
        value = static_cast<int>(widened);
        return true;
    }
    return false;
}

int clampedDifference(int a, int b)
{
    // The subtraction in long long cannot overflow, and clamping keeps the sign: INT_MAX minus -1
    // is 2147483648, which is returned as INT_MAX.
    const long long difference = static_cast<long long>(a) - static_cast<long long>(b);
    if (difference > INT_MAX)
        return INT_MAX;
    if (difference < INT_MIN)
        return INT_MIN;
    return static_cast<int>(difference);
}

// Fields as the toolkit's default tokenizing gives them for a non-blank separator: empty fields
// between separators count, one after the last separator does not.
template <typename Visit>
void forEachField(const wxString& text, const char* separator, Visit visit)
{
    // For example, "a||b|" gives "a", an empty field and "b".
    wxStringTokenizer fields(text, separator, wxTOKEN_RET_EMPTY);
    while (fields.HasMoreTokens())
        visit(fields.GetNextToken());
}

template <typename Values>
void join(const Values& values, const char* separator, wxString* out)
{
    out->clear();
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            *out += separator;
        *out << values[i];
    }
}

}  // namespace

void IntArrayToString(const wxArrayInt& values, wxString* out)
{
    join(values, ";", out);
}

void StringToIntArray(const wxString& text, wxArrayInt* out)
{
    out->clear();
    forEachField(text, ";", [out](const wxString& field) {
        int value = 0;
        if (readIntField(field, value))
            out->push_back(value);
    });
}

int ArrayInt_CMP_Up(int* a, int* b)
{
    return clampedDifference(*a, *b);
}

int ArrayInt_CMP_Down(int* a, int* b)
{
    return clampedDifference(*b, *a);
}

void StringArrayToString(const wxArrayString& values, wxString* out)
{
    join(values, "|", out);
}

void StringToStringArray(const wxString& text, wxArrayString* out)
{
    out->clear();
    forEachField(text, "|", [out](const wxString& field) { out->push_back(field); });
}

bool ReadDateTime(wxConfigBase* config, const wxString& key, wxDateTime* out)
{
    wxString text;
    if (config == nullptr || !config->Read(key, &text))
        return false;
    wxDateTime parsed;
    wxString::const_iterator end;
    // ParseFormat can succeed on a leading part of the text, so end must also be the text's end;
    // *out is assigned only after every check has passed.
    if (!parsed.ParseFormat(text, kDateTimeFormat, &end) || end != text.end() || !parsed.IsValid())
        return false;
    *out = parsed;
    return true;
}

bool WriteDateTime(wxConfigBase* config, const wxString& key, const wxDateTime& value)
{
    if (config == nullptr || !value.IsValid())
        return false;
    return config->Write(key, value.Format(kDateTimeFormat));
}

bool LastUpdateCheckMoreThan24h()
{
    const wxDateTime now = wxDateTime::Now();
    wxDateTime last;
    if (!ReadDateTime(gAppConfig, kLastUpdateCheckKey, &last))
        return true;
    // Exactly 24 hours already counts as due; a stored time in the future gives a negative span
    // and so false.
    return (now - last).GetMilliseconds().GetValue() >= kDayMilliseconds;
}

void saveFolderLocations()
{
    if (gAppConfig == nullptr)
        return;
    gAppConfig->Write("Folders/LastOpenDir", gLastOpenDir);
    gAppConfig->Write("Folders/LastSaveAsDir", gLastSaveAsDir);
}
