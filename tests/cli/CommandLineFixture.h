/*
 * Runs the command line inside the test process and hands back its exit status and both output
 * streams as strings. The suite makes one program folder, which run() passes by default, so tests
 * share it until the suite ends. Army files go instead to a folder held by the test object.
 * jsonNumbers() turns a captured line into figures by position, empty on failure, so callers check
 * the size before indexing.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "../files/TempFolder.h"
#include "JsonReading.h"

#include "cli/CommandLine.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// A program folder with an empty catalogue, so start-up has nothing to say.
class CommandLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which matters because teardown deletes the whole tree.
        folder() =
            std::filesystem::temp_directory_path() / ("haldrim-cli-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder());
        std::ofstream(folder() / "modif.txt");
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }

    static std::filesystem::path& folder() {
        static std::filesystem::path path;
        return path;
    }

    static CliRun run(const std::vector<std::string>& arguments, const std::string& programFolder = folder(),
                      const RunEnvironment& environment = {}) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runCommandLine(arguments, programFolder, out, err, environment);
        return {status, out.str(), err.str()};
    }

    // A terminal whose clock moves on by step seconds each time it is read.
    static RunEnvironment terminal(double step, std::function<bool()> stopRequested = {}) {
        // Copying a std::function copies its lambda, so the time sits behind a shared pointer and
        // all copies advance one clock. With a step of 0.5 the readings are 0.5, 1.0, 1.5.
        auto now = std::make_shared<double>(0.0);
        return {true, [now, step] { return *now += step; }, std::move(stopRequested)};
    }

    // The figures of simulate's --json line: battles, Side A's wins and
    // casualties, Side B's, then ties.
    static std::vector<double> jsonNumbers(const std::string& line) {
        // The first newline must also be the last character. Empty text needs its own test, since
        // size() - 1 then wraps round to npos, which is what find returns.
        if (line.empty() || line.find('\n') != line.size() - 1) {
            ADD_FAILURE() << "not one line: " << line;
            return {};
        }
        const Json json = readJson(line);
        std::vector<double> numbers;
        for (const char* pointer : {"/battles", "/sideA/winsPercent", "/sideA/averageCasualties",
                                    "/sideB/winsPercent", "/sideB/averageCasualties", "/tiesPercent"}) {
            const Json::json_pointer at(pointer);
            if (!json.contains(at) || !json.at(at).is_number()) {
                ADD_FAILURE() << "no number at " << pointer << " in " << line;
                return {};
            }
            numbers.push_back(json.at(at).get<double>());
        }
        return numbers;
    }
};

// Army files written into a folder of the test's own.
class ArmyFilesFixture : public CommandLineTest {
protected:
    std::string save(const ArmyRecord& army, std::string_view name) const {
        const std::string path = files.file(name);
        writeBytes(path, encodeArmy(army).bytes);
        return path;
    }

    struct Unit {
        std::string type;
        std::int32_t count;
    };

    // Fills the slots from 0 upwards and leaves the rest at ArmyRecord's defaults. The caller must
    // pass no more units than UnitType and UnitNum have slots.
    static ArmyRecord army(std::string name, const std::vector<Unit>& units, float level) {
        ArmyRecord army;
        army.ArmyName = std::move(name);
        for (std::size_t i = 0; i < units.size(); ++i) {
            army.UnitType[i] = units[i].type;
            army.UnitNum[i] = units[i].count;
        }
        army.AvgLevel = level;
        return army;
    }

    TempFolder files;
};

}  // namespace haldrim::test
