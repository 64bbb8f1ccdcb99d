// Big- and little-endian numbers in memory and through a file, and the byte sources that the
// binary readers take their bytes from.
#include <gtest/gtest.h>

#include "UtilsByteOrder.h"
#include "UtilsByteSource.h"
#include "temp_folder.h"

#include <wx/file.h>

#include <sys/stat.h>

#include <string>

namespace {

TEST(ByteOrder, DecodesAndEncodesInTheNamedOrder)
{
    const unsigned char bytes[] = {0x12, 0x34, 0xAB, 0xCD};
    EXPECT_EQ(decodeBigEndian16(bytes), 0x1234);
    EXPECT_EQ(decodeBigEndian32(bytes), 0x1234ABCDu);
    EXPECT_EQ(decodeLittleEndian32(bytes), 0xCDAB3412u);
    unsigned char out[4] = {};
    encodeBigEndian32(0xFEDCBA98u, out);
    EXPECT_EQ(decodeBigEndian32(out), 0xFEDCBA98u);
    encodeBigEndian16(0xFFFE, out);
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xFE);
    EXPECT_EQ(SwapByteOrdersIfApple(0x01020304u), 0x01020304u);
}

class AppleWordTest : public TempFolderTest {};

TEST_F(AppleWordTest, WordsAndDoubleWordsThroughAFile)
{
    const wxString file = path("numbers.bin");
    {
        wxFile out(file, wxFile::write);
        ASSERT_TRUE(out.IsOpened());
        for (uint16_t word : {0x0000, 0x0102, 0xFFFF})
            EXPECT_TRUE(WriteAppleWord(out, word));
        for (uint32_t dword : {0x00000001u, 0xDEADBEEFu})
            EXPECT_TRUE(WriteAppleDWord(out, dword));
    }
    EXPECT_EQ(readFile(file), std::string("\x00\x00\x01\x02\xFF\xFF\x00\x00\x00\x01\xDE\xAD\xBE\xEF", 14));

    wxFile in(file);
    ASSERT_TRUE(in.IsOpened());
    for (uint16_t expected : {0x0000, 0x0102, 0xFFFF}) {
        uint16_t word = 7;
        EXPECT_TRUE(ReadAppleWord(in, word));
        EXPECT_EQ(word, expected);
    }
    uint32_t dword = 7;
    EXPECT_TRUE(ReadAppleDWord(in, dword));
    EXPECT_EQ(dword, 1u);
    // Two of the last four bytes are left over: a double word is not there, a word is.
    ASSERT_TRUE(in.Seek(12));
    EXPECT_FALSE(ReadAppleDWord(in, dword));
    EXPECT_EQ(dword, 1u);
    ASSERT_TRUE(in.Seek(13));
    uint16_t word = 9;
    EXPECT_FALSE(ReadAppleWord(in, word));
    EXPECT_EQ(word, 9);

    wxFile closed;
    EXPECT_FALSE(WriteAppleWord(closed, 1));
    EXPECT_FALSE(ReadAppleDWord(closed, dword));
}

// The same bytes from memory and from a file: whole reads only, and the count of what is left.
TEST_F(AppleWordTest, ByteSourcesDeliverWholeReadsOrNone)
{
    const std::string bytes = "QBPK0123456789";
    const wxString file = path("bytes.bin");
    writeFile(file, bytes);
    MemoryByteSource memory(bytes.data(), bytes.size());
    FileByteSource onDisk;
    ASSERT_TRUE(onDisk.open(file));
    for (ByteSource* source : {static_cast<ByteSource*>(&memory), static_cast<ByteSource*>(&onDisk)}) {
        char out[8] = {};
        EXPECT_EQ(source->remaining(), bytes.size());
        ASSERT_TRUE(source->read(out, 4));
        EXPECT_EQ(std::string(out, 4), "QBPK");
        EXPECT_TRUE(source->skip(6));
        EXPECT_EQ(source->position(), 10u);
        EXPECT_EQ(source->remaining(), 4u);
        EXPECT_FALSE(source->read(out, 5));
        EXPECT_FALSE(source->skip(5));
        EXPECT_FALSE(source->seek(bytes.size() + 1));
        ASSERT_TRUE(source->seek(bytes.size()));
        EXPECT_EQ(source->remaining(), 0u);
        EXPECT_TRUE(source->read(out, 0));
    }
}

TEST_F(AppleWordTest, FileSourceOpensRegularFilesOnly)
{
    FileByteSource source;
    EXPECT_FALSE(source.open(dir_));
    EXPECT_FALSE(source.open(path("missing")));
    EXPECT_FALSE(source.open(wxString()));
    // A FIFO would block an ordinary open for ever.
    ASSERT_EQ(::mkfifo(path("fifo").fn_str(), 0600), 0);
    EXPECT_FALSE(source.open(path("fifo")));
    EXPECT_FALSE(source.isOpen());
}

}  // namespace
