/*
 * Opens tool windows on demand and keeps track of them by name. show looks the name up in m_open,
 * has make build the window when the entry is null, and then brings it to the front. make finds
 * the row in kMakers and adds what the windows have in common. Closing a window deletes it, which
 * clears its QPointer, so the next show builds a new one.
 */
#include "gui/ToolWindowOwner.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "gui/BattleLogWindow.h"
#include "gui/CampaignWindow.h"
#include "gui/HelpKey.h"
#include "gui/LiveOddsView.h"
#include "gui/OddsWindow.h"
#include "gui/QtConversions.h"
#include "gui/WindowPlaces.h"
#include "session/Program.h"

namespace haldrim {

namespace {

// How the tool window of a name is made; the rest of its row stands in
// ui/ToolWindows.cpp.
struct ToolWindowMaker {
    std::string_view name;
    QWidget* (*make)(Program& program, LiveOddsView& liveOdds, QWidget* parent);
};

// make matches these names against ToolWindow::name; a tool window without a row here ends in its
// exception.
constexpr std::array kMakers{
    ToolWindowMaker{"mnuBattleLog",
                    [](Program& program, LiveOddsView&, QWidget* parent) -> QWidget* {
                        return new BattleLogWindow(program.journal().log(), program.form().dialogs, parent);
                    }},
    ToolWindowMaker{"mnuOdds",
                    [](Program& program, LiveOddsView& liveOdds, QWidget* parent) -> QWidget* {
                        auto* odds =
                            new OddsWindow(program, program.form().locale, program.form().dialogs, parent);
                        liveOdds.follow(*odds);
                        return odds;
                    }},
    ToolWindowMaker{"mnuCampaignForecast",
                    [](Program& program, LiveOddsView&, QWidget* parent) -> QWidget* {
                        return new CampaignWindow(program, parent);
                    }},
};

}  // namespace

ToolWindowOwner::ToolWindowOwner(QWidget& parent, Program& program, LiveOddsView& liveOdds)
    : QObject(&parent), m_parent(parent), m_program(program), m_liveOdds(liveOdds) {}

QWidget& ToolWindowOwner::show(const ToolWindow& tool) {
    // The first use inserts a null pointer, so a window never opened and one closed since take the
    // same path. The key is only a view: the characters of the name must outlive this object.
    QPointer<QWidget>& open = m_open[tool.name];
    if (!open) {
        open = make(tool);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return *open;
}

// Looks up with find, which adds no entry; a closed window's entry remains but holds null, so it
// too gives nullptr.
QWidget* ToolWindowOwner::shown(const ToolWindow& tool) const {
    const auto found = m_open.find(tool.name);
    return found == m_open.end() ? nullptr : found->second.data();
}

QWidget* ToolWindowOwner::make(const ToolWindow& tool) {
    const auto maker = std::find_if(kMakers.begin(), kMakers.end(),
                                    [&tool](const ToolWindowMaker& row) { return row.name == tool.name; });
    if (maker == kMakers.end()) {
        throw std::out_of_range("no maker of the tool window " + std::string(tool.name));
    }
    QWidget* window = maker->make(m_program, m_liveOdds, &m_parent);
    // Without this attribute close would only hide the window, and its QPointer would stay set.
    window->setAttribute(Qt::WA_DeleteOnClose);
    keepWindowPlace(*window, toQt(tool.name));
    addHelpKey(*window, m_program.form().help, tool.helpTopic);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), window), &QShortcut::activated, window,
            &QWidget::close);
    return window;
}

}  // namespace haldrim
