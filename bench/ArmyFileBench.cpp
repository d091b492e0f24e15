// Loading and saving one army, through the codec alone and through a file.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "form/MainForm.h"

#include "cli/BatchPlatform.h"
#include "core/Random.h"
#include "files/ArmyFile.h"
#include "files/ArmyFileCodec.h"

namespace {

using namespace haldrim;

// Fills all the unit rows and modifier slots, so encoding and decoding are measured on a full
// record.
ArmyRecord typicalArmy() {
    ArmyRecord army;
    army.ArmyName = "The Iron Legion of Karth";
    for (int i = 0; i < kUnitRows; ++i) {
        army.UnitType[i] = "Heavy infantry, row " + std::to_string(i + 1);
        army.UnitNum[i] = 250 * (i + 1);
    }
    for (int i = 0; i < kModSlots; ++i) {
        army.OptResult[i] = i % 5;
        army.MiscChk[i] = static_cast<std::int16_t>(i % 2);
        // Cycles through -3 to 3 (i = 0 gives -3, i = 6 gives 3), so negative values pass through
        // the codec too.
        army.MiscVal[i] = i % 7 - 3;
    }
    army.AvgLevel = 4.5F;
    army.OtherLevel = 3.0F;
    return army;
}

// A folder of its own for the files written while measuring.
class BenchFolder {
public:
    // The process id in the name keeps runs going on at the same time in separate folders.
    BenchFolder()
        : m_path(std::filesystem::temp_directory_path() / ("haldrim-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(m_path); }
    // A copy would name the same folder, and whichever of the two died first would delete it under
    // the other.
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

void BM_EncodeArmy(benchmark::State& state) {
    const ArmyRecord army = typicalArmy();
    for (auto _ : state) {
        benchmark::DoNotOptimize(encodeArmy(army));
    }
}
BENCHMARK(BM_EncodeArmy);

void BM_DecodeArmy(benchmark::State& state) {
    // Encoded once ahead of the loop, so that only decoding is timed.
    const std::string bytes = encodeArmy(typicalArmy()).bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeArmy(bytes));
    }
}
BENCHMARK(BM_DecodeArmy);

// A form holding the typical army, and the file it goes to.
struct FileBench {
    FileBench() { form.armies.CurArmy = typicalArmy(); }
    // Encodes anew at each call, so the save benchmarks time the codec along with the file write.
    void save() { WriteArmyFile(form, path, encodeArmy(form.armies.CurArmy)); }

    // The order of the members matters: form takes platform and random, and path asks folder for
    // its name, so each must stay below what it uses.
    BatchPlatform platform{"."};
    ScriptedRandom random;
    MainForm form{platform, random};
    BenchFolder folder;
    std::string path = folder.file("army.Army");
};

void BM_SaveArmyFile(benchmark::State& state) {
    FileBench bench;
    for (auto _ : state) {
        bench.save();
    }
}
BENCHMARK(BM_SaveArmyFile)->Unit(benchmark::kMicrosecond);

// Written in place: room reserved and the old content kept aside first.
void BM_SaveHardLinkedArmyFile(benchmark::State& state) {
    FileBench bench;
    bench.save();
    // A hard link needs an existing file, which the save above provides.
    std::filesystem::create_hard_link(bench.path, bench.folder.file("army again.Army"));
    for (auto _ : state) {
        bench.save();
    }
}
BENCHMARK(BM_SaveHardLinkedArmyFile)->Unit(benchmark::kMicrosecond);

void BM_LoadArmyFile(benchmark::State& state) {
    FileBench bench;
    bench.save();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadArmyFile(bench.form, bench.path));
    }
}
BENCHMARK(BM_LoadArmyFile)->Unit(benchmark::kMicrosecond);

}  // namespace
