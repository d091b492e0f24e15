#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace haldrim {

// One line on a terminal that tells how far a long run has come and how long
// it still takes, written over itself in place. It appears only once the run
// has lasted a second, and is wiped when the run ends.
class ProgressLine {
public:
    // Seconds from any fixed point, never going back.
    using Clock = std::function<double()>;

    // What is counted, in the plural.
    ProgressLine(std::ostream& out, Clock clock, std::string_view counted = "battles");

    void report(std::int64_t done, std::int64_t total);
    // Wipes the line, if one was written.
    void finish();

private:
    std::ostream& m_out;
    Clock m_clock;
    std::string m_counted;
    double m_start;
    double m_lastShown = 0.0;
    std::size_t m_width = 0;
};

}  // namespace haldrim
