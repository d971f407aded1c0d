// The expedition and its photo album.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class YuanZhengWindow;
class YZSelectCardWindow;
class YZGetPictWindow;
class YZPictWindow;

class ExpeditionRouter final : public Router {
public:
    using Router::Router;

    static constexpr int FinishNowPrice = 1800;  // Gold.

    void OpenYuanZhengWindow();
    void CloseYuanZhengWindow();
    void OpenYZSelectCardWindow(int cardid);
    void OpenYZGetPictWindow(int pictid, int addhgd, int goodid, int addgold, int mapid);
    void OpenYZPictWindow(int id);

    void RefreshWindows() override;

    WindowSlot<YuanZhengWindow> yuanZhengWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<YZSelectCardWindow> yzSelectCardWindow{*this};
    WindowSlot<YZGetPictWindow> yzGetPictWindow{*this};
    WindowSlot<YZPictWindow> yzPictWindow{*this};

private:
    void OnExpedition(const DPSelectedItemEventArgs& args);
    void ConfirmStart();
    void ConfirmFinishNow();
    void ShowTooFewCoins();
    // After the window closes: a finished expedition or a new photo lights the home's mark.
    void RefreshHomeMark();
};

}  // namespace Tolva
