#pragma once
// The import sanitiser: the one door through which SVG from outside (opened, placed, dropped
// or pasted) reaches the editor. It reads the input as a plain XML tree, keeps a fixed set of
// elements and of attributes on each, copies the targets of `use` elements in place, pushes
// transforms and presentation attributes of groups down to the shapes, bakes every transform
// into geometry and returns the cleaned tree as XML text together with the icon's whole-unit
// size.
//
// Untrusted input is expected: oversized input, deep nesting, huge element counts, entity
// expansion, runaway `use` copies and non-finite numbers end in an empty result, never in a
// crash, a hang or unbounded memory. Every refusal is also logged with wxLogError.
#include "SvgSanitizerDoor.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <string>

class wxXmlDocument;
class wxXmlNode;
class wxXmlAttribute;

// Loads the regular file at `path` (no devices, FIFOs or directories; at most
// kSanitizerMaxInputBytes) and sanitises it: the clean text with the icon's size, or the reason.
SanitizeResult LoadAndSanitizeSVG(const wxString& path);
// The same for SVG text held in memory (already characters: a declared encoding is ignored).
SanitizeResult SanitizeSVGData(const wxString& data);
// The same for raw bytes: UTF-16 with a byte-order mark, or eight-bit text in the encoding
// its XML declaration names (UTF-8 by default).
SanitizeResult SanitizeSVGBytes(const std::string& bytes);
// The program's own recovery file, read as text and passed on unchanged: the one input that
// does not go through the sanitiser, since the program's writer made it. Not measured. Only
// "AutoSave_<process id>.svg" directly in the user data folder counts as one; any other path
// is refused with its reason (a file from elsewhere goes through LoadAndSanitizeSVG, whatever
// its name holds).
SanitizeResult LoadRecoveryFileSVG(const wxString& path);

// The plain forms: the clean text, "" on any failure. `size` is written only when the
// dimension step is reached (SanitizeResult::measured).
wxString LoadAndSanitizeSVG(const wxString& path, wxSize& size);
wxString SanitizeSVGData(const wxString& data, wxSize& size);

// ---- Limits that keep hostile input bounded ----

constexpr std::size_t kSanitizerMaxInputBytes = 16u * 1024u * 1024u;
constexpr int kSanitizerMaxDepth = 256;                     // element nesting
constexpr std::size_t kSanitizerMaxElements = 250000;       // elements in the input
constexpr std::size_t kSanitizerMaxEntityBytes = 1u << 20;  // text produced by entity references
constexpr std::size_t kSanitizerMaxCopiedNodes = 100000;    // nodes created by inlining `use`
// Whole-unit sizes and viewBox numbers are clamped to this magnitude before any integer
// conversion.
constexpr double kSanitizerMaxDimension = 1000000.0;

// Element and attribute names and `id` values of more than this many characters are refused:
// an id names an element in the element list, and no real icon needs one this long. Values
// that may be long in a large icon (path data, point lists, styles) have no such bound and go
// through the door in time linear in their length.
constexpr std::size_t kSanitizerMaxNameLength = 1024;

// Streaming check of raw markup before any tree is built: nesting depth, element count,
// entity declarations (only flat internal text entities without markup are accepted), the
// total text their references would produce, and the length of names and ids. False with a reason when a limit is broken.
// Malformed markup passes here; the XML reader rejects it afterwards.
bool CheckMarkupLimits(const char* data, std::size_t size, wxString& reason);

// Path data and point lists of more than this many points are refused (two numbers or one
// command letter make a point): the largest real icons stay far below it, and the work of
// the door, and the memory of the geometry, stay proportional to the input.
constexpr std::size_t kSanitizerMaxPathPoints = 250000;

// The bytes as UTF-8 text: UTF-16 by its byte-order mark (or "<?" in sixteen-bit units),
// otherwise the encoding of the XML declaration, UTF-8 when it names none. False with a
// reason for an unknown encoding or bytes that are not valid in theirs.
bool DecodeMarkupToUtf8(const std::string& bytes, std::string& utf8, wxString& reason);
// Reads well-formed UTF-8 markup into `document` in one pass over the whole text, entities
// expanded, whitespace-only text between elements left out. False with the reader's reason
// otherwise.
bool ReadXmlTree(const std::string& utf8, wxXmlDocument& document, wxString& reason);
// False with a reason when the `d` of a path or the `points` of a poly-line anywhere in the
// tree holds more than kSanitizerMaxPathPoints points.
bool CheckPathLimits(const wxXmlNode* root, wxString& reason);

// One pass over the element's attribute list: `keep` may rewrite the attribute it is given and
// says whether it stays; the kept ones are relinked in their order, the others destroyed.
void FilterAttributes(wxXmlNode* node, const std::function<bool(wxXmlAttribute&)>& keep);

// ---- Pipeline steps (each does nothing for a null node) ----

// Replaces every `use` whose target exists by a group holding a copy of the target (ids
// dropped from the copy, `symbol`/`svg` targets become groups); the use's x and y and its
// transform go onto the group, its other attributes too. A use that refers to itself or an
// ancestor is removed; one without a target stays. False when the copies would exceed
// kSanitizerMaxCopiedNodes or nest deeper than kSanitizerMaxDepth.
bool InlineUseElements(wxXmlNode* root);
// The kept set, one table of elements and the attributes each of them keeps (names compared
// in lower case): whether an element of this name stays.
bool SanitizerKeepsElement(const wxString& name);
// Drops every attribute that the element's kind does not keep (all of them on an element
// outside the kept set) and every href that does not point inside the document.
void RemoveAttributesNotKept(wxXmlNode* node);
// The kept attributes (RemoveAttributesNotKept), then the rules of the root and nested svg
// elements and of rect and circle.
void SanitizeAttributes(wxXmlNode* node);
void RemoveWidthHeightIfMismatchViewBox(wxXmlNode* node);
void AddViewBoxIfMissing(wxXmlNode* node);
// The leading number of a dimension ("32px" -> 32, "12.5%" -> 12.5), -1 when there is none.
double ParseDimensionValue(const wxString& text);
void PropagateStyleAttributesToChildren(wxXmlNode* node);
// Keeps the elements of the kept set, drops every other element with its subtree in one pass
// over each child list, and cleans the attributes and bakes the transforms of what stays.
void TraverseAndSanitizeKeepAllowed(wxXmlNode* node);
// Once the kept set is decided: every reference to an element the tree does not hold goes.
// clip-path, mask, filter and marker properties that name nothing are dropped, fill and stroke
// urls that name nothing fall back to the colour written after them ("none" without one), and
// href links that name nothing are removed; in attributes, style attributes and style sheets.
void RemoveReferencesToMissingElements(wxXmlNode* root);
wxSize getDimensions(const wxXmlDocument& document);
// The document as XML 1.0 text (UTF-8 declared) without indentation, escaped so that a
// reader gets back exactly the tree; "" when it has no root element.
wxString SerializeXmlDocumentToString(const wxXmlDocument& document);
