/*
 * Measures how start-up, Tab order, accessible names and catalogue parsing bear catalogues of
 * growing size and range. Most benchmarks write generated text as modif.txt into a temporary
 * folder and hand its path to BatchPlatform before Form_Load runs. The start-up ones share
 * startUp, which builds a new program on each pass, while the Tab order and naming ones load a
 * single program first and time only the queries.
 */
#include <benchmark/benchmark.h>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <stdlib.h>
#include <string>

#include "form/MainForm.h"
#include "session/Program.h"

#include "army/ArmyTab.h"
#include "army/ArmyTotal.h"
#include "army/Catalogue.h"
#include "army/EditingCycle.h"
#include "army/MiscModifiers.h"
#include "cli/BatchPlatform.h"
#include "core/Random.h"
#include "ui/AccessKeys.h"
#include "ui/AccessibleNames.h"
#include "ui/TabOrder.h"

namespace haldrim {
namespace {

// A program folder holding the given catalogue for as long as it lives.
class CatalogueFolder {
public:
    explicit CatalogueFolder(const std::string& catalogue) {
        // mkdtemp overwrites the six X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "haldrim-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // ready when the constructor returns. Binary mode keeps the line ends exactly as
        // generated.
        std::ofstream(m_path + "/modif.txt", std::ios::binary) << catalogue;
    }
    ~CatalogueFolder() {
        // With an error code, a failed removal is ignored instead of throwing a filesystem error
        // out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    // A copy would delete the folder on its own destruction while the first object still used it.
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string catalogueOf(int entries) {
    std::string text;
    for (int i = 1; i <= entries; ++i) {
        // Entry 7 becomes "Modifier number 7" and then "2007|2,-3", from 7 % 5 = 2 and -(7 % 4) =
        // -3. The two ends repeat every 20 entries, and entry 20 gives "0,0".
        text += "Modifier number " + std::to_string(i) + "\r\n" + std::to_string(2000 + i) + "|" +
                std::to_string(i % 5) + "," + std::to_string(-(i % 4)) + "\r\n";
    }
    return text;
}

std::string wideCatalogueOf(int entries) {
    std::string text;
    for (int i = 1; i <= entries; ++i) {
        text += "Wide " + std::to_string(i) + "\r\n-32000,32000\r\n";
    }
    return text;
}

// Bytes malloc has handed out and not had back, as glibc counts them; separately mapped blocks are
// in another field, hblkhd.
std::size_t heapInUse() {
    return ::mallinfo2().uordblks;
}

// The headless program built and started as the window and the command line
// start it; the counter is what one started program holds on the heap.
void startUp(benchmark::State& state, const std::string& catalogue) {
    const CatalogueFolder folder(catalogue);
    BatchPlatform platform(folder.path());
    SeededRandom random(1);
    std::size_t heldBytes = 0;
    for (auto _ : state) {
        // The difference is read while the program is still alive, and the last pass's value is
        // the one reported. The program's destruction also falls inside the timed pass.
        const std::size_t before = heapInUse();
        Program program(platform, random);
        program.Form_Load();
        benchmark::DoNotOptimize(program.form().txtTotal.text());
        heldBytes = heapInUse() - before;
    }
    state.counters["heapBytes"] = benchmark::Counter(
        static_cast<double>(heldBytes), benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

void BM_StartupWith1000Entries(benchmark::State& state) {
    startUp(state, catalogueOf(1000));
}
BENCHMARK(BM_StartupWith1000Entries)->Unit(benchmark::kMillisecond);

// Far more entries than the catalogue keeps: the rest are only counted.
void BM_StartupWith100000Entries(benchmark::State& state) {
    startUp(state, catalogueOf(100000));
}
BENCHMARK(BM_StartupWith100000Entries)->Unit(benchmark::kMillisecond);

// A single row, so the width of the range is measured apart from the number of rows.
void BM_StartupWithTheWidestRange(benchmark::State& state) {
    startUp(state, "Wide\r\n-32000,32000\r\n");
}
BENCHMARK(BM_StartupWithTheWidestRange)->Unit(benchmark::kMillisecond);

void BM_StartupWith2000WidestRanges(benchmark::State& state) {
    startUp(state, wideCatalogueOf(2000));
}
BENCHMARK(BM_StartupWith2000WidestRanges)->Unit(benchmark::kMillisecond);

// Start-up should grow in step with the rows.
void BM_StartupWithEntries(benchmark::State& state) {
    startUp(state, catalogueOf(static_cast<int>(state.range(0))));
    state.SetComplexityN(state.range(0));
}
// Range adds both ends to the powers of two between them, so the sizes are 1250, 2048, 4096, 8192
// and 10000. Complexity without an argument lets the library choose the best-fitting curve.
BENCHMARK(BM_StartupWithEntries)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The Tab key's order over the whole window, as the binder asks for it.
void BM_TabOrderWithEntries(benchmark::State& state) {
    // The folder is declared first and so destroyed last, after the program that was started from
    // it.
    const CatalogueFolder folder(catalogueOf(static_cast<int>(state.range(0))));
    BatchPlatform platform(folder.path());
    SeededRandom random(1);
    Program program(platform, random);
    program.Form_Load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tabOrder(program.form()));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TabOrderWithEntries)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The screen reader's names and the buttons' access keys, worked out with the
// Tab order whenever rows arrive.
void BM_AccessibleNamesAndKeysWithEntries(benchmark::State& state) {
    const CatalogueFolder folder(catalogueOf(static_cast<int>(state.range(0))));
    BatchPlatform platform(folder.path());
    SeededRandom random(1);
    Program program(platform, random);
    program.Form_Load();
    // The order holds pointers to the program's own controls, so it must not outlive the program.
    // It is worked out once here to keep its cost out of the loop.
    const std::vector<Control*> order = tabOrder(program.form());
    for (auto _ : state) {
        benchmark::DoNotOptimize(accessibleNames(program.form()));
        benchmark::DoNotOptimize(commandButtonKeys(order, "FWH"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AccessibleNamesAndKeysWithEntries)
    ->RangeMultiplier(2)
    ->Range(1250, 10000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// Parsing alone, with no folder, platform or program; the text is generated before timing starts.
void BM_ParseCatalogueOf1000Entries(benchmark::State& state) {
    const std::string text = catalogueOf(1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseCatalogue(text));
    }
}
BENCHMARK(BM_ParseCatalogueOf1000Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
