// Whether the current player owns a goods item, for scene objects that appear only then.
#pragma once

namespace Tolva::Global {

// False without a player record or an empty goods list.
bool GetSceneGoodsState(int goodsID);

}  // namespace Tolva::Global
