/*
 * Lookups here do not fail: a wrong kind, unknown key or index past the end gives one shared
 * absent value.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <climits>

namespace pellora {
namespace {

const Value kAbsent;

char lowered(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

int Value::asInt(int fallback) const {
    // Clamped first, as casting a double beyond int is undefined: 3e9 gives INT_MAX.
    return isNumber() ? static_cast<int>(std::clamp<double>(number_, INT_MIN, INT_MAX)) : fallback;
}

const Value& Value::operator[](std::string_view key) const {
    if (!isObject()) return kAbsent;
    for (const Value& item : items_) {
        // ASCII case is ignored, and the first of several equal keys wins.
        if (std::ranges::equal(item.key_, key, {}, lowered, lowered)) return item;
    }
    return kAbsent;
}

const Value& Value::at(size_t index) const {
    return index < items_.size() ? items_[index] : kAbsent;
}

void Value::append(Value item, std::string key) {
    item.key_ = std::move(key);
    items_.push_back(std::move(item));
}

}  // namespace pellora
