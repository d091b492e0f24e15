/*
 * Converts a filter text of descriptions and patterns split by bars into name filters for a Qt
 * file dialog, translating each description and putting its patterns, parted by blanks, in
 * brackets behind it.
 */
#include "gui/FileDialogFilter.h"

#include <QString>

#include "gui/QtConversions.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

// The dialog separates patterns by blanks where the filter text uses ";".
// "*.*" means every file, but the dialog would leave out names without a dot.
QString patternList(const QString& written) {
    QStringList patterns = written.split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
        pattern = pattern.trimmed();
        if (pattern == QStringLiteral("*.*")) {
            pattern = QStringLiteral("*");
        }
    }
    // Blank pieces go, so "*.txt; ;*.csv" gives "*.txt *.csv"; with nothing left, "*" admits every
    // file.
    patterns.removeAll(QString());
    return patterns.isEmpty() ? QStringLiteral("*") : patterns.join(u' ');
}

QString nameFilter(const QString& description, const QString& written) {
    const QString patterns = patternList(written);
    if (description.isEmpty()) {
        return patterns;
    }
    const QString shown = QStringLiteral("(") + written + QStringLiteral(")");
    const QString bracketed = QStringLiteral("(") + patterns + QStringLiteral(")");
    // "Text (*.a;*.b)" with the pattern "*.a;*.b" loses its old brackets and becomes "Text (*.a
    // *.b)".
    if (!written.isEmpty() && description.endsWith(shown)) {
        return description.chopped(shown.size()) + bracketed;
    }
    return description + u' ' + bracketed;
}

}  // namespace

QStringList qtNameFilters(std::string_view filter) {
    const QStringList parts = toQt(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = shownText(textContext::kMessage, parts[i].trimmed().toStdString());
        const QString written = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        // A closing bar leaves an empty last part, which is skipped; a description without a
        // pattern stays.
        if (!description.isEmpty() || !written.isEmpty()) {
            filters.append(nameFilter(description, written));
        }
    }
    return filters;
}

}  // namespace haldrim
