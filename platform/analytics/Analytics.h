#pragma once

#include <filesystem>
#include <string_view>

/// The analytics kit. It sends nothing anywhere: events go to a bounded log on this machine.
namespace analytics {

/// Where the log is kept; without one, events are dropped. Set by the host.
void setLogFile(std::filesystem::path file);

void start(std::string_view appKey, std::string_view channel);
void event(std::string_view id, std::string_view label);
/// The kit's work for one frame: writes the events that have gathered.
void update();
void didEnterBackground();
void willEnterForeground();

} // namespace analytics
