// The shared context: addresses, build switches and the objects of the start scene, all set once at start-up.
// Tables, texts, the clock and the like add to the same namespace from headers of their own.
#pragma once

#include <memory>
#include <string>

#include "core/Edition.h"
#include "core/GData.h"
#include "engine/base/Ref.h"

namespace Tolva {

class Camera;
class MyAnchorCamera;
class Node;
class ResManager;
class StageSL;
class UserControl;

namespace Global {

extern std::string ip;
extern std::string LoginHttpPort;         // The address of the account requests.
extern std::string GateUrl;               // The address of the command protocol.
extern std::string HttpResourcesAddress;  // Ends in "/".
extern AppLanguages appLanguages;
extern GameMode gameMode;
extern std::string ABKeys;

extern Ref<StageSL> Stage;
extern Ref<Node> GameUIRoot;
extern Ref<Camera> GameCamera;
extern Ref<Camera> UICamera;
extern Ref<Tolva::MyAnchorCamera> MyAnchorCamera;
extern Ref<Node> MouseDownEffect;  // Its particles start whenever it is activated.
extern Ref<ResManager> GameResManager;
extern Ref<Node> GameScene;
extern Ref<Node> MatchGame;
// The two web views of the start scene, when its template has them; they carry a WebPage.
extern Ref<UserControl> NoticeUrlWindow;
extern Ref<UserControl> WebWindow;

extern bool DisableInput;  // Of the scene camera.
extern bool PreviewMode;
extern bool ShowGetMouseButtonDownEffect;
extern bool CanUseLogin;  // Whether the title screen accepts the start tap.
extern bool CanUpdate;    // Whether the resource host names another version than this one.

// Never null.
extern std::unique_ptr<GData> Data;

}  // namespace Global
}  // namespace Tolva
