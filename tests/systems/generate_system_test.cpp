// Generating the rows of a ready system into its file.
#include "systems/generate_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <algorithm>
#include <csignal>
#include <memory>
#include <set>

#include "core/state.h"
#include "generation/state.h"
#include "platform/recording_surface.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/row_keys.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

class GenerateSystem : public ::testing::Test {
  protected:
    test::TestPlatform tp;

    // An own ready system of 6 aus 49 with one row, opened as the grid has it open.
    void openSystem(int64_t wanted, int banks = 0) {
        test::enterSystemGame(1, 1, 1);
        auto& c = core::state();
        auto& y = systems::state();
        c.TicketFolder = "00001\\";
        test::writeDataFile("00001\\EIGEN.DAT", test::textSystem("NORMAL", "NUM49", "AUSW00", "1", 6, 1));
        c.SystemPath = "00001\\EIGEN.DAT";
        y.CurrentFileName = "EIGEN.DAT";
        c.SystemName = "EIGEN";
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.HeaderRecordCount = 4;
        y.SystemRowCount = 1;
        c.HighestNumber = 49;
        c.RowWidth = c.NumbersPerTip = 6;
        y.ReadySystemEditMode = true;
        y.GridBusy = true;  // the grid runs the generation: no question about the old rows
        c.OwnSystemMode = true;
        c.ContinueFlag = -1;
        core::state().BankNumberCount = int16_t(banks);
        y.BankSystemRowCount = systems::bankSystemRowCount(49, 6, banks);
        y.GenerateRowCount = int32_t(wanted);
        y.DeclaredRowCount = wanted;
    }

    // The files in the system's folder: a rewrite leaves nothing beside the system.
    QStringList folderFiles() const {
        return QDir(tp.dataDir() + QStringLiteral("/00001")).entryList(QDir::Files | QDir::Hidden);
    }

    // After a failed rewrite: the old system file as it was, still open and counted as before, and
    // nothing of the run is claimed.
    void expectOldSystemKept(const QByteArray& old, const QStringList& files) {
        auto& y = systems::state();
        EXPECT_EQ(core::state().ContinueFlag, 0);
        EXPECT_FALSE(core::state().GenerateMode);
        EXPECT_EQ(y.SystemRowCount, 1);
        EXPECT_EQ(y.HeaderRecordCount, 4);
        ASSERT_TRUE(y.SystemFileOpen);
        EXPECT_EQ(systems::readSystemBytes(1, int32_t(old.size())), old);
        systems::CloseSystemFile();
        EXPECT_EQ(test::readDataFile("00001\\EIGEN.DAT"), old);
        EXPECT_EQ(folderFiles(), files);
    }

    // The rows of the file after the header, as texts.
    std::vector<QByteArray> rows() {
        systems::CloseSystemFile();
        const QList<QByteArray> lines = test::readDataFile("00001\\EIGEN.DAT").split('\n');
        std::vector<QByteArray> out;
        for (qsizetype i = 4; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty())
                out.push_back(lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0));
        return out;
    }
};

TEST_F(GenerateSystem, RandomWithoutDuplicatesEndsSortedAndUnique) {
    openSystem(500);
    tp.interaction().expectMessage("HINWEIS", "", 1);  // "&Zufällig generieren"
    tp.interaction().expectMessage("HINWEIS", "Doppelbelegungen vermeiden?", 0);
    systems::GenerateSystemRows();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const auto r = rows();
    ASSERT_EQ(r.size(), 500u);
    EXPECT_EQ(std::set<QByteArray>(r.begin(), r.end()).size(), 500u);
    EXPECT_TRUE(std::is_sorted(r.begin(), r.end()));
    EXPECT_EQ(systems::state().SystemRowCount, 500);
    EXPECT_EQ(systems::state().DeclaredRowCount, 500);
    const QByteArray file = test::readDataFile("00001\\EIGEN.DAT");
    EXPECT_TRUE(file.left(200).contains("500")) << file.left(200).constData();
}

TEST_F(GenerateSystem, TheWholeFullSystemOfBankRowsWithoutAQuestion) {
    // Three banks: C(46, 3) = 15,180 rows allowed; asking for all of them walks the full system
    // unasked.
    openSystem(15180, 3);
    auto& y = systems::state();
    y.BankNumbers[1] = 3;
    y.BankNumbers[2] = 44;
    y.BankNumbers[3] = 45;
    systems::GenerateSystemRows();
    EXPECT_TRUE(tp.interaction().asked().empty());
    const auto r = rows();
    ASSERT_EQ(r.size(), 15180u);
    EXPECT_EQ(std::set<QByteArray>(r.begin(), r.end()).size(), 15180u);
    EXPECT_EQ(r.front(), QByteArray(" 1, 2, 3, 4,44,45"));
    EXPECT_EQ(r.back(), QByteArray(" 3,44,45,47,48,49"));
    EXPECT_EQ(y.SystemRowCount, 15180);
}

TEST_F(GenerateSystem, SystematicStepsThroughTheFullSystem) {
    openSystem(1000);
    tp.interaction().expectMessage("HINWEIS", "", 0);  // "Aus &Vollsystem generieren"
    systems::GenerateSystemRows();
    EXPECT_EQ(shell::state().StepWidth, 13983);
    const auto r = rows();
    ASSERT_EQ(r.size(), 1000u);
    EXPECT_EQ(r.front(), QByteArray(" 1, 2, 3, 4, 5, 6"));
    EXPECT_EQ(r.back(), QByteArray("44,45,46,47,48,49"));
    EXPECT_EQ(std::set<QByteArray>(r.begin(), r.end()).size(), 1000u);
}

TEST_F(GenerateSystem, CancelledMethodQuestionGeneratesNothing) {
    openSystem(10);
    tp.interaction().expectMessage("HINWEIS", "", 2);
    systems::GenerateSystemRows();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    EXPECT_FALSE(core::state().GenerateMode);
    EXPECT_EQ(rows().size(), 1u);  // the old row stays
}

TEST_F(GenerateSystem, HalvoRowOnALimitIsAccepted) {
    openSystem(0);
    auto& c = core::state();
    auto& y = systems::state();
    c.HalvoSystemActive = true;
    c.NotHalvoSystem = false;
    c.HighestNumber = 8;
    y.BankSystemRowCount = systems::bankSystemRowCount(8, 6, 0);
    // Halvo values: number i is worth i; 1..6 sums to 21, the lowest row.
    for (int i = 1; i <= 8; ++i) y.BankNumbers[size_t(i)] = int16_t(i);
    y.HalvoLowerLimit = 21;
    y.HalvoUpperLimit = 22;
    y.GenerateRowCount = 28;
    systems::GenerateSystemRows();
    tp.interaction().dropPending();
    // 21 (1..6) and 22 (1..5,7) lie on or within the limits.
    EXPECT_EQ(y.HalvoAcceptedRows, 2);
    EXPECT_EQ(y.GenerateRowCount, 2);
}

TEST_F(GenerateSystem, FindDuplicateRowSkipsTheGivenRow) {
    openSystem(0);
    auto& c = core::state();
    for (int i = 1; i <= 6; ++i) c.CurrentRow[size_t(i)] = int16_t(i);
    std::array<int16_t, 51> buffer{};
    int16_t result = 5;
    systems::FindDuplicateRow(buffer, 0, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(systems::state().CurrentGame, 1);
    systems::FindDuplicateRow(buffer, 1, result);
    EXPECT_EQ(result, -1);
}

// The grid's progress box shows the running count right-aligned in its blank field after
// "Generiere Spiel ", the rest of the line behind it; it ends at the rows written.
TEST_F(GenerateSystem, TheProgressBoxCountsTheRowsWritten) {
    openSystem(5000);
    auto surface = std::make_shared<platform::RecordingSurface>(8000, 1300);
    auto& box = generation::serviceState().GridProgressBox;
    box.box.surface = surface;
    box.box.width = 8000;
    box.box.height = 1300;
    box.formWidth = 9000;
    box.formHeight = 6000;
    box.hasButton = true;
    tp.interaction().expectMessage("HINWEIS", "", 0);  // "Aus &Vollsystem generieren"
    systems::GenerateSystemRows();
    EXPECT_EQ(core::state().MessageLines[2], QStringLiteral("Generiere Spiel        von  5.000"));
    std::vector<QString> counts;
    double labelEnd = 0;
    for (const auto& run : surface->page(0).runs) {
        if (run.text.startsWith(QLatin1String("Generiere Spiel ")))
            labelEnd = run.x + surface->textWidth("Generiere Spiel ");
        if (run.text.endsWith(QLatin1String(" von  5.000")) && !run.text.startsWith(u'G')) {
            counts.push_back(run.text);
            EXPECT_NEAR(run.x, labelEnd, 1.0);
        }
    }
    ASSERT_GE(counts.size(), 2u);
    EXPECT_EQ(counts.front(), QStringLiteral(" 1.023 von  5.000"));
    EXPECT_EQ(counts.back(), QStringLiteral(" 5.000 von  5.000"));
    // Each count first clears the field and the rest of its line: the box prints transparently.
    const auto& lines = surface->page(0).lines;
    EXPECT_GE(std::count_if(lines.begin(), lines.end(), [](const platform::LineRun& l) { return l.filled; }),
              ptrdiff_t(counts.size()));
    box = core::ProgressBox{};
}

// A generation broken off keeps the rows it wrote; the header's row count then says how many
// there are, not how many were asked for.
TEST_F(GenerateSystem, ABrokenOffGenerationDeclaresTheRowsItWrote) {
    struct Case {
        const char* name;
        int method;  // the button of the method question: 0 from the full system, 1 at random
    };
    for (const Case& k : {Case{"full system", 0}, Case{"random", 1}}) {
        SCOPED_TRACE(k.name);
        openSystem(5000);
        core::state().CommandTitle = QStringLiteral("Spielfertiges System bearbeiten");
        tp.interaction().expectMessage("HINWEIS", "", k.method);
        if (k.method == 1) tp.interaction().expectMessage("HINWEIS", "Doppelbelegungen vermeiden?", 1);
        tp.interaction().expectMessage("Spielfertiges System bearbeiten", "Bearbeitung abbrechen?", 0);
        core::state().AbortRequested = -1;  // "&Abbrechen" of the progress box, pressed at once
        systems::GenerateSystemRows();
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        auto& y = systems::state();
        const int64_t written = y.SystemRowCount;
        EXPECT_GT(written, 0);
        EXPECT_LT(written, 5000);
        EXPECT_EQ(y.DeclaredRowCount, written);
        EXPECT_EQ(y.FileRowCount, written);
        const auto r = rows();
        EXPECT_EQ(int64_t(r.size()), written);
        const QList<QByteArray> lines = test::readDataFile("00001\\EIGEN.DAT").split('\n');
        ASSERT_GT(lines.size(), 4);
        EXPECT_EQ(lines[3].trimmed(), QByteArray::number(written));
    }
}

// A write that fails anywhere in a generation (the k-th write of the run, k = 1 .. all of them)
// leaves the old system byte for byte and open, nothing beside it, and says which file failed.
TEST_F(GenerateSystem, AFailedWriteKeepsTheOldSystemWhole) {
    const auto writesOfARun = [this](const std::function<int()>& fault) {
        openSystem(20);
        tp.interaction().expectMessage("HINWEIS", "", 0);  // "Aus &Vollsystem generieren"
        rt::setRecordFaultHook([fault](const QString& path, rt::RecordOp op, int64_t) {
            return op == rt::RecordOp::Write && path.contains(QLatin1String("EIGEN.DAT")) ? fault() : 0;
        });
    };
    int total = 0;
    writesOfARun([&total] { return ++total, 0; });
    systems::GenerateSystemRows();
    rt::setRecordFaultHook({});
    ASSERT_EQ(rows().size(), 20u);
    // The check before the rewrite, four header records and twenty rows.
    ASSERT_EQ(total, 25);
    for (int k = 1; k <= total; ++k) {
        SCOPED_TRACE(k);
        int writes = 0;
        writesOfARun([&writes, k] { return ++writes == k ? 61 : 0; });
        const QByteArray old = test::readDataFile("00001\\EIGEN.DAT");
        const QStringList files = folderFiles();
        // The first write asked for is the new file's own, before any byte of it.
        tp.interaction().expectMessage(
            "FEHLER", k == 1 ? "Die Datei kann nicht geschrieben werden." : "Der Datenträger ist voll.", 0);
        systems::GenerateSystemRows();
        rt::setRecordFaultHook({});
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(tp.interaction().asked().back().lines.value(0),
                  QStringLiteral("Fehler in der Datei '00001/EIGEN.DAT':"));
        EXPECT_EQ(writes, k);  // nothing written after the failure
        expectOldSystemKept(old, files);
    }
}

// A generation broken off is a complete, shorter system: its row count is the last write, and when
// that fails the old system stays.
TEST_F(GenerateSystem, ABrokenOffGenerationWhoseRowCountFailsKeepsTheOldSystem) {
    openSystem(5000);
    const QByteArray old = test::readDataFile("00001\\EIGEN.DAT");
    const QStringList files = folderFiles();
    core::state().CommandTitle = QStringLiteral("Spielfertiges System bearbeiten");
    tp.interaction().expectMessage("HINWEIS", "", 0);
    tp.interaction().expectMessage("Spielfertiges System bearbeiten", "Bearbeitung abbrechen?", 0);
    tp.interaction().expectMessage("FEHLER", "Die Datei ist schreibgeschützt.", 0);
    core::state().AbortRequested = -1;
    int countRecords = 0;
    rt::setRecordFaultHook([&countRecords](const QString& path, rt::RecordOp op, int64_t record) {
        // Record 4 is written twice: with the count asked for, then with the rows written.
        return op == rt::RecordOp::Write && path.contains(QLatin1String("EIGEN.DAT.")) && record == 4 &&
                       ++countRecords == 2
                   ? 70
                   : 0;
    });
    systems::GenerateSystemRows();
    rt::setRecordFaultHook({});
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(countRecords, 2);
    expectOldSystemKept(old, files);
}

// A real full disk, as the file system reports it: the file may not grow past a limit.
TEST_F(GenerateSystem, ARealWriteErrorKeepsTheOldSystemWhole) {
    openSystem(500);
    const QByteArray old = test::readDataFile("00001\\EIGEN.DAT");
    const QStringList files = folderFiles();
    tp.interaction().expectMessage("HINWEIS", "", 0);
    tp.interaction().expectMessage("FEHLER", "aufgetreten!", 0);  // the file's own error text
    tp.interaction().expectMessage("FEHLER", "Der Datenträger ist voll.", 0);
    rlimit kept{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &kept), 0);
    rlimit small = kept;
    small.rlim_cur = 4096;  // the old file fits, 500 new rows do not
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    systems::GenerateSystemRows();
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, previous);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    expectOldSystemKept(old, files);
}

// A complete generation replaces the system and leaves nothing beside it.
TEST_F(GenerateSystem, ACompleteGenerationLeavesNothingBesideTheSystem) {
    openSystem(300);
    const QStringList files = folderFiles();
    tp.interaction().expectMessage("HINWEIS", "", 0);
    systems::GenerateSystemRows();
    EXPECT_EQ(core::state().ContinueFlag, -1);
    ASSERT_TRUE(systems::state().SystemFileOpen);
    EXPECT_EQ(systems::state().SystemFile->size(), test::readDataFile("00001\\EIGEN.DAT").size());
    EXPECT_EQ(rows().size(), 300u);
    EXPECT_EQ(folderFiles(), files);
}

}  // namespace
