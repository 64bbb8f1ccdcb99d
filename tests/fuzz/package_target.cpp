// Arbitrary bytes as a sample-icon package, read twice: once into a sink that only records,
// to check every name the reader accepts against the destination, and once really unpacked
// into a destination folder inside a private root. Promises: an accepted name lands inside
// the destination (component-wise: "dest2" is not inside "dest"), no file is handed out longer
// than the input, and after unpacking nothing exists in the root besides the destination and
// its regular files.
#include "fuzz_targets.h"

#include "UtilsByteSource.h"
#include "UtilsPackageFolder.h"
#include "UtilsPackageReader.h"

#include <cstdlib>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Records what the reader hands out and checks each accepted name where it would land.
class CheckingSink final : public PackageSink {
public:
    explicit CheckingSink(size_t inputSize) : m_inputSize(inputSize) {}

    bool beginFile(const std::vector<std::string>& components) override
    {
        const fs::path destination = "/root/dest";
        fs::path target = destination;
        for (const std::string& component : components)
            target /= component;
        target = target.lexically_normal();
        auto d = destination.begin();
        auto t = target.begin();
        for (; d != destination.end(); ++d, ++t)
            if (t == target.end() || *t != *d)
                fuzzFailure("an accepted name lands outside the destination");
        if (t == target.end() || components.empty())
            fuzzFailure("an accepted name is the destination itself");
        m_written = 0;
        return true;
    }
    bool writeData(const void*, size_t size) override
    {
        m_written += size;
        if (m_written > m_inputSize)
            fuzzFailure("a file longer than the package");
        return true;
    }
    bool finishFile() override { return true; }
    void abandonFile() override {}

private:
    size_t m_inputSize;
    size_t m_written = 0;
};

// A private root holding the destination, made once and removed at exit. The path is never
// destroyed, so the exit handler (registered while it is being made, and so run after the
// destructors of statics made before it finished) still finds it.
const fs::path& fuzzRoot()
{
    static const fs::path* root = [] {
        std::string pattern = (fs::temp_directory_path() / "trellisform-package-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return new fs::path();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(fuzzRoot(), ec);
        });
        return new fs::path(pattern);
    }();
    return *root;
}

void checkRoot(const fs::path& root, const fs::path& destination)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(root, ec))
        if (entry.path() != destination)
            return fuzzFailure("an entry appeared next to the destination");
    for (const auto& entry : fs::directory_iterator(destination, ec))
        if (!entry.is_regular_file() || entry.is_symlink())
            return fuzzFailure("the destination holds something other than a regular file");
}

}  // namespace

void fuzzPackage(const uint8_t* data, size_t size)
{
    MemoryByteSource recorded(data, size);
    CheckingSink checking(size);
    ReadPackage(recorded, checking);

    const fs::path& root = fuzzRoot();
    if (root.empty())
        return fuzzFailure("no temporary folder for the destination");
    const fs::path destination = root / "dest";
    std::error_code ec;
    fs::remove_all(destination, ec);
    fs::create_directory(destination, ec);
    PackageFolderWriter writer;
    if (!writer.open(wxString::FromUTF8(destination.string())))
        return fuzzFailure("the destination cannot be opened");
    MemoryByteSource source(data, size);
    ReadPackage(source, writer);
    checkRoot(root, destination);
}
