/*
 * Parses an HTTP/1.1 response piece by piece and builds the raw bytes of a request. `Add` appends
 * to one buffer, lets `Read` go as far as the bytes allow, then drops what was consumed. The head
 * comes first and decides how the body is read: by chunks, by length or up to the close. `part_`,
 * `at_` and `searched_` carry the position from one call to the next, so a pause at any byte
 * resumes where it stopped.
 */
#include "engine/http/AnswerReader.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";
// The answers read this way are small, and one is read as a whole within a frame once it is in: a megabyte of JSON
// takes some 20 ms, and more than that is refused, so that no peer can hold up a frame for long.
constexpr size_t MaxBodyBytes = 1 << 20;
constexpr size_t MaxHeadBytes = 64 << 10;

// Reads the leading digits and stops at the first other character: "1A " in base 16 gives 26. Text
// that begins with no digit, or a number too large for size_t, gives nothing.
std::optional<size_t> ParseSize(std::string_view text, int base) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

// A part the URL lacks comes back as an empty string. libcurl allocates the text, so it is copied
// before `curl_free` releases it.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* found = nullptr;
    if (curl_url_get(url, part, &found, 0) != CURLUE_OK) return "";
    std::string text = found;
    curl_free(found);
    return text;
}

}  // namespace

AnswerReader::Progress AnswerReader::Add(std::string_view bytes, bool closed) {
    bytes_.append(bytes);
    const Progress progress = Read(closed);
    // What has been read goes, once for all the bytes added, so that nothing is moved more than once.
    bytes_.erase(0, at_);
    // `searched_` is an index into the same buffer, so it shifts with the erased front: with `at_`
    // 100 and `searched_` 140 it becomes 40.
    searched_ = searched_ > at_ ? searched_ - at_ : 0;
    at_ = 0;
    return progress;
}

// A finished head falls through to the body at once, since one batch of bytes may hold both. For
// heads and chunks a close while still reading is an error; `ReadBody` gets `closed` itself,
// because there the close can be the proper end.
AnswerReader::Progress AnswerReader::Read(bool closed) {
    if (part_ == Part::Head) {
        if (const Progress head = ReadHead(); head != Progress::Done) {
            return head == Progress::Reading && closed ? Broken("the connection closed within the head") : head;
        }
    }
    if (part_ != Part::Body) {
        const Progress chunks = ReadChunks();
        return chunks == Progress::Reading && closed ? Broken("the connection closed within the body") : chunks;
    }
    return ReadBody(closed);
}

// Consumes one complete head per pass. While a head is incomplete `at_` stays at its start, so
// nothing of it is parsed twice.
AnswerReader::Progress AnswerReader::ReadHead() {
    // Interim answers, such as 100 Continue, come before the real one.
    while (true) {
        // Five bytes are enough to turn away a peer that speaks something else, without waiting
        // for an empty line that may never come.
        if (const std::string_view rest = std::string_view(bytes_).substr(at_);
            rest.size() >= 5 && !rest.starts_with("HTTP/")) {
            return Broken("the answer is no HTTP");
        }
        const size_t end = Find(HeadEnd);
        // Without an end in sight everything received so far counts, so an endless head is refused
        // while it is still arriving. A finished interim head of 25 bytes leaves 65511 for those
        // after it.
        const size_t headEnd = end == std::string::npos ? bytes_.size() : end + HeadEnd.size();
        if (!CountHead(headEnd - at_, end != std::string::npos)) return Broken("the head of the answer is too long");
        if (end == std::string::npos) return Progress::Reading;

        const std::vector<std::string> lines = Split(std::string_view(bytes_).substr(at_, end - at_), LineEnd);
        at_ = headEnd;
        const std::string_view status = lines[0];
        const size_t afterVersion = status.find(' ');
        // In "HTTP/1.1 200 OK" the first space is at 8, the code at 9 to 11 and the second space
        // at 12, after which comes the message. With no second space the message stays empty.
        const auto code =
            afterVersion == std::string_view::npos ? std::nullopt : TryParseInt(status.substr(afterVersion + 1, 3));
        if (!code) return Broken(fmt::format("\"{}\" is no status line", status));
        // Replaces the whole response, so that no header of an interim answer is left in the real
        // one.
        response_ = {.status = *code};
        if (const size_t afterCode = status.find(' ', afterVersion + 1); afterCode != std::string_view::npos) {
            response_.message = Trim(status.substr(afterCode));
        }
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            const size_t colon = line.find(':');
            if (colon != std::string_view::npos) {
                response_.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
            }
        }
        if (response_.status >= 100 && response_.status < 200) continue;
        break;
    }
    // Chunking takes precedence, and a Content-Length beside it is ignored. With neither,
    // `length_` stays empty and the body runs to the close.
    const bool chunked = ToLower(response_.Header("Transfer-Encoding")).find("chunked") != std::string::npos;
    part_ = chunked ? Part::ChunkSize : Part::Body;
    if (const std::string length = response_.Header("Content-Length"); !chunked && !length.empty()) {
        length_ = ParseSize(length, 10);
        if (!length_) return Broken(fmt::format("\"{}\" is no length", length));
    }
    return Progress::Done;
}

// Leaves the body in the buffer until it is complete, so `count` is all that has come after the
// head.
AnswerReader::Progress AnswerReader::ReadBody(bool closed) {
    const size_t count = bytes_.size() - at_;
    if (count > MaxBodyBytes) return Broken("the body is too long");
    if (length_) {
        if (count >= *length_) {
            // Bytes past the stated length do not enter the body. A length of 0 is done at once.
            response_.body = bytes_.substr(at_, *length_);
            return Progress::Done;
        }
        return closed ? Broken("the connection closed within the body") : Progress::Reading;
    }
    // Without a length the body runs to the close.
    if (!closed) return Progress::Reading;
    // Cutting off what precedes the body lets the rest be moved out rather than copied. `at_`
    // returns to 0 with it, as it indexes the same bytes.
    bytes_.erase(0, std::exchange(at_, 0));
    response_.body = std::move(bytes_);
    return Progress::Done;
}

// Steps through size line, data and trailers until bytes run out. For "5\r\nhello\r\n0\r\n\r\n" it
// sets `chunkLeft_` to 5, appends "hello", moves on 7 bytes, reads size 0 and ends with the
// trailers.
AnswerReader::Progress AnswerReader::ReadChunks() {
    while (true) {
        if (part_ == Part::ChunkData) {
            // A chunk is taken only whole and with its line end, so `chunkLeft_` never has to
            // count down.
            if (bytes_.size() - at_ < chunkLeft_ + LineEnd.size()) return Progress::Reading;
            response_.body.append(bytes_, at_, chunkLeft_);
            at_ += chunkLeft_ + LineEnd.size();
            part_ = Part::ChunkSize;
        }
        if (part_ == Part::Trailers) {
            // Trailers that nobody reads, up to an empty line; the last chunk's line end is still ahead.
            const size_t end = Find(HeadEnd);
            const size_t trailersEnd = end == std::string::npos ? bytes_.size() : end + HeadEnd.size();
            if (!CountHead(trailersEnd - at_, end != std::string::npos)) {
                return Broken("the trailers of the answer are too long");
            }
            if (end == std::string::npos) return Progress::Reading;
            at_ = trailersEnd;
            return Progress::Done;
        }
        const size_t lineEnd = Find(LineEnd);
        if (lineEnd == std::string::npos) {
            return bytes_.size() - at_ > MaxHeadBytes ? Broken("a chunk's size line is too long") : Progress::Reading;
        }
        const std::string_view line = std::string_view(bytes_).substr(at_, lineEnd - at_);
        // A chunk extension after ';' is cut off: "1A;x=y" gives 26.
        const auto size = ParseSize(line.substr(0, line.find(';')), 16);
        if (!size) return Broken(fmt::format("\"{}\" is no chunk size", line));
        // The body never exceeds the bound, so this subtraction cannot wrap, while adding a huge
        // size to the body's could. It also keeps the sum with `chunkLeft_` above from
        // overflowing.
        if (*size > MaxBodyBytes - response_.body.size()) return Broken("the body is too long");
        if (*size == 0) {
            // Stays before the line end: without trailers only "\r\n\r\n" follows the 0, and
            // skipping its first half would leave no mark to find.
            at_ = lineEnd;
            part_ = Part::Trailers;
        } else {
            at_ = lineEnd + LineEnd.size();
            chunkLeft_ = *size;
            part_ = Part::ChunkData;
        }
    }
}

// With 100 bytes and no "\r\n\r\n" among them, the next search starts at 97, where a cut-off mark
// could begin. A hit resets the start to 0, as the next search may be for another mark; a miss
// must be followed by a search for the same one.
size_t AnswerReader::Find(std::string_view mark) {
    const size_t found = bytes_.find(mark, std::max(at_, searched_));
    // A mark cut off at the end is found whole the next time, from its first byte.
    searched_ =
        found != std::string::npos ? 0 : std::max(at_, bytes_.size() - std::min(bytes_.size(), mark.size() - 1));
    return found;
}

bool AnswerReader::CountHead(size_t count, bool whole) {
    if (headBytes_ + count > MaxHeadBytes) return false;
    // Unfinished bytes are not added, because the next call counts them again.
    if (whole) headBytes_ += count;
    return true;
}

AnswerReader::Progress AnswerReader::Broken(std::string problem) {
    problem_ = std::move(problem);
    return Progress::Broken;
}

std::string RequestBytes(const HttpRequest& request) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    curl_url_set(url.get(), CURLUPART_URL, request.url.c_str(), CURLU_GUESS_SCHEME);
    std::string target = UrlPart(url.get(), CURLUPART_PATH);
    if (const std::string query = UrlPart(url.get(), CURLUPART_QUERY); !query.empty()) target += "?" + query;
    std::string host = UrlPart(url.get(), CURLUPART_HOST);
    if (const std::string port = UrlPart(url.get(), CURLUPART_PORT); !port.empty()) host += ":" + port;

    const char* method = request.method == HttpMethod::Post   ? "POST"
                         : request.method == HttpMethod::Head ? "HEAD"
                                                              : "GET";
    std::string bytes =
        fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\nAccept: */*\r\n", method, target.empty() ? "/" : target, host);
    // A POST states its length even when the body is empty, so the server knows where the request
    // ends.
    if (request.method == HttpMethod::Post) bytes += fmt::format("Content-Length: {}\r\n", request.body.size());
    for (const auto& [name, value] : request.headers) bytes += fmt::format("{}: {}\r\n", name, value);
    return bytes + "\r\n" + request.body;
}

}  // namespace Tolva
