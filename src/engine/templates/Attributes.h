// The attributes of one template element, with styles and parameters already put in.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {

// Each Read leaves `value` alone when the attribute is absent and throws, naming the element, when it is malformed.
class Attributes {
public:
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const std::string* Find(std::string_view name) const;

    void Read(std::string_view name, std::string& value) const;
    void Read(std::string_view name, bool& value) const;
    void Read(std::string_view name, int& value) const;
    void Read(std::string_view name, float& value) const;
    // "x,y", or one number for both.
    void Read(std::string_view name, Vec2& value) const;
    // A colour "#RRGGBB" or "#RRGGBBAA", or four numbers.
    void Read(std::string_view name, Vec4& value) const;

    // For an enumeration numbered from 0, given its members' names in order.
    template <class Enum>
    void Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) const {
        if (Has(name)) value = static_cast<Enum>(IndexOf(name, names));
    }

    template <class T>
    T Get(std::string_view name, T fallback) const {
        Read(name, fallback);
        return fallback;
    }

    // What follows is for the template reader.

    struct Entry {
        std::string name;
        std::string value;
        mutable bool used = false;
    };

    void Set(std::string_view name, std::string value);
    const std::vector<Entry>& Entries() const { return entries_; }
    [[noreturn]] void Reject(std::string_view name, std::string_view expected) const;

    // File and element, for messages.
    std::string origin;

private:
    int IndexOf(std::string_view name, std::initializer_list<std::string_view> names) const;

    std::vector<Entry> entries_;
};

// One to four comma-separated numbers (a single one fills all four places), or a colour.
std::optional<Vec4> ParseVector(std::string_view text);

}  // namespace Tolva
