/*
 * Prepares and shows the dialog in which number rows are entered or displayed, one grid serving
 * standard games, preferred numbers, own systems, draw entry and the tip check. load() turns the
 * global state flags into a mode and a set of show flags, builds a table of hidden controls from
 * them, lays it out, and then calls the loader that suits the mode. show() hands the finished
 * dialog to the platform, activate() sets the starting focus or resumes after a restart request,
 * and unload() takes back what the tip check changed. Much of the data lives in shared state of
 * the core, systems and tickets modules, so the order of the steps in load() matters.
 */
#include "generation/number_grid.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/calendar.h"
#include "core/captions.h"
#include "core/game_menus.h"
#include "core/name_tables.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/state.h"
#include "draws/win_classes.h"
#include "generation/blank_slips.h"
#include "generation/entry_locks.h"
#include "generation/number_grid_buttons.h"
#include "generation/number_grid_callers.h"
#include "generation/number_grid_generate.h"
#include "generation/state.h"
#include "generation/tip_check.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "platform/surface_metrics.h"
#include "runtime/vb.h"
#include "shell/headline.h"
#include "shell/state.h"
#include "statistics/filter_settings.h"
#include "systems/generate_dialog.h"
#include "systems/halvo_functions.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::generation {

using core::ControlProp;
using core::indexed;

namespace {
// Size of fields_ and of the control sets indexed per position, whose indexes therefore run from 0
// to 49.
constexpr int kMaxPositions = 50;
}  // namespace

// The & goes before the last digit, which makes that digit the access key, and blanks pad the
// number to three digits so that the labels line up: 7 gives "  &7. " and 12 gives " 1&2. ". With
// fewer than three columns the noun follows with its first letter in upper case; with three or
// more, or without a noun, it is left off.
QString positionLabel(int u, const QString& noun, int columnCount) {
    const QString digits = QString::number(u);
    QString text = digits.left(digits.size() - 1) + QLatin1Char('&') + digits.right(1);
    text = QString(3 - digits.size(), QLatin1Char(' ')) + text;
    if (columnCount >= 3 || noun.isEmpty()) return text + QStringLiteral(". ");
    return text + QStringLiteral(". ") + noun.left(1).toUpper() + noun.mid(1) + QLatin1Char(' ');
}

// Same padding and access key as positionLabel, but with a fixed word in front and no full stop: 7
// gives "Zahl  &7", 12 gives "Zahl 1&2".
QString preferredLabel(int n) {
    const QString digits = QString::number(n);
    const QString text = digits.left(digits.size() - 1) + QLatin1Char('&') + digits.right(1);
    return QStringLiteral("Zahl") + QString(3 - digits.size(), QLatin1Char(' ')) + text;
}

// The names given here must match those that declareControls() enters in the table, since the name
// is what links an entry field to its control.
NumberGridController::NumberGridController() {
    fields_.resize(kMaxPositions);
    for (size_t i = 0; i < fields_.size(); ++i) fields_[i].Name = indexed(QStringLiteral("ZahlFeld"), int(i));
    stakeField_.Name = QStringLiteral("EinsatzfaktorFeld");
    weeksField_.Name = QStringLiteral("DurationFeld");
    gameField_.Name = QStringLiteral("SpielFeld");
    for (int i = 0; i < 2; ++i) {
        extraFields_[size_t(i)].Name = indexed(QStringLiteral("Spiel77Feld"), i);
        superFields_[size_t(i)].Name = indexed(QStringLiteral("SuperFeld"), i);
    }
}

// The callback is optional; without one the controller works on its table alone.
void NumberGridController::notify() {
    if (changed) changed();
}

void NumberGridController::place(const QString& name, int32_t l, int32_t t, int32_t w, int32_t h) {
    table_.set(name, ControlProp::Left, l);
    table_.set(name, ControlProp::Top, t);
    table_.set(name, ControlProp::Width, w);
    table_.set(name, ControlProp::Height, h);
}

// Several global mode flags can be set at once, so the order of the tests decides: the tip check
// wins over own systems, these over draw evaluation, then preferred numbers and the generation
// run, with standard games as the remainder. The show flags start from their defaults on each
// call, so nothing survives from an earlier load.
void NumberGridController::deriveMode() {
    const auto& c = core::state();
    const auto& y = systems::state();
    GridFlags& f = flags_;
    f = GridFlags{};
    // Must be set before the mode is chosen, because the own-system branch reads it to pick the
    // filter banks.
    f.BankEntry = c.HalvoSystemActive && core::state().BankNumberCount >= 1;
    if (core::state().TipCheckMode)
        mode_ = GridMode::TipCheck;
    else if (c.OwnSystemMode)
        mode_ = f.BankEntry                                 ? GridMode::FilterBanks
                : (y.SelectionEditMode || y.SchemeEditMode) ? GridMode::SelectionOrScheme
                                                            : GridMode::OwnSystemRows;
    else if (core::state().DrawEvaluationMode)
        mode_ = GridMode::DrawEntry;
    else if (core::state().PreferredNumbersMode)
        mode_ = GridMode::PreferredNumbers;
    else if (core::state().GenerateMode)
        mode_ = GridMode::RunStandardGames;
    else
        mode_ = GridMode::StandardGames;

    f.StandardEdit = core::state().StandardGameMode && !core::state().GenerateMode;
    f.TwoDrawEntry = core::state().DrawEvaluationMode && c.DoubleDrawGame;
    f.SuperShown = core::state().DrawEvaluationMode && core::state().SuperzahlActive;
    const auto& t = tickets::state();
    const bool extraWeek = core::CheckExtraGamesWeek(t.ExtraLotteryStartYear, t.ExtraLotteryStartWeek) != 0;
    // The first extra lottery depends on its start week, the second on DrawWeekFrom1985. Even when
    // one of them is played, the frame stays away for preferred numbers, own systems and the tip
    // check.
    f.ExtraShown = ((c.PlayExtraLottery1 && extraWeek) || (c.PlayExtraLottery2 && c.DrawWeekFrom1985)) &&
                   !core::state().PreferredNumbersMode && !c.OwnSystemMode && !core::state().TipCheckMode;
    f.SpielShown = core::state().StandardGameMode || core::state().GenerateMode ||
                   (c.OwnSystemMode && !y.SelectionEditMode && !f.BankEntry);
    // The choice between local and system-wide scope, or the sort option that takes its place in
    // selection editing. A generation run suppresses the frame whatever else holds.
    f.RangeShown = (core::state().PreferredNumbersMode || y.SelectionEditMode ||
                    (core::state().StandardGameMode && c.StandardGamesSystemWide != 0)) &&
                   !core::state().GenerateMode;
    if (c.OwnSystemMode)
        f.SpielFormShown = (y.SelectionEditMode || y.SchemeEditMode) && !y.ManageSystemsMode;
    else
        f.SpielFormShown = core::state().PreferredNumbersMode || f.StandardEdit;
    // The tip check and the run's standard games are set apart from the flags above.
    if (mode_ == GridMode::TipCheck) f.SpielShown = false;
}

// Starts from an empty table, so captions, positions and check marks of an earlier load are gone.
// It has to run before anything sets a property, and after deriveMode() the later steps only need
// to show what the flags ask for.
void NumberGridController::declareControls() {
    table_ = core::ControlTable{};
    const auto label = core::ControlTable::labelProps();
    const auto option = core::ControlTable::optionProps();
    const auto button = core::ControlTable::buttonProps();
    for (const char* frame :
         {"VorzugFrameGraphic", "SpielFrame", "EinsatzfaktorFrame", "DurationFrame", "RangeFrame",
          "SuperFrame", "Spiel77Frame", "CalcFrame", "XPlain", "StatusBar95", "OptionFrame", "OptionExplain"})
        table_.add(QString::fromLatin1(frame), label);
    for (int d = 0; d < 2; ++d) table_.add(indexed(QStringLiteral("VorzugFrameNumeric"), d), label);
    for (int i = 0; i < kMaxPositions; ++i) {
        table_.add(indexed(QStringLiteral("ZahlText"), i), label);
        table_.add(indexed(QStringLiteral("ZahlPanel"), i), label);
        table_.add(indexed(QStringLiteral("ZahlFeld"), i), label);
        table_.add(indexed(QStringLiteral("Vorzugzahl"), i), option);
        table_.add(indexed(QStringLiteral("Vzahl"), i), label);
    }
    for (const char* c :
         {"SpielText(0)", "SpielText(1)", "SpielFeld", "EinsatzfaktorLabel", "EinsatzfaktorFeld",
          "DurationLabel", "DurationFeld", "SuperText(0)", "SuperText(1)", "SuperFeld(0)", "SuperFeld(1)",
          "Spiel77Text(0)", "Spiel77Text(1)", "Spiel77Feld(0)", "Spiel77Feld(1)"})
        table_.add(QString::fromLatin1(c), label);
    for (const char* c :
         {"RangeOption(0)", "RangeOption(1)", "SortOption", "Spiel77Option(0)", "Spiel77Option(1)",
          "StandardIgnoreOption", "FilterOption", "OutputOption(0)", "OutputOption(1)"})
        table_.add(QString::fromLatin1(c), option);
    table_.add(QStringLiteral("OkButton"), button);
    for (const char* b : kGridButtons) table_.add(QString::fromLatin1(b), button);
    // Everything starts hidden. The unnamed entry is skipped because it stands for the dialog
    // itself, whose caption show() uses as the title.
    for (const QString& n : table_.names())
        if (!n.isEmpty()) setVisible(n, false);
}

// TallButtons is off only while the standard buttons and their styles are set, and is on again for
// the layout that follows. The tip check captions come last because they replace ones already
// given to the same buttons.
void NumberGridController::setButtons() {
    const auto& y = systems::state();
    core::state().TallButtons = false;
    core::SetStandardButtons(table_);
    core::SetButtonStyle(table_, QStringLiteral("GenerateButton"), QStringLiteral("&Generieren"));
    core::SetButtonStyle(
        table_, QStringLiteral("DoubleButton"),
        y.SelectionEditMode ? QStringLiteral("&Hist. Analyse") : QStringLiteral("&Dubletten"));
    if (flags_.SpielFormShown) {
        QString caption = QStringLiteral("Spiel&form");
        // Outside own systems the button keeps this caption; selection editing offers the scheme
        // there, and scheme editing the numbers.
        if (core::state().OwnSystemMode)
            caption = y.SelectionEditMode ? QStringLiteral("&Schema") : QStringLiteral("&Zahlen");
        core::SetButtonStyle(table_, QStringLiteral("SpielFormButton"), caption);
    }
    if (core::state().TipCheckMode) {
        table_.setCaption(QStringLiteral("ChangeButton"), QString::fromUtf8("&Prüfen"));
        table_.setCaption(QStringLiteral("ListButton"), QStringLiteral("&Ausdrucken"));
        table_.setCaption(QStringLiteral("GenerateButton"), QString::fromUtf8("Prüf-&Zeitraum"));
    }
    core::state().TallButtons = true;
    setVisible(QStringLiteral("OkButton"), true);
}

// Fetches the word for the numbers of the current game and keeps it in noun_ and NumberKindText
// for later use.
void NumberGridController::setFrameCaptions() {
    auto& c = core::state();
    QString prefix, noun, kind;
    core::GetNumberKindText(prefix, noun, kind);
    noun_ = noun;
    c.NumberKindText = kind;
    table_.setCaption(indexed(QStringLiteral("VorzugFrameNumeric"), 0), QLatin1Char('&') + kind);
    table_.setCaption(QStringLiteral("VorzugFrameGraphic"), kind + QStringLiteral(" (graphisch)"));
    // When two draws are entered side by side, the two numeric frames carry the draw word with A
    // and B, which replaces the caption set just above.
    if (flags_.TwoDrawEntry) {
        const QString word = core::GetDrawWord();
        table_.setCaption(indexed(QStringLiteral("VorzugFrameNumeric"), 0), word + QStringLiteral(" A"));
        table_.setCaption(indexed(QStringLiteral("VorzugFrameNumeric"), 1), word + QStringLiteral(" B"));
    }
    table_.setCaption(QStringLiteral("SpielFrame"), QStringLiteral("Aktuelle &Spielnummer"));
    table_.setCaption(QStringLiteral("SpielText(0)"), QStringLiteral("Spiel"));
    table_.setCaption(QStringLiteral("SpielText(1)"), QStringLiteral(" von "));
    table_.setCaption(QStringLiteral("EinsatzfaktorFrame"), QStringLiteral("&Einsatzfaktor"));
    table_.setCaption(QStringLiteral("EinsatzfaktorLabel"), QStringLiteral("Faktor"));
    table_.setCaption(QStringLiteral("DurationFrame"), QStringLiteral("Laufzeit"));
    table_.setCaption(QStringLiteral("DurationLabel"), QStringLiteral("&Wochen"));
    table_.setCaption(QStringLiteral("SuperFrame"), QStringLiteral("Superzahl"));
    table_.setCaption(QStringLiteral("SuperText(0)"), QStringLiteral("&Superzahl"));
    if (c.DoubleDrawGame) {
        table_.setCaption(QStringLiteral("SuperText(0)"), QStringLiteral("&Superzahl 1"));
        table_.setCaption(QStringLiteral("SuperText(1)"), QStringLiteral("&Superzahl 2"));
    }
}

// Returns false when a load is already running or when reading the number file cleared the way to
// continue; otherwise true with the dialog ready to show. Each step relies on earlier ones: the
// flags decide the controls, the captions and buttons come before the form layout, and the
// positions are laid out before a loader fills them.
bool NumberGridController::load() {
    // LoadBusy stays set until the mode's data is loaded, so a nested call returns here without
    // resetting half-filled arrays.
    if (LoadBusy) return false;
    auto& c = core::state();
    auto& y = systems::state();
    auto& t = tickets::state();
    // 1-2: the arrays and the flags of the load.
    PositionNumbers.fill(0);
    PreferredChecked.fill(false);
    RowPresent.fill(false);
    EnteredCount.fill(0);
    NextFieldIndex.fill(0);
    std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    // Only these two modes start with an empty pool; the others leave its contents as they are.
    if (core::state().PreferredNumbersMode || y.SelectionEditMode)
        std::fill(c.NumberPool.begin(), c.NumberPool.end(), int16_t(0));
    LoadBusy = true;
    // Keeps the value from before SetRowNumbersPerGame() below overwrites NumbersPerGame.
    LoadNumbersPerGame = c.NumbersPerGame;
    Rows.TipAnalysed = Rows.AnalysisRunning = false;
    AnalysedRow.clear();
    hidden_ = false;
    firstActivation_ = true;
    // Stays set until activate() clears it, which marks the changes made meanwhile as coming from
    // the program and not from the user.
    c.ControlsUpdating = true;
    SetEntryLocks(0);
    drawNo_ = 0;
    RowOffset = 0;
    RowEnd = c.NumbersPerTip;
    SortSelection = true;
    RowsEditable = true;
    core::input().FieldMaxDigits = 2;
    deriveMode();
    declareControls();
    notify();
    // 3-4: SpielFormShown, the Superzahl frame.
    setVisible(QStringLiteral("SuperFrame"), flags_.SuperShown);
    if (flags_.SuperShown) {
        setVisible(QStringLiteral("SuperText(0)"), true);
        setVisible(QStringLiteral("SuperFeld(0)"), true);
        setVisible(QStringLiteral("SuperText(1)"), c.DoubleDrawGame);
        setVisible(QStringLiteral("SuperFeld(1)"), c.DoubleDrawGame);
    }
    // 5: the grid's columns and rows for the number range.
    gridColumns_ = c.Lotto45Country ? 6 : c.PolandActive ? 9 : 7;
    gridRows_ = int16_t((std::max<int>(1, c.HighestNumber) + gridColumns_ - 1) / gridColumns_);
    // 6-7.
    if (core::state().DrawEvaluationMode) {
        // Draw entry begins with no extra-lottery draw and no Superzahl marked as entered.
        draws::serviceState().LotteryDrawPresent = false;
        draws::serviceState().LotteryNumberEntered = false;
        core::state().SuperzahlEnteredA = core::state().SuperzahlEnteredB = false;
    }
    setFrameCaptions();
    y.CurrentGame = 1;
    // 8: extra lotteries.
    if (flags_.ExtraShown) {
        setVisible(QStringLiteral("Spiel77Frame"), true);
        core::SetExtraLotteryFrameCaptions(table_);
        // Draw entry has lines for typing the drawn numbers instead of these options; they are
        // switched on at the end of the load.
        if (mode_ != GridMode::DrawEntry) {
            setVisible(QStringLiteral("Spiel77Option(0)"), c.PlayExtraLottery1);
            setVisible(QStringLiteral("Spiel77Option(1)"), c.PlayExtraLottery2);
        }
    }
    // 9-10: the game number and the scope frame.
    setVisible(QStringLiteral("SpielFrame"), flags_.SpielShown);
    setVisible(QStringLiteral("RangeFrame"), flags_.RangeShown);
    if (flags_.RangeShown) {
        if (y.SelectionEditMode) {
            core::SetSortOptionCaptions(table_);
            setVisible(QStringLiteral("SortOption"), true);
            table_.setChecked(QStringLiteral("SortOption"), true);
        } else {
            core::SetRangeOptionCaptions(table_, t.LocalScope ? 0 : 1);
            setVisible(QStringLiteral("RangeOption(0)"), true);
            setVisible(QStringLiteral("RangeOption(1)"), true);
            LocalScope = t.LocalScope;
        }
    } else {
        // Without the frame the user cannot choose, so the scope is taken as local.
        LocalScope = true;
        table_.setChecked(QStringLiteral("RangeOption(0)"), true);
    }
    // 11-13: buttons and the first two passes of the layout.
    layoutColumns();
    setButtons();
    QString caption = core::state().CommandTitle;
    // The caption passes through the hook before it is stored under the empty name, from which
    // show() takes the dialog title.
    required(printFormHooks().SetOutputCaption, "SetOutputCaption")(caption, 0);
    table_.setCaption(QString(), caption);
    layoutForm();
    // 14: the buttons by flag.
    std::array<bool, 7> on{};
    on[0] = true;
    on[3] = !core::state().DrawEvaluationMode || core::state().TipCheckMode;
    on[6] = flags_.SpielFormShown;
    if (core::state().TipCheckMode || core::state().StandardGameMode || core::state().PreferredNumbersMode) {
        on[1] = true;
        on[2] = !core::state().GenerateMode;
        on[4] = core::state().TipCheckMode;
    } else if (core::state().DrawEvaluationMode || core::state().GenerateMode) {
        on[1] = on[2] = false;
    } else {
        // Rows of an own system can be edited only when the system name check succeeds or a
        // selection is being edited. The buttons that act on rows follow the same value.
        RowsEditable = core::CheckSystemName() != 0 || !c.OwnSystemMode || y.SelectionEditMode;
        on[1] = RowsEditable;
        if (c.OwnSystemMode) {
            on[4] = RowsEditable;
            on[5] = RowsEditable && (!y.SelectionEditMode || c.DrawHistoryAvailable);
        } else {
            on[2] = c.HighestTicketNumber > 1;
        }
    }
    if (mode_ == GridMode::DrawEntry) on[3] = false;
    for (size_t i = 0; i < on.size(); ++i) setVisible(QString::fromLatin1(kGridButtons[i]), on[i]);
    // 15-16: the positions and the frames.
    if (mode_ != GridMode::PreferredNumbers) RowPresent.fill(false);
    // Decided before the positions are laid out, and only for draw entry.
    ZusatzzahlLine = mode_ == GridMode::DrawEntry && draws::CheckZusatzzahlDraw() != 0;
    layoutPositions();
    SetRowNumbersPerGame();
    // 17: what the mode loads.
    gameField_.Text = QStringLiteral("1");
    if (flags_.BankEntry) {
        StartBankEntry(*this);
    } else if (c.OwnSystemMode) {
        // The declared count is 64 bits wide and is limited to 1 up to the largest 32-bit value: 0
        // becomes 1, and 3,000,000,000 becomes 2,147,483,647.
        GameCountLimit = int32_t(std::clamp<int64_t>(y.DeclaredRowCount, 1, INT32_MAX));
        LoadSystemRow(*this);
    } else if (core::state().TipCheckMode) {
        std::fill(c.CurrentRow.begin(), c.CurrentRow.end(), int16_t(0));
    } else if (core::state().DrawEvaluationMode) {
        LoadGridDraw();
    } else {
        // A generation run keeps the number of games already set for the ticket; otherwise the
        // grid offers as many as a ticket can hold.
        if (!core::state().GenerateMode) c.GamesPerTicket = c.MaxTipsPerTicket;
        GameCountLimit = std::max<int16_t>(c.GamesPerTicket, 1);
        LoadNumberFile(*this, core::state().PreferredNumbersMode ? 3 : 4, t.CurrentFileName);
        // A value other than -1 means the load is to be abandoned. LoadBusy has to be released
        // here, or each later load would return at its first line.
        if (c.ContinueFlag != -1) {
            LoadBusy = false;
            return false;
        }
        if (flags_.RangeShown) SetScopeCaption(LocalScope);
    }
    // 18: the single fields.
    if (flags_.SpielShown) {
        setVisible(QStringLiteral("SpielText(0)"), true);
        setVisible(QStringLiteral("SpielText(1)"), true);
        setVisible(QStringLiteral("SpielFeld"), true);
        // The count is known only now, because the loaders and branches above set GameCountLimit.
        table_.setCaption(
            QStringLiteral("SpielText(1)"),
            QStringLiteral(" von ") + systems::groupedCount(std::max<int32_t>(GameCountLimit, 1)));
    }
    if (core::state().StandardGameMode) {
        const bool stake = flags_.StandardEdit && core::state().SaarlandOnlineTicket;
        setVisible(QStringLiteral("EinsatzfaktorFrame"), stake);
        setVisible(QStringLiteral("EinsatzfaktorLabel"), stake);
        setVisible(QStringLiteral("EinsatzfaktorFeld"), stake);
        // Only the text shown is limited to 1 to 4; a stored factor of 0 appears as 1 and one of 7
        // as 4, while StakeFactor keeps its value.
        stakeField_.Text = QString::number(std::clamp<int16_t>(core::state().StakeFactor, 1, 4));
        stakeField_.ForeColor = c.InputTextColor;
        setVisible(QStringLiteral("DurationFrame"), true);
        setVisible(QStringLiteral("DurationLabel"), true);
        setVisible(QStringLiteral("DurationFeld"), true);
        // A generation run shows its own length in weeks, standard games the default one, and
        // neither less than 1.
        StandardRunWeeks = std::max<int16_t>(
            core::state().GenerateMode ? core::state().RunLengthWeeks : c.DefaultRunWeeks, 1);
        weeksField_.Text = QString::number(StandardRunWeeks);
        weeksField_.ForeColor = c.InputTextColor;
        SavedGenerateMode = core::state().GenerateMode;
    }
    layoutFramesBelow();
    // 19.
    myTimerOn_ = true;
    // Set again after the loaders, so that the dialog opens on the first game.
    y.CurrentGame = 1;
    LoadBusy = false;
    // 20: the tip check writes into its own box.
    if (core::state().TipCheckMode) {
        tipCheckOutput_ = true;
        setVisible(QStringLiteral("XPlain"), true);
        setVisible(QStringLiteral("StatusBar95"), true);
        // The old value is saved before the flag is forced on, and unload() puts it back. This
        // comes after the mode, buttons and data were settled, since those steps read the flag
        // too.
        savedDrawEvaluation_ = core::state().DrawEvaluationMode;
        core::state().DrawEvaluationMode = true;
        SetUpTipCheckBox(*this);
    }
    // 21-22: the buttons, the lock option, the keypad.
    placeButtons();
    c.ControlsUpdating = true;
    // The tip check is excluded explicitly because its DrawEvaluationMode was switched on just
    // above and does not stand for draw entry here.
    flags_.KeypadUsed = core::state().StandardGameMode || core::state().GenerateMode || c.OwnSystemMode ||
                        (core::state().DrawEvaluationMode && !core::state().TipCheckMode &&
                         (flags_.ExtraShown || flags_.SuperShown));
    table_.set(QStringLiteral("CalcFrame"), ControlProp::Visible, flags_.KeypadUsed);
    // 23-26.
    core::input().KeypadFormOpen = true;
    // No field has the focus yet; activate() moves it to the first one.
    FocusedIndex = -1;
    FieldChanged = false;
    area_ = GridArea::None;
    serviceState().DialogRestartRequest = false;
    c.ListRequest = false;
    setVisible(QStringLiteral("FilterOption"), false);
    if (y.SelectionEditMode) {
        const auto& st = statistics::filterState();
        // In selection editing the option appears only if at least one filter is on, and is then
        // already ticked.
        const bool filters = core::state().QualitativeFiltersOn || core::state().QuantitativeFiltersOn ||
                             st.FilterSameNumbers || st.FilterPreferredDelete;
        setVisible(QStringLiteral("FilterOption"), filters);
        table_.setChecked(QStringLiteral("FilterOption"), filters);
    } else if (c.HalvoSystemActive && systems::halvoState().AutoFilterMode) {
        table_.setCaption(QStringLiteral("FilterOption"),
                          QStringLiteral("Zuordnugsliste/Ausgabe auf &Drucker"));
        setVisible(QStringLiteral("FilterOption"), true);
    }
    helpContext_ = core::state().PreferredNumbersMode ? 30020 : core::state().TipCheckMode ? 5010 : 30010;
    // 27: the extra-lottery lines of draw entry.
    if (flags_.ExtraShown && mode_ == GridMode::DrawEntry) {
        ShowExtraLotteryLine(0, c.PlayExtraLottery1);
        ShowExtraLotteryLine(1, c.DrawWeekFrom1985 && c.PlayExtraLottery2);
    }
    notify();
    return true;
}

// Does nothing while the scope frame is hidden. The access-key marks are removed from the whole
// text, so "S&ystemweit" reads "Systemweit" in both the dialog title and the headline.
void NumberGridController::SetScopeCaption(bool localScope) {
    if (!shown(QStringLiteral("RangeFrame"))) return;
    QString caption = core::state().CommandTitle + QStringLiteral(" (") +
                      (localScope ? QStringLiteral("&Lokal") : QStringLiteral("S&ystemweit")) +
                      QLatin1Char(')');
    caption.remove(QLatin1Char('&'));
    table_.setCaption(QString(), caption);
    core::state().HeadLines[1] = caption;
    shell::PrintHeadLines(1, 1);
}

// Sets the first and last position of the current row, counted from 1. For two draws side by side,
// draw 1 with 6 numbers covers 7 to 12 and draw 0 covers 1 to 6; otherwise drawNo is ignored and
// RowOffset gives the start.
void NumberGridController::SetGameRange(int16_t drawNo) {
    const auto& c = core::state();
    const int16_t before = flags_.TwoDrawEntry ? int16_t(c.NumbersPerTip * drawNo) : RowOffset;
    RowFirst = int16_t(before + 1);
    RowLast = int16_t(before + c.NumbersPerTip);
}

// Draw evaluation outside own systems keeps its own NumbersPerGame; in the other modes a row has
// as many numbers as a tip.
void NumberGridController::SetRowNumbersPerGame() {
    auto& c = core::state();
    if (!(core::state().DrawEvaluationMode && !c.OwnSystemMode)) c.NumbersPerGame = c.NumbersPerTip;
}

// The lock option applies to standard games of local scope outside a generation run; the result
// tells the caller whether it is shown.
bool NumberGridController::ShowStandardLockOption() {
    const bool on = core::state().StandardGameMode && !core::state().GenerateMode && LocalScope;
    setVisible(QStringLiteral("StandardIgnoreOption"), on);
    return on;
}

void NumberGridController::ShowExtraLotteryLine(int line, bool show) {
    setVisible(indexed(QStringLiteral("Spiel77Text"), line), show);
    setVisible(indexed(QStringLiteral("Spiel77Feld"), line), show);
}

void NumberGridController::PlaceCaptionedControl(const QString& control, const QString& caption, int32_t t,
                                                 int32_t l) {
    table_.setCaption(control, caption);
    table_.set(control, ControlProp::Top, t);
    table_.set(control, ControlProp::Left, l);
    setVisible(control, true);
    table_.set(control, ControlProp::ForeColor, core::state().InputTextColor);
}

// Ignored while the dialog is not on show. A pending list or restart request resumes at the game
// shown before and resets the continue and break flags; otherwise the first activation after a
// load chooses the starting field.
void NumberGridController::activate() {
    if (hidden_) return;
    auto& c = core::state();
    auto& y = systems::state();
    if (c.ListRequest || serviceState().DialogRestartRequest) {
        serviceState().DialogRestartRequest = false;
        c.ContinueFlag = -1;
        c.BreakFlag = false;
        c.ListRequest = false;
        myTimerOn_ = true;
        y.CurrentGame = int16_t(ShownGame);
        if (!c.OwnSystemMode) SetScopeCaption(LocalScope);
    } else if (firstActivation_) {
        if (mode_ != GridMode::PreferredNumbers && c.ControlsUpdating) FocusedIndex = 0;
        // The focus action is skipped when an empty row is opened outside draw evaluation; a row
        // already present, or draw evaluation, lets it run.
        core::input().SkipFocusAction = !(core::state().DrawEvaluationMode || RowPresent[size_t(drawNo_)]);
    }
    firstActivation_ = false;
    c.ControlsUpdating = false;
    shell::state().SelectionAnalysis = false;
    notify();
}

// tipCheckOutput_ makes this act once per tip check load, and not at all for other modes. The box
// is released while DrawEvaluationMode still has the value it was set up with.
void NumberGridController::unload() {
    if (!tipCheckOutput_) return;
    tipCheckOutput_ = false;
    ReleaseTipCheckBox(*this);
    core::state().DrawEvaluationMode = savedDrawEvaluation_;
    setVisible(QStringLiteral("XPlain"), false);
    setVisible(QStringLiteral("StatusBar95"), false);
}

// hidden_ is false only while the platform works on the prompt, so an activation arriving after
// the reply is ignored. load() must have run before, since the title comes from the table it
// builds.
platform::Reply NumberGridController::show(std::any context, const QVariant& value) {
    hidden_ = false;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QStringLiteral("VorzugsStandardZahlen");
    prompt.title = table_.caption(QString());
    prompt.context = std::move(context);
    prompt.value = value;
    platform::Reply reply = platform::get().interaction->ask(prompt);
    hidden_ = true;
    return reply;
}

}  // namespace numaris::generation
