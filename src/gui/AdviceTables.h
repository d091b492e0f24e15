#pragma once

#include <QTabWidget>
#include <array>

#include "session/LiveAdvice.h"

#include "core/NumberText.h"

class QTableWidget;

namespace haldrim {

class Program;

// The Odds window's "What would help" tables, one a side, each on a tab of
// its own: every single change of the side's army tab with the odds it
// leaves, the greatest gain first. The advice is worked out only while the
// tables exist, and again only after the program changed.
class AdviceTables : public QTabWidget {
    Q_OBJECT

public:
    AdviceTables(const Program& program, const NumberLocale& locale, QWidget* parent);

    // Brings both tables up to the program as it stands.
    void refresh();

    QTableWidget& table(int side) { return *m_tables[static_cast<std::size_t>(side)]; }
    // Room for a few rows; the charts above take what is left.
    QSize sizeHint() const override;

private:
    void fill(int side);

    const Program& m_program;
    NumberLocale m_locale;
    LiveAdvice m_live;
    std::array<QTableWidget*, 2> m_tables{};
};

}  // namespace haldrim
