/*
 * Turns the text of a level file into a board: the JSON is read into a file-shaped struct, its
 * settings are copied, and four numbered layers become maps from cell key to cell. LoadMatchData
 * fetches the text by name and passes it to GetMatchLevelData.
 */
#include "data/levels/MatchData.h"

#include "data/tables/StartupTables.h"
#include "engine/base/Json.h"

namespace Tolva {
namespace {

// The numbers are the keys of BoardListData. Layers 1 and 2 must be counted in the file but are
// not converted.
enum FileLayer { GridLayer = 0, BottomLayer = 3, MainLayer = 4, TopLayer = 5, LayerCount = 6 };

// A level file.
struct MatchEditorData : MatchSettings {
    OrderedMap<int, Json> BoardListData;

    JSON_FIELDS(X, Y, MatchType, MatchDifficultyType, ClearData, LevelInitColor, LevelInitWeight, LevelBackgroundSong,
                LevelBgPicture, LevelStartRandomItem, DisPropItem1, DisPropItem2, DisPropItem3, DisPropItem4,
                DisStartPropItem1, DisStarPropItem2, DisStarPropItem3, DisStarPropItem4, BoardListData, SpListMatchItem,
                LevelAward, RevivedNumber, PriorityBuildItem)
};

template <class Cell>
void ConvertLayer(const MatchEditorData& file, FileLayer number, OrderedMap<std::string, Cell>& cells) {
    const Json* layer = file.BoardListData.Find(number);
    // The count of six does not prove that this number is among the keys, so each layer is checked
    // again here.
    Require(layer, "The level file lacks layer {}", static_cast<int>(number));
    // Keys are taken over as written, so the file has to use the form of CellKey: "3,5" with value
    // 7 becomes the cell at column 3, row 5 holding 7.
    for (const auto& [key, value] : layer->Members()) cells.Add(key, {value.AsInt()});
}

}  // namespace

void MatchClearData::Fields(JsonFields& field) {
    MAP_FIELDS(Limt, MatchCollectID, MatchCollectCount, ClearStepOrTimeNumbers);
}

std::string CellKey(int x, int y) {
    return fmt::format("{},{}", x, y);
}

MatchData Global::GetMatchLevelData(std::string_view jsondata) {
    // Every member as written, so that a cell written twice in a layer keeps its first value when converted.
    const auto file = FromJsonTree<MatchEditorData>(Json::ParseEveryMember(jsondata));
    Require(file.BoardListData.size() >= LayerCount, "The level file must have six layers");
    // Copies just the shared settings; the layers start empty.
    MatchData board{file};
    ConvertLayer(file, GridLayer, board.GridData);
    ConvertLayer(file, BottomLayer, board.bottomBoardData);
    ConvertLayer(file, MainLayer, board.BoardData);
    ConvertLayer(file, TopLayer, board.TopBoardData);
    return board;
}

std::optional<MatchData> Global::LoadMatchData(std::string_view name) {
    const auto file = LoadBundleText(LevelBundle, fmt::format("{}.json", name));
    if (!file) return std::nullopt;
    try {
        return GetMatchLevelData(*file);
    } catch (const Fault& failure) {
        // Adds the file's name to the message. A missing file gives nothing, but a malformed one
        // is a failure.
        Fail("{}.json: {}", name, failure.what());
    }
}

}  // namespace Tolva
