// The fakes other tests build on: timers, ports, printers.
#include <gtest/gtest.h>

#include <QIODevice>
#include <QTimeZone>
#include <ctime>

#include "support/test_platform.h"

using namespace numaris;

// Time passes for the fakes only inside advance(), which runs the timers that fall due in order of
// due time across timers, so the one-shot's 250 lands between the repeating timer's 200 and 300.
TEST(FakeTimers, FireOnlyWhenTheClockIsAdvancedOneShotAndRepeating) {
    test::TestPlatform tp;
    auto repeating = platform::get().timers->create();
    auto once = platform::get().timers->create();
    std::vector<QString> fired;
    repeating->setInterval(100);
    repeating->onTimeout = [&] { fired.push_back(QStringLiteral("r%1").arg(tp.timers().elapsed())); };
    once->setInterval(250);
    once->singleShot = true;
    once->onTimeout = [&] { fired.push_back(QStringLiteral("o%1").arg(tp.timers().elapsed())); };
    repeating->start();
    once->start();
    EXPECT_EQ(tp.timers().activeCount(), 2);
    EXPECT_TRUE(fired.empty());

    const QDateTime before = tp.clock().now();
    // 99 ms is one short of the first due time. The following 301 bring the total to exactly 400,
    // and r400 must be in the list, so a timer due at the very end of an advance still fires.
    tp.timers().advance(99);
    EXPECT_TRUE(fired.empty());
    tp.timers().advance(301);
    EXPECT_EQ(fired, (std::vector<QString>{"r100", "r200", "o250", "r300", "r400"}));
    // A one-shot becomes inactive by firing, without a stop(), which takes the active count from 2
    // to 1.
    EXPECT_FALSE(once->isActive());
    EXPECT_EQ(tp.timers().activeCount(), 1);
    EXPECT_EQ(before.msecsTo(tp.clock().now()), 400);  // the test clock moves with the timers

    // Left running, the timer would fire ten more times in these 1000 ms.
    repeating->stop();
    tp.timers().advance(1000);
    EXPECT_EQ(fired.size(), 5u);
}

TEST(FakeTimers, HandlerMayStopRestartOrDestroyItsTimer) {
    test::TestPlatform tp;
    auto t = platform::get().timers->create();
    int n = 0;
    t->setInterval(10);
    // The third call destroys the timer whose handler is still running, so the fake must not touch
    // the timer after the handler returns. That happens at 30 ms, and the other 70 ms of the
    // advance find no timer left.
    t->onTimeout = [&] {
        if (++n == 3) t.reset();
    };
    t->start();
    tp.timers().advance(100);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(tp.timers().count(), 0);

    auto s = platform::get().timers->create();
    int m = 0;
    s->setInterval(50);
    // A restart inside the handler counts from the firing's own due time, not from the end of the
    // advance. The next one would be due at 110, past the 100 advanced, so m stays at 3.
    s->onTimeout = [&] {
        ++m;
        s->stop();
        s->setInterval(20);
        s->start();  // due again 20 ms after this firing
    };
    s->start();
    tp.timers().advance(100);  // 50, 70, 90
    EXPECT_EQ(m, 3);
}

TEST(FakePorts, AcceptOnlyLpt1To3AndKeepBytesExactly) {
    test::TestPlatform tp;
    for (const char* bad : {"LPT4", "COM1", "PRN", "", "../LPT1", "LPT"}) {
        EXPECT_EQ(platform::get().ports->open(QString::fromLatin1(bad)), nullptr) << bad;
    }
    // The seven bytes are ESC, '@', blank, 'A', 0xE4, CR and LF. A change of line ends or of
    // character set on the way would show in the comparison below.
    const QByteArray first("\x1b@ A\xe4\r\n", 7);
    {
        auto dev = platform::get().ports->open(QStringLiteral("lpt1"));
        ASSERT_NE(dev, nullptr);
        dev->write(first);
    }
    {
        // Opening the port again, in another spelling, must add to the earlier bytes and not start
        // afresh.
        auto dev = platform::get().ports->open(QStringLiteral("LPT1"));
        dev->write("\f\r");
    }
    EXPECT_EQ(tp.ports().bytes(QStringLiteral("LPT1")), first + QByteArray("\f\r"));
    EXPECT_TRUE(tp.ports().bytes(QStringLiteral("LPT2")).isEmpty());
}

TEST(FakePrinters, JobsKeepTheirPagesAfterTheSurfaceIsGone) {
    test::TestPlatform tp;
    EXPECT_EQ(platform::get().printers->names().last(), QStringLiteral("PDF-Datei"));
    {
        auto s = platform::get().printers->open(QStringLiteral("Testdrucker"), {}, QStringLiteral("Liste"));
        ASSERT_NE(s, nullptr);
        s->print(QStringLiteral("Seite 1"));
        s->newPage();
        // With false the line stays open, so the next print joins it and both calls give the one
        // line "Seite 2".
        s->print(QStringLiteral("Seite "), false);
        s->print(QStringLiteral("2"));
        s->endDoc();
    }
    // A refused printer gives null and leaves no job behind; the count below stays at 1.
    EXPECT_EQ(platform::get().printers->open(QStringLiteral("Unbekannt"), {}, QString()), nullptr);
    ASSERT_EQ(tp.printers().jobs().size(), 1u);
    const auto& job = tp.printers().jobs()[0];
    EXPECT_EQ(job.documentName, QStringLiteral("Liste"));
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.page(0).textLines(), QStringList{QStringLiteral("Seite 1")});
    EXPECT_EQ(job.page(1).textLines(), QStringList{QStringLiteral("Seite 2")});
    EXPECT_TRUE(job.recording->ended);
}

TEST(FakeRegistry, KnowsTheOwnerAndKeepsTypes) {
    test::TestPlatform tp;
    const QString cv = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion");
    EXPECT_EQ(platform::get().registry->value(cv, QStringLiteral("RegisteredOwner"))->text(),
              QStringLiteral("Max Mustermann"));
    tp.registry().setDword(QStringLiteral("HKEY_CURRENT_USER\\X"), QStringLiteral("N"), 7);
    // The lookup ignores case, as the test above it does not show, and finds the DWORD. The
    // missing result comes from its type, since a DWORD is not handed out as a string.
    EXPECT_EQ(tp.registry().stringValue(QStringLiteral("hkey_current_user\\x"), QStringLiteral("n")),
              std::nullopt);
    EXPECT_EQ(
        platform::get().registry->value(QStringLiteral("HKEY_CURRENT_USER\\X"), QStringLiteral("N"))->dword(),
        7u);
}

// Seeds taken from the test clock (epoch milliseconds) must not depend on the zone the tests run in:
// the clock reads 10:00 in Berlin under any TZ.
TEST(FakeClock, ReadsTheSameInstantUnderAnyTimeZone) {
    // TZ belongs to the whole process and has to be put back for later tests. qgetenv gives an
    // empty array for an unset variable too, so an empty one is restored by unsetting it.
    const QByteArray kept = qgetenv("TZ");
    // Berlin is one hour ahead of UTC in December, so 10:00 there is 09:00 UTC.
    const qint64 berlin10 = QDateTime(QDate(2026, 12, 21), QTime(9, 0), Qt::UTC).toMSecsSinceEpoch();
    for (const char* zone : {"UTC", "America/New_York", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        // The C library takes up a changed TZ through tzset().
        tzset();
        test::TestPlatform tp;
        EXPECT_EQ(tp.clock().now().toMSecsSinceEpoch(), berlin10);
        // A clock giving local time would read 18:00 under Asia/Tokyo here.
        EXPECT_EQ(tp.clock().now().time(), QTime(10, 0));
        tp.clock().set(QDateTime(QDate(2026, 12, 24), QTime(18, 30)));
        EXPECT_EQ(tp.clock().now().toString(QStringLiteral("dd.MM. hh:mm")), QStringLiteral("24.12. 18:30"));
    }
    if (kept.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", kept);
    tzset();
}
