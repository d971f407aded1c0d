/*
 * Checks that what tables, level files and story scripts name really exists in the packed content.
 * A Catalogue is built first, from the source rows, the boards and the output already written, so
 * this has to run after the steps that write resources and models. Each row, board or story line
 * then gets a RowCheck, which ties the lookups to a file and a place for its messages. Problems go
 * to the PackContext and checking carries on, so one run can report many of them.
 */
#include "tools/packer/tables/References.h"

#include <map>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "engine/render/ArtFile.h"
#include "tools/packer/PackContext.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;

// Values of the Type column in the Goods table that other columns insist on, such as a starting
// card that must be of type 3.
constexpr int CardGoods = 3, HeadIconGoods = 81;
// Files and sprites are looked up in this edition alone.
constexpr std::string_view DefaultEdition = PackEditions[0];

// What the packed content holds, to look names up in.
class Catalogue {
public:
    // Keeps pointers to the rows, so the tables must outlive the catalogue and stay unchanged. A
    // row whose ID is not a number is left out, since no reference could reach it, and of two rows
    // with the same ID the later one is found.
    Catalogue(PackContext& context, const SourceTables& tables, const std::vector<BoardFile>& boards)
        : context_(context) {
        for (const auto& [name, rows] : tables) {
            for (const SourceRow& row : rows) {
                if (const auto id = TryParseInt(row.cells["ID"].Text())) ids_[name][*id] = &row;
            }
        }
        for (const BoardFile& board : boards) boards_.insert(board.name);
        ReadAtlases();
    }

    // Null for an unknown table as well as for an unknown id.
    const SourceRow* Row(const std::string& table, int id) const {
        const auto rows = ids_.find(table);
        if (rows == ids_.end()) return nullptr;
        const auto row = rows->second.find(id);
        return row == rows->second.end() ? nullptr : row->second;
    }
    // Gives -1 when the goods do not exist, but 0 when they exist with an unreadable type, so
    // callers can tell a dangling id from an odd row.
    int GoodsType(int id) const {
        const SourceRow* row = Row("Goods", id);
        return row ? TryParseInt(row->cells["Type"].Text()).value_or(0) : -1;
    }
    bool HasBoard(const std::string& name) const { return boards_.contains(name); }
    // Asks what the context has written, not what lies in the source folders.
    bool HasResource(const std::string& path) const { return context_.Wrote(DefaultEdition, "Resources/" + path); }
    bool HasFile(const std::string& path) const { return context_.Wrote(DefaultEdition, "Files/" + path); }
    // In the named atlas, or in any when the name is empty.
    bool HasSprite(const std::string& atlas, const std::string& sprite) const {
        // The atlas is tested first because `at` throws for a name that is not in the map.
        if (!atlas.empty()) return sprites_.contains(atlas) && sprites_.at(atlas).contains(sprite);
        for (const auto& [name, names] : sprites_) {
            if (names.contains(sprite)) return true;
        }
        return false;
    }
    bool HasAtlas(const std::string& atlas) const { return sprites_.contains(atlas); }

private:
    void ReadAtlases() {
        const fs::path folder = context_.OutputFile(DefaultEdition, "Resources");
        // With no output folder the catalogue simply holds no sprites, and each sprite named is
        // then reported.
        if (!fs::exists(folder)) return;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const std::string path = "Resources/" + entry.path().lexically_relative(folder).generic_string();
            // An atlas that lies in the folder but that the context does not count as written is
            // skipped, so a leftover file cannot satisfy a reference.
            if (entry.path().extension() != ArtFile::AtlasExtension || !context_.Wrote(DefaultEdition, path)) continue;
            // The atlas goes by its file name without folder or extension. Two atlases of the same
            // name in different folders therefore share one set of sprites.
            const std::string name = entry.path().stem().string();
            for (const ArtFile::Entry& sprite : ArtFile::Parse(Files::Read(entry.path()), name).entries) {
                sprites_[name].insert(sprite.name);
            }
        }
    }

    PackContext& context_;
    // Table name, then ID, to a row that the caller owns.
    std::map<std::string, std::map<int, const SourceRow*>> ids_;
    std::set<std::string> boards_;
    std::map<std::string, std::set<std::string>> sprites_;
};

// The checks of one row, which report in its name.
class RowCheck {
public:
    // Keeps references to the file and the cells, so both must outlive the check; only `where` is
    // owned.
    RowCheck(PackContext& context, const Catalogue& catalogue, const fs::path& file, std::string where,
             const Json& cells)
        : context_(context), catalogue_(catalogue), file_(file), where_(std::move(where)), cells_(cells) {}

    std::string Text(std::string_view column) const { return cells_[column].Text(); }
    // A null cell counts as absent, just like a missing column.
    bool Has(std::string_view column) const { return cells_.Find(column) && !cells_[column].IsNull(); }

    // An id that did not parse is malformed, while one that is missing from the table or of
    // another type is dangling. A wanted type of 0 accepts goods of any type.
    void Goods(std::string_view column, std::optional<int> id, int wantedType = 0) const {
        if (!id) return Malformed(column, "is not a goods id");
        const int type = catalogue_.GoodsType(*id);
        if (type < 0) return Dangling(column, fmt::format("names the goods {}, which the goods table lacks", *id));
        if (wantedType != 0 && type != wantedType) {
            Dangling(column, fmt::format("names the goods {}, which is of type {}, not {}", *id, type, wantedType));
        }
    }
    // An absent cell passes, as the reference is optional; a cell that is present must hold a
    // number.
    void Goods(std::string_view column, int wantedType = 0) const {
        if (Has(column)) Goods(column, TryParseInt(Text(column)), wantedType);
    }
    // Pairs of goods id and count; "0" or nothing for none.
    void Rewards(std::string_view column, std::string_view text) const {
        if (text.empty() || text == "0") return;
        const std::vector<std::string> numbers = Split(text, ',');
        // An odd count is reported once for the whole cell and no pair is looked at, since it is
        // unclear which number is missing. It also keeps `i + 1` below in range.
        if (numbers.size() % 2 != 0)
            return Malformed(column, fmt::format("\"{}\" is not goods and counts in pairs", text));
        for (size_t i = 0; i < numbers.size(); i += 2) {
            // A bad count does not stop the check of its goods: for "1001,5,1002,x" the count x is
            // reported and both ids are still looked up.
            if (!TryParseInt(numbers[i + 1])) Malformed(column, fmt::format("\"{}\" is not a count", numbers[i + 1]));
            Goods(column, TryParseInt(numbers[i]));
        }
    }
    void Rewards(std::string_view column) const {
        if (Has(column)) Rewards(column, Text(column));
    }
    // A comma list of ids of another table; `none` is allowed and names nothing.
    void Ids(std::string_view column, const std::string& table, std::string_view kind,
             std::optional<int> none = std::nullopt) const {
        if (!Has(column)) return;
        for (const std::string& piece : Split(Text(column), ',')) Id(column, TryParseInt(piece), table, kind, none);
    }
    void Id(std::string_view column, std::optional<int> id, const std::string& table, std::string_view kind,
            std::optional<int> none = std::nullopt) const {
        if (!id) return Malformed(column, fmt::format("names no {}", kind));
        // When `none` is left out, a parsed id never equals it, so even 0 is looked up. When it is
        // 0, an id of 0 passes without a lookup.
        if (id != none && !catalogue_.Row(table, *id))
            Dangling(column, fmt::format("names the {} {}, which does not exist", kind, *id));
    }
    // Takes a comma list and reports each missing name by itself. Empty pieces, "0" and "none"
    // stand for no sprite.
    void Sprite(std::string_view column, const std::string& atlas = "") const {
        for (const std::string& sprite : Split(Text(column), ',')) {
            if (sprite.empty() || sprite == "0" || sprite == "none" || catalogue_.HasSprite(atlas, sprite)) continue;
            const std::string in = atlas.empty() ? "any atlas" : "the atlas " + atlas;
            Dangling(column, fmt::format("names the sprite \"{}\", which {} lacks", sprite, in));
        }
    }
    // A resource at folder + name + extension; "0" or nothing for none.
    void Resource(std::string_view column, std::string_view kind, std::string_view folder, std::string_view extension,
                  std::string_view name) const {
        if (name.empty() || name == "0") return;
        const std::string path = fmt::format("{}{}{}", folder, name, extension);
        if (!catalogue_.HasResource(path)) {
            Dangling(column, fmt::format("names the {} \"{}\", which does not exist", kind, path));
        }
    }
    // A model of the cast, which the game loads from its own bundle.
    void Model(std::string_view column) const {
        const std::string name = Text(column);
        if (name.empty() || name == "0") return;
        // Models are written under Files, not Resources, hence the other lookup.
        if (!catalogue_.HasFile(fmt::format("Live2D/{}_android.ab", name))) {
            Dangling(column, fmt::format("names the model \"{}\", which content/models lacks", name));
        }
    }
    // Takes the bare board name; the .json is added for the message alone.
    void Board(std::string_view column, const std::string& name) const {
        if (!catalogue_.HasBoard(name))
            Dangling(column, fmt::format("names the level file {}.json, which does not exist", name));
    }

    // For a readable value that names something absent. The context is told of these separately
    // from plain errors.
    void Dangling(std::string_view column, std::string_view what) const {
        context_.Dangling(file_, where_, fmt::format("{} {}", column, what));
    }
    // For a value that cannot be read in the form its column needs, whatever the content holds.
    void Malformed(std::string_view column, std::string_view what) const {
        context_.Error(file_, where_, fmt::format("{} {}", column, what));
    }

private:
    PackContext& context_;
    const Catalogue& catalogue_;
    const fs::path& file_;
    std::string where_;
    const Json& cells_;
};

// The extension of packed pictures, as resource paths spell it.
constexpr std::string_view Picture = ".picture";

// The meaning of Params depends on Type: rewards for 1, an album picture for 200, a card for 3 and
// a buff for 101. An unreadable type becomes 0, which matches none of them, so Params then goes
// unchecked.
void CheckGoods(const RowCheck& row) {
    const int type = TryParseInt(row.Text("Type")).value_or(0);
    if (type == 1) row.Rewards("Params");
    if (type == 200) row.Id("Params", TryParseInt(row.Text("Params")), "PictData", "album picture");
    if (type == CardGoods) row.Id("Params", TryParseInt(row.Text("Params")), "Card", "card");
    if (type == 101) {
        const std::vector<std::string> parts = Split(row.Text("Params"), ',');
        // "7,30" passes, while "7" or "7,x" does not. Just the form is checked; the buff id is not
        // looked up.
        if (parts.size() != 2 || !TryParseInt(parts[0]) || !TryParseInt(parts[1])) {
            row.Malformed("Params", "of a buff must be \"buff id,seconds\"");
        }
    }
    // A row with no preview atlas may take its icon from any atlas.
    const std::string atlas = row.Text("PreviewAtlas");
    row.Sprite("Icon", atlas);
}

void CheckCard(const RowCheck& row) {
    row.Goods("GetCardIcon", HeadIconGoods);
    // A reward of 0 means none here, whereas a label of 0 on the next line is looked up like any
    // other id.
    row.Ids("FavOtherReward", "Goods", "goods", 0);
    row.Ids("RoleXldLabel", "Languages", "text");
    row.Sprite("Icon");
    row.Resource("YuanZhengSD", "picture", "Texture/Yuanzheng/CardSD/", Picture, row.Text("YuanZhengSD"));
    row.Model("Live2DModelA");
    row.Model("Live2DModelC");
    // The three columns are parallel lists: StoryFavorable "10,20,30" calls for three entries in
    // StoryID and in StoryTitle. A row without StoryFavorable skips the comparison.
    const size_t steps = Split(row.Text("StoryFavorable"), ',').size();
    for (const std::string_view column : {"StoryID", "StoryTitle"}) {
        if (row.Has("StoryFavorable") && Split(row.Text(column), ',').size() != steps) {
            row.Malformed(column, "must have one entry for each of StoryFavorable");
        }
    }
}

// Both templates are optional, and the three sprite columns may draw on any atlas.
void CheckItem(const RowCheck& row) {
    row.Resource("PrefabPath", "template", "MatchThree/Prefabs/", ".xml", row.Text("PrefabPath"));
    row.Resource("AniEffectID", "template", "MatchThree/MatchEffect/", ".xml", row.Text("AniEffectID"));
    for (const std::string_view column : {"Icon", "CollectSprite", "Sprites"}) row.Sprite(column);
}

void CheckPhoto(const RowCheck& row) {
    row.Ids("GetCard", "Card", "card");
    // The background and the layers share a folder named by the row's PictPath.
    const std::string folder = "Texture/Yuanzheng/Photo/" + row.Text("PictPath") + "/";
    row.Resource("MapBg", "picture", folder, Picture, row.Text("MapBg"));
    const std::vector<std::string> layers = Split(row.Text("Icon"), ',');
    for (const std::string& layer : layers) row.Resource("Icon", "picture", folder, Picture, layer);
    // Point and Depth run parallel to the layers in Icon: two layers need four numbers in Point
    // and two in Depth. Only the number of entries is compared, not their values.
    if (Split(row.Text("Point"), ',').size() != 2 * layers.size())
        row.Malformed("Point", "needs an x and a y for each layer");
    if (Split(row.Text("Depth"), ',').size() != layers.size()) row.Malformed("Depth", "needs one depth for each layer");
}

void CheckAlbumPicture(const RowCheck& row) {
    row.Ids("GetCard", "Card", "card");
    row.Ids("PictList", "PhotoData", "photo");
    // An album picture comes as two files: for the icon 12, both 12.picture and 12g.picture must
    // exist.
    for (const std::string suffix : {"", "g"}) {
        row.Resource("Icon", "picture", "Texture/Yuanzheng/PictTitle/", Picture, row.Text("Icon") + suffix);
    }
}

// The photos are ids in PhotoData, while the title and the background are pictures from two
// different folders.
void CheckMap(const RowCheck& row) {
    row.Ids("PicList", "PhotoData", "photo");
    row.Resource("MapTitleIcon", "picture", "Language/Texture/", Picture, row.Text("MapTitleIcon"));
    row.Resource("MapBg", "picture", "Texture/MapBg/", Picture, row.Text("MapBg"));
}

// Serves both event level tables, whose rows share these columns. A HelpID of 0 stands for no help
// page.
void CheckEventLevels(const RowCheck& row) {
    row.Rewards("Rewards");
    row.Ids("HelpID", "HelpWindow", "help page", 0);
}

// The style columns of a text, which the game would otherwise only trip over when a label shows it.
void CheckText(const RowCheck& row) {
    const std::string colours = row.Text("FontColor");
    if (colours.empty() || colours == "0") return;
    for (const std::string& colour : Split(colours, ',')) {
        // Exactly six hex digits in either case, with no leading sign: "FF8800" passes, and
        // "#FF8800" fails for its seven characters.
        const bool hex = colour.size() == 6 && colour.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
        if (!hex) row.Malformed("FontColor", fmt::format("\"{}\" is not a colour of the form RRGGBB", colour));
    }
}

// The starting card is given as goods, so its id is looked up in Goods and must have the card
// type; it is not an id of the Card table.
void CheckParameters(const RowCheck& row) {
    row.Goods("InitCard", CardGoods);
    row.Rewards("InitGoods");
    if (row.Has("MatchBGM")) {
        for (const std::string& song : Split(row.Text("MatchBGM"), ',')) {
            row.Resource("MatchBGM", "music", "Audio/bgm/", ".ogg", song);
        }
    }
}

// Name holds one board and LevelName a comma list of them, and each must match a level file that
// was loaded.
void CheckLevelRow(const RowCheck& row) {
    row.Board("Name", row.Text("Name"));
    for (const std::string& name : Split(row.Text("LevelName"), ',')) row.Board("LevelName", name);
}

// The items of a level file, in its layers, goals, colours and spawn tables, and its reward.
void CheckBoard(PackContext& context, const Catalogue& catalogue, const BoardFile& board) {
    // The board's JSON stands in for a row's cells, so the same checks serve level files too.
    const RowCheck check(context, catalogue, board.source, board.name + ".json", board.json);
    // An id of 0 is an empty place and is skipped. An id that did not parse is not equal to 0, so
    // it goes on to Id and is reported as malformed. The first argument takes the place of a
    // column name in the message.
    const auto item = [&](std::string_view where, std::optional<int> id) {
        if (id != 0) check.Id(where, id, "GMatchItemData", "board item");
    };
    if (const Json* layers = board.json.Find("BoardListData")) {
        for (const std::string layer : {"3", "4", "5"}) {
            // Each member maps a cell to the item on it, so the message can name both the layer
            // and the cell.
            for (const auto& [cell, id] : (*layers)[layer].Members())
                item("layer " + layer + " at " + cell, id.AsInt());
        }
    }
    for (const std::string& id : Split(board.json["ClearData"]["MatchCollectID"].Text(), ',')) {
        // Empty pieces are dropped before parsing, or a goal without items would be reported as
        // malformed.
        if (!id.empty()) item("the goal", TryParseInt(id));
    }
    for (const std::string& id : Split(check.Text("LevelInitColor"), ',')) {
        if (!id.empty()) item("LevelInitColor", TryParseInt(id));
    }
    // Entries are parted by semicolons and their fields by commas, with the item ids in the third
    // field. From "1,2,301|302" the items 301 and 302 are checked, and an entry of fewer than
    // three fields is passed over.
    for (const std::string& entry : Split(check.Text("PriorityBuildItem"), ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        if (parts.size() < 3) continue;
        for (const std::string& id : Split(parts[2], '|')) item("PriorityBuildItem", TryParseInt(id));
    }
    check.Rewards("LevelAward");
}

// The cast that each line of a story script brings on stage.
void CheckStory(PackContext& context, const Catalogue& catalogue, const fs::path& file) {
    // Reads the source script with its translations still in it; just the model columns are
    // checked, so no edition has to be chosen.
    const pugi::xml_document script = Xml::Load(file);
    int number = 0;
    for (const pugi::xml_node line : script.document_element().children()) {
        // Comments and other nodes are not counted, so the number in a message is that of the
        // element and not of the line in the file.
        if (line.type() != pugi::node_element) continue;
        // The attributes are copied into a JSON object because RowCheck reads its cells from one.
        // It lives as long as the check that refers to it.
        Json cells = Json::Object();
        for (const pugi::xml_attribute attribute : line.attributes()) cells.Set(attribute.name(), attribute.value());
        const std::string where = fmt::format("line {} (ID {})", ++number, line.attribute("ID").value());
        const RowCheck check(context, catalogue, file, where, cells);
        for (const std::string_view slot : {"Live2DLeftAID", "Live2DMidAID", "Live2DRightAID"}) check.Model(slot);
    }
}

using Check = void (*)(const RowCheck&);

// Maps a table's name to the check for its rows, built on the first call. A new table goes
// unchecked until it is listed here. The lambdas capture nothing, which lets them convert to the
// plain function pointer.
const std::map<std::string, Check>& Checks() {
    static const std::map<std::string, Check> checks{
        {"Languages", CheckText},
        {"Goods", CheckGoods},
        {"Card", CheckCard},
        {"GMatchItemData", CheckItem},
        {"SystemParams", CheckParameters},
        {"GameMatchLevel", CheckLevelRow},
        {"Shop", [](const RowCheck& row) { row.Goods("GoodsID"); }},
        {"Mission", [](const RowCheck& row) { row.Rewards("RewardPar"); }},
        {"DailyMissionData", [](const RowCheck& row) { row.Rewards("RewardPar"); }},
        {"BattlePassData",
         [](const RowCheck& row) {
             row.Rewards("SimpleReward");
             row.Rewards("VipReward");
         }},
        {"ActivityCollectMission",
         [](const RowCheck& row) {
             // There is no value for "none" here, so each row must name an existing board item.
             row.Id("Target", TryParseInt(row.Text("Target")), "GMatchItemData", "board item");
             row.Rewards("Reward");
         }},
        {"ActivityEnterLevelOne", CheckEventLevels},
        {"ActivityEnterLevelTwo", CheckEventLevels},
        {"MapData", CheckMap},
        {"PhotoData", CheckPhoto},
        {"PictData", CheckAlbumPicture},
    };
    return checks;
}

}  // namespace

void CheckReferences(PackContext& context, const SourceTables& tables, const std::vector<BoardFile>& boards) {
    const Catalogue catalogue(context, tables, boards);
    for (const auto& [name, rows] : tables) {
        const auto check = Checks().find(name);
        // Tables with no check of their own are still in the catalogue, so others can refer to
        // them.
        if (check == Checks().end()) continue;
        for (const SourceRow& row : rows) {
            // A text cell is checked in the default edition; the other edition names the same things.
            const Json cells = row.For(DefaultEdition);
            // The RowCheck refers to `cells` and is gone by the end of this statement, before
            // `cells` is.
            check->second(RowCheck(context, catalogue, row.file, row.where, cells));
        }
    }
    // Boards and stories are checked whatever the tables hold, even those that no row mentions.
    for (const BoardFile& board : boards) CheckBoard(context, catalogue, board);
    for (const fs::path& story : context.Sources("stories", ".xml")) CheckStory(context, catalogue, story);
}

}  // namespace Tolva
