#include "core/RtfReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/NumberText.h"
#include "core/Windows1252.h"

namespace haldrim {

namespace {

// Deeper groups are still counted but share the state of the deepest one, so
// a hostile document cannot make the state stack grow without bound.
constexpr std::size_t kMaxDepth = 200;
constexpr int kMaxHalfPoints = 3276;
constexpr int kMaxColorComponent = 255;
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kNoBreakHyphen = 0x2011;

// Where the text of a group goes. Nested groups inherit it, so a skipped group hides what is
// inside it unless a nested word names another destination.
enum class Destination { Text, FontTable, ColorTable, Skipped };

// Copied when a group opens and dropped when it closes, which is how formatting set inside a group
// ends with it.
struct GroupState {
    RichCharFormat format;
    Destination destination = Destination::Text;
    // How many characters of fallback text follow each \u.
    std::int32_t unicodeFallback = 1;
};

enum class Action {
    Paragraph,
    LineBreak,
    Tab,
    Bold,
    Italic,
    Underline,
    UnderlineOff,
    Plain,
    Font,
    FontSize,
    Color,
    DefaultFont,
    FontTable,
    ColorTable,
    FontFamilyName,
    Red,
    Green,
    Blue,
    Unicode,
    UnicodeFallback,
    Binary,
    SkipDestination,
};

// The family matters for FontFamilyName entries; the others leave it at Nil.
struct WordEntry {
    std::string_view name;
    Action action;
    FontFamily family = FontFamily::Nil;
};

// Sorted by name for binary search.
constexpr std::array kWords = std::to_array<WordEntry>({
    {"annotation", Action::SkipDestination},
    {"atnauthor", Action::SkipDestination},
    {"atnid", Action::SkipDestination},
    {"author", Action::SkipDestination},
    {"b", Action::Bold},
    {"bin", Action::Binary},
    {"blue", Action::Blue},
    {"buptim", Action::SkipDestination},
    {"cf", Action::Color},
    {"colorschememapping", Action::SkipDestination},
    {"colortbl", Action::ColorTable},
    {"comment", Action::SkipDestination},
    {"creatim", Action::SkipDestination},
    {"datastore", Action::SkipDestination},
    {"deff", Action::DefaultFont},
    {"doccomm", Action::SkipDestination},
    {"f", Action::Font},
    {"fbidi", Action::FontFamilyName, FontFamily::Bidi},
    {"fdecor", Action::FontFamilyName, FontFamily::Decorative},
    {"fldinst", Action::SkipDestination},
    {"fmodern", Action::FontFamilyName, FontFamily::Modern},
    {"fnil", Action::FontFamilyName, FontFamily::Nil},
    {"fonttbl", Action::FontTable},
    {"footer", Action::SkipDestination},
    {"footerf", Action::SkipDestination},
    {"footerl", Action::SkipDestination},
    {"footerr", Action::SkipDestination},
    {"footnote", Action::SkipDestination},
    {"froman", Action::FontFamilyName, FontFamily::Roman},
    {"fs", Action::FontSize},
    {"fscript", Action::FontFamilyName, FontFamily::Script},
    {"fswiss", Action::FontFamilyName, FontFamily::Swiss},
    {"ftech", Action::FontFamilyName, FontFamily::Technical},
    {"ftncn", Action::SkipDestination},
    {"ftnsep", Action::SkipDestination},
    {"ftnsepc", Action::SkipDestination},
    {"generator", Action::SkipDestination},
    {"green", Action::Green},
    {"header", Action::SkipDestination},
    {"headerf", Action::SkipDestination},
    {"headerl", Action::SkipDestination},
    {"headerr", Action::SkipDestination},
    {"i", Action::Italic},
    {"info", Action::SkipDestination},
    {"keywords", Action::SkipDestination},
    {"latentstyles", Action::SkipDestination},
    {"line", Action::LineBreak},
    {"listoverridetable", Action::SkipDestination},
    {"listtable", Action::SkipDestination},
    {"object", Action::SkipDestination},
    {"operator", Action::SkipDestination},
    {"par", Action::Paragraph},
    {"pict", Action::SkipDestination},
    {"plain", Action::Plain},
    {"printim", Action::SkipDestination},
    {"private", Action::SkipDestination},
    {"red", Action::Red},
    {"revtbl", Action::SkipDestination},
    {"revtim", Action::SkipDestination},
    {"rsidtbl", Action::SkipDestination},
    {"rxe", Action::SkipDestination},
    {"stylesheet", Action::SkipDestination},
    {"subject", Action::SkipDestination},
    {"tab", Action::Tab},
    {"tc", Action::SkipDestination},
    {"template", Action::SkipDestination},
    {"themedata", Action::SkipDestination},
    {"title", Action::SkipDestination},
    {"txe", Action::SkipDestination},
    {"u", Action::Unicode},
    {"uc", Action::UnicodeFallback},
    {"ul", Action::Underline},
    {"ulnone", Action::UnderlineOff},
    {"xe", Action::SkipDestination},
    {"xmlnstbl", Action::SkipDestination},
});

// findWord would miss entries in an unsorted table, so a new word put in the wrong place stops the
// build.
static_assert(std::ranges::is_sorted(kWords, {}, &WordEntry::name));

// Names match whole and by case. The search finds the first name not below the wanted one, so
// equality must still be checked: "bo" lands on "buptim" and gives null.
const WordEntry* findWord(std::string_view name) {
    const auto* entry = std::ranges::lower_bound(kWords, name, {}, &WordEntry::name);
    return entry != kWords.end() && entry->name == name ? entry : nullptr;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<int> hexValue(char c) {
    if (isDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// Expects the unit after a negative parameter has been brought into 0 to 0xFFFF.
bool isHighSurrogate(std::int32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(std::int32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The name points into the RTF text. Without hasParameter the parameter is 0, which is how "\b"
// and "\b0" are told apart.
struct ControlWord {
    std::string_view name;
    bool hasParameter = false;
    std::int32_t parameter = 0;
};

// Good for one reading: read() moves the finished document out.
class RtfParser {
public:
    // The bottom state belongs to no group. closeGroup() does not pop it, so state() has an entry
    // to return at any time.
    explicit RtfParser(std::string_view rtf) : m_rtf(rtf) { m_stack.emplace_back(); }

    RichDocument read() {
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos];
            if (c == '{') {
                ++m_pos;
                openGroup();
            } else if (c == '}') {
                ++m_pos;
                // Whatever follows the outermost group is ignored.
                if (closeGroup()) {
                    break;
                }
            } else if (c == '\\') {
                ++m_pos;
                readControl();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // Raw line ends and NULs merely lay out the source; paragraphs come from control
                // words and symbols.
                ++m_pos;
            } else {
                readText();
            }
        }
        // Settles what is still pending when the text stops early: first a lone surrogate, whose
        // replacement may belong to a font name, then an unfinished font entry.
        flushSurrogate();
        finishFont();
        return std::move(m_document);
    }

private:
    GroupState& state() { return m_stack.back(); }

    void openGroup() {
        // Fallback text does not reach across a brace, so the count is dropped at both ends of a
        // group.
        m_fallbackLeft = 0;
        if (m_stack.size() >= kMaxDepth) {
            ++m_overflowDepth;
        } else {
            m_stack.push_back(m_stack.back());
        }
    }

    // True when the outermost group has closed.
    bool closeGroup() {
        m_fallbackLeft = 0;
        // The uncounted states were opened last, so their braces are matched off first and the
        // stack stays in step.
        if (m_overflowDepth > 0) {
            --m_overflowDepth;
            return false;
        }
        // A closing brace without an opening one is ignored.
        if (m_stack.size() == 1) {
            return false;
        }
        if (state().destination == Destination::FontTable) {
            finishFont();
        }
        m_stack.pop_back();
        // For "{a{b}c}" the size goes 2, 3, 2, 1, so just the last brace reports the end.
        return m_stack.size() == 1;
    }

    // A run of plain text up to the next character with a meaning of its own.
    void readText() {
        const auto lead = static_cast<unsigned char>(m_rtf[m_pos]);
        if (lead >= 0x80) {
            const std::size_t length = Utf8SequenceLength(m_rtf, m_pos);
            // A length of 0 means no UTF-8 sequence starts here. One byte is then taken and
            // decoded as Windows-1252, so the position moves on in either case.
            const std::string_view character = m_rtf.substr(m_pos, std::max<std::size_t>(length, 1));
            m_pos += character.size();
            // A whole character uses up one fallback item, however many bytes it has.
            if (consumeFallback()) {
                return;
            }
            emitText(length > 0 ? std::string(character) : DecodeWindows1252(character));
            return;
        }
        // Skips a single character and returns, so that the next one is checked against the count
        // again.
        if (consumeFallback()) {
            ++m_pos;
            return;
        }
        const std::size_t start = m_pos;
        while (m_pos < m_rtf.size() && isPlain(m_rtf[m_pos])) {
            ++m_pos;
        }
        emitText(m_rtf.substr(start, m_pos - start));
    }

    // Must agree with the branches of read(). A character sent to readText() but not plain here
    // would leave the position where it is and loop for ever; one with its own branch there must
    // not be swallowed into a run.
    static bool isPlain(char c) {
        return c != '{' && c != '}' && c != '\\' && c != '\r' && c != '\n' && c != '\0' &&
               static_cast<unsigned char>(c) < 0x80;
    }

    // The characters after a \u stand in for it in readers without Unicode.
    bool consumeFallback() {
        if (m_fallbackLeft <= 0) {
            return false;
        }
        // A character, a \'hh, a control word and a control symbol each count as one item.
        --m_fallbackLeft;
        return true;
    }

    void readControl() {
        if (m_pos >= m_rtf.size()) {
            return;
        }
        const char c = m_rtf[m_pos];
        if (isLetter(c)) {
            // Read in full before the fallback count is asked, so a skipped word takes its
            // parameter and closing space with it.
            const ControlWord word = readWord();
            if (!consumeFallback()) {
                controlWord(word);
            }
            return;
        }
        ++m_pos;
        if (c == '\'') {
            // Must come before consumeFallback() for the same reason: the two hex digits would
            // otherwise remain and show as text.
            const std::optional<char> byte = readHexByte();
            if (!consumeFallback() && byte) {
                emitText(DecodeWindows1252(std::string_view(&*byte, 1)));
            }
            return;
        }
        if (!consumeFallback()) {
            controlSymbol(c);
        }
    }

    ControlWord readWord() {
        ControlWord word;
        const std::size_t start = m_pos;
        while (m_pos < m_rtf.size() && isLetter(m_rtf[m_pos])) {
            ++m_pos;
        }
        word.name = m_rtf.substr(start, m_pos - start);
        const std::size_t numberStart = m_pos;
        // A minus belongs to the word only when a digit follows; otherwise it is ordinary text.
        if (m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && isDigit(m_rtf[m_pos + 1])) {
            ++m_pos;
        }
        const std::size_t digitsStart = m_pos;
        while (m_pos < m_rtf.size() && isDigit(m_rtf[m_pos])) {
            ++m_pos;
        }
        if (m_pos > digitsStart) {
            word.hasParameter = true;
            // SafeLong clamps, so a parameter with too many digits becomes 2000000000 in size
            // instead of overflowing.
            word.parameter = SafeLong(m_rtf.substr(numberStart, m_pos - numberStart));
        }
        // One space ends the word and is not text. A second one is: "\b  x" shows " x".
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ') {
            ++m_pos;
        }
        return word;
    }

    // A malformed \'hh is dropped and what follows it read as usual.
    std::optional<char> readHexByte() {
        if (m_pos + 1 >= m_rtf.size()) {
            return std::nullopt;
        }
        const std::optional<int> high = hexValue(m_rtf[m_pos]);
        const std::optional<int> low = hexValue(m_rtf[m_pos + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        m_pos += 2;
        // For "e9" this is 14 * 16 + 9 = 233. Where char is signed the result is negative, but its
        // bits are the wanted byte.
        return static_cast<char>(*high * 16 + *low);
    }

    void controlSymbol(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}':
                emitText(std::string_view(&c, 1));
                break;
            case '~':
                emitCodePoint(kNoBreakSpace);
                break;
            case '_':
                emitCodePoint(kNoBreakHyphen);
                break;
            case '*':
                // Marks a group that readers may ignore. It is skipped unless the word that
                // follows sets a destination handled here.
                state().destination = Destination::Skipped;
                break;
            case '\r':
            case '\n':
                // A backslash before a line end means the same as \par.
                newParagraph();
                break;
            default:
                // Optional hyphens and the other symbols show nothing.
                break;
        }
    }

    void controlWord(const ControlWord& word) {
        const WordEntry* entry = findWord(word.name);
        // An unknown word is dropped, but the text after it is still read.
        if (entry == nullptr) {
            return;
        }
        // Stays valid through the switch because no case pushes or pops a state.
        RichCharFormat& format = state().format;
        // "\b" and "\b1" switch on, "\b0" switches off.
        const bool on = !word.hasParameter || word.parameter != 0;
        const std::int32_t value = word.parameter;
        switch (entry->action) {
            case Action::Paragraph:
                newParagraph();
                break;
            case Action::LineBreak:
                emitText("\n");
                break;
            case Action::Tab:
                emitText("\t");
                break;
            case Action::Bold:
                format.bold = on;
                break;
            case Action::Italic:
                format.italic = on;
                break;
            case Action::Underline:
                format.underline = on;
                break;
            case Action::UnderlineOff:
                format.underline = false;
                break;
            case Action::Plain:
                format = RichCharFormat{};
                // \plain goes back to the font named by \deff, which need not be index 0.
                format.fontIndex = m_defaultFont;
                break;
            case Action::Font:
                selectFont(value);
                break;
            case Action::FontSize:
                // A missing, zero or negative size selects the default one.
                format.halfPoints = value > 0 ? std::min(value, kMaxHalfPoints) : kDefaultHalfPoints;
                break;
            case Action::Color:
                format.colorIndex = std::max(value, 0);
                break;
            case Action::DefaultFont:
                m_defaultFont = value;
                // Also set in the current group, so text that names no font inherits it.
                format.fontIndex = value;
                break;
            case Action::FontTable:
                state().destination = Destination::FontTable;
                break;
            case Action::ColorTable:
                state().destination = Destination::ColorTable;
                break;
            case Action::FontFamilyName:
                // Comes after the \f of its entry, because selectFont() starts with a fresh m_font
                // and would wipe a family set earlier.
                m_font.family = entry->family;
                break;
            case Action::Red:
                setColorComponent(&RichColor::red, value);
                break;
            case Action::Green:
                setColorComponent(&RichColor::green, value);
                break;
            case Action::Blue:
                setColorComponent(&RichColor::blue, value);
                break;
            case Action::Unicode:
                unicode(value);
                break;
            case Action::UnicodeFallback:
                state().unicodeFallback = std::max(value, 0);
                break;
            case Action::Binary:
                // Raw bytes may contain braces and backslashes, so they are jumped over unread.
                // The limit keeps a count larger than the rest from moving past the end.
                m_pos +=
                    std::min<std::size_t>(static_cast<std::size_t>(std::max(value, 0)), m_rtf.size() - m_pos);
                break;
            case Action::SkipDestination:
                state().destination = Destination::Skipped;
                break;
        }
    }

    void setColorComponent(std::uint8_t RichColor::*component, std::int32_t value) {
        // Outside the colour table the word has no effect. Inside it, naming a component makes the
        // entry an explicit colour; an entry that is just ';' stays automatic.
        if (state().destination == Destination::ColorTable) {
            m_color.automatic = false;
            // Clamped before narrowing, as 256 would otherwise wrap to 0.
            m_color.*component = static_cast<std::uint8_t>(std::clamp(value, 0, kMaxColorComponent));
        }
    }

    void selectFont(std::int32_t index) {
        if (state().destination == Destination::FontTable) {
            // In the font table \f starts a new entry, so one still open is stored first.
            // Elsewhere the same word picks the font of the text.
            finishFont();
            m_font = RichFont{};
            m_font.index = index;
            m_fontOpen = true;
        } else {
            state().format.fontIndex = index;
        }
    }

    // An entry ends at ';', or at the end of its group when the ';' is missing.
    void finishFont() {
        // Makes repeated calls harmless: after a ';' the end of the group calls this again and
        // must not store the entry twice.
        if (!m_fontOpen) {
            return;
        }
        m_fontOpen = false;
        const std::size_t first = m_font.name.find_first_not_of(' ');
        const std::size_t last = m_font.name.find_last_not_of(' ');
        // A name of nothing but spaces becomes empty, where substr() would throw.
        m_font.name =
            first == std::string::npos ? std::string() : m_font.name.substr(first, last - first + 1);
        // A later entry with the same index replaces the earlier one, so an index occurs once in
        // the list.
        auto same = std::ranges::find(m_document.fonts, m_font.index, &RichFont::index);
        if (same != m_document.fonts.end()) {
            *same = m_font;
        } else {
            m_document.fonts.push_back(m_font);
        }
    }

    void finishColor() {
        // Each ';' adds one entry, even an empty one, because \cf picks colours by their position
        // in the table.
        m_document.colors.push_back(m_color);
        m_color = RichColor{};
    }

    void unicode(std::int32_t value) {
        m_fallbackLeft = state().unicodeFallback;
        // Written as a signed 16-bit number, so values above 32767 come negative.
        const std::int32_t unit = value < 0 ? value + 0x10000 : value;
        // Still outside 16 bits after the correction, as with 70000 or -70000.
        if (unit < 0 || unit > 0xFFFF) {
            emitCodePoint(kReplacementCharacter);
        } else if (isHighSurrogate(unit)) {
            // A second high half in a row turns the first into a replacement character.
            flushSurrogate();
            m_highSurrogate = unit;
        } else if (isLowSurrogate(unit) && m_highSurrogate != 0) {
            const auto codePoint =
                static_cast<char32_t>(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            // Cleared before emitting, or emitText() would flush the used half as a stray
            // replacement character.
            m_highSurrogate = 0;
            emitCodePoint(codePoint);
        } else if (isLowSurrogate(unit)) {
            emitCodePoint(kReplacementCharacter);
        } else if (unit != 0) {
            emitCodePoint(static_cast<char32_t>(unit));
        }
    }

    // A high surrogate not followed by its low half.
    void flushSurrogate() {
        if (m_highSurrogate != 0) {
            // Cleared first because emitting comes back here through emitText(); otherwise the
            // calls would not end.
            m_highSurrogate = 0;
            emitCodePoint(kReplacementCharacter);
        }
    }

    void emitCodePoint(char32_t codePoint) {
        std::string utf8;
        AppendUtf8(utf8, codePoint);
        emitText(utf8);
    }

    void emitText(std::string_view text) {
        flushSurrogate();
        switch (state().destination) {
            case Destination::Text:
                m_document.appendText(text, state().format);
                break;
            case Destination::FontTable:
                // A run may hold several entries or part of one, so it is split at each ';'.
                // Characters outside an open entry are dropped.
                for (const char c : text) {
                    if (c == ';') {
                        finishFont();
                    } else if (m_fontOpen) {
                        m_font.name.push_back(c);
                    }
                }
                break;
            case Destination::ColorTable:
                // The components arrive as control words, so the ';' is all that counts in the
                // text here.
                for (const char c : text) {
                    if (c == ';') {
                        finishColor();
                    }
                }
                break;
            case Destination::Skipped:
                break;
        }
    }

    void newParagraph() {
        // Done before the new paragraph starts, so that the replacement character lands in the old
        // one. In tables and skipped groups no paragraph begins.
        flushSurrogate();
        if (state().destination == Destination::Text) {
            m_document.startParagraph();
        }
    }

    // A view: the RTF text must stay alive until read() returns.
    std::string_view m_rtf;
    std::size_t m_pos = 0;
    std::vector<GroupState> m_stack;
    // Groups open beyond kMaxDepth, which have no state of their own.
    std::size_t m_overflowDepth = 0;
    std::int32_t m_fallbackLeft = 0;
    // The high half waiting for its partner; 0 when there is none.
    std::int32_t m_highSurrogate = 0;
    std::int32_t m_defaultFont = 0;
    // The font entry being gathered. It reaches the document through finishFont(), and only while
    // m_fontOpen is set.
    RichFont m_font;
    bool m_fontOpen = false;
    // Starts afresh after each ';', so a component left out does not carry over from the entry
    // before.
    RichColor m_color;
    RichDocument m_document;
};

}  // namespace

RichDocument ReadRtf(std::string_view rtf) {
    return RtfParser(rtf).read();
}

}  // namespace haldrim
