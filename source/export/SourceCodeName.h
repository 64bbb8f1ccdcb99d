#pragma once
// The name that the source-code texts give the icon (SourceCodeGenerators.h).
#include <wx/string.h>

class qbSvgDocument;

// The root element's id; without one, the document's file name (extension included); without
// that, "icon". Both are taken as UTF-8 whatever the C library's locale, so a non-ASCII id or
// file name is kept. Derived afresh at each call, never stored.
wxString sourceCodeComponentName(const qbSvgDocument& document);
