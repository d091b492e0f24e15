#pragma once

#include <QColor>
#include <QString>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace haldrim {

// The model's texts are UTF-8.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The model's colours are 0xRRGGBB.
inline QColor toQt(std::uint32_t rgb) {
    return {static_cast<int>((rgb >> 16) & 0xFFU), static_cast<int>((rgb >> 8) & 0xFFU),
            static_cast<int>(rgb & 0xFFU)};
}

inline int twipsToPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace haldrim
