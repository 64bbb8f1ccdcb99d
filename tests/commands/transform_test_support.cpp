#include "transform_test_support.h"

#include <algorithm>
#include <sstream>

std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements)
{
    std::vector<floatBox> boxes;
    for (const wxlunasvg::Element& element : elements) {
        const wxlunasvg::Box box = element.exactBoundingBox();
        boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return boxes;
}

std::string lineOf(const std::string& text, const std::string& id)
{
    std::istringstream in(text);
    std::string line;
    const std::string marker = "id=\"" + id + "\"";
    while (std::getline(in, line))
        if (line.find(marker) != std::string::npos)
            return line.substr(line.find_first_not_of(' '));
    return std::string();
}
