#pragma once

#include <QString>
#include <string_view>

namespace haldrim {

// The language the window speaks: the desktop's first one that the program
// has a translation for, else English. Qt's own dialogs and buttons follow it.
// A forced language ("en", "de") overrides the desktop's; English needs no
// translation at all. Returns the language chosen.
QString chooseWindowLanguage(const QString& forced = {});

// The language chosen, "en" until one was.
QString windowLanguage();

// A text of the model as the window shows it, in the window's language.
QString shownText(std::string_view context, std::string_view english);

}  // namespace haldrim
