/*
 * Links a long batch run to the terminal through a callback that notes the total, moves the
 * progress line on and answers whether to continue. The callback holds this object's address, so
 * it is taken out of the batch in finish, at the latest when the destructor calls that.
 */
#include "cli/RunWatch.h"

#include <ostream>

#include "cli/BatchRun.h"
#include "cli/CommandLine.h"

namespace haldrim {

RunWatch::RunWatch(BatchRun& batch, const CommandOptions& options, const RunEnvironment& environment,
                   std::ostream& err, std::string_view counted)
    : m_batch(batch), m_counted(counted) {
    if (environment.errorIsTerminal && environment.clock && !options.quiet) {
        m_progress.emplace(err, environment.clock, counted);
    }
    m_batch.setProgress(
        [this, stopRequested = environment.stopRequested](std::int64_t done, std::int64_t total) {
            m_asked = total;
            if (m_progress) {
                m_progress->report(done, total);
            }
            return !(stopRequested && stopRequested());
        });
}

RunWatch::~RunWatch() {
    finish();
}

// Runs a second time from the destructor if the caller has already called it. The progress line
// then has width zero and writes nothing.
void RunWatch::finish() {
    m_batch.setProgress({});
    if (m_progress) {
        m_progress->finish();
    }
}

void RunWatch::writeStopped(std::ostream& out, std::int64_t done) const {
    if (done < m_asked) {
        out << "Stopped after " << done << " of " << m_asked << " " << m_counted << ".\n\n";
    }
}

}  // namespace haldrim
