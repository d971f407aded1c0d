/*
 * Draws one head icon's cell and answers clicks on it. The lock mark is itself the lock state:
 * IsLocked reads whether LuckObj is active, so showing or hiding it changes what a click does. The
 * new-icon badge is kept in Preferences and so outlives the cell.
 */
#include "windows/profile/HeadFrameItem.h"

#include "core/text/Languages.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {

TOLVA_COMPONENT(HeadFrameItem);

// Goods id 12 gives "NewCardIconID12". Stored badges are found by this prefix, so changing it
// would lose them.
std::string HeadFrameItem::NewKey(int goodsId) {
    return "NewCardIconID" + std::to_string(goodsId);
}

bool HeadFrameItem::IsNew(int goodsId) {
    return Preferences::GetInt(NewKey(goodsId)) == 1;
}

// The row must not be empty, as it is read at once. Lock and selection marks are not touched here;
// the caller sets them.
void HeadFrameItem::InitHeadItem(RowPtr<GoodsDataVO> row) {
    gd = std::move(row);
    Name->SetText(Global::GetLanguagesStr(std::string_view(gd->Name)));
    RedObj->SetActive(IsNew(gd->ID));
    OnClick->SetOnClick(WhileAlive([this] {
        // A locked cell only reports its unlock text; it keeps its badge and is not selected.
        if (IsLocked()) return Raise(HeadFrameItemEvent::Locked, {.Text = gd->UnlockTxt});
        Raise(HeadFrameItemEvent::Chosen, {.GoodsID = gd->ID});
        ClearBadge();
    }));
}

void HeadFrameItem::ClearBadge() {
    Preferences::SetInt(NewKey(gd->ID), 0);
    RedObj->SetActive(false);
    SetSelect();
}

bool HeadFrameItem::IsLocked() const {
    return LuckObj->IsActiveSelf();
}

void HeadFrameItem::SetLuck() {
    LuckObj->SetActive(true);
    SelectObj->SetActive(false);
}

void HeadFrameItem::SetUnLuck() {
    LuckObj->SetActive(false);
}

// Selecting also takes the lock mark off, so the cell counts as unlocked afterwards.
void HeadFrameItem::SetSelect() {
    LuckObj->SetActive(false);
    SelectObj->SetActive(true);
}

void HeadFrameItem::SetUnSelect() {
    // A locked cell needs nothing here, since SetLuck has already hidden its selection mark.
    if (!IsLocked()) SelectObj->SetActive(false);
}

}  // namespace Tolva
