// The event manager's win streak.
#include <algorithm>
#include <vector>

#include "engine/base/Strings.h"
#include "features/events/ActivityMnager.h"
#include "features/events/EventStore.h"

namespace Tolva {

bool ActivityMnager::GetPlayContinueSuccessState() {
    if (!Global::CheckEventRealOpen(ActivityId::WinStreak)) return false;
    if (!playcontinuesuccessData) RefreshPlayContinueSuccessData();
    return true;
}

void ActivityMnager::RefreshPlayContinueSuccessData() {
    const bool firstUse = !playcontinuesuccessData;
    if (firstUse) {
        // The row is read on first use only, so later polls compare the record with the same
        // opening time.
        PlayContinueSuccessActData = Global::GetActivitySystemDataDict(ActivityId::WinStreak);
        playcontinuesuccessData = LoadEventRecord<PlayContinueSuccessData>();
    }
    const DateTime opened = PlayContinueSuccessActData->OpenTime;
    // A streak belongs to one opening of the event; a record from another opening starts again at
    // zero.
    if (!playcontinuesuccessData || playcontinuesuccessData->StartTime != opened) {
        playcontinuesuccessData = {.StartTime = opened};
    }
    if (firstUse) SaveEventRecord(playcontinuesuccessData);
}

int ActivityMnager::GetContinueSuccess() {
    return GetPlayContinueSuccessState() && playcontinuesuccessData ? playcontinuesuccessData->CurSuccess : 0;
}

std::string ActivityMnager::ToGetContinueLevel() {
    // This call comes before the row is tested because its open check is what loads the row and
    // the record.
    const int step = GetContinueSuccess();
    if (step <= 0 || !PlayContinueSuccessActData) return "";
    // A row with fewer steps than the streak has reached brings no bombs.
    const std::vector<std::string> steps = Split(PlayContinueSuccessActData->Params, '|');
    return step <= static_cast<int>(steps.size()) ? steps[step - 1] : "";
}

std::string ActivityMnager::ToNextContinueLevel() {
    if (!GetPlayContinueSuccessState()) return "";
    // The bombs must be read before the exchange below sets CurSuccess to 0, or the start would
    // bring none.
    const std::string bombs = ToGetContinueLevel();
    if (!playcontinuesuccessData) return bombs;
    PlayContinueSuccessData& streak = *playcontinuesuccessData;
    streak.Success = false;
    // The step moves from won to used: a streak at 3 becomes LastSuccess 3 and CurSuccess 0, and a
    // win in that level builds on the 3.
    streak.LastSuccess = std::exchange(streak.CurSuccess, 0);
    if (streak.LastSuccess > 0) SaveEventRecord(playcontinuesuccessData);
    return bombs;
}

void ActivityMnager::ToContinueSuccess() {
    if (!playcontinuesuccessData) return;
    PlayContinueSuccessData& streak = *playcontinuesuccessData;
    // One step above the step used at the start, up to Steps: 0 gives 1, 2 gives 3, and 4 stays at
    // 4. Calling this twice without a start between gives the same step, since LastSuccess does
    // not change.
    streak.CurSuccess = std::clamp(streak.LastSuccess, 0, PlayContinueSuccessData::Steps - 1) + 1;
    streak.Success = true;
    SaveEventRecord(playcontinuesuccessData);
}

}  // namespace Tolva
