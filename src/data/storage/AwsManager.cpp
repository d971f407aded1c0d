/*
 * Turns the player record into a cloud document and back. Saves are queued under the account key
 * and end in a log line, while loads hand a CloudRead to the caller's action.
 */
#include "data/storage/AwsManager.h"

#include "data/storage/Uploads.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva::AwsManager {
namespace {

std::shared_ptr<CloudTable> context;
const ResetAtShutdown reset{context};

// The members removed here are computed again from the stored texts whenever a record is written,
// so the document loses nothing by leaving them out.
std::string DocumentOf(const RoleData& record) {
    Json document = ToJsonTree(record);
    for (const auto derived : {"GetTiLiMax", "GoodsList", "HeadGoodsList", "CardList", "YZData"})
        document.Remove(derived);
    return document.ToString();
}

CloudRead Failed(std::string_view why) {
    Log::Error(fmt::format("读取数据失败：{}", why));
    return {.failed = true};
}

// Keeps three outcomes apart: a failure, a player without a document (not failed, no record) and a
// record. A malformed document counts as a failure, so that it is not taken for a new player.
CloudRead Interpret(const std::optional<std::string>& document, const std::string& error) {
    if (!error.empty()) return Failed(error);
    if (!document) return {};
    auto record = RoleData::TryRead(*document);
    return record ? CloudRead{.record = std::move(record)} : Failed("the document is malformed");
}

}  // namespace

void Connect(std::shared_ptr<CloudTable> table) {
    context = std::move(table);
}

void SaveData(const RoleData& data) {
    Log::Info("云存档保存数据");
    // The document is built while the job is being queued, so later changes to the record do not
    // reach this write, and the job holds no reference to data.
    Uploads::CloudCopies.Add(data.accoundStr, [key = data.accoundStr, document = DocumentOf(data)](auto done) {
        Require(context, "no cloud table is connected");
        context->Save(key, document, [done](const std::string& error) {
            if (error.empty()) {
                Log::Info("云存档保存数据成功！！！！！");
            } else {
                Log::Error("保存数据失败：" + error);
            }
            // Runs after an error too: it reports that this write has ended, not that it
            // succeeded.
            done();
        });
    });
}

void LoadData(const std::string& id, std::function<void(const CloudRead&)> action) {
    if (!context) return action(Failed("no cloud table is connected"));
    context->Load(id, [action](const auto& document, const std::string& error) { action(Interpret(document, error)); });
}

}  // namespace Tolva::AwsManager
