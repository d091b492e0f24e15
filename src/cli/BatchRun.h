#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/Program.h"

#include "battle/Simulation.h"
#include "cli/BatchPlatform.h"
#include "core/Random.h"
#include "core/Result.h"

namespace haldrim {

// The program driven as a user drives the window, without one. Every notice
// it shows is passed on to err as one line.
class BatchRun {
public:
    // Without a seed the generator is seeded from the clock at start-up.
    BatchRun(const std::string& programFolder, std::optional<std::uint64_t> seed, std::ostream& err);
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    MainForm& form() { return m_program.form(); }
    const Program& program() const { return m_program; }

    // Runs the start-up; a chosen catalogue replaces the one beside the program.
    void start(const std::optional<std::string>& catalogue = std::nullopt);
    // Runs the start-up on a catalogue of stand-in rows.
    void start(const std::vector<StandInRow>& catalogue);
    void clickTab(int tab);
    // Clicks "Load" on an army tab and picks path in the dialog. Fails with
    // what the program told when it could not load the army.
    Result<> loadArmy(int tab, const std::string& path);

    // Puts an army read from elsewhere on an army tab, as Load puts the army it read.
    void putArmy(int tab, ArmyRecord army);
    // Passes on a notice of the run's own, about what it names.
    void notice(std::string_view about, std::string_view text);

    // Saves on an army tab as "Save" does and picks path in the dialog. Fails
    // when the file was not written, with what the program told.
    Result<> saveArmy(int tab, const std::string& path);
    // Clicks "Apply Casualties" of side (0 A, 1 B) on the combat tab.
    void applyCasualties(int side);

    struct Simulation {
        BattleTally tally;
        std::string report;  // as its message box shows it
    };
    // "Simulate N Battles", its input box answered with count or left at
    // its default.
    Simulation simulate(const std::optional<std::string>& count);
    // Told of the battles fought as a simulation goes on; false stops it.
    void setProgress(BatchPlatform::Progress progress) { m_platform.setProgress(std::move(progress)); }

private:
    // Passes on the notices shown since the last call; about names what they
    // are about. Fails with the first of them, when there were any.
    Result<> passOnNotices(std::string_view about = {});

    BatchPlatform m_platform;
    SeededRandom m_random;
    Program m_program;
    std::ostream& m_err;
    std::size_t m_passedOn = 0;
};

}  // namespace haldrim
