#include "gui/ProgramIcon.h"

#include <array>

namespace haldrim {

namespace {

// PNGs rendered from data/haldrim.svg, so no SVG support is needed at run time.
constexpr std::array kIconSizes{16, 24, 32, 48, 64, 128, 256};

}  // namespace

QIcon programIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/icons/haldrim-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace haldrim
