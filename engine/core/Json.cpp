#include "engine/core/Json.h"

#include <rapidjson/document.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

std::string textOf(const rapidjson::Value& source) {
    return {source.GetString(), source.GetStringLength()};
}

Json convert(const rapidjson::Value& source) {
    if (source.IsNumber()) return Json(source.GetDouble());
    if (source.IsString()) return Json(textOf(source));
    if (source.IsBool()) return Json(source.GetBool());
    if (source.IsArray()) {
        Json array(Json::Type::Array);
        for (const auto& item : source.GetArray()) array.append(convert(item));
        return array;
    }
    if (source.IsObject()) {
        Json object(Json::Type::Object);
        for (const auto& member : source.GetObject()) object.append(convert(member.value), textOf(member.name));
        return object;
    }
    return Json(Json::Type::Null);
}

}  // namespace

Json parseJson(std::string_view text) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseFullPrecisionFlag>(text.data(), text.size());
    return document.HasParseError() ? Json() : convert(document);
}

Json readJson(const std::string& file) {
    Json document = parseJson(Files::instance().read(file).value_or(""));
    if (!document) logMissing("json", file);
    return document;
}

}  // namespace pellora
