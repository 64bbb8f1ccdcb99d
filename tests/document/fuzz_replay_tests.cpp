// Every committed input of every fuzz target, replayed through the target's own body: the
// seeds (tests/fuzz/<target>_seeds/) and every input a fuzzer has found
// (tests/fuzz/<target>_findings/). A broken promise is a failure naming the file; a crash ends
// the binary, which fails as well.
#include "fuzz_targets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

void fuzzFailure(const char* what)
{
    throw std::runtime_error(what);
}

namespace {

struct Target {
    const char* name;
    void (*run)(const uint8_t*, size_t);
};

std::vector<fs::path> corpus(const std::string& name)
{
    std::vector<fs::path> files;
    for (const char* kind : {"_seeds", "_findings"}) {
        const fs::path folder = fs::path(TRELLISFORM_FUZZ_CORPUS) / (name + kind);
        if (!fs::is_directory(folder))
            continue;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    }
    return files;
}

TEST(FuzzReplay, EveryCommittedInputKeepsItsTargetsPromises)
{
    const Target targets[] = {
        {"sanitizer", fuzzSanitizer},    {"svg_load", fuzzSvgLoad},       {"path_data", fuzzPathData},
        {"style_sheet", fuzzStyleSheet}, {"palette_aco", fuzzPaletteAco}, {"palette_qbpal", fuzzPaletteQbpal},
        {"package", fuzzPackage},
    };
    for (const Target& target : targets) {
        const std::vector<fs::path> files = corpus(target.name);
        EXPECT_FALSE(files.empty()) << "no seeds for " << target.name;
        for (const fs::path& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            try {
                target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            } catch (const std::runtime_error& broken) {
                ADD_FAILURE() << target.name << ": " << broken.what();
            }
        }
    }
}

}  // namespace
