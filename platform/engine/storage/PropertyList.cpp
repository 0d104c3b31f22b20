/*
 * Loads property list XML with pugixml and converts it recursively into a JSON value. One function
 * picks the conversion by element name and calls the container functions, which call it back for
 * their contents with the depth raised by one. Null stands for anything that cannot be converted,
 * and the containers leave it out.
 */
#include "engine/storage/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <pugixml.hpp>

namespace engine {
namespace {

constexpr int deepestNesting = 32;

Json::Value convert(pugi::xml_node element, int depth);

Json::Value convertDictionary(pugi::xml_node element, int depth) {
    Json::Value dictionary(Json::objectValue);
    for (const auto key : element.children("key")) {
        // The value is the node right after its key; pugixml's default parsing drops the
        // whitespace between them. A key with nothing after it is skipped, and a repeated key
        // keeps its last convertible value.
        if (Json::Value value = convert(key.next_sibling(), depth + 1); !value.isNull())
            dictionary[key.text().get()] = std::move(value);
    }
    return dictionary;
}

Json::Value convertArray(pugi::xml_node element, int depth) {
    Json::Value array(Json::arrayValue);
    for (const auto child : element.children()) {
        // Skipped elements leave no gap: if the second of three cannot be converted, the third
        // moves to index 1.
        if (Json::Value value = convert(child, depth + 1); !value.isNull())
            array.append(std::move(value));
    }
    return array;
}

Json::Value convert(pugi::xml_node element, int depth) {
    const std::string_view kind = element.name();
    // The top element has depth 0, so values down to depth 32 are kept and deeper ones are dropped
    // without failing the rest.
    if (depth > deepestNesting)
        return {};
    if (kind == "dict")
        return convertDictionary(element, depth);
    if (kind == "array")
        return convertArray(element, depth);
    if (kind == "string")
        return element.text().get();
    if (kind == "integer")
        return element.text().as_int();
    if (kind == "real")
        return element.text().as_double();
    if (kind == "true" || kind == "false")
        return kind == "true";
    return {};
}

} // namespace

Json::Value parsePropertyList(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8))
        return {};
    // Without a plist element this converts an empty node, which has no name and gives null.
    return convert(document.child("plist").first_child(), 0);
}

Json::Value readPropertyList(std::string_view name) {
    const auto bytes = files::read(name);
    Json::Value value = bytes ? parsePropertyList(*bytes) : Json::Value();
    if (value.isNull())
        log::fault("{} is {}", name, bytes ? "not a valid property list" : "missing");
    return value;
}

} // namespace engine
