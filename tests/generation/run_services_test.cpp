/*
 * The tests run the services around a ticket run: printing the member letter, storing standard
 * games with their Spiel 77 number, preparing the ticket's game type and loading the Spiel 77
 * print form. Inputs go in through the shared state, and two fixtures set up the larger starting
 * positions. Results are read where they end up: as bytes on the printer port, as text runs of a
 * PDF job, in the record file on disk or in the state again. Dialogs and messages are scripted
 * before the call that brings them up.
 */
#include "generation/run_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cstring>

#include "core/game.h"
#include "core/game_menus.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/entry_dialog.h"
#include "draws/state.h"
#include "generation/state.h"
#include "printing/install_slots.h"
#include "printing/state.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/command_frame.h"
#include "shell/menu_handlers.h"
#include "shell/output_device.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/number_files.h"
#include "tickets/service_state.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

using namespace numaris;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The member letter on the list printer: a port printer with its codes, or the PDF printer.
class MemberLetter : public ::testing::Test {
  protected:
    // As a member it is constructed before the constructor's body runs, so the settings below are
    // made on a platform that already exists.
    test::TestPlatform tp;

    // Port printing is the default here; the PDF test switches ListPrinterViaWindows on before it
    // prints. The two addresses differ so that a test can tell which of them became the sender.
    MemberLetter() {
        auto& c = core::state();
        c.CrChar = QStringLiteral("\r");
        c.CrLf = QStringLiteral("\r\n");
        c.EscChar = QStringLiteral("\x1b");
        c.CrFormFeed = QStringLiteral("\f\r");
        c.ListLineWidth = 80;
        c.ListPageLength = 66;
        c.PrinterPageLastLine = 60;
        c.PrinterLineChars = 80;
        c.StartTicketAddress = QStringLiteral("Lotto-Annahme Meier, Ringstr. 4, 50667 Köln");
        printing::State& p = printing::state();
        p.ListPrinterViaWindows = false;
        p.SlipPrinterViaWindows = false;
        p.ActivePrinterPort = QStringLiteral("LPT1:");
        p.CondensedPitchCode = QStringLiteral("\x0f");
        p.NormalPitchCode = QStringLiteral("\x12");
        // The literal is split because a hex escape takes in as many hex digits as follow it:
        // written in one piece, E would become part of the number instead of a letter after the
        // escape character. The same goes for F below.
        p.BoldOnCode = QStringLiteral(
            "\x1b"
            "E");
        p.BoldOffCode = QStringLiteral(
            "\x1b"
            "F");
        p.ListFontName = QStringLiteral("Courier New");
        p.ListFontSize = 10;
        p.ListSmallFontSize = 8.5;
        printing::installSlots();
        auto& r = tickets::state().CurrentTicketRecord;
        // Blanks, not zeros, fill the record, so text fields that get no value below read as empty
        // fixed-length text.
        std::memset(&r, ' ', sizeof r);
        rt::putFixed(r.Name, QStringLiteral("Erika Muster"));
        rt::putFixed(r.Street, QStringLiteral("Hauptstr. 1"));
        rt::putFixed(r.Land, QStringLiteral("D-"));
        rt::putFixed(r.PostCode, QStringLiteral("50667"));
        rt::putFixed(r.Town, QStringLiteral("Köln"));
        core::state().TicketAddressLine = QStringLiteral("Tippgemeinschaft Glück, Domplatz 2, Köln");
    }

    // Prints one letter as a complete job. The page settings come after SelectPrinterOutput so
    // that the values given here are the ones in force when the letter starts, and EndPrintJob has
    // to follow before a test looks at the output.
    void print() {
        shell::BeginPrintJob();
        shell::SelectPrinterOutput();
        shell::state().FirstPagePending = false;
        shell::state().CharsPerLine = 80;
        core::state().PageLastLine = 58;
        generation::PrintMemberLetter();
        shell::EndPrintJob(0);
    }
};

TEST_F(MemberLetter, OnThePortTheSenderLineCarriesTheCodesAndTheSentencesFollowTheCommand) {
    struct Case {
        bool syndicate;
        const char* sender;
        QStringList sentences;
    };
    // Without the syndicate command the sender is StartTicketAddress and one sentence follows;
    // with it the sender is TicketAddressLine and the greeting with its explanation follows.
    const Case cases[] = {
        {false,
         "Lotto-Annahme Meier, Ringstr. 4, 50667 Köln",
         {QStringLiteral("An der genannten Ausspielung nehmen Sie mit den folgenden Spielen teil:")}},
        {true,
         "Tippgemeinschaft Glück, Domplatz 2, Köln",
         {QStringLiteral("Lieber Mitspieler, liebe Mitspielerin,"), QString(),
          QStringLiteral("für Ihre Teilnahme an der Tipp-Gemeinschaft sind folgende Werte eingetragen."),
          QStringLiteral("Bitte prüfen Sie diese und teilen Sie uns evtl. Änderungswünsche mit."),
          QStringLiteral("Ihre Teilnahme gilt erst dann, wenn Ihre Teilnahmegebühren eingegangen sind!")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.syndicate);
        // The second pass must see its own letter alone, because the search below stops at the
        // first sender line.
        tp.ports().clear();
        core::state().SyndicateCommand = k.syndicate;
        print();
        // The port receives bytes in code page 850. They are turned back into Unicode so that the
        // umlauts can be compared, and the lines are split at the CrLf set in the fixture.
        const QString out = rt::fromCp850(tp.ports().bytes(QStringLiteral("LPT1")));
        QStringList lines = out.split(QStringLiteral("\r\n"));
        qsizetype sender = -1;
        for (qsizetype i = 0; i < lines.size() && sender < 0; ++i)
            if (lines[i].contains(QStringLiteral("Abs.: "))) sender = i;
        // The loop below reads the eight lines before the sender, so a smaller index would reach
        // below zero. A sender that was not found stays at -1 and stops the test here as well. The
        // hex dump makes the control codes readable in the failure text.
        ASSERT_GE(sender, 8) << out.toStdString()
                             << tp.ports().bytes(QStringLiteral("LPT1")).toHex().toStdString();
        // Trimming removes blanks and line ends but leaves these control codes in place. They must
        // nest: condensed on, bold on, the text, bold off, normal pitch.
        EXPECT_EQ(lines[sender].trimmed(), QStringLiteral("\x0f\x1b"
                                                          "EAbs.: ") +
                                               QString::fromUtf8(k.sender) +
                                               QStringLiteral("\x1b"
                                                              "F\x12"));
        for (qsizetype i = sender - 8; i < sender; ++i) EXPECT_TRUE(lines[i].trimmed().isEmpty()) << i;
        // An empty line, the address block indented six blanks, six empty lines, the sentences.
        QStringList rest;
        // The lines are trimmed for the comparison, so the indent of the address is lost here and
        // gets its own check at the end.
        for (qsizetype i = sender + 1; i < lines.size(); ++i) rest << lines[i].trimmed();
        const QStringList expected = QStringList{QString(),
                                                 QStringLiteral("Erika Muster"),
                                                 QStringLiteral("Hauptstr. 1"),
                                                 QString(),
                                                 QStringLiteral("D-50667 Köln"),
                                                 QString(),
                                                 QString(),
                                                 QString(),
                                                 QString(),
                                                 QString(),
                                                 QString()} +
                                     k.sentences + QStringList{QString()};
        // Eleven fixed lines, the sentences and one empty line are expected: 11 + 1 + 1 = 13 for
        // the plain letter and 11 + 5 + 1 = 17 for the syndicate's.
        ASSERT_GE(rest.size(), expected.size()) << qPrintable(out);
        // The comparison covers the start of the rest only; what comes after the closing empty
        // line is left open.
        EXPECT_EQ(rest.mid(0, expected.size()), expected) << qPrintable(out);
        // The line after the sender is empty, so the name stands two lines below it.
        EXPECT_TRUE(lines[sender + 2].contains(QStringLiteral("      Erika Muster")));
    }
}

// The same letter goes to a graphic printer, where font, size and weight are properties of the
// text runs.
TEST_F(MemberLetter, OnThePdfPrinterTheSenderLineIsBoldInTimesNewRoman) {
    printing::state().ListPrinterViaWindows = true;
    printing::state().ListPrinterIndex = 0;
    core::state().SyndicateCommand = true;
    print();
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& runs = tp.printers().jobs()[0].page(0).runs;
    // The pointers refer to entries of the page's own run list, so nothing is copied. If a text
    // occurred twice, the later run would win.
    const platform::TextRun* sender = nullptr;
    const platform::TextRun* address = nullptr;
    const platform::TextRun* opening = nullptr;
    for (const auto& r : runs) {
        if (r.text.contains(QStringLiteral("Abs.: "))) sender = &r;
        if (r.text.contains(QStringLiteral("Erika Muster"))) address = &r;
        if (r.text.contains(QStringLiteral("Lieber Mitspieler"))) opening = &r;
    }
    // Stops the test before a missing run is dereferenced.
    ASSERT_TRUE(sender && address && opening);
    // No control codes on a graphic device: the font does the work.
    EXPECT_EQ(sender->text.trimmed(), QStringLiteral("Abs.: Tippgemeinschaft Glück, Domplatz 2, Köln"));
    EXPECT_TRUE(sender->bold);
    EXPECT_EQ(sender->font, QStringLiteral("Times New Roman"));
    // This is the ListSmallFontSize of the fixture; the address below has the ListFontSize, 10.
    EXPECT_DOUBLE_EQ(sender->size, 8.5);
    EXPECT_FALSE(address->bold);
    EXPECT_DOUBLE_EQ(address->size, 10);
    // The sentences use this font too, although the fixture sets Courier New as the list font.
    EXPECT_EQ(opening->font, QStringLiteral("Times New Roman"));
}

TEST_F(MemberLetter, ABreakDuringTheLetterEndsItAtOnce) {
    // A ContinueFlag of 0 means stop, where -1 lets a run go on. It is set before printing starts,
    // and print() itself does not touch it, so the letter finds it at 0 and the sender line must
    // not reach the port.
    core::state().ContinueFlag = 0;
    print();
    EXPECT_FALSE(rt::fromCp850(tp.ports().bytes(QStringLiteral("LPT1"))).contains(QStringLiteral("Abs.:")));
}

// A ticket of Lotto am Samstag with three standard games in its folder, for command 2010.
class StandardGamesCommand : public ::testing::Test {
  protected:
    test::TestPlatform tp;
    // Full path of the record file that the constructor writes and the tests read back.
    QString numberFile;

    // Selects the game, points the ticket paths at folder 00001 and writes a valid record there.
    // The tests then differ only in the extra lottery flags, the lock and the way the command is
    // started.
    StandardGamesCommand() {
        test::enterCountry(10);
        core::SelectGameForm(1, 1);
        auto& c = core::state();
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.MaxTipsPerTicket = 10;
        c.GameSelected = true;
        tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        tickets::state().ParFilePath = core::GetDataFileName(QStringLiteral("PAR"));
        // The folder must exist before the record file can be created in it.
        QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));
        numberFile = tp.dataDir() + QStringLiteral("/00001/LD49STDS.GER");
        tickets::StandardGameRecord r;
        std::memset(&r, 0, sizeof r);
        r.Magic = tickets::kValidMarker;
        std::memset(r.GameMarks, ' ', sizeof r.GameMarks);
        // Marks 0 to 2 are set and marks 3 to 13 cleared, which makes three games out of the
        // fourteen.
        for (int k = 0; k < 14; ++k) r.GameMarks[k] = k < 3 ? 1 : 0;
        // Game k takes the six bytes from k * 6 and holds k + 1 to k + 6: the first game is 1 to
        // 6, the second 2 to 7, the third 3 to 8. Together they fill 18 bytes.
        for (int k = 0; k < 3; ++k)
            for (int p = 0; p < 6; ++p) r.Rows[k * 6 + p] = static_cast<char>(k + p + 1);
        // Differs from both numbers the tests expect later, 7654321 and 0, so a record that was
        // not rewritten is noticed.
        r.LotteryNumber = 1111111.0f;
        rt::RecordFile f;
        EXPECT_TRUE(f.open(numberFile, 300) && f.put(1, r));
        // Closed before a test starts, because the command and fileBytes open the same file
        // themselves.
        f.close();
        core::state().CommandId = 2010;
    }

    // Reads the file anew at each call, so it gives what is on disk at that moment. The first 300
    // bytes are record 1, matching the record length used for writing.
    tickets::StandardGameRecord stored() {
        return rt::recordFromBytes<tickets::StandardGameRecord>(fileBytes(numberFile).left(300));
    }

    // Builds the scripted answer to the number dialog. The action runs later, when the dialog
    // comes up, so number and ok are captured by value. It takes the live dialog from the prompt,
    // types into the first row and clicks the button, so the dialog's own handling runs; accepted
    // in the reply has to agree with that button. A prompt with another kind of context would make
    // the cast throw.
    static test::ScriptedInteraction::Action enterNumber(const QString& number, bool ok) {
        return [number, ok](const platform::Prompt& p) {
            auto* form = std::any_cast<draws::EntryDialog*>(p.context);
            form->rows[0].field.Text = number;
            form->click(ok ? QStringLiteral("OkButton") : QStringLiteral("EscButton"));
            platform::Reply r;
            r.accepted = ok;
            return r;
        };
    }
};

TEST_F(StandardGamesCommand, TheSpiel77NumberIsStoredWithTheGamesAndCancelStoresNothing) {
    auto& c = core::state();
    c.ExtraLottery1Played = true;
    c.PlayExtraLottery1 = true;
    // The whole file is kept, so the cancelled run can be compared byte for byte and the games can
    // be compared after the accepted one.
    const QByteArray before = fileBytes(numberFile);
    // A number is typed before Esc as well, so the check shows that typed text is dropped on
    // cancel.
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), enterNumber(QStringLiteral("7654321"), false));
    generation::StoreStandardGamesCommand();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(fileBytes(numberFile), before);
    // The number file has to be closed after a cancel too, not only after a successful store.
    EXPECT_FALSE(tickets::state().NumberFileOpen);

    // Lets the second run start with the flag for going on, whatever the cancelled run left in it.
    c.ContinueFlag = -1;
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), enterNumber(QStringLiteral("7654321"), true));
    generation::StoreStandardGamesCommand();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto r = stored();
    // The number is kept as a float. Whole numbers up to 16777216 fit exactly, so seven digits
    // lose nothing.
    EXPECT_FLOAT_EQ(r.LotteryNumber, 7654321.0f);
    EXPECT_EQ(r.ExtraFlags & 0x80, 0x80);
    // The rows start at byte 22 of the record, and 18 bytes are three games of six numbers.
    // Storing the number must leave them as they were.
    EXPECT_EQ(QByteArray(r.Rows, 18), before.mid(22, 18));  // the games stay
    EXPECT_FALSE(shell::state().LotteryEntryFromTicket);
    EXPECT_FALSE(tickets::state().NumberFileOpen);
}

// The game plays Spiel 77 while the stored standard games were saved without it: the dialog still
// asks for their number.
TEST_F(StandardGamesCommand, TheGamesExtraLotteryBringsTheDialogForGamesStoredWithoutIt) {
    // The flag of the game is on and the flag of the ticket off, so the dialog can only be due to
    // the first.
    auto& c = core::state();
    c.PlayExtraLottery1 = true;
    c.ExtraLottery1Played = false;
    tickets::StandardGameRecord r = stored();
    // The stored record is changed to say that no extra lottery was played with these games, and
    // it is written back to the same place before the command reads it.
    r.ExtraFlagsMarker = 255;
    r.ExtraFlags = 0;
    rt::RecordFile f;
    ASSERT_TRUE(f.open(numberFile, 300) && f.put(1, r));
    f.close();
    tp.interaction().expectDialog(QStringLiteral("Spiel77"), enterNumber(QStringLiteral("7654321"), true));
    generation::StoreStandardGamesCommand();
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_FLOAT_EQ(stored().LotteryNumber, 7654321.0f);
}

TEST_F(StandardGamesCommand, WithoutAnExtraLotteryTheNumberBecomesZero) {
    // A number left over from earlier must not survive: both this value and the 1111111 in the
    // file have to become 0, without a question being asked.
    generation::serviceState().CurrentTicketWeek.Factor1 = 4444444.0f;
    generation::StoreStandardGamesCommand();
    EXPECT_TRUE(tp.interaction().asked().empty());
    EXPECT_EQ(generation::serviceState().CurrentTicketWeek.Factor1, 0.0f);
    EXPECT_FLOAT_EQ(stored().LotteryNumber, 0.0f);
}

// Here the command is started by its number, as from the menu, with the ticket marked as in use by
// someone else. Button 1 is Nein and button 0 is Ja.
TEST_F(StandardGamesCommand, TheMenuRunsItAfterTheLockWarning) {
    tickets::serviceState().TicketInUseByOther = true;
    tickets::serviceState().LockOwnerText = QStringLiteral("Anna an PC2");
    const QByteArray before = fileBytes(numberFile);
    // Nein to the warning: the command stops, nothing stored, no notice that it is missing.
    tp.interaction().expectMessage(QString(), QStringLiteral("trotzdem weiter ausführen?"), 1);
    shell::RunCommandById(2010);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(fileBytes(numberFile), before);
    // Ja: the games get the number 0 (no extra lottery played).
    tp.interaction().expectMessage(QString(), QStringLiteral("trotzdem weiter ausführen?"), 0);
    shell::RunCommandById(2010);
    ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // One warning for each of the two runs and nothing else: the log also counts the first run,
    // and no number dialog was brought up.
    EXPECT_EQ(tp.interaction().asked().size(), 2u);
    EXPECT_FLOAT_EQ(stored().LotteryNumber, 0.0f);
    EXPECT_FALSE(shell::standInWorkers().contains(QStringLiteral("RunTicketCommand")));
}

TEST(PrepareTicketGameType, ASystemTicketSwitchesToItsStoredSystemANormalOneNamesTheGame) {
    struct Case {
        bool noRecord, normal;
        bool switched;  // else the caption and the game selection
    };
    // The switch to the stored system needs a ticket record and a game that is not played
    // normally; if either condition fails, the caption is set instead.
    const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const Case& k : cases) {
        test::TestPlatform tp;
        // Stands in for the main window and keeps the last caption. It is declared before the
        // attachment and so is destroyed after it.
        struct View : shell::MainView {
            QString caption;
            void SetMainCaption(bool, const QString& text) override { caption = text; }
        } view;
        shell::MainViewAttachment attach(&view);
        auto& c = core::state();
        tickets::state().NoTicketRecord = k.noRecord;
        systems::state().NormalPlayFlag = k.normal;
        core::gameMenus().GameTitle = QStringLiteral("6 aus 49 (VEW-System)");
        c.GameType = 3;
        c.SystemNumber = 12;
        c.LineCount = 4;
        // The Glücksspirale has no stored system: the switch keeps the game and remembers it.
        c.GluecksspiraleGame = true;
        // The switch has to clear this to 0; on the other path -1 must remain.
        generation::serviceState().ForceSystemCheck = -1;
        // An arbitrary value other than 0, so the check shows that the call writes its parameter.
        int16_t skip = 5;
        generation::PrepareTicketGameType(skip);
        EXPECT_EQ(skip, 0);
        EXPECT_EQ(c.LineCount, 4);
        // The game type and system number are remembered on both paths, not just when the switch
        // happens.
        EXPECT_EQ(draws::serviceState().SavedGameType, 3);
        EXPECT_EQ(draws::serviceState().SavedSystemNumber, 12);
        EXPECT_EQ(generation::serviceState().ForceSystemCheck, k.switched ? 0 : -1);
        // An empty caption proves that the switching path never set one.
        EXPECT_EQ(view.caption, k.switched ? QString() : QStringLiteral("6 aus 49 (VEW-System)"));
    }
}

TEST(InitSpiel77Print, LoadsThePrintFormThroughThePrintingAndKeepsThePlayFlags) {
    test::TestPlatform tp;
    auto& c = core::state();
    // Both games are to be played, but the played flags differ. Were the play flags copied over
    // them, the second would turn true and the last checks would fail.
    c.PlayExtraLottery1 = c.PlayExtraLottery2 = true;
    c.ExtraLottery1Played = true;
    c.ExtraLottery2Played = false;
    // Without the printing's wiring the call is a program error, not a skipped step.
    generation::printFormHooks().LoadSpiel77Print = nullptr;
    EXPECT_THROW(generation::InitSpiel77Print(), rt::ProgramError);
    // The error comes before any dialog is brought up.
    EXPECT_TRUE(tp.interaction().asked().empty());
    // Puts the hook back that was cleared above; without it the next call would throw as well.
    printing::installSlots();
    tp.interaction().expectDialog("Spiel77Print", [](const platform::Prompt&) {
        return platform::Reply{0, {}, true};
    });
    generation::InitSpiel77Print();
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_TRUE(c.ExtraLottery1Played);
    EXPECT_FALSE(c.ExtraLottery2Played);
    EXPECT_EQ(c.ContinueFlag, -1);
}

}  // namespace
