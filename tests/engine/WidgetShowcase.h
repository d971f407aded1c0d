// A popup with every kind of widget on it, in either language, for screenshots and for the real window.
#pragma once

#include <string>

#include "engine/Widgets.h"

namespace Tolva::WidgetShowcase {

// Filled by position below. All members are strings, so a swapped pair would compile and show up
// merely as wrong text; a new member needs its place in both languages.
struct Texts {
    std::string title, heading, body, placeholder, volume, play, off;
};

inline const Texts English{"Level 12",
                           "Every widget",
                           "Collect [d42a46]hearts[-] and [1b7fd4]stars[-] before your moves run out. Long lines "
                           "wrap inside their box.",
                           "Your name",
                           "Sound",
                           "Play",
                           "Off"};
inline const Texts Japanese{"レベル 12",
                            "すべての部品",
                            "手数がなくなる前に[d42a46]ハート[-]と[1b7fd4]スター[-]を集めよう。長い文は枠の中で"
                            "折り返します。",
                            "名前を入力",
                            "サウンド",
                            "プレイ",
                            "オフ"};

// The popup's controls are named for the tests: PlayButton, NameField, Volume, Progress, Goods.
std::string Xml(const Texts& texts);
// Makes the scene under `parent` and fills in what its templates leave to code.
Ref<Node> Make(const Texts& texts, NodeRef parent);

// The texts are pasted into attribute values as they stand, with no escaping. A double quote, an
// ampersand or a less-than sign in one of them would break the markup. The title and the
// placeholder do not pass through here; Make sets them on the finished nodes.
inline std::string Xml(const Texts& texts) {
    // The eight goods fill two rows of four. Four cells of 190 take 760 of the list's 800 width,
    // and -285 is one and a half cells left of the middle. Two rows need 380, more than the list's
    // height of 330, so there is something to scroll.
    return R"(
<Node name="Showcase">
  <Picture picture="Texture/MapBg/cardbg001" with="Stretch" cover="true"/>
  <Twinkles pos="0,600" area="900,300"/>
  <Popup size="940,1480" pos="0,-20">
    <Label name="Heading" style="Heading" text=")" +
           texts.heading + R"(" pos="0,590"/>
    <Label name="Body" style="Body" text=")" +
           texts.body + R"(" size="800,160" pos="0,470"/>
    <ScrollList name="Goods" size="800,330" pos="0,230">
      <Grid cell="190,190" columns="4" pos="-285,75">
        <Repeat each="gold stamina chest_gold gift_red booster_rocket booster_tnt booster_ball gold_bag">
          <Sprite with="Collider" sprite="CommonAtlas/square-cream" size="170,170">
            <Sprite sprite="GoodsAtlas/$each" size="130,130" fit="true"/>
            <Badge pos="56,-56" label="Count"/>
          </Sprite>
        </Repeat>
      </Grid>
    </ScrollList>
    <InputField name="NameField" placeholder="Placeholder" pos="0,0" size="760,110"/>
    <Label style="Body" text=")" +
           texts.volume + R"(" pivot="Left" pos="-380,-130"/>
    <SliderBar name="Volume" colour="blue" value="0.6" pos="90,-130" size="480,90"/>
    <Bar name="Progress" colour="gold" label="ProgressLabel" value="0.75" pos="0,-250" size="760,60"/>
    <Node pos="0,-400">
      <Sprite sprite="CommonAtlas/circle" color="#d8c9a8" size="120,120" pos="-300,0"/>
      <Sprite name="Timer" sprite="CommonAtlas/circle" color="#49b23a" size="120,120" pos="-300,0"
              fillFrom="Radial" fill="0.7"/>
      <Sprite sprite="CommonAtlas/toggle-on" pos="-110,0"/>
      <Sprite name="Spinner" with="SpriteAnimation" sprite="CommonAtlas/icon-back" prefix="icon-" fps="4"
              color="#2f7fd8" size="90,90" pos="70,0"/>
      <Sprite sprite="CommonAtlas/button-blue" grey="true" size="200,100" pos="270,0">
        <Label style="On-grey" text=")" +
           texts.off + R"(" fontSize="40" size="160,70"/>
      </Sprite>
    </Node>
    <TextButton name="PlayButton" label="PlayLabel" colour="green" text=")" +
           texts.play + R"(" fontSize="64" size="460,150" pos="0,-590"/>
  </Popup>
</Node>)";
}

inline Ref<Node> Make(const Texts& texts, NodeRef parent) {
    const Ref<Node> scene = Templates::Instantiate(Templates::Parse(Xml(texts), "WidgetShowcase"), parent);
    // The ribbon and its label are not in the markup above; they come with the Popup element, so
    // this path depends on how that element is built.
    scene->Find("Popup/PopupBody/Ribbon/TitleLabel")->GetComponent<Label>()->SetText(texts.title);
    const Ref<Node> popup = scene->Find("Popup/PopupBody");
    popup->GetComponentInChildren<TextInput>()->GetPlaceholder()->SetText(texts.placeholder);
    // Numbers the badges in the order the search returns them: 3, 6, 9 and so on up to 24 for the
    // eighth. The name compared is the one the Badge element gives as its label.
    int count = 1;
    for (const Ref<Label>& label : popup->GetComponentsInChildren<Label>()) {
        if (label->GetNode().GetName() == "Count") label->SetNumber(count++ * 3);
    }
    // Written by hand to agree with the bar's value of 0.75 in the markup; change both together.
    popup->Find("Progress/ProgressLabel")->GetComponent<Label>()->SetText("75%");
    return scene;
}

}  // namespace Tolva::WidgetShowcase
