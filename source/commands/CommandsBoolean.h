#pragma once
// Path > Union, Difference, Intersection and Exclusion: the filled areas of two or more path
// elements combined into one. The base element receives the combined outline as its "d"; the
// other path elements are taken out of the document and kept by the command for undo.
//
// Union, intersection and exclusion build on the first element of the list and combine the
// second to the last into it; difference takes the last element as the base and subtracts
// the first to the last but one from it, in list order. Each path is filled under its own
// "fill-rule". Elements of the list that are not paths take no part and stay where they are.
//
// Whatever cannot be combined changes nothing: a path whose data gives no filled shape, an
// operation the geometry engine refuses, or a result without area (disjoint shapes
// intersected, a base covered by what is subtracted) leaves every element in its place with
// its data, and execute returns the reason.
#include "CommandsDetachedElements.h"
#include "CommandsTreeCommand.h"

#include "document.h"

#include <cstdint>
#include <string>
#include <vector>

// The operation's name as every message about it is captioned, the refusal of the menu
// command ahead of it too ("Intersect Paths"); untranslated, for the catalogue. `operation` is
// the geometry engine's code, as for PathBooleanCommand.
const char* pathBooleanCaption(int operation);

class PathBooleanCommand : public TreeCommand {
public:
    // Unchanged with fewer than two elements; a failure with the reason when it left every
    // element as it was (unreadable data, a refusal of the geometry engine, an empty result).
    Result<Effect> execute() override;
    // Puts the base's data back whenever execute wrote it, and every detached element back at
    // its place. The base is selected after execute, the base with the elements put back after
    // undo, and every element of the list after an execute that changed nothing.
    void undo() override;

protected:
    // `operation` is the geometry engine's code: 0 union, 1 intersection, 2 difference,
    // 3 exclusion. The list is copied; nothing changes yet.
    PathBooleanCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements, int operation);

private:
    enum class Outcome {
        Combined,
        Unreadable,
        Refused,
        Empty
    };

    std::size_t baseIndex() const;
    Outcome combine(std::string& result);
    // The failure that tells the user why nothing was combined.
    Failure failureFor(Outcome outcome) const;

    int m_operation;
    // The base's "d" as the last execute found it, and whether that execute replaced it.
    std::string m_savedPathData;
    bool m_wroteBase = false;
    DetachedElements m_detached;
};

class PathUnionCommand : public PathBooleanCommand {
public:
    PathUnionCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
};

class PathIntersectionCommand : public PathBooleanCommand {
public:
    PathIntersectionCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
};

// The last element minus the others.
class PathDifferenceCommand : public PathBooleanCommand {
public:
    PathDifferenceCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
};

class PathExclusionCommand : public PathBooleanCommand {
public:
    PathExclusionCommand(wxlunasvg::Document& document, std::vector<wxlunasvg::Element> elements);
};
