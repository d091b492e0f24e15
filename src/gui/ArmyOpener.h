#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace haldrim {

class MainForm;
class Program;

// Opens army files that come from outside the Load dialog (dropped on the
// window, picked from the recent armies): on the army tab shown, or, on the
// combat tab where Load is refused, on the side the user picks, whose tab is
// shown first. A battle file alone opens as Open Battle opens it.
class ArmyOpener {
public:
    // The tab (1 Side A, 2 Side B) to load path on, or none to leave it.
    using SideChooser = std::function<std::optional<int>(const QString& path)>;

    ArmyOpener(Program& program, QWidget& window);

    void open(const QString& path);
    // Paths in the file system's bytes; one goes to a side as open(path)
    // does, two at once to Side A and Side B, as on the command line.
    void open(const std::vector<std::string>& paths);

    void setSideChooser(SideChooser chooser) { m_chooseSide = std::move(chooser); }

private:
    std::optional<int> askSide(const QString& path) const;

    Program& m_program;
    MainForm& m_form;
    QWidget& m_window;
    SideChooser m_chooseSide;
};

}  // namespace haldrim
