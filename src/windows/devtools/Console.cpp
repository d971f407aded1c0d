/*
 * Collects log lines while enabled and draws them each frame in a debug window. OnEnable and
 * OnDisable attach and detach the log listener, HandleLog stores what it hears, and LateUpdate
 * draws what ShownEntries picks. Collapsing only affects the drawing, so the stored entries stay
 * complete and reappear when it is turned off.
 */
#include "windows/devtools/Console.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/widgets/DebugGui.h"

namespace Tolva {
namespace {

constexpr std::string_view Title = "Console";
const Color Red{1, 0, 0, 1};
const Color Yellow{1, 235.0f / 255, 4.0f / 255, 1};
constexpr int FontSize = 15;
constexpr float BottomRoom = 80;
constexpr float ButtonRow = 40;  // Pixels kept below the list for the clear button and the collapse toggle.

bool IsError(LogKind kind) {
    return kind == LogKind::Error || kind == LogKind::Exception;
}

}  // namespace

TOLVA_COMPONENT(Console);

void Console::Awake() {
    instance = this;
    // The size is read once, here. An 800 by 600 screen gives corners (20, 20) and (780, 540), an
    // area of 760 by 520.
    const Vec2i screen = Screen::GetWindowSize();
    // From (20, 20), the screen's width less 40 and its height less 80.
    windowRect = {{margin, margin}, {screen.x - margin, screen.y - BottomRoom + margin}};
}

void Console::OnEnable() {
    listener_ = Log::AddListener([this](std::string_view line, LogKind kind) { HandleLog(line, "", kind); });
}

// The listener holds this object, so it must go before the console does. Lines logged while
// disabled are not collected.
void Console::OnDisable() {
    Log::RemoveListener(listener_);
    listener_ = 0;
}

void Console::OnDestroy() {
    // Another console may have taken over the instance in its own Awake, and that one must stay.
    if (instance == this) instance = nullptr;
}

void Console::HandleLog(std::string_view message, std::string_view stackTrace, LogKind type) {
    entries.push_back({std::string(message), std::string(stackTrace), type});
    // The 101st entry pushes out the hundred before it and remains alone.
    if (entries.size() > MaxEntries) entries.erase(entries.begin(), entries.begin() + MaxEntries);
}

// Only neighbours are compared, and only by message: A, A, B, A is drawn as A, B, A. The pointers
// lead into entries and hold only until it next changes.
std::vector<const Console::ConsoleMessage*> Console::ShownEntries() const {
    std::vector<const ConsoleMessage*> shown;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (collapse && i > 0 && entries[i].message == entries[i - 1].message) continue;
        shown.push_back(&entries[i]);
    }
    return shown;
}

void Console::LateUpdate() {
    const Ref<DebugGui> gui = GetNode().GetComponent<DebugGui>();
    if (!gui) return;
    // Begin and End run even while the window is hidden, so they stay paired.
    gui->Begin();
    if (show) {
        windowRect = gui->BeginWindow(windowRect, Title);
        gui->BeginScrollView(scrollPos, ButtonRow);
        for (const ConsoleMessage* entry : ShownEntries()) {
            const Color color = IsError(entry->type) ? Red : entry->type == LogKind::Warning ? Yellow : White;
            gui->Label(entry->message, color, FontSize);
            if (IsError(entry->type)) {
                gui->Label("-------", color, FontSize);
                gui->Label(entry->stackTrace, color, FontSize);
                gui->Label("-------", color, FontSize);
            }
        }
        gui->EndScrollView();
        gui->BeginHorizontal();
        // Clearing comes after the list has been drawn, when the pointers from ShownEntries are no
        // longer used.
        if (gui->Button(clearLabel.text, clearLabel.tooltip)) entries.clear();
        collapse = gui->Toggle(collapse, collapseLabel.text, collapseLabel.tooltip);
        gui->EndHorizontal();
        gui->EndWindow();
    }
    gui->End();
}

}  // namespace Tolva
