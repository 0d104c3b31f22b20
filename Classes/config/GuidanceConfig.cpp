/*
 * Loads tutorial steps and finds the marked steps of a guideline. The three public lookups differ
 * only in the field and value they hand to findStep(), which searches the table's ids 1 to 121.
 */
#include "config/GuidanceConfig.h"

namespace tilewander {
namespace {

// The pointer to member lets one search test either first or point: getKeyPoint(4) looks for a
// step with guideline 4 and point 2.
GuidanceConfig* findStep(int guideline, int GuidanceConfig::*field, int wanted) {
    constexpr int lastScannedId = 121;
    return GuidanceConfig::selectFirst(1, lastScannedId, [&](const GuidanceConfig& step) {
        return step.guideline == guideline && step.*field == wanted;
    });
}

} // namespace

bool GuidanceConfig::initWithValue(const Json::Value& value) {
    VOBase::initWithValue(value);
    id = getInt("id");
    guideline = getInt("guideline");
    next = getInt("next");
    point = getInt("point");
    first = getInt("first");
    head = getInt("head");
    position = getInt("position");
    go = getInt("go");
    appear = getInt("appear");
    action = getInt("action");
    word = getString("word");
    jump = getInt("jump");
    split = getInt("split");
    return true;
}

GuidanceConfig* GuidanceConfig::getEnterPoint(int guideline) {
    return findStep(guideline, &GuidanceConfig::first, 1);
}

GuidanceConfig* GuidanceConfig::getRestorePoint(int guideline) {
    return findStep(guideline, &GuidanceConfig::point, restorePoint);
}

GuidanceConfig* GuidanceConfig::getKeyPoint(int guideline) {
    return findStep(guideline, &GuidanceConfig::point, keyPoint);
}

} // namespace tilewander
