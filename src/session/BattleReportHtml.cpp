/*
 * Builds complete HTML pages from recorded battles, one for a whole list and one for a single
 * battle, with the title both share. The page functions set their content between pageStart and
 * kPageEnd, and addBattle appends its sections to one growing string in reading order. Phrases are
 * looked up first and escaped last, because the lookup works on plain English text and army or
 * unit names may hold characters that HTML reserves. The functions that append text escape it
 * themselves, so callers pass it plain.
 */
#include "session/BattleReportHtml.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/BattleAccount.h"
#include "battle/CombatTab.h"
#include "core/ProgramTitle.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

const std::string kReportTitle = titled("", " Battle Report");
constexpr char kNoBattles[] = "No battle has been fought yet.";
constexpr std::array<const char*, 4> kDiceHeadings{"Army", "Die", "Total", "Result"};
constexpr std::array<const char*, 2> kLossHeadings{"Had", "Losses"};
constexpr char kBattle[] = "Battle %1: %2";

// The constants above stay in English because they are the keys for this lookup, which is made
// each time a page is built.
std::string shown(std::string_view english) {
    return lookUpText(textContext::kReport, english);
}
constexpr char kStyle[] =
    "body{font-family:sans-serif}table{border-collapse:collapse;margin:4px 0}"
    "th,td{border:1px solid #888;padding:2px 6px}td.n{text-align:right}";

// The text is escaped but the tag goes in as it is, so pass only a literal tag name. number adds
// the class n, which kStyle aligns right.
void addCell(std::string& html, std::string_view tag, std::string_view text, bool number = false) {
    html += '<';
    html += tag;
    html += number ? " class=\"n\">" : ">";
    html += htmlEscaped(text);
    html += "</";
    html += tag;
    html += '>';
}

void addParagraph(std::string& html, const std::string& text) {
    html += "<p>" + htmlEscaped(text) + "</p>\n";
}

// Writes nothing when the record has no outcome. Runs are looked up under the form's context,
// unlike the report's own phrases, and before escaping, since an escaped key could miss its entry.
void addOutcome(std::string& html, const SharedRichDocument& outcome) {
    if (!outcome) {
        return;
    }
    for (const RichParagraph& paragraph : outcome->paragraphs) {
        html += "<p>";
        for (const RichRun& run : paragraph.runs) {
            const std::string text = htmlEscaped(lookUpText(textContext::kForm, run.text));
            html += run.bold ? "<b>" + text + "</b>" : text;
        }
        html += "</p>\n";
    }
}

void addDice(std::string& html, const BattleRecord& record) {
    // The empty first heading stands over the side names, so kDiceHeadings covers only the columns
    // after them.
    html += "<table>\n<tr><th></th>";
    for (const char* heading : kDiceHeadings) {
        addCell(html, "th", shown(heading));
    }
    html += "</tr>\n";
    for (int side = 0; side < 2; ++side) {
        const BattleSideRecord& entry = record.sides[side];
        html += "<tr>";
        addCell(html, "th", shownSideName(side));
        addCell(html, "td", armyNameOf(record, side));
        // A side without a die gets an empty cell, which keeps its total and result under their
        // headings.
        addCell(html, "td", entry.die ? std::to_string(*entry.die) : std::string(), true);
        addCell(html, "td", entry.total, true);
        addCell(html, "td", std::to_string(entry.result), true);
        html += "</tr>\n";
    }
    html += "</table>\n";
}

void addLosses(std::string& html, const BattleAccount& account, int side) {
    html += "<table>\n<tr>";
    addCell(html, "th", account.lossesOf[side]);
    for (const char* heading : kLossHeadings) {
        addCell(html, "th", shown(heading));
    }
    html += "</tr>\n";
    for (const UnitLossLine& unit : account.losses[side]) {
        html += "<tr>";
        addCell(html, "td", unit.name);
        addCell(html, "td", std::to_string(unit.had), true);
        addCell(html, "td", std::to_string(unit.losses), true);
        html += "</tr>\n";
    }
    html += "</table>\n";
}

void addBattle(std::string& html, const BattleRecord& record, std::int32_t number) {
    const BattleAccount account = battleAccountOf(record);
    // %1 takes the number and %2 the armies, as in "Battle 3: Red against Moor". Escaping comes
    // after composing, so it covers the army names too.
    html +=
        "<h2>" +
        htmlEscaped(lookUpComposed(textContext::kReport, kBattle, {std::to_string(number), account.armies})) +
        "</h2>\n";
    addDice(html, record);
    html += "<p><b>" + htmlEscaped(account.winner) + "</b></p>\n";
    addOutcome(html, record.outcome);
    html += "<p>" + htmlEscaped(account.loserCasualties) + "<br>\n" + htmlEscaped(account.victorRoll) +
            "<br>\n" + htmlEscaped(account.victorShare) + "<br>\n" + htmlEscaped(account.victorCasualties) +
            "</p>\n";
    addLosses(html, account, 0);
    addLosses(html, account, 1);
}

// Leaves the body open, so the caller must append kPageEnd.
std::string pageStart(const std::string& title) {
    return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + htmlEscaped(title) +
           "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
}

constexpr char kPageEnd[] = "</body>\n</html>\n";

}  // namespace

// Goes byte by byte, which leaves UTF-8 text whole, since the bytes of its longer characters never
// equal these five ASCII signs. Escape a text only once: a second pass would escape the ampersand
// of each entity again.
std::string htmlEscaped(std::string_view text) {
    std::string html;
    html.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                html += "&amp;";
                break;
            case '<':
                html += "&lt;";
                break;
            case '>':
                html += "&gt;";
                break;
            case '"':
                html += "&quot;";
                break;
            case '\'':
                html += "&#39;";
                break;
            default:
                html += c;
        }
    }
    return html;
}

std::string battleReportTitle(const std::vector<NumberedBattle>& battles) {
    std::string title = shown(kReportTitle);
    std::vector<std::string> pairs;
    for (const auto& [number, record] : battles) {
        std::string pair = lookUpComposed(textContext::kReport, kArmiesAgainst,
                                          {armyNameOf(record, 0), armyNameOf(record, 1)});
        // Pairs are compared as finished text, so Red against Moor and Moor against Red both
        // appear. The separator depends on pairs still being empty, so the title grows before the
        // pair is stored: battles A, B, A give ": A; B".
        if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) {
            title += (pairs.empty() ? ": " : "; ") + pair;
            pairs.push_back(std::move(pair));
        }
    }
    return title;
}

std::string battleReportHtml(const std::vector<NumberedBattle>& battles) {
    std::string html =
        pageStart(battleReportTitle(battles)) + "<h1>" + htmlEscaped(shown(kReportTitle)) + "</h1>\n";
    if (battles.empty()) {
        addParagraph(html, shown(kNoBattles));
    }
    for (const NumberedBattle& battle : battles) {
        addBattle(html, battle.record, battle.number);
    }
    return html + kPageEnd;
}

std::string battleEntryHtml(const NumberedBattle& battle) {
    // The list of one gives the title this battle's armies alone.
    std::string html = pageStart(battleReportTitle({battle}));
    addBattle(html, battle.record, battle.number);
    return html + kPageEnd;
}

}  // namespace haldrim
