// Whole open files read into memory and copied into other open files.
#include <gtest/gtest.h>

#include "UtilsOpenFiles.h"
#include "temp_folder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Checks loading and copying between wxFile objects that are already open, with inputs written
// into a temporary folder. The tests compare the returned flag, the byte counts and the contents,
// on success and on refusal. Output variables start with values that a correct call must replace,
// so one left unset shows up.
class OpenFiles : public TempFolderTest {};

TEST_F(OpenFiles, LoadReadsTheWholeFile)
{
    // The length 7 is given because the text holds a zero byte, at which a plain C string would
    // end after abc.
    for (const std::string& bytes : {std::string(), std::string("abc\0def", 7), std::string(10000, 'x')}) {
        SCOPED_TRACE(bytes.size());
        writeFile(path("in.bin"), bytes);
        wxFile file(path("in.bin"));
        ASSERT_TRUE(file.IsOpened());
        file.Seek(2);  // the whole file is read whatever the position
        char* data = reinterpret_cast<char*>(1);
        int size = -1;
        ASSERT_TRUE(qbLoadFile(file, data, size));
        EXPECT_EQ(size, int(bytes.size()));
        // The pointer may be null for an empty file, so an empty literal takes its place.
        EXPECT_EQ(std::string(data ? data : "", size_t(size)), bytes);
        // The caller owns the buffer and releases it with free, which accepts null.
        std::free(data);
    }
}

TEST_F(OpenFiles, CopyWritesEveryBlockAndCountsTheBytes)
{
    // 4096 bytes divide evenly into blocks of a power of two up to that size; 10000 leave a
    // remainder of 1808 after two such blocks.
    for (const std::string& bytes : {std::string(), std::string(4096, 'a'), std::string(10000, 'b')}) {
        SCOPED_TRACE(bytes.size());
        writeFile(path("in.bin"), bytes);
        wxFile source(path("in.bin"));
        wxFile destination(path("out.bin"), wxFile::write);
        unsigned int copied = 12345;
        ASSERT_TRUE(qbCopyFile(source, destination, &copied));
        destination.Close();
        EXPECT_EQ(copied, bytes.size());
        EXPECT_EQ(readFile(path("out.bin")), bytes);
    }
    wxFile source(path("in.bin"));
    wxFile destination(path("out.bin"), wxFile::write);
    // The byte count is optional: null is accepted.
    EXPECT_TRUE(qbCopyFile(source, destination, nullptr));
}

TEST_F(OpenFiles, CopyFailsWhenTheDestinationTakesNothing)
{
    writeFile(path("in.bin"), "abc");
    // The file must exist before it can be opened for reading only, which makes each write to it
    // fail.
    writeFile(path("out.bin"), "");
    wxFile source(path("in.bin"));
    wxFile readOnly(path("out.bin"), wxFile::read);
    unsigned int copied = 7;
    EXPECT_FALSE(qbCopyFile(source, readOnly, &copied));
    EXPECT_EQ(copied, 0u);
}

// Sparse files: the sizes are real, the disk holds nothing.
TEST_F(OpenFiles, SizesBeyondTheCountsAreRefused)
{
    const std::string big = std::string(path("big.bin").fn_str());
    writeFile(path("big.bin"), "");
    std::error_code error;
    // This is 2^32 + 1 bytes, a size that would shrink to 1 if cut to 32 bits. The cast comes
    // before the addition so that the sum does not wrap.
    std::filesystem::resize_file(big, std::uintmax_t(UINT_MAX) + 2, error);
    if (error)
        GTEST_SKIP() << "no sparse file here: " << error.message();
    wxFile file(path("big.bin"));
    char* data = reinterpret_cast<char*>(1);
    int size = -1;
    EXPECT_FALSE(qbLoadFile(file, data, size));
    // A refused load still sets both outputs, so no stale pointer is left to be freed.
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0);
    wxFile destination(path("out.bin"), wxFile::write);
    unsigned int copied = 7;
    EXPECT_FALSE(qbCopyFile(file, destination, &copied));
    destination.Close();
    EXPECT_EQ(readFile(path("out.bin")), "");
}

}  // namespace
