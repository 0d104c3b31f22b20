#pragma once

#include "config/ConfigTable.h"

namespace tilewander {

/// A step of the tutorial.
class GuidanceConfig : public ConfigTable<GuidanceConfig> {
public:
    static constexpr const char* fileName = "guidance_config.json";

    bool initWithValue(const Json::Value& value) override;

    // What a step's `point` marks.
    static constexpr int restorePoint = 1; ///< The tutorial resumes here.
    static constexpr int keyPoint = 2;     ///< Passing it completes the guideline.
    static constexpr int entryMarker = 3;

    int id = 0;
    int guideline = 0;
    int next = 0;
    int point = 0; ///< One of the marks below, or 0.
    int first = 0;
    int head = 0;
    int position = 0;
    int go = 0;
    int appear = 0;
    int action = 0;
    std::string word;
    int jump = 0;
    int split = 0;

    // A guideline's first step, the step it resumes at and the step that completes it; null when it has none.
    static GuidanceConfig* getEnterPoint(int guideline);
    static GuidanceConfig* getRestorePoint(int guideline);
    static GuidanceConfig* getKeyPoint(int guideline);
};

} // namespace tilewander
