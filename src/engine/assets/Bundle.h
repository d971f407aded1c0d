// An archive of named assets, as the packer writes it and the game loads it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

// Used when --bundle-key is not given. Scrambling keeps the files from casual eyes, no more.
inline constexpr std::string_view DefaultBundleKey = "tolva7";

class Bundle {
public:
    // Takes unscrambled bytes. Throws an error that names `fileName` when they are cut, damaged or no bundle.
    static Bundle FromBytes(std::string_view bytes, std::string_view fileName);
    std::string ToBytes() const;

    // XORs every byte with the key, repeated; doing it twice gives the bytes back.
    static std::string Scramble(std::string bytes, std::string_view key);

    // Names carry their extension ("Goods.json"). Replaces an asset of the same name.
    void Add(std::string name, std::string bytes);
    // Null when there is no such asset.
    const std::string* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace Tolva
