// Waits until the resource host's version file can be read, whatever version it names.
#pragma once

#include "core/ui/UserControl.h"

namespace Tolva {

struct HttpResult;

enum class CheckVersionEvent { Read = 0 };

class CheckVersion final : public UserControl {
public:
    void Start() override;

private:
    void InitializeComponent() override;
    void CheckGameStart();
    void RequestFinished(const HttpResult& result);

    Control<Button> CloseBtn{this, "CloseBtn"};
    Control<Node> Obj{this, "Obj"};
};

}  // namespace Tolva
