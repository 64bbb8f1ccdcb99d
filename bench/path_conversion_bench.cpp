// Convert To Path on 500 basic shapes: execute and undo, each followed by updateUI as the
// undo manager runs it, with a host that holds the document (no windows).
#include "CommandsConvertToPath.h"
#include "EditorHost.h"
#include "SvgDocument.h"

#include "document.h"
#include "test_svg_as_written.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The count fills the grid in shapesText exactly, 25 columns by 20 rows, and gives 125 shapes of
// each of the four kinds.
constexpr int kShapes = 500;

// The stub host owns the document it hands out, so the pointer from getDocument is good only while
// the host itself lives.
class DocumentHost : public EditorHost {
public:
    bool isSnapToGridOn() const override { return false; }
    void selectFromElements(const std::vector<wxlunasvg::Element>&) override {}
    qbSvgDocument* getDocument() override { return &document; }

    qbSvgDocument document;
};

std::string shapesText()
{
    std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 512 512\">";
    for (int i = 0; i < kShapes; ++i) {
        // Shapes stand 20 units apart, 25 to a row: shape 27 gets x = 40 and y = 20, and since 27
        // % 4 is 3 it is a polygon.
        const std::string x = std::to_string(i % 25 * 20), y = std::to_string(i / 25 * 20);
        const std::string id = " id=\"s" + std::to_string(i) + "\" fill=\"#336699\" stroke=\"#000000\"";
        switch (i % 4) {
        case 0: text += "<rect" + id + " x=\"" + x + "\" y=\"" + y + "\" width=\"12\" height=\"8\" rx=\"2\"/>"; break;
        case 1: text += "<ellipse" + id + " cx=\"" + x + "\" cy=\"" + y + "\" rx=\"6\" ry=\"4\"/>"; break;
        case 2: text += "<line" + id + " x1=\"" + x + "\" y1=\"" + y + "\" x2=\"100\" y2=\"50\"/>"; break;
        default: text += "<polygon" + id + " points=\"" + x + "," + y + " 30,40 10,45 4,20\"/>"; break;
        }
    }
    return text + "</svg>";
}

void BM_ConvertToPathExecuteUndo(benchmark::State& state)
{
    DocumentHost host;
    EditorHost* previous = setEditorHost(&host);
    if (!host.document.LoadFromData(testSvgAsWritten(wxString::FromUTF8(shapesText())), wxString())) {
        state.SkipWithError("the shapes did not load");
        // The host is a local of this function, so the previous one goes back on this early return
        // as well; otherwise the global pointer would outlive it.
        setEditorHost(previous);
        return;
    }
    wxlunasvg::Document* tree = host.document.getLunaDocument();
    std::vector<wxlunasvg::Element> shapes;
    // The ids match those written by shapesText. The handles are looked up once and given to every
    // command below, so each iteration counts on undo to bring the shapes back.
    for (int i = 0; i < kShapes; ++i)
        shapes.push_back(tree->getElementById("s" + std::to_string(i)));
    for (auto _ : state) {
        ConvertToPathCommand command(*tree, shapes);
        (void)command.execute();
        command.updateUI();
        command.undo();
        command.updateUI();
    }
    setEditorHost(previous);
}
BENCHMARK(BM_ConvertToPathExecuteUndo)->Unit(benchmark::kMillisecond);

}  // namespace
