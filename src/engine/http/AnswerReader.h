// Reads one HTTP/1.1 response from the bytes of a connection as they arrive: the status line, the headers and the
// body by its length, in chunks, or up to the close. It reads a body whatever the status, also that of a 204 or 304,
// which HTTP says carry none and libcurl therefore never reads: some peers send one there all the same.
// The heads of the interim answers, the head of the answer and its trailers have one bound between them; the body has
// its own, of a megabyte.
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
    enum class Part { Head, Body, ChunkSize, ChunkData, Trailers };

    Progress Read(bool closed);
    Progress ReadHead();
    Progress ReadBody(bool closed);
    Progress ReadChunks();
    Progress Broken(std::string problem);
    // Where `mark` next begins from the read position on, taking up the search where the last one for it gave up.
    size_t Find(std::string_view mark);
    // Whether that many more bytes of a head or of trailers keep within their bound; they are counted once `whole`.
    bool CountHead(size_t count, bool whole);

    std::string bytes_;
    size_t at_ = 0;        // Where reading goes on; the bytes before it have been read.
    size_t searched_ = 0;  // Where the search for the next mark goes on, past the read position.
    size_t headBytes_ = 0;
    Part part_ = Part::Head;
    std::optional<size_t> length_;
    size_t chunkLeft_ = 0;
    HttpResponse response_;
    std::string problem_;
};

// The bytes of a request with its body as they go on the wire, "Host" and "Content-Length" included.
std::string RequestBytes(const HttpRequest& request);

}  // namespace Tolva
