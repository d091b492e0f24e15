#pragma once

#include "form/Controls.h"

// The shapes of one row of a tab's controls, in twips: boxes are 285 high,
// buttons stand 30 above them and labels sit 30 below their top, so the
// texts of a row line up.
namespace haldrim::layout {

inline constexpr float kBoxHeight = 285.0F;
inline constexpr float kButtonHeight = 345.0F;
inline constexpr float kLabelHeight = 255.0F;

constexpr Rect box(float left, float top, float width) {
    return {left, top, width, kBoxHeight};
}
constexpr Rect label(float left, float top, float width) {
    return {left, top + 30.0F, width, kLabelHeight};
}
constexpr Rect button(float left, float top, float width) {
    return {left, top - 30.0F, width, kButtonHeight};
}

}  // namespace haldrim::layout
