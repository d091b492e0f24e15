/*
 * Works out what each single change to an army would do to the exact odds. advise copies the
 * program and calls adviseSide for each side asked for; that collects Candidates from the form,
 * then for each one restores a snapshot, makes the change and reads the odds. Candidates refer to
 * controls by index and act on the form handed to them, so they stay valid however often the form
 * is restored. One KnownOdds serves both sides.
 */
#include "session/Advice.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "form/MainForm.h"
#include "form/ModelSnapshot.h"
#include "form/Unattended.h"
#include "session/Program.h"
#include "session/ProgramCopy.h"

#include "army/ArmyTotal.h"
#include "army/ModifierOptions.h"
#include "battle/ExactOdds.h"
#include "core/NumberText.h"
#include "core/OptionCategories.h"
#include "core/Random.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kSetTo[] = "%1: %2";
constexpr char kUnticked[] = "unticked";
constexpr char kLevelPlace[] = "Average Troop Level";
constexpr char kSoldiersPlace[] = "Soldiers";
constexpr std::array kLevelSteps{1, -1};

// A caption of the form as the window shows it.
std::string shownCaption(std::string_view caption) {
    return lookUpText(textContext::kForm, caption);
}

// "Mob (-2): -2", what a control was set to.
std::string setTo(const std::string& control, const std::string& value) {
    return lookUpComposed(textContext::kReport, kSetTo, {control, value});
}

// Each unit's soldiers times numerator / denominator.
struct Growth {
    std::int64_t numerator;
    std::int64_t denominator;
    const char* change;
};

// The lambdas in addSoldiers keep references to these entries, so the array has to outlive the
// candidates, as it does at namespace scope.
constexpr std::array<Growth, 3> kGrowths{{{11, 10, "+10%"}, {5, 4, "+25%"}, {3, 2, "+50%"}}};

// count * numerator / denominator rounded half up, in whole numbers so that
// 1.1 times 5 is exactly 5.5 and becomes 6.
std::int64_t grown(std::int32_t count, const Growth& growth) {
    // Adding half the divisor before dividing gives the rounding: 5 at 11/10 is (110 + 10) / 20 =
    // 6, and 4 is 98 / 20 = 4. The 64-bit factors keep the product from overflowing for a 32-bit
    // count.
    const std::int64_t twice = 2 * growth.numerator * count + growth.denominator;
    const std::int64_t divisor = 2 * growth.denominator;
    const std::int64_t quotient = twice / divisor;
    // Division cuts towards zero, so a negative remainder needs one less to round down: -3 at
    // 11/10 is -56 / 20 = -2, remainder -16, which gives -3.
    return twice % divisor < 0 ? quotient - 1 : quotient;
}

// A change still to be made: made on the form, it says what it did.
struct Candidate {
    AdviceKind kind;
    std::string place;
    std::function<std::string(MainForm&)> make;
};

void addOptions(const MainForm& form, std::vector<Candidate>& candidates) {
    for (const ModifierOption& option : kModifierOptions) {
        // A slot of opt may hold no button.
        const OptionButton* button = form.opt[static_cast<std::size_t>(option.index)].get();
        // A click on the selected option changes nothing.
        if (button == nullptr || button->selected()) {
            continue;
        }
        const int category = categoryOfOption(option.index);
        candidates.push_back({AdviceKind::Option,
                              shownCaption(form.FrameCategory[static_cast<std::size_t>(category)].caption()),
                              [index = option.index, category](MainForm& on) {
                                  OptionButton& clicked = *on.opt[static_cast<std::size_t>(index)];
                                  clicked.setSelected(true);
                                  // Both texts are read after the click, so the value is what the
                                  // category's box shows as a result of it.
                                  return setTo(shownCaption(clicked.caption()),
                                               on.cmbOpt[static_cast<std::size_t>(category)].text());
                              }});
    }
}

// A ticked row gives one candidate for unticking it and one for each list item of another value;
// an unticked row gives one for each item, including the one it shows now.
void addCatalogueRows(const MainForm& form, std::vector<Candidate>& candidates) {
    const std::string place = shownCaption(form.FrameMisc.caption());
    // The rows an army counts; those beyond are greyed out.
    for (std::size_t row = 1; row <= boundMiscRows(form); ++row) {
        const CheckBox& check = *form.chkMisc[row];
        const ComboBox& combo = *form.cmbMisc[row];
        if (check.checked()) {
            candidates.push_back({AdviceKind::Catalogue, place, [row](MainForm& on) {
                                      on.chkMisc[row]->setChecked(false);
                                      return setTo(on.chkMisc[row]->caption(),
                                                   lookUpText(textContext::kReport, kUnticked));
                                  }});
        }
        const std::int32_t counted = SafeLong(combo.text());
        for (std::size_t item = 0; item < combo.items().count(); ++item) {
            // The numbers read from the two texts are compared, not the texts, so every item that
            // counts the same as a ticked row's present value is left out.
            if (check.checked() && SafeLong(combo.items().item(item)) == counted) {
                continue;
            }
            candidates.push_back({AdviceKind::Catalogue, place, [row, item](MainForm& on) {
                                      ComboBox& values = *on.cmbMisc[row];
                                      CheckBox& tick = *on.chkMisc[row];
                                      values.pick(item);
                                      // A row already ticked only takes the new value; its tick is
                                      // not set a second time.
                                      if (!tick.checked()) {
                                          tick.setChecked(true);
                                      }
                                      return setTo(tick.caption(), values.text());
                                  }});
        }
    }
}

void addLevels(std::vector<Candidate>& candidates) {
    for (const int step : kLevelSteps) {
        candidates.push_back(
            {AdviceKind::Level, lookUpText(textContext::kReport, kLevelPlace), [step](MainForm& on) {
                 // The level is read when the change is made, on the restored form, so both steps
                 // start from the same one: from 4 they type 5 and 3, not 5 and 4.
                 const float level = on.armies.CurArmy.AvgLevel + static_cast<float>(step);
                 on.cmbLevel.setText(formatLevel(level, on.locale));
                 return SignedText(step);
             }});
    }
}

void addSoldiers(std::vector<Candidate>& candidates) {
    for (const Growth& growth : kGrowths) {
        candidates.push_back(
            {AdviceKind::Soldiers, lookUpText(textContext::kReport, kSoldiersPlace), [&growth](MainForm& on) {
                 // Read before typing: each box typed into stores its count.
                 const auto counts = on.armies.CurArmy.UnitNum;
                 for (std::size_t row = 0; row < kUnitRows; ++row) {
                     const std::int64_t count = grown(counts[row], growth);
                     // A row that rounding leaves as it was is not typed into: 4 soldiers at +10%
                     // stay 4, and an empty row stays 0. If no row changes, the item is still
                     // listed, with the odds of the unchanged battle.
                     if (count != counts[row]) {
                         on.txtUnitNum[row].setText(decimalText(count));
                     }
                 }
                 return std::string(growth.change);
             }});
    }
}

double winsOf(const SimulationFigures& figures, int side) {
    return side == 0 ? figures.winsAPercent : figures.winsBPercent;
}

// Every field of a setup in one order, so that setups can be sorted.
auto fieldsOf(const BattleSetup& setup) {
    // A field added to BattleSetup has to be added here too; otherwise two setups that differ only
    // in it count as equal and the second gets the odds of the first. The tuple holds references,
    // so it must not outlive the setup.
    return std::tie(setup.totalA, setup.totalB, setup.lastResultB, setup.lastVictorRoll, setup.unitsA,
                    setup.unitsB, setup.locale.decimalSeparator, setup.locale.thousandsSeparator);
}

struct SetupOrder {
    bool operator()(const BattleSetup& a, const BattleSetup& b) const { return fieldsOf(a) < fieldsOf(b); }
};

// Many changes leave the same battle (the same totals and heads), whose odds
// are then worked out once.
class KnownOdds {
public:
    // Looks the form's battle up by its whole setup and computes the odds only when that setup has
    // not been met before.
    SimulationFigures of(const MainForm& form) {
        BattleSetup setup = battleSetupOf(form);
        const auto known = m_known.find(setup);
        if (known != m_known.end()) {
            return known->second;
        }
        const SimulationFigures figures = figuresOf(exactOdds(setup));
        m_known.emplace(std::move(setup), figures);
        return figures;
    }

private:
    std::map<BattleSetup, SimulationFigures, SetupOrder> m_known;
};

// Leaves the form as the last candidate made it, which is why the side starts by restoring the
// common start: Side B must not inherit Side A's last change.
std::vector<AdviceItem> adviseSide(MainForm& form, const ModelSnapshot& start, int side, KnownOdds& known) {
    restoreSnapshot(form, start);
    const int tab = side == 0 ? kTabSideA : kTabSideB;
    // As a user goes to the side's tab first; the chain then rates both sides.
    if (form.selectedTab() != tab) {
        form.TabStrip.select(tab);
    }
    // Taken after the tab is selected, so that each candidate starts with this side's tab open and
    // its army current.
    const ModelSnapshot onTab = takeSnapshot(form);
    std::vector<Candidate> candidates;
    addOptions(form, candidates);
    addCatalogueRows(form, candidates);
    addLevels(candidates);
    addSoldiers(candidates);

    std::vector<AdviceItem> items;
    items.reserve(candidates.size());
    for (const Candidate& candidate : candidates) {
        // Without this the changes would add up, and each item would show the odds of all those
        // before it as well.
        restoreSnapshot(form, onTab);
        // Making the candidate changes the form, so it has to come before the odds are read from
        // it.
        AdviceItem item{side, candidate.kind, candidate.place, candidate.make(form)};
        const SimulationFigures figures = known.of(form);
        item.winsPercent = winsOf(figures, side);
        item.casualtiesA = figures.averageCasualtiesA;
        item.casualtiesB = figures.averageCasualtiesB;
        items.push_back(std::move(item));
    }
    const auto own = [side](const AdviceItem& item) {
        return side == 0 ? item.casualtiesA : item.casualtiesB;
    };
    // A 62.0 chance comes before 61.5; at equal chances 8.0 own casualties come before 9.5. Being
    // stable, the sort leaves full equals in the order they were collected: options, catalogue
    // rows, levels, soldiers.
    std::stable_sort(items.begin(), items.end(), [&own](const AdviceItem& a, const AdviceItem& b) {
        if (a.winsPercent != b.winsPercent) {
            return a.winsPercent > b.winsPercent;
        }
        return own(a) < own(b);
    });
    return items;
}

}  // namespace

std::string_view adviceKindName(AdviceKind kind) {
    switch (kind) {
        case AdviceKind::Option:
            return "option";
        case AdviceKind::Catalogue:
            return "catalogue";
        case AdviceKind::Level:
            return "level";
        case AdviceKind::Soldiers:
            return "soldiers";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

Advice advise(const Program& program, std::optional<int> onlySide) {
    const MainForm& original = program.form();
    Advice advice;
    const SimulationFigures standing = figuresOf(exactOdds(original));
    advice.winsPercent = {standing.winsAPercent, standing.winsBPercent};

    // Nobody watches the copy, and no change rolls a die.
    Unattended nobody;
    FixedSurroundings surroundings(original.locale);
    SeededRandom random(0);
    const std::unique_ptr<Program> copy =
        copyProgram(program, PlatformParts(nobody, nobody, surroundings, nobody, nobody), random);
    MainForm& form = copy->form();
    const ModelSnapshot start = takeSnapshot(form);
    KnownOdds known;
    for (int side = 0; side < 2; ++side) {
        // A side not asked for keeps an empty list, while winsPercent is filled for both.
        if (!onlySide || *onlySide == side) {
            advice.sides[static_cast<std::size_t>(side)] = adviseSide(form, start, side, known);
        }
    }
    return advice;
}

}  // namespace haldrim
