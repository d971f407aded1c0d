// The story scripts of the cards, XML from the resource bundle.
#include "data/tables/CardStoryData.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

const FuzzTarget stories{"stories", [](std::string_view bytes) {
                             // The first byte picks the episode, as the card's story window asks for one at a time.
                             const int episode = bytes.empty() ? 1 : static_cast<unsigned char>(bytes[0]) % 8;
                             (void)CardStoryData::LoadResXmlConfig(bytes.substr(bytes.empty() ? 0 : 1), episode);
                         }};

}  // namespace
}  // namespace Tolva
