#include "transform_test_support.h"

#include <algorithm>
#include <sstream>

std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements) {
    std::vector<floatBox> boxes;
    for (const wxlunasvg::Element& element : elements) {
        const wxlunasvg::Box box = element.exactBoundingBox();
        boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return boxes;
}

floatBox unionOf(const std::vector<floatBox>& boxes) {
    if (boxes.empty())
        return {};
    floatBox u = boxes.front();
    for (const floatBox& b : boxes) {
        u.x1 = std::min(u.x1, b.x1);
        u.y1 = std::min(u.y1, b.y1);
        u.x2 = std::max(u.x2, b.x2);
        u.y2 = std::max(u.y2, b.y2);
    }
    return u;
}

std::string lineOf(const std::string& text, const std::string& id) {
    std::istringstream in(text);
    std::string line;
    const std::string marker = "id=\"" + id + "\"";
    while (std::getline(in, line))
        if (line.find(marker) != std::string::npos)
            return line.substr(line.find_first_not_of(' '));
    return std::string();
}
