// Arbitrary bytes as a style sheet: the reader on its own (it reads no more than it was given),
// then the same sheet inside a small document, matched against a tree with every kind of
// selector it might test, laid out and drawn.
#include "fuzz_targets.h"

#include "document.h"
#include "svgstylesheet.h"

#include <string>
#include <string_view>

void fuzzStyleSheet(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    wxlunasvg::StyleSheet sheet;
    sheet.parseSheet(text);
    sheet.sortRules();
    for (const wxlunasvg::RuleData& rule : sheet.rules())
        if (rule.selector().size() > text.size())
            return fuzzFailure("a rule with more compounds than the sheet has characters");

    // Inside a CDATA section the sheet needs no escaping; one that ends the section early is
    // read only on its own.
    if (text.find("]]>") != std::string_view::npos)
        return;
    std::string document = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'><style><![CDATA[";
    document.append(text);
    document += "]]></style><g id='g' class='a b'><rect class='a' width='4' height='4'/><circle id='c' r='2'/>"
                "<g><path class='b' d='M0 0L8 8'/></g></g><ellipse rx='3' ry='1'/></svg>";
    auto loaded = wxlunasvg::Document::loadFromData(document);
    if (!loaded)
        return;
    loaded->updateLayout();
    loaded->renderToBitmap(16, 16);
}
