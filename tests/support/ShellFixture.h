#pragma once

#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {

// The whole program without a window, on a scripted platform.
class ShellFixture : public ::testing::Test {
protected:
    MainForm& form() { return program.form(); }

    FakePlatform platform;
    ScriptedRandom random;
    Program program{platform, random};
};

}  // namespace haldrim::test
