#pragma once

#include <QObject>

class QWidget;

namespace haldrim {

class ArmyOpener;

// Files dropped anywhere on the window are opened as armies, also over a text
// box, which would otherwise take the file's address as text.
class ArmyFileDrops : public QObject {
    Q_OBJECT

public:
    ArmyFileDrops(QWidget& window, ArmyOpener& opener);
    ~ArmyFileDrops() override;
    ArmyFileDrops(const ArmyFileDrops&) = delete;
    ArmyFileDrops& operator=(const ArmyFileDrops&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    ArmyOpener& m_opener;
};

}  // namespace haldrim
