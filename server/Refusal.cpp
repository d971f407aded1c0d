/*
 * Keeps the player's wording for refusals in one table of English and Japanese texts, looked up by
 * reason. Routes::Answer picks the language for the reply, while Refusal::what() takes the
 * English.
 */
#include "server/Refusal.h"

#include <map>

namespace Tolva {

const Bilingual& Explain(Reason reason) {
    using enum Reason;
    // Built on the first call, once even when threads race for it, and kept until the program
    // ends. That lets Explain return a reference, and Refusal::what() a bare pointer into the
    // text.
    static const std::map<Reason, Bilingual> texts{
        {BadRequest, {"The server could not handle that request.", "リクエストを処理できませんでした。"}},
        {UnknownAccount, {"The server does not know this account.", "アカウントが見つかりません。"}},
        {AccountTransferred, {"This account has moved to another device.", "このアカウントは引き継ぎ済みです。"}},
        {BadPassword, {"Use 8 to 16 letters or digits.", "英数字8〜16文字で入力してください。"}},
        {WrongTransferCode, {"The code or the password is wrong.", "コードまたはパスワードが違います。"}},
        {TooManyAttempts, {"Too many tries. Please wait a while.", "しばらく待ってからお試しください。"}},
        {CodeLocked,
         {"Too many wrong tries for this code. Get a new code on your old device.",
          "このコードは入力の誤りが多すぎるため使えません。前の端末で新しいコードを発行してください。"}},
        {BadGuildName, {"That name cannot be used.", "その名前は使えません。"}},
        {GuildNameTaken, {"That name is already taken.", "その名前はすでに使われています。"}},
        {TooManyGuilds, {"No more guilds can be founded.", "これ以上ギルドを作成できません。"}},
        {NoSuchGuild, {"That guild no longer exists.", "そのギルドは存在しません。"}},
        {GuildFull, {"That guild is full.", "そのギルドは満員です。"}},
        {LevelTooLow, {"Your level is not high enough.", "レベルが足りません。"}},
        {AlreadyInGuild, {"You are already in a guild.", "すでにギルドに参加しています。"}},
        {NotInGuild, {"You are not in that guild.", "そのギルドに参加していません。"}},
        {NotLeader, {"Only the leader can do that.", "リーダーだけが変更できます。"}},
        {AskedTooSoon, {"You cannot ask again yet.", "まだお願いできません。"}},
        {NoSuchMessage, {"That request has ended.", "この募集は終了しました。"}},
        {CannotHelp, {"You cannot help with that request.", "この募集にはこれ以上送れません。"}},
        {NothingToCollect, {"There is nothing to collect.", "受け取れるものがありません。"}},
    };
    // Throws std::out_of_range for a reason without a text, so a new Reason needs its entry above.
    // Refusal::what() is noexcept and comes through here, so a missing text would end the program
    // there.
    return texts.at(reason);
}

}  // namespace Tolva
