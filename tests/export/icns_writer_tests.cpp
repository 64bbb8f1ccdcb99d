// The ICNS writer: which elements each size gives and in what order, their bytes and lengths,
// the PNG encoder's failures, and the ICNS export of a rendered master at the chosen sizes.
#include "apple_rle_decode.h"
#include "export_test_support.h"
#include "icon_master.h"
#include "png_decode.h"

#include "ExportIconFiles.h"
#include "UtilsIcns.h"

#include <algorithm>
#include <map>

using namespace exporttest;

namespace {

// Reads ICNS files back with a small parser and compares them with the images that went in.
// readIcns() splits a file into elements; the helpers after it check their order, the run-length
// coded colours and the masks. The writer is driven directly through SaveICNS(), with a real or a
// failing PNG encoder, and through the export of a rendered master, which works out its sizes
// first. Failures are judged by the folder's content as well as by the returned value.
struct Element {
    std::string type;
    uint32_t length;
    std::string payload;
};

// The elements of an ICNS file, checking that the header's length is the file's and that the
// element lengths tile it.
::testing::AssertionResult readIcns(const std::string& icns, std::vector<Element>& elements)
{
    elements.clear();
    if (icns.size() < 8 || icns.compare(0, 4, "icns") != 0)
        return ::testing::AssertionFailure() << "no icns header";
    if (be32(icns, 4) != icns.size())
        return ::testing::AssertionFailure() << "header length " << be32(icns, 4) << ", file " << icns.size();
    for (size_t at = 8; at < icns.size();) {
        // The order matters: be32() throws past the end, so the eight header bytes must be there
        // before the length is read. A length below 8 could stop the loop from advancing, and one
        // past the rest would cut the payload short.
        if (icns.size() - at < 8 || be32(icns, at + 4) < 8 || be32(icns, at + 4) > icns.size() - at)
            return ::testing::AssertionFailure() << "element at " << at << " does not fit";
        const uint32_t length = be32(icns, at + 4);
        // The stored length counts the element's own 8-byte header, the payload does not.
        elements.push_back({icns.substr(at, 4), length, icns.substr(at + 8, length - 8)});
        at += length;
    }
    return ::testing::AssertionSuccess();
}

std::vector<std::string> types(const std::vector<Element>& elements)
{
    std::vector<std::string> out;
    for (const Element& element : elements)
        out.push_back(element.type);
    return out;
}

std::vector<wxImage> patterns(const std::vector<int>& sides)
{
    std::vector<wxImage> images;
    for (int side : sides)
        images.push_back(patternImage(side));
    return images;
}

std::vector<unsigned char> bytes(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The three colour planes of a 24-bit payload, as a reader takes them one after the other.
::testing::AssertionResult samePlanes(const wxImage& image, const std::string& payload)
{
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    const auto* packed = reinterpret_cast<const unsigned char*>(payload.data());
    size_t at = 0;
    for (size_t channel = 0; channel < 3; ++channel) {
        std::vector<unsigned char> plane;
        size_t used = 0;
        // The decoder stops between packets, not inside one. A packet that ran on into the next
        // colour would make this plane too long, so the size check also proves that the planes
        // were packed separately.
        if (!decodeAppleRle(packed + at, payload.size() - at, plane, pixels, &used) || plane.size() != pixels)
            return ::testing::AssertionFailure() << "plane " << channel << " does not decode";
        at += used;
        // wxImage keeps red, green and blue interleaved, so channel 1 of pixel 2 is byte 2 * 3 + 1
        // = 7.
        for (size_t i = 0; i < pixels; ++i)
            if (plane[i] != image.GetData()[i * 3 + channel])
                return ::testing::AssertionFailure() << "plane " << channel << " differs at " << i;
    }
    // Bytes left after the third plane would mean a payload longer than its image.
    if (at != payload.size())
        return ::testing::AssertionFailure() << payload.size() - at << " bytes after the planes";
    return ::testing::AssertionSuccess();
}

// The mask elements hold alpha unpacked, one byte per pixel. GetAlpha() is null for an image
// without alpha, so the image passed in must carry one.
std::string alphaPlane(const wxImage& image)
{
    return std::string(reinterpret_cast<const char*>(image.GetAlpha()), size_t(image.GetWidth()) * image.GetHeight());
}

class IcnsWriterTest : public ExportFolderTest {};

TEST_F(IcnsWriterTest, ElementsStandInTypeOrder)
{
    struct Case {
        const char* name;
        std::vector<wxImage> images;
        std::vector<std::string> expected;  // empty: no file at all
    };
    // The order is fixed but not that of the bytes: icp4 to icp6 stand before ic07. Sizes 16, 32
    // and 128 give a PNG, packed colours and a mask, 48 gives no PNG, and 64 and those from 256 up
    // give PNGs alone. Of three 32-pixel images one becomes ic11 and the other two give the full
    // set.
    const Case cases[] = {
        {"16 and 32", patterns({16, 32}), {"icp4", "icp5", "il32", "is32", "l8mk", "s8mk"}},
        {"every size the format knows",
         patterns({16, 32, 48, 64, 128, 256, 512, 1024}),
         {"h8mk", "icp4", "icp5", "icp6", "ic07", "ic08", "ic09", "ic10", "ic13", "ic14", "ih32", "il32", "is32",
          "it32", "l8mk", "s8mk", "t8mk"}},
        {"two 32-pixel images side by side", patterns({32, 32}), {"icp5", "ic11", "il32", "l8mk"}},
        {"three 32-pixel images", patterns({32, 32, 32}), {"icp5", "icp5", "ic11", "il32", "il32", "l8mk", "l8mk"}},
        {"sizes it does not know are skipped", patterns({20, 48, 768}), {"h8mk", "ih32"}},
        {"sizes it does not know only", patterns({20, 24, 40}), {}},
        {"not square",
         {makeImage(16, 32,
                    [](int, int) {
                        return Rgba{1, 2, 3, 4};
                    })},
         {}},
        {"no images", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString target = path("icon.icns");
        const bool written = SaveICNS(c.images, target);
        // An empty expectation means refusal: the call returns false and the folder stays empty.
        if (c.expected.empty()) {
            EXPECT_FALSE(written);
            EXPECT_TRUE(entries().empty());
            continue;
        }
        ASSERT_TRUE(written);
        std::vector<Element> elements;
        ASSERT_TRUE(readIcns(readFile(target), elements));
        EXPECT_EQ(types(elements), c.expected);
        // The folder has to be empty again for the later cases that check that no file appears.
        wxRemoveFile(target);
    }
}

TEST_F(IcnsWriterTest, PayloadsHoldTheImages)
{
    const std::vector<int> sides = {16, 32, 48, 64, 128, 256, 512, 1024};
    const std::vector<wxImage> images = patterns(sides);
    const wxString target = path("icon.icns");
    ASSERT_TRUE(SaveICNS(images, target));
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(target), elements));
    // From element type to the side of its image. Both ic08 and ic13 hold the 256-pixel image,
    // both ic09 and ic14 the 512-pixel one.
    const std::map<std::string, int> sideOf = {
        {"icp4", 16},  {"is32", 16},  {"s8mk", 16},  {"icp5", 32},  {"il32", 32},  {"l8mk", 32},
        {"ih32", 48},  {"h8mk", 48},  {"icp6", 64},  {"ic07", 128}, {"it32", 128}, {"t8mk", 128},
        {"ic08", 256}, {"ic13", 256}, {"ic09", 512}, {"ic14", 512}, {"ic10", 1024}};
    for (const Element& element : elements) {
        SCOPED_TRACE(element.type);
        // An unexpected type ends the test here with its name in the trace, before at() could
        // throw.
        ASSERT_EQ(sideOf.count(element.type), 1u);
        const int side = sideOf.at(element.type);
        // The images were made in the order of the sides, so a side's position is also its
        // image's.
        const wxImage& image = images[size_t(std::find(sides.begin(), sides.end(), side) - sides.begin())];
        // The prefix "ic" covers both icp4 to icp6 and ic07 to ic14. The packed colour types start
        // with is, il, ih and it, so they fall through to the branches below.
        if (element.type.compare(0, 2, "ic") == 0) {
            ASSERT_TRUE(isPng(element.payload, 0));
            // The four masks differ in their first letter alone.
            EXPECT_TRUE(samePixels(image, decodePng(element.payload), true));
        } else if (element.type.compare(1, 3, "8mk") == 0) {
            EXPECT_EQ(element.payload, alphaPlane(image));
        } else if (element.type == "it32") {
            // Four zero bytes stand before its planes and count in its length.
            EXPECT_EQ(element.payload.substr(0, 4), std::string(4, '\0'));
            EXPECT_TRUE(samePlanes(image, element.payload.substr(4)));
        } else {
            EXPECT_TRUE(samePlanes(image, element.payload));
        }
        EXPECT_EQ(element.length, element.payload.size() + 8);
    }
}

TEST_F(IcnsWriterTest, TransparentBlackBytes)
{
    const wxImage clear = makeImage(16, 16, [](int, int) { return Rgba{0, 0, 0, 0}; });
    const wxString target = path("clear.icns");
    ASSERT_TRUE(SaveICNS({clear}, target));
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(target), elements));
    ASSERT_EQ(types(elements), (std::vector<std::string>{"icp4", "is32", "s8mk"}));
    // A plane of 256 zeros is two runs of 128, FD 00 twice, so 4 bytes; three planes make 12, and
    // the header brings the length to 20.
    EXPECT_EQ(elements[1].length, 20u);
    EXPECT_EQ(bytes(elements[1].payload),
              (std::vector<unsigned char>{0xFD, 0, 0xFD, 0, 0xFD, 0, 0xFD, 0, 0xFD, 0, 0xFD, 0}));
    // The mask is not packed: 256 bytes and the 8 of the header.
    EXPECT_EQ(elements[2].length, 264u);
    EXPECT_EQ(elements[2].payload, std::string(256, '\0'));
}

TEST_F(IcnsWriterTest, OpaqueImagesGetAnOpaqueMask)
{
    // The pixel rule says alpha 0, but makeImage() ignores it when no alpha is asked for. The 0xFF
    // mask expected below therefore stands for a missing channel.
    const wxImage opaque = makeImage(
        16, 16,
        [](int x, int y) {
            return Rgba{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 9, 0};
        },
        false);
    const wxString target = path("opaque.icns");
    ASSERT_TRUE(SaveICNS({opaque}, target));
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(target), elements));
    ASSERT_EQ(types(elements), (std::vector<std::string>{"icp4", "is32", "s8mk"}));
    EXPECT_TRUE(samePixels(opaque, decodePng(elements[0].payload), true));
    EXPECT_TRUE(samePlanes(opaque, elements[1].payload));
    EXPECT_EQ(elements[2].payload, std::string(256, '\xFF'));
}

TEST_F(IcnsWriterTest, TheSecondOfTwo32PixelImagesIsIc11)
{
    const wxImage first = patternImage(32);
    // Constant red and alpha make this image differ from the pattern, so a swap of the two cannot
    // go unnoticed.
    const wxImage second = makeImage(32, 32, [](int x, int y) {
        return Rgba{200, static_cast<unsigned char>(x), static_cast<unsigned char>(y), 180};
    });
    const wxString target = path("pair.icns");
    ASSERT_TRUE(SaveICNS({first, second}, target));
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(target), elements));
    ASSERT_EQ(types(elements), (std::vector<std::string>{"icp5", "ic11", "il32", "l8mk"}));
    EXPECT_TRUE(samePixels(first, decodePng(elements[0].payload), true));
    EXPECT_TRUE(samePixels(second, decodePng(elements[1].payload), true));
    // The packed colours and the mask belong to the first image; the second appears as a PNG
    // alone.
    EXPECT_TRUE(samePlanes(first, elements[2].payload));
    EXPECT_EQ(elements[3].payload, alphaPlane(first));
}

TEST_F(IcnsWriterTest, TheRetinaPairsShareOneEncoding)
{
    int calls = 0;
    // Wraps the real encoder to count its calls; the counter is captured by reference, so the test
    // sees the total.
    const IcnsPngEncoder counting = [&calls](const wxImage& image, std::vector<unsigned char>& out) {
        ++calls;
        return EncodePng(image, out);
    };
    const wxString target = path("large.icns");
    ASSERT_TRUE(SaveICNS(patterns({256, 512}), target, counting));
    // Four elements from two encodings: ic08 and ic13 share the bytes of the 256-pixel image, ic09
    // and ic14 those of the 512-pixel one.
    EXPECT_EQ(calls, 2);
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(target), elements));
    ASSERT_EQ(types(elements), (std::vector<std::string>{"ic08", "ic09", "ic13", "ic14"}));
    EXPECT_EQ(elements[0].payload, elements[2].payload);
    EXPECT_EQ(elements[1].payload, elements[3].payload);
}

TEST_F(IcnsWriterTest, APngThatCannotBeMadeWritesNothing)
{
    struct Case {
        const char* name;
        IcnsPngEncoder encode;
    };
    // Counts the calls of the second case alone, so it is still 0 when that case begins.
    int calls = 0;
    const Case cases[] = {
        {"every PNG fails", [](const wxImage&, std::vector<unsigned char>&) { return false; }},
        {"the last PNG fails",
         [&calls](const wxImage& image, std::vector<unsigned char>& out) {
             // The three images need one PNG each. The first two calls encode, and the third makes
             // the count 3 and fails before EncodePng() is reached.
             return ++calls < 3 && EncodePng(image, out);
         }},
        {"a PNG of no bytes",
         [](const wxImage&, std::vector<unsigned char>& out) {
             // The encoder claims success without giving any bytes, which the writer has to treat
             // as a failure.
             out.clear();
             return true;
         }},
        {"no encoder", nullptr},
    };
    const wxString target = path("icon.icns");
    const std::string old = "the older file, which must survive";
    // An older file stands at the target, so a writer that opened or emptied it before all PNGs
    // were ready would be caught.
    writeFile(target, old);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SaveICNS(patterns({16, 32, 64}), target, c.encode));
        EXPECT_EQ(readFile(target), old);
        // The listing also shows that no temporary file was left beside the old one.
        EXPECT_EQ(entries(), std::vector<wxString>{"icon.icns"});
    }
}

TEST_F(IcnsWriterTest, InvalidImagesWriteNothing)
{
    // The invalid image comes once after and once before a valid one: good images ahead of it must
    // not lead to a partial file.
    EXPECT_FALSE(SaveICNS({patternImage(16), wxImage()}, path("invalid.icns")));
    EXPECT_FALSE(SaveICNS({wxImage(), patternImage(16)}, path("invalid.icns")));
    EXPECT_FALSE(SaveICNS({patternImage(32), wxImage()}, path("invalid.icns")));
    EXPECT_TRUE(entries().empty());
}

TEST_F(IcnsWriterTest, ExportWritesTheSizesTheFormatKnows)
{
    const wxlunasvg::Bitmap master = renderIconMaster();
    ASSERT_FALSE(master.isNull());
    ExportSizeChoice choice;
    // The 20-pixel size is valid for an export but has no ICNS element. It is left out silently
    // and, unlike 0 and 9000, is not reported as dropped.
    choice.standard[0] = choice.standard[1] = choice.standard[3] = true;  // 16, 20 and 32
    choice.custom = true;
    choice.customSizes = {0, 9000};
    std::vector<int64_t> dropped;
    // None of the three folder levels exists yet; the export has to make them.
    const wxString folder = path("made/for/export");
    ASSERT_TRUE(ExportMultipleBitmapsToIcns(folder, "App", master, 32, ".icns", choice, &dropped));
    EXPECT_EQ(dropped, (std::vector<int64_t>{0, 9000}));
    std::vector<Element> elements;
    ASSERT_TRUE(readIcns(readFile(folder + "/App.icns"), elements));
    EXPECT_EQ(types(elements), (std::vector<std::string>{"icp4", "icp5", "il32", "is32", "l8mk", "s8mk"}));
}

TEST_F(IcnsWriterTest, ExportWithoutKnownSizesOrMaster)
{
    const wxlunasvg::Bitmap master = renderIconMaster();
    // No size the format knows: no file, and that is no failure.
    ExportSizeChoice unknown;
    unknown.standard[1] = unknown.standard[2] = unknown.standard[4] = true;  // 20, 24 and 40
    // Success with nothing to write must not create the folder either, which the empty listing
    // below confirms.
    EXPECT_TRUE(ExportMultipleBitmapsToIcns(path("no/folder"), "App", master, 32, ".icns", unknown));
    EXPECT_TRUE(ExportMultipleBitmapsToIcns(path("no/folder"), "App", master, 32, ".icns", ExportSizeChoice{}));
    EXPECT_TRUE(entries().empty());

    // With a size the format knows, the refusals below come from the missing master or from the
    // folder, not from the choice.
    ExportSizeChoice choice;
    choice.standard[0] = true;
    EXPECT_FALSE(ExportMultipleBitmapsToIcns(dir_, "App", wxlunasvg::Bitmap(), 32, ".icns", choice));
    EXPECT_FALSE(ExportMultipleBitmapsToIcns("", "App", master, 32, ".icns", choice));
    // A plain file takes the place of the parent folder, so the folder below it cannot be made.
    writeFile(path("plain"), "x");
    EXPECT_FALSE(ExportMultipleBitmapsToIcns(path("plain/sub"), "App", master, 32, ".icns", choice));
    EXPECT_EQ(entries(), std::vector<wxString>{"plain"});
}

}  // namespace
