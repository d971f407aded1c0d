/*
 * Walks through the game's screens, saves a shot of each and gathers what went wrong into one list
 * that TearDown() checks at the end. Look() does the gathering: it compares the shared fault and
 * label records with what earlier looks have already noted, so each problem is filed under the
 * screen where it first showed.
 */
#include "tests/tour/TourTest.h"

#include <algorithm>

#include "core/ui/SceneUtils.h"
#include "core/ui/UserControl.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/LabelProblems.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {

TourTest::TourTest(AppLanguages edition, std::string_view shape, Vec2i window)
    : edition(edition),
      shotFolder(shape.empty() ? EditionName(edition) : fmt::format("{}-{}", EditionName(edition), shape)) {
    options.game.edition = edition;
    if (window != Vec2i(0, 0)) options.game.windowSize = window;
    // These records outlast a single test, so they are emptied here to agree with faultsSeen_,
    // which starts at 0.
    Faults::Reset();
    LabelProblems::Reset();
}

std::string TourTest::EditionName(AppLanguages edition) {
    return edition == AppLanguages::JP ? "jp" : "en";
}

void TourTest::Look(std::string_view name) {
    const std::filesystem::path file = BuildFolder() / "shots" / shotFolder / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    // Drawing the frame is what lets every label on it look at itself.
    Renderer::SaveScreenshot(file);

    // The count runs on from screen to screen, so only the difference is reported: 2 seen before
    // and 5 now makes 3.
    if (Faults::Count() > faultsSeen_) {
        problems.push_back(
            fmt::format("{}: {} fault(s), the last: {}", name, Faults::Count() - faultsSeen_, Faults::Last()));
        faultsSeen_ = Faults::Count();
    }
    for (const std::string& missing : Faults::Missing()) {
        // Missing names also stay listed, and insert() succeeds just once for each, so later
        // screens do not repeat them.
        if (missingSeen_.insert(missing).second) problems.push_back(fmt::format("{}: missing {}", name, missing));
    }
    for (const std::string& line : Split(LabelProblems::Describe(), '\n')) {
        if (!line.empty()) problems.push_back(fmt::format("{}: {}", name, line));
    }
    LabelProblems::Reset();
}

void TourTest::LookPastHelp(std::string_view name) {
    if (const Ref<Component> help = FindOpen("HelpUIWindow")) {
        Look(fmt::format("{}-help", name));
        help->GetNode().Destroy();
        Do("wait 0.3");
    }
    Look(name);
}

void TourTest::Settle(std::string_view name, const std::function<bool()>& settled, float patience) {
    // Running out of patience is noted and does not stop the tour, so the screens after it are
    // still seen.
    if (!Game().RunUntil(settled, patience)) problems.push_back(fmt::format("{}: not settled in {} s", name, patience));
}

void TourTest::LookSettled(std::string_view name, const std::function<bool()>& settled, float patience) {
    Settle(name, settled, patience);
    Look(name);
}

void TourTest::Baseline() {
    baseline_ = OpenWindows();
}

void TourTest::CloseNew(bool asPlayer) {
    // Windows are told apart by name, so a second one with a name from the baseline does not count
    // as new.
    const auto isNew = [&](const std::string& open) { return std::ranges::find(baseline_, open) == baseline_.end(); };
    // First as the close button would, so that each owner puts back what the window took away (the home screen
    // hides behind some); then whatever stayed open, or opened in its place, goes.
    for (const std::string& open : OpenWindows()) {
        if (!isNew(open) || !asPlayer) continue;
        // Looked up afresh, since closing one window may have taken another on the list with it.
        if (const Ref<UserControl> window = FindOpen(open).As<UserControl>()) window->Raise(WindowEvent::Close);
    }
    Do("wait 0.1");
    for (const std::string& open : OpenWindows()) {
        if (!isNew(open)) continue;
        if (const Ref<Component> window = FindOpen(open)) window->GetNode().Destroy();
    }
    Do("wait 0.1");
}

void TourTest::OpenBare(std::string_view className) {
    const Ref<Node> window = SceneUtils::CreateWindowNode(std::string(className), SceneUtils::WindowStack::Skip);
    Require(window, "{} has no template", className);
    // The new window is not on the screen until it is added to the zone's root.
    Zone().Root->Add(window);
}

void TourTest::TearDown() {
    // A last look picks up whatever happened after the final named screen, so it must come before
    // the check.
    Look("at-the-end");
    EXPECT_THAT(problems, testing::IsEmpty()) << "on the tour of " << shotFolder << ":\n" << Join(problems, "\n");
    Faults::Reset();
    LabelProblems::Reset();
}

}  // namespace Tolva
