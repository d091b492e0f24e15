/*
 * Routes program texts through one process-wide lookup and fills numbered places in patterns. An
 * atomic pointer holds the lookup in use and starts at an English one that returns its input. A
 * composed text is looked up first and filled in second.
 */
#include "core/TextLookup.h"

#include <atomic>

namespace haldrim {

namespace {

class EnglishTexts final : public TextLookup {
public:
    std::string translated(std::string_view, std::string_view english) const override {
        return std::string(english);
    }
};

const EnglishTexts kEnglish;

// Read by any thread that writes a report; installed once at start-up.
std::atomic<const TextLookup*> installed{&kEnglish};

}  // namespace

const TextLookup& textLookup() {
    return *installed.load();
}

void installTextLookup(const TextLookup* lookup) {
    // Null is replaced here, which lets textLookup() dereference the pointer without a check.
    installed.store(lookup != nullptr ? lookup : &kEnglish);
}

std::string lookUpText(std::string_view context, std::string_view english) {
    return textLookup().translated(context, english);
}

std::string composed(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // A trailing "%", "%0" or a number beyond the values is copied as it stands; "%1 to %2"
        // with 10 and 30 gives "10 to 30".
        if (pattern[at] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            text += *(values.begin() + index);
            ++at;
        } else {
            text += pattern[at];
        }
    }
    return text;
}

std::string lookUpComposed(std::string_view context, std::string_view pattern,
                           std::initializer_list<std::string_view> values) {
    return composed(lookUpText(context, pattern), values);
}

}  // namespace haldrim
