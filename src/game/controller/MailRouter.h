// The mail window.
#pragma once

#include <vector>

#include "data/records/MailData.h"
#include "game/controller/WindowSlot.h"

namespace Tolva {

class MailUIWindow;

class MailRouter final : public Router {
public:
    using Router::Router;

    void OpenMailWindow(const std::vector<MailData>& list);
    void CloseMailWindow();

    WindowSlot<MailUIWindow> mailWindow{*this, SceneUtils::WindowStack::Record};

private:
    // A claim only sends the request; the reward popup waits until the window reports Claimed, and
    // opens only for a text that isn't empty.
    void OnMailEvent(const DPSelectedItemEventArgs& args);
};

}  // namespace Tolva
