// The shown document and the first refresh steps that every command's updateUI shares.
#include "ViewRefresh.h"
#include "command_harness.h"

#include "svgelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kIcon =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\"><rect id=\"r\" width=\"2\" height=\"2\"/></svg>";

TEST(CommandSupport, ShownDocumentOnlyWhileOneIsLoaded)
{
    RecordingHost host;
    EXPECT_EQ(getShownDocument(), nullptr);  // nothing loaded yet
    ASSERT_TRUE(host.loadSanitised(kIcon));
    EXPECT_EQ(getShownDocument(), &host.document());
    host.hasCanvas = false;
    EXPECT_EQ(getShownDocument(), nullptr);
    host.hasCanvas = true;
    EditorHost* previous = setEditorHost(nullptr);
    EXPECT_EQ(getShownDocument(), nullptr);
    refreshDocumentElements();  // no host: nothing to do, nothing to crash
    setEditorHost(previous);
}

TEST(CommandSupport, RefreshRebuildsTheDocumentListsThenTheRows)
{
    RecordingHost host;
    refreshDocumentElements();
    EXPECT_TRUE(host.calls().empty());
    ASSERT_TRUE(host.loadSanitised(kIcon));
    wxlunasvg::Element rect = host.element("r");
    rect.element()->parentElement()->removeChild(rect.element());
    refreshDocumentElements();
    EXPECT_EQ(host.document().getElements().size(), 1u);  // the root alone
    EXPECT_EQ(host.callTexts(), (std::vector<std::string>{"listUpdateElements(1 rows)@0"}));
}

}  // namespace
