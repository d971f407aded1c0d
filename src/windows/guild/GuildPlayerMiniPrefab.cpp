/*
 * Fills one member row, taking both the place mark and the place number from `index`. The caller
 * therefore has to sort first, as GuildPage does. Each part is set or hidden on every call, so a
 * reused row shows nothing of the member before.
 */
#include "windows/guild/GuildPlayerMiniPrefab.h"

#include "core/text/Languages.h"
#include "core/ui/Pictures.h"
#include "data/tables/Goods.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

constexpr int LevelText = 160;
const Color LeaderColour{188 / 255.0f, 49 / 255.0f, 49 / 255.0f, 1};
const Color MemberColour{85 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};

}  // namespace

TOLVA_COMPONENT(GuildPlayerMiniPrefab);

void GuildPlayerMiniPrefab::SetData(int index, const std::any& data) {
    // Throws std::bad_any_cast if given anything but a PlayerMiniData.
    playerData = std::any_cast<PlayerMiniData>(data);
    NameLabel->SetColor(playerData.guildJobType == GuildLeaderJob ? LeaderColour : MemberColour);
    RankOneObj->SetActive(index == 0);
    RankTwoObj->SetActive(index == 1);
    RankThreeObj->SetActive(index == 2);
    // Index 3 is the fourth place: it turns this mark on and reads 4.
    RankOtherObj->SetActive(index > 2);
    RankLabel->SetNumber(index + 1);
    HeadIcon->SetSpriteName(playerData.cardID);
    // 0 is no frame. The id came from the server: an unknown one is logged, not put to the player as a broken table.
    const auto frame = playerData.headFrameID == 0 ? nullptr : Global::GetAllGoodsDataVO().Find(playerData.headFrameID);
    if (playerData.headFrameID != 0 && !frame) Log::Error("未知道具id：" + std::to_string(playerData.headFrameID));
    // Hides the frame for id 0 and for an unknown id alike, so a former member's frame does not
    // stay on the head.
    HeadFrameIcon->SetActive(frame != nullptr);
    if (frame) Global::SetAtlas(HeadFrameIcon, frame->PreviewAtlas, frame->Icon);
    NameLabel->SetText(playerData.name);
    LevelLabel->SetNumber(playerData.level);
    Global::GetLanguagesStr(LevelTxt, LevelText);
}

}  // namespace Tolva
