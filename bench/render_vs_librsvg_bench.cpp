// Rendering real icons beside an independent reference renderer (librsvg) in the same process:
// the same icons, drawn into new transparent bitmaps of the same size, at a canvas size (64) and
// at the export master size (2048). Both sides parse once outside the timed loop; each timed
// render makes its own surface, as renderToBitmap does.
//
// Times are the CPU time of the rendering thread (user and system, page faults included), which
// a busy machine does not inflate the way it does wall time. The time column is ours for one pass
// over the whole set; the counters give ours and librsvg's time per pass in milliseconds and the
// ratio ours / librsvg (the goal: at most 1.0). The two renderers take turns within every
// iteration, so both see the same machine and memory state.
#include "bench_icons.h"
#include "document.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

// CPU time of the calling thread, in seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + 1e-9 * double(now.tv_nsec);
}

struct RsvgHandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using RsvgHandlePtr = std::unique_ptr<RsvgHandle, RsvgHandleDeleter>;

// The icons both renderers read; an icon either of them refuses is left out of the set.
struct IconSet {
    std::vector<std::unique_ptr<wxlunasvg::Document>> ours;
    std::vector<RsvgHandlePtr> librsvg;
};

const IconSet& icons()
{
    static const IconSet set = [] {
        IconSet loaded;
        for (const std::filesystem::path& file : benchIconFiles()) {
            const std::string text = benchReadFile(file);
            auto document = wxlunasvg::Document::loadFromData(text);
            GError* error = nullptr;
            RsvgHandle* handle =
                rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
            if (error != nullptr)
                g_error_free(error);
            if (!document || handle == nullptr) {
                if (handle != nullptr)
                    g_object_unref(handle);
                continue;
            }
            loaded.ours.push_back(std::move(document));
            loaded.librsvg.emplace_back(handle);
        }
        return loaded;
    }();
    return set;
}

double renderOurs(const IconSet& set, int size)
{
    const double start = threadSeconds();
    for (const auto& document : set.ours) {
        wxlunasvg::Bitmap bitmap = document->renderToBitmap(size, size);
        benchmark::DoNotOptimize(bitmap.data());
    }
    return threadSeconds() - start;
}

double renderLibrsvg(const IconSet& set, int size)
{
    const double start = threadSeconds();
    for (const auto& handle : set.librsvg) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        const RsvgRectangle viewport = {0.0, 0.0, double(size), double(size)};
        rsvg_handle_render_document(handle.get(), cr, &viewport, nullptr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
        cairo_surface_destroy(surface);
    }
    return threadSeconds() - start;
}

void renderIconsBesideLibrsvg(benchmark::State& state)
{
    const IconSet& set = icons();
    if (set.ours.empty()) {
        state.SkipWithError("no icons to render");
        return;
    }
    const int size = int(state.range(0));
    double ours = 0.0, librsvg = 0.0;
    for (auto _ : state) {
        const double oursOnce = renderOurs(set, size);
        librsvg += renderLibrsvg(set, size);
        ours += oursOnce;
        state.SetIterationTime(oursOnce);
    }
    const double passes = double(state.iterations());
    state.counters["icons"] = double(set.ours.size());
    state.counters["ours_ms"] = 1000.0 * ours / passes;
    state.counters["librsvg_ms"] = 1000.0 * librsvg / passes;
    state.counters["ratio"] = librsvg > 0.0 ? ours / librsvg : 0.0;
}
BENCHMARK(renderIconsBesideLibrsvg)->Arg(64)->Arg(2048)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
