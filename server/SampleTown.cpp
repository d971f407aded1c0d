/*
 * Fills an empty store with one sample guild for each pair of place and crew. For a guild, the
 * builder writes its row, then the players with their memberships, then the asks with their
 * helpers, because later rows need the ids that LastInsertId gives for earlier ones. One random
 * generator serves the whole town, so adding, removing or reordering a draw changes everything
 * drawn after it.
 */
#include "server/SampleTown.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/Random.h"
#include "net/records/GuildRecords.h"

namespace Tolva {
namespace {

constexpr int FewestMembers = 4;
constexpr int MostMembers = 12;
constexpr int MembersPerGuildLevel = 2;
constexpr int AsksPerGuild = 3;
constexpr int ChoosyGuildsOneIn = 4;
constexpr int ChoosyExtraLevels = 10;

class TownBuilder {
public:
    TownBuilder(Store& store, const ServerContent& content, bool japanese)
        : store_(store), content_(content), japanese_(japanese) {}

    void AddGuild(const Bilingual& place, const SampleCrew& crew) {
        // Draws from 4 to 12 members, then cuts the number to the guild limit.
        const int size = std::min(random_.Range(FewestMembers, MostMembers + 1), content_.limits.GuildMaxMember);
        const bool choosy = random_.Range(0, ChoosyGuildsOneIn) == 0;
        const int needLevel = content_.limits.GuildOpenLevel + (choosy ? ChoosyExtraLevels : 0);
        // The guild's level follows from its size by whole division: 9 members give level 4. A
        // choosy guild has type 0 and asks for 10 levels more than the others.
        store_.Run("INSERT INTO guilds (name, notice, icon, level, type, needLevel) VALUES (?, ?, ?, ?, ?, ?)",
                   {place.In(japanese_) + crew.name.In(japanese_), Pick(content_.notices), crew.icon,
                    size / MembersPerGuildLevel, choosy ? 0 : 1, needLevel});
        const int64_t guild = store_.LastInsertId();

        // A shuffled copy gives the members different entries of the list and leaves the content
        // alone. The content needs at least as many names as the guild has members, or at() below
        // throws and the whole town is undone.
        std::vector<Bilingual> names = content_.names;
        random_.Shuffle(names);
        std::vector<int64_t> members;
        for (int i = 0; i < size; ++i) {
            members.push_back(AddPlayer(names.at(i).In(japanese_), needLevel));
            // The first member becomes the leader.
            store_.Run("INSERT INTO members (player, guild, job, joinTime) VALUES (?, ?, ?, ?)",
                       {members.back(), guild, i == 0 ? GuildLeaderJob : 0, Store::Now()});
        }
        // Member i asks, and the i members before it have helped: member 1 has one helper, member
        // 2 two and member 3 three. Nobody helps with their own ask.
        for (int i = 1; i <= AsksPerGuild && i < size; ++i) AddAsk(members.at(i), {members.data(), size_t(i)});
    }

private:
    const std::string& Pick(const std::vector<Bilingual>& texts) { return random_.Pick(texts).In(japanese_); }

    int64_t AddPlayer(const std::string& name, int lowestLevel) {
        // Raised to a high power, so that few are near the top.
        const double standing = std::pow(random_.Unit(), 6);
        // With lowestLevel 20 and topLevel 1000, a draw of 0.5 gives a standing of about 0.016 and
        // level 35, while 0.9 gives about 0.53 and level 540. The guild's needLevel is passed as
        // the lowest, so members meet their own guild's demand as long as topLevel is not below
        // it.
        const int level = lowestLevel + static_cast<int>(standing * (content_.topLevel - lowestLevel));
        store_.Run("INSERT INTO players (name, signature, headIcon, level, isSample) VALUES (?, ?, ?, ?, 1)",
                   {name, Pick(content_.signatures), random_.Pick(content_.headIcons), level});
        return store_.LastInsertId();
    }

    void AddAsk(int64_t poster, std::span<const int64_t> helpers) {
        store_.Run("INSERT INTO asks (poster, sendTime) VALUES (?, ?)", {poster, Store::Now()});
        const int64_t ask = store_.LastInsertId();
        for (const int64_t helper : helpers) store_.Run("INSERT INTO helps (ask, helper) VALUES (?, ?)", {ask, helper});
    }

    Store& store_;
    const ServerContent& content_;
    bool japanese_;
    Random random_;
};

}  // namespace

void PopulateSampleTown(Store& store, const ServerContent& content, bool japanese) {
    store.Transaction([&] {
        // A single player of either kind is enough to leave the store alone. As the town is one
        // transaction, a failure halfway leaves no players behind, and the next start tries again.
        if (store.Number("SELECT count(*) FROM players") > 0) return;
        TownBuilder town(store, content, japanese);
        for (const Bilingual& place : content.places) {
            for (const SampleCrew& crew : content.crews) town.AddGuild(place, crew);
        }
    });
}

}  // namespace Tolva
