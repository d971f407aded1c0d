// The screen between the title and the home: loads both models of every card.
#pragma once

#include <memory>
#include <string>

#include "net/loading/BatchDownLoadResManager.h"
#include "net/loading/LoadingScreen.h"

namespace Tolva {

// Once it is done it says so in every frame, until its owner removes it.
class LoadingMap final : public LoadingScreen {
public:
    void Update() override;

    // Shows the picture "LoadingBg/<name>.jpg" and, when there is one, loads the models anew.
    void RefreshSprite(std::string name);

private:
    void InitializeComponent() override;
    void InitAllRes();
    void OnLoaderEvent(BatchEvent event);
    Routine InitLoadingBg(std::string PicName);

    Control<Picture> TipsTxture{this, "TipsTxture"};
    std::unique_ptr<BatchDownLoadResManager> loader_;
    RoutineHandle loading_;
    int DownLoadCount = 0;
    int DownLoadAllCount = 0;
    bool ResOK = false;
};

}  // namespace Tolva
