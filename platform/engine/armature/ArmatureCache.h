#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct ArmatureData;

/// Armature files held ready. What is removed keeps working for live armatures and loads again on demand.
class ArmatureCache {
public:
    static ArmatureCache& instance();

    /// Never null: a missing or malformed file is a logged fault and gives data without bones.
    std::shared_ptr<const ArmatureData> addFile(std::string_view file);
    /// An armature file names the sheets that it needs, so `picture` and `sheet` may be anything.
    void addFile(std::string_view picture, std::string_view sheet, std::string_view file);
    void removeFile(std::string_view file);

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>, std::less<>> files_;
};

} // namespace engine
