// The bytes of a connection that a request reads its answer from itself: an HTTP head, then a body by its length,
// in chunks or up to the close.
#include <algorithm>

#include "engine/http/AnswerReader.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

const FuzzTarget httpAnswers{"http-answers", [](std::string_view bytes) {
                                 AnswerReader reader;
                                 // In pieces of varying size, as the connection hands them over, then the close.
                                 size_t at = 0;
                                 AnswerReader::Progress progress = AnswerReader::Progress::Reading;
                                 for (size_t piece = 1; progress == AnswerReader::Progress::Reading;
                                      piece = piece * 3 % 61 + 1) {
                                     const std::string_view part = bytes.substr(std::min(at, bytes.size()), piece);
                                     at += piece;
                                     progress = reader.Add(part, at >= bytes.size());
                                 }
                                 const HttpResponse response = reader.Take();
                                 FuzzTarget::Expect(response.body.size() <= bytes.size(), "no body beyond the bytes");
                             }};

}  // namespace
}  // namespace Tolva
