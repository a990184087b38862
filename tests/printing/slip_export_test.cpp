// The slip export: the header and data files as bytes, their names, the space check on the medium's
// volume, the error step with its retry, and that a failed write leaves neither file.
#include "printing/slip_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/state.h"
#include "printing/printer_types.h"
#include "printing/state.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/choose_system.h"
#include "systems/state.h"
#include "systems/system_file.h"

namespace numaris::test {
namespace {

// Low byte first, independent of the machine the test runs on: 49 becomes 31 00 in hex. The mask
// keeps a large value from spilling into the other byte.
QByteArray le16(int v) {
    return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char((v >> 8) & 0xFF));
}
QByteArray le32(int v) {
    return le16(v & 0xFFFF) + le16((v >> 16) & 0xFFFF);
}

// Ticket texts as stored or typed, with the odd one that is no number.
QString randomTicket(std::mt19937& rng) {
    // Several of these contain a path separator, a parent folder or a drive colon. Used unchecked
    // in a file name they would lead out of the medium's folder. The modulo 7 below has to follow
    // the number of entries.
    const char* odd[] = {"", " 7", "../x", "a\\b", "12345678", "C:", " -3"};
    if (rng() % 4 == 0) return QString::fromLatin1(odd[rng() % 7]);
    return QStringLiteral(" ") + QString::number(rng() % 100000);
}

// Sets up the simplest export that succeeds: ticket 123 with two games of six numbers for medium
// A:. tp is a member and therefore exists before the constructor body writes to the state. Each
// test changes just what it is about.
class SlipExport : public ::testing::Test {
  protected:
    SlipExport() {
        core::State& c = core::state();
        c.CountryNumber = 10;
        c.ExportTargetName = QStringLiteral("Orlimber");
        printing::state().ExportTargetPath = QStringLiteral("A:\\");
        folder = printing::MediumFolder(QStringLiteral("A:"), false);
        // Without the folder the export stops with "Pfad nicht gefunden", as
        // AMissingMediumFolderIsReportedWithRetry shows.
        QDir().mkpath(folder);
        c.TicketNumberText = QStringLiteral(" 123");
        c.NumberRange = QStringLiteral("49");
        c.GameTypeCode = QStringLiteral("STD");
        c.HighestNumber = 49;
        c.RowWidth = 6;
        c.GamesPerTicket = 2;
        // The first index is the position in the row, the second the game. Positions count from 1,
        // so 50 entries are needed for up to 49 numbers.
        c.TicketRows.assign(50, {});
        core::state().CommandId = 3001;
    }
    // Writes the given positions and leaves those after them as they are;
    // AFullSystemRowHoldsOnlyTheSlipsNumbers makes use of that.
    void setGame(int game, std::initializer_list<int> numbers) {
        int i = 1;
        for (int n : numbers) core::state().TicketRows[size_t(i++)][size_t(game)] = int16_t(n);
    }
    // A missing file and an empty one both give an empty array, so the tests compare the list of
    // names as well.
    QByteArray file(const QString& name) const {
        QFile f(QDir(folder).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden files are included so that a leftover working file would be noticed too. The list is
    // sorted by name, which puts .SPL before .Y49 and .ZA0 in the expectations.
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    // The header as the reading program expects it, from its fields.
    static QByteArray header(const QByteArray& dataFileName, int kind, int selection, int letter = 0) {
        // The header has a fixed size of 510 bytes. Each replacement must be exactly as long as
        // the range it covers, or the fields after it would move; file names therefore have to be
        // 12 characters.
        QByteArray h(510, '\0');
        h.replace(0, 8, QByteArray("QN-RFal") + char(153));
        h.replace(52, 12, dataFileName);
        h[65] = char(letter);
        // Kind 6, the full system, leaves the selection empty. Otherwise the numbers stand there
        // twice, in lists of 49 bytes: 107 to 155 and 156 to 204, directly before the kind at 205.
        // A selection of 49 fills both completely.
        if (kind != 6) {
            h[66] = char(selection);
            h.replace(105, 2, le16(selection));
            for (int i = 0; i < selection; ++i) h[107 + i] = h[156 + i] = char(i + 1);
        }
        h[205] = char(kind);
        return h;
    }
    TestPlatform tp;
    QString folder;
};

TEST_F(SlipExport, NormalGamesOfATicketGoIntoTheTipFile) {
    setGame(1, {3, 11, 19, 27, 38, 49});
    setGame(2, {1, 2, 3, 4, 5, 6});
    printing::ExportSlipsToDisk(-1);
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(files(), QStringList({QStringLiteral("G49D0123.SPL"), QStringLiteral("G49D0123.Y49")}));
    // The head takes 7 + 1 + 4 = 12 bytes and the length in it includes them: 2 games of 6 numbers
    // give 24. The literal is split because a digit directly after "\0" would be read as part of
    // the octal escape.
    const QByteArray data = QByteArray(
                                "IT\0"
                                "49\0"
                                "0",
                                7) +
                            char(26) + le32(2 * 6 + 12) + QByteArray::fromHex("030b131b2631") +
                            QByteArray::fromHex("010203040506");
    // Compared as hex text so that a failure shows the differing bytes in readable form.
    EXPECT_EQ(file(QStringLiteral("G49D0123.Y49")).toHex(' '), data.toHex(' '));
    EXPECT_EQ(file(QStringLiteral("G49D0123.SPL")).toHex(' '), header("G49D0123.Y49", 3, 49).toHex(' '));
}

TEST_F(SlipExport, BaseNamesFollowTheCommandAndTheSystem) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    // The first letter follows the command, then come the number range and the ticket in four
    // digits. For 3004 the row count takes three places and the last digit of the selection one:
    // 345 rows with 49 numbers give 345, 9, 0123. Guarantee systems join the ticket and the file
    // name after its underscore, without the dot: GAR_10C.SYS becomes 012310CSYS.
    const struct {
        int16_t command;
        bool full, scheme, guarantee, gar;
        const char* file;
        int64_t rows;
        const char *base, *extension;
    } cases[] = {
        {3001, false, false, false, false, "", 0, "G49D0123", ".Y49"},
        {2002, false, false, false, false, "", 0, "G49D0123", ".Y49"},
        {3002, true, false, false, false, "", 0, "S49D0123", ".ZA0"},
        {3003, false, false, false, false, "", 0, "B49D0123", ".Y49"},
        {3004, false, true, false, false, "", 12, " 1270123", ".Y07"},
        {3004, false, false, false, false, "", 345, "34590123", ".Y49"},
        {3004, false, true, true, true, "GAR_10C.SYS", 0, "012310CSYS", ".Y07"},
        {3004, false, true, true, false, "SYSTEM_7X.SYS", 0, "01237XSYS", ".Y07"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.base);
        core::state().CommandId = k.command;
        systems::state().FullSystemPlayFlag = k.full;
        y.SchemeSystem = k.scheme;
        y.GuaranteeSystemName = k.guarantee;
        y.GarFamilyName = k.gar;
        y.CurrentFileName = QString::fromLatin1(k.file);
        // The extension shows the selection in two digits, so 7 gives .Y07 and 49 gives .Y49; the
        // full system has its own .ZA0.
        y.SelectionCount = k.scheme ? 7 : 49;
        y.SystemRowCount = k.rows;
        const printing::SlipExportNames names = printing::SlipExportFileNames();
        EXPECT_EQ(names.base, QString::fromLatin1(k.base));
        EXPECT_EQ(names.extension, QString::fromLatin1(k.extension));
        EXPECT_EQ(names.garFamily, k.gar);
    }
    // Own systems printed outside their command are named as by it.
    core::state().CommandId = 3001;
    core::state().PrintOwnSystemsMode = true;
    // The last pass of the loop left the scheme and guarantee flags set, and with them the name
    // would be built from the system's file.
    y.SchemeSystem = y.GuaranteeSystemName = y.GarFamilyName = false;
    y.SystemRowCount = 345;
    y.SelectionCount = 49;
    EXPECT_EQ(printing::SlipExportFileNames().base, "34590123");
    (void)c;
}

TEST_F(SlipExport, AFullSystemRowHoldsOnlyTheSlipsNumbers) {
    core::State& c = core::state();
    systems::state().FullSystemPlayFlag = true;
    c.RowWidth = 7;
    c.GamesPerTicket = 1;
    // What an earlier, wider row left in the game must not reach the file.
    for (int i = 8; i < 50; ++i) c.TicketRows[size_t(i)][1] = int16_t(i);
    setGame(1, {2, 9, 16, 23, 30, 37, 44});
    tp.system().setVolume(folder, 1024);  // exactly what one row needs: 512 + 64, rounded
    printing::ExportSlipsToDisk(0);
    EXPECT_EQ(files(), QStringList({QStringLiteral("G49D0123.SPL"), QStringLiteral("G49D0123.ZA0")}));
    QByteArray row(50, '\0');
    // Positions 8 to 49 hold stale numbers in the state, yet in the file they must be zero, as the
    // row always takes 50 bytes.
    row.replace(0, 7, QByteArray::fromHex("020910171e252c"));
    // The length counts 52 bytes for the row, its 50 numbers and the two-byte width, plus the
    // head: 64. The single byte at the end is not part of it, so the file itself has 65 bytes.
    const QByteArray data =
        QByteArray("ST\0\0\0\0\0", 7) + char(26) + le32(1 * 52 + 12) + row + le16(7) + char(1);
    EXPECT_EQ(file(QStringLiteral("G49D0123.ZA0")).toHex(' '), data.toHex(' '));
    EXPECT_EQ(file(QStringLiteral("G49D0123.SPL")).toHex(' '), header("G49D0123.ZA0", 6, 0).toHex(' '));
}

TEST_F(SlipExport, AGarFamilySystemWritesOnlyTheHeader) {
    core::state().CommandId = 3004;
    systems::State& y = systems::state();
    y.SchemeSystem = y.GuaranteeSystemName = y.GarFamilyName = true;
    y.CurrentFileName = QStringLiteral("GAR_0JAB");  // "J" two before the end: 9, written as 10
    y.SelectionCount = 10;
    core::state().NumberPool = {};
    // Fills the pool downwards, 10 to 1, so that the stored order and the sorted order differ and
    // a mix-up of the two lists is noticed.
    for (int i = 1; i <= 10; ++i) core::state().NumberPool[size_t(i)] = int16_t(11 - i);
    printing::ExportSlipsToDisk(0);
    EXPECT_EQ(files(), QStringList({QStringLiteral("01230JAB.SPL")}));
    // No data file is written, so its name in the header stays 12 zero bytes. The first list keeps
    // the pool's order, the second, from header(), is ascending.
    QByteArray h = header(QByteArray(12, '\0'), 4, 10, 10);
    for (int i = 0; i < 10; ++i) h[107 + i] = char(10 - i);  // in the scheme's order, then sorted
    EXPECT_EQ(file(QStringLiteral("01230JAB.SPL")).toHex(' '), h.toHex(' '));
}

TEST_F(SlipExport, RoundUpTo512) {
    // Exact multiples stay as they are and one byte more takes a whole further block. 576 is the
    // need of a full system, 512 + 64.
    const std::pair<int64_t, int64_t> cases[] = {{0, 0},      {1, 512},    {512, 512},
                                                 {513, 1024}, {576, 1024}, {1457665, 1458176}};
    for (const auto& [bytes, rounded] : cases) EXPECT_EQ(printing::RoundUpTo512(bytes), rounded) << bytes;
}

TEST_F(SlipExport, AVolumeTooSmallGivesUpAndAFullOneAsksForAnother) {
    // Two games: 512 + 24 bytes need 1,024.
    tp.system().setVolume(folder, 1000);
    std::vector<platform::Prompt> asked;
    const auto answer = [&asked](int button) {
        // The button is captured by value because the handler runs after this lambda has returned;
        // the list is captured by reference so that the test sees the prompts.
        return [&asked, button](const platform::Prompt& p) {
            asked.push_back(p);
            return platform::Reply{button, {}, false};
        };
    };
    // 1,000 bytes are less than the 1,024 needed even on an empty volume, so another try is
    // pointless: one message, then the export gives up although the answer is OK.
    tp.interaction().expect(platform::PromptKind::Message, answer(0));
    printing::ExportSlipsToDisk(0);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "FEHLER");
    EXPECT_EQ(asked[0].lines, QStringList({QString::fromUtf8("Nicht genügend Platz auf Laufwerk A:!"),
                                           QString(), QString::fromUtf8("Benötigt werden: 1.024 Bytes"),
                                           QStringLiteral("Vorhanden sind: 1.000 Bytes"), QString(),
                                           QString::fromUtf8("Der benötigte Platz ist größer als die gesamte "
                                                             "Diskettenkapazität!")}));
    // Zero tells the caller that the export did not take place. The space is checked before
    // writing, so no file has been started.
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_TRUE(files().isEmpty());

    // Full: OK asks again; once room is made, the export goes on.
    core::state().ContinueFlag = -1;
    asked.clear();
    tp.system().setVolume(folder, 4096);
    const QString filler = QDir(folder).filePath(QStringLiteral("ALT.DAT"));
    {
        // The block closes the file at its end, which writes it out before the free space is
        // determined. 4000 bytes take up 4096 in blocks of 512, so nothing is left of the volume.
        QFile f(filler);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4000, 'x'));
    }
    // This answer changes nothing, so the same question must come again; the handler after it
    // deletes the filler and the third check succeeds.
    tp.interaction().expect(platform::PromptKind::Message, answer(0));
    tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
        asked.push_back(p);
        QFile::remove(filler);
        return platform::Reply{0, {}, false};
    });
    printing::ExportSlipsToDisk(0);
    ASSERT_EQ(asked.size(), 2u);
    for (const platform::Prompt& p : asked) {
        // A full volume brings a hint and not an error, since a different medium can help, unlike
        // with a volume that is too small altogether.
        EXPECT_EQ(p.title, "HINWEIS");
        EXPECT_EQ(p.lines.value(3), "Vorhanden sind: 0 Bytes");
        EXPECT_EQ(p.lines.value(5), "Legen Sie bitte eine neue Diskette in Laufwerk A:");
    }
    EXPECT_EQ(core::state().ContinueFlag, -1);
    EXPECT_EQ(files(), QStringList({QStringLiteral("G49D0123.SPL"), QStringLiteral("G49D0123.Y49")}));
}

TEST_F(SlipExport, AFailedWriteLeavesNeitherFileAndOkTriesAgain) {
    const struct {
        const char* failing;
        int number;
        const char* message;
    } cases[] = {{".SPL", 61, "Datenträger voll (A:)"}, {".Y49", 70, "Zugriff verweigert (A:)"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.failing);
        // Removes the pair written by the successful retry of the previous case, which would
        // otherwise look like a leftover of the failed write.
        for (const QString& f : files()) QFile::remove(QDir(folder).filePath(f));
        bool failing = true;
        // Stays installed for both exports of a case and reads "failing" by reference, so the
        // second handler can end the fault from within the prompt.
        rt::setRecordFaultHook([&](const QString& path, rt::RecordOp, int64_t) {
            return failing && path.endsWith(QLatin1String(k.failing)) ? k.number : 0;
        });
        QStringList lines;
        // Abbrechen: nothing is left under either name, nor beside them.
        tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt& p) {
            EXPECT_EQ(p.title, "FEHLER");
            lines = p.lines;
            return platform::Reply{1, {}, false};
        });
        printing::ExportSlipsToDisk(0);
        EXPECT_EQ(lines, QStringList({QString::fromUtf8(k.message)}));
        EXPECT_EQ(core::state().ContinueFlag, 0);
        // Whichever of the two writes fails, the other file must go as well; a header without its
        // data, or data without its header, is not left behind.
        EXPECT_TRUE(files().isEmpty()) << files().join(" ").toStdString();
        // OK: the write is tried again and succeeds.
        core::state().ContinueFlag = -1;
        tp.interaction().expect(platform::PromptKind::Message, [&](const platform::Prompt&) {
            // Switched off only while the message is open, so the success that follows comes from
            // the retry and not from the first attempt.
            failing = false;
            return platform::Reply{0, {}, false};
        });
        printing::ExportSlipsToDisk(0);
        EXPECT_EQ(core::state().ContinueFlag, -1);
        EXPECT_EQ(files(), QStringList({QStringLiteral("G49D0123.SPL"), QStringLiteral("G49D0123.Y49")}));
        // The hook refers to variables of this loop pass and has to be removed before they cease
        // to exist.
        rt::setRecordFaultHook({});
    }
}

TEST_F(SlipExport, AMissingMediumFolderIsReportedWithRetry) {
    ASSERT_TRUE(QDir(folder).removeRecursively());
    tp.interaction().expect(platform::PromptKind::Message, [this](const platform::Prompt& p) {
        EXPECT_EQ(p.lines, QStringList({QStringLiteral("Pfad nicht gefunden (A:)")}));
        QDir().mkpath(folder);
        return platform::Reply{0, {}, false};
    });
    printing::ExportSlipsToDisk(0);
    // Confirms that the message really appeared; the folder is created in its handler, so the
    // files below come from the retry.
    EXPECT_TRUE(tp.interaction().allConsumed());
    EXPECT_EQ(files(), QStringList({QStringLiteral("G49D0123.SPL"), QStringLiteral("G49D0123.Y49")}));
}

TEST_F(SlipExport, AnOwnSystemExportsEverySlipAndSaysWhenItsRowsEndEarly) {
    core::State& c = core::state();
    systems::State& y = systems::state();
    const struct {
        int64_t declared;
        bool notice;
    } cases[] = {{42, false}, {50, true}};
    // The system file holds 42 rows in both cases. Declaring 50 makes the export run out of rows,
    // which it has to report without giving up what it has read.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.declared);
        for (const QString& f : files()) QFile::remove(QDir(folder).filePath(f));
        test::systemSearchFolders();
        test::writeDataFile("00-00042.DAT", test::normalSystem(42));
        c.SystemPath = "00-00042.DAT";
        y.CurrentFileName = "00-00042.DAT";
        // The geometry and the buffer depend on the system chosen just before, and both have to be
        // ready when the file is opened.
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.HeaderRecordCount = 4;
        y.SystemRowCount = k.declared;
        y.SelectionCount = 0;
        c.GamesPerTicket = 12;
        // Needs the row count and the games per ticket set above: 42 rows at 12 per slip take 4
        // slips, 50 take 5. The export has to go through them all and not stop at the current one.
        systems::CalcTicketCount();
        y.FirstPrintGame = 1;
        y.LastPrintGame = int32_t(k.declared);
        core::state().CommandId = 3004;
        QStringList notice;
        if (k.notice)
            tp.interaction().expect(platform::PromptKind::Message, [&notice](const platform::Prompt& p) {
                notice = p.lines;
                return platform::Reply{0, {}, false};
            });
        printing::ExportSlipsToDisk(0);
        EXPECT_TRUE(tp.interaction().allConsumed());
        const printing::SlipExportNames names = printing::SlipExportFileNames();
        const QByteArray data = file(names.base + names.extension);
        // The head claims the declared rows; the games are the 42 the file holds.
        ASSERT_EQ(data.size(), 12 + 42 * 6) << names.base.toStdString();
        // Bytes 8 to 11 hold the length. With 50 declared rows it says 50 * 6 + 12 = 312, while
        // the file has 264 bytes, so the two must not be expected to agree.
        EXPECT_EQ(data.mid(8, 4), le32(int(k.declared) * 6 + 12));
        EXPECT_EQ(data.mid(12, 6), QByteArray::fromHex("010203040506"));
        // The 42 rows end in a slip with 6 games; the setting for full slips must nevertheless be
        // 12 again afterwards.
        EXPECT_EQ(c.GamesPerTicket, 12);
        if (k.notice) {
            EXPECT_EQ(notice,
                      QStringList({QStringLiteral("Unerwartetes Ende der Systemzahlen in Schein 00001\\"),
                                   QString(), QStringLiteral("Exportiert wurden 42 von 50 Reihen.")}));
        }
        // Ends the use of this system before the next pass removes the exported files and opens
        // the system once more.
        systems::FinishTicketSystem(QString());
    }
}

TEST_F(SlipExport, RandomTicketsAndSystemsExportCleanly) {
    // The seed is fixed and the standard lays down the sequence of this generator, so the run
    // number in a message identifies the failing input.
    std::mt19937 rng(4711);
    core::State& c = core::state();
    // 3004 is left out because it needs an opened system file, as set up in the test before.
    const int16_t commands[] = {2001, 2002, 3001, 3002, 3003};
    for (int run = 0; run < 300; ++run) {
        for (const QString& f : files()) QFile::remove(QDir(folder).filePath(f));
        c.TicketNumberText = randomTicket(rng);
        core::state().CommandId = commands[rng() % 5];
        systems::state().FullSystemPlayFlag = rng() % 2;
        // The conversion to int comes before the subtraction because the generator returns
        // unsigned values, which would wrap instead of going negative. The widths run from -5 to
        // 64, past both ends of the valid range.
        c.RowWidth = int16_t(int(rng() % 70) - 5);
        c.GamesPerTicket = int16_t(int(rng() % 20) - 2);
        c.HighestNumber = int16_t(rng() % 90);
        core::state().BankNumberCount = int16_t(int(rng() % 300) - 20);
        c.NumberRange = QString::number(rng() % 100);
        for (auto& pos : c.TicketRows)
            for (auto& n : pos) n = int16_t(int(rng() % 70000) - 35000);
        printing::ExportSlipsToDisk(0);
        ASSERT_EQ(c.ContinueFlag, -1) << run;
        const printing::SlipExportNames names = printing::SlipExportFileNames();
        EXPECT_EQ(file(names.base + QStringLiteral(".SPL")).size(), 510) << run;
        // The export must limit the values in the same way: 17 games of 64 numbers become 14 * 49
        // = 686 bytes after the head, and -2 games leave the bare head of 12.
        const int games = std::clamp<int>(c.GamesPerTicket, 0, 14),
                  width = std::clamp<int>(c.RowWidth, 0, 49);
        const int expected = 12 + (games == 0 ? 0 : systems::state().FullSystemPlayFlag ? 53 : games * width);
        EXPECT_EQ(file(names.base + names.extension).size(), expected) << run;
        // Exactly the pair, whatever the ticket text was: odd characters must neither lead to
        // another folder nor leave extra files.
        EXPECT_EQ(files().size(), 2) << run << " " << files().join(" ").toStdString();
    }
}

}  // namespace
}  // namespace numaris::test
