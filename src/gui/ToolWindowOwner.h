#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <string_view>

#include "ui/ToolWindows.h"

class QWidget;

namespace haldrim {

class LiveOddsView;
class Program;

// The main window's tool windows: each made on first use, with its F1 topic
// and Escape to close it, and deleted when closed.
class ToolWindowOwner : public QObject {
    Q_OBJECT

public:
    // The windows stand over parent and show program; the Odds window
    // follows the live odds.
    ToolWindowOwner(QWidget& parent, Program& program, LiveOddsView& liveOdds);

    // Opens the one window of tool, or brings it to the front.
    QWidget& show(const ToolWindow& tool);
    // The same for the tool window of that name, which is a Window.
    template <typename Window>
    Window& show(std::string_view name) {
        return static_cast<Window&>(show(toolWindow(name)));
    }
    // The window of tool while it is open, else nullptr.
    QWidget* shown(const ToolWindow& tool) const;

private:
    QWidget* make(const ToolWindow& tool);

    QWidget& m_parent;
    Program& m_program;
    LiveOddsView& m_liveOdds;
    std::map<std::string_view, QPointer<QWidget>> m_open;
};

}  // namespace haldrim
