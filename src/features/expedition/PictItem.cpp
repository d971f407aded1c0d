/*
 * Fills the album's cells and turns a tap into a Chosen event carrying the ID that InitData stored
 * last. The mark for a new photo is not kept here but read from the preferences whenever a group
 * cell is filled.
 */
#include "features/expedition/PictItem.h"

#include <fmt/format.h>

#include "core/ui/Pictures.h"
#include "data/tables/ExpeditionTables.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace Tolva {
namespace {

constexpr std::string_view AlbumTitles = "Texture/Yuanzheng/PictTitle/";

}  // namespace

TOLVA_COMPONENT(PictCell);
TOLVA_COMPONENT(PictItem);
TOLVA_COMPONENT(PicTitlePrefab);

void PicTitlePrefab::InitializeComponent() {
    CellBtn->SetOnClick(WhileAlive([this] { Raise(PictItemEvent::Chosen, {.IDType = ID}); }));
}

void PicTitlePrefab::InitData(int mapId, std::string_view picture, std::string_view title, bool fresh) {
    ID = mapId;
    Global::GetTexture2D1(IconTexture, picture, AlbumTitles);
    TitleLabel->SetText(std::string(title));
    RedObj->SetActive(fresh);
}

// A photo is new while its preference holds 1. For "3,7" this reads Photo_3, then Photo_7, and
// stops at the first 1. YZPictWindow builds the same key to clear the mark, so the two formats
// must stay equal.
bool HasNewPhoto(std::string_view photoList) {
    for (const auto& id : Split(photoList, ',')) {
        if (Preferences::GetInt(fmt::format("Photo_{}", id)) == 1) return true;
    }
    return false;
}

void PictCell::InitializeComponent() {
    CellBtn->SetOnClick(WhileAlive([this] { Raise(PictItemEvent::Chosen, {.IDType = ID}); }));
}

void PictCell::InitData(const PictData& group) {
    ID = group.ID;
    Global::GetTexture2D1(IconTexture, group.Icon, AlbumTitles);
    Global::GetTexture2D1(IconTexture1, group.Icon + "g", AlbumTitles);
    SelectObj->SetActive(HasNewPhoto(group.PictList));
    NumberLabel->SetText(group.Name);
    SetActive(true);
}

// Hides the cells before a refill; InitData switches back on just those that get a group.
void PictItem::ResetItem() {
    for (const auto& cell : ListsItem) cell->SetActive(false);
}

}  // namespace Tolva
