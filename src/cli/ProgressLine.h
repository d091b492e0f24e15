#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace haldrim {

// One line on a terminal that tells how far a long run has come and how long
// it still takes, written over itself in place. It appears only once the run
// has lasted a second, and is wiped when the run ends.
class ProgressLine {
public:
    // Seconds from any fixed point, never going back.
    using Clock = std::function<double()>;

    ProgressLine(std::ostream& out, Clock clock);

    void report(std::int64_t done, std::int64_t total);
    // Wipes the line, if one was written.
    void finish();

private:
    std::ostream& m_out;
    Clock m_clock;
    double m_start;
    double m_lastShown = 0.0;
    std::size_t m_width = 0;
};

}  // namespace haldrim
