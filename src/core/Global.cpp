/*
 * Defines the shared settings, scene references and flags with the values they hold until start-up
 * changes them, and registers the settings, flags and player data for a reset at shutdown.
 */
#include "core/Global.h"

#include "engine/base/Shutdown.h"

namespace Tolva::Global {

std::string ip = "127.0.0.1";
std::string LoginHttpPort = "http://127.0.0.1:2023";
std::string GateUrl = "http://127.0.0.1:8085";
std::string HttpResourcesAddress = "http://127.0.0.1:8085/";
AppLanguages appLanguages = AppLanguages::JP;
GameMode gameMode = GameMode::Local;
std::string ABKeys;

Ref<StageSL> Stage;
Ref<Node> GameUIRoot;
Ref<Camera> GameCamera;
Ref<Camera> UICamera;
Ref<Tolva::MyAnchorCamera> MyAnchorCamera;
Ref<Node> MouseDownEffect;  // Its particles start whenever it is activated.
Ref<ResManager> GameResManager;
Ref<Node> GameScene;
Ref<Node> MatchGame;
Ref<UserControl> NoticeUrlWindow;
Ref<UserControl> WebWindow;

bool DisableInput = true;
bool PreviewMode = false;
bool ShowGetMouseButtonDownEffect = false;
bool CanUseLogin = true;
bool CanUpdate = false;

std::unique_ptr<GData> Data = std::make_unique<GData>();

namespace {

// Must stand below the variables: objects in one file are initialised in order, so these already
// hold their starting values.
const ResetAtShutdown resetSettings{ip, LoginHttpPort, GateUrl, HttpResourcesAddress, appLanguages, gameMode, ABKeys};
const ResetAtShutdown resetFlags{DisableInput, PreviewMode, ShowGetMouseButtonDownEffect, CanUseLogin, CanUpdate};
// Assigns into the existing object instead of replacing it, so Data keeps pointing at the same
// GData.
const ResetAtShutdown resetData{[] { *Data = {}; }};

}  // namespace
}  // namespace Tolva::Global
