#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class StoreFile;

/// The saved key-value pairs. What one frame flushes reaches the disk as a whole, off the engine thread.
class Store {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    static Store& instance();
    Store();
    ~Store();

    /// Loads the profile in `folder` and saves there from now on; until then the values live in memory
    /// only. Returns the reason when it cannot, as when another game has the profile open.
    [[nodiscard]] std::optional<std::string> open(const std::filesystem::path& folder);
    /// Saves, and gives the profile up.
    void close();

    bool contains(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, int value);
    void setBool(std::string_view key, bool value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    /// Asks for the values to be saved at the end of the frame.
    void flush() { flushWanted_ = true; }
    /// The end of a frame: hands what was flushed to the writer.
    void commit();
    /// Saves everything and waits for the disk: for quitting and for going to the background.
    void sync();

private:
    Values values_;
    bool changed_ = false;
    bool flushWanted_ = false;
    std::unique_ptr<StoreFile> file_;
};

} // namespace engine
