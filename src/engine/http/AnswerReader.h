// Reads one HTTP/1.1 response from the bytes of a connection as they arrive: the status line, the headers and the
// body by its length, in chunks, or up to the close. It reads a body whatever the status, also that of a 204 or 304,
// which HTTP says carry none and libcurl therefore never reads: some peers send one there all the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/http/Http.h"

namespace Tolva {

class AnswerReader {
public:
    enum class Progress { Reading, Done, Broken };

    // More bytes of the connection; `closed` when the peer has closed it after them.
    Progress Add(std::string_view bytes, bool closed);
    // Why the bytes are not a response, once Broken.
    const std::string& Problem() const { return problem_; }
    HttpResponse Take() { return std::move(response_); }

private:
    Progress ReadHead();
    Progress ReadBody(bool closed);
    Progress ReadChunks();
    Progress Broken(std::string problem);

    std::string bytes_;
    bool inBody_ = false;
    bool chunked_ = false;
    std::optional<size_t> length_;
    HttpResponse response_;
    std::string problem_;
};

// The bytes of a request with its body as they go on the wire, "Host" and "Content-Length" included.
std::string RequestBytes(const HttpRequest& request);

}  // namespace Tolva
