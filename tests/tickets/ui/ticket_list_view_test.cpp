// "Spielscheindaten &ändern" and "Spielscheine &listen" through the real windows: the number
// dialog, the data dialog and the output window. NUMARIS_SHOTS=folder saves pictures of them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/code_page.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/navigation.h"
#include "shell/state.h"
#include "shell/ui/output_window.h"
#include "support/synthetic_listing.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "systems/patterns.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/ui/personal_data_dialog.h"
#include "tickets/ui/ticket_number_dialog.h"

using namespace numaris;
using tickets::PersonalDataForm;
using tickets::TicketNameRecord;
using tickets::TicketNumberForm;

namespace {

// Pictures are written only when NUMARIS_SHOTS is set and not empty, so an ordinary run leaves no
// files behind. The result of save() is dropped and the folder is not created here: a wrong folder
// gives no picture but no failed test either.
void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

// Builds a record with the layout stored in LOSNAMEN.DAT. The memset to spaces comes first, so
// that text fields not named below, and bytes between fields, have a known content; the byte
// comparison in the first test depends on that.
TicketNameRecord ticket(const char* name, const char* town) {
    TicketNameRecord r{};
    std::memset(&r, ' ', sizeof r);
    r.Marker = 12345;
    r.ConvertedMarker = 12345;
    r.BankMarker = 12345;
    // These have to be cleared by hand, because after the memset they hold the bit pattern of
    // spaces and not zero.
    r.LockMarker = r.LockState = r.CountryMarker = r.SyndicateMarker = r.RemarkMarker = 0;
    r.ExtraGamesMarker = r.Spiel77On = r.Super6On = 0;
    rt::putFixed(r.Name, QString::fromUtf8(name));
    rt::putFixed(r.Street, QStringLiteral("Ring 5"));
    rt::putFixed(r.Land, QStringLiteral("D-"));
    rt::putFixed(r.PostCode, QStringLiteral("50667"));
    rt::putFixed(r.Town, QString::fromUtf8(town));
    rt::putFixed(r.Phone, QStringLiteral("0221-4711"));
    rt::putFixed(r.Bank, QString());
    rt::putFixed(r.BankCode, QString());
    rt::putFixed(r.Account, QString());
    return r;
}

// Ticket n is stored in record n + 1, so ticket 3 comes from record 4. If the file cannot be
// opened the result is empty, which the caller's size check turns into a failure.
QByteArray recordBytes(int n) {
    rt::RecordFile f;
    if (!f.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500)) return {};
    TicketNameRecord r{};
    f.get(n + 1, r);
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof r);
}

// Four tickets with ticket 1 as the current one. Their names are not in alphabetical order, so a
// list sorted by name would start differently from one sorted by number.
class TicketListView : public ::testing::Test {
  protected:
    void SetUp() override {
        systems::InitPatternTables();
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
        const char* names[][2] = {
            {"Meier", "Köln"}, {"Schulz", "Bonn"}, {"Abel", "Aachen"}, {"Zander", "Essen"}};
        rt::RecordFile f;
        ASSERT_TRUE(f.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500));
        for (int n = 1; n <= 4; ++n) {
            ASSERT_TRUE(f.put(n + 1, ticket(names[n - 1][0], names[n - 1][1])));
            // The folder name is the ticket number padded to five digits, 1 giving "00001", the
            // same form that TicketFolder holds below with a backslash at its end.
            QDir().mkpath(test::dataPath(QString::number(n).rightJustified(5, u'0')));
        }
        f.close();
        auto& c = core::state();
        // Has to agree with the four records written above.
        c.HighestTicketNumber = 4;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.DefaultParamsMode = true;
        c.GameSelected = true;
        c.TicketLevel = true;
    }
    // As a member it is constructed before SetUp runs and lives until the test body is done.
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketListView, ChangingDataThroughTheRealDialogsWritesTheRecord) {
    // Makes the answer to one number dialog. Digits and cancel are captured by value because the
    // handler runs later, from inside the menu command, when the arguments are long gone.
    const auto typeNumber = [](const QString& digits, bool cancel) {
        return [digits, cancel](const platform::Prompt& p) {
            tickets::ui::TicketNumberDialog d(*std::any_cast<TicketNumberForm*>(p.context));
            d.show();
            platform::Reply r;
            if (cancel) {
                d.button("EscButton")->click();
                return r;
            }
            d.numberField()->selectAll();
            // Runs the events still pending from show() before the digits go in, so that none of
            // those acts on the field afterwards.
            QApplication::processEvents();
            d.numberField()->setText(digits);
            d.button("OkButton")->click();
            // The answer is the dialog's own result, so a number the dialog refuses reaches the
            // command as not accepted.
            r.accepted = d.result() == QDialog::Accepted;
            return r;
        };
    };
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, typeNumber(QStringLiteral("3"), false));
    QString caption;
    tp.interaction().expectDialog(PersonalDataForm::kDialogName, [&caption](const platform::Prompt& p) {
        // The prompt carries a pointer to the command's own form, so what is entered in this
        // dialog lands in the object the command goes on with. An any_cast to another type would
        // throw.
        tickets::ui::PersonalDataDialog d(*std::any_cast<PersonalDataForm*>(p.context));
        d.show();
        // Qt gives a widget the keyboard focus only in the active window; the setFocus() calls
        // below need this.
        QApplication::setActiveWindow(&d);
        caption = d.windowTitle();
        EXPECT_EQ(d.row(0)->text(), QStringLiteral("Abel"));
        // Typed as a person would: the name, then on to the postcode and the town.
        d.row(0)->setFocus();
        // insert() replaces the selection. Without selectAll() the new name would be added to the
        // "Abel" already there.
        d.row(0)->selectAll();
        d.row(0)->insert(QStringLiteral("Abelmann"));
        d.row(3)->setFocus();
        QApplication::processEvents();
        d.row(3)->selectAll();
        d.row(3)->insert(QStringLiteral("52062"));
        // Takes the focus away from the postcode before OK is pressed. The town itself is not
        // edited, so "Aachen" must survive.
        d.row(4)->setFocus();
        QApplication::processEvents();
        d.remarks()->setPlainText(QStringLiteral("Neue Anschrift"));
        shot(d, "personal_data_end_to_end.png");
        d.okButton()->click();
        platform::Reply r;
        r.accepted = d.result() == QDialog::Accepted;
        EXPECT_TRUE(r.accepted);
        return r;
    });
    // The number dialog comes again; "&Abbrechen" ends the command.
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, typeNumber(QString(), true));
    shell::TopLevel_Click(5);
    // Index 1 is the data change; index 3 below is the list.
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 1);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(caption, QStringLiteral("Spielschein-Daten ändern (Schein 3)"));
    // The expected record comes from the same helper, with only the edits applied: new name, new
    // postcode, and the remark marker going from 0 to 12345 because a remark was entered.
    TicketNameRecord want = ticket("Abelmann", "Aachen");
    rt::putFixed(want.PostCode, QStringLiteral("52062"));
    want.RemarkMarker = 12345;
    const QByteArray got = recordBytes(3);
    const QByteArray expected(reinterpret_cast<const char*>(&want), sizeof want);
    // Stops here on a size difference, so the loop cannot read beyond the shorter array.
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "byte " << i;
    // Editing ticket 3 must not make it the current ticket.
    EXPECT_EQ(core::state().TicketFolder, QStringLiteral("00001\\"));
    EXPECT_EQ(core::state().OutputWindowDepth, 0);
}

TEST_F(TicketListView, AScreenListInTheOutputWindow) {
    shell::ui::installOutputWindows();
    core::state().SafeRedraw = true;  // the boxes keep their pictures: a paint does not restart the page
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
        // This handler fills the form directly and shows no dialog window, so it also has to
        // report the acceptance itself.
        auto& f = *std::any_cast<TicketNumberForm*>(p.context);
        f.setField(QStringLiteral("Alle"));
        f.ok();
        f.ok();
        platform::Reply r;
        r.accepted = true;
        return r;
    });
    QStringList entries;
    tp.interaction().expect(platform::PromptKind::PageWait, [&entries](const platform::Prompt& p) {
        entries = p.lines;
        auto* w = static_cast<shell::ui::OutputWindow*>(core::state().OutputForm->view.get());
        // An ASSERT cannot be used in a lambda that returns a value, hence EXPECT together with
        // the if that guards the pointer.
        EXPECT_NE(w, nullptr);
        if (w) {
            w->resize(1000, 700);
            w->show();
            core::state().OutputForm->notify();
            QApplication::processEvents();
            shot(*w, "ticket_list_screen.png");
        }
        // Escape answers the page wait, so the command can come to its end.
        return test::pageKey(shell::nav_key::Escape)(p);
    });
    shell::TopLevel_Click(5);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 3);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    ASSERT_FALSE(entries.isEmpty());
    // Meier has number 1 and comes first, although Abel would lead a list sorted by name.
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("*    1 Meier")));
}
