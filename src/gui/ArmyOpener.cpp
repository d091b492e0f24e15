/*
 * Decides where files handed to the program go. A battle file on its own opens as a battle, an
 * army on its own goes to the shown tab or to a side asked for, and several paths go to the sides
 * in order. loadArmyFrom is given no side, so the wanted tab has to be selected before each load.
 */
#include "gui/ArmyOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "form/MainForm.h"
#include "gui/QtConversions.h"
#include "session/BattleFileActions.h"
#include "session/Program.h"

#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

// Paths after the second are ignored.
constexpr std::size_t kMostArmies = 2;
constexpr char kContext[] = "haldrim::ArmyOpener";
constexpr char kWhichSide[] = QT_TRANSLATE_NOOP("haldrim::ArmyOpener", "Load \"%1\" on which side?");
constexpr char kSideA[] = QT_TRANSLATE_NOOP("haldrim::ArmyOpener", "Side &A");
constexpr char kSideB[] = QT_TRANSLATE_NOOP("haldrim::ArmyOpener", "Side &B");

}  // namespace

// The chooser asks with a dialog until setSideChooser replaces it. It holds this opener's address,
// so the opener has to stay where it was made.
ArmyOpener::ArmyOpener(Program& program, QWidget& window)
    : m_program(program),
      m_form(program.form()),
      m_window(window),
      m_chooseSide([this](const QString& path) { return askSide(path); }) {}

void ArmyOpener::open(const QString& path) {
    open(std::vector<std::string>{filePathBytes(path)});
}

void ArmyOpener::open(const std::vector<std::string>& paths) {
    // Only a path on its own is tested: among several, a battle file goes to loadArmyFrom like the
    // rest.
    if (paths.size() == 1 && isBattleFilePath(paths.front())) {
        openBattleFile(m_program, absoluteFilePath(paths.front()));
        return;
    }
    if (paths.size() == 1) {
        if (m_form.selectedTab() == kTabCombat) {
            const std::optional<int> tab = m_chooseSide(shownFilePath(paths.front()));
            if (!tab) {
                // Cancelled before the tab is changed, so the form stays as it was.
                return;
            }
            m_form.TabStrip.select(*tab);
        }
        m_program.loadArmyFrom(absoluteFilePath(paths.front()));
        return;
    }
    for (std::size_t side = 0; side < kMostArmies && side < paths.size(); ++side) {
        m_form.TabStrip.select(kTabSideA + static_cast<int>(side));
        m_program.loadArmyFrom(absoluteFilePath(paths[side]));
    }
    // The last load left Side B selected; the user ends on the first side.
    m_form.TabStrip.select(kTabSideA);
}

std::optional<int> ArmyOpener::askSide(const QString& path) const {
    QMessageBox box(QMessageBox::Question, toQt(kProgramTitle),
                    QCoreApplication::translate(kContext, kWhichSide).arg(QFileInfo(path).fileName()),
                    QMessageBox::Cancel, &m_window);
    QPushButton* sideA =
        box.addButton(QCoreApplication::translate(kContext, kSideA), QMessageBox::AcceptRole);
    QPushButton* sideB =
        box.addButton(QCoreApplication::translate(kContext, kSideB), QMessageBox::AcceptRole);
    box.setDefaultButton(sideA);
    box.exec();
    // Cancel, or Escape, which stands for it, matches neither button and ends in the empty
    // optional.
    if (box.clickedButton() == sideA) {
        return kTabSideA;
    }
    if (box.clickedButton() == sideB) {
        return kTabSideB;
    }
    return std::nullopt;
}

}  // namespace haldrim
