// One item of a parsed JSON document or property list. Looking up what is not there gives the absent value, which
// answers every question with the caller's default: `root["Size"]["X"].asFloat(0)` needs no checks on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellora {

class Value {
public:
    enum class Type { Absent, Null, Bool, Number, String, Array, Object };

    Value() = default;
    /// An empty container, or null.
    explicit Value(Type type) : type_(type) {}
    explicit Value(bool flag) : type_(Type::Bool), number_(flag) {}
    explicit Value(int number) : type_(Type::Number), number_(number) {}
    explicit Value(double number) : type_(Type::Number), number_(number) {}
    explicit Value(std::string text) : type_(Type::String), text_(std::move(text)) {}
    explicit Value(const char* text) : Value(std::string(text)) {}

    /// False only for the absent value.
    explicit operator bool() const { return type_ != Type::Absent; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    /// The key under which an object holds this item.
    const std::string& getKey() const { return key_; }

    /// Cut toward zero.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const { return isNumber() ? static_cast<float>(number_) : fallback; }
    std::string asString(std::string_view fallback = {}) const { return isString() ? text_ : std::string(fallback); }
    /// The fallback when absent; otherwise true only for the literal true.
    bool asBool(bool fallback = false) const { return *this ? type_ == Type::Bool && number_ != 0 : fallback; }

    /// The first item with this key, whatever its letter case.
    const Value& operator[](std::string_view key) const;
    /// The item at this place of an array or an object.
    const Value& at(size_t index) const;

    /// The items of an array or an object, in file order.
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::vector<Value>::const_iterator begin() const { return items_.begin(); }
    std::vector<Value>::const_iterator end() const { return items_.end(); }

    void append(Value item, std::string key = {});

private:
    Type type_ = Type::Absent;
    double number_ = 0;
    std::string key_;
    std::string text_;
    std::vector<Value> items_;
};

}  // namespace pellora
