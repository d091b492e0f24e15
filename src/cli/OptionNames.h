#pragma once

#include <span>
#include <string_view>

#include "cli/CommandOption.h"

namespace haldrim {

struct CommandSpec;

// One name haldrim-cli reads for an option.
struct OptionName {
    std::string_view name;
    Option option;
    bool takesValue;
};

// In the order the usage names them; a second name of an option follows its first.
std::span<const OptionName> optionNames();

// The options a command reads beside --help and --version: its own and
// those every command takes.
OptionSet acceptedOptions(const CommandSpec& command);

}  // namespace haldrim
