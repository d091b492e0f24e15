/*
 * Answers a message from its button set alone, except that Yes/No also looks at the default
 * button, and throws when asked to end the program.
 */
#include "form/Unattended.h"

#include <array>
#include <stdexcept>

namespace haldrim {

MessageAnswer unattendedAnswer(const MessageRequest& request) {
    constexpr std::array kYesNo{MessageAnswer::Yes, MessageAnswer::No};
    switch (request.buttons) {
        case MessageButtons::Ok:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo: {
            // A defaultButton of 2 gives index 1, No; 0 wraps round to a huge index and falls back
            // to Yes.
            const auto index = static_cast<std::size_t>(request.defaultButton - 1);
            return index < kYesNo.size() ? kYesNo[index] : kYesNo[0];
        }
        case MessageButtons::AbortRetryIgnore:
            return MessageAnswer::Ignore;
    }
    return MessageAnswer::Ok;
}

void Unattended::endProgram() {
    throw std::logic_error("an unattended program cannot be ended by its user");
}

}  // namespace haldrim
