#include "NewWindowPlacement.h"

#include "ScreenPlacement.h"

#include <wx/tokenzr.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kStepWithoutTitleBar = 24;
constexpr long kLargestTitleBar = 1000;
constexpr long kFarthest = 1000000;

// The rectangle `step` right of and below `rect` (left of and above it for a negative step),
// shrunk to end at the work area's right and bottom edges but not below `minSize`, then fitted.
wxRect steppedFrom(const wxRect& rect, int step, const wxSize& minSize, const wxRect& workArea)
{
    wxRect stepped(rect.x + step, rect.y + step, rect.width, rect.height);
    if (workArea.width <= 0 || workArea.height <= 0)
        return stepped;
    stepped.width = std::max(std::min(stepped.width, workArea.GetRight() + 1 - stepped.x), minSize.x);
    stepped.height = std::max(std::min(stepped.height, workArea.GetBottom() + 1 - stepped.y), minSize.y);
    return fitIntoWorkArea(stepped, workArea);
}

}  // namespace

wxString openerWindowText(const OpenerWindow& opener)
{
    return wxString::Format("%d,%d,%d,%d,%d", opener.framed.x, opener.framed.y, opener.framed.width,
                            opener.framed.height, opener.titleBar);
}

std::optional<OpenerWindow> readOpenerWindow(const wxString& text)
{
    const wxArrayString fields = wxStringTokenize(text, ",", wxTOKEN_RET_EMPTY_ALL);
    if (fields.size() != 5)
        return std::nullopt;
    std::array<long, 5> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        const wxString& field = fields[i];
        // Whole numbers only: no blanks, signs other than a leading minus, or fractions.
        const bool digits = !field.empty() && std::all_of(field.begin() + (field[0] == '-' ? 1 : 0), field.end(),
                                                          [](wxUniChar c) { return c >= '0' && c <= '9'; });
        if (!digits || field == "-" || field.length() > 8 || !field.ToCLong(&numbers[i]) ||
            std::abs(numbers[i]) > kFarthest)
            return std::nullopt;
    }
    if (numbers[2] < 1 || numbers[3] < 1 || numbers[4] < 0 || numbers[4] > kLargestTitleBar)
        return std::nullopt;
    return OpenerWindow{wxRect(int(numbers[0]), int(numbers[1]), int(numbers[2]), int(numbers[3])), int(numbers[4])};
}

wxRect placeBesideOpener(const OpenerWindow& opener, const wxSize& minSize, const wxRect& workArea)
{
    const int step = opener.titleBar > 0 ? opener.titleBar : kStepWithoutTitleBar;
    if (workArea.width <= 0 || workArea.height <= 0)
        return steppedFrom(opener.framed, step, minSize, workArea);
    // An opener off the work area (on a screen since gone) is stepped from where it would show.
    const wxRect from = fitIntoWorkArea(opener.framed, workArea);
    // How far a place lies from the opener's, the lesser of across and down: the opener's title
    // bar shows only when the new window is moved both ways.
    const auto apart = [&](const wxRect& rect) {
        return std::min(std::abs(rect.x - from.x), std::abs(rect.y - from.y));
    };
    const wxRect below = steppedFrom(from, step, minSize, workArea);
    if (apart(below) >= step)
        return below;
    const wxRect above = steppedFrom(from, -step, minSize, workArea);
    return apart(above) > apart(below) ? above : below;
}
