/*
 * Builds the PlayZone when the control loads and forwards scene clearing and the frame step to it;
 * while there is none, clearing does nothing and the step returns 0.
 */
#include "game/controller/GameManager.h"

#include "core/ui/SceneUtils.h"
#include "engine/base/Faults.h"
#include "game/controller/PlayZone.h"

namespace Tolva {

TOLVA_COMPONENT(GameManager);

void GameManager::InitializeComponent() {
    UserControl_Loaded();
}

void GameManager::UserControl_Loaded() {
    GamePlayZone = SceneUtils::NEW<PlayZone>();
    Require(GamePlayZone, "PlayZone has no template");
    Add(GamePlayZone);
}

void GameManager::ClearScene() {
    if (GamePlayZone) GamePlayZone->ClearScene();
}

int GameManager::onRenderScene() {
    return GamePlayZone ? GamePlayZone->onRenderScene() : 0;
}

}  // namespace Tolva
