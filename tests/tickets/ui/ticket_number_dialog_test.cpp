/*
 * Checks the ticket number dialog as a real widget over a data folder that holds one ticket. The
 * first test sets the command state, then builds and loads a form, and looks at which frames and
 * buttons the widget shows for it. The second goes through the menu command, answers its dialog
 * and follows the new ticket into memory, folder and parameter file. The command state is global,
 * so it has to be in place before the form is loaded and must be put back between rounds.
 */
#include "tickets/ui/ticket_number_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <cstring>

#include "core/state.h"
#include "core/winpar.h"
#include "runtime/record_file.h"
#include "shell/menu_handlers.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"
#include "tickets/records.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using tickets::TicketNumberForm;

namespace {

// Writes ticket 1 into record 2, one above its number, and creates its folder. The function has to
// return void for the ASSERT macros, and a failing one leaves only this function, not its caller.
void putTicket1() {
    tickets::TicketNameRecord r{};
    std::memset(&r, ' ', sizeof r);
    r.Marker = 12345;
    r.ConvertedMarker = 12345;
    r.LockMarker = r.LockState = r.CountryMarker = r.SyndicateMarker = r.RemarkMarker = 0;
    std::memcpy(r.Name, "Meier", 5);
    std::memcpy(r.Land, "D-", 2);
    rt::RecordFile f;
    ASSERT_TRUE(f.open(test::dataPath(QStringLiteral("LOSNAMEN.DAT")), 500));
    ASSERT_TRUE(f.put(2, r));
    QDir().mkpath(test::dataPath(QStringLiteral("00001")));
}

// Does nothing unless NUMARIS_SHOTS names a folder; a picture that cannot be saved does not fail
// the test.
void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

// The highest number is 1, so ticket 2 is the first one that does not exist yet.
class NumberDialogView : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::writeWinPar(test::repairedWinParRecord()));
        putTicket1();
        auto& c = core::state();
        c.HighestTicketNumber = 1;
        c.TicketFolder = QStringLiteral("00001\\");
        c.TicketNumberText = QStringLiteral(" 1");
        c.DefaultParamsMode = true;
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(NumberDialogView, TheThreeFormsOfTheDialog) {
    auto& c = core::state();
    struct Case {
        const char* what;
        int16_t command;
        bool list, remove;
        const char* shownFrame;
        const char* file;
    } cases[] = {
        {"ticket", 6001, false, false, "NameDisplayFrame", "ticket_number.png"},
        {"list", 6004, true, false, "SortFrame", "ticket_number_list.png"},
        {"delete", 6003, false, true, "TypeFrame", "ticket_number_delete.png"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // All three settings are written in each round, so the list flag of one case cannot leak
        // into the delete case after it.
        core::state().CommandId = k.command;
        c.ListRequest = k.list;
        tickets::state().DeleteMode = k.remove;
        TicketNumberForm form;
        form.load();
        form.setField(QStringLiteral("1"));
        tickets::ui::TicketNumberDialog d(form);
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Spielschein-Nummer eingeben"));
        QWidget* frame = d.findChild<QWidget*>(QString::fromLatin1(k.shownFrame));
        // A renamed frame ends the test here instead of crashing on the null pointer below.
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        // isVisible() is true only when the parents are shown as well, so these checks make sense
        // only after show().
        EXPECT_EQ(d.findChild<QWidget*>("OutputOptionsFrame")->isVisible(), k.list);
        EXPECT_EQ(d.findChild<QWidget*>("CountryFrame")->isVisible(), k.remove);
        EXPECT_FALSE(d.button("Digit(10)")->isVisible());
        EXPECT_TRUE(d.button("Digit(7)")->isVisible());
        // Of the three commands only 6001 lies below 6003, so the button for a new ticket is
        // expected in the first case alone.
        EXPECT_EQ(d.button("NewScheinButton")->isVisible(), k.command < 6003);
        EXPECT_TRUE(d.findChild<QWidget*>("NameDisplay")->property("text").toString().startsWith("Meier"));
        shot(d, k.file);
        d.button("EscButton")->click();
        EXPECT_EQ(c.ContinueFlag, 0);
        // Cancelling has set the flag to 0; the next round must start from -1 again, or its own
        // check would prove nothing.
        c.ContinueFlag = -1;
    }
}

// "Spielschein &wechseln" from the main window's menu, through the real dialog.
TEST_F(NumberDialogView, SwitchingCreatesTicketTwo) {
    auto& c = core::state();
    c.GameSelected = true;
    tp.interaction().expectDialog(TicketNumberForm::kDialogName, [](const platform::Prompt& p) {
        tickets::ui::TicketNumberDialog d(*std::any_cast<TicketNumberForm*>(p.context));
        d.show();
        // Clears the field first: the expected text is "2" alone, with nothing left in front of
        // it.
        d.button("Digit(14)")->click();  // "C"
        d.button("Digit(2)")->click();
        EXPECT_EQ(d.numberField()->text(), QStringLiteral("2"));
        d.button("OkButton")->click();
        EXPECT_FALSE(d.isVisible());
        platform::Reply r;
        // The dialog has closed itself, but its result can still be read.
        r.accepted = d.result() == QDialog::Accepted;
        return r;
    });
    tp.interaction().expectMessage("HINWEIS", "Spielschein Nummer 2 existiert noch nicht!", 0);
    tp.interaction().expectMessage("", "Spielschein 2 hat folgende Spiele:", 0);
    shell::TopLevel_Click(5);
    shell::RunMenuItem(QStringLiteral("BearbeitenSub"), 0);
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    // The switch has to show in three places: the folder in memory, the directory on disk and the
    // number saved in the parameter record.
    EXPECT_EQ(c.TicketFolder, QStringLiteral("00002\\"));
    EXPECT_TRUE(QFileInfo(test::dataPath(QStringLiteral("00002"))).isDir());
    EXPECT_EQ(test::readWinPar().CurrentTicketNumber, 2);
}
