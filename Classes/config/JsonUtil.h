#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>

namespace tilewander {

/// Forgiving readers of JSON values: whatever is missing or of another type reads as 0, "" or false.
namespace JsonUtil {

/// A member or an element; a null value when there is none.
const Json::Value& at(const Json::Value& object, std::string_view key);
const Json::Value& at(const Json::Value& array, int index);

/// Whether the value was written as an integer that an int can hold. 3.0 was not.
bool isInt(const Json::Value& value);

int getInt(const Json::Value& value);
std::string getString(const Json::Value& value);
double getDouble(const Json::Value& value);
/// True for true, 1 and "true".
bool getBool(const Json::Value& value);

// The same of a member, by key, or of an element, by index.
int getInt(const Json::Value& parent, const auto& key) {
    return getInt(at(parent, key));
}
std::string getString(const Json::Value& parent, const auto& key) {
    return getString(at(parent, key));
}
double getDouble(const Json::Value& parent, const auto& key) {
    return getDouble(at(parent, key));
}
bool getBool(const Json::Value& parent, const auto& key) {
    return getBool(at(parent, key));
}

} // namespace JsonUtil

namespace FileUtil {

/// The value of a packaged JSON file; null when it is missing or does not parse.
Json::Value readJson(const std::string& fileName);

} // namespace FileUtil

} // namespace tilewander
