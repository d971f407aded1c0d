/*
 * Keeps names from outside down to a single file, and gives pictures and sounds their extension.
 */
#include "core/resources/DownLoadType.h"

namespace Tolva {

bool IsPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the literal's full length, so the zero byte is searched for too.
    return !name.empty() && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

std::string Global::FileExtendedName(std::string_view name, DownLoadType type) {
    switch (type) {
    case DownLoadType::Textur2D: return std::string(name) + ".png";
    case DownLoadType::AudioClip: return std::string(name) + ".ogg";
    default: return std::string(name);
    }
}

}  // namespace Tolva
