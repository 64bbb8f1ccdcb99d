#pragma once
// Values that the configuration stores as text: integer lists ("16;24;32"), string lists
// ("a|b"), dates in local time ("2024-05-17T09:41:07"), and the test whether the last update
// check lies a day or more back.
#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class wxConfigBase;

// The values in decimal ("-1" for -1), joined by ";"; the empty list gives the empty text.
void IntArrayToString(const wxArrayInt& values, wxString* out);
// Empties *out and appends the value of every ";"-separated field that is a whole decimal
// number within the int range (a field after the last ";" that is empty does not count). The
// unsigned form in which older versions wrote negative values ("18446744073709551615" for -1)
// reads back as the negative value. Any other field (empty, letters, out of range) is skipped.
void StringToIntArray(const wxString& text, wxArrayInt* out);

// Comparison functions for wxArrayInt::Sort, ascending and descending. The result is *a - *b
// (or *b - *a) when that fits in an int; otherwise a value of the same sign, so extreme values
// still sort in order.
int ArrayInt_CMP_Up(int* a, int* b);
int ArrayInt_CMP_Down(int* a, int* b);

// The elements joined by "|".
void StringArrayToString(const wxArrayString& values, wxString* out);
// Empties *out and appends every "|"-separated field unchanged (the same field rules as
// StringToIntArray), so an element that held "|" comes back as two.
void StringToStringArray(const wxString& text, wxArrayString* out);

// Reads the key as a local time "%Y-%m-%dT%H:%M:%S". False, with *out unchanged, when the
// configuration is null, the key is missing, or its text is not exactly such a time.
bool ReadDateTime(wxConfigBase* config, const wxString& key, wxDateTime* out);
// Writes the value in that form; false when the configuration is null, the value invalid or
// the write fails.
bool WriteDateTime(wxConfigBase* config, const wxString& key, const wxDateTime& value);

// The key under which the update check stores when it last ran.
extern const char* const kLastUpdateCheckKey;
// False only when gAppConfig holds a readable time under kLastUpdateCheckKey that lies less
// than 24 hours back, or in the future; true otherwise (no configuration, no key, no date).
bool LastUpdateCheckMoreThan24h();

// Writes "Folders/LastOpenDir" = gLastOpenDir and then "Folders/LastSaveAsDir" = gLastSaveAsDir
// into gAppConfig; nothing without a configuration.
void saveFolderLocations();
