/*
 * Scans the text line by line for the quoted id attribute and returns the first match, stripped of
 * its leading spaces.
 */
#include "transform_test_support.h"

#include <algorithm>
#include <sstream>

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
