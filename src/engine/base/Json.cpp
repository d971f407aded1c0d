/*
 * Turns text into Json trees and back, and gives the tree its getters and editing methods. Parsing
 * runs the event parser of nlohmann's library into TreeBuilder, which keeps a stack of open
 * containers and hands each finished value to the one around it. Writing walks the tree
 * recursively and appends to a single string. The kind of a value decides which of its fields
 * counts, and the typed getters check it before they give one out. The last functions are the
 * parts of the record mapper that need no template.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// Bounds the recursion that hostile text can cause.
constexpr int MaxDepth = 64;

// Without the excerpt that ends the library's message: the text may hold a secret.
[[noreturn]] void FailOn(const nlohmann::json::exception& failure) {
    const std::string_view what = failure.what();
    // Where the marker is absent, find gives npos and substr keeps the whole message.
    Fail("JSON: {}", what.substr(0, what.find("; last read")));
}

// Of a key written more than once in an object, keeps the first member with the last value. Sorting, where a hash
// could be made to collide, bounds the cost by the number of members times its logarithm whatever the keys.
void KeepTheLastOfEachKey(std::vector<Json::Member>& members) {
    constexpr size_t Searched = 16;  // Up to so many members, searching costs less than sorting.
    const size_t count = members.size();
    // Stays empty until a repeat turns up, so that an object without one returns below with
    // nothing moved.
    std::vector<bool> repeat;
    if (count <= Searched) {
        for (size_t member = 1; member < count; ++member) {
            // For a:1, b:2, a:3 the third member meets the first, which takes the 3, and is
            // marked, leaving a:3, b:2. A further "a" would again meet the first and overwrite its
            // value, so the last one wins.
            for (size_t first = 0; first < member; ++first) {
                if (members[first].key != members[member].key) continue;  // The first of a key is never a repeat.
                members[first].value = std::move(members[member].value);
                repeat.resize(count);
                repeat[member] = true;
                break;
            }
        }
    } else {
        std::vector<uint32_t> order(count);
        std::iota(order.begin(), order.end(), uint32_t{0});
        // Stable, so that each run of one key is in written order.
        std::ranges::stable_sort(order, {}, [&](uint32_t member) -> std::string_view { return members[member].key; });
        // The positions from `run` up to `end` hold the indexes of one key in rising order, so
        // order[run] is the member written first and order[end - 1] the one written last.
        for (size_t run = 0, end = 0; run < count; run = end) {
            for (end = run + 1; end < count && members[order[end]].key == members[order[run]].key;) ++end;
            if (end - run == 1) continue;
            members[order[run]].value = std::move(members[order[end - 1]].value);
            repeat.resize(count);
            for (size_t other = run + 1; other < end; ++other) repeat[order[other]] = true;
        }
    }
    if (repeat.empty()) return;
    size_t kept = 0;
    // Closes the gaps in place and keeps the written order. The comparison avoids moving a member
    // onto itself, which could empty it.
    for (size_t member = 0; member < count; ++member) {
        if (repeat[member]) continue;
        if (kept != member) members[kept] = std::move(members[member]);
        ++kept;
    }
    members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

// Builds the tree from the parser's events, in time that grows with the text: each member is put at the end of its
// object, and a repeated key is settled once the object is closed.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    explicit TreeBuilder(bool everyMember) : everyMember_(everyMember) {}

    Json Take() { return std::move(result_); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(static_cast<int64_t>(value)); }
    bool number_unsigned(number_unsigned_t value) override {
        // The tree's integers are signed, so a value above INT64_MAX, such as 9223372036854775808,
        // becomes a real and is rounded to what a double can hold.
        return Put(value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<int64_t>(value)));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }  // Text has none.
    bool start_object(std::size_t /*size*/) override { return Open(true); }
    bool key(string_t& key) override {
        // Waits in the open object until Put gets the value, which may be a whole container that
        // closes much later. Nested objects keep keys of their own, so they do not disturb this
        // one.
        open_.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t /*size*/) override { return Open(false); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& failure) override {
        // Throws a Fault instead of returning false, so malformed text never reaches Take with
        // half a tree.
        FailOn(failure);
    }

private:
    struct Container {
        bool object = false;
        std::string key;  // Of the member whose value comes next.
        std::vector<Json::Member> members;
        std::vector<Json> items;
    };

    // Takes scalars and finished containers alike: with nothing open the value is the result,
    // otherwise it goes into the innermost open container.
    bool Put(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Container& into = open_.back(); into.object) {
            into.members.push_back({std::move(into.key), std::move(value)});
        } else {
            into.items.push_back(std::move(value));
        }
        return true;
    }
    bool Open(bool object) {
        // The check comes before the push, so 64 containers may be open at once and the next one
        // throws. This also limits how deep Write recurses into a parsed tree.
        Require(open_.size() < MaxDepth, "JSON: nested too deeply");
        open_.push_back({.object = object});
        return true;
    }
    bool Close() {
        // Taken off the stack before Put is called, so that the container goes into the one around
        // it and not into itself.
        Container done = std::move(open_.back());
        open_.pop_back();
        if (!done.object) return Put(Json::Array(std::move(done.items)));
        if (!everyMember_) KeepTheLastOfEachKey(done.members);
        return Put(Json::Object(std::move(done.members)));
    }

    bool everyMember_;
    std::vector<Container> open_;
    Json result_;
};

Json Build(std::string_view text, bool everyMember) {
    TreeBuilder tree(everyMember);
    try {
        nlohmann::ordered_json::sax_parse(text, &tree);
    } catch (const nlohmann::json::exception& failure) {
        // What the library throws by itself also becomes a Fault, the type that TryParse catches.
        FailOn(failure);
    }
    return tree.Take();
}

void WriteString(std::string_view text, std::string& out) {
    // The two strings run in parallel: a character found in the first is written as a backslash
    // and the letter at the same index in the second. A line feed, at index 2, gives \n.
    constexpr std::u32string_view Escaped = U"\"\\\n\r\t\b\f";
    constexpr std::string_view EscapeLetters = "\"\\nrtbf";
    out += '"';
    for (const char32_t c : DecodeUtf8(text)) {
        const uint32_t code = c;
        if (const size_t escape = Escaped.find(c); escape != Escaped.npos) {
            out += {'\\', EscapeLetters[escape]};
        } else if (c >= ' ' && c <= '~') {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            out += fmt::format("\\u{:04X}", code);
        } else {
            out += fmt::format("\\u{:04X}\\u{:04X}", 0xD7C0 + (code >> 10), 0xDC00 + (code & 0x3FF));
        }
    }
    out += '"';
}

void WriteReal(double value, std::string& out) {
    // JSON has no form for infinity or NaN, so these are written as zero.
    const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.0);
    out += digits;
    // Without this, digits such as "2" would be parsed again as an integer and the value would
    // change its kind.
    if (digits.find_first_of(".e") == digits.npos) out += ".0";
}

void Write(const Json& json, std::string& out) {
    // Empty for the first item; each exchange gives the current text and leaves a comma for the
    // next, so none trails.
    const char* comma = "";
    switch (json.GetKind()) {
    case Json::Kind::Null: out += "null"; break;
    case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
    case Json::Kind::Integer: out += std::to_string(json.AsLong()); break;
    case Json::Kind::Real: WriteReal(json.AsDouble(), out); break;
    case Json::Kind::String: WriteString(json.AsString(), out); break;
    case Json::Kind::Array:
        out += '[';
        for (const Json& item : json.Items()) {
            out += std::exchange(comma, ",");
            Write(item, out);
        }
        out += ']';
        break;
    case Json::Kind::Object:
        out += '{';
        for (const auto& [key, value] : json.Members()) {
            out += std::exchange(comma, ",");
            WriteString(key, out);
            out += ':';
            Write(value, out);
        }
        out += '}';
        break;
    }
}

std::string_view NameOf(Json::Kind kind) {
    // Indexed by the value of Json::Kind, so the names must stay in the order of that enum.
    constexpr std::string_view Names[] = {"null",     "a boolean", "an integer", "a real number",
                                          "a string", "an array",  "an object"};
    return Names[static_cast<int>(kind)];
}

}  // namespace

Json::Json() = default;
// Shares integer_ with the integers, as 0 or 1; only kind_ tells true from the number 1.
Json::Json(bool value) : kind_(Kind::Bool), integer_(value) {}
Json::Json(int value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(int64_t value) : kind_(Kind::Integer), integer_(value) {}
Json::Json(size_t value) : Json(static_cast<int64_t>(value)) {}
// By way of its shortest digits, so that 0.1f is written as 0.1.
Json::Json(float value)
    : Json(std::isfinite(value) ? nlohmann::ordered_json::parse(fmt::format("{}", value)).get<double>() : 0.0) {}
Json::Json(double value) : kind_(Kind::Real), real_(value) {}
Json::Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the kind and every field in order: the integer 1 differs from the real 1.0, and two
// objects with the same members in another order are unequal.
bool Json::operator==(const Json&) const = default;

Json& Json::operator=(const Json& other) {
    return *this = Json(other);  // `other` may be a part of this.
}

Json Json::Array(std::vector<Json> items) {
    Json json;
    json.kind_ = Kind::Array;
    json.items_ = std::move(items);
    return json;
}

Json Json::Object(std::vector<Member> members) {
    Json json;
    json.kind_ = Kind::Object;
    json.members_ = std::move(members);
    return json;
}

Json Json::Object() {
    return Object({});
}

Json Json::Parse(std::string_view text) {
    return Build(text, false);
}

Json Json::ParseEveryMember(std::string_view text) {
    return Build(text, true);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    std::string text;
    Write(*this, text);
    return text;
}

void Json::Expect(Kind kind) const {
    if (kind_ != kind) Fail("JSON: expected {}, found {}", NameOf(kind), NameOf(kind_));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return integer_ != 0;
}

int Json::AsInt() const {
    // AsLong checks the kind first. A value such as 2147483648 then fails here instead of being
    // cut to 32 bits.
    Require(std::in_range<int>(AsLong()), "JSON: {} does not fit 32 bits", integer_);
    return static_cast<int>(integer_);
}

int64_t Json::AsLong() const {
    Expect(Kind::Integer);
    return integer_;
}

double Json::AsDouble() const {
    // A number written without a point, such as 3, parses as an integer even where a real is
    // wanted. Beyond 2^53 the conversion may round.
    if (kind_ == Kind::Integer) return static_cast<double>(integer_);
    Expect(Kind::Real);
    return real_;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return string_;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return items_;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return members_;
}

std::string Json::Text() const {
    // A null value has an empty string_, so both cases can return it; the other kinds come out as
    // JSON text.
    return IsNull() || IsString() ? string_ : ToString();
}

const Json* Json::Find(std::string_view key) const {
    // Searches from the front without checking the kind, since members_ is empty in anything but
    // an object. The pointer given out may no longer hold once Set adds a member or Remove erases
    // one.
    const auto found = std::ranges::find(members_, key, &Member::key);
    return found == members_.end() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for each miss, so lookups can be chained: json["a"]["b"] is null,
    // not an error, when "a" is missing.
    static const Json null;
    const Json* found = Find(key);
    return found ? *found : null;
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) kind_ = Kind::Object;
    Expect(Kind::Object);
    // A known key keeps its place and gets the new value. Each call searches all members for a new
    // key, so filling an object this way costs the square of its size; TreeBuilder collects a
    // vector of members instead.
    if (const auto found = std::ranges::find(members_, key, &Member::key); found != members_.end()) {
        found->value = std::move(value);
    } else {
        members_.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) kind_ = Kind::Array;
    Expect(Kind::Array);
    items_.push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key) {
    // Erases each member of that name, including repeats kept by ParseEveryMember, and does
    // nothing to a value that is no object.
    std::erase_if(members_, [&](const Member& member) { return member.key == key; });
}

void JsonFields::ReportUnread(const Fault& fault) const {
    // ReadKeeping calls this before it assigns its working copy, so the field still has its old
    // value. It runs just for records read in order, where member_ is set.
    Log::Error(
        fmt::format("JSON: the member \"{}\" does not read and keeps its value: {}", member_->key, fault.what()));
}

std::string_view JsonFields::TakeKey(std::string_view& keys) {
    const std::string_view key = keys.substr(0, keys.find_first_of(", "));
    // From "id, name" the key is "id" and the next character that is no separator is at 4, which
    // leaves "name". After the last name the search gives npos, which min cuts to the length,
    // leaving an empty list. Each relies on this to pair names and members from left to right.
    keys.remove_prefix(std::min(keys.find_first_not_of(", ", key.size()), keys.size()));
    return key;
}

void JsonMapping::ReadKey(const std::string& text, std::string& key) {
    key = text;
}

void JsonMapping::ReadKey(const std::string& text, int& key) {
    // Reverses KeyText: member names in JSON are strings, so a map with int keys is stored with
    // its keys as digits.
    key = ParseInt(text);
}

}  // namespace Tolva
