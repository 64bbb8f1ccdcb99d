#include "ElementListPanelRename.h"

#include "SvgSanitizer.h"

#include <algorithm>

ElementListRenaming startElementListRenaming(const std::vector<ElementListRow>& rows, int row)
{
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || rows[row].element.isNull())
        return {};
    return {row, rows[row].element.getOrdinal()};
}

bool mayCommitElementListRenaming(const std::vector<ElementListRow>& rows, const ElementListRenaming& renaming)
{
    if (!renaming.isOpen() || static_cast<std::size_t>(renaming.row) >= rows.size())
        return false;
    const wxlunasvg::Element& element = rows[renaming.row].element;
    return !element.isNull() && element.getOrdinal() == renaming.ordinal;
}

wxString elementListNewName(const wxString& typed)
{
    wxString name = typed;
    name.Trim(true);
    // A longer id would make the saved file one the import door refuses to open again.
    if (name.length() > kSanitizerMaxNameLength)
        name.Truncate(kSanitizerMaxNameLength);
    return name;
}

ElementListFieldSpan elementListRenameSpan(const ElementListRowPlace& place, int rootName, int wanted)
{
    // The right edge the drawn name keeps to.
    const int right = place.name + place.nameWidth;
    const int x = std::max(std::min(place.name, right - wanted), std::min(rootName, place.name));
    return {x, std::max(0, right - x)};
}
