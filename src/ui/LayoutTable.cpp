/*
 * Applies layout tables to a form, row by row. A row with a control changes that control, and a
 * row without one creates a static label. For a control, an empty or default field means "leave as
 * it is", so a table cannot clear a caption or turn bold off.
 */
#include "ui/LayoutTable.h"

#include <stdexcept>
#include <string>

#include "form/MainForm.h"

namespace haldrim {

namespace {

// The cast is unchecked, so T must be the control's real class; setCaptionOf ensures this by
// switching on kind() first.
template <typename T>
void setCaptionAs(Control& control, std::string_view caption) {
    static_cast<T&>(control).setCaption(caption);
}

void setCaptionOf(Control& control, std::string_view caption) {
    switch (control.kind()) {
        case ControlKind::Label:
            return setCaptionAs<Label>(control, caption);
        case ControlKind::Frame:
            return setCaptionAs<Frame>(control, caption);
        case ControlKind::CommandButton:
            return setCaptionAs<CommandButton>(control, caption);
        case ControlKind::CheckBox:
            return setCaptionAs<CheckBox>(control, caption);
        case ControlKind::OptionButton:
            return setCaptionAs<OptionButton>(control, caption);
        default:
            // A caption on any other kind of control is a mistake in the table, so it stops the
            // layout with an exception.
            throw std::logic_error("a caption for a control without one: " + control.name());
    }
}

void placeStaticLabel(MainForm& form, const Placement& row) {
    if (row.parent == nullptr) {
        throw std::logic_error("a static label needs a parent");
    }
    // Only caption, rectangle, alignment and bold reach a static label; tip and topic are not used
    // for it.
    Label& label = form.addLabel(*row.parent, std::string(row.caption), row.rect);
    if (row.alignment != Label::Alignment::Left) {
        label.setAlignment(row.alignment);
    }
    if (row.bold) {
        label.setBold(true);
    }
}

}  // namespace

void place(MainForm& form, std::span<const Placement> table) {
    for (const Placement& row : table) {
        if (row.control == nullptr) {
            placeStaticLabel(form, row);
            continue;
        }
        Control& control = *row.control;
        control.setGeometry(row.rect);
        if (!row.caption.empty()) {
            setCaptionOf(control, row.caption);
        }
        if (!row.tip.empty()) {
            control.setToolTip(std::string(row.tip));
        }
        if (row.topic != 0) {
            control.setHelpContextId(row.topic);
        }
        if (row.bold) {
            control.setBold(true);
        }
        // Alignment is applied to labels only, and the check of the kind must come before the
        // cast.
        if (row.alignment != Label::Alignment::Left && control.kind() == ControlKind::Label) {
            static_cast<Label&>(control).setAlignment(row.alignment);
        }
    }
}

}  // namespace haldrim
