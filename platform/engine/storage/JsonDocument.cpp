/*
 * Parses JSON with JsonCpp and turns a failed parse into a null value, which the file reader logs
 * as missing or malformed.
 */
#include "engine/storage/JsonDocument.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <json/reader.h>

#include <memory>

namespace engine {

Json::Value parseJson(std::string_view text) {
    constexpr int deepestNesting = 100;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Past this depth JsonCpp throws instead of recursing further, and the catch below turns that
    // into null.
    builder["stackLimit"] = deepestNesting;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        if (Json::Value value; reader->parse(text.data(), text.data() + text.size(), &value, nullptr))
            return value;
    } catch (const Json::Exception&) {
        // Nested too deeply: as malformed as a syntax error.
    }
    return {};
}

Json::Value readJsonFile(std::string_view name) {
    const auto bytes = files::read(name);
    Json::Value value = bytes ? parseJson(*bytes) : Json::Value();
    // The bytes tell the two faults apart: without them nothing was read.
    if (value.isNull())
        log::fault("{} is {}", name, bytes ? "not valid JSON" : "missing");
    return value;
}

} // namespace engine
