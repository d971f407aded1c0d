// The way back home from wherever random input left the game.
#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/base/Faults.h"
#include "tools/driver/Driver.h"
#include "tools/driver/DriverCommand.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// The way out: so many taps at most, each given this long to take effect.
constexpr int WayOutTaps = 40;
constexpr float WayOutPatience = 1.5f;

// The beginnings of the names of controls that close, go back or lead on, in the order that a player who wants out
// would try them: a popup's close buttons, a screen's back button, a story's skip, the home tab, a help page's next
// ones, the board's menu (whose leave button is a "CloseBtn" in turn), the choice of a picker that has no close, and
// the mask around a tooltip, which closes it on a tap beside it.
const std::vector<std::string_view> WayOutNames = {"Close",    "Back",    "SkipBtn",   "MainBtn", "NextBtn",
                                                   "RightBtn", "MenuBtn", "SelectBtn", "MaskBtn"};

// The shown controls that a player who wants out would tap, the likeliest first and the topmost first among equals.
// A window that leaves nothing else to tap, such as a notice whose one button acknowledges it, is let go by that
// button.
std::vector<Ref<Node>> WayOutControls() {
    const std::vector<Ref<Node>> buttons = ReachableButtons();
    std::vector<Ref<Node>> controls;
    for (const std::string_view name : WayOutNames) {
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if ((*button)->GetName().starts_with(name)) controls.push_back(*button);
        }
    }
    if (controls.empty() && buttons.size() == 1) controls.push_back(buttons.front());
    return controls;
}

// Taps the close and back controls, the topmost first, until no window is open but the named ones and something
// takes input: "way-out GameMainUI MainTitleUI PlayZone ...", with the windows that the home screen itself shows.
// A board in the named windows counts as arrived at, and so does a guided board anywhere: their way on is a move.
Json WayOut(Driver& driver, const Arguments& arguments) {
    std::vector<std::string> allowed;
    for (size_t i = 0; i < std::max<size_t>(arguments.Count(), 1); ++i) allowed.push_back(arguments.Word(i));
    const auto arrived = [&] {
        const std::vector<std::string> open = OpenWindows();
        const auto isAllowed = [&](const std::string& name) {
            return std::ranges::find(allowed, name) != allowed.end();
        };
        // A guided first move holds everything else back: its way on is the move that it points at.
        if (FindOpen("SystemHelpPart") && FindOpen("MatchManager")) return true;
        // A board takes its input on its cells.
        return std::ranges::all_of(open, isAllowed) && (!ReachableButtons().empty() || FindOpen("MatchManager"));
    };
    int taps = 0;
    std::vector<std::string> tapped;
    // A player who is not let out by the likeliest control tries the next one when the same windows come back (a box
    // may let out only on its last button), and starts over once every control of those windows has been tried.
    std::map<std::vector<std::string>, std::vector<std::string>> tried;
    for (; taps < WayOutTaps && !driver.RunUntil(arrived, WayOutPatience); ++taps) {
        const std::vector<Ref<Node>> controls = WayOutControls();
        Require(!controls.empty(), "No way out: nothing to close over {}", fmt::join(OpenWindows(), ", "));
        std::vector<std::string>& triedHere = tried[OpenWindows()];
        auto next = std::ranges::find_if(controls, [&](const Ref<Node>& control) {
            return std::ranges::find(triedHere, control->GetPath()) == triedHere.end();
        });
        if (next == controls.end()) {
            triedHere.clear();
            next = controls.begin();
        }
        triedHere.push_back((*next)->GetPath());
        tapped.push_back((*next)->GetName());
        driver.Click(WindowRect(**next).Center());
    }
    Require(arrived(), "No way out in {} taps ({}): still open {}", taps, fmt::join(tapped, " "),
            fmt::join(OpenWindows(), ", "));
    return Json::Object({{"taps", taps}, {"windows", ToJsonTree(OpenWindows())}});
}

const DriverCommand commands[]{
    {"way-out", WayOut},
};

}  // namespace
}  // namespace Tolva
