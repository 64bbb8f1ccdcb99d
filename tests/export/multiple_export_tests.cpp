// The multiple-bitmap export without its windows: its settings through a real INI file, the
// files a choice of sizes and formats gives, one whole export read back by independent readers
// (PIL, ImageMagick, icotool, icns2png), and failures that name what failed while the later
// formats are still written.
#include "export_test_support.h"
#include "file_size_limit.h"
#include "image_readers.h"
#include "private_home.h"
#include "process_umask.h"
#include "test_svg_as_written.h"

#include "ExportCustomSizes.h"
#include "ExportImageSet.h"
#include "ExportMultipleBitmaps.h"
#include "ExportSettings.h"
#include "ExportSettingsConfig.h"
#include "ExportSingleBitmap.h"
#include "ExportSwitches.h"
#include "MultipleExportJob.h"
#include "SvgDocument.h"
#include "UtilsFlatten.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <thread>

using namespace exporttest;

namespace {

// Every export setting back to its start-up value, so that tests do not see each other's.
void resetExportSettings()
{
    storeExportSwitches(ExportSwitches{});
    giaCustomSizes.clear();
    gsExportFolder.clear();
    gsExportFilename.clear();
    gExportBackgroundColor = wxColour(255, 255, 255, 255);
    gBitmapJpegQuality = 90;
}

class MultipleExportTest : public ExportFolderTest {
protected:
    void SetUp() override
    {
        ExportFolderTest::SetUp();
        resetExportSettings();
    }
    void TearDown() override
    {
        resetExportSettings();
        ExportFolderTest::TearDown();
    }

    // The configuration file of the private home, holding `text` when that is not empty.
    std::unique_ptr<wxFileConfig> config(const std::string& text = std::string())
    {
        const wxString file = iniPath();
        wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (!text.empty())
            writeFile(file, text);
        return std::make_unique<wxFileConfig>("Trellisform", "Quorbel", file, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    }
    wxString iniPath() const { return wxString(home_.config().c_str(), *wxConvFileName); }

    PrivateHome home_;
};

// A 32-unit icon: a blue disc, a half-transparent red bar, transparent corners.
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\">"
                          "<circle cx=\"16\" cy=\"16\" r=\"12\" fill=\"#3070C0\"/>"
                          "<rect x=\"4\" y=\"14\" width=\"24\" height=\"4\" fill=\"#E02020\" opacity=\"0.5\"/></svg>";

std::unique_ptr<qbSvgDocument> loadIcon(const char* svg = kIcon)
{
    auto document = std::make_unique<qbSvgDocument>();
    if (!document->LoadFromData(testSvgAsWritten(svg), "icon.svg"))
        return nullptr;
    return document;
}

std::vector<std::string> fileNames(const std::vector<ExportSeriesEntry>& entries, const wxString& baseName,
                                   const wxString& extension)
{
    std::vector<std::string> names;
    for (const ExportSeriesEntry& entry : entries)
        names.push_back(
            (ExportSeriesFileName(baseName, entry.label, extension) + "=" + wxString::Format("%d", entry.size))
                .ToStdString());
    return names;
}

}  // namespace

TEST_F(MultipleExportTest, AbsentKeysGiveTheDefaults)
{
    storeExportSwitches(ExportSwitches{});
    gExportBackgroundColor = wxColour(10, 20, 30, 40);
    gBitmapJpegQuality = 5;
    gsExportFolder = "/somewhere";
    giaCustomSizes = {100};
    readMultipleExportSettings(*config());

    const ExportSwitches read = ExportSwitchesFromSettings();
    EXPECT_TRUE(read.formats[0]);
    EXPECT_FALSE(read.formats[1] || read.formats[2] || read.formats[3] || read.formats[4] || read.formats[5]);
    EXPECT_EQ(std::count(read.scales.begin(), read.scales.end(), true), 4);
    EXPECT_TRUE(read.scales[0] && read.scales[1] && read.scales[2] && read.scales[3]);
    EXPECT_EQ(std::count(read.sizes.begin(), read.sizes.end(), true), 0);
    EXPECT_EQ(gExportBackgroundColor, wxColour(255, 255, 255, 255));
    EXPECT_EQ(gBitmapJpegQuality, 90);
    EXPECT_EQ(gsExportFolder, wxGetHomeDir());
    EXPECT_TRUE(giaCustomSizes.empty());
}

TEST_F(MultipleExportTest, EveryKeyIsWrittenAndReadBack)
{
    ExportSwitches chosen;
    chosen.formats = {false, true, true, true, true, false};
    chosen.scales[7] = true;
    chosen.sizes[0] = chosen.sizes[15] = true;
    chosen.custom = true;
    storeExportSwitches(chosen);
    gsExportFolder = path("out");
    gExportBackgroundColor = wxColour(255, 0, 0, 128);
    gBitmapJpegQuality = 75;
    giaCustomSizes = {100, 300};
    {
        auto written = config();
        writeMultipleExportSettings(*written);
        ASSERT_TRUE(written->Flush());
    }
    const std::string text = readFile(iniPath());
    for (const char* line :
         {"[Options/Export]", "ShowHidden=0", "BitmapPngIcons=0", "BitmapBmpIcons=1", "BitmapIcnsIcons=0",
          "Bitmap100=0", "Bitmap1000=1", "Bitmap16x16=1", "Bitmap20x20=0", "Bitmap2048x2048=1", "BitmapCustom=1",
          "BitmapCustomSizes=100;300", "BitmapJpegQuality=75", "BackgroundColor=-2147483393"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    resetExportSettings();
    readMultipleExportSettings(*config());
    const ExportSwitches read = ExportSwitchesFromSettings();
    EXPECT_EQ(read.formats, chosen.formats);
    EXPECT_EQ(read.scales, chosen.scales);
    EXPECT_EQ(read.sizes, chosen.sizes);
    EXPECT_TRUE(read.custom);
    EXPECT_EQ(gsExportFolder, path("out"));
    EXPECT_EQ(gExportBackgroundColor, wxColour(255, 0, 0, 128));
    EXPECT_EQ(gBitmapJpegQuality, 75);
    EXPECT_EQ(giaCustomSizes, (std::vector<int>{100, 300}));
}

TEST_F(MultipleExportTest, StoredValuesAreReadUnderTheRules)
{
    const struct {
        const char* ini;
        wxColour background;
        std::vector<int> sizes;
    } cases[] = {
        {"[Options/Export]\nBackgroundColor=-1\nBitmapCustomSizes=100;300\n", wxColour(255, 255, 255, 255), {100, 300}},
        {"[Options/Export]\nBackgroundColor=2130706687\nBitmapCustomSizes=0;99999;100;abc;100\n",
         wxColour(255, 0, 0, 127),
         {100}},
        // Below the smallest, a standard size, past the largest, out of order.
        {"[Options/Export]\nBitmapCustomSizes=300;7;16;2049;-5;120\n", wxColour(255, 255, 255, 255), {120, 300}},
    };
    for (const auto& c : cases) {
        readMultipleExportSettings(*config(c.ini));
        EXPECT_EQ(gExportBackgroundColor, c.background) << c.ini;
        EXPECT_EQ(giaCustomSizes, c.sizes) << c.ini;
    }
}

TEST_F(MultipleExportTest, EntriesAndFileNames)
{
    const auto choose = [](std::vector<int> standard, std::vector<int> scales, std::vector<int> custom = {}) {
        ExportSizeChoice choice;
        for (const int i : standard)
            choice.standard[size_t(i)] = true;
        for (const int i : scales)
            choice.scales[size_t(i)] = true;
        choice.custom = !custom.empty();
        choice.customSizes = custom;
        return choice;
    };
    const struct {
        const char* what;
        ExportSizeChoice choice;
        int baseSize;
        wxString baseName;
        wxString extension;
        std::vector<std::string> files;
    } cases[] = {
        {"16x16, 1x and 2x of 32",
         choose({0}, {0, 3}),
         32,
         "icon",
         ".png",
         {"icon@16px.png=16", "icon@1x.png=32", "icon@2x.png=64"}},
        {"16x16 and 1x of 16", choose({0}, {0}), 16, "icon", ".png", {"icon@16px.png=16", "icon@1x.png=16"}},
        {"1.25x of 18", choose({}, {1}), 18, "a", ".jpg", {"a@1.25x.jpg=23"}},
        {"1.25x of 24", choose({}, {1}), 24, "a", ".jpg", {"a@1.25x.jpg=30"}},
        {"every scale of 32",
         choose({}, {0, 1, 2, 3, 4, 5, 6, 7}),
         32,
         "i",
         ".bmp",
         {"i@1x.bmp=32", "i@1.25x.bmp=40", "i@1.5x.bmp=48", "i@2x.bmp=64", "i@3x.bmp=96", "i@4x.bmp=128",
          "i@5x.bmp=160", "i@10x.bmp=320"}},
        {"custom sizes after standard ones",
         choose({15}, {}, {300, 100}),
         32,
         "",
         ".png",
         {"@2048px.png=2048", "@300px.png=300", "@100px.png=100"}},
    };
    for (const auto& c : cases) {
        const ExportSeries series = BuildExportSeries(c.choice, c.baseSize);
        EXPECT_EQ(fileNames(series.entries, c.baseName, c.extension), c.files) << c.what;
        EXPECT_TRUE(series.dropped.empty()) << c.what;
    }

    EXPECT_EQ(ExportSeriesExtension(qbBitmapBmp24, true), "_24bpp.bmp");
    EXPECT_EQ(ExportSeriesExtension(qbBitmapBmp24, false), ".bmp");
    EXPECT_EQ(ExportSeriesExtension(qbBitmapBmp32, true), ".bmp");

    // A 48 x 24 icon has base size 48; sizes past the limits are left out, not written.
    EXPECT_EQ(ExportBaseSize(48, 24), 48);
    EXPECT_EQ(ExportBaseSize(0.5f, 0.4f), 0);
    EXPECT_EQ(ExportBaseSize(std::nanf(""), 3), 0);
    const ExportSeries tiny = BuildExportSeries(choose({0}, {0, 7}), 0);
    EXPECT_EQ(fileNames(tiny.entries, "i", ".png"), (std::vector<std::string>{"i@16px.png=16"}));
    EXPECT_EQ(tiny.dropped, (std::vector<int64_t>{0, 0}));
    const ExportSeries huge = BuildExportSeries(choose({}, {0, 7}), 4000);
    EXPECT_EQ(fileNames(huge.entries, "i", ".png"), (std::vector<std::string>{"i@1x.png=4000"}));
    EXPECT_EQ(huge.dropped, (std::vector<int64_t>{40000}));
}

namespace {

// Every format and both icon files, at 16, 48 and 256 pixels and 1x and 1.5x of the icon.
void chooseEverything()
{
    ExportSwitches all;
    all.formats = {true, true, true, true, true, true};
    all.sizes[0] = all.sizes[5] = all.sizes[11] = true;
    all.scales[0] = all.scales[2] = true;
    storeExportSwitches(all);
}

const std::vector<std::pair<std::string, int>> kEntries = {
    {"16px", 16}, {"48px", 48}, {"256px", 256}, {"1x", 32}, {"1.5x", 48}};
const char* const kExtensions[] = {".png", ".bmp", "_24bpp.bmp", ".jpg"};

std::set<wxString> expectedFiles(const wxString& baseName)
{
    std::set<wxString> files = {baseName + ".ico", baseName + ".icns"};
    for (const char* extension : kExtensions)
        for (const auto& [label, size] : kEntries)
            files.insert(baseName + "@" + label + extension);
    return files;
}

std::set<wxString> filesIn(const wxString& folder)
{
    std::set<wxString> names;
    wxDir dir(folder);
    wxString name;
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
         more; more = dir.GetNext(&name))
        names.insert(name);
    return names;
}

}  // namespace

TEST_F(MultipleExportTest, OneExportWritesTheWholeSetThatReadersAgreeWith)
{
    chooseEverything();
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    const wxString folder = path("made/for/export");
    const MultipleExportReport report = RunMultipleBitmapExport(*document, folder, "icon");
    ASSERT_TRUE(report.ok()) << report.message();
    EXPECT_EQ(filesIn(folder), expectedFiles("icon"));
    // One PNG stream per size serves the PNG file, the ICO entry and the ICNS element.
    const std::string png256 = readFile(folder + "/icon@256px.png");
    ASSERT_TRUE(isPng(png256, 0));
    EXPECT_NE(readFile(folder + "/icon.ico").find(png256), std::string::npos);
    EXPECT_NE(readFile(folder + "/icon.icns").find(png256), std::string::npos);

    // The reference: our own render, scaled the way every file is.
    const Result<wxImage> master = RenderBitmapForExport(*document->getLunaDocument(), 2048, 2048);
    ASSERT_TRUE(master);
    ExportImageSet reference(master.value());
    const std::string raw(path("expected.rgba").fn_str());
    const auto file = [&folder](const std::string& name) { return std::string(folder.fn_str()) + "/" + name; };
    const auto expectRead = [](const ReaderRun& run, const std::string& what) {
        if (run.status == kReaderMissing)
            GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
        EXPECT_EQ(run.status, 0) << what;
    };
    for (const auto& [label, size] : kEntries) {
        SCOPED_TRACE(label);
        const wxImage& scaled = *reference.image(size);
        const std::string side = std::to_string(size) + "x" + std::to_string(size);
        expectRead(compareDecoded("pil", file("icon@" + label + ".png"), 0, scaled, raw, {"--tolerance", "1"}), "PNG");
        // PIL reads the 40-byte 32-bit BMP without its alpha.
        expectRead(compareDecoded("pil", file("icon@" + label + ".bmp"), 0, scaled, raw, {"--colour-only"}), "BMP");
        wxImage keyed = scaled.Copy();
        ASSERT_TRUE(
            ConvertTo24bppTransparentImage(keyed, gBmp24bppTransparencyColor, gBmp24bppMatteColor, gBmp24bppThreshold));
        expectRead(compareDecoded("pil", file("icon@" + label + "_24bpp.bmp"), 0, keyed, raw), "24-bit BMP");
        // JPEG shares its colour samples between neighbouring pixels, which at the disc's edge
        // moves a channel a long way; the white background and the disc's inside stay close.
        wxImage flat = scaled.Copy();
        ASSERT_TRUE(ConvertTo24bppImage(flat, gExportBackgroundColor));
        expectRead(compareDecoded("pil", file("icon@" + label + ".jpg"), 0, flat, raw, {"--tolerance", "96"}), "JPEG");

        const std::pair<const char*, std::string> kinds[] = {{".bmp", "BMP3 " + side + " srgba"},
                                                             {"_24bpp.bmp", "BMP3 " + side + " srgb"},
                                                             {".jpg", "JPEG " + side + " srgb"}};
        for (const auto& [extension, identified] : kinds) {
            const ReaderRun run = runImageReaders({"identify", file("icon@" + label + extension)});
            expectRead(run, extension);
            EXPECT_EQ(run.output, identified + "\n");
        }
    }
    const ReaderRun quality = runImageReaders({"quality", file("icon@16px.jpg")});
    expectRead(quality, "JPEG quality");
    EXPECT_EQ(quality.output, "90\n");

    const ReaderRun ico = runImageReaders({"list-ico", file("icon.ico")});
    expectRead(ico, "ICO listing");
    EXPECT_EQ(ico.output, "0 16 16 32\n1 32 32 32\n2 48 48 32\n3 256 256 32\n");
    const ReaderRun icns = runImageReaders({"list-icns", file("icon.icns")});
    expectRead(icns, "ICNS listing");
    for (const char* element : {"is32 16x16 32\n", "il32 32x32 32\n", "ih32 48x48 32\n", "ic08 256x256 32\n"})
        EXPECT_NE(icns.output.find(element), std::string::npos) << element << icns.output;
    const ReaderRun offered = runImageReaders({"pil-icns-sizes", file("icon.icns")});
    expectRead(offered, "ICNS sizes");
    EXPECT_EQ(offered.output, "16 32 48 256\n");
    expectRead(compareDecoded("pil", file("icon.icns"), 0, *reference.image(256), raw), "ICNS 256");
    expectRead(compareDecoded("pil", file("icon.ico"), 1, *reference.image(32), raw), "ICO 32");
}

// The master's own side is the master's pixels, not a copy of them; a side several threads ask
// for at once is scaled and encoded once, and every one of them gets that image and stream.
TEST(ExportImageSetTest, TheMasterSideIsSharedAndEachSideMadeOnce)
{
    const wxImage master = patternImage(64);
    ExportImageSet set(master);
    ASSERT_NE(set.image(64), nullptr);
    EXPECT_EQ(set.image(64)->GetData(), master.GetData());

    std::vector<const wxImage*> images(6);
    std::vector<const std::vector<unsigned char>*> streams(6);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < images.size(); ++i)
        threads.emplace_back([&, i] {
            images[i] = set.image(24);
            streams[i] = set.png(24);
        });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_NE(images[0], nullptr);
    ASSERT_NE(streams[0], nullptr);
    EXPECT_EQ(std::count(images.begin(), images.end(), images[0]), 6);
    EXPECT_EQ(std::count(streams.begin(), streams.end(), streams[0]), 6);
    EXPECT_EQ(images[0]->GetWidth(), 24);
    EXPECT_EQ(set.image(9000), nullptr);
}

// Every file is the same byte for byte on one thread and on many, and the progress counts up
// to its total on the calling thread.
TEST_F(MultipleExportTest, ThreadsChangeNoByteAndProgressCountsUp)
{
    chooseEverything();
    ExportSwitches more = ExportSwitchesFromSettings();
    more.sizes[15] = true;  // 2048, encoded for speed
    more.sizes[12] = true;  // 512
    storeExportSwitches(more);
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    std::map<unsigned, std::map<wxString, std::string>> made;
    for (const unsigned threads : {1u, 8u}) {
        SCOPED_TRACE(threads);
        const wxString folder = path("threads" + std::to_string(threads));
        std::vector<size_t> seen;
        size_t total = 0;
        const std::thread::id caller = std::this_thread::get_id();
        bool elsewhere = false;
        const MultipleExportReport report = RunMultipleBitmapExport(
            *document, folder, "icon",
            [&](size_t done, size_t all) {
                seen.push_back(done);
                total = all;
                elsewhere = elsewhere || std::this_thread::get_id() != caller;
            },
            threads);
        ASSERT_TRUE(report.ok()) << report.message();
        EXPECT_FALSE(elsewhere);
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_EQ(seen.back(), total);
        EXPECT_EQ(seen.size(), total);
        for (const wxString& name : filesIn(folder))
            made[threads][name] = readFile(folder + "/" + name);
    }
    EXPECT_EQ(made[1].size(), expectedFiles("icon").size() + 8);
    EXPECT_TRUE(made[1] == made[8]);
    EXPECT_TRUE(isPng(made[8]["icon@2048px.png"], 0));
}

// Each file takes its name as soon as it is made (after those before it in its series): once
// every piece but the folder's sync is done, the whole set has its names and no temporary is
// left. A job makes the same files on threads of its own while its starter waits and watches.
TEST_F(MultipleExportTest, FilesTakeTheirNamesAsTheyAreMadeAndAJobMakesThemElsewhere)
{
    chooseEverything();
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    std::set<wxString> beforeTheSync;
    const wxString folder = path("named");
    const MultipleExportReport report =
        RunMultipleBitmapExport(*document, folder, "icon", [&](size_t done, size_t all) {
            if (done + 1 == all)
                beforeTheSync = filesIn(folder);
        });
    ASSERT_TRUE(report.ok()) << report.message();
    EXPECT_EQ(beforeTheSync, expectedFiles("icon"));

    const wxString jobFolder = path("job");
    MultipleExportJob job(*document, jobFolder, "icon", 4);
    std::vector<size_t> seen;
    while (!job.waitFor(std::chrono::milliseconds(2000)))
        seen.push_back(job.done());
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(job.total(), 0u);
    EXPECT_EQ(job.done(), job.total());
    const MultipleExportReport jobReport = job.finish();
    EXPECT_TRUE(jobReport.ok()) << jobReport.message();
    EXPECT_EQ(filesIn(jobFolder), expectedFiles("icon"));
    for (const wxString& name : filesIn(jobFolder))
        EXPECT_EQ(readFile(jobFolder + "/" + name), readFile(folder + "/" + name)) << name;
}

// Runs one after another, each writing its files on many threads, leave the umask and the
// toolkit's list of image handlers as they were, and every file and folder they make has the
// mode a plain create gives under that umask.
TEST_F(MultipleExportTest, RunsKeepTheUmaskAndMakeFilesOfItsMode)
{
    chooseEverything();
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    const size_t handlers = wxImage::GetHandlers().GetCount();
    const struct {
        mode_t umask;
        mode_t file;
        mode_t folder;
    } cases[] = {{022, 0644, 0755}, {077, 0600, 0700}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.umask));
        const ScopedUmask mask(c.umask);
        for (int run = 0; run < 3; ++run) {
            const wxString folder = path(wxString::Format("umask%o-run%d", unsigned(c.umask), run));
            const MultipleExportReport report = RunMultipleBitmapExport(*document, folder, "icon", {}, 8);
            ASSERT_TRUE(report.ok()) << report.message();
            EXPECT_EQ(currentUmask(), std::optional<mode_t>(c.umask));
            struct stat info;
            ASSERT_EQ(::stat(folder.fn_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, c.folder);
            const std::set<wxString> names = filesIn(folder);
            EXPECT_EQ(names, expectedFiles("icon"));
            for (const wxString& name : names) {
                ASSERT_EQ(::stat((folder + "/" + name).fn_str(), &info), 0);
                EXPECT_EQ(info.st_mode & 07777, c.file) << name;
            }
        }
    }
    EXPECT_EQ(wxImage::GetHandlers().GetCount(), handlers);
}

TEST_F(MultipleExportTest, FailuresAreNamedAndTheLaterFormatsStillWritten)
{
    const auto document = loadIcon();
    ASSERT_TRUE(document);

    // A folder path that runs through a regular file: every format fails, each says so.
    chooseEverything();
    writeFile(path("plain"), "x");
    MultipleExportReport report = RunMultipleBitmapExport(*document, path("plain/out"), "icon");
    ASSERT_EQ(report.failures.size(), 6u) << report.message();
    for (const wxString& failure : report.failures)
        EXPECT_NE(failure.find(path("plain/out")), wxString::npos) << failure;
    EXPECT_EQ(readFile(path("plain")), "x");

    // A full disk in the middle of the 32-bit BMP series: the 256-pixel BMP files cannot be
    // written, the PNG and JPEG files and the icon files around them are.
    const wxString folder = path("full");
    {
        FileSizeLimit limit(100000);
        report = RunMultipleBitmapExport(*document, folder, "icon");
    }
    ASSERT_EQ(report.failures.size(), 2u) << report.message();
    EXPECT_TRUE(report.failures[0].StartsWith("32-bit BMP files: ")) << report.failures[0];
    EXPECT_NE(report.failures[0].find("icon@256px.bmp"), wxString::npos) << report.failures[0];
    EXPECT_NE(report.failures[1].find("icon@256px_24bpp.bmp"), wxString::npos) << report.failures[1];
    const std::set<wxString> written = filesIn(folder);
    std::set<wxString> expected = expectedFiles("icon");
    // Each BMP series stops at its first failure.
    for (const char* extension : {".bmp", "_24bpp.bmp"})
        for (const char* label : {"256px", "1x", "1.5x"})
            expected.erase(wxString("icon@") + label + extension);
    EXPECT_EQ(written, expected);
    EXPECT_NE(report.message().find("unable to export"), wxString::npos);

    // A document of zero width: nothing can be rendered, nothing is written, and that is said.
    const auto empty = loadIcon("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"32\"/>");
    ASSERT_TRUE(empty);
    report = RunMultipleBitmapExport(*empty, path("zero"), "icon");
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0], "Can't render SVG to bitmap.");
    EXPECT_FALSE(wxDirExists(path("zero")));
}

TEST_F(MultipleExportTest, ReadOnlyOldFilesStayAndAbsurdSizesAreLeftOut)
{
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    ExportSwitches some;
    some.formats = {true, false, false, false, true, false};
    some.sizes[0] = true;
    some.scales[7] = true;  // 10x of 32 is 320, fine
    some.custom = true;
    storeExportSwitches(some);
    // A hand-made list the configuration would never give: the series and the ICO file leave
    // the absurd sizes out and say so.
    giaCustomSizes = {0, 9000, 100};
    const std::string old = "the older file";
    writeFile(path("icon@16px.png"), old);
    ::chmod(path("icon@16px.png").fn_str(), 0444);
    const MultipleExportReport report = RunMultipleBitmapExport(*document, dir_, "icon");
    ASSERT_EQ(report.failures.size(), 2u) << report.message();
    EXPECT_NE(report.failures[0].find("icon@16px.png"), wxString::npos) << report.failures[0];
    EXPECT_NE(report.failures[0].find("read-only"), wxString::npos) << report.failures[0];
    // The series stopped at its first file: none of its files was written, and each is named.
    EXPECT_NE(report.failures[0].find("Not written: icon@16px.png, icon@100px.png, icon@10x.png"), wxString::npos)
        << report.failures[0];
    EXPECT_EQ(report.failures[1], "Sizes left out, since a side must be 1 to 8192 pixels: 0, 9000");
    EXPECT_EQ(readFile(path("icon@16px.png")), old);
    // The PNG series stopped at its first file; the ICO file holds the sizes that can be made.
    EXPECT_FALSE(wxFileExists(path("icon@100px.png")));
    ASSERT_TRUE(wxFileExists(path("icon.ico")));
    const std::string ico = readFile(path("icon.ico"));
    EXPECT_EQ(le16(ico, 4), 3u);
}

// A choice that names no file (no format, or formats without a size) is no export: nothing is
// written, not even the folder, and the report says why instead of passing for a success.
TEST_F(MultipleExportTest, NothingChosenWritesNothingAndSaysWhy)
{
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    ExportSwitches png;
    png.formats[0] = true;
    ExportSwitches ico;
    ico.formats[4] = true;
    ExportSwitches pngCustom = png;
    pngCustom.custom = true;
    ExportSwitches noFormat;
    noFormat.sizes[0] = noFormat.scales[0] = noFormat.custom = true;
    ExportSwitches icoAt16 = ico;
    icoAt16.sizes[0] = true;
    ExportSwitches pngAt1x = png;
    pngAt1x.scales[0] = true;
    const struct {
        const char* what;
        ExportSwitches switches;
        std::vector<int> customSizes;
        const char* reason;  // empty: files are chosen
    } cases[] = {
        {"nothing ticked", ExportSwitches{}, {}, "No file format is ticked"},
        {"sizes but no format", noFormat, {100}, "No file format is ticked"},
        {"PNG without a size", png, {100}, "No size is ticked"},
        {"ICO without a size", ico, {}, "No size is ticked"},
        {"Custom: ticked with an empty list", pngCustom, {}, "No size is ticked"},
        {"Custom: with a size", pngCustom, {100}, ""},
        {"ICO at 16", icoAt16, {}, ""},
        {"PNG at 1x", pngAt1x, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result<> chosen = checkExportSwitchesChooseFiles(c.switches, c.customSizes);
        if (*c.reason == '\0') {
            EXPECT_TRUE(chosen.ok()) << chosen.reason();
            continue;
        }
        ASSERT_FALSE(chosen.ok());
        EXPECT_TRUE(chosen.reason().StartsWith(c.reason)) << chosen.reason();
        EXPECT_EQ(chosen.failure().caption, "Nothing To Export");
        storeExportSwitches(c.switches);
        giaCustomSizes = c.customSizes;
        const wxString folder = path("nothing");
        const MultipleExportReport report = RunMultipleBitmapExport(*document, folder, "icon");
        EXPECT_FALSE(report.ok());
        EXPECT_EQ(report.message(), chosen.reason());
        EXPECT_TRUE(report.failures.empty()) << report.message();
        EXPECT_FALSE(wxDirExists(folder));
    }
}

// An ICNS file ticked with no size the format holds cannot be written: that is said, while the
// other formats are written as usual.
TEST_F(MultipleExportTest, AnIcnsFileWithoutASizeItHoldsIsSaidNotWritten)
{
    const auto document = loadIcon();
    ASSERT_TRUE(document);
    ExportSwitches some;
    some.formats = {true, false, false, false, false, true};
    some.sizes[1] = true;  // 20x20
    storeExportSwitches(some);
    const MultipleExportReport report = RunMultipleBitmapExport(*document, dir_, "icon");
    ASSERT_EQ(report.failures.size(), 1u) << report.message();
    EXPECT_TRUE(report.failures[0].StartsWith("ICNS file: None of the chosen sizes")) << report.failures[0];
    EXPECT_TRUE(wxFileExists(path("icon@20px.png")));
    EXPECT_FALSE(wxFileExists(path("icon.icns")));
}
