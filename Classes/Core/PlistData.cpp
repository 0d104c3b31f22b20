/*
 * Reads "GameData.plist" once, on the first call of sharedPlistData, and sorts its root entries by
 * kind into texts, arrays and dictionaries. Nothing changes the three maps afterwards, so pointers
 * from getDicForKey stay valid. The other lookups hand out copies.
 */
#include "Core/PlistData.h"

#include "engine/storage/PropertyList.h"

namespace tilewander {
namespace {

std::vector<std::string> textsOfArray(const Json::Value& array) {
    std::vector<std::string> texts;
    for (const auto& element : array) {
        // Elements that aren't strings are dropped and later ones move up: ["a", 5, "b"] leaves
        // "b" at index 1.
        if (element.isString())
            texts.push_back(element.asString());
    }
    return texts;
}

PlistData::Dictionary textsOfDictionary(const Json::Value& dictionary) {
    PlistData::Dictionary texts;
    for (const auto& key : dictionary.getMemberNames()) {
        if (dictionary[key].isString())
            texts.emplace(key, dictionary[key].asString());
    }
    return texts;
}

} // namespace

PlistData* PlistData::sharedPlistData() {
    static auto* instance = new PlistData;
    return instance;
}

PlistData::PlistData() {
    const Json::Value root = engine::readPropertyList("GameData.plist");
    // JsonCpp's getMemberNames accepts no arrays or plain values, so a root of that kind must stop
    // here; the lookups then find nothing.
    if (!root.isObject())
        return;
    texts_ = textsOfDictionary(root);
    for (const auto& key : root.getMemberNames()) {
        if (root[key].isArray())
            arrays_.emplace(key, textsOfArray(root[key]));
        else if (root[key].isObject())
            dictionaries_.emplace(key, textsOfDictionary(root[key]));
    }
}

const PlistData::Dictionary* PlistData::getDicForKey(std::string_view key) const {
    const auto found = dictionaries_.find(key);
    return found == dictionaries_.end() ? nullptr : &found->second;
}

std::vector<std::string> PlistData::arrayForKey(std::string_view key) const {
    const auto found = arrays_.find(key);
    return found == arrays_.end() ? std::vector<std::string>{} : found->second;
}

std::string PlistData::stringFromKey(std::string_view key) const {
    return stringFromKeyInDic(&texts_, key);
}

std::string PlistData::stringFromKeyInDic(const Dictionary* dictionary, std::string_view key) {
    // Takes null so that the result of getDicForKey can be passed on unchecked, as MusicEngine
    // does.
    if (!dictionary)
        return {};
    const auto found = dictionary->find(key);
    return found == dictionary->end() ? std::string{} : found->second;
}

} // namespace tilewander
