// An on-screen log for developers, drawn with the debug GUI beside it: every line the engine's log hears.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Tolva {

class Console final : public Component {
public:
    struct ConsoleMessage {
        std::string message;
        std::string stackTrace;
        LogKind type = LogKind::Info;
    };

    static inline Console* instance = nullptr;

    // Past this many entries, the oldest hundred go at once.
    static constexpr size_t MaxEntries = 100;

    void HandleLog(std::string_view message, std::string_view stackTrace, LogKind type);
    // What the list draws: with `collapse`, a message equal to the one before it is left out.
    std::vector<const ConsoleMessage*> ShownEntries() const;

    std::vector<ConsoleMessage> entries;
    bool show = false;
    bool collapse = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // What a button or toggle shows, and what it says of itself while the pointer rests on it.
    struct Content {
        std::string_view text;
        std::string_view tooltip;
    };

    static constexpr float margin = 20;
    Vec2 scrollPos{0, 0};
    Rect windowRect;
    int listener_ = 0;
    Content clearLabel{"Clear", "Clear the contents of the console."};
    Content collapseLabel{"Collapse", "Hide repeated messages."};
};

}  // namespace Tolva
