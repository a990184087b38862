// The list commands 4011 and 4017 through the command frame and the result analysis run, against a
// data folder with a week file, the draw history and a ticket with tips.
#include <gtest/gtest.h>

#include <QFile>
#include <QVariantMap>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/caches.h"
#include "draws/draw_week_record.h"
#include "draws/history_test_setup.h"
#include "draws/state.h"
#include "generation/ticket_week_record.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "statistics/statistics_record.h"
#include "support/history_fixture.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "support/ticket_fixture.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/tip_file.h"

using namespace numaris;
using platform::PromptKind;
using platform::Reply;

namespace {

// Years are counted from 1900, so 126 is 2026 and shows up as "26" in the expected texts.
constexpr int16_t kYear = 126;

// Fixture for both command tests. SetUp puts the week file and the draw history on disk, and a
// test adds a ticket if it needs one. Then open() loads the files into the shared state. The
// expected prompts have to be queued before run(), because the command asks them while it runs.
class ListCommands : public ::testing::Test {
  public:
    void SetUp() override {
        test::enterHistoryGame(kYear, 52);
        auto& c = core::state();
        c.GameSelected = true;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.HighestTicketNumber = 1;
        c.PlayExtraLottery1 = c.PlayExtraLottery2 = false;
        c.InternalVersion = QStringLiteral("3.1.0");
        draws::serviceState().LoadHistoryExtras = false;
        writeWeekFile(51);
        // The history covers weeks 1 to 51, the same weeks as the week file. The sixth number is 6
        // + w % 40 and so stays between 6 and 45, clear of the fixed 1 to 5. The Superzahl is w %
        // 10, which lets a test tell weeks apart: week 51 has 17 as its sixth number and Superzahl
        // 1.
        test::HistoryFixture his(kYear, 1, kYear, 51, false);
        for (int16_t w = 1; w <= 51; ++w)
            his.addDraw(kYear, w, {1, 2, 3, 4, 5, uint8_t(6 + w % 40), 0}, w % 10);
    }

    static QString par() { return core::GetDataFileName(QStringLiteral("PAR")); }
    // The folder has to agree with TicketFolder from SetUp, since the ticket is written under this
    // name and opened through that field.
    static QString tipName() {
        return QStringLiteral("00001/") + core::GetDataFileName(QStringLiteral("STD"));
    }

    void writeWeekFile(int16_t last) {
        test::writeWeekFile(par(), kYear, last, [](int16_t w) {
            draws::DrawWeekRecord r{};
            rt::putFixed(r.WeekText, core::weekFieldText(w));
            rt::putFixed(r.YearText, core::recordYearText(kYear));
            return r;
        });
    }

    // Tips from week 40 of 2026: each week its row.
    void writeTicket(const std::vector<std::pair<int16_t, QByteArray>>& weeks) {
        // The header names week 40 as the first and the last list entry as the last week. The list
        // therefore must not be empty and has to end with its highest week.
        test::writeTipHeader(tipName(), QStringLiteral("49STDS"), kYear, 40, weeks.back().first);
        for (const auto& [w, row] : weeks) {
            generation::TicketWeekRecord r = test::tipWeekRecord(kYear, w);
            r.RunMarker = 0;
            r.Factor3 = 0;
            r.StakeFactorMarker = 0;
            r.NumbersPerTip = 6;
            r.SystemNumber = 0;
            // Copies exactly six bytes, one per number, so a row has to hold at least six.
            std::memcpy(r.Rows, row.constData(), 6);
            // Week 40 goes to record 3 and week 43 to record 6. A week before 40 would land below
            // the first tip record.
            test::putRecordBytes(tipName(), 320, w - 40 + 3, rt::recordToBytes(r));
        }
    }

    // Call this after the files are written. ReopenParFile is set first so that OpenTicketFiles
    // runs with it, and TipFilePath is filled before OpenTipFile. A failed ASSERT leaves this
    // method but not the calling test.
    void open() {
        auto& c = core::state();
        c.ReopenParFile = true;
        tickets::OpenTicketFiles(0);
        ASSERT_EQ(c.ContinueFlag, -1);
        draws::LoadHisCache();
        tickets::state().TipFilePath = tickets::GetTicketFilePath(c.TicketFolder);
        tickets::OpenTipFile(c.TicketFolder, 0);
    }

    void expectWeeks(const QString& from, const QString& to) {
        // The handler runs later, inside run(), when the arguments of this call may be gone.
        // Capturing by value keeps copies of both week texts.
        tp.interaction().expectDialog(QStringLiteral("WeekInput"), [=](const platform::Prompt& p) {
            QVariantMap answer;
            // An empty from accepts the weeks the dialog itself proposes.
            answer.insert(QStringLiteral("weeks"),
                          from.isEmpty() ? p.value : QVariant(QStringList{from, to}));
            answer.insert(QStringLiteral("screen"), true);
            answer.insert(QStringLiteral("printer"), false);
            // This ticket, game form and game type: the boxes "Alle ..." cleared.
            for (const char* range : {"tickets", "gameForms", "gameTypes"})
                answer.insert(QString::fromLatin1(range), QVariantList{1, 1});
            return Reply{0, answer, true};
        });
    }
    // A page wait: the page's index entries and first list position noted, then on.
    void expectPage() {
        tp.interaction().expect(PromptKind::PageWait, [this](const platform::Prompt&) {
            const auto& sh = shell::state();
            QStringList heads;
            for (int i = 1; i < int(core::state().HeadLines.size()) && i <= core::state().LineCount; ++i)
                heads << core::state().HeadLines.at(i);
            pageHeads << heads.join(u'|');
            for (int i = 1; i <= sh.HeadingCount && size_t(i) < sh.HeadingTexts.size(); ++i)
                headings << sh.HeadingTexts[size_t(i)];
            core::state().WaitActive = false;
            return Reply{0, {}, true};
        });
    }
    // A prompt that was queued but not asked fails the test here, so a page too few is noticed as
    // well.
    void run(int16_t id) {
        shell::RunCommandById(id, 0);
        EXPECT_TRUE(tp.interaction().allConsumed()) << qPrintable(tp.interaction().pending());
    }

    test::TestPlatform tp;
    QStringList pageHeads, headings;
};

const QByteArray rowA("\x01\x02\x03\x04\x05\x06", 6);
const QByteArray rowB("\x07\x08\x09\x0a\x0b\x0c", 6);

TEST_F(ListCommands, GeneratedGamesShowOneBlockAPageAndTheOverview) {
    // Weeks 40 to 42 share one row and are listed as a single block. Week 43 differs and starts a
    // second one, hence two page waits before the closing message.
    writeTicket({{40, rowA}, {41, rowA}, {42, rowA}, {43, rowB}});
    open();
    expectWeeks(QString(), QString());
    expectPage();
    expectPage();
    QStringList overview;
    tp.interaction().expect(PromptKind::Message, [&](const platform::Prompt& p) {
        overview = p.lines;
        return Reply{0, {}, false};
    });
    run(4011);
    ASSERT_EQ(pageHeads.size(), 2) << qPrintable(pageHeads.join(u'\n'));
    EXPECT_TRUE(pageHeads[0].startsWith(QStringLiteral("Spiele von Woche 40/"))) << qPrintable(pageHeads[0]);
    EXPECT_TRUE(pageHeads[0].contains(QString::fromUtf8("Spiele für Wochen 40/26 bis 42/26, Samstag, ")))
        << qPrintable(pageHeads[0]);
    EXPECT_TRUE(pageHeads[1].contains(QString::fromUtf8("Spiele für Woche 43/26, Samstag, ")))
        << qPrintable(pageHeads[1]);
    const QString text = overview.join(u'\n');
    EXPECT_TRUE(text.contains(QString::fromUtf8("Insgesamt Spiele für 4 Wochen ausgegeben.")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Gesamteinsatz = "))) << qPrintable(text);
    // The slot of the normal games keeps the last block.
    const auto& slot = tickets::state().CurrentTicketRecord.FormSlotsA[0];
    EXPECT_EQ(slot.Marker, 12345);
    // Text2 holds week and year, here 43 and 26. The length of 4 is given because the comparison
    // must not depend on a terminating zero.
    EXPECT_EQ(QByteArray(slot.Text2, 4), QByteArray("4326"));
}

TEST_F(ListCommands, DrawListIndexesItsWeeks) {
    open();
    expectWeeks(QStringLiteral("49/26"), QStringLiteral("51/26"));
    expectPage();
    run(4017);
    // Weeks 49, 50 and 51 give three index entries. The last one is week 51, whose Superzahl is 51
    // % 10 = 1.
    ASSERT_EQ(headings.size(), 3) << qPrintable(headings.join(u'\n'));
    EXPECT_TRUE(headings[0].startsWith(QStringLiteral("   Ziehung 49/26 vom Samstag, 05.12.26 ")))
        << qPrintable(headings[0]);
    EXPECT_TRUE(headings[2].contains(QStringLiteral("Superzahl: 1"))) << qPrintable(headings[2]);
}

}  // namespace
