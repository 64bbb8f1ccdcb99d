// Export to Multiple Bitmaps through the main window, from the OK of its dialog to the moment
// the command returns, with every file under its own name: the whole set (every format, size
// and scale and one custom size, 102 files) of an icon of several colours into an empty folder.
// The window lives in a temporary home. Needs a display: run it under tests/with-display.sh.
#include "bench_main_window.h"

#include <benchmark/benchmark.h>

#include "DialogExportToBitmap.h"
#include "ExportSettings.h"
#include "ExportSettingsConfig.h"
#include "ExportSwitches.h"
#include "Globals.h"
#include "MainCommandIds.h"

#include <wx/modalhook.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"36\" height=\"36\">"
                          "<circle cx=\"18\" cy=\"18\" r=\"17\" fill=\"#FFCC4D\"/>"
                          "<ellipse cx=\"12\" cy=\"14\" rx=\"2.5\" ry=\"3.5\" fill=\"#664500\"/>"
                          "<ellipse cx=\"24\" cy=\"14\" rx=\"2.5\" ry=\"3.5\" fill=\"#664500\"/>"
                          "<path d=\"M9 22 Q18 31 27 22\" fill=\"none\" stroke=\"#664500\" stroke-width=\"2\"/>"
                          "<path d=\"M2 30 L10 22 L14 34 Z\" fill=\"#E75A70\" opacity=\"0.8\"/>"
                          "<rect x=\"22\" y=\"26\" width=\"12\" height=\"8\" rx=\"2\" fill=\"#3B88C3\"/></svg>";

// Answers the export's dialog with OK as soon as it would show, and notes when.
class OkToTheExportDialog : public wxModalDialogHook {
public:
    OkToTheExportDialog() { Register(); }
    ~OkToTheExportDialog() override { Unregister(); }
    std::optional<std::chrono::steady_clock::time_point> ok;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<qbDlgExportToBitmap*>(dialog) == nullptr)
            return wxID_NONE;
        ok = std::chrono::steady_clock::now();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

void BM_ExportTheWholeSetThroughTheWindow(benchmark::State& state)
{
    BenchMainWindow window(state, kIcon);
    MainFrame* frame = window.frame;
    if (!frame)
        return;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trellisform-bench-window-export";
    ExportSwitches everything;
    everything.formats.fill(true);
    everything.sizes.fill(true);
    everything.scales.fill(true);
    everything.custom = true;
    size_t files = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The export reads its choice from the configuration when the program has one.
        storeExportSwitches(everything);
        giaCustomSizes = {100};
        gsExportFolder = wxString::FromUTF8(folder.string());
        if (gAppConfig != nullptr)
            writeMultipleExportSettings(*gAppConfig);
        OkToTheExportDialog answer;
        frame->processMenuCommand(kCmdExportMultipleBitmaps);
        const auto named = std::chrono::steady_clock::now();
        if (!answer.ok) {
            state.SkipWithError("the export's dialog never opened");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(named - *answer.ok).count());
        files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            files += extension == ".png" || extension == ".bmp" || extension == ".jpg" || extension == ".ico" ||
                     extension == ".icns";
        }
    }
    // Files under their own names once the command returned: the whole set, no temporaries.
    state.counters["files"] = double(files);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportTheWholeSetThroughTheWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
