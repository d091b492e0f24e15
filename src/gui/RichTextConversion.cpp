#include "gui/RichTextConversion.h"

#include <QFont>
#include <QString>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <array>

#include "gui/QtConversions.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

// Fontconfig's generic families, present wherever Qt runs on Linux.
const QString kSansFamily = QStringLiteral("sans-serif");
const QString kSerifFamily = QStringLiteral("serif");
const QString kFixedFamily = QStringLiteral("monospace");

// Fixed-pitch faces that documents from other systems name, often under a
// family keyword that says otherwise.
constexpr std::array<const char*, 5> kFixedPitchNames = {"courier", "consolas", "lucida console", "fixedsys",
                                                         "terminal"};

// Characters that would split a block or open a frame if inserted as text.
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

enum class Face { Sans, Serif, Fixed };

bool isFixedPitchName(const QString& name) {
    const QString lower = name.toLower();
    if (lower.contains(QStringLiteral("mono"))) {
        return true;
    }
    for (const char* fixed : kFixedPitchNames) {
        if (lower.startsWith(QLatin1String(fixed))) {
            return true;
        }
    }
    return false;
}

Face faceOf(const RichFont& font) {
    if (font.family == FontFamily::Modern || isFixedPitchName(toQt(font.name))) {
        return Face::Fixed;
    }
    return font.family == FontFamily::Roman ? Face::Serif : Face::Sans;
}

QTextCharFormat charFormat(const RichFont& font, bool bold) {
    QTextCharFormat result;
    result.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    // Set rather than left to the view, as the documents have no italic or underline.
    result.setFontItalic(false);
    result.setFontUnderline(false);
    result.setFontPointSize(font.halfPoints / 2.0);
    switch (faceOf(font)) {
        case Face::Sans:
            result.setFontFamilies({kSansFamily});
            result.setFontStyleHint(QFont::SansSerif);
            break;
        case Face::Serif:
            result.setFontFamilies({kSerifFamily});
            result.setFontStyleHint(QFont::Serif);
            break;
        case Face::Fixed:
            result.setFontFamilies({kFixedFamily});
            result.setFontStyleHint(QFont::TypeWriter);
            result.setFontFixedPitch(true);
            break;
    }
    return result;
}

// A run stays inside its paragraph: its line breaks become line separators.
QString runText(const std::string& text) {
    QString result = shownText(textContext::kForm, text);
    for (QChar& c : result) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator) {
            c = QChar::LineSeparator;
        } else if (c == kBeginningOfFrame || c == kEndOfFrame) {
            c = QChar::ReplacementCharacter;
        }
    }
    return result;
}

}  // namespace

void fillTextDocument(QTextDocument& target, const RichDocument& source) {
    target.clear();
    QTextCursor cursor(&target);
    bool first = true;
    for (const RichParagraph& paragraph : source.paragraphs) {
        if (!first) {
            cursor.insertBlock();
        }
        first = false;
        for (const RichRun& run : paragraph.runs) {
            cursor.insertText(runText(run.text), charFormat(source.font, run.bold));
        }
    }
}

void showRichText(QTextEdit& view, const RichDocument& document) {
    fillTextDocument(*view.document(), document);
}

}  // namespace haldrim
