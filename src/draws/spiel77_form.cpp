/*
 * Asks for the Losnummer or drawn number of Spiel 77, Glücksspirale, Super 6 or the Superzahl and
 * stores it for a ticket or a drawn week. load picks the kind (1, 2 or 3) from shared state,
 * decides which rows and boxes show, and has fillRow put in the known number. ok passes the text
 * to CheckG77Data, which tests its length, writes it to the ticket week or the draw week and may
 * refill the first row to ask for the next kind. LotteryKind in the service state carries the
 * current kind between these steps, so it must be right before each check. esc clears
 * ContinueFlag, the signal that the dialog was abandoned.
 */
#include "draws/spiel77_form.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/captions.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "draws/akt_data.h"
#include "draws/compare_options.h"
#include "draws/lottery_draw.h"
#include "draws/lottery_evaluation.h"
#include "draws/lottery_payouts.h"
#include "draws/state.h"
#include "draws/sysg77_form.h"
#include "generation/blank_slips.h"
#include "generation/state.h"
#include "generation/week_input.h"
#include "platform/platform.h"
#include "printing/slip_services.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "tickets/state.h"

namespace numaris::draws {

namespace {

// Written beside the ticket's factors to show that they were set. fillRow compares ThirdMarker
// with it, because 0 is a valid entry for kind 3 and so cannot stand for "no number".
constexpr int16_t kTicketMarker = 12345;

// A stored Losnummer as a whole number; what is none (NaN, negative, too large) is 0.
double wholeNumber(double value) {
    // The finite test has to stay: every ordered comparison with NaN is false, so NaN would pass
    // the range tests and make the integer cast in numberText undefined.
    if (!std::isfinite(value) || value < 0 || value > 9999999999.0) return 0;
    return std::floor(value);
}

// Leading zeros are not part of the result (0001234 comes back as "1234"), so callers that show or
// store a full number pad it with core::ZeroPad.
QString numberText(double value) {
    return QString::number(static_cast<qint64>(wholeNumber(value)));
}

}  // namespace

// The number of digits an entry of this kind must have; CheckG77Data measures against it. Kind 3,
// like any unlisted kind, takes a single digit.
int16_t Spiel77Form::kindDigits(int16_t kind) const {
    const core::State& c = core::state();
    if (kind == 1) return c.GluecksspiraleGame ? int16_t(7) : c.Spiel77DigitCount;
    if (kind == 2) return c.Super6DigitCount;
    return 1;
}

// The order matters: the mode flags come first, then the ticket is reset, then the boxes are
// derived from its factors, and only then are the rows filled, as each step reads what the one
// before has set.
bool Spiel77Form::load() {
    core::State& c = core::state();
    const shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    auto& g = generation::serviceState();
    auto& ticket = g.CurrentTicketWeek;
    const bool left = sh.LotteryEntryFromTicket;
    const bool hypo = core::state().HypotheticalEvaluation;
    // The first match wins: kind 1 is asked before 2, and 2 before 3. The later kinds can still
    // follow from CheckG77Data once the first number is in.
    const int16_t kind = (c.ExtraLottery1Played || c.GluecksspiraleGame) ? 1
                         : c.ExtraLottery2Played                         ? 2
                         : core::state().SuperzahlActive                 ? 3
                                                                         : 0;
    // Leaves before anything shared is written, so a command without an extra lottery passes
    // through with its state and ContinueFlag untouched.
    if (kind == 0) return false;
    dialogName = QString::fromLatin1(kDialogName);
    d.LotteryKind = kind;
    core::input().FieldMaxDigits = kindDigits(kind);

    ResultForm = core::state().DrawEvaluationMode && !hypo;
    // Only the entry of results for both lotteries uses two number rows. In the other cases the
    // first row is used again for one kind after another.
    BothRows = ResultForm && c.PlayExtraLottery1 && c.PlayExtraLottery2;
    Option1Shown = c.PlayExtraLottery1 && c.GluecksspiraleGame && !left;
    Option2Shown = (core::state().GenerateMode || hypo || core::state().ChangeExtraLotteryMode) &&
                   !ResultForm && !left && c.PlayExtraLottery2;
    RunLengthAllowed =
        !(ResultForm || core::state().GenerateMode || core::state().PrintCommandMode ||
          core::state().StandardGameMode || core::state().CommandId == 2010) &&
        c.MaxRunWeeks >= 2 &&
        !(hypo || core::state().TipCheckMode || core::state().ChangeExtraLotteryMode || left) &&
        d.DrawnSuperzahl[1] != -1;
    // Says whether ok takes the run length from the field. That does not depend on the row being
    // visible: with PrintOwnSystemsMode the row is hidden, yet its prefilled text still counts.
    RunLengthRead =
        RunLengthAllowed && !(ResultForm || core::state().GenerateMode || core::state().DrawCompareMode ||
                              core::state().AnalysisMode || core::state().ChangeExtraLotteryMode || left);
    RunLengthShown = (RunLengthRead || core::state().PrintCommandMode) && RunLengthAllowed &&
                     !core::state().PrintOwnSystemsMode;
    StakeShown = core::state().CommandId == 2007 || core::state().GenerateMode;
    const bool forceShown = !(core::state().ChangeExtraLotteryMode || ResultForm ||
                              (left && core::state().CommandId != 2009) || c.GluecksspiraleGame);
    // Where a run length was already chosen for the command, that length is the upper limit;
    // otherwise the general maximum applies.
    SpinMaximum =
        (core::state().GenerateMode || core::state().PrintCommandMode || core::state().CommandId == 2007)
            ? core::state().RunLengthWeeks
            : c.MaxRunWeeks;
    // Keeps the prefilled text and the wrap in spin at 1 or more when the run length is still 0.
    SpinMaximum = std::max<int16_t>(SpinMaximum, 1);

    if (ResultForm) {
        if (!c.PlayExtraLottery2) d.CurrentDrawWeek.Super6Number = 0;
    } else if (tickets::state().NoTicketRecord || hypo) {
        ticket.Factor1 = 0;
        // A number coming from a ticket keeps its second factor, since CheckG77Data reads Factor2
        // to learn whether Super 6 is played on it.
        if (!left) {
            ticket.Factor2 = 0;
            ticket.FactorsMarker = kTicketMarker;
        }
        ticket.Factor3 = 0;
        ticket.ThirdMarker = kTicketMarker;
        // The Glücksspirale number is kept as text at the start of Rows, so clearing the factors
        // alone would leave the old number for fillRow to find.
        if (c.GluecksspiraleGame) std::memset(ticket.Rows, ' ', sizeof ticket.Rows);
    }
    // CheckG77Data sets this again when a number of kind 1 or 2 is changed or left empty for a
    // week in the history range.
    core::state().LotteryDrawChanged = false;

    // While this is set, optionClicked ignores clicks, so filling the controls does not count as
    // an answer. It must be off again before load returns.
    c.ControlsUpdating = true;
    frames = {EntryFrame{QStringLiteral("Spiel77Form"), QString(), 0, true}};
    rows.assign(3, EntryRow{});
    const char* names[3] = {"Spiel77", "Super6", "Duration"};
    const QString captions[3] = {QStringLiteral("Spiel 7&7"), QStringLiteral("Super &6"),
                                 QStringLiteral("&Laufzeit (Wochen)")};
    for (int i = 0; i < 3; ++i) {
        EntryRow& r = rows[size_t(i)];
        r.index = static_cast<int16_t>(i);
        const QString base = QString::fromLatin1(names[i]);
        r.label.Name = base + (i == DurationRow ? QStringLiteral("Label") : QStringLiteral("Text"));
        r.panel.Name = base + QStringLiteral("Panel");
        r.field.Name = base + QStringLiteral("Feld");
        r.label.Caption = captions[i];
        r.field.ForeColor = c.InputTextColor;
    }
    rows[Spiel77Row].label.ForeColor = c.FocusForeColor;
    rows[Spiel77Row].digits = kindDigits(kind);
    rows[Super6Row].digits = c.Super6DigitCount;
    rows[Super6Row].visible = BothRows;
    rows[DurationRow].digits = 2;
    rows[DurationRow].visible = RunLengthShown;
    rows[DurationRow].label.ForeColor = c.FocusForeColor;
    rows[DurationRow].field.Text = rt::Format(double(SpinMaximum), QStringLiteral("#0"));
    // Wherever the code itself sets a field's text, lastText is set with it; keep the two in step
    // when adding such a place.
    rows[DurationRow].lastText = rows[DurationRow].field.Text;

    Spiel77Option = ticket.Factor1 >= 1 || (core::state().GenerateMode && c.ExtraLottery1Played);
    // Written back before the rows are filled, because the choice between kinds 2 and 3 below
    // reads ExtraLottery2Played.
    if (Option2Shown)
        c.ExtraLottery2Played = ticket.Factor2 > 1 || (core::state().GenerateMode && c.ExtraLottery2Played);
    Super6Option = c.ExtraLottery2Played;
    StakeCaption = QStringLiteral("Spieleinsatz      ");
    if (StakeShown) refreshStake();
    buttons = {{QStringLiteral("OkButton"), QStringLiteral("&Ok"), true},
               {QStringLiteral("EscButton"), QStringLiteral("&Abbrechen"), true},
               {QStringLiteral("ForceButton"),
                hypo ? QStringLiteral("&Nicht Prüfen") : QStringLiteral("&Belegen"), forceShown}};

    if (c.ExtraLottery1Played || c.GluecksspiraleGame) fillRow(1);
    if (BothRows || (c.PlayExtraLottery2 && c.ExtraLottery2Played && !c.ExtraLottery1Played))
        fillRow(2);
    else if (!c.ExtraLottery1Played && !c.GluecksspiraleGame)
        fillRow(3);
    // fillRow leaves LotteryKind at the kind it filled last. Checking starts with the first row,
    // so kind 1 is put back.
    if (c.ExtraLottery1Played || c.GluecksspiraleGame) d.LotteryKind = 1;

    core::Rect esc{3480, 1020, 1500, 750};
    keypad.frame = core::Rect{3540, 1860, 1230, 1950};
    int32_t height = 0;
    core::BuildKeypad(keypad, esc, core::KeypadAnchor{}, 0, height);
    keypad.keys[10].visible = keypad.keys[11].visible = false;
    // Stays set while the dialog is open; ok and esc both have to clear it.
    core::input().KeypadFormOpen = true;

    caption = core::state().CommandTitle;
    // Needs the label that fillRow has just set, so it cannot move further up. The accelerator
    // mark is removed because a window title would show it as a plain character.
    if (d.LotteryKind == 3 && (core::state().DrawCompareMode || core::state().AnalysisMode)) {
        QString name = rows[Spiel77Row].label.Caption;
        name.remove(QLatin1Char('&'));
        caption = name + QStringLiteral(" für ") + QStringLiteral("Spielschein ") +
                  (core::state().OwnSystemEvalMode ? c.TicketFolder : c.TicketNumberText) +
                  QStringLiteral(" eingeben");
    }
    focusRow = c.PolandOrEuroActive && RunLengthShown ? int(DurationRow) : int(Spiel77Row);
    c.ControlsUpdating = false;
    return true;
}

// Makes `kind` the current one and loads its name, digit count and known number into a row. load
// calls it for the first display, CheckG77Data calls it again to ask for a further number in the
// same dialog.
void Spiel77Form::fillRow(int16_t kind) {
    const core::State& c = core::state();
    const shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    const auto& ticket = generation::serviceState().CurrentTicketWeek;
    d.LotteryKind = kind;
    Super6OptionVisible = kind == 1 && Option2Shown && !sh.LotteryEntryFromTicket;
    QString name;
    double ticketNumber = 0;
    int16_t digits = kindDigits(kind);
    if (c.GluecksspiraleGame && kind == 1) {
        name = QStringLiteral("&Glücksspirale");
        digits = 7;
        ticketNumber =
            tickets::state().NoTicketRecord ? 0 : wholeNumber(rt::Val(rt::getFixed(ticket.Rows).left(7)));
    } else {
        bool available = false;
        GetLotteryDraw(kind, rt::flag(core::state().DrawEvaluationMode), name, ticketNumber, digits,
                       available);
        name = core::MakeAccelCaption(name, QString());
    }
    // Kind 2 has a row of its own only when both results are asked; everything else goes into the
    // first row, replacing what stood there.
    const int target = kind == 2 && BothRows ? int(Super6Row) : int(Spiel77Row);
    EntryRow& r = rows[size_t(target)];
    r.digits = digits;
    core::input().FieldMaxDigits = digits;
    const bool compareOwn =
        core::state().OwnSystemsOnly || core::state().CompareStandardGames || core::state().PrintBlankMode;
    // A stored ticket without a number leaves the field and its default empty. The return comes
    // before the caption is set, so the label keeps the text it had.
    if (core::state().DrawEvaluationMode && !core::state().HypotheticalEvaluation &&
        !tickets::state().NoTicketRecord && wholeNumber(ticketNumber) < 1 && !compareOwn &&
        !(c.GluecksspiraleGame && kind == 1)) {
        r.field.Text.clear();
        r.lastText.clear();
        Defaults[target].clear();
        return;
    }
    if (ResultForm)
        r.label.Caption = QStringLiteral("Ergebnis ") + name;
    else if (c.GluecksspiraleGame || kind <= 2)
        r.label.Caption = QStringLiteral("Los ") + name;
    else
        r.label.Caption = name;
    // Evaluations show the drawn number, entry and printing the one on the ticket.
    const double number = core::state().DrawEvaluationMode || core::state().HypotheticalEvaluation
                              ? d.DrawnLotteryNumber
                              : ticketNumber;
    QString text;
    // For kinds 1 and 2 a value of 0 or 1 counts as no number and leaves the field blank; kind 3
    // goes by the marker instead. With seven digits 1234 is shown as "0001234".
    const bool shown = kind == 3 ? ticket.ThirdMarker == kTicketMarker : wholeNumber(number) > 1;
    if (shown) text = core::ZeroPad(numberText(number), digits);
    r.field.Text = text;
    r.lastText = text;
    // CheckG77Data compares the typed text with this default; a text left as it was can skip the
    // length test.
    Defaults[target] = text;
}

// MakeSlipCostText leaves its result in the printing state, from where it is copied for display.
// Call this after each change of a factor, box or run length that affects the cost.
void Spiel77Form::refreshStake() {
    printing::MakeSlipCostText(-1);
    StakeText = printing::state().SlipCostText;
}

void Spiel77Form::gotFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    core::InputState& in = core::input();
    if (in.FocusByMouse) return;
    EntryRow& r = rows[size_t(index)];
    in.FieldMaxDigits = r.digits;
    // Clears the colours of all rows first, so that only the row with the focus is highlighted,
    // even if lostFocus left the Super 6 row coloured.
    for (EntryRow& other : rows) {
        core::RestoreFieldColors(other.field);
        core::RestoreFieldColors(other.panel);
    }
    core::HighlightField(r.field);
    core::HighlightField(r.panel);
    // Points into `rows`, so the vector must not be resized or reassigned while this field has the
    // focus.
    in.FocusedField = &r.field;
    // Selects the whole text, so that the first typed digit replaces the old number.
    r.field.SelStart = 0;
    r.field.SelLength = static_cast<int>(r.field.Text.size());
    focusRow = index;
}

void Spiel77Form::lostFocus(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    EntryRow& r = rows[size_t(index)];
    if (index != Super6Row) {
        core::RestoreFieldColors(r.field);
        core::RestoreFieldColors(r.panel);
    }
    // Leaving the run length withdraws a forced number, and the next check tests the text again.
    if (index == DurationRow) Forced = false;
}

void Spiel77Form::changed(int index) {
    if (index < 0 || size_t(index) >= rows.size()) return;
    bool cancelled = false;
    EntryRow& r = rows[size_t(index)];
    const bool full = DigitFieldChanged(r, cancelled);
    if (cancelled) {
        esc();
        return;
    }
    if (index == DurationRow) {
        // Each change reaches the shared run length at once so that the stake follows the typing.
        // An empty field counts as 0 here, because toInt returns 0 for text that is no number.
        core::state().RunLengthWeeks = static_cast<int16_t>(r.field.Text.toInt());
        if (StakeShown) refreshStake();
        return;
    }
    // A full field moves the focus on by itself.
    if (full) focusRow = index == Spiel77Row && rows[Super6Row].visible ? int(Super6Row) : -1;
}

// Evaluates what was entered: a stored ticket is compared with the draw, while without a ticket
// only the payouts are loaded. The own-system, standard-game and blank-print modes do neither. The
// pending flag is cleared first so that ok does not run the evaluation twice.
void Spiel77Form::compareEntered() {
    comparePending_ = false;
    const bool compareOwn =
        core::state().OwnSystemsOnly || core::state().CompareStandardGames || core::state().PrintBlankMode;
    if (!tickets::state().NoTicketRecord && !core::state().ChangeExtraLotteryMode && !compareOwn)
        CompareLotteryNumbers(-1, -1, -1);
    else if (tickets::state().NoTicketRecord && !compareOwn)
        LoadLotteryPayouts(0);
}

// Checks and stores one number of the kind in LotteryKind, which the caller must have set. myError
// is 0 when the entry is done and -1 when the dialog has to stay open, which is either a wrong
// length or a further number to ask for.
void Spiel77Form::CheckG77Data(const QString& g77In, const QString& defaultG77, int myRow, int16_t& myError) {
    core::State& c = core::state();
    shell::State& sh = shell::state();
    ServiceState& d = serviceState();
    auto& ticket = generation::serviceState().CurrentTicketWeek;
    DrawWeekRecord& w = d.CurrentDrawWeek;
    QString g77 = g77In;
    myError = 0;
    const int16_t kind = d.LotteryKind;
    const int16_t n = kindDigits(kind);
    QString name = kind == 1 ? (c.GluecksspiraleGame ? QStringLiteral("Glücksspirale") : c.ExtraLottery1Name)
                   : kind == 2 ? c.ExtraLottery2Name
                               : rows[size_t(myRow)].label.Caption;
    name.remove(QLatin1Char('&'));
    const bool entered = kind == 1 ? d.Spiel77DrawEntered : d.Super6DrawEntered;
    // An untouched default is accepted without a length test, and so is a forced number. The two
    // print modes test in every case.
    const bool tested =
        ((g77 != defaultG77 || g77.isEmpty() || (ResultForm && defaultG77.isEmpty() && !entered)) &&
         !Forced) ||
        core::state().PrintBlankMode || core::state().PrintOwnSystemsMode;
    if (tested) {
        const qsizetype len = g77.size();
        const bool superzahlMissing = !ResultForm && kind == 3 && len == 0;
        // For a ticket an empty field is allowed with kinds 1 and 2 and means "not played", while
        // five of seven digits are refused. A result for a week in the history range must be
        // complete, so there even an empty field is too short.
        const bool tooShort = (ResultForm && core::state().WeekInHistoryRange && len < n) ||
                              (!ResultForm && len >= 1 && len < n) || superzahlMissing;
        const bool tooLong = len > n;
        if (tooShort || tooLong) {
            int16_t count = 2;
            if (superzahlMissing) {
                c.MessageLines[1] =
                    QStringLiteral("Die Superzahl") + QStringLiteral(" muß eingegeben werden!");
                count = 1;
            } else {
                c.MessageLines[1] = name + QStringLiteral(" = '") + g77 + QStringLiteral("' (") +
                                    QString::number(len) + QStringLiteral(" Ziffern).");
                c.MessageLines[2] =
                    (tooLong ? QStringLiteral("Sie dürfen höchstens") : QStringLiteral("Sie müssen")) +
                    rt::Str(double(n)) + QStringLiteral(" Ziffer(n) eingeben!");
            }
            core::ReportFieldError(core::ControlPlace{}, core::ControlPlace{}, count);
            // The message can itself end the command by clearing ContinueFlag; then the dialog
            // closes. Otherwise the focus returns to the faulty row for another try.
            if (c.ContinueFlag == 0) {
                esc();
                myError = -1;
                return;
            }
            myError = -1;
            focusRow = myRow;
            return;
        }
        if (core::state().WeekInHistoryRange) {
            const bool emptied = g77.isEmpty() && kind <= 2;
            if (!g77.isEmpty() && g77 != defaultG77)
                c.MessageLines[1] = name + QStringLiteral(" = ") + g77;
            else if (emptied)
                c.MessageLines[1] = QStringLiteral("Kein ") + name;
            if (kind == 3 && g77.isEmpty()) g77 = QStringLiteral("0");
            if (kind <= 2 && (g77 != defaultG77 || emptied)) core::state().LotteryDrawChanged = true;
        }
    }
    // Leading zeros vanish here ("0001234" becomes 1234) and are put back by fillRow's padding. An
    // empty text gives 0, the value for "no number".
    const double value = wholeNumber(rt::Val(g77));
    d.DrawnLotteryNumber = value;
    int16_t nextKind = 0;
    if (ResultForm) {
        if (kind == 1) {
            // A float holds whole numbers exactly up to 16777216, so a seven-digit number such as
            // 9999999 survives the cast; a longer one could be rounded.
            w.Spiel77Number = static_cast<float>(value);
            d.LotteryDrawPresent = true;
            if (core::state().WeekInHistoryRange) {
                d.LastEnteredSpiel77Draw = value;
                d.LastEnteredSpiel77Week = c.CurrentWeekNumber;
                // Outside the history range an empty first result also clears the Super 6 number
                // and returns before any evaluation.
                d.Spiel77DrawEntered = true;
            } else if (value < 1) {
                w.Super6Number = static_cast<float>(value);
                d.LotteryNumberEntered = true;
                return;
            }
            // SUPER 6 without a row of its own is asked in the same row before the dialog closes.
            if (c.PlayExtraLottery2 && !BothRows) nextKind = 2;
        } else if (kind == 2) {
            w.Super6Number = static_cast<float>(value);
            d.LotteryNumberEntered = true;
            if (core::state().WeekInHistoryRange) {
                d.LastEnteredSuper6Draw = value;
                d.LastEnteredSuper6Week = c.CurrentWeekNumber;
                d.Super6DrawEntered = true;
            } else if (value < 1) {
                return;
            }
        }
        // The evaluation waits until the last number is in. With two rows ok defers it, so that it
        // runs once with both new numbers in the record.
        if (nextKind == 0) {
            if (deferCompare_)
                comparePending_ = true;
            else
                compareEntered();
        }
        if (c.DeveloperMode && !d.ChangeDrawConfirmed) AppendAktData(3);
    } else {
        int16_t done = -1;
        if (kind == 1) {
            ticket.Factor1 = static_cast<float>(value);
            d.LotteryKind = 2;
            c.ExtraLottery1Played = value >= 1;
            bool askSuper6 = false;
            if (c.PlayExtraLottery2) {
                ticket.FactorsMarker = kTicketMarker;
                // For a number from a ticket the record decides whether Super 6 is played,
                // otherwise the box does.
                const bool played = sh.LotteryEntryFromTicket ? ticket.Factor2 >= 1 : Super6Option;
                if (played) {
                    if (ticket.Factor1 >= 1) {
                        // Both lotteries share one Losnummer: 1234567 entered for Spiel 77 is
                        // stored for Super 6 as well. Only when the first number is missing is
                        // Super 6 asked for separately.
                        ticket.Factor2 = ticket.Factor1;
                    } else {
                        c.ExtraLottery2Played = false;
                        askSuper6 = true;
                    }
                } else {
                    ticket.Factor2 = 0;
                }
            }
            if (askSuper6) {
                nextKind = 2;
            } else {
                c.ExtraLottery2Played = ticket.Factor2 >= 1;
                // The answer comes back in `done`: 0 sends the dialog on to the Superzahl, while
                // the preset -1 ends the entry.
                GetNextLotteryResult(ticket.Factor1, 0, done);
                if (done == 0) nextKind = 3;
            }
        } else if (kind == 2) {
            ticket.Factor2 = static_cast<float>(value);
            c.ExtraLottery2Played = value >= 1;
            GetNextLotteryResult(ticket.Factor2, 0, done);
            if (done == 0) nextKind = 3;
        } else {
            ticket.Factor3 = static_cast<float>(value);
            ticket.ThirdMarker = kTicketMarker;
            const QString text = numberText(value);
            // Only the last digit counts as the Superzahl. numberText yields at least "0", so
            // back() has a character to read.
            d.DrawnSuperzahl[1] = static_cast<int16_t>(text.back().digitValue());
        }
        if (StakeShown) refreshStake();
    }
    if (nextKind != 0) {
        // Reuses the first row for the next kind. Nothing was wrong with the entry, but -1 makes
        // ok return with the dialog open, and the next Ok then checks the kind that fillRow has
        // set.
        fillRow(nextKind);
        rows[DurationRow].visible = false;
        Super6OptionVisible = false;
        myError = -1;
        focusRow = Spiel77Row;
    }
}

void Spiel77Form::ok() {
    core::State& c = core::state();
    ServiceState& d = serviceState();
    auto& ticket = generation::serviceState().CurrentTicketWeek;
    // An earlier Ok that stopped at the second row left the kind at 2, so checking has to start
    // again from 1.
    if (BothRows) d.LotteryKind = 1;
    int16_t error = 0;
    comparePending_ = false;
    deferCompare_ = BothRows && ResultForm;
    CheckG77Data(rows[Spiel77Row].field.Text.trimmed(), Defaults[Spiel77Row], Spiel77Row, error);
    deferCompare_ = false;
    // Here -1 also covers a next number being asked for, not just an error. A hypothetical
    // evaluation does not stop at it.
    if (c.ContinueFlag == 0 || closed || (error == -1 && !core::state().HypotheticalEvaluation)) return;
    if (BothRows) {
        d.LotteryKind = 2;
        CheckG77Data(rows[Super6Row].field.Text.trimmed(), Defaults[Super6Row], Super6Row, error);
        if (c.ContinueFlag == 0 || closed) return;
        if (error == -1) {
            // The next Ok checks both rows from the start and sets the flag again, so the deferred
            // evaluation is dropped.
            comparePending_ = false;
            focusRow = Super6Row;
            return;
        }
        // The second row ended before its evaluation: the first row's is still due.
        if (comparePending_) compareEntered();
    }
    if (RunLengthRead)
        core::state().RunLengthWeeks = static_cast<int16_t>(rows[DurationRow].field.Text.toInt());
    // Stores the number as seven characters of text, 42 as "0000042", in the place where fillRow
    // reads it. This has to come before Factor1 may be set to 0 below.
    if (c.GluecksspiraleGame) {
        const QString text = core::ZeroPad(numberText(ticket.Factor1), 7);
        std::memset(ticket.Rows, ' ', sizeof ticket.Rows);
        rt::putFixed(ticket.Rows, text);
    }
    // Runs before the Spiel 77 box is applied, because it copies Factor1. With 1234567 entered and
    // only Super 6 ticked, Factor2 becomes 1234567 and Factor1 then drops to 0.
    if (Option2Shown) {
        c.ExtraLottery2Played = Super6Option;
        ticket.Factor2 = c.ExtraLottery2Played && ticket.Factor1 >= 1 ? ticket.Factor1 : 0.0f;
    }
    if (Option1Shown) {
        c.ExtraLottery1Played = Spiel77Option;
        if (!c.ExtraLottery1Played) ticket.Factor1 = 0;
    }
    core::input().KeypadFormOpen = false;
    accepted = closed = true;
}

// Only signals the end through ContinueFlag; numbers that CheckG77Data has already stored are not
// taken back.
void Spiel77Form::esc() {
    core::state().ContinueFlag = 0;
    core::input().KeypadFormOpen = false;
    closed = true;
}

// Puts in a number without typing: the first n digits of "1234567", so "123456" for six, or an
// empty text for a hypothetical evaluation. If nothing else is left to choose it confirms at once.
// Otherwise the dialog stays open for the Super 6 choice, and Forced lets the number pass the next
// check.
void Spiel77Form::force() {
    const int n = kindDigits(serviceState().LotteryKind);
    rows[Spiel77Row].field.Text =
        core::state().HypotheticalEvaluation ? QString() : QStringLiteral("1234567").left(n);
    rows[Spiel77Row].lastText = rows[Spiel77Row].field.Text;
    if ((!rows[Super6Row].visible && !Super6OptionVisible) || core::state().HypotheticalEvaluation) {
        Forced = true;
        ok();
        return;
    }
    focusRow = Spiel77Row;
    Forced = true;
}

// Reads the option members, not a parameter, so they must already hold the new state when this is
// called.
void Spiel77Form::optionClicked(int option) {
    if (core::state().ControlsUpdating) return;
    if (option == 1)
        core::state().ExtraLottery1Played = Spiel77Option;
    else
        core::state().ExtraLottery2Played = Super6Option;
    if (StakeShown) refreshStake();
}

void Spiel77Form::spin(int step) {
    core::State& c = core::state();
    EntryRow& r = rows[DurationRow];
    // An empty field counts as 0, so a step up gives 1. Going above the maximum wraps to 1: with a
    // maximum of 5, the step from 5 gives 6 and then 1.
    int value = r.field.Text.trimmed().toInt() + step;
    if (value > SpinMaximum) value = 1;
    if (value <= 0) value = c.MaxRunWeeks;
    c.ControlsUpdating = true;
    r.field.Text = rt::Format(double(value), QStringLiteral("#0"));
    r.lastText = r.field.Text;
    c.ControlsUpdating = false;
    core::state().RunLengthWeeks = static_cast<int16_t>(value);
    focusRow = DurationRow;
    if (StakeShown) refreshStake();
}

void Spiel77Form::click(const QString& name) {
    if (name == QLatin1String("OkButton"))
        ok();
    else if (name == QLatin1String("EscButton"))
        esc();
    else if (name == QLatin1String("ForceButton"))
        force();
}

EntryKey Spiel77Form::keyDown(int index, int16_t keyCode, int16_t shift) {
    namespace k = core::keys;
    // Keys common to the entry dialogs are taken first; only what is left is read as movement,
    // spin or digit.
    if (takeCommonKey(index, keyCode, shift, QStringLiteral("Losnummer"))) return EntryKey::Consumed;
    switch (keyCode) {
        case k::Esc:
            esc();
            return EntryKey::Closed;
        case k::Enter:
            return EntryKey::Next;
        case k::Up:
        case k::Down:
            // Up and Down change the value in the run length row, but move between the rows
            // everywhere else.
            if (index == DurationRow) {
                spin(keyCode == k::Up ? 1 : -1);
                return EntryKey::Consumed;
            }
            return keyCode == k::Up ? EntryKey::Previous : EntryKey::Next;
        case k::Tab:
            return (shift & 1) ? EntryKey::Previous : EntryKey::Next;
        default:
            break;
    }
    return editOrDigitKey(keyCode);
}

void Spiel77Form::hover(const QString& control) {
    if (control == QLatin1String("ForceButton"))
        shell::ExplainIgnoreExtraLottery();
    else if (control == QLatin1String("Super6Option"))
        shell::ExplainGameActivation();
    else if (!explainKeyOrButton(control))
        shell::ShowDefaultStatus();
}

// Returns with the form closed in every case where it was shown. Callers learn of a cancellation
// from ContinueFlag, as the form itself is local.
void ShowSpiel77Form() {
    Spiel77Form form;
    if (!form.load()) return;
    const platform::Reply reply = askEntryDialog(form, Spiel77Form::kDialogName);
    if (form.closed) return;
    // A presenter that only answered: its answer is the button it stands for.
    if (reply.accepted) {
        form.ok();
        if (form.closed) return;
    }
    // Also reached when ok has kept the form open, for a wrong length or a further number. With no
    // one left to answer, that ends as a cancellation.
    form.esc();
}

}  // namespace numaris::draws
