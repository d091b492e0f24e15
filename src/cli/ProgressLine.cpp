/*
 * Keeps one status line on a terminal by going back to its start with a carriage return and
 * writing over the old text. The width of the line last written steers this: zero means that
 * nothing is on show, and otherwise it tells how many blanks wipe the line.
 */
#include "cli/ProgressLine.h"

#include <cmath>
#include <ostream>
#include <string>
#include <utility>

#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr double kQuietSeconds = 1.0;
// Often enough to look alive, rarely enough to cost nothing.
constexpr double kRefreshSeconds = 0.2;
constexpr std::int64_t kSecondsPerMinute = 60;

std::string timeLeft(double seconds) {
    // Rounded up, so 0.3 s left reads "1 s", and 59.2 s becomes 60 and reads "1 min 0 s".
    const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
    if (whole < kSecondsPerMinute) {
        return decimalText(whole) + " s";
    }
    return decimalText(whole / kSecondsPerMinute) + " min " + decimalText(whole % kSecondsPerMinute) + " s";
}

}  // namespace

// m_start is read from m_clock, so m_clock must stay declared before it in the class.
ProgressLine::ProgressLine(std::ostream& out, Clock clock, std::string_view counted)
    : m_out(out), m_clock(std::move(clock)), m_counted(counted), m_start(m_clock()) {}

void ProgressLine::report(std::int64_t done, std::int64_t total) {
    if (done >= total) {
        finish();
        return;
    }
    const double now = m_clock();
    const double elapsed = now - m_start;
    // The refresh limit counts only while a line is on show, so it never delays the first one. A
    // done of zero is held back because the estimate divides by it.
    if (elapsed < kQuietSeconds || done <= 0 || (m_width > 0 && now - m_lastShown < kRefreshSeconds)) {
        return;
    }
    m_lastShown = now;
    // Takes the average pace so far for the rest: 200 of 1000 done in 3 s leave 3 * 800 / 200 = 12
    // s.
    const double left = elapsed * static_cast<double>(total - done) / static_cast<double>(done);
    std::string line = decimalText(done) + " of " + decimalText(total) + " " + m_counted + ", about " +
                       timeLeft(left) + " left";
    const std::size_t width = line.size();
    // Blanks over whatever a longer line before left behind.
    line.append(m_width > width ? m_width - width : 0, ' ');
    m_width = width;
    m_out << '\r' << line << std::flush;
}

void ProgressLine::finish() {
    if (m_width == 0) {
        return;
    }
    m_out << '\r' << std::string(m_width, ' ') << '\r' << std::flush;
    m_width = 0;
}

}  // namespace haldrim
