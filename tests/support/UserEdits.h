#pragma once

#include <string>

#include "form/Controls.h"
#include "form/MainForm.h"

namespace haldrim::test {

// A user's edits as the window's binder passes them on: into the control,
// then told to the form.
inline void typeInto(MainForm& form, TextBox& box, const std::string& text) {
    box.setText(text);
    form.tellUserEdit(box);
}

inline void clickCheck(MainForm& form, CheckBox& box, bool checked) {
    box.setChecked(checked);
    form.tellUserEdit(box);
}

}  // namespace haldrim::test
