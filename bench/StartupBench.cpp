#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <stdlib.h>
#include <string>

#include "army/ArmyTab.h"
#include "army/ArmyTotal.h"
#include "army/Catalogue.h"
#include "army/EditingCycle.h"
#include "army/MiscModifiers.h"
#include "core/MainForm.h"
#include "core/Random.h"
#include "ui/BatchPlatform.h"

namespace haldrim {
namespace {

// A program folder holding the given catalogue for as long as it lives.
class CatalogueFolder {
public:
    explicit CatalogueFolder(const std::string& catalogue) {
        std::string pattern = (std::filesystem::temp_directory_path() / "haldrim-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        std::ofstream(m_path + "/modif.txt", std::ios::binary) << catalogue;
    }
    ~CatalogueFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string catalogueOf(int entries) {
    std::string text;
    for (int i = 1; i <= entries; ++i) {
        text += "Modifier number " + std::to_string(i) + "\r\n" + std::to_string(2000 + i) + "|" +
                std::to_string(i % 5) + "," + std::to_string(-(i % 4)) + "\r\n";
    }
    return text;
}

// The headless start-up up to the first recomputation, on a fresh form.
void startUp(benchmark::State& state, const std::string& catalogue) {
    const CatalogueFolder folder(catalogue);
    BatchPlatform platform(folder.path());
    SeededRandom random(1);
    for (auto _ : state) {
        MainForm form(platform, random);
        wireArmyTab(form);
        form.armies.CurArmy = form.armies.SideArmy[0];
        ReadMiscMod(form);
        CalcTotal(form);
        form.armies.SideArmy[0] = form.armies.CurArmy;
        form.armies.SideArmy[1] = form.armies.CurArmy;
        TabStrip_Click(form);
        benchmark::DoNotOptimize(form.txtTotal.text());
    }
}

void BM_StartupWith1000Entries(benchmark::State& state) {
    startUp(state, catalogueOf(1000));
}
BENCHMARK(BM_StartupWith1000Entries)->Unit(benchmark::kMillisecond);

void BM_StartupWithTheWidestRange(benchmark::State& state) {
    startUp(state, "Wide\r\n-32000,32000\r\n");
}
BENCHMARK(BM_StartupWithTheWidestRange)->Unit(benchmark::kMillisecond);

void BM_ParseCatalogueOf1000Entries(benchmark::State& state) {
    const std::string text = catalogueOf(1000);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseCatalogue(text));
    }
}
BENCHMARK(BM_ParseCatalogueOf1000Entries)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace haldrim
