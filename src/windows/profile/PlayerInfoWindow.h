// The player's profile: name, id, signature, level and head icon, with the ways to change them.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"

namespace Tolva {

enum class PlayerInfoEvent { Close = 0, Rename = 1, HeadIcon = 2, Copied = 3, Signature = 4 };

class PlayerInfoWindow final : public UserControl {
public:
    // Head icon, name and signature again from the record.
    void RefreshData();

    RowPtr<CardDataVO> cd;  // The card the home shows.

private:
    void InitializeComponent() override;

    Control<Label> ui_playerName{this, "ui_playerName"};
    Control<Label> ui_playerIDLabel{this, "ui_playerIDLabel"};
    Control<Label> ui_playerDetail{this, "ui_playerDetail"};
    Control<Label> ui_playerLevel{this, "ui_playerLevel"};
    Control<Sprite> headIcon{this, "headIcon"};
    Control<Button> IDCopyBtn{this, "IDCopyBtn"};
    Control<Button> ChangeHeadBtn{this, "ChangeHeadBtn"};
    Control<Button> ChanegBtn{this, "ChanegBtn"};
    Control<Button> ChanegDetailBtn{this, "ChanegDetailBtn"};
    Control<Button> CloseBtn{this, "CloseBtn", Optional};
    Control<Button> CloseBtn1{this, "CloseBtn1"};
    Control<Node> RedObj{this, "RedObj"};
};

}  // namespace Tolva
