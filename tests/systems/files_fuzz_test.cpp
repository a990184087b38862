// Garbage, truncated and foreign files for the readers of system, selection, lottery-number, value,
// COUNT, RELAT and EXTDIR files: messages or refusals, never a read outside a buffer (the sanitizer
// build runs this too). Random inputs from a fixed seed.
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <random>

#include "core/state.h"
#include "platform/interaction.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/companions.h"
#include "systems/halvo_files.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_open.h"

using namespace numaris;

namespace {

// Answers every message with its first or last button and every dialog with OK.
struct AnyAnswer : platform::Interaction {
    // Borrowed pointer that must be set before the first prompt, because ask() dereferences it
    // straight away. The test hands in its own generator, so each answer also draws from the
    // stream that shapes later inputs: one prompt more or fewer changes everything generated after
    // it.
    std::mt19937* rng = nullptr;
    int asked = 0;
    platform::Reply ask(const platform::Prompt& prompt) override {
        ++asked;
        platform::Reply r;
        // max() turns the -1 of an empty button list into 0. With three buttons the answer is 0 or
        // 2, so a middle button is not exercised.
        r.button = ((*rng)() & 1) ? 0 : std::max(0, int(prompt.buttons.size()) - 1);
        r.accepted = true;
        r.value = int((*rng)() % 10000000);
        return r;
    }
    int noteShown(const platform::Prompt&) override { return 1; }
    void noteClosed(int) override {}
};

QByteArray randomBytes(std::mt19937& rng, int maxLength) {
    std::uniform_int_distribution<int> len(0, maxLength);
    std::uniform_int_distribution<int> kind(0, 3);
    const int n = len(rng);
    QByteArray out;
    // Drawn once per file, not per byte, so a whole file keeps one flavour. A drawn length of 0
    // gives an empty file, which the readers must take as well.
    const int k = kind(rng);
    for (int i = 0; i < n; ++i) {
        switch (k) {
            case 0:
                out += char(rng() & 0xFF);
                break;
            case 1:
                out += char(rng() % 60);  // bytes that look like numbers
                break;
            case 2:
                // Indices 0 to 21 are the written characters and 22 is the literal's closing null,
                // so zero bytes turn up here too. The modulus has to follow any change to the
                // text.
                out += "0123456789 ,\r\n\"ANUMSW-"[rng() % 23];
                break;
            default:
                out += char(' ' + rng() % 64);
                break;
        }
    }
    return out;
}

// A valid file, cut short or with a few bytes changed.
QByteArray mutated(std::mt19937& rng, QByteArray bytes) {
    // The remainder is below the size, so a cut drops at least one byte and may leave nothing. The
    // empty test has to come first, since a modulo by zero is undefined.
    if (!bytes.isEmpty() && (rng() & 1)) bytes.truncate(int(rng() % bytes.size()));
    // 0 to 5 overwrites. They may hit one position twice or write the byte already there, so a
    // sample can stay valid and get past the format checks that random bytes rarely pass.
    const int changes = int(rng() % 6);
    for (int i = 0; i < changes && !bytes.isEmpty(); ++i)
        bytes[int(rng() % bytes.size())] = char(rng() & 0xFF);
    return bytes;
}

QByteArray someSystem(std::mt19937& rng) {
    switch (rng() % 5) {
        case 0:
            return test::textSystem("6AUS10", "NUM49", "AUSW00", "210", 10, 5);
        case 1: {
            QByteArray b = test::binaryRecord("6AUS10", 10) + test::binaryRecord("NUM49", 10) +
                           test::binaryRecord("AUSW00", 10) + test::binaryRecord("FFFFFFFFFF", 10);
            for (int r = 0; r < 4; ++r) b += test::binaryRow({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            return b;
        }
        case 2:
            return test::textSystem("VEW132", "NUM49", "AUSW99", "99999999999", 12, 3);
        case 3:
            return QByteArray("\"010203040506\"\r\n\"0708\"\r\n");
        default:
            return test::textSystem("KOMB01", "NUM45", "AUSW07", "7", 12, 2);
    }
}

}  // namespace

TEST(FilesFuzz, ReadersSurviveGarbage) {
    test::TestPlatform tp;
    std::mt19937 rng(20261227);
    AnyAnswer any;
    any.rng = &rng;
    platform::Interaction* scripted = tp.platform().interaction;
    // The pointer refers to a local object, so the scripted one is kept and put back at the end.
    // `any` is declared after `tp` and is therefore destroyed first.
    tp.platform().interaction = &any;
    test::enterSystemGame(2, 1, 1);
    auto& c = core::state();
    auto& y = systems::state();
    c.TicketFolder = QStringLiteral("00001\\");
    c.SystemDirList[0] = QStringLiteral("00001\\");
    c.SystemDirList[1] = QString();
    QDir(tp.dataDir()).mkpath(QStringLiteral("00001"));

    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        // The state is global and survives from round to round, so the flags are set afresh here
        // and again after several of the readers. -1 is the true value of these int16_t flags.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        c.HighestNumber = (rng() & 3) ? 49 : 45;
        c.OwnSystemMode = rng() % 4 == 0;
        y.ManageSystemsMode = rng() % 5 == 0;
        y.TicketSystemMode = rng() % 5 == 0;
        c.HalvoSystemActive = rng() % 7 == 0;

        // System files.
        const QByteArray file = (rng() & 1) ? randomBytes(rng, 400) : mutated(rng, someSystem(rng));
        test::writeDataFile(QStringLiteral("FUZZ.DAT"), file);
        c.SystemPath = QStringLiteral("FUZZ.DAT");
        QString folder;
        systems::SplitFilePath(c.SystemPath, folder);
        // Chosen without looking at the file: a binary row of ten numbers may meet a width of 3 or
        // 14, so record geometry and content disagree on purpose.
        c.RowWidth = int16_t(1 + rng() % 14);
        y.BinaryFormat = rng() % 3 == 0;
        y.QuotedRows = false;
        y.SchemeSystem = rng() & 1;
        // These calls take no arguments and work from the state, so width and format flags have to
        // be set before them, and the geometry and buffer come before the file is opened.
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.SystemRefused = int16_t((rng() & 1) ? -1 : 0);
        systems::OpenSystem(y.SystemRefused, int16_t((rng() & 1) ? -1 : 0), int16_t((rng() & 1) ? -1 : 0));
        c.ContinueFlag = -1;
        // Keeps the check loop below inside `row`, whose 50 elements allow indices 1 to 49,
        // whatever width is in the state after opening.
        c.RowWidth = int16_t(std::clamp<int>(c.RowWidth, 1, 49));
        std::array<int16_t, 50> row{};
        // Runs from -1 past the four rows of the binary sample. `index` is a fresh copy in each
        // pass, so the call cannot disturb the loop counter.
        for (int32_t i = -1; i < 8; ++i) {
            int32_t index = i;
            int16_t ok = 0;
            QString invalid;
            systems::ReadSystemRow(row, index, ok, invalid, int16_t((rng() & 1) ? -1 : 0));
            // Values are judged only when the reader reports the row as good.
            for (int p = 1; p <= c.RowWidth && ok == -1; ++p) ASSERT_LE(row[size_t(p)], 255);
        }
        systems::CloseSystemFile();

        // Selection numbers.
        test::writeDataFile(QStringLiteral("00001\\FUZZ.EZA"), randomBytes(rng, 120));
        // The second argument runs from -5 to 64, so negative, zero and overlarge values all
        // occur.
        systems::ReadSelectionNumbers(QStringLiteral("00001\\FUZZ.EZA"), int16_t(int(rng() % 70) - 5),
                                      c.NumberPool);
        // Holds for the entire pool, however little the file supplied. 0 is allowed, and the upper
        // limit is the 45 or 49 drawn for this round.
        for (int16_t v : c.NumberPool) ASSERT_TRUE(v >= 0 && v <= c.HighestNumber);
        c.ContinueFlag = -1;

        // Lottery numbers.
        c.GermanStateActive = rng() & 1;
        c.ExtraLottery1Played = rng() & 1;
        c.ExtraLottery2Played = rng() & 1;
        test::writeDataFile(QStringLiteral("00001\\FUZZ.LOT"), randomBytes(rng, 80));
        y.LosFilePath = QStringLiteral("00001\\FUZZ.LOT");
        systems::OpenLosFile();
        y.LosRecordNo = int32_t(rng() % 8) - 1;
        y.LosNumberCountStep = int32_t(rng() % 3) - 1;
        // Filled directly instead of from the file, so the parser sees bytes unrelated to
        // FUZZ.LOT. The record number is -1 to 6 and the step -1 to 1.
        y.LosBuffer = randomBytes(rng, 20);
        QString text;
        QString spiel77;
        QString super6;
        systems::ParseLosRecord(text, spiel77, super6);
        systems::ReadLosRecord(spiel77, super6);
        core::state().PrintTicketIndex = int32_t(rng() % 6);
        systems::ReadTicketLosRow();
        systems::CloseLosFile(0);

        // EXTDIR.DAT.
        c.SystemDirCount = 1;
        test::writeDataFile(QStringLiteral("EXTDIR.DAT"), randomBytes(rng, 60));
        int16_t missing = 0;
        systems::ReadExtDirFile(QString(), -1, int16_t((rng() & 1) ? -1 : 0), missing);
        // The count starts at 1 in each round, and no file content may push it above 3.
        ASSERT_LE(c.SystemDirCount, 3);
        c.ContinueFlag = -1;

        // Value, COUNT and RELAT files.
        test::writeDataFile(systems::GetHalvoValueName(), randomBytes(rng, 300));
        systems::AccessValueFile(int16_t(rng() % 2));
        c.ContinueFlag = -1;
        test::writeDataFile(QStringLiteral("00001\\") + systems::GetHalvoCountName(), randomBytes(rng, 300));
        core::state().CompareThreshold = int32_t(rng() % 5) - 1;
        int16_t valid = 0;
        systems::AccessCountFile(-1, -1, valid);
        test::writeDataFile(QStringLiteral("00001\\") + systems::GetHalvoRelatName(), randomBytes(rng, 300));
        // Emptied so that information kept from the previous round cannot stand in for the file
        // just written.
        y.RelatInfoCache = {};
        y.CurrentFileName =
            (rng() & 1) ? QStringLiteral("00-HALVO001.DAT") : QStringLiteral("00-HALVO000.DAT");
        y.GuaranteeSystemName = false;
        int16_t pattern = 0;
        systems::GetSubSystemInfo(text, pattern);
    }
    // Guards the test itself: if no reader ever asked anything in 400 rounds, the message paths
    // were not reached.
    EXPECT_GT(any.asked, 0);
    tp.platform().interaction = scripted;
}
