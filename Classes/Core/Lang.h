#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tilewander {

/// Formatting and line breaking of the game's UTF-8 texts.
class Lang {
public:
    /// Type-safe printf, fit for patterns that come from tables. Ids print as their numbers and surplus
    /// values are ignored. A pattern whose placeholders don't fit the values is logged and returned as it
    /// stands.
    template <typename... Values>
    static std::string format(std::string_view pattern, const Values&... values) {
        return formatValues(pattern, {toValue(values)...});
    }

    static std::string formatInt(int number);

    /// Breaks the text after every `width` units; a Chinese character or two ASCII characters make a unit.
    static std::string insertEnter(std::string_view text, int width);

    /// The byte offset just past the character that starts at `offset`: where typed-out text may be cut.
    static std::size_t nextCharacter(std::string_view text, std::size_t offset);

private:
    using Value = std::variant<long long, double, std::string_view>;

    template <typename T>
    static Value toValue(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return static_cast<double>(value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<long long>(value);
        else
            return std::string_view(value);
    }

    static std::string formatValues(std::string_view pattern, std::initializer_list<Value> values);
};

} // namespace tilewander
