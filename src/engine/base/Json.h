// A JSON tree, and a mapper between it and records that list their fields once:
//
//     struct Mail {
//         int id = 0;
//         std::vector<Gift> gifts;
//         JSON_FIELDS(id, gifts)
//     };
//     Mail mail = FromJson<Mail>(ToJson(other));
//
// A field is a bool, integer, enum, real, string, DateTime, Json or record, or a vector, optional or map of them.
// Reading skips unknown keys, leaves a field alone when its key is missing or null, and throws on a wrong kind.
// A field that may say null is a std::optional: null reads as nothing, and nothing is written as null. A reading by
// JsonNulls::OnlyInTextsAndLists takes null only there and in texts and lists.
//
// A stored record that says `static constexpr bool ReadsInOrder = true;` is read member by member in the order that
// the text holds them, so that of two members standing for one value the later counts; a member of the wrong kind
// keeps the field's value, with one error line, and costs nothing else of the record.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

namespace Tolva {

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(size_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    // Json::Object({{"state", 0}, {"errorStr", ""}})
    static Json Object(std::vector<Member> members);
    static Json Object();

    // Throws on malformed text, saying where. A member written twice in one object keeps the place of the first and
    // the value of the last. Costs about as much as the text is long, whatever its keys.
    static Json Parse(std::string_view text);
    // As Parse, but an object keeps every member as it is written, a repeated one twice; Find gives the first.
    static Json ParseEveryMember(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    // Compact and pure ASCII: other characters become \uXXXX, in upper case.
    std::string ToString() const;

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each throws when the value is of another kind or does not fit. An integer also reads as a real.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;  // In written order.
    // Any value as text: a string without its quotes, null as nothing.
    std::string Text() const;

    // Null when there is no such member, or this is no object.
    const Json* Find(std::string_view key) const;
    // A null value when there is no such member.
    const Json& operator[](std::string_view key) const;
    // Set and Add turn a null value into an object or an array first.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    int64_t integer_ = 0;
    double real_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::vector<Member> members_;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

// What a null does to a field that is not a std::optional, which it always empties.
enum class JsonNulls {
    LeaveTheField,  // Whatever its kind.
    // A text, a list or a map keeps its value; in a field of any other kind, or as an element of such a kind in a
    // list, null fails the reading as a value of another kind does.
    OnlyInTextsAndLists,
};

template <class T>
Json ToJsonTree(const T& value);
template <class T>
void ReadJson(const Json& json, T& value, JsonNulls nulls = JsonNulls::LeaveTheField);

// What a record's `void Fields(JsonFields& field)` is given, to call as `field("key", member)` for each member.
// JSON_FIELDS writes that function; write it by hand where a key is not its member's name.
class JsonFields {
public:
    explicit JsonFields(const Json* source, Json* target, JsonNulls nulls = JsonNulls::LeaveTheField)
        : source_(source), target_(target), nulls_(nulls) {}
    // Reads this one member of a record read in order, and leaves every other field alone.
    explicit JsonFields(const Json::Member& member) : member_(&member) {}

    bool IsReading() const { return source_ != nullptr || member_ != nullptr; }

    template <class T>
    void operator()(std::string_view key, T& member) {
        if (member_) {
            if (key == member_->key) ReadKeeping(member_->value, member);
        } else if (!source_) {
            target_->Set(key, ToJsonTree(member));
        } else if (const Json* json = source_->Find(key)) {
            ReadJson(*json, member, nulls_);
        }
    }

    template <class... Ts>
    void Each(std::string_view keys, Ts&... members) {
        ((*this)(TakeKey(keys), members), ...);
    }

    // Removes the first name from a list such as "id, name" and gives it.
    static std::string_view TakeKey(std::string_view& keys);

private:
    template <class T>
    void ReadKeeping(const Json& json, T& member);
    void ReportUnread(const Fault& fault) const;

    const Json* source_ = nullptr;
    Json* target_ = nullptr;
    JsonNulls nulls_ = JsonNulls::LeaveTheField;
    const Json::Member* member_ = nullptr;
};

#define JSON_FIELDS(...)                       \
    void Fields(::Tolva::JsonFields& field) {  \
        field.Each(#__VA_ARGS__, __VA_ARGS__); \
    }

// Inside a `Fields` written by hand: maps the members that are named as their keys.
#define MAP_FIELDS(...) field.Each(#__VA_ARGS__, __VA_ARGS__)

// For a derived record: its own fields, then those of its base.
#define JSON_FIELDS_WITH_BASE(Base, ...)       \
    void Fields(::Tolva::JsonFields& field) {  \
        field.Each(#__VA_ARGS__, __VA_ARGS__); \
        Base::Fields(field);                   \
    }

namespace JsonMapping {

template <class T>
concept Record = requires(T record, JsonFields& field) { record.Fields(field); };
template <class T>
concept ReadInOrder = Record<T> && T::ReadsInOrder;
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires(T map) {
    map.begin()->second;
    map.contains(map.begin()->first);
};
// Texts, lists and maps, which a null leaves alone in every reading, and optionals, which it empties.
template <class T>
concept TakesNull = Optional<T> || Map<T> || requires(T list) { list.push_back(*list.begin()); };

inline std::string KeyText(const std::string& key) {
    return key;
}
inline std::string KeyText(int key) {
    return std::to_string(key);
}
void ReadKey(const std::string& text, std::string& key);
void ReadKey(const std::string& text, int& key);

}  // namespace JsonMapping

template <class T>
Json ToJsonTree(const T& value) {
    if constexpr (JsonMapping::Record<T>) {
        Json json = Json::Object();
        JsonFields field(nullptr, &json);
        const_cast<T&>(value).Fields(field);  // Writing only reads the members.
        return json;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString(DateTime::InvariantForm);
    } else if constexpr (JsonMapping::Optional<T>) {
        return value ? ToJsonTree(*value) : Json();
    } else if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (JsonMapping::Map<T>) {
        Json json = Json::Object();
        for (const auto& [key, item] : value) json.Set(JsonMapping::KeyText(key), ToJsonTree(item));
        return json;
    } else {
        Json json = Json::Array();
        for (const auto& item : value) json.Add(ToJsonTree<typename T::value_type>(item));
        return json;
    }
}

template <class T>
void ReadJson(const Json& json, T& value, JsonNulls nulls) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if (json.IsNull() && (JsonMapping::TakesNull<T> || nulls == JsonNulls::LeaveTheField)) {
        if constexpr (JsonMapping::Optional<T>) value.reset();
    } else if constexpr (JsonMapping::ReadInOrder<T>) {
        Require(json.IsObject(), "JSON: expected an object");
        for (const Json::Member& member : json.Members()) {
            JsonFields field(member);
            value.Fields(field);
        }
    } else if constexpr (JsonMapping::Record<T>) {
        Require(json.IsObject(), "JSON: expected an object");
        JsonFields field(&json, nullptr, nulls);
        value.Fields(field);
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, int64_t>) {
        value = json.AsLong();
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime::Parse(json.AsString());
    } else if constexpr (JsonMapping::Optional<T>) {
        ReadJson(json, value.emplace(), nulls);
    } else if constexpr (JsonMapping::Map<T>) {
        value.clear();
        for (const Json::Member& member : json.Members()) {
            std::remove_cvref_t<decltype(value.begin()->first)> key;
            JsonMapping::ReadKey(member.key, key);
            ReadJson(member.value, value[key], nulls);
        }
    } else {
        value.clear();
        for (const Json& item : json.Items()) {
            typename T::value_type read{};
            ReadJson(item, read, nulls);
            value.push_back(std::move(read));
        }
    }
}

template <class T>
void JsonFields::ReadKeeping(const Json& json, T& member) {
    T read = member;
    try {
        ReadJson(json, read);
    } catch (const Fault& fault) {
        return ReportUnread(fault);
    }
    member = std::move(read);
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonTree(value).ToString();
}

template <class T>
T FromJsonTree(const Json& json, JsonNulls nulls = JsonNulls::LeaveTheField) {
    T value{};
    ReadJson(json, value, nulls);
    return value;
}

template <class T>
T FromJson(std::string_view text, JsonNulls nulls = JsonNulls::LeaveTheField) {
    return FromJsonTree<T>(Json::Parse(text), nulls);
}

// Nothing for malformed text, a value of the wrong kind, or the text "null".
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const Fault&) {
        return std::nullopt;
    }
}

}  // namespace Tolva
