// One grant of goods. It works on copies of the player's three lists, which Commit writes back.
#pragma once

#include <vector>

#include "data/player/RoleData.h"
#include "data/tables/Goods.h"

namespace Tolva {

class GoodsGrant {
public:
    void Give(const GoodsDataVO& goods, int count);
    void Commit() const;

private:
    void GiveSingle(const GoodsDataVO& goods, int count, bool uploadGold);
    void GiveCard(const GoodsDataVO& goods);
    void GiveHeadIcon(int goodsId);
    void GiveItem(const GoodsDataVO& goods, int count);

    std::vector<GoodsData> items_ = Player().GetGoodsList();
    std::vector<CardData> cards_ = Player().GetCardList();
    std::vector<GoodsData> headIcons_ = Player().GetHeadGoodsList();
};

// The entry that the album keeps for a photo found now.
GoodsData NewAlbumEntry(int photoId);

}  // namespace Tolva
