#include <array>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <optional>
#include <string>

#include "core/MainForm.h"
#include "core/Random.h"
#include "ui/Main.h"

namespace haldrim {
namespace {

// Answers every question at once and finds the shipped catalogue in the
// source tree, so the army tab has its usual misc rows.
class BenchPlatform final : public Platform {
public:
    MessageAnswer messageBox(const MessageRequest& /*request*/) override { return MessageAnswer::Ok; }
    std::optional<std::string> inputBox(const InputRequest& /*request*/) override { return std::nullopt; }
    std::optional<std::string> fileDialog(const FileDialogRequest& /*request*/) override {
        return std::nullopt;
    }
    void openUrl(const std::string& /*address*/) override {}
    void showHelpContents() override {}
    void showHelpTopic(int /*topic*/) override {}
    std::string programFolder() override {
        return (std::filesystem::path(__FILE__).parent_path().parent_path() / "data").string();
    }
    double twipsPerPixelX() override { return 15.0; }
    double twipsPerPixelY() override { return 15.0; }
    std::string decimalSeparator() override { return "."; }
    std::string thousandsSeparator() override { return ","; }
    void endProgram() override {}
    bool reportProgress(std::int64_t /*done*/, std::int64_t /*total*/) override { return true; }
};

// One keystroke in a unit count field of a started program: the count is
// stored, both armies are recomputed and the combat tab's row is mirrored.
void BM_KeystrokeInUnitCount(benchmark::State& state) {
    BenchPlatform platform;
    SeededRandom random(1);
    Main program(platform, random);
    program.Form_Load();
    MainForm& form = program.form();
    form.txtUnitNum[1].setText("75");
    form.TabStrip.select(kTabSideB);
    form.txtUnitNum[0].setText("120");
    form.opt[3]->setSelected(true);
    form.TabStrip.select(kTabSideA);

    const std::array<std::string, 2> texts{"250", "2500"};
    std::size_t next = 0;
    for (auto _ : state) {
        form.txtUnitNum[0].setText(texts[next]);
        next ^= 1U;
        benchmark::DoNotOptimize(form.txtTotalMod[1].text().data());
    }
}
BENCHMARK(BM_KeystrokeInUnitCount)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
