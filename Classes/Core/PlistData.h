#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tilewander {

/// The texts of "GameData.plist". Whatever is absent, or of another kind, reads as empty or null.
class PlistData {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    static PlistData* sharedPlistData();

    const Dictionary* getDicForKey(std::string_view key) const;
    std::vector<std::string> arrayForKey(std::string_view key) const;
    std::string stringFromKey(std::string_view key) const;
    static std::string stringFromKeyInDic(const Dictionary* dictionary, std::string_view key);

private:
    PlistData();

    Dictionary texts_;
    std::map<std::string, std::vector<std::string>, std::less<>> arrays_;
    std::map<std::string, Dictionary, std::less<>> dictionaries_;
};

/// The font of the game's text labels.
inline std::string gameFont() {
    return PlistData::sharedPlistData()->stringFromKey("FONT_NAME");
}

} // namespace tilewander
