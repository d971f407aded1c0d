/*
 * Turns one episode of a card's XML story script into a list of lines. The card id leads to the
 * card's row, the row's StoryData names the script, and the text from the resources bundle goes
 * through LoadResXmlConfig. Trouble on the way is thrown as a Fault, which GetCardStoryData turns
 * into a log entry, an error box and an empty optional.
 */
#include "data/tables/CardStoryData.h"

#include "data/prompts/Prompts.h"
#include "data/tables/Cards.h"
#include "data/tables/StartupTables.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

namespace Tolva {
namespace {

// Both parameters are the caller's lambdas, bound to one element. They throw on an absent
// attribute, so a single gap in a wanted line rejects the whole script.
CardStoryData ReadLine(const auto& text, const auto& number) {
    return {.ID = number("ID"),
            .IDType = number("IDType"),
            .RoleName = text("RoleName"),
            .RoleColorBg = text("RoleColorBg"),
            .RoleTalk = text("RoleTalk"),
            .FontSize = number("FontSize"),
            .MapName = text("MapName"),
            .MapType = number("MapType"),
            .MapBg = text("MapBg"),
            .MapShake = number("MapShake"),
            .Live2DLeftAID = text("Live2DLeftAID"),
            .LeftMood = text("LeftMood"),
            .LeftSay = number("LeftSay"),
            .Live2DMidAID = text("Live2DMidAID"),
            .MidMood = text("MidMood"),
            .MidSay = number("MidSay"),
            .Live2DRightAID = text("Live2DRightAID"),
            .RightMood = text("RightMood"),
            .RightSay = number("RightSay"),
            .SeVoice = text("SeVoice"),
            .Bgm = text("Bgm")};
}

}  // namespace

std::vector<CardStoryData> CardStoryData::LoadResXmlConfig(std::string_view XmlTxt, int idType) {
    // Comments and processing instructions are read too, since anything but a line inside <Root> spoils the script.
    const pugi::xml_document script =
        Xml::Parse(XmlTxt, "story script", pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
    Require(script.child("Root"), "The story script has no <Root>");

    std::vector<CardStoryData> lines;
    for (const pugi::xml_node element : script.child("Root").children()) {
        // parse_default drops text that is only whitespace, so indentation passes here, while
        // stray text or a comment stops the load.
        Require(element.type() == pugi::node_element, "Line {} of the story script is not an element",
                Xml::LineOf(XmlTxt, element));
        const auto text = [&](const char* name) -> std::string {
            // pugixml answers an absent attribute with an empty handle, so it is tested before its
            // value is read; an attribute that is present but empty passes as text.
            if (const auto attribute = element.attribute(name)) return attribute.value();
            Fail("Line {} of the story script has no {}", Xml::LineOf(XmlTxt, element), name);
        };
        const auto number = [&](const char* name) { return ParseInt(text(name)); };
        // Each line needs a readable IDType, but the other attributes are only checked for the
        // wanted episode. An episode without lines gives an empty list, not an error.
        if (number("IDType") == idType) lines.push_back(ReadLine(text, number));
    }
    return lines;
}

std::optional<std::vector<CardStoryData>> Global::GetCardStoryData(int cardid, int idtype) try {
    const std::string asset = GetCardDataVO(cardid)->StoryData + ".xml";
    const auto script = LoadBundleText(ResourcesBundle, asset);
    if (!script) Fail("There is no story script {}", asset);
    return CardStoryData::LoadResXmlConfig(*script, idtype);
} catch (const Fault& failure) {
    Log::Error(failure.what());
    Prompts::ConfigurationError("卡牌剧情表Error");
    return std::nullopt;
}

}  // namespace Tolva
