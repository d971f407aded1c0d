// The counter of one goal on the match screen. It keeps the board's count of that goal in step.
#pragma once

#include <string_view>

#include "engine/Widgets.h"

namespace Tolva {

class MatchManager;

class MatchCollectItem final : public Component {
public:
    int CollectID = 0;

    // What is still to be collected; on a gold level, what has been.
    int GetNum() const { return number; }
    void SetNum(int value);

    void SetCollectData(int ID, std::string_view spritename, int amount, MatchManager& match);
    // Adds to the number shown, as set-up does with the sum: the done mark comes only when the sum is 0 or less.
    void SetCollectGold(int ID, std::string_view spritename, int amount, MatchManager& match);

    // A goal piece, or a coin, has arrived.
    void SetAniCollectNumber();
    void SetAniCollectGold();
    // A goal piece counted where it stood, with no flight.
    void Count();

private:
    // Shows the number with the goal's picture, and no done mark.
    void Prepare(int ID, std::string_view spritename, MatchManager& match);
    void SetCollectFinishAni();

    Control<Sprite> Icon{this, "Icon"};
    Control<Node> SetNumberObj{this, "SetNumberObj"};
    Control<Label> count{this, "count"};
    Control<Node> WasBingo{this, "WasBingo"};
    Control<Animator> anmiator{this};
    Ref<MatchManager> matchmananger;
    int number = 0;
    Tween pop_;
};

}  // namespace Tolva
