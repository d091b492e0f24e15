#pragma once

#include <QIcon>

namespace haldrim {

// The program's icon, drawn at every size it is needed in.
QIcon programIcon();

}  // namespace haldrim
