/*
 * Builds the parts of the main form that member declarations alone do not: the level list, the
 * hidden template row, the option buttons and the misc rows placed like the template. Option
 * buttons are made while members are still being initialised; the template row follows in the
 * constructor body, once FrameMisc exists.
 */
#include "form/MainForm.h"

#include "core/OptionCategories.h"

namespace haldrim {

namespace {

constexpr Rect kMiscCheckTemplate{120.0F, 0.0F, 5655.0F, 255.0F};
constexpr Rect kMiscComboTemplate{5040.0F, 0.0F, 735.0F, 315.0F};

}  // namespace

MainForm::MainForm(PlatformParts platform, RandomSource& randomRef)
    : dialogs(platform.dialogs),
      help(platform.help),
      surroundings(platform.surroundings),
      progress(platform.progress),
      programEnd(platform.programEnd),
      random(randomRef),
      locale{platform.surroundings.decimalSeparator(), platform.surroundings.thousandsSeparator()} {
    for (int level = 1; level <= 20; ++level) {
        cmbLevel.addItem(std::to_string(level));
    }

    chkMisc.push_back(std::make_unique<CheckBox>("chkMisc(0)"));
    cmbMisc.push_back(std::make_unique<ComboBox>("cmbMisc(0)"));
    chkMisc[0]->setGeometry(kMiscCheckTemplate);
    chkMisc[0]->setVisible(false);
    cmbMisc[0]->setGeometry(kMiscComboTemplate);
    cmbMisc[0]->setVisible(false);
    // Plain add leaves these out of the page's stateful controls, unlike a control made through
    // keptIn.
    add(*chkMisc[0], &FrameMisc);
    add(*cmbMisc[0], &FrameMisc);
}

// Runs as the initialiser of opt, so FrameCategory and optGroup must be declared before it.
std::array<std::unique_ptr<OptionButton>, kOptionCount> MainForm::makeOptionButtons() {
    std::array<std::unique_ptr<OptionButton>, kOptionCount> buttons;
    for (int i = 0; i < kOptionCount; ++i) {
        if (!hasOptionButton(i)) {
            continue;
        }
        const int c = categoryOfOption(i);
        // Member joins the form in its own constructor, so no add call follows.
        auto button = std::make_unique<Member<OptionButton>>(keptIn(FrameCategory[c]),
                                                             "opt(" + std::to_string(i) + ")");
        button->joinGroup(optGroup[c]);
        buttons[i] = std::move(button);
    }
    return buttons;
}

Label& MainForm::addLabel(Control& parent, std::string caption, const Rect& geometry) {
    return addStatic(std::make_unique<Label>(kStaticLabelName, std::move(caption)), parent, geometry);
}

std::pair<CheckBox*, ComboBox*> MainForm::addMiscRow() {
    // Taken before the push, the size is the new row's index: with only the template present it is
    // 1, giving chkMisc(1).
    const std::string index = std::to_string(chkMisc.size());
    auto check = std::make_unique<CheckBox>("chkMisc(" + index + ")");
    auto combo = std::make_unique<ComboBox>("cmbMisc(" + index + ")");
    // Only the geometry is copied, so the new row lies exactly over the template until moved.
    check->setGeometry(chkMisc[0]->geometry());
    combo->setGeometry(cmbMisc[0]->geometry());
    CheckBox* checkPtr = check.get();
    ComboBox* comboPtr = combo.get();
    chkMisc.push_back(std::move(check));
    cmbMisc.push_back(std::move(combo));
    // The combo box lies over the check box's right end, so it comes last.
    add(*checkPtr, &FrameMisc);
    add(*comboPtr, &FrameMisc);
    return {checkPtr, comboPtr};
}

}  // namespace haldrim
