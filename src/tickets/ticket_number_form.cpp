/*
 * Runs the dialog that asks for a ticket, syndicate or member number and hands the answer back as
 * text. SelectTicketNumber works out a proposal with FindTicketNumber, loads one TicketNumberForm
 * and shows it until the answer passes the check or the user gives up. Buttons and options write
 * to the shared core, shell and ticket state, and a button that finishes the dialog sets hidden,
 * which the driver reads. Searches and previews load into the shared current record, so they
 * bracket their loads with BackupTicketRecord and RestoreTicketRecord. The order load, setField,
 * activate, ask matters, because activate consumes a country setting that load may have saved.
 */
#include "tickets/ticket_number_form.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/captions.h"
#include "core/catalogue_tickets.h"
#include "core/country.h"
#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/slots.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "syndicate/state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"

namespace numaris::tickets {

namespace {

using core::ControlProp;

const QString kField = QStringLiteral("ScheinFeld");

// Together with memberLevel this gives three levels for the texts: without SyndicateCommand both
// are false and the dialog speaks of tickets, whatever MemberMode holds.
bool syndicateLevel() {
    return core::state().SyndicateCommand && !state().MemberMode;
}
bool memberLevel() {
    return core::state().SyndicateCommand && state().MemberMode;
}

// The numeric value of a typed text: digits after optional blanks; anything else counts 0. Texts of
// more digits than a number holds give 0 as well, so that no typed text reaches a path.
int32_t numberOf(const QString& text) {
    // The range is tested before the cast, because converting a double that does not fit an
    // int32_t is undefined. The negated form also rejects a NaN. A fraction is cut off, so 12.7
    // gives 12.
    const double v = rt::Val(text);
    if (!(v >= 0 && v <= std::numeric_limits<int32_t>::max())) return 0;
    return static_cast<int32_t>(v);
}

int32_t currentTicketNumber() {
    return numberOf(core::state().TicketFolder);
}

// Tests the folder name without its closing backslash: number 7 gives "00007\" and the path is
// resolved from "00007".
bool folderExists(int32_t n) {
    const QString path = rt::resolvePath(ticketFolderOf(n).chopped(1));
    // A folder that cannot be tested counts as missing.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The list has to be static: a returned initializer_list only refers to its array, and that array
// lives as long as p does.
std::initializer_list<ControlProp> buttonLike() {
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption,    ControlProp::Visible, ControlProp::ForeColor,    ControlProp::Left,
        ControlProp::Top,        ControlProp::Width,   ControlProp::Height,       ControlProp::RoundedCorners,
        ControlProp::BevelWidth, ControlProp::Outline, ControlProp::MousePointer, ControlProp::Enabled};
    return p;
}
std::initializer_list<ControlProp> optionLike() {
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption,   ControlProp::Visible, ControlProp::Value,
        ControlProp::ForeColor, ControlProp::Left,    ControlProp::Top,
        ControlProp::Width,     ControlProp::Height,  ControlProp::Enabled};
    return p;
}

}  // namespace

// Registers the controls with the properties they carry and sets their first state. What depends
// on the command or the level is left to load(), which must run before the dialog is shown.
TicketNumberForm::TicketNumberForm() {
    using core::ControlTable;
    // The control without a name stands for the dialog itself; SelectTicketNumber reads its
    // caption as the title of the prompt.
    controls.add(QString(), {ControlProp::Caption, ControlProp::Height, ControlProp::Width});
    for (const char* n : {"ScheinText", "ScheinPanel", "NameDisplayFrame", "NameDisplay", "CalcFrame",
                          "OutputOptionsFrame", "SortFrame", "TypeFrame", "CountryFrame"})
        controls.add(QString::fromLatin1(n), ControlTable::labelProps());
    // The number field is registered like an option because its text is kept in the Value
    // property.
    controls.add(kField, optionLike());
    controls.add(QStringLiteral("ScheinSpin"), {ControlProp::Visible, ControlProp::Enabled});
    for (const char* n : {"OkButton", "EscButton", "SelectButton", "NewScheinButton"})
        controls.add(QString::fromLatin1(n), buttonLike());
    for (int i = 0; i < 18; ++i) controls.add(core::indexed(QStringLiteral("Digit"), i), buttonLike());
    for (const char* n : {"ScreenOption", "PrinterOption", "NewPageOption", "BriefOption", "SortName",
                          "SortSchein", "CheckCountryOption", "IgnoreCountryOption"})
        controls.add(QString::fromLatin1(n), optionLike());
    for (int i = 0; i < 2; ++i) {
        controls.add(core::indexed(QStringLiteral("TypeOption"), i), optionLike());
        controls.add(core::indexed(QStringLiteral("CountryOption"), i), optionLike());
    }
    // Shows all named controls first; the loops below then hide the optional groups, so a newly
    // added control is visible unless it is listed there as well.
    for (const QString& n : controls.names())
        if (!n.isEmpty()) controls.set(n, ControlProp::Visible, true);
    for (const char* n :
         {"OutputOptionsFrame", "ScreenOption", "PrinterOption", "NewPageOption", "BriefOption", "SortFrame",
          "SortName", "SortSchein", "CheckCountryOption", "IgnoreCountryOption", "TypeFrame", "CountryFrame"})
        controls.set(QString::fromLatin1(n), ControlProp::Visible, false);
    for (int i = 0; i < 2; ++i) {
        controls.set(core::indexed(QStringLiteral("TypeOption"), i), ControlProp::Visible, false);
        controls.set(core::indexed(QStringLiteral("CountryOption"), i), ControlProp::Visible, false);
    }
    for (const QString& n : controls.names())
        if (controls.has(n)) controls.set(n, ControlProp::Enabled, true);
    controls.set(QStringLiteral("NameDisplayFrame"), ControlProp::Caption,
                 QStringLiteral(" Aktueller Name "));
}

QString TicketNumberForm::levelLabel() const {
    if (syndicateLevel()) return QStringLiteral("Tipp-Gemeinschaft");
    if (memberLevel()) return QStringLiteral("Mitspieler") + QStringLiteral("-Nummer");
    return QStringLiteral("Spielschein-Nummer");
}

// Only the syndicate label lacks the word "Nummer", so it alone gets the prefix: "Nummer der
// Tipp-Gemeinschaft eingeben", but "Mitspieler-Nummer eingeben".
QString TicketNumberForm::captionText() const {
    return (syndicateLevel() ? QStringLiteral("Nummer der ") : QString()) + levelLabel() +
           QStringLiteral(" eingeben");
}

bool TicketNumberForm::value(const QString& control) const {
    return controls.get(control, ControlProp::Value).toInt() != 0;
}

QString TicketNumberForm::field() const {
    return controls.get(kField, ControlProp::Value).toString();
}

// Writing the field and refreshing the preview belong together. "Alle" or a name counts as number
// 0, for which ShowTicketName empties the preview.
void TicketNumberForm::setField(const QString& text) {
    controls.set(kField, ControlProp::Value, text);
    ShowTicketName(numberOf(text));
}

void TicketNumberForm::load() {
    auto& c = core::state();
    State& t = state();
    core::SetStandardButtons(controls);
    QString select = QStringLiteral("Scheinaus&wahl");
    QString newButton = QStringLiteral("&Neuer Schein");
    if (syndicateLevel()) {
        select = QStringLiteral("&") + QStringLiteral("Auswahl");
        newButton = QStringLiteral("&Neue ") + QStringLiteral("Gruppe");
    } else if (memberLevel()) {
        select = QStringLiteral("&") + QStringLiteral("Auswahl");
        newButton = QStringLiteral("&Neuer Spieler");
    }
    controls.setCaption(QStringLiteral("ScheinText"), levelLabel());
    controls.setCaption(QStringLiteral("SelectButton"), select);
    core::SetButtonStyle(controls, QStringLiteral("NewScheinButton"), newButton);
    controls.setCaption(QString(), captionText());
    controls.set(QStringLiteral("NewScheinButton"), ControlProp::Visible, core::state().CommandId < 6003);
    t.NewTicketCreated = false;
    SortOptionsShown = false;
    // With 0 as the lowest number the spin keys can also reach "Alle", which AdjustSchein shows in
    // place of 0.
    LowestNumber = (c.ListRequest || core::state().PaymentCommand) ? 0 : 1;
    core::state().NewPagePerTicket = false;
    c.LetterOutput = false;
    if (c.TicketStateMode) {
        QString text;
        core::SetCountryOptionCaption(&controls, text);
        controls.setCaption(QStringLiteral("IgnoreCountryOption"),
                            QStringLiteral("&Länderzuordnung ignorieren"));
        controls.set(QStringLiteral("IgnoreCountryOption"), ControlProp::Visible,
                     !t.MemberMode && !c.ListRequest);
    }
    if (c.ListRequest) {
        LowestNumber = 0;
        controls.setCaption(QStringLiteral("ScreenOption"), QStringLiteral("Ausgabe auf &Bildschirm"));
        controls.setCaption(QStringLiteral("PrinterOption"), QStringLiteral("Ausgabe auf &Drucker"));
        controls.setCaption(QStringLiteral("NewPageOption"), QStringLiteral("Immer &neue Seite anfangen"));
        controls.setCaption(QStringLiteral("BriefOption"), QStringLiteral("Ausgabe als &Brief"));
        // Sets the control directly, without optionClick, so ScreenOutput is not touched here;
        // ok() turns it on when no printer was requested.
        controls.set(QStringLiteral("ScreenOption"), ControlProp::Value, -1);
        controls.set(QStringLiteral("PrinterOption"), ControlProp::Value, 0);
        controls.set(QStringLiteral("OutputOptionsFrame"), ControlProp::Visible, true);
        controls.set(QStringLiteral("ScreenOption"), ControlProp::Visible, true);
        controls.set(QStringLiteral("PrinterOption"), ControlProp::Visible, true);
        controls.set(QStringLiteral("NewPageOption"), ControlProp::Visible, core::state().SyndicateCommand);
        controls.set(QStringLiteral("BriefOption"), ControlProp::Visible, memberLevel());
        // Command 6006 gets neither the select button nor the sort options, so SortOptionsShown
        // stays false and ok() sets SortByName to false for it.
        if (core::state().CommandId == 6006) {
            controls.set(QStringLiteral("SelectButton"), ControlProp::Visible, false);
        } else {
            ShowSortOptions();
            QString term = syndicateLevel()
                               ? QStringLiteral(" Gruppe")
                               : (memberLevel() ? QStringLiteral(" Spieler") : QStringLiteral(" Schein"));
            // For a list request this button does not open a selection: selectClick puts the
            // current ticket number into the field instead, hence the other caption.
            controls.setCaption(QStringLiteral("SelectButton"), QStringLiteral("&Akt.") + term);
        }
        // ShowSortOptions has just disabled this button through ArrangePersonalData, so enabling
        // it must come after that call.
        controls.set(QStringLiteral("SelectButton"), ControlProp::Enabled, true);
    } else if (t.DeleteMode && !core::state().SyndicateCommand) {
        core::SetDeleteScopeCaptions(controls);
        for (const char* n : {"TypeFrame", "CountryFrame"})
            controls.set(QString::fromLatin1(n), ControlProp::Visible, true);
        for (int i = 0; i < 2; ++i) {
            controls.set(core::indexed(QStringLiteral("TypeOption"), i), ControlProp::Visible, true);
            controls.set(core::indexed(QStringLiteral("CountryOption"), i), ControlProp::Visible, true);
        }
        controls.set(core::indexed(QStringLiteral("TypeOption"), 1), ControlProp::Value, 0);
        controls.set(core::indexed(QStringLiteral("CountryOption"), 1), ControlProp::Value, 0);
    }
    // The keypad without its "," and "/" keys.
    static const char* const keys[] = {"0", "1", "2", "3", "4", "5", "6",  "7",    "8",
                                       "9", ",", "/", "<", ">", "C", "<-", "Ende", "Pos1"};
    for (int i = 0; i < 18; ++i) {
        controls.setCaption(core::indexed(QStringLiteral("Digit"), i), QString::fromLatin1(keys[i]));
        controls.set(core::indexed(QStringLiteral("Digit"), i), ControlProp::Visible, i != 10 && i != 11);
    }
    core::input().KeypadFormOpen = true;
    FirstKeyPending = true;
}

// Sets the country filter each time the dialog is about to be shown. When ArrangePersonalData has
// saved a value, that value is put back once and the pending flag is cleared; otherwise the filter
// starts as false.
void TicketNumberForm::activate() {
    auto& c = core::state();
    State& t = state();
    if (t.IgnoreCountryRestorePending) {
        c.IgnoreTicketCountry = t.SavedIgnoreTicketCountry;
        t.IgnoreCountryRestorePending = false;
    } else {
        c.IgnoreTicketCountry = false;
    }
}

void TicketNumberForm::ok() {
    auto& c = core::state();
    State& t = state();
    c.AnswerFlag = -1;
    // Without a list request the first OK goes straight to closing. For list requests other than
    // 6006 load() has already shown the sort options, so these close at the first OK too.
    if (!c.ListRequest || SortOptionsShown) {
        if (t.DeleteMode) {
            ReadDeleteScope();
        } else {
            t.SortByName = value(QStringLiteral("SortName"));
            // Guarantees an output target: if the printer was not requested, the screen is used
            // even when its option was cleared. Both may be on together.
            core::state().ScreenOutput = core::state().ScreenOutput || !core::state().PrinterRequested;
            // Undoes the disabling by selectClick, so that the field can be used if the dialog is
            // shown again.
            controls.set(kField, ControlProp::Enabled, true);
            controls.set(QStringLiteral("ScheinSpin"), ControlProp::Enabled, true);
        }
    } else {
        const bool all = field().trimmed().compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0;
        if (core::state().CommandId > 6004 || (core::state().CommandId == 6004 && !all)) {
            t.SortByName = false;
        } else {
            ShowSortOptions();
            return;  // a second OK closes the dialog
        }
    }
    // After the select button an OK asks for the list and does not confirm the number in the
    // field.
    t.TicketNumberConfirmed = !shell::state().ListSelectRequested;
    // New page and letter have a meaning for the printer alone. Both flags can still be set from
    // before the printer option was cleared, so they are dropped here.
    core::state().NewPagePerTicket = core::state().NewPagePerTicket && core::state().PrinterRequested;
    c.LetterOutput = c.LetterOutput && core::state().PrinterRequested;
    hidden = true;
}

// The zero in ContinueFlag makes SelectTicketNumber leave its loop without checking the number. A
// list request left by selectClick is withdrawn, so that the cancel does not open the list.
void TicketNumberForm::esc() {
    auto& c = core::state();
    c.AnswerFlag = 0;
    c.ContinueFlag = 0;
    shell::state().ListSelectRequested = false;
    hidden = true;
}

void TicketNumberForm::selectClick(int16_t shift) {
    auto& c = core::state();
    auto& sh = shell::state();
    State& t = state();
    sh.PageStartCount = 0;
    sh.HeadingCount = 0;
    if (c.ListRequest) {
        setField(QString::number(currentTicketNumber()));
        return;
    }
    shell::state().ListSelectRequested = true;
    // Tests the bit, so Ctrl together with Shift (3) counts too. With Ctrl the dialog closes at
    // once through ok(), without offering the sort options first.
    if ((shift & 2) != 0) {
        t.SortByName = false;
        ok();
        return;
    }
    ShowSortOptions();
    // From here the ticket is to come from the list, so the number can no longer be typed or spun
    // while the sort order is chosen.
    controls.set(kField, ControlProp::Enabled, false);
    controls.set(QStringLiteral("ScheinSpin"), ControlProp::Enabled, false);
}

// Proposes the first number from 2 on whose record does not load as valid, else the one after the
// highest. With 6 as the highest and number 4 without a valid record it takes 4; with no gap it
// takes 7. Number 1 is proposed only when the highest number is 0.
void TicketNumberForm::newScheinClick() {
    auto& c = core::state();
    State& t = state();
    // LoadTicket in the loop overwrites the current record, so it is kept here and put back before
    // the preview makes a backup of its own.
    BackupTicketRecord();
    int32_t proposal = c.HighestTicketNumber + 1;
    for (int32_t i = 2; i <= c.HighestTicketNumber; ++i) {
        LoadTicket(i, 0);
        if (!t.RecordValid) {
            proposal = i;
            break;
        }
    }
    RestoreTicketRecord();
    controls.set(kField, ControlProp::Value, QString::number(proposal));
    ShowTicketName(proposal);
    t.TicketNumberConfirmed = false;
    // A number past the highest is the new ticket asked for, not a number typed too high.
    if (proposal > c.HighestTicketNumber) t.NewTicketCreated = true;
    hidden = true;
}

void TicketNumberForm::spinDown() {
    AdjustSchein(1);
}
void TicketNumberForm::spinUp() {
    AdjustSchein(2);
}

bool TicketNumberForm::fieldKeyDown(int16_t key) {
    if (key == 38) {
        AdjustSchein(2);
        return true;
    }
    if (key == 40) {
        AdjustSchein(1);
        return true;
    }
    // Key 47 is only noted and not consumed, so the field still gets it.
    if (key == 47) PendingKeyCode = key;
    return false;
}

void TicketNumberForm::formKeyDown(int16_t key) {
    PendingKeyCode = key;
    // These two keys return before FirstKeyPending is looked at, so they do not use up the first
    // key.
    if (key == 144 || key == 47) return;
    // The first key after load() only clears the flag. A Ctrl (17) that arrives first therefore
    // does not set CtrlDown; the next key-down of it does.
    if (FirstKeyPending)
        FirstKeyPending = false;
    else if (key == 17)
        CtrlDown = true;
}

void TicketNumberForm::formKeyUp(int16_t key) {
    if (key == 17) CtrlDown = false;
}

void TicketNumberForm::optionClick(const QString& control, bool checked) {
    auto& c = core::state();
    // Options hold -1 for chosen and 0 for not chosen; value() accepts anything but 0 as chosen.
    controls.set(control, ControlProp::Value, checked ? -1 : 0);
    if (control == u"ScreenOption") {
        core::state().ScreenOutput = checked;
    } else if (control == u"BriefOption") {
        c.LetterOutput = checked;
    } else if (control == u"PrinterOption") {
        core::state().PrinterRequested = checked;
        // The options depend on each other in steps: a new page per ticket needs the printer, and
        // the letter of the member level needs both. Choosing the printer while new page is off
        // leaves the letter disabled.
        if (core::state().SyndicateCommand) {
            controls.set(QStringLiteral("NewPageOption"), ControlProp::Enabled, checked);
            if (memberLevel())
                controls.set(QStringLiteral("BriefOption"), ControlProp::Enabled,
                             checked && value(QStringLiteral("NewPageOption")));
        }
    } else if (control == u"NewPageOption") {
        core::state().NewPagePerTicket = checked;
        if (memberLevel()) controls.set(QStringLiteral("BriefOption"), ControlProp::Enabled, checked);
    } else if (control == u"CheckCountryOption" || control == u"IgnoreCountryOption") {
        c.IgnoreTicketCountry = checked;
        core::state().StatusId = -1;
        shell::ExplainCountryOption(checked);
    } else if (control == u"SortName" || control == u"SortSchein") {
        // The two sort options act as a pair: the other one gets the opposite value, so clearing
        // one chooses the other.
        controls.set(control == u"SortName" ? QStringLiteral("SortSchein") : QStringLiteral("SortName"),
                     ControlProp::Value, checked ? 0 : -1);
    } else {
        // Option pairs: one of the two is chosen.
        for (const char* pair : {"TypeOption", "CountryOption"}) {
            // The partner of index i is 1 - i: choosing option 1 sets option 0 to 0, and clearing
            // option 1 sets option 0 to -1.
            for (int i = 0; i < 2; ++i)
                if (control == core::indexed(QString::fromLatin1(pair), i))
                    controls.set(core::indexed(QString::fromLatin1(pair), 1 - i), ControlProp::Value,
                                 checked ? 0 : -1);
        }
    }
}

void TicketNumberForm::hover(const QString& control) {
    if (control == u"OkButton")
        shell::ExplainOkButton();
    else if (control == u"EscButton")
        shell::ExplainEscButton();
    else if (control == u"SelectButton")
        shell::ExplainTicketNumber();
    else if (control == u"CheckCountryOption" || control == u"IgnoreCountryOption")
        shell::ExplainCountryOption(value(control));
    else
        shell::ShowDefaultStatus();
}

// Fills the preview for number n. A valid record gives name, street and town; a record of another
// country gives the same with the country in a different colour; a missing one gives a notice or,
// with StateFileNames, an empty text. Zero and negative numbers load nothing and empty the
// preview.
void TicketNumberForm::ShowTicketName(int32_t n) {
    auto& c = core::state();
    State& t = state();
    QString text;
    int32_t colour = c.InputTextColor;
    if (n > 0) {
        BackupTicketRecord();
        LoadTicket(n, -1);
        const TicketNameRecord& r = t.CurrentTicketRecord;
        if (t.RecordValid) {
            BuildAddressLine();
            text = t.AddressName + QStringLiteral("\r") + t.TicketStreet + QStringLiteral("\r") +
                   t.TicketTownLine;
        } else if (!c.StateFileNames) {
            // LoadTicket also reports a record of another country as not valid. Its texts are
            // already loaded and converted at that point, so they can be shown here, with
            // RecordValid still false.
            text = QStringLiteral("Nicht ") + QStringLiteral(" vorhanden!");
        } else if (r.Marker == kValidMarker && r.CountryMarker == kValidMarker &&
                   r.CountryId != c.CountryNumber) {
            BuildAddressLine();
            text = t.AddressName + QStringLiteral("\r") + t.TicketStreet + QStringLiteral("\r") +
                   t.TicketTownLine + QStringLiteral("\r") + QStringLiteral("(") + QStringLiteral("Land: ") +
                   core::countryNameOf(r.CountryId) + QStringLiteral(")");
            colour = c.FocusBackColor;
        }
        if (c.TicketLevel && t.RecordValid && IsSyndicateTicket() != 0)
            text += QStringLiteral("\r") + QStringLiteral("(") + QStringLiteral("Tipp-Gemeinschaft") +
                    QStringLiteral(")");
        // BuildAddressLine has filled the shared address texts from the previewed ticket. The flag
        // makes RestoreTicketRecord build them again from the restored one, so it must be set
        // before that call.
        c.TicketTitleStale = true;
        RestoreTicketRecord();
    }
    // A single "&" in a caption marks an access key; doubled it is shown as the character itself,
    // so "Meier & Co" becomes "Meier && Co".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    controls.setCaption(QStringLiteral("NameDisplay"), text);
    controls.set(QStringLiteral("NameDisplay"), ControlProp::ForeColor, colour);
}

void TicketNumberForm::ShowSortOptions() {
    SortOptionsShown = true;
    ArrangePersonalData(-1, controls);
}

// Moves the field to the next existing number and wraps at both ends. With LowestNumber 0 a step
// down from 1 gives 0, shown as "Alle"; the next step down searches from the highest number.
void TicketNumberForm::AdjustSchein(int16_t searchMode) {
    auto& c = core::state();
    int32_t n = numberOf(field());
    int16_t found = 0;
    FindTicketNumber(searchMode, n, LowestNumber, CtrlDown ? -1 : 0, found);
    // FindTicketNumber hands back the start number when it finds nothing, and that may lie above
    // the highest, such as a typed 99 with 20 as the highest. Such a number goes to the lowest,
    // except with Ctrl in command 6001, where a number past the end is wanted.
    if (n > c.HighestTicketNumber && !(CtrlDown && core::state().CommandId == 6001)) n = LowestNumber;
    if (n < LowestNumber) n = c.HighestTicketNumber;
    c.ControlsUpdating = true;
    setField(n == 0 ? QStringLiteral("Alle") : QString::number(n));
    c.ControlsUpdating = false;
}

void TicketNumberForm::ReadDeleteScope() {
    // The qualifier is needed: inside the class the plain name finds this member without
    // parameters and hides the free function.
    tickets::ReadDeleteScope(controls);
}

void ReadDeleteScope(const core::DialogControls& form) {
    State& t = state();
    t.DeleteAllGameTypes =
        form.get(core::indexed(QStringLiteral("TypeOption"), 1), ControlProp::Value).toInt() != 0;
    t.DeleteAllCountries =
        form.get(core::indexed(QStringLiteral("CountryOption"), 1), ControlProp::Value).toInt() != 0;
}

// Serves two dialogs, told apart by the controls they have. With NameDisplayFrame the sort frame
// takes over its left edge and width; with RemarksText it takes over the place of the remarks,
// which are hidden while it is shown.
void ArrangePersonalData(int16_t show, core::DialogControls& form) {
    auto& c = core::state();
    State& t = state();
    const bool shown = show != 0;
    if (form.has(QStringLiteral("NameDisplayFrame"))) {
        form.set(QStringLiteral("SortFrame"), ControlProp::Left,
                 form.get(QStringLiteral("NameDisplayFrame"), ControlProp::Left));
        form.set(QStringLiteral("SortFrame"), ControlProp::Width,
                 form.get(QStringLiteral("NameDisplayFrame"), ControlProp::Width));
    } else if (form.has(QStringLiteral("RemarksText"))) {
        form.set(QStringLiteral("SortFrame"), ControlProp::Left,
                 form.get(QStringLiteral("RemarksText"), ControlProp::Left));
        form.set(QStringLiteral("SortFrame"), ControlProp::Top,
                 form.get(QStringLiteral("RemarksText"), ControlProp::Top));
    }
    for (const char* n : {"SortFrame", "SortName", "SortSchein"})
        form.set(QString::fromLatin1(n), ControlProp::Visible, shown);
    if (shown) {
        core::SetSortFrameCaptions(form);
        // The old value is put back instead of false, because a caller may already have set the
        // flag for an update of its own.
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = true;
        form.set(QStringLiteral("SortSchein"), ControlProp::Value, -1);
        form.set(QStringLiteral("SortName"), ControlProp::Value, 0);
        c.ControlsUpdating = updating;
        if (c.TicketStateMode) {
            // Keeps the country setting across the next activate(), which would otherwise reset it
            // to false.
            t.SavedIgnoreTicketCountry = c.IgnoreTicketCountry;
            t.IgnoreCountryRestorePending = true;
            form.set(QStringLiteral("CheckCountryOption"), ControlProp::Visible, true);
            form.set(QStringLiteral("CheckCountryOption"), ControlProp::Value,
                     c.IgnoreTicketCountry ? -1 : 0);
        }
    } else {
        form.set(QStringLiteral("CheckCountryOption"), ControlProp::Visible, false);
    }
    // The names come from both dialogs. TicketNumberForm registers only SelectButton and
    // NewScheinButton of them, so form.set is also called with names the form at hand does not
    // have.
    for (const char* n :
         {"SelectButton", "LotterieButton", "RangeButton", "LandButton", "RunsButton", "NewScheinButton"})
        form.set(QString::fromLatin1(n), ControlProp::Enabled, !shown);
    for (const char* n : {"RemarksLabel", "RemarksText"})
        form.set(QString::fromLatin1(n), ControlProp::Visible, !shown);
}

// Steps from number, which itself is tested last if at all, to the next existing one and wraps
// once at the end of the range. The caller presets found, since it is written only on success.
// Without a hit number becomes the start again, but at least 1.
void FindTicketNumber(int16_t direction, int32_t& number, int32_t lowest, int16_t allowBeyond,
                      int16_t& found) {
    auto& c = core::state();
    State& t = state();
    const int32_t step = direction == 1 ? -1 : 1;
    // After the wrap the search runs to the far end of the range: the lowest number going down,
    // the highest going up. Reaching it without a hit ends the search.
    const int32_t endMark = direction == 1 ? lowest : c.HighestTicketNumber;
    const int32_t start = number;
    BackupTicketRecord();
    bool wrapped = false;
    for (int guard = 0; guard < 1000000; ++guard) {
        // One more step at the limits of int32_t would overflow, so the number is moved just past
        // the highest and the range check below handles it.
        if ((step > 0 && number == std::numeric_limits<int32_t>::max()) ||
            (step < 0 && number == std::numeric_limits<int32_t>::min()))
            number = c.HighestTicketNumber + 1;
        else
            number += step;
        if (number > c.HighestTicketNumber) {
            // Leaves with the number past the end and found unchanged: with 20 as the highest, a
            // step up from 20 gives 21.
            if (allowBeyond != 0 && core::state().CommandId == 6001) break;
            if (wrapped) {
                number = std::max(start, 1);
                break;
            }
            number = lowest;
            wrapped = true;
        } else if (number < lowest) {
            if (wrapped) {
                number = std::max(start, 1);
                break;
            }
            number = c.HighestTicketNumber;
            wrapped = true;
        }
        // Zero stands for "Alle" and is not looked up as a ticket; it ends the search without
        // setting found.
        if (number <= 0) break;
        LoadTicket(number, 0);
        bool exists = t.RecordValid;
        // At the syndicate level ordinary tickets are passed over. Tickets and syndicates must
        // also have their folder, while members are judged by their record alone.
        if (exists && core::state().SyndicateCommand && !t.MemberMode) exists = t.SyndicateTicket;
        if (exists && !t.MemberMode) exists = folderExists(number);
        if (exists) {
            found = -1;
            break;
        }
        if (wrapped && number == endMark) {
            number = std::max(start, 1);
            break;
        }
    }
    c.TicketTitleStale = true;
    RestoreTicketRecord();
}

void SelectTicketNumber(const QString& proposalIn, QString& result) {
    auto& c = core::state();
    State& t = state();
    if (shell::MainView* view = shell::mainView()) view->SetBusyCursor(false);
    // Kept because the search and the previews can change the shared address line; it is put back
    // at the end unless the choice takes effect.
    const QString keptAddress = core::state().TicketAddressLine;
    QString proposal = proposalIn.trimmed();
    if (c.HighestTicketNumber > 0) {
        int32_t n = numberOf(proposal);
        // A number above the highest is searched downwards, all others upwards.
        const int16_t direction = n > c.HighestTicketNumber ? 1 : 2;
        int16_t found = 0;
        if (core::state().SharePriceCommand) {
            // The prices are those of the current syndicate: it is proposed as it is.
        } else if (core::state().CommandId == 6001) {
            // Starts at n itself, so the search gives the next existing number: with tickets 5 and
            // 6 a proposal of 5 becomes 6.
            FindTicketNumber(direction, n, 1, 0, found);
            proposal = QString::number(n);
        } else if (core::state().CommandId < 6004) {
            // Moves one step back first, so that n itself is the first number tested: an existing
            // 5 stays 5, and a missing 5 gives the next one up.
            n = direction == 1 ? n + 1 : n - 1;
            FindTicketNumber(direction, n, 1, 0, found);
            proposal = QString::number(n);
        } else if (!syndicate::serviceState().CancelChargeCommand) {
            proposal = QStringLiteral("Alle");
        }
    }
    TicketNumberForm form;
    form.load();
    for (;;) {
        c.ControlsUpdating = true;
        form.setField(proposal);
        c.ControlsUpdating = false;
        // An OK in an earlier round left this true, and then a closed window could not be told
        // from a button.
        form.hidden = false;
        platform::Prompt prompt;
        prompt.kind = platform::PromptKind::Dialog;
        prompt.name = QString::fromLatin1(TicketNumberForm::kDialogName);
        prompt.title = form.controls.caption(QString());
        prompt.context = &form;
        form.activate();
        const platform::Reply reply = platform::get().interaction->ask(prompt);
        // A window closed without any of its buttons counts as Abbrechen.
        if (!form.hidden && !reply.accepted) form.esc();
        result = form.field().trimmed();
        if (result == u"*") result = QStringLiteral("Alle");
        // On a cancel the result still holds the text of the field, so a caller has to look at
        // ContinueFlag before using it.
        if (c.ContinueFlag == 0) break;
        // Any first character from "A" upwards passes, small letters and umlauts included, which
        // lets "Alle" and the beginning of a name through. An empty text, "0" or "-3" gets the
        // error message.
        const bool letterFirst = !result.isEmpty() && result.at(0) >= QLatin1Char('A');
        if (numberOf(result) < 1 && !letterFirst) {
            c.MessageLines.clear();
            core::SetTicketNumberMinMessage();
            if (memberLevel() || syndicateLevel()) {
                c.MessageLines[1] = QStringLiteral("Spielschein") + QStringLiteral("-Nummer") +
                                    QStringLiteral(" muss mindestens '1' sein!");
            }
            core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
            if (c.ContinueFlag != -1) {
                result.clear();
                break;
            }
            // The rejected text is offered again, so the user can correct it.
            proposal = result;
            continue;
        }
        break;
    }
    // The previous address line stays in force after a cancel or a mere number entry. It is not
    // put back when a list was asked for or when the chosen ticket has become the current one.
    if (!shell::state().ListSelectRequested && !c.ListRequest &&
        !(c.ContinueFlag == -1 && t.ChosenIsCurrentTicket))
        core::state().TicketAddressLine = keptAddress;
    core::input().KeypadFormOpen = false;
}

}  // namespace numaris::tickets
