/*
 * Loads an armature file on first request and shares the one read-only result under the file name
 * as given.
 */
#include "engine/armature/ArmatureCache.h"

#include "engine/armature/ArmatureData.h"
#include "engine/base/Immortal.h"

namespace engine {

ArmatureCache& ArmatureCache::instance() {
    return immortal<ArmatureCache>();
}

std::shared_ptr<const ArmatureData> ArmatureCache::addFile(std::string_view file) {
    auto found = files_.find(file);
    // A failed load is stored as well, so it is not tried again until removeFile drops the entry.
    if (found == files_.end())
        found = files_.emplace(file, std::make_shared<ArmatureData>(ArmatureData::load(file))).first;
    return found->second;
}

void ArmatureCache::addFile(std::string_view, std::string_view, std::string_view file) {
    addFile(file);
}

void ArmatureCache::removeFile(std::string_view file) {
    files_.erase(std::string(file));
}

} // namespace engine
