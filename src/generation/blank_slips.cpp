/*
 * Holds the state and rules of the dialog that sets up a print or evaluation run of slips, and of
 * its second use as a pair of filter bounds in Halvo mode. ReloadBlankoScheine builds the form
 * from the session and the global state, hands it to the interaction layer and returns once it is
 * answered. While the user types, changed() checks each field and already writes print counters to
 * the global state; ok() reads all fields again and writes the final values. Cancelling does not
 * take those early writes back, it only clears ContinueFlag.
 */
#include "generation/blank_slips.h"

#include <algorithm>

#include "core/captions.h"
#include "core/entry_field.h"
#include "core/state.h"
#include "generation/entry_locks.h"
#include "generation/state.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "shell/headline.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/ticket_list_controller.h"
#include "tickets/ticket_texts.h"

namespace numaris::generation {

namespace {

constexpr int kBaden = 1, kBrandenburg = 5, kNordrhein = 10;
// The keypad frame's design width (twips).
constexpr int32_t kKeypadWidth = 1215;

// Right-aligned in at least two characters, as the fields show numbers.
QString number(int64_t v) {
    // 7 becomes a blank and 7, while 12 stays as it is. Readers of the field trim the blank before
    // converting.
    const QString s = QString::number(v);
    return s.size() < 2 ? QStringLiteral(" ") + s : s;
}

QString withoutAmpersand(QString s) {
    // Captions are reused inside error messages, where the accelerator mark would show: Spiele
    // &pro Schein becomes Spiele pro Schein.
    return s.remove(QLatin1Char('&'));
}

}  // namespace

BlankSlipForm::BlankSlipForm(BlankoScheineSession& session) : session_(session) {
    const core::State& c = core::state();
    const systems::State& y = systems::state();

    // The mode flags are settled first, because limits, captions, visible rows and start texts
    // below all depend on them.
    ownSystems_ = core::state().PrintOwnSystemsMode;
    // The Halvo callers run outside every print mode.
    halvo_ = c.HalvoSystemActive || (!core::state().PrintBlankMode && !core::state().PrintOwnSystemsMode &&
                                     !core::state().PrintStandardMode);
    // Without the delete option the two bounds are game numbers, limited by the declared row count
    // instead of the fixed 10000.
    autoFilter_ = halvo_ && !session.ShowDeleteOption;
    // Halvo mode overrules own systems, so code testing ownSystems_ need not test halvo_ as well.
    if (halvo_) ownSystems_ = false;
    standard_ = !halvo_ && (core::state().PrintStandardMode || core::state().OwnSystemsOnly);
    const bool bMode = standard_;
    const bool german = c.GermanStateActive;
    // Decides the duration row for German states; elsewhere and in Halvo mode it is shown
    // regardless. Blank and own-system printing show it, and online tickets add it except in two
    // states. The Baden Auswahlwette test has to come last, since it takes back what the earlier
    // lines allowed.
    bool r = (core::state().PrintBlankMode || core::state().PrintOwnSystemsMode) &&
             !core::state().PrintStandardMode;
    if (c.OnlineTicketMode && c.CountryNumber != kBrandenburg && c.CountryNumber != kNordrhein) r = true;
    if (c.CountryNumber == kBaden && c.OnlineTicketMode && c.AuswahlwetteGame) r = false;
    durationShown_ = !german || halvo_ || r;

    if (halvo_) {
        // The lower clamp keeps an empty system from giving a limit of 0, under which changed()
        // would refuse every number.
        gamesMax_ = durationLimit_ =
            autoFilter_ ? int32_t(std::clamp<int64_t>(y.DeclaredRowCount, 1, INT32_MAX)) : 10000;
    } else {
        gamesMax_ = std::max<int32_t>(c.MaxTipsPerTicket, 1);
        durationLimit_ = std::max<int32_t>(c.MaxRunWeeks, 1);
    }

    // keypadClick recognises a text field by the ending Feld, so a new field name has to keep it.
    const char* names[] = {"ScheineFeld", "EndspielFeld", "SpieleFeld", "DurationFeld", "EinsatzfaktorFeld"};
    for (int i = 0; i < kBlankFieldCount; ++i) fields_[size_t(i)].name = QString::fromLatin1(names[i]);
    const char* boxNames[] = {"PauseOption",   "Spiel77Option",    "Super6Option",      "AdressOption",
                              "EinsatzOption", "SpielStoreOption", "Spiel77StoreOption"};
    for (int i = 0; i < kBlankBoxCount; ++i) boxes_[size_t(i)].name = QString::fromLatin1(boxNames[i]);

    // Captions.
    Field& scheine = f(BlankField::Scheine);
    Field& endspiel = f(BlankField::Endspiel);
    Field& spiele = f(BlankField::Spiele);
    Field& duration = f(BlankField::Duration);
    Field& stake = f(BlankField::Einsatzfaktor);
    // The digit count limits the length of the text, and changed() checks it before the range.
    // Print modes take two digits for games and weeks; the Halvo bounds need up to 10000 or the
    // row count and get eight.
    scheine.digits = endspiel.digits = 8;
    spiele.digits = duration.digits = halvo_ ? 8 : 2;
    stake.digits = 1;
    if (ownSystems_) {
        scheine.caption = core::state().MultiTicketRun ? QStringLiteral("&Anfangsscheinnummer")
                                                       : QStringLiteral("&Anfangsspielnummer");
        endspiel.caption = core::state().MultiTicketRun ? QStringLiteral("&Endscheinnummer")
                                                        : QStringLiteral("&Endspielnummer");
    } else {
        scheine.caption = core::state().PrintStandardMode ? QStringLiteral("Anzahl &Scheine")
                                                          : QStringLiteral("Anzahl &Schein(e)");
    }
    if (halvo_) {
        spiele.caption = !session.FirstCaption.isEmpty() ? session.FirstCaption
                         : autoFilter_                   ? QStringLiteral("&Erstes Spiel")
                                                         : QStringLiteral("&Unterer Wert");
        duration.caption = !session.SecondCaption.isEmpty() ? session.SecondCaption
                           : autoFilter_                    ? QStringLiteral("&Letztes Spiel")
                                                            : QStringLiteral("&Oberer Wert");
    } else {
        spiele.caption = QStringLiteral("Spiele &pro Schein");
        duration.caption = QStringLiteral("&Laufzeit (Wochen)");
    }
    stake.caption = QStringLiteral("Einsatz&faktor");

    const auto extraName = [&](const QString& name, const char* fallback) {
        return name.isEmpty() ? QString::fromUtf8(fallback)
                              : core::MakeAccelCaption(name, QStringLiteral(" spielen"));
    };
    // One box serves two purposes: pausing before a ticket in print modes, deleting old
    // sub-systems in Halvo mode. Caption, visibility, tick and the target in ok() all switch
    // together on halvo_.
    b(BlankBox::Pause).caption =
        halvo_ ? QStringLiteral("Alte Unter-Systeme löschen") : QStringLiteral("Vor jedem Schein &pausieren");
    b(BlankBox::Spiel77).caption = extraName(c.ExtraLottery1Name, "SPIEL 7&7 spielen");
    b(BlankBox::Super6).caption = extraName(c.ExtraLottery2Name, "SUPER &6 spielen");
    b(BlankBox::Adress).caption = QStringLiteral("&Adresse drucken");
    b(BlankBox::Einsatz).caption = QStringLiteral("Spiel&einsatz drucken");
    b(BlankBox::SpielStore).caption = QStringLiteral("&Generierte Spiele &speichern");
    b(BlankBox::Spiel77Store).caption = c.ExtraLotteryActive
                                            ? c.ExtraLotteryName + QStringLiteral(" &speichern")
                                            : QStringLiteral("SPIEL 77/SUPER 6 speichern");

    // Rows shown.
    spiele.visible = gamesMax_ > 1 && c.NotGluecksspirale;
    duration.visible = durationShown_;
    scheine.visible = !c.PatternSystemFlag && !core::state().MultiTicketRun && !halvo_;
    // The last number never appears without the first, so this line has to follow the one that
    // sets scheine.visible.
    endspiel.visible = ownSystems_ && scheine.visible;
    stakeShown_ = core::state().SaarlandOnlineTicket && c.NotHalvoSystem && !halvo_;
    stake.visible = stakeShown_;

    Box& pause = b(BlankBox::Pause);
    if (halvo_) {
        // The caller knows whether the old sub-systems can be deleted (the special generation).
        pause.visible = session.ShowDeleteOption;
    } else {
        pause.visible = !core::state().PrintStandardMode && !core::state().DrawEvaluationMode;
    }
    const bool einsatzAllowed = !halvo_ && !c.GluecksspiraleGame && !core::state().PrintStandardMode;
    b(BlankBox::Spiel77).visible = c.PlayExtraLottery1 && !bMode && !halvo_;
    b(BlankBox::Super6).visible = german && c.PlayExtraLottery2 && !bMode && !halvo_;
    b(BlankBox::Adress).visible =
        german && !bMode && !ownSystems_ && !halvo_ && !(c.OnlineTicketMode && c.CountryNumber != kBaden);
    b(BlankBox::Einsatz).visible = einsatzAllowed && !bMode && !ownSystems_;
    b(BlankBox::SpielStore).visible = einsatzAllowed && !bMode && !ownSystems_ && !c.PatternSystemFlag;
    // This is the opening state only; a click on either lottery box decides the visibility anew.
    b(BlankBox::Spiel77Store).visible =
        (c.PlayExtraLottery1 || c.PlayExtraLottery2) && !c.GluecksspiraleGame && !bMode && !halvo_;

    // Ticks.
    pause.checked = halvo_ ? session.DeleteOldSubSystems : c.PauseBeforeTicket;
    // Ticks are set even for boxes that are hidden, which is why ok() joins each of them with
    // visible.
    b(BlankBox::Spiel77).checked = c.ExtraLottery1Played;
    b(BlankBox::Super6).checked = c.ExtraLottery2Played;

    // Texts.
    if (ownSystems_) {
        auto& ys = systems::state();
        if (core::state().MultiTicketRun) {
            ys.FirstPrintGame = core::state().RunFirstTicket;
            ys.LastPrintGame = core::state().RunLastTicket;
        }
        // A positive number from the session has priority over the stored print range; 0 means the
        // caller has no wish.
        scheine.text = number(session.First > 0 ? session.First : ys.FirstPrintGame);
        endspiel.text = number(session.Second > 0 ? session.Second : ys.LastPrintGame);
    } else {
        scheine.text = number(1);
    }
    if (halvo_) {
        spiele.text = number(session.First);
        duration.text = number(session.Second);
    } else {
        spiele.text = number(gamesMax_);
        duration.text = number(core::state().RunLengthWeeks);
    }
    stake.text = QStringLiteral("1");
    // lastText starts equal to the text, so a first entry that is refused already has a value to
    // go back to.
    for (Field& x : fields_) {
        x.lastText = x.text;
        normalColours(x);
        x.captionColor = c.FocusForeColor;
    }

    // The keypad; its comma and slash are no use in these fields.
    if (!standard_) {
        keypad_.frame = core::Rect{0, 0, kKeypadWidth, 0};
        int32_t height = 0;
        core::BuildKeypad(keypad_, core::Rect{}, core::KeypadAnchor{}, 0, height);
        keypad_.keys[10].visible = false;
        keypad_.keys[11].visible = false;
    }
    focused_ = scheine.name;
    // A flag left over from an earlier form would make focus() swallow the first focus event here.
    core::state().SkipNextEvent = false;
    core::input().KeypadFormOpen = true;

    // Title.
    if (halvo_) {
        title_ = QStringLiteral("Einstellung der Filtergrenzwerte");
    } else {
        title_ = (core::state().DrawEvaluationMode ? QStringLiteral("Auswertung") : QStringLiteral("Druck")) +
                 QStringLiteral(" von ");
        if (core::state().PrintStandardMode)
            title_ += QStringLiteral("Standardspielen");
        else if (core::state().PrintBlankMode)
            title_ += QStringLiteral("Blankoscheinen");
        else
            title_ += (c.PatternSystemFlag ? QStringLiteral("Kombi-Plus") : QStringLiteral("Eigenen")) +
                      QStringLiteral(" Systemen");
    }
}

BlankSlipForm::~BlankSlipForm() {
    // The shared input state may still point to this form's keypadTarget_ member, which would
    // dangle once the form is gone.
    if (core::input().FocusedField == &keypadTarget_) core::input().FocusedField = nullptr;
}

void BlankSlipForm::normalColours(Field& x) {
    const core::State& c = core::state();
    x.backColor = x.panelBackColor = c.FieldBackColor;
    x.foreColor = c.InputTextColor;
}

void BlankSlipForm::focus(BlankField x) {
    if (closed_) return;
    core::State& c = core::state();
    // The flag suppresses exactly one focus event and is used up by it.
    if (c.SkipNextEvent) {
        c.SkipNextEvent = false;
        return;
    }
    Field& fd = f(x);
    core::input().FieldMaxDigits = int16_t(fd.digits);
    // The last-number field gets the focus colours but is not marked as being entered.
    fd.entering = x != BlankField::Endspiel;
    focused_ = fd.name;
    fd.backColor = fd.panelBackColor = c.FocusBackColor;
    fd.foreColor = c.FocusForeColor;
    core::RestoreNumLock();
}

void BlankSlipForm::lostFocus(BlankField x) {
    if (closed_) return;
    // Returning early leaves the colours, the entering mark and lastText alone, so the entry
    // carries on when the focus comes back.
    const core::InputState& in = core::input();
    // A spin step, a keypad key or a message moves the focus only for a moment.
    if (in.SpinChanging || in.FocusByMouse || core::state().SuppressFieldCheck) return;
    Field& fd = f(x);
    fd.lastText = fd.text;
    normalColours(fd);
    fd.entering = false;
}

void BlankSlipForm::focusControl(const QString& name) {
    if (closed_) return;
    // While the mouse flag is set, the OK and Esc buttons do not become the focused control, so
    // the keypad still works on the field entered before.
    const bool button = name == QLatin1String("OkButton") || name == QLatin1String("EscButton");
    if (!button || !core::input().FocusByMouse) focused_ = name;
}

void BlankSlipForm::keypadDown(int key) {
    MarkDigitKeyDown(int16_t(key));
}

void BlankSlipForm::keypadClick(int key) {
    // In standard mode the constructor builds no keypad, so there is no key to pass on.
    if (closed_ || standard_) return;
    // The key goes to the control that has the focus; the keys themselves never take it.
    keypadTarget_ = core::EntryField{};
    keypadTarget_.Name = focused_;
    keypadTarget_.Kind = focused_.endsWith(QLatin1String("Feld")) ? core::ControlKind::TextBox
                                                                  : core::ControlKind::CommandButton;
    core::PressKeypadKey(keypadTarget_, key);
}

// Common end of ok() and esc(). Once closed_ is set, the event handlers return at once, so late
// events from the dialog change nothing.
void BlankSlipForm::closeForm() {
    addressConfirmed_ = false;
    core::input().KeypadFormOpen = false;
    if (core::input().FocusedField == &keypadTarget_) core::input().FocusedField = nullptr;
    closed_ = true;
}

int32_t BlankSlipForm::value(BlankField x) const {
    return core::FieldLong(field(x).text.trimmed());
}

// Shows the error and returns true when the field got its replacement text. The second button,
// index 1, cancels the whole form through esc() and returns false, leaving the field text as it
// is.
bool BlankSlipForm::fail(BlankField x, const QString& message, const QString& putBack) {
    platform::Prompt p;
    p.kind = platform::PromptKind::Message;
    p.title = QStringLiteral("FEHLER");
    p.lines = QStringList{QStringLiteral("Unzulässige ") + message + QStringLiteral("!")};
    p.buttons = QStringList{QStringLiteral("&Ok"), QStringLiteral("&Abbrechen")};
    // The message takes the focus from the field: its wrong text is never kept as the last one.
    core::State& c = core::state();
    // The earlier value is put back instead of a plain false, so a caller that had already
    // suppressed the check keeps it suppressed.
    const bool suppressed = c.SuppressFieldCheck;
    c.SuppressFieldCheck = true;
    const platform::Reply r = platform::get().interaction->ask(p);
    c.SuppressFieldCheck = suppressed;
    if (r.button == 1) {
        esc();
        return false;
    }
    // The text is set directly and does not pass through changed(). Counters that belong to the
    // replacement must therefore be set by the caller, as the Spiele case does with
    // GamesPerTicket.
    f(x).text = putBack.trimmed();
    return true;
}

void BlankSlipForm::setGameCounters() {
    auto& y = systems::state();
    y.FirstPrintGame = value(BlankField::Scheine);
    y.LastPrintGame = value(BlankField::Endspiel);
    // Game numbers are turned into slip numbers by rounding up: with 12 games per slip, game 12
    // lies on slip 1 and game 13 on slip 2, as (13 + 11) / 12 = 2. The lower limit of 1 prevents a
    // division by zero. PrintTicketCount thus holds the number of the last slip here, not a
    // quantity.
    const int32_t games = std::max<int32_t>(core::state().GamesPerTicket, 1);
    core::state().FirstTicketNumber = (std::max(y.FirstPrintGame, 0) + games - 1) / games;
    core::state().PrintTicketCount = (std::max(y.LastPrintGame, 0) + games - 1) / games;
}

void BlankSlipForm::changed(BlankField x, const QString& text) {
    if (closed_) return;
    Field& fd = f(x);
    fd.text = text;
    const QString t = text.trimmed();
    // An emptied field is accepted silently so that the user can clear it and type anew; lastText
    // and the counters keep their earlier values.
    if (t.isEmpty()) return;
    const int32_t v = core::FieldLong(t);
    QString work = withoutAmpersand(fd.caption);
    core::State& c = core::state();
    auto& y = systems::state();

    // Too long a text is cut to the allowed digits: with two digits, 123 goes back to 12. Texts
    // containing Keine are words and exempt from the length limit.
    if (t.size() > fd.digits && !t.contains(QLatin1String("Keine"))) {
        work += QStringLiteral("-Eingabe: Zahl ist zu lang. (Maximal ") + QString::number(fd.digits) +
                QStringLiteral(" Stellen erlaubt)");
        QString back = t.left(fd.digits);
        fail(x, work, back.isEmpty() ? QStringLiteral("1") : back);
        return;
    }
    switch (x) {
        case BlankField::Spiele:
            // The entry is stored first and corrected if it is out of range: with a maximum of 12,
            // an entry of 15 leaves both GamesPerTicket and the field at 12. In Halvo mode the
            // field is a filter bound and must not touch the games per ticket.
            if (!halvo_) c.GamesPerTicket = int16_t(std::clamp<int32_t>(v, 0, INT16_MAX));
            if (v > 0 && v <= gamesMax_) break;
            if (!halvo_) c.GamesPerTicket = int16_t(std::min<int32_t>(gamesMax_, INT16_MAX));
            fail(x, QStringLiteral("Anzahl ") + work, QString::number(gamesMax_));
            return;
        case BlankField::Duration:
            // Zero weeks pass only in print command mode; ok() uses the same exception for its
            // lower limit.
            if (v <= 0 && !core::state().PrintCommandMode) {
                fail(x, work + QStringLiteral(". (Muß mindestens '1' sein)"), QStringLiteral("1"));
                return;
            }
            if (v > durationLimit_) {
                // Keeps the run length in step with the limit that fail() writes into the field.
                if (!halvo_)
                    core::state().RunLengthWeeks = int16_t(std::min<int32_t>(durationLimit_, INT16_MAX));
                fail(x,
                     work + QStringLiteral(". (Minimal 1, Maximal ") + QString::number(durationLimit_) +
                         QStringLiteral(" erlaubt)"),
                     QString::number(durationLimit_));
                return;
            }
            if (!halvo_) core::state().RunLengthWeeks = int16_t(v);
            break;
        // Handles both slip or game numbers and the stake factor. Only the first two feed print
        // counters.
        default: {
            if (v < 0) {
                fail(x, work + QStringLiteral(". (Minimal 1 erlaubt)"), QStringLiteral("1"));
                return;
            }
            if (x == BlankField::Scheine && !ownSystems_) core::state().PrintTicketCount = v;
            if (ownSystems_ && (x == BlankField::Scheine || x == BlankField::Endspiel)) {
                // Both fields are judged as one range, whichever of them changed: the first must
                // be at least 1, the last not below the first and not above SystemRowCount. With
                // 100 rows, 20 to 50 passes and 20 to 5 does not.
                setGameCounters();
                const bool notPositive = y.FirstPrintGame <= 0 || y.LastPrintGame <= 0;
                if (notPositive || y.LastPrintGame < y.FirstPrintGame || y.LastPrintGame > y.SystemRowCount) {
                    // The counter goes back to the field's last accepted value.
                    const int32_t last = core::FieldLong(fd.lastText.trimmed());
                    if (x == BlankField::Scheine)
                        y.FirstPrintGame = last;
                    else
                        y.LastPrintGame = last;
                    if (notPositive)
                        fail(x, work + QStringLiteral(". (Muß mindestens '1' sein)"), QStringLiteral("1"));
                    else
                        fail(x,
                             work + QStringLiteral(". (Minimal 1, Maximal ") +
                                 QString::number(y.SystemRowCount) + QStringLiteral(" erlaubt)"),
                             QString::number(y.SystemRowCount));
                    return;
                }
            }
        }
    }
    // Refused entries have returned before this point, so only accepted texts become the value to
    // go back to.
    fd.lastText = fd.text;
}

void BlankSlipForm::step(BlankField x, int16_t stepBy) {
    if (closed_) return;
    core::InputState& in = core::input();
    // A field not being entered is entered first; the one being entered keeps its colours.
    if (focused_ != f(x).name || f(x).backColor != core::state().FocusBackColor)
        focus(x);
    else
        in.SpinChanging = true;
    in.FocusByMouse = true;
    // The spin's field is the one being entered.
    for (BlankField other : {BlankField::Spiele, BlankField::Duration, BlankField::Einsatzfaktor})
        f(other).entering = other == x;
    // The shared range check works on 16 bits, so larger limits are capped. The stake factor has
    // its own maximum of 4.
    const int16_t maximum =
        x == BlankField::Einsatzfaktor
            ? int16_t(4)
            : int16_t(std::min<int32_t>(x == BlankField::Spiele ? gamesMax_ : durationLimit_, INT16_MAX));
    QString text = f(x).text.trimmed();
    int16_t s = stepBy;
    int16_t kind = x == BlankField::Einsatzfaktor ? int16_t(-2)
                   : x == BlankField::Duration    ? int16_t(-1)
                                                  : int16_t(0);
    core::CheckNumberRange(text, s, maximum, x != BlankField::Spiele, kind);
    // A spun value passes through the same checks and counter updates as a typed one.
    changed(x, text);
    // These flags must not stay set: lostFocus() ignores every loss of focus while SpinChanging or
    // FocusByMouse is on.
    in.SpinChanging = in.FocusByMouse = in.KeepSelection = false;
}

void BlankSlipForm::click(BlankBox x, bool on) {
    if (closed_) return;
    Box& adress = b(BlankBox::Adress);
    Box& einsatz = b(BlankBox::Einsatz);
    const core::State& c = core::state();
    b(x).checked = on;
    switch (x) {
        case BlankBox::Adress:
            // The address and the stake are never both printed.
            if (on) {
                // Each of the two boxes remembers the other's tick. If the stake was ticked,
                // ticking the address clears it, and unticking the address brings it back.
                rememberedStake_ = einsatz.checked;
                einsatz.checked = false;
                checkAddress();
            } else {
                einsatz.checked = rememberedStake_;
            }
            break;
        case BlankBox::Einsatz:
            // For Baden online tickets a click on the stake box leaves the address tick alone.
            if (c.CountryNumber == kBaden && c.OnlineTicketMode) break;
            if (on) {
                rememberedAddress_ = adress.checked;
                adress.checked = false;
            } else {
                adress.checked = rememberedAddress_;
            }
            break;
        case BlankBox::Spiel77:
        case BlankBox::Super6: {
            // The store box makes sense while at least one lottery is ticked. The other lottery
            // counts only if its box is visible, since a hidden box can still carry a tick.
            const bool other = x == BlankBox::Spiel77
                                   ? b(BlankBox::Super6).checked && b(BlankBox::Super6).visible
                                   : b(BlankBox::Spiel77).checked && b(BlankBox::Spiel77).visible;
            b(BlankBox::Spiel77Store).visible = on || other;
            break;
        }
        case BlankBox::SpielStore:
            // In blank mode the lottery numbers are stored together with the generated games, so
            // this box follows and is locked while the games are not stored.
            if (core::state().PrintBlankMode) {
                b(BlankBox::Spiel77Store).checked = on;
                b(BlankBox::Spiel77Store).enabled = on;
            }
            break;
        default:
            break;
    }
}

// Lets the user pick the ticket whose address is printed, starting from the current folder name
// without its backslashes. If the list ends with ContinueFlag other than -1, addressConfirmed_
// stays false and ok() asks once more.
void BlankSlipForm::checkAddress() {
    core::State& c = core::state();
    QString number = c.TicketFolder;
    number.remove(QLatin1Char('\\'));
    tickets::ShowTicketList(number, 0, 0, 0, 0);
    if (c.ContinueFlag == -1) {
        tickets::BuildAddressLine();
        addressConfirmed_ = true;
        shell::ShowScheinHeader();
    }
    // The list reports through the same flags as this form. Resetting them keeps a cancelled list
    // from cancelling the print run.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

void BlankSlipForm::ok() {
    if (closed_) return;
    core::State& c = core::state();
    systems::State& y = systems::state();
    auto& gen = serviceState();

    const int32_t games = value(BlankField::Spiele);
    // Has to come before setGameCounters() below, which divides by GamesPerTicket. Zero games are
    // allowed only in blank mode.
    if (!halvo_)
        c.GamesPerTicket =
            int16_t(std::clamp<int32_t>(games, core::state().PrintBlankMode ? 0 : 1, INT16_MAX));
    if (!standard_) {
        // A hidden duration row leaves the run length that is already in force.
        int32_t d = core::state().RunLengthWeeks;
        if (durationShown_)
            d = std::max<int32_t>(value(BlankField::Duration), core::state().PrintCommandMode ? 0 : 1);
        const Box& pause = box(BlankBox::Pause);
        if (halvo_) {
            // The bounds are put in order by raising the upper one: 50 and 20 become 50 and 50.
            // The lower one is at least 1.
            const int32_t lower = std::max<int32_t>(games, 1);
            session_.First = lower;
            session_.Second = std::max(d, lower);
            session_.DeleteOldSubSystems = pause.visible && pause.checked;
        } else {
            c.PauseBeforeTicket = pause.visible && pause.checked;
            core::state().RunLengthWeeks = int16_t(std::clamp<int32_t>(d, 0, INT16_MAX));
            if (stakeShown_)
                core::state().StakeFactor = int16_t(std::max<int32_t>(value(BlankField::Einsatzfaktor), 0));
            // Address, stake and stored games do not apply to own systems, which need the game
            // range instead. Kombi-Plus runs skip both branches and keep their counters.
            if (!ownSystems_) {
                session_.PrintAddress = box(BlankBox::Adress).visible && box(BlankBox::Adress).checked;
                if (session_.PrintAddress && !addressConfirmed_) checkAddress();
                core::state().PrintStake = box(BlankBox::Einsatz).visible && box(BlankBox::Einsatz).checked;
                gen.StoreGeneratedGames = core::state().PrintBlankMode && box(BlankBox::SpielStore).visible &&
                                          box(BlankBox::SpielStore).checked;
                core::state().PrintTicketCount = value(BlankField::Scheine);
            } else if (!c.PatternSystemFlag) {
                setGameCounters();
            }
            y.StoreLosNumbers = box(BlankBox::Spiel77Store).visible && box(BlankBox::Spiel77Store).checked;
            if (ownSystems_) {
                // The run ends with the slip that holds the entered last game.
                y.LastPrintGame = core::state().PrintTicketCount * std::max<int32_t>(c.GamesPerTicket, 1);
            }
            // A lottery counts as played only if the game offers it and its box is both visible
            // and ticked.
            c.ExtraLottery1Played =
                c.PlayExtraLottery1 && box(BlankBox::Spiel77).visible && box(BlankBox::Spiel77).checked;
            c.ExtraLottery2Played =
                c.PlayExtraLottery2 && box(BlankBox::Super6).visible && box(BlankBox::Super6).checked;
        }
    }
    // Tells the caller the final range, or the slip count with 0 as the second number. In Halvo
    // mode the session already has its bounds from above.
    if (!halvo_) {
        session_.First = ownSystems_ ? y.FirstPrintGame : core::state().PrintTicketCount;
        session_.Second = ownSystems_ ? y.LastPrintGame : 0;
    }
    accepted_ = true;
    closeForm();
}

void BlankSlipForm::esc() {
    if (closed_) return;
    // A ContinueFlag of 0 tells the calling code that the user cancelled.
    core::state().ContinueFlag = 0;
    closeForm();
}

void ReloadBlankoScheine(BlankoScheineSession& session) {
    BlankSlipForm form(session);
    // The dialog reaches the form through the session passed as context. The form lives on this
    // stack frame, so the pointer is cleared again before returning.
    session.Form = &form;
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(BlankSlipForm::kDialogName);
    prompt.title = form.title();
    prompt.context = &session;
    const platform::Reply r = platform::get().interaction->ask(prompt);
    // A dialog that drove the form itself has already closed it through ok() or esc(); the reply
    // then no longer matters.
    if (!form.closed()) {
        if (r.accepted) {
            // A scripted answer: the session's numbers as the texts of the two fields, then OK.
            const bool halvo = form.halvo();
            form.setText(halvo ? BlankField::Spiele : BlankField::Scheine, QString::number(session.First));
            // The second number is set only where its field has a meaning; otherwise the slip
            // count alone is answered.
            if (halvo || core::state().PrintOwnSystemsMode)
                form.setText(halvo ? BlankField::Duration : BlankField::Endspiel,
                             QString::number(session.Second));
            if (halvo) form.setTicked(BlankBox::Pause, session.DeleteOldSubSystems);
            form.ok();
        } else {
            form.esc();
        }
    }
    // Covers each way out without an accepted form, so a caller can rely on ContinueFlag alone.
    if (!form.accepted()) core::state().ContinueFlag = 0;
    session.Form = nullptr;
}

}  // namespace numaris::generation
