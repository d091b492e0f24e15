#pragma once

#include <QStringList>
#include <string_view>

namespace haldrim {

// "Description|pattern|Description|pattern" as name filters for a file
// dialog: each entry reads as its description, with the pattern in brackets
// added only when the description does not already end with it.
QStringList qtNameFilters(std::string_view filter);

}  // namespace haldrim
