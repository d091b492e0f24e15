#include "ui/LayoutTable.h"

#include <stdexcept>
#include <string>

#include "core/MainForm.h"

namespace haldrim {

namespace {

void placeStaticLabel(MainForm& form, const Placement& row) {
    if (row.parent == nullptr) {
        throw std::logic_error("a static label needs a parent");
    }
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
            auto* captioned = dynamic_cast<CaptionedControl*>(&control);
            if (captioned == nullptr) {
                throw std::logic_error("a caption for a control without one: " + control.name());
            }
            captioned->setCaption(row.caption);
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
        if (row.alignment != Label::Alignment::Left) {
            if (auto* label = dynamic_cast<Label*>(&control)) {
                label->setAlignment(row.alignment);
            }
        }
    }
}

}  // namespace haldrim
