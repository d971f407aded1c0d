// One mail of the game server's mail list.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace Tolva {

struct MailData {
    int64_t id = 0;
    std::string title;
    std::string context;    // The body.
    std::string emailTime;  // When it was sent.
    std::string eTime;      // When it expires.
    std::string goodstr;    // The attachment, as a reward text.

    JSON_FIELDS(id, title, context, emailTime, eTime, goodstr)
};

}  // namespace Tolva
