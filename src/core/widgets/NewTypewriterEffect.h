// Reveals a text on its label one character at a time, and says when all of it shows.
#pragma once

#include <string>

#include "core/ui/UserControl.h"

namespace Tolva {

enum class TypewriterEvent { Finished = 0 };

// Template: on a Label.
class NewTypewriterEffect final : public UserControl {
public:
    static constexpr float stdInterval = 0.05f;

    // An empty text finishes at once.
    void StartChat(std::string txt);
    // Shows the whole text and reports Finished; owners call it to complete on a tap.
    void OnFinish();
    // Stops where it is.
    void OnStop();
    void SpeedUp(int rate) { Interval = stdInterval / static_cast<float>(rate); }

    bool IsRunning() const { return isActiveOJBK; }
    float Interval = stdInterval;

    void Update() override;

private:
    void InitializeComponent() override;

    Ref<Label> TextLabel;
    bool isActiveOJBK = false;
    float CurTime = 0;
    int CurPos = 0;  // Characters shown: whole code points, never half of a pair.
    std::u32string TempTest;
};

}  // namespace Tolva
