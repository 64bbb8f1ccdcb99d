// One language's blocks kept out of a page that holds several.
#include <gtest/gtest.h>

#include "UtilsHtmlLanguage.h"

namespace {

// Feeds pages with marked language blocks to qbSelectLanguageInHtml: the chosen block loses its
// markers and keeps its content, other complete blocks vanish whole, and the text around them
// stays.
TEST(qbSelectLanguageInHtml, KeepsTheChosenBlockAndTheTextAround)
{
    const char* page = "<p>before</p><!-- START:en -->Hello<!-- END:en -->"
                       "<!-- START:fr -->Bonjour<!-- END:fr --><p>after</p>";
    // Incomplete markers are left as text: in the unclosed row the finished fr block is removed,
    // giving ab, while the en block without its END comes back with its START marker still in
    // place.
    const struct {
        const char* name;
        const char* page;
        const char* language;
        const char* expected;
    } cases[] = {
        {"chosen", page, "en", "<p>before</p>Hello<p>after</p>"},
        {"second block chosen", page, "fr", "<p>before</p>Bonjour<p>after</p>"},
        {"absent", page, "de", "<p>before</p><p>after</p>"},
        {"tag compared whole", page, "e", "<p>before</p><p>after</p>"},
        {"blanks after the tag", "a<!-- START:en \t -->Hi<!-- END:en -->b", "en", "aHib"},
        {"unclosed block", "a<!-- START:fr -->x<!-- END:fr -->b<!-- START:en -->Hello", "en",
         "ab<!-- START:en -->Hello"},
        {"opening comment without its end", "a<!-- START:en Hello", "en", "a<!-- START:en Hello"},
        {"no blocks", "plain", "en", "plain"},
        {"empty page", "", "en", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qbSelectLanguageInHtml(c.page, c.language), c.expected);
    }
}

}  // namespace
