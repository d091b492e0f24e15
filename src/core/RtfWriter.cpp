/*
 * Turns a RichDocument into RTF text in two steps: rtfSentence writes the body and RtfWrap puts it
 * between the header and the closing brace. One SentenceWriter serves the whole body, so its note
 * of a pending control word carries across runs and paragraphs. Escaping happens only in its text
 * method.
 */
#include "core/RtfWriter.h"

#include <cstddef>
#include <utility>

namespace haldrim {

namespace {

constexpr std::string_view kBoldOn = "\\b1";
constexpr std::string_view kBoldOff = "\\b0";
constexpr std::string_view kParagraphBreak = "\\par";

bool needsEscape(char c) {
    return c == '\\' || c == '{' || c == '}';
}

class SentenceWriter {
public:
    void controlWord(std::string_view word) {
        m_text += word;
        m_afterControlWord = true;
    }

    void text(std::string_view text) {
        if (text.empty()) {
            return;
        }
        // The blank ends the control word before it and is not shown.
        if (m_afterControlWord) {
            // Without the blank, text starting with a digit would join the word: bold "5" would
            // read as \b15.
            m_text += ' ';
            m_afterControlWord = false;
        }
        for (const char c : text) {
            if (needsEscape(c)) {
                m_text += '\\';
            }
            m_text += c;
        }
    }

    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
    // Starts false because RtfHeader ends in a blank of its own.
    bool m_afterControlWord = false;
};

}  // namespace

std::string RtfWrap(std::string_view text) {
    std::string document;
    document.reserve(RtfHeader.size() + text.size() + 1);
    document += RtfHeader;
    document += text;
    document += '}';
    return document;
}

std::string rtfSentence(const RichDocument& document) {
    SentenceWriter writer;
    for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0) {
            writer.controlWord(kParagraphBreak);
        }
        bool bold = false;
        for (const RichRun& run : document.paragraphs[i].runs) {
            // Only a change writes a control word, so neighbouring bold runs share one pair: plain
            // "a", bold "b" gives a\b1 b\b0.
            if (run.bold != bold) {
                writer.controlWord(run.bold ? kBoldOn : kBoldOff);
                bold = run.bold;
            }
            writer.text(run.text);
        }
        // Bold ends with its paragraph.
        if (bold) {
            writer.controlWord(kBoldOff);
        }
    }
    return writer.take();
}

std::string rtfText(const RichDocument& document) {
    return RtfWrap(rtfSentence(document));
}

}  // namespace haldrim
