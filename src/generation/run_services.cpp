/*
 * Prints the head of a member letter, renews the lottery number of the standard games and prepares
 * game type and print form for a ticket run. The functions steer by core's ContinueFlag, where -1
 * means go on: the letter stops at the first line that finds it changed, and the standard games
 * are stored only while it holds. Styles and the print form come in through printFormHooks, which
 * must be filled before they are used.
 */
#include "generation/run_services.h"

#include <QString>

#include "core/game_menus.h"
#include "core/slots.h"
#include "core/state.h"
#include "draws/game_selection.h"
#include "draws/spiel77_form.h"
#include "generation/state.h"
#include "platform/surface.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "systems/state.h"
#include "systems/stored_week.h"
#include "tickets/number_files.h"
#include "tickets/standard_games.h"
#include "tickets/state.h"
#include "tickets/ticket_texts.h"

namespace numaris::generation {

namespace {

const QString kLetterFont = QStringLiteral("Times New Roman");

LetterPrintStyle letterStyle() {
    return required(printFormHooks().LetterStyle, "LetterStyle")();
}

// One line of the letter; false once the person broke the output off.
bool letterLine(const QString& text) {
    // Tested before printing so that nothing follows a break, and again afterwards because the
    // flag may change while the line is put out.
    if (core::state().ContinueFlag != -1) return false;
    shell::PrintLine(shell::state().OutputLine, 0, text);
    return core::state().ContinueFlag == -1;
}

// Stops at the first line that fails. A count of 0 gives true without looking at ContinueFlag.
bool emptyLines(int count) {
    for (int i = 0; i < count; ++i)
        if (!letterLine(QString())) return false;
    return true;
}

// An empty name or a size of 0 keeps what the device has, while bold is set on each call. So
// setFont(QString(), size, false) ends bold print and changes the size but not the typeface.
// Without a device nothing happens.
void setFont(const QString& name, double size, bool bold) {
    platform::Surface* device = shell::state().OutputDevice;
    if (!device) return;
    if (!name.isEmpty()) device->setFontName(name);
    if (size > 0) device->setFontSize(size);
    device->setFontBold(bold);
}

}  // namespace

void PrintMemberLetter() {
    const auto& c = core::state();
    const LetterPrintStyle style = letterStyle();
    const bool graphic = c.GraphicOutput;
    if (!emptyLines(8)) return;

    const QString sender =
        core::state().SyndicateCommand ? core::state().TicketAddressLine : c.StartTicketAddress;
    QString line;
    if (graphic) {
        setFont(kLetterFont, style.ListSmallFontSize, true);
        // Control codes belong to the character printer; a graphic device shows the font instead.
        line = rt::Space(20) + QStringLiteral("Abs.: ") + sender;
    } else {
        // The codes are closed in reverse order, bold before pitch, within the same line, so that
        // the lines after the sender start in normal print.
        line = rt::Space(6) + style.CondensedPitchCode + style.BoldOnCode + QStringLiteral("Abs.: ") +
               sender + style.BoldOffCode + style.NormalPitchCode;
    }
    if (!letterLine(line) || !emptyLines(1)) return;

    if (graphic) setFont(QString(), style.ListFontSize, false);
    tickets::PrintTicketAddress();
    // PrintTicketAddress returns no result, so a break during the address shows only in
    // ContinueFlag.
    if (c.ContinueFlag != -1 || !emptyLines(6)) return;

    if (core::state().SyndicateCommand) {
        // Size 0 keeps the size set before the address; only typeface and weight are set here.
        if (graphic) setFont(kLetterFont, 0, false);
        if (!letterLine(QStringLiteral("Lieber Mitspieler, liebe Mitspielerin,")) || !emptyLines(1) ||
            !letterLine(QStringLiteral("für Ihre Teilnahme an der ") + QStringLiteral("Tipp-Gemeinschaft") +
                        QStringLiteral(" sind folgende Werte eingetragen.")) ||
            !letterLine(
                QStringLiteral("Bitte prüfen Sie diese und teilen Sie uns evtl. Änderungswünsche mit.")) ||
            !letterLine(QStringLiteral(
                "Ihre Teilnahme gilt erst dann, wenn Ihre Teilnahmegebühren eingegangen sind!")))
            return;
    } else if (!letterLine(QStringLiteral(
                   "An der genannten Ausspielung nehmen Sie mit den folgenden Spielen teil:"))) {
        return;
    }
    if (!emptyLines(1)) return;
    // Leaves the device in the list typeface for what the caller prints next. An output broken off
    // earlier does not get here and keeps the font it had.
    if (graphic) setFont(style.ListFontName, 0, false);
}

void StoreStandardGamesCommand() {
    auto& c = core::state();
    auto& sh = shell::state();
    auto& t = tickets::state();
    int16_t found = 0, missing = 0;
    // Only the count found decides what follows; with 0 the function goes straight on to closing
    // the file.
    tickets::CheckStandardGames(0, found, missing);
    if (found != 0 && c.ContinueFlag == -1) {
        bool store = true;
        // Standard games play the extra lotteries the game plays, whatever the current ticket does.
        const bool played1 = c.ExtraLottery1Played, played2 = c.ExtraLottery2Played;
        // The flags are widened just for the dialog and the storing: with played1 false and
        // PlayExtraLottery1 set, lottery 1 counts as played here, and the saved value comes back
        // below.
        c.ExtraLottery1Played = played1 || c.PlayExtraLottery1;
        c.ExtraLottery2Played = played2 || c.PlayExtraLottery2;
        if (c.ExtraLottery1Played || c.ExtraLottery2Played) {
            const bool kept = sh.LotteryEntryFromTicket;
            // Raised only while the dialog runs; the former value returns whatever the answer was.
            sh.LotteryEntryFromTicket = true;
            draws::ShowSpiel77Form();
            sh.LotteryEntryFromTicket = kept;
            store = c.ContinueFlag == -1;
        } else {
            // With no extra lottery there is no dialog to ask, so store stays true and the games
            // are written with factor 0.
            serviceState().CurrentTicketWeek.Factor1 = 0;
        }
        // Rows and marks stay as stored: in this command only the lottery number is written.
        if (store) tickets::StoreStandardGame(QByteArray(), QByteArray(), 0, 0, 0);
        // Put back after a cancelled dialog as well, so the current ticket keeps its own
        // lotteries.
        c.ExtraLottery1Played = played1;
        c.ExtraLottery2Played = played2;
    }
    tickets::CloseNumberFile(t.CurrentFileName, 0);
}

void PrepareTicketGameType(int16_t& skip) {
    auto& c = core::state();
    skip = 0;
    if (!tickets::state().NoTicketRecord && !systems::state().NormalPlayFlag) {
        // The line count is carried across the system change, so the caller's count is the same
        // afterwards whatever ChangeTicketSystem does to it.
        const int16_t lines = c.LineCount;
        systems::ChangeTicketSystem(skip, serviceState().ForceSystemCheck);
        c.LineCount = lines;
        return;
    }
    // Reached without a ticket record or in normal play; skip is then still 0, so the ticket is
    // worked on.
    if (shell::MainView* view = shell::mainView()) view->SetMainCaption(true, core::gameMenus().GameTitle);
    draws::SaveGameSelection();
}

void InitSpiel77Print() {
    required(printFormHooks().LoadSpiel77Print, "LoadSpiel77Print")();
}

}  // namespace numaris::generation
