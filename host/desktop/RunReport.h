#pragma once

#include <optional>
#include <string>

// The one-line JSON summary of a headless run: the frames run, the running scene's name, whether
// the director ended, the battle's start frame when one was asked for, then whatever the running
// screens registered with RunSummary.
std::string summaryLine(long framesRun, const std::string& sceneName, bool ended,
                        std::optional<long> battleStartFrame);
