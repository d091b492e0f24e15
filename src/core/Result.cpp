/*
 * Turns an errno value into a Failure with the generic category's message.
 */
#include "core/Result.h"

#include <system_error>

namespace haldrim {

Failure systemFailure(int errorNumber, std::string about) {
    return {errorNumber, std::generic_category().message(errorNumber), std::move(about)};
}

}  // namespace haldrim
