/*
 * Fills one SummaryFields with the run's own values first, then lets RunSummary::collect() add to
 * them before the braces go round the result.
 */
#include "RunReport.h"

#include "app/RunSummary.h"

std::string summaryLine(long framesRun, const std::string& sceneName, bool ended,
                        std::optional<long> battleStartFrame) {
    SummaryFields fields;
    fields.add("frames", static_cast<long long>(framesRun));
    fields.add("scene", sceneName);
    fields.add("ended", ended);
    if (battleStartFrame) fields.add("battleStartFrame", static_cast<long long>(*battleStartFrame));
    RunSummary::collect(fields);
    return "{" + fields.json() + "}";
}
