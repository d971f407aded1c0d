// What belongs to the current player. The one instance is Global::Data.
#pragma once

#include <memory>

namespace Tolva {

class GScene;

struct GameSettingData;
struct RoleData;

struct GData {
    std::shared_ptr<GScene> GameScene;
    std::shared_ptr<GameSettingData> SettingData;
    std::shared_ptr<RoleData> roleData;
    bool PlayGame = false;  // From leaving the title screen until the next restart.
};

}  // namespace Tolva
