// An in-game page: fetches an HTML address and shows its headings, paragraphs and list items as scrolling text.
// A block that holds a link opens it when tapped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/http/Http.h"
#include "engine/scene/Node.h"
#include "engine/widgets/HtmlPage.h"

namespace Tolva {

class Label;

// Template: size="w,h" (the page area), color (of the text), linkColor.
class WebView final : public Component {
public:
    // Ready once it has made its scroll view; loads asked for before then wait for it.
    bool IsReady() const { return content_ != nullptr; }
    // Shows a new page; the old one stays until the new one has arrived. Each handler hears every new address.
    void Load(std::string url);
    void OnAddressChanged(std::function<void(const std::string& url)> handler);

    const std::string& GetUrl() const { return url_; }
    const HtmlPage& GetPage() const { return page_; }
    bool IsLoading() const { return request_ != 0; }

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(HtmlPage page);
    Ref<Label> AddBlock(const HtmlBlock& block, float top);

    Vec2 size_{900, 1200};
    Color textColor_{0.36f, 0.23f, 0.12f, 1};
    Color linkColor_{0.12f, 0.42f, 0.85f, 1};
    std::string url_;
    std::string pending_;  // Asked for before the view was ready.
    HtmlPage page_;
    HttpRequestId request_ = 0;
    std::vector<std::function<void(const std::string&)>> addressHandlers_;
    Ref<Node> content_;
};

}  // namespace Tolva
