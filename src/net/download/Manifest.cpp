/*
 * Reads the two XML manifests of resource files and decides from the first whether a file must be
 * downloaded. ReadManifest fills a map keyed by file name without extension, which the Get methods
 * look up. CalcCheckFileUrl compares an entry's digest with that of the saved copy and returns
 * either the local path or the web address. A manifest must be loaded before its lookups find
 * anything.
 */
#include "net/download/Manifest.h"

#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "net/records/HostRecords.h"

namespace Tolva {

Manifest Global::CacheFileMd5;
Manifest Global::CacheResFileMd5;

namespace {

const ResetAtShutdown reset{Global::CacheFileMd5, Global::CacheResFileMd5};

// No file has this digest, so testers always get the newest upload.
constexpr const char* TestDigest = "123";

std::string AttributeOf(pugi::xml_node entry, const char* name) {
    const pugi::xml_attribute attribute = entry.attribute(name);
    Require(attribute, "a manifest entry lacks {}", name);
    return attribute.value();
}

FileMd5Data ReadEntry(pugi::xml_node node) {
    const std::string file = AttributeOf(node, "FileName");
    const size_t dot = file.rfind('.');
    // The part before the last dot is checked by itself because it alone becomes the key and later
    // part of a path on disk: "icon.v2.png" is stored as "icon.v2".
    Require(dot != std::string::npos && IsPlainFileName(file) && IsPlainFileName(file.substr(0, dot)),
            "\"{}\" is not a file name with an extension", file);
    FileMd5Data entry{.FileName = file.substr(0, dot),
                      .FilePath = AttributeOf(node, "FilePath"),
                      .MD5 = AttributeOf(node, "MD5"),
                      .Size = ParseFloat(AttributeOf(node, "Size"))};
    if (file.ends_with(".ab")) {
        entry.Type = DownLoadType::AssetBundle;
    } else if (!file.ends_with(".png")) {
        // An unknown extension is only logged; the entry is kept with the type FileMd5Data starts
        // with, as for a .png.
        Log::Error("未知文件类型：" + file);
    }
    return entry;
}

// The old entries go first and a failure stops the reading, so after false the map holds just the
// entries before the bad one, not the former manifest.
bool ReadManifest(std::string_view xml, Manifest& manifest) try {
    manifest.clear();
    const pugi::xml_document document = Xml::Parse(xml, ManifestFile, pugi::parse_default | pugi::parse_comments);
    const pugi::xml_node root = document.child("Root");
    Require(root, "the manifest has no Root");
    for (const pugi::xml_node node : root.children()) {
        const FileMd5Data entry = ReadEntry(node);
        // Keys lack the extension, so "hero.png" and "hero.ab" count as the same entry and fail
        // the manifest.
        Require(manifest.emplace(entry.FileName, entry).second, "the manifest lists {} twice", entry.FileName);
    }
    Log::Info("初始化完Md5文件");
    return true;
} catch (const Fault& failure) {
    Log::Error(std::string("[Error]:") + failure.what());
    return false;
}

std::optional<FileMd5Data> Lookup(const Manifest& manifest, std::string_view name) {
    const auto found = manifest.find(name);
    // Returns a copy, which stays valid when the manifest is loaded again.
    return found == manifest.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

bool Global::LoadResXmlConfig(std::string_view xml) {
    const bool whole = ReadManifest(xml, CacheFileMd5);
    for (auto& [name, entry] : CacheFileMd5) {
        // Makes the path relative to HttpResourcesAddress, which CalcCheckFileUrl puts in front.
        // This also runs over the entries of a manifest that was read only in part.
        entry.FilePath = DownloadFolder + entry.FilePath;
        if (gameMode == GameMode::Test) entry.MD5 = TestDigest;
    }
    return whole;
}

std::optional<FileMd5Data> Global::GetCacheFileMd5(std::string_view FileName) {
    return Lookup(CacheFileMd5, FileName);
}

bool Global::LoadResFileMd5XmlConfig(std::string_view xml) {
    return ReadManifest(xml, CacheResFileMd5);
}

std::optional<FileMd5Data> Global::GetCacheResFileMd5(std::string_view FileName) {
    return Lookup(CacheResFileMd5, FileName);
}

std::string Global::CheckFile(std::string_view FileName, DownLoadType Type) {
    if (Type != DownLoadType::Textur2D && Type != DownLoadType::AssetBundle) {
        Log::Error(std::string("未处理类型：") + (Type == DownLoadType::AudioClip ? "AudioClip" : "Default"));
        Type = DownLoadType::Default;
    }
    const std::filesystem::path copy = ResManager::SavedPath(FileName, Type);
    // An empty text stands for no saved copy; CalcCheckFileUrl relies on that.
    return Files::Exists(copy) ? copy.string() : "";
}

std::string Global::CaclFileMD5(const std::filesystem::path& path) {
    return Codec::Md5(Files::Read(path));
}

std::string Global::CalcCheckFileUrl(const FileMd5Data& entry, bool& save) {
    const std::string local = CheckFile(entry.FileName, entry.Type);
    // The empty test comes first, so no digest is computed for a missing file. With a saved copy,
    // equal digests give its path and false; a differing one gives the web address and true,
    // telling the caller to store what it downloads.
    save = local.empty() || entry.MD5 != CaclFileMD5(local);
    return save ? HttpResourcesAddress + entry.FilePath : local;
}

}  // namespace Tolva
