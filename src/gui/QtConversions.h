#pragma once

#include <QColor>
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace haldrim {

// The model's texts are UTF-8.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Paths stay in the file system's bytes, which need not be UTF-8: a QString
// holds only what decodes, so one is made for showing a path, never for
// opening it again.
inline std::string filePathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline QString shownFilePath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Absolute, so that the Load dialog later opens in the army's folder.
inline std::string absoluteFilePath(const std::string& path) {
    std::error_code unknownFolder;
    return std::filesystem::absolute(path, unknownFolder).lexically_normal().string();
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
