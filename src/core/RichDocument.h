#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace haldrim {

// The family keyword of a font table entry; the view picks an installed font by it.
enum class FontFamily { Nil, Roman, Swiss, Modern, Script, Decorative, Technical, Bidi };

struct RichFont {
    int index = 0;
    FontFamily family = FontFamily::Nil;
    std::string name;
};

// An empty colour table entry (by custom the first) means the view's own text colour.
struct RichColor {
    bool automatic = true;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// 12 points, what a document gets before it names a size.
inline constexpr int kDefaultHalfPoints = 24;

struct RichCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontIndex = 0;
    int halfPoints = kDefaultHalfPoints;
    // Into the colour table; an index beyond it is automatic.
    int colorIndex = 0;

    bool operator==(const RichCharFormat&) const = default;
};

// UTF-8 text; '\t' is a tab and '\n' a line break within the paragraph.
struct RichRun {
    std::string text;
    RichCharFormat format;
};

struct RichParagraph {
    std::vector<RichRun> runs;
};

// A document always has at least one paragraph, so an empty document is one
// paragraph without runs; \par starts a new one even at the very end.
// appendText merges text into the last run when the format is the same.
struct RichDocument {
    std::vector<RichFont> fonts;
    std::vector<RichColor> colors;
    std::vector<RichParagraph> paragraphs = std::vector<RichParagraph>(1);

    void appendText(std::string_view text, const RichCharFormat& format) {
        if (text.empty()) {
            return;
        }
        std::vector<RichRun>& runs = paragraphs.back().runs;
        if (!runs.empty() && runs.back().format == format) {
            runs.back().text.append(text);
        } else {
            runs.push_back(RichRun{std::string(text), format});
        }
    }

    void startParagraph() { paragraphs.emplace_back(); }

    // The entry with that index, or nullptr.
    const RichFont* font(int index) const {
        for (const RichFont& entry : fonts) {
            if (entry.index == index) {
                return &entry;
            }
        }
        return nullptr;
    }

    // The table entry, or nullptr for automatic colour.
    const RichColor* color(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= colors.size() ||
            colors[static_cast<std::size_t>(index)].automatic) {
            return nullptr;
        }
        return &colors[static_cast<std::size_t>(index)];
    }

    // Paragraphs joined by '\n', formats dropped.
    std::string plainText() const {
        std::string text;
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            if (i > 0) {
                text.push_back('\n');
            }
            for (const RichRun& run : paragraphs[i].runs) {
                text.append(run.text);
            }
        }
        return text;
    }
};

}  // namespace haldrim
