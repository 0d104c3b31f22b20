/*
 * Fills printf-style patterns and breaks UTF-8 text into lines. The header's template turns each
 * argument into a tagged value, and formatValues prints from those. insertEnter steps through the
 * text with nextCharacter, so no break splits a character.
 */
#include "Core/Lang.h"

#include "engine/base/Log.h"

#include <fmt/args.h>
#include <fmt/printf.h>

namespace tilewander {
namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string Lang::formatValues(std::string_view pattern, std::initializer_list<Value> values) {
    fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
    for (const Value& value : values)
        std::visit([&](auto held) { arguments.push_back(held); }, value);
    // A placeholder without a value, or with one of the wrong kind, makes fmt throw. Catching it
    // here keeps a bad table text from stopping the caller.
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(arguments));
    } catch (const fmt::format_error& error) {
        engine::log::fault("The text \"{}\" does not fit its values: {}", pattern, error.what());
        return std::string(pattern);
    }
}

std::string Lang::formatInt(int number) {
    return std::to_string(number);
}

std::size_t Lang::nextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size())
        return text.size();
    // Moves at least one byte, so loops over broken UTF-8 still end. In "a中b", offset 1 leads past
    // three bytes to 4.
    ++offset;
    while (offset < text.size() && continuesCharacter(text[offset]))
        ++offset;
    return offset;
}

std::string Lang::insertEnter(std::string_view text, int width) {
    std::string broken;
    int asciiCount = 0;
    int units = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view character = text.substr(start, nextCharacter(text, start) - start);
        start += character.size();
        broken += character;
        if (character == "\n") {
            units = 0;
            continue;
        }
        // A pair of ASCII characters counts at the first of the two.
        if (character.size() == 1 && ++asciiCount % 2 == 0)
            continue;
        // With width 2, "中文字" is broken before 字. A width of 0 never matches, as units is at least
        // 1 here.
        if (++units == width) {
            broken += '\n';
            units = 0;
        }
    }
    return broken;
}

} // namespace tilewander
