#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/CommandLine.h"

namespace haldrim {

class BatchRun;

// What is wrong with campaign's -n, --max-battles or --break-at, if anything.
std::optional<std::string> checkCampaignOptions(const CommandOptions& options);

// Fights the campaigns from the loaded armies and writes the report; true
// when the user stopped the run.
bool runCampaigns(BatchRun& batch, const CommandOptions& options, const RunEnvironment& environment,
                  std::ostream& out, std::ostream& err);

}  // namespace haldrim
