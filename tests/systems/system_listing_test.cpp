// Listing the rows of the current system on the printer.
#include "systems/system_listing.h"

#include <gtest/gtest.h>

#include "core/dialog_controls.h"
#include "core/state.h"
#include "printing/print_fixture.h"
#include "support/system_files.h"
#include "systems/state.h"
#include "systems/system_file.h"

namespace numaris::test {
namespace {

// Prints the rows of a system file through ListSystemRows and checks the bytes that reach the
// printer port, then the captions of the output options. The fixture's openSystem writes a file
// and sets by hand the state that the listing reads, without going through the full opening of a
// system. A test calls it first, lists the rows, and then looks at the port and at ContinueFlag,
// which tells how the listing ended.
class SystemListing : public PrintFixture {
  protected:
    void openSystem(const QString& name, int rows) {
        enterSystemGame(1, 1, 1);
        auto& c = core::state();
        auto& y = systems::state();
        c.TicketFolder = "00001\\";
        // With 0 rows the file has no bytes at all, not even header records; this is the case of a
        // system not yet defined.
        writeDataFile(name, rows > 0
                                ? textSystem("NORMAL", "NUM49", "AUSW00", QByteArray::number(rows), 6, rows)
                                : QByteArray());
        c.SystemPath = name;
        y.CurrentFileName = name;
        c.SystemName = name.left(name.indexOf('.'));
        // The record geometry comes first, then the buffer, then the file, the same order in which
        // the tests for opening a system set up their files.
        systems::SetRecordGeometry();
        systems::SizeRecordBuffer();
        systems::OpenSystemFile();
        y.HeaderRecordCount = 4;
        y.SystemRowCount = rows;
        c.NumbersPerTip = 6;
        y.ReadySystemEditMode = true;
        c.OwnSystemMode = true;
        core::state().ScreenOutput = false;
        core::state().PrinterRequested = true;
        // Set to -1 beforehand so that a change is visible: a finished listing leaves 0, while the
        // empty file leaves -1.
        c.ContinueFlag = -1;
    }
};

TEST_F(SystemListing, RowsNumberedRightAligned) {
    openSystem("07-AUSWAHL.DAT", 42);
    systems::ListSystemRows();
    QByteArray out = port();
    EXPECT_TRUE(out.contains("Spiele f\x81r System '07-AUSWAHL' (42 Spiele)")) << out.left(400).constData();
    // The number column is two blanks plus the digits of the last row: 4 places for 42 rows, 6
    // places for 1234 rows, so row 1 gets three or five blanks.
    EXPECT_TRUE(out.contains("\r\n   1:  1, 2, 3, 4, 5, 6\r\n"));
    EXPECT_TRUE(out.contains("\r\n  42:  1, 2, 3, 4, 5, 6\r\n"));
    EXPECT_EQ(core::state().ContinueFlag, 0);

    // Empties the port so that the checks below see the second listing alone.
    tp.ports().clear();
    openSystem("00-01234.DAT", 1234);
    systems::ListSystemRows();
    out = port();
    EXPECT_TRUE(out.contains("\r\n     1:  1, 2, 3, 4, 5, 6\r\n"));
    EXPECT_TRUE(out.contains("\r\n  1234:  1, 2, 3, 4, 5, 6\r\n"));
    // Counts the rows without their numbers, so a row lost or printed twice anywhere in the long
    // listing shows up.
    EXPECT_EQ(out.count(":  1, 2, 3, 4, 5, 6"), 1234);
}

TEST_F(SystemListing, AnEmptyFileIsNotDefinedYet) {
    openSystem("00-00000.DAT", 0);
    core::state().CommandTitle = "Spielfertiges System bearbeiten";
    tp.interaction().expectMessage("HINWEIS", "Spielfertiges System noch nicht definiert!", 0);
    systems::ListSystemRows();
    EXPECT_TRUE(port().isEmpty());
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

// The list forms' two outputs are named also where the option table stays empty (Poland,
// Euro-Lotto): the screen ticked, the printer not.
TEST_F(SystemListing, TheOutputOptionsAreNamedInEveryCountry) {
    for (bool emptyTable : {false, true}) {
        SCOPED_TRACE(emptyTable ? "Poland" : "Germany");
        core::state().OwnSystemMode = true;
        core::state().PolandOrEuroActive = emptyTable;
        // Both captions start with a text that belongs to neither output, so the names expected
        // below must have been put there by SetOutputOptions.
        core::state().OptionCaptions[0] = core::state().OptionCaptions[1] = QStringLiteral("&Zusatzzahl");
        core::ControlTable form;
        for (const char* n : {"OptionFrame", "OptionExplain"})
            form.add(QString::fromLatin1(n), core::ControlTable::labelProps());
        for (const char* n : {"OutputOption(0)", "OutputOption(1)"})
            form.add(QString::fromLatin1(n), core::ControlTable::optionProps());
        systems::SetOutputOptions(form);
        EXPECT_EQ(form.caption("OutputOption(0)"), QStringLiteral("Ausgabe auf &Drucker"));
        EXPECT_EQ(form.caption("OutputOption(1)"), QStringLiteral("Ausgabe auf Bildschi&rm"));
        EXPECT_FALSE(form.checked("OutputOption(0)"));
        EXPECT_TRUE(form.checked("OutputOption(1)"));
    }
}

}  // namespace
}  // namespace numaris::test
