#include "SvgSanitizer.h"

#include "RecoveryFile.h"
#include "RegularFile.h"
#include "SvgSanitizerTransforms.h"
#include "UserFolders.h"
#include "Utils.h"
#include "WideText.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char* const kStyleAttrs[] = {"fill", "stroke", "stroke-width", "stroke-linecap", "stroke-linejoin"};

std::string narrow(const wxString& text)
{
    std::string bytes;
    appendUtf8(bytes, text);
    return bytes;
}

wxString wide(const std::string& text)
{
    return wideFromUtf8(text);
}

bool isElementNamed(const wxXmlNode* node, const char* lowerName)
{
    return node && node->GetType() == wxXML_ELEMENT_NODE && node->GetName().Lower() == lowerName;
}

bool fullRead(const wxString& text, double& value)
{
    return readWholeNumber(narrow(text), value);
}

// Magnitudes are clamped before the conversion, so no value can overflow an int.
int truncatedInt(double value)
{
    return static_cast<int>(std::clamp(value, -kSanitizerMaxDimension, kSanitizerMaxDimension));
}

std::string intText(double value)
{
    return std::to_string(truncatedInt(value));
}

std::vector<wxString> viewBoxTokens(const wxString& value)
{
    std::vector<wxString> tokens;
    wxString current;
    for (wxUniChar ch : value) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

// The leading "digits[.digits]" of a text (optionally signed), as the dimension rules read it;
// empty when there is none.
std::string leadingDecimal(const std::string& text, bool allowSign)
{
    std::size_t pos = 0;
    if (allowSign && pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;
    const std::size_t digitsStart = pos;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
        ++pos;
    const bool intDigits = pos > digitsStart;
    if (pos + 1 < text.size() && text[pos] == '.' && std::isdigit(static_cast<unsigned char>(text[pos + 1]))) {
        pos += 2;
        while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])))
            ++pos;
    } else if (!intDigits) {
        return std::string();
    }
    return text.substr(0, pos);
}

void sanitizeSvgElement(wxXmlNode* node)
{
    RemoveWidthHeightIfMismatchViewBox(node);
    AddViewBoxIfMissing(node);
    wxString viewBox;
    if (!node->GetAttribute("viewBox", &viewBox))
        return;
    const std::vector<wxString> tokens = viewBoxTokens(viewBox);
    if (tokens.size() != 4)
        return;
    std::string rewritten;
    double values[4] = {0, 0, 0, 0};
    bool numeric[4];
    for (int i = 0; i < 4; ++i) {
        numeric[i] = fullRead(tokens[i], values[i]);
        if (i)
            rewritten += ' ';
        rewritten += numeric[i] ? intText(values[i]) : narrow(tokens[i]);
    }
    SetXmlNodeAttribute(node, "viewBox", wide(rewritten));
    if (numeric[0] && numeric[1] && (values[0] != 0.0 || values[1] != 0.0)) {
        SetXmlNodeAttribute(node, "viewBox", "0 0 " + tokens[2] + " " + tokens[3]);
        wxString transform =
            wide("translate(" + doubleToString(-values[0], 3) + "," + doubleToString(-values[1], 3) + ")");
        const wxString previous = node->GetAttribute("transform");
        if (!previous.empty())
            transform += " " + previous;
        SetXmlNodeAttribute(node, "transform", transform);
    }
}

void sanitizeRect(wxXmlNode* node)
{
    // Only absurd sizes are cut down; the value is otherwise kept exactly as written, since
    // rounding would shift half-unit geometry and make thin rectangles vanish.
    for (const char* name : {"width", "height"}) {
        wxString text;
        double value = 0.0;
        if (node->GetAttribute(name, &text) && fullRead(text, value) && value > 10000.0)
            SetXmlNodeAttribute(node, name, "10000");
    }
}

// Text of an attribute with a leading number read by the root-size rules: -1 without one.
int dimensionInt(const wxString& text)
{
    const std::string number = leadingDecimal(narrow(text), false);
    double value = 0.0;
    if (number.empty() || !readWholeNumber(number, value))
        return -1;
    return truncatedInt(value);
}

// The bytes as UTF-8 (already so for pasted text), the streaming pre-pass, the XML reader and
// the bound on path work, in that order: each refuses with its reason before the next begins.
bool parseLoadedDocument(wxXmlDocument& document, const std::string& bytes, bool alreadyUtf8, wxString& reason)
{
    std::string decoded;
    if (!alreadyUtf8 && !DecodeMarkupToUtf8(bytes, decoded, reason))
        return false;
    const std::string& text = alreadyUtf8 ? bytes : decoded;
    return CheckMarkupLimits(text.data(), text.size(), reason) && ReadXmlTree(text, document, reason) &&
           CheckPathLimits(document.GetRoot(), reason);
}

// What one pass through the door found: the clean text, or the reason it refused; the size once
// the dimension step was reached.
struct DoorRun {
    wxString text;
    wxString reason;
    wxSize size{-1, -1};
    bool measured = false;
};

DoorRun refusal(const wxString& reason)
{
    DoorRun run;
    run.reason = reason;
    return run;
}

DoorRun loggedRefusal(const wxString& reason)
{
    wxLogError("%s", reason);
    return refusal(reason);
}

// Fills `run`: the clean text is built once and handed on by swapping, never copied (the
// toolkit's strings have no moves, and the text of a large file runs to tens of megabytes).
void sanitizeLoaded(wxXmlDocument& document, DoorRun& run)
{
    wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName().Lower() != "svg") {
        run.reason = "The file does not contain a valid SVG root element";
        return;
    }
    if (!InlineUseElements(root)) {
        run.reason = "The file copies its elements too often through use";
        return;
    }
    SanitizeAttributes(root);
    PropagateTransformToChildren(root);
    PropagateStyleAttributesToChildren(root);
    ApplyAndRemoveTransform(root);
    TraverseAndSanitizeKeepAllowed(root);
    RemoveReferencesToMissingElements(root);

    run.size = getDimensions(document);
    run.measured = true;
    if (run.size.x == -1 && run.size.y == -1) {
        run.reason = "The file does not contain valid dimensions";
        return;
    }
    wxString text = SerializeXmlDocumentToString(document);
    run.text.swap(text);
    if (run.text.empty())
        run.reason = "Serialization returned empty SVG string after sanitization";
}

// Every refusal is logged as well as returned, so that a caller that shows no reason still
// leaves a trace.
void sanitizeText(const std::string& bytes, bool alreadyUtf8, DoorRun& run)
{
    wxXmlDocument document;
    if (bytes.empty())
        run.reason = "SVG data string is empty";
    else if (parseLoadedDocument(document, bytes, alreadyUtf8, run.reason))
        sanitizeLoaded(document, run);
    if (run.text.empty())
        wxLogError("%s", run.reason);
}

// A file the recovery writer makes: a recovery file's name directly in the user data folder.
bool isOwnRecoveryFile(const wxString& path)
{
    if (path.empty())
        return false;
    wxFileName file(path);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName folder = wxFileName::DirName(qbUserDataFolder());
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetPath() == folder.GetPath() && recoveryFileProcessId(file.GetFullName()).has_value();
}

// The plain forms (the clean text or "") over the door's answer.
wxString plainText(const SanitizeResult& result, wxSize& size)
{
    if (result.measured())
        size = result.size();
    return result.svg().text();
}

}  // namespace

void SanitizeAttributes(wxXmlNode* node)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return;
    RemoveAttributesNotKept(node);
    const wxString& name = node->GetName();
    if (name == "svg") {
        sanitizeSvgElement(node);
    } else if (name == "rect") {
        sanitizeRect(node);
    } else if (name == "circle") {
        wxString style;
        if (node->GetAttribute("style", &style) && style.Lower().Contains("animation"))
            node->DeleteAttribute("style");
    }
}

void RemoveWidthHeightIfMismatchViewBox(wxXmlNode* node)
{
    if (!isElementNamed(node, "svg"))
        return;
    wxString viewBox;
    if (!node->GetAttribute("viewBox", &viewBox))
        return;
    const std::vector<wxString> tokens = viewBoxTokens(viewBox);
    double vw = 0.0, vh = 0.0;
    if (tokens.size() != 4 || !fullRead(tokens[2], vw) || !fullRead(tokens[3], vh))
        return;
    const wxString width = node->GetAttribute("width"), height = node->GetAttribute("height");
    if (width.empty() || height.empty())
        return;
    const double pw = ParseDimensionValue(width), ph = ParseDimensionValue(height);
    if (std::fabs(pw - vw) > 0.001 || std::fabs(ph - vh) > 0.001) {
        node->DeleteAttribute("width");
        node->DeleteAttribute("height");
        return;
    }
    SetXmlNodeAttribute(node, "width", wide(intText(pw)));
    SetXmlNodeAttribute(node, "height", wide(intText(ph)));
}

void AddViewBoxIfMissing(wxXmlNode* node)
{
    if (!isElementNamed(node, "svg") || node->HasAttribute("viewBox"))
        return;
    wxString width, height;
    double w = 0.0, h = 0.0;
    if (!node->GetAttribute("width", &width) || !node->GetAttribute("height", &height) || !fullRead(width, w) ||
        !fullRead(height, h))
        return;
    w = std::clamp(w, -kSanitizerMaxDimension, kSanitizerMaxDimension);
    h = std::clamp(h, -kSanitizerMaxDimension, kSanitizerMaxDimension);
    node->AddAttribute("viewBox", wide("0 0 " + doubleToString(w, 0) + " " + doubleToString(h, 0)));
}

double ParseDimensionValue(const wxString& text)
{
    const std::string number = leadingDecimal(narrow(text), true);
    double value = -1.0;
    if (number.empty() || !readWholeNumber(number, value))
        return -1.0;
    return value;
}

void PropagateStyleAttributesToChildren(wxXmlNode* node)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return;
    const wxString name = node->GetName().Lower();
    if (name != "svg" && name != "g")
        return;
    std::vector<std::pair<const char*, wxString>> collected;
    for (const char* attr : kStyleAttrs) {
        wxString value;
        if (node->GetAttribute(attr, &value) && !value.empty())
            collected.emplace_back(attr, value);
    }
    if (collected.empty()) {
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            PropagateStyleAttributesToChildren(child);
        return;
    }
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        for (const auto& [attr, value] : collected)
            if (!child->HasAttribute(attr))
                child->AddAttribute(attr, value);
        PropagateStyleAttributesToChildren(child);
    }
    for (const char* attr : kStyleAttrs)
        node->DeleteAttribute(attr);
}

void TraverseAndSanitizeKeepAllowed(wxXmlNode* node)
{
    if (!node)
        return;
    // One pass over the child list: kept children are relinked, dropped ones destroyed.
    wxXmlNode* child = node->GetChildren();
    wxXmlNode* firstKept = nullptr;
    wxXmlNode* lastKept = nullptr;
    while (child) {
        wxXmlNode* next = child->GetNext();
        child->SetNext(nullptr);
        const bool element = child->GetType() == wxXML_ELEMENT_NODE;
        if (element && !SanitizerKeepsElement(child->GetName())) {
            child->SetParent(nullptr);
            delete child;
        } else {
            lastKept ? lastKept->SetNext(child) : (void)(firstKept = child);
            lastKept = child;
            if (element) {
                SanitizeAttributes(child);
                ApplyAndRemoveTransform(child);
                TraverseAndSanitizeKeepAllowed(child);
            }
        }
        child = next;
    }
    node->SetChildren(firstKept);
}

wxSize getDimensions(const wxXmlDocument& document)
{
    const wxXmlNode* root = document.GetRoot();
    if (!root || root->GetName() != "svg")
        return wxSize(-1, -1);
    int width = dimensionInt(root->GetAttribute("width"));
    int height = dimensionInt(root->GetAttribute("height"));
    if (width <= 0 || height <= 0) {
        const std::vector<wxString> tokens = viewBoxTokens(root->GetAttribute("viewBox"));
        bool plain = tokens.size() == 4;
        for (const wxString& token : tokens)
            plain = plain && !token.empty() && token.find_first_not_of("0123456789.") == wxString::npos;
        double vw = 0.0, vh = 0.0;
        if (plain && fullRead(tokens[2], vw) && fullRead(tokens[3], vh)) {
            width = truncatedInt(vw);
            height = truncatedInt(vh);
        }
    }
    if (width <= 0 || height <= 0)
        return wxSize(-1, -1);
    return wxSize(width, height);
}

SanitizeResult SanitizeSVGBytes(const std::string& bytes)
{
    DoorRun run;
    sanitizeText(bytes, false, run);
    return {!run.text.empty(), run.text, run.reason, run.size, run.measured};
}

SanitizeResult SanitizeSVGData(const wxString& data)
{
    // The text is already characters: its declaration may name the encoding it was saved in,
    // which no longer applies.
    DoorRun run;
    sanitizeText(narrow(data), true, run);
    return {!run.text.empty(), run.text, run.reason, run.size, run.measured};
}

SanitizeResult LoadAndSanitizeSVG(const wxString& path)
{
    DoorRun run;
    if (path.empty())
        run = loggedRefusal("SVG file path is empty");
    else if (const Result<std::string> read = readRegularFile(path, kSanitizerMaxInputBytes); !read)
        run = loggedRefusal(read.reason());
    else if (read.value().empty())
        run = loggedRefusal("The file is empty");
    else
        sanitizeText(read.value(), false, run);
    return {!run.text.empty(), run.text, run.reason, run.size, run.measured};
}

SanitizeResult LoadRecoveryFileSVG(const wxString& path)
{
    // The program wrote this file itself, with its own writer, from a document that had passed
    // the door: it is read back exactly as written, not cleaned and not measured. Anything
    // else, whatever its name holds, goes through the sanitiser.
    if (!isOwnRecoveryFile(path)) {
        const wxString reason = wxString::Format("Not a recovery file of this program: %s", path);
        wxLogError("%s", reason);
        wxString none;
        return {false, none, reason, wxSize(-1, -1), false};
    }
    // Not cleaned, but bounded as every input is: a damaged or planted file cannot make the
    // parser run away.
    const auto refused = [&path](const wxString& why) {
        const wxString reason = wxString::Format("Failed to load SVG file: %s\n%s", path, why);
        wxLogError("%s", reason);
        wxString none;
        return SanitizeResult{false, none, reason, wxSize(-1, -1), false};
    };
    const Result<std::string> read = readRegularFile(path, kSanitizerMaxInputBytes);
    if (!read)
        return refused(read.reason());
    const std::string& bytes = read.value();
    wxString reason;
    if (!CheckMarkupLimits(bytes.data(), bytes.size(), reason))
        return refused(reason);
    wxString text = wide(bytes);
    if (text.empty())
        return refused(bytes.empty() ? wxString("The file is empty") : wxString("The text is not valid UTF-8"));
    return {true, text, wxString(), wxSize(-1, -1), false};
}

wxString SanitizeSVGData(const wxString& data, wxSize& size)
{
    return plainText(SanitizeSVGData(data), size);
}

wxString LoadAndSanitizeSVG(const wxString& path, wxSize& size)
{
    return plainText(LoadAndSanitizeSVG(path), size);
}
