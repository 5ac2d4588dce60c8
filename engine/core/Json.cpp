#include "engine/core/Json.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstdint>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

/// Builds the tree of values as the reader meets its items: neither needs a call for each level of nesting, so no
/// file can deepen the stack. Stops the reader at a container nested deeper than `kMostJsonDepth`.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    bool Null() { return add(Json(Json::Type::Null)); }
    bool Bool(bool flag) { return add(Json(flag)); }
    bool Int(int number) { return add(Json(number)); }
    bool Uint(unsigned number) { return add(Json(static_cast<double>(number))); }
    bool Int64(std::int64_t number) { return add(Json(static_cast<double>(number))); }
    bool Uint64(std::uint64_t number) { return add(Json(static_cast<double>(number))); }
    bool Double(double number) { return add(Json(number)); }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        return add(Json(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        key_.assign(text, length);
        return true;
    }
    bool StartObject() { return open(Json::Type::Object); }
    bool StartArray() { return open(Json::Type::Array); }
    bool EndObject(rapidjson::SizeType /*members*/) { return close(); }
    bool EndArray(rapidjson::SizeType /*items*/) { return close(); }

    bool isTooDeep() const { return tooDeep_; }
    Json takeRoot() { return std::move(root_); }

private:
    /// A container that is being filled, and the key under which its own container will hold it.
    struct Open {
        Json container;
        std::string key;
    };

    bool add(Json item) {
        if (open_.empty()) {
            root_ = std::move(item);
        } else {
            open_.back().container.append(std::move(item), std::move(key_));
        }
        key_.clear();
        return true;
    }

    bool open(Json::Type type) {
        tooDeep_ = open_.size() == kMostJsonDepth;
        if (tooDeep_) return false;
        open_.push_back({Json(type), std::move(key_)});
        key_.clear();
        return true;
    }

    bool close() {
        Open done = std::move(open_.back());
        open_.pop_back();
        key_ = std::move(done.key);
        return add(std::move(done.container));
    }

    std::vector<Open> open_;
    std::string key_;
    Json root_;
    bool tooDeep_ = false;
};

}  // namespace

Json parseJson(std::string_view text, std::string* fault) {
    rapidjson::MemoryStream bytes(text.data(), text.size());
    rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> stream(bytes);
    TreeBuilder builder;
    rapidjson::Reader reader;
    reader.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseFullPrecisionFlag>(stream, builder);
    if (fault) *fault = builder.isTooDeep() ? "nested more than " + std::to_string(kMostJsonDepth) + " deep" : "";
    return reader.HasParseError() ? Json() : builder.takeRoot();
}

Json readJson(const std::string& file) {
    Json document = parseJson(Files::instance().read(file).value_or(""));
    if (!document) logMissing("json", file);
    return document;
}

}  // namespace pellora
