/*
 * Gives captions their "&" access keys so that keys within one window or menu do not clash where a
 * free character is left. chooseAccessKeys is the core: it gathers the keys already marked, then
 * hands free ones to the captions without a mark. withAccessKeys first strips marks that clash and
 * then inserts the chosen keys, and menuItemCaptions uses it for menus. commandButtonKeys runs the
 * choice page by page and returns bare keys instead of altered captions.
 */
#include "ui/AccessKeys.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "form/Controls.h"

#include "core/TextLookup.h"
#include "ui/MainMenu.h"

namespace haldrim {

namespace {

constexpr char kMarker = '&';

// The cast keeps isalnum defined for bytes that are negative as char. The 0x80 limit keeps out
// bytes that some locales count as letters, so a part of a multi-byte character is not taken as a
// key.
bool isKeyCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 && static_cast<unsigned char>(c) < 0x80;
}

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::string upperKeys(std::string_view keys) {
    std::string shown;
    for (const char key : keys) {
        shown += upper(key);
    }
    return shown;
}

// Where the caption's key goes: word initials first, then the other letters.
std::size_t freeKeyPosition(std::string_view caption, const std::string& taken) {
    // With S taken, "Save Army" gives position 5: the first pass rejects S and accepts the initial
    // A of Army before the second pass could look at the "a" at 1.
    for (const bool initials : {true, false}) {
        for (std::size_t i = 0; i < caption.size(); ++i) {
            const bool initial = i == 0 || !isKeyCharacter(caption[i - 1]);
            if (isKeyCharacter(caption[i]) && initial == initials &&
                taken.find(upper(caption[i])) == std::string::npos) {
                return i;
            }
        }
    }
    return std::string_view::npos;
}

// Climbs to the outermost parent; a control without a parent is its own page.
const Control& pageOf(const Control& control) {
    const Control* page = &control;
    while (page->parent() != nullptr) {
        page = page->parent();
    }
    return *page;
}

}  // namespace

char markedAccessKey(std::string_view caption) {
    // Stops one short of the end, so a lone "&" as the last character marks nothing.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != kMarker) {
            continue;
        }
        if (caption[i + 1] == kMarker) {
            ++i;  // "&&" shows one "&"
            continue;
        }
        return upper(caption[i + 1]);
    }
    return 0;
}

std::vector<char> chooseAccessKeys(const std::vector<std::string_view>& captions, std::string_view reserved) {
    // All marked keys are gathered before any is chosen, so a caption cannot take a key that a
    // later one marks. For "Load" and "&List", L is taken from the start and Load gets O; the
    // result is O and 0.
    std::string taken = upperKeys(reserved);
    for (const std::string_view caption : captions) {
        if (const char key = markedAccessKey(caption); key != 0) {
            taken += key;
        }
    }
    std::vector<char> keys;
    keys.reserve(captions.size());
    for (const std::string_view caption : captions) {
        char key = 0;
        if (markedAccessKey(caption) == 0) {
            const std::size_t position = freeKeyPosition(caption, taken);
            if (position != std::string_view::npos) {
                key = upper(caption[position]);
                taken += key;
            }
        }
        keys.push_back(key);
    }
    return keys;
}

std::string withoutAccessKey(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != kMarker) {
            // A single "&" is dropped, also at the very end, while a pair is copied whole and
            // skipped so that its second half is not read as a new mark.
            shown += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == kMarker) {
            shown += "&&";
            ++i;
        }
    }
    return shown;
}

std::string markAccessKey(std::string_view caption, char key) {
    std::string shown(caption);
    if (key == 0) {
        return shown;
    }
    std::size_t position = std::string::npos;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (!isKeyCharacter(caption[i]) || upper(caption[i]) != upper(key)) {
            continue;
        }
        if (i == 0 || !isKeyCharacter(caption[i - 1])) {
            position = i;
            break;
        }
        // npos is the largest size_t, so min keeps the first match as a fallback while the search
        // goes on for an initial. For "Save Army" and A, 1 is noted first, then the initial at 5
        // wins and gives "Save &Army".
        position = std::min(position, i);
    }
    if (position != std::string::npos) {
        shown.insert(position, 1, kMarker);
    }
    return shown;
}

std::vector<std::string> withAccessKeys(const std::vector<std::string_view>& captions,
                                        std::string_view reserved) {
    std::string taken = upperKeys(reserved);
    std::vector<std::string> own;
    own.reserve(captions.size());
    for (const std::string_view caption : captions) {
        const char key = markedAccessKey(caption);
        // The first caption to mark a key keeps it. "&Save" and "&Send" become "&Save" and "Send",
        // and the second then gets E, since S is taken: "S&end".
        if (key != 0 && taken.find(key) != std::string::npos) {
            own.push_back(withoutAccessKey(caption));
            continue;
        }
        if (key != 0) {
            taken += key;
        }
        own.emplace_back(caption);
    }
    // The views point into own, which must not change until the keys are chosen. The result has
    // one key per caption, which the loop below relies on.
    const std::vector<char> keys =
        chooseAccessKeys(std::vector<std::string_view>(own.begin(), own.end()), reserved);
    std::vector<std::string> shown;
    shown.reserve(own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        shown.push_back(markAccessKey(own[i], keys[i]));
    }
    return shown;
}

std::vector<std::string> menuItemCaptions(const Menu& menu) {
    std::vector<std::string> shown;
    for (const MenuItem& item : menu.items) {
        // A separator goes in as an empty text, which can neither mark nor receive a key, so that
        // positions still match menu.items. Its real caption is put back afterwards.
        shown.push_back(item.isSeparator() ? std::string()
                                           : lookUpText(textContext::kMenu, item.state().caption));
    }
    std::vector<std::string> keyed =
        withAccessKeys(std::vector<std::string_view>(shown.begin(), shown.end()));
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (menu.items[i].isSeparator()) {
            keyed[i] = menu.items[i].caption;
        }
    }
    return keyed;
}

std::string menuBarAccessKeys(const std::vector<Menu>& menus) {
    std::string keys;
    for (const Menu& menu : menus) {
        if (const char key = markedAccessKey(lookUpText(textContext::kMenu, menu.caption)); key != 0) {
            keys += key;
        }
    }
    return keys;
}

std::unordered_map<const Control*, char> commandButtonKeys(const std::vector<Control*>& tabOrder,
                                                           std::string_view reserved) {
    // Pages are handled apart, so the same key may occur on two of them, but reserved is kept free
    // on each. The order of the pages does not affect the result.
    std::map<const Control*, std::vector<const CommandButton*>> pages;
    for (const Control* control : tabOrder) {
        if (control->kind() == ControlKind::CommandButton) {
            pages[&pageOf(*control)].push_back(static_cast<const CommandButton*>(control));
        }
    }
    std::unordered_map<const Control*, char> keys;
    for (const auto& [page, buttons] : pages) {
        std::vector<std::string> shown;
        for (const CommandButton* button : buttons) {
            shown.push_back(lookUpText(textContext::kForm, button->caption()));
        }
        const std::vector<char> chosen =
            chooseAccessKeys(std::vector<std::string_view>(shown.begin(), shown.end()), reserved);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The value is 0 for a button whose caption marks its own key as well as for one that
            // found none free.
            keys[buttons[i]] = chosen[i];
        }
    }
    return keys;
}

}  // namespace haldrim
