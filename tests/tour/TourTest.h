// The screenshot tour: every screen of the game in one edition, each saved under build/shots/<edition>/, with what
// went wrong on it (faults, assets and text ids not found, characters no font has, text that does not fit its box)
// gathered by screen so that one run lists every problem at once.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Edition.h"
#include "tests/game/RoadTest.h"

// Both editions, for INSTANTIATE_TEST_SUITE_P.
#define TOLVA_EDITIONS                                                 \
    testing::Values(Tolva::AppLanguages::EN, Tolva::AppLanguages::JP), \
        [](const auto& info) { return info.param == Tolva::AppLanguages::EN ? "English" : "Japanese"; }

namespace Tolva {

class TourTest : public RoadTest {
public:
    // For the tables of stops, which open their windows through these.
    using RoadTest::Do;
    // Makes a window from its template alone, on the game screen, for one that nothing in play opens.
    void OpenBare(std::string_view className);
    // For a window that changes after a delay: runs until it has settled, and notes it when it has not within so many
    // game seconds.
    void Settle(std::string_view name, const std::function<bool()>& settled, float patience = 10);

protected:
    // Shots go to <edition>, or to <edition>-<shape> for a window of another shape.
    explicit TourTest(AppLanguages edition, std::string_view shape = {}, Vec2i window = {});
    void TearDown() override;

    // "en" or "jp".
    static std::string EditionName(AppLanguages edition);
    // Saves the screen as <edition>/<name> and notes what went wrong on it since the last look.
    void Look(std::string_view name);
    // The same; a help page that came over the screen, as one does the first time, is looked at and put away first.
    void LookPastHelp(std::string_view name);
    // The same once the screen has settled.
    void LookSettled(std::string_view name, const std::function<bool()>& settled, float patience = 10);
    // Closes every window that was not open at the last Baseline(): as a player would, or else by taking it away.
    void Baseline();
    void CloseNew(bool asPlayer = true);

    std::vector<std::string> problems;
    const AppLanguages edition;
    const std::string shotFolder;

private:
    int faultsSeen_ = 0;
    std::set<std::string> missingSeen_;
    std::vector<std::string> baseline_;
};

}  // namespace Tolva
