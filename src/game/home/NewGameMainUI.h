// The home of the first level: the partner says a line three times, and then a guide points at Play.
#pragma once

#include "core/tables/RowPtr.h"
#include "core/ui/UserControl.h"
#include "data/tables/Cards.h"

namespace Tolva {

class Live2DAniManager;
class UIMoveItem;

enum class FirstHomeEvent { Play = 0 };

class NewGameMainUI final : public UserControl {
public:
    // The partner slides in, and the speech bubble's clock starts again.
    void RefreshLive2D();

    void Update() override;

    RowPtr<CardDataVO> cd;

private:
    void InitializeComponent() override;
    void OnEnable() override;
    void StartLine();
    Routine TypeLine();

    Control<Live2DAniManager> ModelAni{this, "ModelAni"};
    Control<Node> MaskPlay{this, "MaskPlay"};
    Control<Button> PlayBtn{this, "PlayBtn"};
    Control<UIMoveItem> CardMoveItem{this, "CardMoveItem"};
    Control<Node> QiPaoObj{this, "QiPaoObj"};
    Control<Label> typeeffect{this, "typeeffect"};

    int count = 0;  // How many times the line has been typed out.
    bool canTime = false;
    float time = 0;
    bool canqipao = false;
    RoutineHandle typing_;
};

}  // namespace Tolva
