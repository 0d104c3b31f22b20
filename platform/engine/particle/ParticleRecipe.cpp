/*
 * A particle file is turned into a recipe on first use and kept for the rest of the run. Reading
 * is strict: a fault in a value is thrown as a JSON exception, caught in one place and logged, and
 * the whole file then counts as an empty recipe, with no picture and a count of 0. Half-read
 * recipes therefore never get out.
 */
#include "engine/particle/ParticleRecipe.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/StrictJson.h"

#include <map>
#include <sstream>

namespace engine {
namespace {

using namespace strict;

constexpr int mostParticles = 2000;
// The mean life sets the pace of births in an endless emitter, so it is kept above zero. The
// variance may still bring a single particle's life to zero or less.
constexpr float shortestLife = 0.01f;
constexpr float longestLife = 120;

float optionalNumber(const Json::Value& file, const std::string& key, float least = -largest,
                     float most = largest) {
    // An absent key reads as 0, so the bounds given for an optional key must include 0.
    return number(file.get(key, 0), least, most);
}

ParticleRecipe::Range readRange(const Json::Value& file, const std::string& key) {
    // The spread sits under a second key, such as "speedVariance" beside "speed", and may not be
    // negative.
    return {optionalNumber(file, key), optionalNumber(file, key + "Variance", 0)};
}

std::vector<ParticleRecipe::Tint> readTints(const Json::Value& entries) {
    std::vector<ParticleRecipe::Tint> tints;
    for (const Json::Value& entry : list(entries)) {
        std::istringstream fields(entry.asString());
        // A colour is a string of four numbers separated by spaces, such as "1 0.5 0 1". The loop
        // fills the new tint in place, and a missing or unreadable number fails the same check as
        // one out of range.
        for (float& channel : tints.emplace_back())
            require(fields >> channel && channel >= 0 && channel <= 1, "a colour is malformed");
    }
    // Colours are picked by a remainder of the list's size, which must not be zero.
    require(!tints.empty(), "it has no colours");
    return tints;
}

ParticleRecipe readRecipe(const Json::Value& file) {
    ParticleRecipe recipe{
        .count = integer(file["count"], 1, mostParticles),
        .duration = optionalNumber(file, "duration"),
        .life = {number(file["life"], shortestLife, longestLife),
                 optionalNumber(file, "lifeVariance", 0, longestLife)},
        .area = {optionalNumber(file, "areaWidth", 0), optionalNumber(file, "areaHeight", 0)},
        .radius = readRange(file, "radius"),
        .angle = readRange(file, "angle"),
        .speed = readRange(file, "speed"),
        .gravity = {optionalNumber(file, "gravityX"), optionalNumber(file, "gravityY")},
        .radialAcceleration = optionalNumber(file, "radialAcceleration"),
        .tangentialAcceleration = optionalNumber(file, "tangentialAcceleration"),
        .drag = optionalNumber(file, "drag", 0),
        .startSize = readRange(file, "startSize"),
        .rotation = readRange(file, "rotation"),
        .spin = readRange(file, "spin"),
        .startColors = readTints(file["startColors"]),
        .endColors = readTints(file["endColors"]),
        .fadeIn = optionalNumber(file, "fadeIn", 0, 1),
        .fadeOut = optionalNumber(file, "fadeOut", 0, 1),
        .aligned = file["aligned"].asBool(),
        .additive = file["additive"].asBool(),
        .followsEmitter = file["followsEmitter"].asBool(),
    };
    // Absence differs from zero here: without the key a particle keeps its start size, while a
    // size of 0 would shrink it away.
    if (file.isMember("endSize"))
        recipe.endSize = readRange(file, "endSize");
    recipe.picture = SpriteFrame::fromFile(file["texture"].asString());
    return recipe;
}

ParticleRecipe load(std::string_view name) {
    const Json::Value file = readPropertyList(name);
    try {
        return file.isNull() ? ParticleRecipe{} : readRecipe(file);
    } catch (const Json::Exception& fault) {
        log::fault("The particle file \"{}\" is malformed: {}", name, fault.what());
        return {};
    }
}

} // namespace

const ParticleRecipe& ParticleRecipe::named(std::string_view file) {
    // Map nodes stay where they are as others are added, so the references handed out remain
    // valid. The transparent comparison looks up a view without building a string.
    auto& recipes = immortal<std::map<std::string, ParticleRecipe, std::less<>>>();
    auto found = recipes.find(file);
    // An empty recipe from a failed load is stored as well, so the file is not read again at the
    // next request.
    if (found == recipes.end())
        found = recipes.emplace(file, load(file)).first;
    return found->second;
}

} // namespace engine
