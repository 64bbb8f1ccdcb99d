#pragma once
// The independent readers of tests/image-readers.py (icotool, icns2png, ImageMagick, PIL) as seen from
// a test: run it, and dump an image as the raw RGBA it compares with.
#include <wx/image.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace exporttest {

const char* const kImageReaders = TRELLISFORM_FIXTURES "/../image-readers.py";
// The script's status when a reader is not installed.
const int kReaderMissing = 77;

struct ReaderRun {
    int status = -1;
    std::string output;  // standard output; the reason of a failure goes to the test's log
};

inline ReaderRun runImageReaders(const std::vector<std::string>& args)
{
    std::string command = kImageReaders;
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    ReaderRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[512];
    size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, count);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Straight RGBA bytes, rows from the top; alpha 255 for an image without alpha.
inline bool dumpRgba(const wxImage& image, const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            const char pixel[4] = {char(image.GetRed(x, y)), char(image.GetGreen(x, y)), char(image.GetBlue(x, y)),
                                   char(image.HasAlpha() ? image.GetAlpha(x, y) : 255)};
            out.write(pixel, 4);
        }
    return bool(out);
}

// Runs "compare" of `reader` on image `index` of `file` against `image`, dumped to `raw`;
// `options` are appended ("--colour-only", "--tolerance", "8").
inline ReaderRun compareDecoded(const char* reader, const std::string& file, int index, const wxImage& image,
                                const std::string& raw, const std::vector<std::string>& options = {})
{
    if (!dumpRgba(image, raw))
        return ReaderRun{};
    std::vector<std::string> args = {"compare",
                                     reader,
                                     file,
                                     std::to_string(index),
                                     raw,
                                     std::to_string(image.GetWidth()),
                                     std::to_string(image.GetHeight())};
    args.insert(args.end(), options.begin(), options.end());
    return runImageReaders(args);
}

}  // namespace exporttest
