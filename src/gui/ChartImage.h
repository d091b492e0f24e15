#pragma once

#include <QByteArray>
#include <optional>

class QWidget;

namespace haldrim {

// The view as it stands on screen, at the screen's pixel ratio, encoded as a
// PNG in memory; nothing when the encoding failed.
std::optional<QByteArray> pngOf(QWidget& view);

}  // namespace haldrim
