/*
 * Holds the JSON behind a record and offers typed reads of it. A subclass calls initWithValue
 * before its getters, because they read the copy made there; until then they see JSON null.
 */
#include "config/VOBase.h"

#include "Core/Lang.h"

#include <json/value.h>

namespace tilewander {

bool VOBase::initWithValue(const Json::Value& value) {
    value_ = std::make_shared<const Json::Value>(value);
    return true;
}

const Json::Value& VOBase::getValue() const {
    return value_ ? *value_ : Json::Value::nullSingleton();
}

void VOBase::replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere, so the loop would never end.
    if (from.empty())
        return;
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, found + to.size()))
        text.replace(found, from.size(), to);
}

std::vector<int> VOBase::getIntList(std::string_view key) const {
    std::vector<int> values;
    // A member that is no array gives an empty list.
    if (const Json::Value& list = at(key); list.isArray()) {
        for (const Json::Value& element : list)
            values.push_back(JsonUtil::getInt(element));
    }
    return values;
}

int VOBase::getNumberedInt(std::string_view pattern, int number) const {
    return getInt(Lang::format(pattern, number));
}

} // namespace tilewander
