// The performance table as a command: the system chosen or open, the output of its groups and the
// summary lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>

#include "core/output_form.h"
#include "core/slots.h"
#include "core/standin_log.h"
#include "core/state.h"
#include "draws/state.h"
#include "platform/recording_surface.h"
#include "printing/print_fixture.h"
#include "shell/output_device.h"
#include "shell/print_options.h"
#include "shell/reset_all.h"
#include "shell/state.h"
#include "support/system_files.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/file_dialog.h"
#include "systems/performance_table.h"
#include "systems/state.h"
#include "systems/system_file.h"
#include "systems/system_rows.h"

using namespace numaris;

namespace {

using platform::PromptKind;

// Fixture for running CalcPerformanceTable from start to finish with scripted answers. A test
// queues the dialogs and messages it expects, makes the call, and then checks with allConsumed
// that they were really asked for.
class PerformanceCommand : public test::PrintFixture {
  protected:
    PerformanceCommand() {
        test::systemSearchFolders();
        // Output windows get plain controls built here.
        shell::outputWindowHooks().CreateOutputWindow = [](int16_t) {
            return shell::makeOutputWindowControls();
        };
        core::state().CommandTitle = QStringLiteral("Leistungstabelle Auswahlsystem");
    }

    void options(bool screen, bool printer) {
        // The lambda runs only when the command opens the dialog, after options() has returned, so
        // it captures the two flags by value. It works the dialog through its controller, in the
        // order activate, set the boxes, ok.
        tp.interaction().expectDialog("PrintOptions", [=](const platform::Prompt& p) {
            auto* o = std::any_cast<shell::PrintOptionsController*>(p.context);
            o->activate();
            o->setChecked("ScreenOutputOption", screen);
            o->setChecked("PrinterOutputOption", printer);
            o->ok();
            return platform::Reply{0, {}, true};
        });
    }
    void pages(QStringList* text) {
        tp.interaction().expect(PromptKind::PageWait, [text](const platform::Prompt&) {
            auto* box = dynamic_cast<platform::RecordingSurface*>(core::state().OutputForm->box(0));
            if (box && text) *text += box->page(box->pageCount() - 1).textLines();
            core::state().WaitActive = false;
            return platform::Reply{0, {}, true};
        });
    }
    void openScheme(const QString& stored, int64_t rows = 28, int16_t selection = 8) {
        auto& c = core::state();
        auto& y = systems::state();
        // Path and file name come first, since the file is opened only after them. The name is
        // what follows the last backslash; a path without one is taken whole, because lastIndexOf
        // then gives -1 and mid starts at 0.
        c.SystemPath = stored;
        y.CurrentFileName = stored.mid(stored.lastIndexOf('\\') + 1);
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        // Four records stand before the rows, as randomScheme writes them: NORMAL, NUM49, the AUSW
        // record and the row count. The counts are set by hand here, so the arguments must agree
        // with the file; the defaults fit 6 of 8 numbers, 28 rows.
        y.HeaderRecordCount = 4;
        y.SystemRowCount = rows;
        y.SelectionCount = selection;
        c.RowWidth = 6;
    }
};

// `rows` random rows of 6 of the positions 1..selection, as a scheme.
QByteArray randomScheme(int selection, int rows) {
    QByteArray b = test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) +
                   test::textRecord("AUSW" + QByteArray::number(selection), 6) +
                   test::textRecord(QByteArray::number(rows), 6);
    // The fixed seed gives the same rows on each run with the same standard library.
    std::mt19937 rng(5016);
    for (int r = 0; r < rows; ++r) {
        std::vector<int> all(static_cast<size_t>(selection), 0);
        std::iota(all.begin(), all.end(), 1);
        std::shuffle(all.begin(), all.end(), rng);
        // The first six of the shuffled numbers are a draw without repeats, put in ascending
        // order. This needs a selection of at least 6. Two rows may still turn out equal.
        std::sort(all.begin(), all.begin() + 6);
        b += test::textRow({all[0], all[1], all[2], all[3], all[4], all[5]});
    }
    return b;
}

// A range "lo-hi" in a table column.
bool hasRange(const QString& text) {
    // A compact cell "a-b" between the table's box lines (code page 437).
    return text.contains(QRegularExpression(QStringLiteral("\u00b3\\s*\\d+-\\d+\u00b3")));
}

}  // namespace

TEST_F(PerformanceCommand, LongTablesAskOnceForTheCompactForm) {
    test::writeDataFile("00001\\16-00060.PLH", randomScheme(16, 60));
    constexpr int notAsked = -2;
    struct Case {
        const char* name;
        int button;  // of the question (kEnter: the default), notAsked when it is not asked
        bool compactOption;
        bool ranges;
    };
    const Case cases[] = {{"Kompakt on Enter", test::ScriptedInteraction::kEnter, false, true},
                          {"Detailliert", 1, false, false},
                          {"preset", notAsked, true, true}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // The range search below reads the whole port output, so what the previous case printed
        // must go first.
        tp.ports().clear();
        // A known width to compare with after the run.
        core::state().OutputForm->XPlain.width = 4000;
        openScheme("00001\\16-00060.PLH", 60, 16);
        tp.interaction().expectDialog("PrintOptions", [&t](const platform::Prompt& p) {
            auto* o = std::any_cast<shell::PrintOptionsController*>(p.context);
            o->activate();
            o->setChecked("ScreenOutputOption", false);
            o->setChecked("PrinterOutputOption", true);
            o->setChecked("CompactOption", !t.compactOption);
            o->ok();
            return platform::Reply{0, {}, true};
        });
        if (t.button != notAsked) tp.interaction().expectMessage("HINWEIS", "Zeilen umfassen.", t.button);
        systems::CalcPerformanceTable(0);
        ASSERT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
        const auto& run = systems::performanceState().LastRun;
        // Guards the premise of the test: the random scheme has to yield a table of many patterns.
        ASSERT_GT(run.patternTotal, 200);
        const QString all = QString::fromLatin1(port());
        EXPECT_EQ(hasRange(all), t.ranges);
        if (t.button != notAsked) {
            // The last question asked is the one about the length of the table. The index of a
            // button is the value a case gives as its answer, so 1 is Detailliert.
            const auto& asked = tp.interaction().asked();
            const auto& q = asked.back();
            EXPECT_EQ(q.buttons.value(0), QStringLiteral("&Kompakt"));
            EXPECT_EQ(q.buttons.value(1), QStringLiteral("&Detailliert"));
        }
        // The choice holds for one run only: even after Kompakt the flag is off again.
        EXPECT_FALSE(shell::state().CompactTable);
        // The explanation box is back to its width and hidden.
        EXPECT_EQ(core::state().OutputForm->XPlain.width, 4000);
        EXPECT_FALSE(core::state().OutputForm->XPlain.visible);
    }
}

TEST_F(PerformanceCommand, SchemeOfEightListsItsGroupsAndTheSummary) {
    test::writeDataFile("00001\\08-00028.PLH", test::schemeOfEight());
    openScheme("00001\\08-00028.PLH");
    // On the list printer (the port), where the lines stay readable.
    options(false, true);
    systems::CalcPerformanceTable(0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    const QStringList text = QString::fromLatin1(port()).split(QStringLiteral("\r\n"));
    const auto& run = systems::performanceState().LastRun;
    ASSERT_FALSE(run.groups.empty());
    // Every group of hit sets of the full system 6 of 8 has one pattern or a few; the sums hold.
    for (const auto& g : run.groups) {
        // A hit set falls under exactly one pattern, so the frequencies of a group must add up to
        // its number of hit sets.
        int64_t sum = 0;
        for (const auto& [p, f] : g.patterns) sum += f;
        EXPECT_EQ(sum, g.hitSets);
    }
    const QString all = text.join('\n');
    const int64_t checks = run.rowChecks;
    // Hit sets of 8 numbers: 56 of 3, 70 of 4, 56 of 5 and 28 of 6. Those of 5 are counted once
    // plain and once for each of the 3 numbers left as Zusatzzahl, hence times 4; those of 6 have
    // 2 left, hence times 3. With 28 rows this gives the 434 * 28 = 12152 checks printed below.
    EXPECT_EQ(checks, run.evaluations * 28);
    // Older rules for the current week: no Zusatzzahl groups for 3 and 4 hits; 434 evaluations.
    EXPECT_EQ(run.evaluations, 56 + 70 + 56 * 4 + 28 * 3);
    EXPECT_TRUE(all.contains(QStringLiteral("Gesamtrechenzeit 00:00:00 (Tage/Std:Min:Sek)")))
        << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Insgesamt 12.152 Gewinnauswertungen durchgef")))
        << all.toStdString();
    // With a computing time of zero seconds the average equals the whole count, so the line stays
    // defined.
    EXPECT_TRUE(all.contains(QStringLiteral("Im Durchschnitt 12.152 Systemreihen/Sekunde gepr")))
        << all.toStdString();
    // Highest hit count first, its Zusatzzahl group before the plain one; each group's single
    // pattern covers all its hit sets. The table is boxed in code page 437 characters.
    const QChar v(0xB3);
    const auto row = [&](const char* ascii) { return QString::fromLatin1(ascii).replace(u'|', v); };
    // With 6 hits the 28 rows split into 1 row with 6, 12 with 5 and 15 with 4. If one of the 2
    // remaining numbers is the Zusatzzahl, it stands in 6 of the 12 rows, which gives 6 and 6; the
    // plain group shows 12 in one column.
    const qsizetype g1 = all.indexOf(row("|   6+Z            |  1|    6|     6|     15|    -   |100,00000|"));
    EXPECT_GE(g1, 0) << all.toStdString();
    EXPECT_GT(all.indexOf(row("|     6            |  1|  -  |    12|     15|    -   |100,00000|")), g1);
    EXPECT_TRUE(all.contains(row("|    Gewinnklasse: | I |  II |  III |   IV  |    V   | CHANCEN |")));
    // The last row is followed by the bottom rule.
    const QString bottom =
        QChar(0xC0) + QString(18, QChar(0xC4)) + QChar(0xC1) + QString(3, QChar(0xC4)) + QChar(0xC1);
    // The plain group of 3 hits closes the table: 3 given numbers lie together in C(5,3) = 10 of
    // the rows.
    EXPECT_GT(all.indexOf(bottom),
              all.indexOf(row("|     3            | - |  -  |   -  |   -   |      10|100,00000|")));
    // The state of the run is given back.
    EXPECT_FALSE(core::state().ListOutputMode);
    EXPECT_FALSE(core::state().OwnSystemMode);
    EXPECT_EQ(core::state().RowWidth, 6);
    EXPECT_FALSE(systems::performanceState().Active);
}

TEST_F(PerformanceCommand, NoSelectionNumbersIsReported) {
    test::writeDataFile("00001\\ABC.PLH", test::normalSystem(3));
    // Plays the part of a user who picks a file: it writes the selected system straight into the
    // state, with SelectionCount 0 as the point of the test, sets ContinueFlag and closes the
    // dialog through its controller.
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        auto* d = std::any_cast<systems::FileDialogController*>(p.context);
        auto& y = systems::state();
        core::state().SystemPath = QStringLiteral("00001\\ABC.PLH");
        y.CurrentFileName = QStringLiteral("ABC.PLH");
        y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
        y.SchemeSystem = true;
        y.SelectionCount = 0;
        core::state().ContinueFlag = -1;
        d->CloseDialog();
        return platform::Reply{};
    });
    tp.interaction().expectMessage("HINWEIS", "Es sind keine Auswahlzahlen angegeben!", 0);
    // The argument -1 leads through the file dialog; the tests above pass 0 and use the scheme
    // already open.
    systems::CalcPerformanceTable(-1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().MessageLines[2], QStringLiteral("Kann das nicht berechnen!"));
    // The early way out has to leave the edit mode off as well.
    EXPECT_FALSE(systems::state().SchemeEditMode);
}
