/*
 * Reads JSON without failing on missing or mistyped data: at() yields a shared null value when
 * nothing is found, and the typed getters turn that into their defaults.
 */
#include "config/JsonUtil.h"

#include "engine/storage/Files.h"
#include "engine/storage/JsonDocument.h"

namespace tilewander {

const Json::Value& JsonUtil::at(const Json::Value& object, std::string_view key) {
    // find() gets both ends of the key because a string_view need not end in a null character.
    const Json::Value* member =
        object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& JsonUtil::at(const Json::Value& array, int index) {
    // JsonCpp asserts on a negative index, while one past the end already gives its null value.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

bool JsonUtil::isInt(const Json::Value& value) {
    // JsonCpp's isInt() also accepts a real such as 3.0, so the type is tested first.
    return value.type() != Json::realValue && value.isInt();
}

int JsonUtil::getInt(const Json::Value& value) {
    return isInt(value) ? value.asInt() : 0;
}

std::string JsonUtil::getString(const Json::Value& value) {
    return value.isString() ? value.asString() : "";
}

double JsonUtil::getDouble(const Json::Value& value) {
    return value.isNumeric() ? value.asDouble() : 0;
}

bool JsonUtil::getBool(const Json::Value& value) {
    return value.isBool() ? value.asBool() : getInt(value) == 1 || getString(value) == "true";
}

Json::Value FileUtil::readJson(const std::string& fileName) {
    return engine::parseJson(engine::files::read(fileName).value_or(""));
}

} // namespace tilewander
