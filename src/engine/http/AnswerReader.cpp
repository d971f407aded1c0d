#include "engine/http/AnswerReader.h"

#include <charconv>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";
constexpr size_t MaxBodyBytes = 64 << 20;
constexpr size_t MaxHeadBytes = 64 << 10;

std::optional<size_t> ParseSize(std::string_view text, int base) {
    size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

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
    if (!inBody_) {
        if (const Progress head = ReadHead(); head != Progress::Done) {
            return head == Progress::Reading && closed ? Broken("the connection closed within the head") : head;
        }
    }
    return ReadBody(closed);
}

AnswerReader::Progress AnswerReader::ReadHead() {
    // An interim answer, such as 100 Continue, comes before the real one.
    while (true) {
        if (bytes_.size() >= 5 && !bytes_.starts_with("HTTP/")) return Broken("the answer is no HTTP");
        const size_t end = bytes_.find(HeadEnd);
        if (end == std::string::npos) {
            return bytes_.size() > MaxHeadBytes ? Broken("the head of the answer is too long") : Progress::Reading;
        }
        const std::vector<std::string> lines = Split(std::string_view(bytes_).substr(0, end), LineEnd);
        const std::string_view status = lines[0];
        const size_t afterVersion = status.find(' ');
        const auto code =
            afterVersion == std::string_view::npos ? std::nullopt : TryParseInt(status.substr(afterVersion + 1, 3));
        if (!code) return Broken(fmt::format("\"{}\" is no status line", status));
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
        bytes_.erase(0, end + HeadEnd.size());
        if (response_.status >= 100 && response_.status < 200) continue;
        break;
    }
    inBody_ = true;
    chunked_ = ToLower(response_.Header("Transfer-Encoding")).find("chunked") != std::string::npos;
    if (const std::string length = response_.Header("Content-Length"); !chunked_ && !length.empty()) {
        length_ = ParseSize(length, 10);
        if (!length_) return Broken(fmt::format("\"{}\" is no length", length));
    }
    return Progress::Done;
}

AnswerReader::Progress AnswerReader::ReadBody(bool closed) {
    if (chunked_) {
        const Progress chunks = ReadChunks();
        return chunks == Progress::Reading && closed ? Broken("the connection closed within the body") : chunks;
    }
    if (length_) {
        if (bytes_.size() > MaxBodyBytes) return Broken("the body is too long");
        if (bytes_.size() >= *length_) {
            response_.body = bytes_.substr(0, *length_);
            return Progress::Done;
        }
        return closed ? Broken("the connection closed within the body") : Progress::Reading;
    }
    // Without a length the body runs to the close.
    if (bytes_.size() > MaxBodyBytes) return Broken("the body is too long");
    if (!closed) return Progress::Reading;
    response_.body = std::move(bytes_);
    return Progress::Done;
}

AnswerReader::Progress AnswerReader::ReadChunks() {
    while (true) {
        const size_t lineEnd = bytes_.find(LineEnd);
        if (lineEnd == std::string::npos) {
            return bytes_.size() > MaxHeadBytes ? Broken("a chunk's size line is too long") : Progress::Reading;
        }
        const std::string_view line = std::string_view(bytes_).substr(0, lineEnd);
        const auto size = ParseSize(line.substr(0, line.find(';')), 16);
        if (!size) return Broken(fmt::format("\"{}\" is no chunk size", line));
        if (*size == 0) {
            // The last chunk, then trailers that nobody reads, up to an empty line.
            return bytes_.find(HeadEnd, lineEnd) != std::string::npos ? Progress::Done : Progress::Reading;
        }
        if (*size > MaxBodyBytes - response_.body.size()) return Broken("the body is too long");
        const size_t dataStart = lineEnd + LineEnd.size();
        if (bytes_.size() < dataStart + *size + LineEnd.size()) return Progress::Reading;
        response_.body.append(bytes_, dataStart, *size);
        bytes_.erase(0, dataStart + *size + LineEnd.size());
    }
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
    if (request.method == HttpMethod::Post) bytes += fmt::format("Content-Length: {}\r\n", request.body.size());
    for (const auto& [name, value] : request.headers) bytes += fmt::format("{}: {}\r\n", name, value);
    return bytes + "\r\n" + request.body;
}

}  // namespace Tolva
