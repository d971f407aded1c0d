/*
 * Checks the HTML reader, the link resolver and the web view that shows parsed pages as labels.
 * The first tests call the parser directly with literal markup, so they need no engine and no
 * network. The fixture starts a local HTTP peer with canned answers and a view that loads from it.
 * Loading moves on as frames run, so the tests alternate waiting for network activity with running
 * frames, then read the labels under the view.
 */
#include "engine/widgets/HtmlPage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WebView.h"
#include "tests/net/RawPeer.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

using Kind = HtmlBlock::Kind;

TEST(HtmlPageTest, KeepsTheReadableBlocksInOrder) {
    const HtmlPage page = HtmlPage::Parse(R"(<!DOCTYPE html><html><head><title> Help
        page</title><style>p { color: red }</style><script>alert(1)</script></head>
        <body><h1>How   to play</h1><p>Swap <b>two</b>
        pieces.</p><ul><li>Rockets</li><li><a href="tnt.html">TNT</a> and more</li></ul>loose words<p></p></body></html>)");
    // The title's line break and indentation collapse to a single space and its ends are trimmed.
    // Style and script text yields no block, nor does the empty paragraph at the end, which leaves
    // five.
    EXPECT_EQ(page.title, "Help page");
    ASSERT_EQ(page.blocks.size(), 5u);
    const std::vector<std::tuple<Kind, std::string, std::string>> expected{{Kind::Title, "How to play", ""},
                                                                           {Kind::Paragraph, "Swap two pieces.", ""},
                                                                           {Kind::Item, "Rockets", ""},
                                                                           {Kind::Item, "TNT and more", "tnt.html"},
                                                                           {Kind::Paragraph, "loose words", ""}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(page.blocks[i].kind, std::get<0>(expected[i])) << i;
        EXPECT_EQ(page.blocks[i].text, std::get<1>(expected[i])) << i;
        EXPECT_EQ(page.blocks[i].link, std::get<2>(expected[i])) << i;
    }
}

TEST(HtmlPageTest, ReadsRubbishWithoutThrowing) {
    EXPECT_TRUE(HtmlPage::Parse("").blocks.empty());
    EXPECT_EQ(HtmlPage::Parse("<p>open <b>tags <i>everywhere").blocks.at(0).text, "open tags everywhere");
    // The explicit length of 6 keeps the leading zero byte in the string; without it the
    // constructor would stop there and parse nothing.
    EXPECT_EQ(HtmlPage::Parse(std::string("\0\xff<p>x", 6)).blocks.back().text, "x");
}

TEST(HtmlPageTest, ResolvesLinksAgainstThePage) {
    // In order: the query goes and the last path segment is replaced, a leading slash restarts at
    // the host, a host without a path gains a slash, and an absolute link ignores the page.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"http://h:1/games/help?source=webview", "next.html", "http://h:1/games/next.html"},
        {"http://h:1/games/help", "/top", "http://h:1/top"},
        {"http://h:1", "a.html", "http://h:1/a.html"},
        {"http://h:1/x", "https://elsewhere/y", "https://elsewhere/y"}};
    for (const auto& [base, link, expected] : cases) EXPECT_EQ(ResolveLink(base, link), expected) << base << link;
}

class WebViewTest : public EngineTest {
protected:
    WebViewTest()
        : host_([](const std::string& request) {
              // The space after the path ends the match, so a longer path that merely begins with
              // /help falls through to the 404.
              if (request.starts_with("GET /help ")) {
                  return RawHttpPeer::Response(200, "<h1>Help</h1><p>Read <a href=\"more\">more</a></p>");
              }
              if (request.starts_with("GET /more ")) return RawHttpPeer::Response(200, "<p>The second page</p>");
              return RawHttpPeer::Response(404, "<p>nothing here</p>");
          }) {
        view = Make(R"(<WebView size="800,1000"/>)")->GetComponent<WebView>();
        view->OnAddressChanged([this](const std::string& url) { addresses.push_back(url); });
    }

    // Gives up after 600 frames without reporting it, so a page that never arrives shows up in the
    // caller's expectations.
    void LoadAndWait(const std::string& url) {
        view->Load(url);
        for (int frame = 0; frame < 600 && view->IsLoading(); ++frame) {
            Http::WaitForActivity(5);
            RunFrames(1);
        }
        RunFrames(1);
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : view->GetNode().GetComponentsInChildren<Label>()) {
            // Labels of a replaced page can still hang in the tree while their nodes await
            // destruction, so they are left out.
            if (!label->GetNode().IsBeingDestroyed()) texts.push_back(label->GetText());
        }
        return texts;
    }

    RawHttpPeer host_;
    Ref<WebView> view;
    std::vector<std::string> addresses;
};

TEST_F(WebViewTest, ShowsThePageAndFollowsATappedLink) {
    ASSERT_TRUE(view->IsReady());
    LoadAndWait(host_.Url() + "/help");
    EXPECT_THAT(Texts(), testing::ElementsAre("Help", "Read more"));
    const Ref<Label> link = view->GetNode().GetComponentsInChildren<Label>().back();
    Click(link->GetNode().GetPosition() / UIRoot::Scale + Vec2{40, -20});
    // Right after the click the view may not be loading yet, so the loop also waits for the second
    // address; the first came from /help.
    for (int frame = 0; frame < 600 && (view->IsLoading() || addresses.size() < 2); ++frame) {
        Http::WaitForActivity(5);
        RunFrames(1);
    }
    RunFrames(1);
    EXPECT_THAT(Texts(), testing::ElementsAre("The second page"));
    EXPECT_THAT(addresses, testing::ElementsAre(host_.Url() + "/help", host_.Url() + "/more"));
}

TEST_F(WebViewTest, AFailedPageIsEmptyAndLoggedByAddress) {
    LoadAndWait(host_.Url() + "/help");
    // A good page is loaded first, so the empty list shows that its labels went and that the 404's
    // own body is not displayed.
    LoadAndWait(host_.Url() + "/gone");
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(view->GetUrl(), host_.Url() + "/gone");
}

}  // namespace
}  // namespace Tolva
