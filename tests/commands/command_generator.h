#pragma once
// Commands built the way the window side builds them, with parameters drawn from the current
// document: the selection is picked as rows (so it is in row order), snapshots and exact boxes
// are taken before the command is made, and offsets, boxes (mirrored too), angles, matrices,
// colours, gradients, modes, targets, anchor points, paste texts and sizes come from a seeded
// generator. Everything is decided by the generator's state and the document, so a seed and
// a fixture replay the same history.
#include "Command.h"
#include "recording_host.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

// The 39 kinds of command.
enum class CommandKind {
    Move,
    Resize,
    Reflect,
    Rotate,
    Matrix,
    ResizeCanvas,
    ResizeIcon,
    ModifyPath,
    RemovePathPoints,
    Visibility,
    FillColor,
    StrokeColor,
    StrokeWidth,
    LineCap,
    LineJoin,
    Opacity,
    Rename,
    FillGradient,
    StrokeGradient,
    Colorize,
    AddElement,
    Duplicate,
    Delete,
    Arrange,
    Group,
    Ungroup,
    Paste,
    InsertSvgFile,
    DuplicateToPath,
    ConvertToPath,
    MakeCompoundPath,
    ReleaseCompoundPath,
    Union,
    Difference,
    Intersection,
    Exclusion,
    OutlineStroke,
    OffsetPath,
    SimplifyPath
};
constexpr int kCommandKindCount = static_cast<int>(CommandKind::SimplifyPath) + 1;

const char* commandKindName(CommandKind kind);
// Whether a tool runs the kind as a live preview before handing it to the manager.
bool isPreviewedKind(CommandKind kind);
// Whether the main window converts basic shapes to paths as a step of its own first.
bool isConvertedFirst(CommandKind kind);

struct GeneratedCommand {
    std::unique_ptr<Command> command;
    std::string description;  // the kind and the parameters, for the replay listing
};

class CommandGenerator {
public:
    // `pasteSources` are whole SVG texts from which paste and insert texts are cut.
    CommandGenerator(RecordingHost& host, uint32_t seed, std::vector<std::string> pasteSources);

    std::mt19937& random() { return m_random; }

    // Selects some rows at random (never the root), as a click with the modifier would.
    void selectRandomRows();
    // A command of the kind over the current selection and document.
    GeneratedCommand make(CommandKind kind);

private:
    int uniform(int from, int to);
    float number(float from, float to);  // rounded to quarters
    bool chance(double probability);

    GeneratedCommand makeGeometry(CommandKind kind);
    GeneratedCommand makeStyle(CommandKind kind);
    GeneratedCommand makeStructure(CommandKind kind);
    GeneratedCommand makePathOperation(CommandKind kind);
    GeneratedCommand makeDocumentWide(CommandKind kind);

    wxlunasvg::Element randomRowElement(bool allowRoot);
    std::string pasteText();

    RecordingHost& m_host;
    std::mt19937 m_random;
    std::vector<std::string> m_pasteSources;
    int m_names = 0;
};
