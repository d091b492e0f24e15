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
    installed.store(lookup != nullptr ? lookup : &kEnglish);
}

std::string lookUpText(std::string_view context, std::string_view english) {
    return textLookup().translated(context, english);
}

}  // namespace haldrim
