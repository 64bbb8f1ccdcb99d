/*
 * Keeps a list of custom export sizes in order and remembers the last one entered. addCustomSize
 * checks one new size and relies on the list already following the rules, while
 * normaliseCustomSizes establishes them for a list from elsewhere, so it belongs before the first
 * addition. The list is the caller's; only the entered size goes through the configuration here.
 */
#include "ExportCustomSizes.h"

#include "ExportSizes.h"

#include <wx/confbase.h>

#include <algorithm>

const wxString kEnteredCustomSizeKey = "Options/Export/BitmapCustomSizeEntered";

bool isStandardExportSize(long size)
{
    return std::find(kStandardExportSizes.begin(), kStandardExportSizes.end(), size) != kStandardExportSizes.end();
}

Result<> addCustomSize(std::vector<int>& sizes, long size)
{
    // The bounds come first, while the size is still a long, so the later cast to int cannot lose
    // anything.
    if (size < kMinCustomExportSize || size > kMaxCustomExportSize)
        return fail(wxString::Format(_("Please enter a custom image size from %d to %d pixels."), kMinCustomExportSize,
                                     kMaxCustomExportSize));
    if (isStandardExportSize(size))
        return fail(_("You entered a standard image size. Please select\nthe desired size in the dialog box."));
    if (std::find(sizes.begin(), sizes.end(), size) != sizes.end())
        return fail(_("This custom image size already exists."));
    sizes.push_back(static_cast<int>(size));
    std::sort(sizes.begin(), sizes.end());
    return {};
}

CustomSizeRemoval removeCustomSizeAt(std::vector<int>& sizes, int row)
{
    if (row < 0 || static_cast<size_t>(row) >= sizes.size())
        return {};
    sizes.erase(sizes.begin() + row);
    const int remaining = static_cast<int>(sizes.size());
    // With 3 sizes, removing row 1 selects row 1 again, now the following size; removing row 2
    // selects row 1, the new last one.
    return {true, remaining == 0 ? -1 : std::min(row, remaining - 1)};
}

void normaliseCustomSizes(std::vector<int>& sizes)
{
    sizes.erase(std::remove_if(sizes.begin(), sizes.end(),
                               [](int size) {
                                   return size < kMinCustomExportSize || size > kMaxCustomExportSize ||
                                          isStandardExportSize(size);
                               }),
                sizes.end());
    std::sort(sizes.begin(), sizes.end());
    // std::unique drops only neighbouring repeats, so the sort has to come before it.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
}

wxString customSizeRowText(int size)
{
    return wxString::Format("%dx%d", size, size);
}

int readEnteredCustomSize(const wxConfigBase* config)
{
    long stored = kDefaultEnteredCustomSize;
    if (config == nullptr || !config->Read(kEnteredCustomSizeKey, &stored))
        return kDefaultEnteredCustomSize;
    // Clamped as a long before the cast, so a huge stored number becomes 2048 instead of being cut
    // to some other int.
    return static_cast<int>(std::clamp<long>(stored, kMinCustomExportSize, kMaxCustomExportSize));
}

void storeEnteredCustomSize(wxConfigBase* config, int size)
{
    if (config != nullptr)
        config->Write(kEnteredCustomSizeKey, static_cast<long>(size));
}
