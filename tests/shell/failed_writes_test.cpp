// A write of the user's data that fails is reported with the record-file message and stops the
// operation before its next write, wherever the result used to be ignored.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "core/state.h"
#include "core/week_header.h"
#include "draws/draw_week_record.h"
#include "generation/ticket_week_record.h"
#include "generation/week_records.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/error_guard.h"
#include "statistics/partner_analysis.h"
#include "support/test_platform.h"
#include "systems/halvo_files.h"
#include "systems/state.h"
#include "tickets/remarks.h"
#include "tickets/state.h"

using namespace numaris;

namespace {

// Makes one chosen write fail in each of several operations and checks that the user gets the
// record-file message and that no further write follows. A case opens its file under the number
// the operation expects, a fault hook then answers the chosen write with error 61, and RunGuarded
// turns the error into the message. The same hook notes any write that comes after the failure, in
// whichever file. This helper opens a file of the data folder with the given record length.
rt::RecordFile* openData(int number, const char* name, int length) {
    return rt::FileTable::instance().open(number, rt::dataFolder() + u'/' + QString::fromLatin1(name),
                                          length);
}

}  // namespace

TEST(FailedWrites, AreReportedAndStopTheOperationBeforeItsNextWrite) {
    struct Case {
        const char* name;
        const char* file;  // the file whose write fails
        // Choosing a later record shows that the earlier ones pass: with 3, records 1 and 2 are
        // written and the third fails.
        int64_t record;    // the record that fails (0: the first written)
        std::function<void()> setUp;
        std::function<void()> run;
    } const cases[] = {
        {"blank tip records", "LOS.TIP", 3,
         [] {
             ASSERT_NE(openData(tickets::kTipFileNo, "LOS.TIP", generation::kTicketWeekRecordLength),
                       nullptr);
         },
         [] { generation::ClearTicketRecords(8); }},
        {"partner analysis", "PARTNER.DAT", 1,
         [] {
             core::state().HighestNumber = 49;
             ASSERT_NE(openData(statistics::kPartnerFileNo, "PARTNER.DAT", statistics::kPartnerRecordLength),
                       nullptr);
         },
         [] { statistics::StorePartnerAnalysis(); }},
        {"week file header", "LOS.PAR", 1,
         [] {
             ASSERT_NE(openData(tickets::kParFileNo, "LOS.PAR", draws::kDrawWeekRecordLength), nullptr);
             core::state().TicketBaseWeekValid = false;
             core::state().CurrentWeekNumber = 5;
             core::state().CurrentWeekYear = 126;
         },
         [] { core::UpdateHeaderWeek(); }},
        {"halvo relations", "RELAT.DAT", 2,
         [] {
             // WriteRelatRecord is given no file number, so this field has to match the number
             // under which the file is opened on the next line.
             systems::state().RelatFileNo = 11;
             ASSERT_NE(openData(11, "RELAT.DAT", systems::kRelatRecordLength), nullptr);
         },
         [] {
             systems::WriteRelatRecord(1, QStringLiteral("eins"));
             // This is the write that fails. The error has to leave the lambda here; if it were
             // ignored, record 3 would be written and turn up in the list of later writes.
             systems::WriteRelatRecord(2, QStringLiteral("zwei"));
             systems::WriteRelatRecord(3, QStringLiteral("drei"));
         }},
        {"remark", "LOSMEMO.DAT", 0, [] { tickets::state().SelectedNumberText = QStringLiteral("00003"); },
         [] { tickets::StoreRemarks(QStringLiteral("Eine Bemerkung")); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::TestPlatform tp;
        k.setUp();
        // A failed ASSERT in setUp only leaves that lambda, so the test has to stop here itself
        // before it runs with a file that was not opened.
        if (HasFatalFailure()) return;
        const QString file = QString::fromLatin1(k.file);
        bool failed = false;
        std::vector<QString> afterwards;
        // The return value decides about the operation: 0 lets it go on, another number makes it
        // fail with that error.
        rt::setRecordFaultHook([&](const QString& path, rt::RecordOp op, int64_t record) {
            if (op != rt::RecordOp::Write) return 0;
            // Comes before the comparison of file names, so that after the failure writes to other
            // files are noted as well.
            if (failed) {
                afterwards.push_back(path + QStringLiteral(" #") + QString::number(record));
                return 0;
            }
            // The slash makes the whole file name count, so a longer name with the same ending
            // does not match.
            if (!path.endsWith(u'/' + file, Qt::CaseInsensitive) || (k.record != 0 && record != k.record))
                return 0;
            failed = true;
            return 61;
        });
        tp.interaction().expectMessage(QStringLiteral("FEHLER"),
                                       QStringLiteral("Fehler in der Datei '") + file + QStringLiteral("':"),
                                       0);
        EXPECT_FALSE(shell::RunGuarded(QStringLiteral("Test"), k.run));
        // The hook refers to local variables of this pass through the loop, so it has to be
        // removed before they go out of scope.
        rt::setRecordFaultHook({});
        // Proves that the operation reached the chosen write; otherwise the empty list below would
        // mean nothing.
        EXPECT_TRUE(failed);
        EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        EXPECT_EQ(
            tp.interaction().asked().empty() ? QString() : tp.interaction().asked().back().lines.value(1),
            QStringLiteral("Der Datenträger ist voll."));
        // The streamed text is evaluated only when the check fails, and then the list has a first
        // entry.
        EXPECT_TRUE(afterwards.empty()) << afterwards.front().toStdString();
        EXPECT_FALSE(core::state().ProgramEnding);
    }
}
