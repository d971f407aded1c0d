// The lines of a card's story script. In the text fields, "0" means none, or keep the current one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

struct CardStoryData {
    int ID = 0;
    int IDType = 0;        // The episode.
    std::string RoleName;  // "0" is the player.
    std::string RoleColorBg, RoleTalk;
    int FontSize = 0;
    std::string MapName;  // A title card.
    int MapType = 0;      // The transition: 1 through black, 2 through white.
    std::string MapBg;
    int MapShake = 0;
    std::string Live2DLeftAID, LeftMood;
    int LeftSay = 0;
    std::string Live2DMidAID, MidMood;
    int MidSay = 0;
    std::string Live2DRightAID, RightMood;
    int RightSay = 0;
    std::string SeVoice, Bgm;

    // The lines of one episode. Throws on a malformed script.
    static std::vector<CardStoryData> LoadResXmlConfig(std::string_view XmlTxt, int idType);
};

namespace Global {

// Shows the player an error box and answers nothing when the script cannot be read.
std::optional<std::vector<CardStoryData>> GetCardStoryData(int cardid, int idtype);

}  // namespace Global
}  // namespace Tolva
