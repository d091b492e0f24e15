/*
 * Checks a list of callbacks: listen adds one and gives a ticket, tell calls those still listening
 * in the order they were added, and forget takes one off by its ticket. The callbacks append to a
 * local string or vector, which shows both who was called and in what order.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/Listeners.h"

namespace haldrim {
namespace {

TEST(Listeners, EachIsToldWhatHappenedInTheOrderTheyBeganToListen) {
    Listeners<int, const std::string&> listeners;
    std::vector<std::string> heard;
    listeners.listen([&heard](int number, const std::string& text) {
        heard.push_back("first " + std::to_string(number) + " " + text);
    });
    listeners.listen([&heard](int number, const std::string& text) {
        heard.push_back("second " + std::to_string(number) + " " + text);
    });
    listeners.tell(7, "rolled");
    EXPECT_EQ(heard, (std::vector<std::string>{"first 7 rolled", "second 7 rolled"}));
}

TEST(Listeners, AForgottenListenerIsNoLongerToldAndTheOthersStill) {
    Listeners<> listeners;
    std::string heard;
    const ListenerTicket a = listeners.listen([&heard] { heard += "a"; });
    const ListenerTicket b = listeners.listen([&heard] { heard += "b"; });
    listeners.listen([&heard] { heard += "c"; });
    EXPECT_NE(a, b);

    listeners.forget(b);
    listeners.tell();
    EXPECT_EQ(heard, "ac");

    // Forgotten twice, or a ticket never given: the others stay.
    listeners.forget(b);
    listeners.forget(b + 100);
    // A ticket is never given again, so forgetting an old one leaves a new listener.
    const ListenerTicket d = listeners.listen([&heard] { heard += "d"; });
    // b is no longer in use at this point, and still its number must not come back.
    EXPECT_NE(d, b);
    listeners.forget(b);
    // The text still holds "ac" from the first round; without clearing it the result would be
    // "acacd".
    heard.clear();
    listeners.tell();
    EXPECT_EQ(heard, "acd");
}

TEST(Listeners, NoneToTellIsNothingToDo) {
    // The list is const, so telling must not need to change it.
    const Listeners<int> listeners;
    listeners.tell(1);
}

}  // namespace
}  // namespace haldrim
