// A card's episodes: locked until the favour and the episode before allow, then new, then read.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"

namespace Tolva {

class Picture;

// A row raises Play to its window, which raises Play to its owner; both carry IDType = episode, GoodsID = card.
enum class CardStoryTitleEvent { Close = 0, Play = 1 };
enum class CardStoryTitleItemEvent { Play = 0 };

class CardStoryTitleItem final : public UserControl {
public:
    int Cardid = 0;
    int StoryId = 0;
    Control<Picture> mainTexture{this, "mainTexture"};
    Control<Label> StoryNameLabel{this, "StoryNameLabel"};
    Control<Label> LikabilityLabel{this, "LikabilityLabel"};
    Control<Node> NewObj{this, "NewObj"};
    Control<Node> OldObj{this, "OldObj"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<Sprite> PlayBtnSprite{this, "PlayBtn"};
    Control<Label> PlayBtnLabel{this, "PlayBtnLabel"};
    Control<Node> LuckIconBg{this, "LuckIconBg"};

private:
    void InitializeComponent() override;
};

class CardStoryTitleWindow final : public UserControl {
public:
    void InitWindow(int cardID);

    RowPtr<CardDataVO> Data;
    Controls<CardStoryTitleItem> CardStoryTitleItemLists{this, "CardStoryTitleItemLists"};

private:
    void InitializeComponent() override;

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Sprite> roleSprite{this, "roleSprite"};
    Control<Picture> titleTexture{this, "titleTexture"};
};

}  // namespace Tolva
