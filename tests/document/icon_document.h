// The small icon document the document tests build from a body of elements.
#pragma once

#include "document.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The document "<svg viewBox='0 0 32 32'>body</svg>" in the SVG namespace; a failed check when
// it does not load.
inline std::unique_ptr<wxlunasvg::Document> loadIcon(const std::string& body)
{
    auto doc = wxlunasvg::Document::loadFromData("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">" +
                                                 body + "</svg>");
    EXPECT_TRUE(doc);
    return doc;
}
