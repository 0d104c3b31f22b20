#pragma once

#include "Core/Prelude.h"
#include "config/JsonUtil.h"

#include <memory>
#include <string>
#include <vector>

namespace tilewander {

/// A record of a configuration table. Subclasses copy its members into typed fields, which the game only
/// reads.
class VOBase : public Object {
public:
    virtual bool initWithValue(const Json::Value& value);

    const Json::Value& getValue() const;

    // Each takes a member's key or an element's index.
    const Json::Value& at(const auto& key) const { return JsonUtil::at(getValue(), key); }
    int getInt(const auto& key) const { return JsonUtil::getInt(at(key)); }
    std::string getString(const auto& key) const { return JsonUtil::getString(at(key)); }
    double getDouble(const auto& key) const { return JsonUtil::getDouble(at(key)); }
    bool getBool(const auto& key) const { return JsonUtil::getBool(at(key)); }

    /// Replaces every `from` in the text, left to right, without rescanning what was inserted.
    static void replace(std::string& text, std::string_view from, std::string_view to);

protected:
    /// Every element of an array member.
    std::vector<int> getIntList(std::string_view key) const;

    /// The values above 0 of the numbered members `pattern` 1 to `count`, in order.
    template <typename Id = int>
    std::vector<Id> getNumbered(std::string_view pattern, int count) const {
        std::vector<Id> values;
        for (int number = 1; number <= count; ++number) {
            if (const int value = getNumberedInt(pattern, number); value > 0)
                values.push_back(Id{value});
        }
        return values;
    }

    /// The member whose key is `pattern` with the number in place of its %d.
    int getNumberedInt(std::string_view pattern, int number) const;

private:
    std::shared_ptr<const Json::Value> value_;
};

} // namespace tilewander
