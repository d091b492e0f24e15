#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

#include "cli/ProgressLine.h"

namespace haldrim {

class BatchRun;
struct CommandOptions;
struct RunEnvironment;

// What a long run of the command line shows and obeys while it lasts: the
// progress line on a terminal (not with --quiet) and Ctrl+C, through the
// batch's progress reports. counted names what is counted ("battles").
class RunWatch {
public:
    RunWatch(BatchRun& batch, const CommandOptions& options, const RunEnvironment& environment,
             std::ostream& err, std::string_view counted);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // Wipes the progress line; the run's reports are no longer watched.
    void finish();
    // The count the run was asked for, as its progress reports gave it.
    std::int64_t asked() const { return m_asked; }

    // "Stopped after K of N battles." and a blank line, when done < asked.
    void writeStopped(std::ostream& out, std::int64_t done) const;

private:
    BatchRun& m_batch;
    std::optional<ProgressLine> m_progress;
    std::string_view m_counted;
    std::int64_t m_asked = 0;
};

}  // namespace haldrim
