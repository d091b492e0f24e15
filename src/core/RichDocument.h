#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace haldrim {

// The family keyword of a font; the view picks an installed face by it.
enum class FontFamily { Nil, Roman, Swiss, Modern };

// By default font 0 of RtfHeader at the size it selects (10 points).
struct RichFont {
    FontFamily family = FontFamily::Swiss;
    std::string name = "MS Sans Serif";
    int halfPoints = 20;

    bool operator==(const RichFont&) const = default;
};

// UTF-8 text; '\t' is a tab and '\n' a line break within the paragraph.
struct RichRun {
    std::string text;
    bool bold = false;

    bool operator==(const RichRun&) const = default;
};

struct RichParagraph {
    std::vector<RichRun> runs;

    bool operator==(const RichParagraph&) const = default;
};

// A sentence with its emphasis: paragraphs of runs, bold or not, in one font.
// A document always has at least one paragraph, so an empty document is one
// paragraph without runs.
struct RichDocument {
    RichFont font;
    std::vector<RichParagraph> paragraphs = std::vector<RichParagraph>(1);

    // Merges the text into the last run when that has the same emphasis.
    void appendText(std::string_view text, bool bold) {
        if (text.empty()) {
            return;
        }
        std::vector<RichRun>& runs = paragraphs.back().runs;
        if (!runs.empty() && runs.back().bold == bold) {
            runs.back().text.append(text);
        } else {
            runs.push_back(RichRun{std::string(text), bold});
        }
    }

    void startParagraph() { paragraphs.emplace_back(); }

    bool operator==(const RichDocument&) const = default;
};

// Documents are made once and shared by every box that shows them, so a
// battle assigns them without copying text.
using SharedRichDocument = std::shared_ptr<const RichDocument>;

}  // namespace haldrim
