/*
 * Searches the written document text with plain string finds and no XML parser, and turns ids into
 * elements in list order.
 */
#include "style_test_support.h"

#include "transform_test_support.h"

std::string attributeOf(const std::string& text, const std::string& id, const std::string& name)
{
    const std::string line = lineOf(text, id);
    // The leading space keeps width from matching inside stroke-width.
    const std::string marker = " " + name + "=\"";
    const std::size_t at = line.find(marker);
    if (at == std::string::npos)
        return std::string();
    const std::size_t start = at + marker.size();
    return line.substr(start, line.find('"', start) - start);
}

std::vector<wxlunasvg::Element> elementsOf(RecordingHost& host, const std::vector<std::string>& ids)
{
    std::vector<wxlunasvg::Element> elements;
    for (const std::string& id : ids)
        elements.push_back(host.element(id));
    return elements;
}

std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    // The search resumes after each hit, so overlapping ones are not counted: aa occurs twice in
    // aaaa.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}
