/*
 * Picks out the theme icons that are drawn by nothing but filled paths and collects their path
 * data. The theme folder is searched for SVG files, each one is loaded, and its root goes to a
 * recursive walk that appends a path's data and fill rule in document order. A refusal at any
 * depth passes straight up, and the file is dropped together with the paths gathered from it so
 * far.
 */
#include "filled_icons.h"

#include "svgelement.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace filled_icons {

namespace {

bool paintsStroke(const wxlunasvg::Element& element)
{
    const std::string& stroke = element.getAttribute("stroke");
    return !stroke.empty() && stroke != "none";
}

}  // namespace

bool filledPathsOf(const wxlunasvg::Element& element, Icon& icon)
{
    for (const wxlunasvg::Node& node : element.children()) {
        if (!node.isElement())
            continue;
        const wxlunasvg::Element child = node.toElement();
        const wxlunasvg::ElementID id = child.element()->id();
        // Tested before the tag is looked at, so a transform or stroke on a group refuses the icon
        // as well as one on a path.
        if (!child.getAttribute("transform").empty() || !child.getAttribute("clip-path").empty() ||
            !child.getAttribute("mask").empty() || child.getAttribute("display") == "none" || paintsStroke(child))
            return false;
        if (id == wxlunasvg::ElementID::G) {
            if (!filledPathsOf(child, icon))
                return false;
        } else if (id == wxlunasvg::ElementID::Path) {
            if (child.getAttribute("fill") == "none" || child.getAttribute("d").empty())
                return false;
            icon.operands.push_back({child.getAttribute("d"), child.getAttribute("fill-rule")});
        } else if (id != wxlunasvg::ElementID::Defs && id != wxlunasvg::ElementID::Unknown) {
            return false;
        }
    }
    return true;
}

std::vector<std::pair<std::string, Icon>> filledAdwaitaIcons(std::size_t fewestPaths)
{
    std::vector<std::pair<std::string, Icon>> icons;
    const fs::path theme = "/usr/share/icons/Adwaita/scalable";
    if (!fs::is_directory(theme))
        return icons;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(theme))
        if (entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // Directory iteration has no set order; sorting makes runs comparable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto document = wxlunasvg::Document::loadFromFile(file.string());
        if (!document)
            continue;
        Icon icon;
        const wxlunasvg::Element root = document->documentElement();
        icon.viewBox = root.getAttribute("viewBox");
        // The walk must stand before the size test, because it is what fills the operands.
        if (icon.viewBox.empty() || !filledPathsOf(root, icon) || icon.operands.size() < fewestPaths)
            continue;
        icons.emplace_back(file.filename().string(), std::move(icon));
    }
    return icons;
}

}  // namespace filled_icons
