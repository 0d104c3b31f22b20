#pragma once

#include <json/json.h>

/// For readers that refuse a whole file at its first fault. Like JsonCpp's own accessors, these throw
/// `Json::Exception`.
namespace engine::strict {

/// No length, angle or time in a sound file is larger.
constexpr float largest = 1e6f;

inline void require(bool condition, const char* fault) {
    if (!condition)
        throw Json::RuntimeError(fault);
}

inline float number(const Json::Value& value, float least = -largest, float most = largest) {
    require(value.isNumeric() && value.asDouble() >= least && value.asDouble() <= most,
            "a number is missing or out of range");
    return value.asFloat();
}

inline int integer(const Json::Value& value, int least, int most) {
    require(value.isInt() && value.asInt() >= least && value.asInt() <= most,
            "an integer is missing or out of range");
    return value.asInt();
}

inline const Json::Value& list(const Json::Value& value) {
    require(value.isArray(), "a list is missing");
    return value;
}

} // namespace engine::strict
