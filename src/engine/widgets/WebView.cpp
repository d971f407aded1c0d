/*
 * Fetches a page, parses it and lays its blocks out as labels in a scroll view. Awake builds that
 * view, and setting content_ is what makes the component ready; a Load before then only stores its
 * address, the last one winning. Load drops a running request, announces the new address and
 * starts the fetch, whose answer goes through Show to AddBlock. Tapping a linked block calls Load
 * again, which closes the circle.
 */
#include "engine/widgets/WebView.h"

#include "engine/base/Log.h"
#include "engine/templates/Attributes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"

namespace Tolva {
namespace {

constexpr float Margin = 24;  // Inside the page area, on each side.
constexpr float BlockGap = 18;

struct BlockLook {
    int fontSize;
    // Comes on top of BlockGap: a heading after a paragraph stands 18 + 22 = 40 below it.
    float gapAbove;
    std::string_view bullet;
};

BlockLook LookOf(HtmlBlock::Kind kind) {
    switch (kind) {
    case HtmlBlock::Kind::Title: return {60, 0, ""};
    case HtmlBlock::Kind::Heading: return {46, 22, ""};
    case HtmlBlock::Kind::Item: return {38, 0, "• "};
    case HtmlBlock::Kind::Paragraph: break;
    }
    return {38, 0, ""};
}

}  // namespace

TOLVA_COMPONENT(WebView);

void WebView::Configure(const Attributes& attributes) {
    attributes.Read("size", size_);
    attributes.Read("color", textColor_);
    attributes.Read("linkColor", linkColor_);
}

void WebView::Awake() {
    const std::string xml = fmt::format(
        R"(<ScrollView name="Scroll" size="{0},{1}" softness="0,14" padding="{2}"><Node name="Content"/></ScrollView>)",
        size_.x, size_.y, Margin);
    content_ = Templates::Instantiate(Templates::Parse(xml, "WebView"), GetNode())->Find("Content");
    // content_ is set by now, so this Load goes through instead of storing the address again.
    if (!pending_.empty()) Load(std::exchange(pending_, {}));
}

void WebView::OnDestroy() {
    if (request_) Http::Abort(std::exchange(request_, 0));
}

void WebView::OnAddressChanged(std::function<void(const std::string&)> handler) {
    addressHandlers_.push_back(std::move(handler));
}

void WebView::Load(std::string url) {
    if (!IsReady()) {
        pending_ = std::move(url);
        return;
    }
    if (request_) Http::Abort(std::exchange(request_, 0));
    url_ = std::move(url);
    // Handlers run from a copy, so one that registers another does not disturb the loop.
    const auto handlers = addressHandlers_;
    for (const auto& handler : handlers) handler(url_);
    request_ = Http::Get(url_, this, [this](const HttpResult& result) {
        request_ = 0;
        // An aborted fetch leaves the page on display as it is, whereas a failed one empties it
        // below.
        if (result.state == HttpState::Aborted) return;
        if (!result.IsSuccess()) {
            Log::Warning(fmt::format("the page {} did not load: {}", url_,
                                     result.response ? std::to_string(result.response->status) : result.error));
            return Show({});
        }
        Show(HtmlPage::Parse(result.response->body));
    });
}

void WebView::Show(HtmlPage page) {
    page_ = std::move(page);
    for (const Ref<Node>& block : content_->GetChildren()) block->Destroy();
    // The origin is the middle of the area with y up: at height 1200 the first block starts from
    // 600 - 24 = 576.
    float top = size_.y / 2 - Margin;
    for (const HtmlBlock& block : page_.blocks) {
        top -= LookOf(block.kind).gapAbove;
        const Ref<Label> label = AddBlock(block, top);
        // AddBlock has set the text by now; the height depends on it, as the label is made 0 high
        // and grows.
        top -= label->GetHeight() + BlockGap;
    }
    GetNode().Find("Scroll")->GetComponent<ScrollView>()->ResetPosition();
}

Ref<Label> WebView::AddBlock(const HtmlBlock& block, float top) {
    const BlockLook look = LookOf(block.kind);
    const std::string xml = fmt::format(R"(<Label size="{},0" pivot="Top" overflow="ResizeHeight" fontSize="{}"/>)",
                                        size_.x - 2 * Margin, look.fontSize);
    const Ref<Node> node = Templates::Instantiate(Templates::Parse(xml, "WebView block"), content_);
    const Ref<Label> label = node->GetComponent<Label>();
    // Brackets in a page's text are to be shown as they stand, not read as colour marks.
    label->SetMarkup(false);
    label->SetPivot(Pivot::TopLeft);
    node->SetLocalPosition({-size_.x / 2 + Margin, top});
    // Set here and not written into the template, where a quote or "<" from the page would break
    // the XML.
    label->SetText(std::string(look.bullet) + block.text);
    label->SetColor(block.link.empty() ? textColor_ : linkColor_);
    if (!block.link.empty()) {
        // Resolved while url_ is still this page's address; the next Load changes url_ before the
        // old blocks are gone.
        const std::string target = ResolveLink(url_, block.link);
        node->AddComponent<Button>()->SetOnClick(WhileAlive([this, target] { Load(target); }));
    }
    return label;
}

}  // namespace Tolva
