#pragma once
// Saving the open document from the window side: the document writes to a path it is given;
// a document never saved asks the user for one first.
#include <wx/string.h>

#include <functional>

class qbSvgDocument;
class wxWindow;

// Asks for the path to save a never-saved document to, given its name; empty when the user
// cancels.
using SavePathChooser = std::function<wxString(const wxString& defaultName)>;

// The file dialog for a path to save an SVG file to, over `parent`, proposing `defaultName`
// and asking before it overwrites a file; empty when the user cancels.
wxString chooseSvgSavePath(wxWindow* parent, const wxString& defaultName);

// Writes the document to its path, or to the path `choose` gives when it has none yet. False
// when the user cancels or the write fails (the document reports its own write failures).
bool saveDocument(qbSvgDocument& document, const SavePathChooser& choose);
