// The system file dialog as a controller: set-up per function, the search choices, the list, the
// directories and the external system folder, taking a system.
#include "systems/file_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/state.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "systems/system_dirs.h"

using namespace numaris;
using core::ControlProp;

namespace {

// Seven selection numbers in the layout of an EZA file: one per line, with a blank line as the
// end. The scheme and guarantee systems below get them as their companion file.
const QByteArray kSeven = "3\r\n9\r\n17\r\n22\r\n31\r\n40\r\n48\r\n\r\n";

// Drives the controller without a window: the tests call its event methods and read back the
// control properties it keeps. An empty control name stands for the form itself.
struct Dialog {
    systems::FileDialogController d;
    void open() {
        // The shared state must be prepared before this point, because the form is laid out for
        // the function it finds there.
        d.load();
        d.visible = true;
        d.activate();
    }
    bool shown(const char* c) const { return d.controls.get(c, ControlProp::Visible).toBool(); }
    bool enabled(const char* c) const { return d.controls.get(c, ControlProp::Enabled).toBool(); }
    int left(const char* c) const { return d.controls.get(c, ControlProp::Left).toInt(); }
    int width() const { return d.controls.get("", ControlProp::Width).toInt(); }
    QString text() const { return d.controls.get("AuswahlList", ControlProp::Value).toString(); }
    // Sends one change per keystroke, so typing alle reports a, al, all and alle. Text that the
    // dialog writes into the box is not fed back into the sequence.
    void type(const QString& t) {
        QString s;
        for (QChar ch : t) {
            s += ch;
            d.auswahlChange(s);
        }
    }
};

// A scheme function outside the own-system functions (an evaluation of the ticket's systems).
void schemeFunction() {
    test::systemSearchFolders();
    core::state().CommandTitle = "Ziehungsvergleich";
    systems::state().SchemeSystem = true;
}

}  // namespace

TEST(FileDialog, LayoutPerFunction) {
    test::TestPlatform tp;
    schemeFunction();
    Dialog scheme;
    scheme.open();
    EXPECT_EQ(scheme.d.controls.caption(""), "Systemauswahl für 'Ziehungsvergleich'");
    EXPECT_TRUE(scheme.shown("AuswahlList"));
    EXPECT_EQ(scheme.text(), "Alle");
    // No guarantee system found: both boxes stay hidden although a scheme is wanted.
    EXPECT_FALSE(scheme.shown("WarrantyCombo"));
    EXPECT_FALSE(scheme.shown("BankzahlenCombo"));
    EXPECT_FALSE(scheme.shown("NewButton"));
    EXPECT_EQ(scheme.d.focused, "AuswahlList");
    EXPECT_EQ(scheme.d.controls.caption("OkButton"), "&Ok");
    EXPECT_EQ(scheme.d.controls.caption("OrigButton"), "&Urzustand");

    // A ready-system function: no selection count, the buttons right of the directory list.
    auto& y = systems::state();
    auto& c = core::state();
    c.OwnSystemMode = true;
    y.ReadySystemEditMode = true;
    y.SchemeSystem = false;
    // The second dialog is set up from the changed state, while the first keeps its own controls.
    // Both stay alive so that their widths can be compared.
    Dialog ready;
    ready.open();
    EXPECT_FALSE(ready.shown("AuswahlList"));
    EXPECT_EQ(ready.left("OkButton"), ready.left("DirList") + 2600 + 200);
    EXPECT_LT(ready.width(), scheme.width());
    EXPECT_TRUE(ready.shown("SpieleList"));
    EXPECT_EQ(ready.d.controls.get("SpielePanel", ControlProp::Top),
              ready.d.controls.get("AuswahlPanel", ControlProp::Top));
    EXPECT_TRUE(ready.shown("NewButton"));
    EXPECT_EQ(ready.d.controls.caption("NewButton"), " &Neu anlegen");
    EXPECT_TRUE(ready.shown("DeleteButton"));
    EXPECT_EQ(ready.d.GetEditExtension(), ".DAT");
    EXPECT_EQ(systems::FileDialogController::GetTypeChoiceHint(),
              "Nach Auswahl des System-Typ's 'Ok' anklicken.");
}

TEST(FileDialog, DirectoryModeSetUp) {
    test::TestPlatform tp;
    schemeFunction();
    core::state().DirectorySetMode = true;
    core::state().OwnSystemMode = true;
    systems::state().SchemeSystem = false;
    test::writeDataFile("00001\\X.DAT", test::normalSystem(2));
    Dialog g;
    g.open();
    EXPECT_FALSE(g.enabled("FilePanel"));
    EXPECT_TRUE(g.shown("RangeFrame"));
    EXPECT_EQ(g.d.controls.get("RangeOption(0)", ControlProp::Value).toInt(), -1);
    EXPECT_EQ(g.d.controls.caption("RangeOption(0)"), "&Lokal (Schein 00001)");
    EXPECT_EQ(g.d.focused, "DirList");
    EXPECT_EQ(g.d.controls.caption(""), "Verzeichnisauswahl für 'Ziehungsvergleich'");
    EXPECT_EQ(g.d.dirPath, "00001\\");
    // Files are listed only after a directory is opened, and never stay selected.
    EXPECT_EQ(g.d.fileLines(), QStringList{"Kein System gefunden"});
    // -1 is no list entry; it stands for the directory that is already open, here the ticket
    // folder.
    g.d.dirListOpen(-1);
    ASSERT_EQ(g.d.fileLines().size(), 1);
    EXPECT_EQ(g.d.fileLines()[0], "+X");  // no kind text in an own-system function
    g.d.fileListSelect(0);
    EXPECT_EQ(g.d.fileListIndex, -1);
    tp.interaction().expectMessage("HINWEIS", "kann keine Datei selektiert werden", 0);
    // A double click would otherwise take the file and close the dialog. In directory mode it
    // brings the message and the dialog stays open.
    g.d.fileListDoubleClick(0);
    EXPECT_TRUE(g.d.visible);
    EXPECT_TRUE(g.d.MessageShown);
}

TEST(FileDialog, SelectionCountEntry) {
    test::TestPlatform tp;
    schemeFunction();
    Dialog g;
    g.open();
    auto& y = systems::state();
    g.d.auswahlGotFocus();
    g.type("alle");
    EXPECT_EQ(g.text(), "Alle");
    EXPECT_TRUE(y.AllSelectionCounts);
    // An empty box means no selection count and also turns SchemeSystem off. The star is short for
    // Alle and turns it on again.
    g.d.auswahlChange("");
    EXPECT_EQ(g.text(), "Keine");
    EXPECT_FALSE(y.SchemeSystem);
    g.d.auswahlChange("*");
    EXPECT_EQ(g.text(), "Alle");
    EXPECT_TRUE(y.SchemeSystem);

    // "1" waits, "12" is complete and searches.
    g.d.auswahlChange("1");
    EXPECT_TRUE(g.d.SelectionCountChanged);
    g.d.auswahlChange("12");
    EXPECT_FALSE(g.d.SelectionCountChanged);
    EXPECT_EQ(y.SelectionCount, 12);
    g.d.auswahlChange("8");  // 8 >= 7: at once
    EXPECT_FALSE(g.d.SelectionCountChanged);
    EXPECT_EQ(y.SystemFamilyPattern, "08.*");

    // 5 with six numbers a game: the message, then 7.
    g.d.auswahlChange("5");
    EXPECT_TRUE(g.d.SelectionCountChanged);
    tp.interaction().expectMessage("FEHLER", "Auswahl-Zahlen muß zwischen 7 und 49 liegen!", 0);
    // 5 is too small for six numbers a game and was left waiting, so it is checked when the box
    // loses the focus. After the message the lowest valid count, 7, takes its place and goes into
    // the search pattern as 07.
    g.d.auswahlLostFocus();
    EXPECT_EQ(g.text(), "7");
    EXPECT_EQ(y.SelectionCount, 7);
    EXPECT_EQ(y.SystemFamilyPattern, "07.*");
    EXPECT_TRUE(tp.interaction().allConsumed());
}

TEST(FileDialog, SpinCycle) {
    test::TestPlatform tp;
    schemeFunction();
    Dialog g;
    g.open();
    // The steps run in a ring: Keine, Alle, 7 to 49 and back to Keine. The position starts at
    // Keine although the box shows Alle, so the first step up arrives at Alle.
    g.d.auswahlGotFocus();  // SpinValue 0: "Keine"
    struct Step {
        int step;
        const char* text;
    } const up[] = {{1, "Alle"},  {1, "7"},      {1, "8"},   {-1, "7"},
                    {-1, "Alle"}, {-1, "Keine"}, {-1, "49"}, {1, "Keine"}};
    for (const Step& s : up) {
        g.d.StepSelectionCount(s.step);
        EXPECT_EQ(g.text(), s.text);
    }
    // An own-system scheme function never reaches "Keine".
    core::state().OwnSystemMode = true;
    g.d.SchemeChosen = true;
    // With Keine taken out of the ring, 49 and Alle are neighbours in both directions.
    g.d.auswahlChange("49");
    g.d.StepSelectionCount(1);
    EXPECT_EQ(g.text(), "Alle");
    g.d.StepSelectionCount(-1);
    EXPECT_EQ(g.text(), "49");
}

TEST(FileDialog, PatternsExtensionsAndGuaranteeBoxes) {
    test::TestPlatform tp;
    schemeFunction();
    test::writeDataFile("SYSTEM07.3_4", test::guaranteeFile(1, 7));
    // The selection numbers of a guarantee system lie in the ticket folder under a derived name:
    // SYSTEM becomes EZA___ and GAR_ becomes EZA_, while the rest of the name stays.
    test::writeDataFile("00001\\EZA___07.3_4", kSeven);
    QTemporaryDir outside;
    QDir().mkpath(outside.path());
    QFile f(outside.path() + "/GAR_1.B10");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(test::guaranteeFile(2, 14));
    f.close();
    test::writeDataFile("00001\\EZA_1.B10", kSeven);
    auto& c = core::state();
    c.SystemDirList[2] = systems::storedDirPath(outside.path());
    c.SystemDirCount = 2;
    core::state().StatisticsCommand = true;  // a catalogue search, not the ticket's systems
    Dialog g;
    g.open();
    auto& y = systems::state();
    EXPECT_EQ(y.SystemFamilyPattern, "*.*");
    EXPECT_EQ(y.GarFamilyPattern, "*.?*");
    EXPECT_TRUE(g.shown("WarrantyCombo"));
    EXPECT_TRUE(g.shown("BankzahlenCombo"));
    EXPECT_EQ(g.d.controls.items("WarrantyCombo").value(3), "3 aus 4");
    // The first character tells where a system lies: = for the data folder, a space for an
    // external folder, and + for the ticket folder in other tests. GAR_1.B10 is listed as 10
    // numbers, 3 aus 4 and 1 bank number.
    EXPECT_EQ(g.d.fileLines(),
              (QStringList{"=System_07 / 3 aus 4 (Normal)", "  System_10 / 3 aus 4 / 1 B (Normal)"}));
    EXPECT_EQ(y.SearchExtensions, (QStringList{".DAT", ".SPF", ".PL*"}));

    g.d.auswahlChange("8");
    g.d.warrantyClick(3);
    EXPECT_FALSE(g.enabled("NewButton"));
    g.d.bankClick(2);
    // There is one pattern for each way of naming files. Count 8, 3 aus 4 and one bank number give
    // 08.3_4 for SYSTEM files and 1.B08 for GAR files, where the letter B carries the guarantee.
    EXPECT_EQ(y.SystemFamilyPattern, "08.3_4");
    EXPECT_EQ(y.GarFamilyPattern, "1.B08");
    g.d.warrantyClick(1);  // "Keine"
    EXPECT_FALSE(g.enabled("BankzahlenCombo"));
    EXPECT_FALSE(y.GuaranteeWanted);

    // Ctrl held in the box: the list is emptied, releasing Ctrl searches once.
    g.d.auswahlChange("*");
    g.d.warrantyClick(0);
    g.d.bankClick(0);
    ASSERT_EQ(g.d.fileLines().size(), 2);
    g.d.warrantyCtrl(true);
    g.d.warrantyClick(3);
    EXPECT_TRUE(g.d.fileLines().isEmpty());
    g.d.warrantyCtrl(false);
    // Both files are 3 aus 4 systems, so the search that was held back finds the same two lines
    // for entry 3.
    EXPECT_EQ(g.d.fileLines().size(), 2);
}

TEST(FileDialog, TheTicketsSystemsAndTheList) {
    test::TestPlatform tp;
    schemeFunction();
    core::state().MaxTipsPerTicket = 12;
    test::writeDataFile("00001\\07-00120.PLH", test::schemeSystem(7, 3));
    test::writeDataFile("00001\\07-00120.EZA", kSeven);
    test::writeDataFile("READY.DAT", test::normalSystem(4));
    test::writeDataFile("B.DAT", test::normalSystem(5));
    test::writeDataFile("C.DAT", test::normalSystem(6));
    Dialog g;
    g.open();
    EXPECT_TRUE(systems::state().TicketSystemsMode);
    EXPECT_EQ(g.d.controls.caption("FileLabel"), "&Systeme (Spielbereit: 4)");
    EXPECT_EQ(g.d.fileLines().value(0), "+07-00120 (Schema)");
    EXPECT_EQ(g.d.fileLines().value(1), "=B (Spielfertig)");

    // A click shows the information but keeps SelectionCount 0.
    g.d.fileListSelect(0);
    EXPECT_TRUE(g.shown("XPlain"));
    EXPECT_TRUE(g.d.controls.caption("XPlain").startsWith(" 7 Auswahl-Zahlen"));
    // A click previews a system without taking its count. SelectionCount becomes 7 only when OK is
    // clicked at the end of the test.
    EXPECT_EQ(systems::state().SelectionCount, 0);
    EXPECT_EQ(g.d.dirPath, "00001\\");

    // Ctrl: Down three times shows nothing, releasing Ctrl shows the third entry.
    g.d.fileListCtrl(true);
    for (int i = 1; i <= 3; ++i) {
        g.d.fileListSelect(i);
        EXPECT_FALSE(g.shown("XPlain"));
    }
    g.d.fileListCtrl(false);
    EXPECT_TRUE(g.shown("XPlain"));
    EXPECT_EQ(core::state().SystemPath, "READY.DAT");

    // A chosen directory lists only its systems.
    g.d.openDirectory("00001\\");
    g.d.dirListOpen(-1);
    EXPECT_EQ(g.d.fileLines(), QStringList{"+07-00120 (Schema)"});
    EXPECT_EQ(g.d.controls.caption("FileLabel"), "&Systeme (Spielbereit: 1)");

    // Urzustand brings back all folders.
    g.d.origClick();
    EXPECT_EQ(g.d.fileLines().size(), 4);

    // OK on the scheme takes it with its count.
    g.d.fileListSelect(0);
    g.d.okClick();
    EXPECT_FALSE(g.d.visible);
    auto& y = systems::state();
    EXPECT_EQ(y.CurrentFileName, "07-00120.PLH");
    EXPECT_EQ(core::state().SystemPath, "00001\\07-00120.PLH");
    EXPECT_EQ(y.SelectionCount, 7);
    EXPECT_TRUE(y.SchemeSystem);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

TEST(FileDialog, ExternalDirectoryScopes) {
    test::TestPlatform tp;
    schemeFunction();
    auto& c = core::state();
    c.DirectorySetMode = true;
    c.OwnSystemMode = true;
    systems::state().SchemeSystem = false;
    QDir().mkpath(rt::dataFolder() + "/SYSTEME");
    QTemporaryDir outside;
    {
        // Each dialog has its own block, so it is gone before the next one opens and starts from
        // the stored directory.
        Dialog g;
        g.open();
        // Inside the data folder: stored relative, in the ticket's EXTDIR.DAT.
        g.d.openDirectory("SYSTEME\\");
        g.d.dirListClick(-1);
        g.d.okClick();
        EXPECT_EQ(test::readDataFile("00001\\EXTDIR.DAT"), "SYSTEME\\\r\n");
        EXPECT_EQ(c.SystemDirList[2], "SYSTEME\\");
    }
    {
        Dialog g;
        g.open();
        EXPECT_EQ(g.d.dirPath, "SYSTEME\\");
        g.d.rangeOptionClick(1);  // the program's scope had no folder yet: the ticket folder is shown
        g.d.openDirectory(systems::storedDirPath(outside.path()));
        g.d.dirListClick(-1);
        g.d.okClick();
        const QByteArray stored = test::readDataFile("EXTDIR.DAT");
        // A folder outside the data folder is stored as an absolute path with a leading backslash,
        // unlike the relative SYSTEME entry above.
        EXPECT_TRUE(stored.startsWith("\\")) << stored.constData();
        EXPECT_EQ(QString::fromLatin1(stored.trimmed()), systems::storedDirPath(outside.path()));
    }
    // After a restart both are found again.
    c.SystemDirCount = 1;
    c.SystemDirList[2] = c.SystemDirList[3] = QString();
    int16_t missing = 0;
    systems::ReadExtDirFile(QString(), -1, -1, missing);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(c.SystemDirList[2], "SYSTEME\\");
    EXPECT_EQ(c.SystemDirList[3], systems::storedDirPath(outside.path()));
    {
        // Löschen removes the setting of the scope.
        Dialog g;
        g.open();
        // The dialog opens in the ticket's scope, so it is the ticket's file that goes, and the
        // directory falls back to the ticket folder.
        g.d.DeleteButton_Click();
        EXPECT_FALSE(rt::fileExists(rt::resolvePath("00001\\EXTDIR.DAT")));
        EXPECT_EQ(g.d.dirPath, "00001\\");
    }
}

TEST(FileDialog, AnUnreadableDriveIsReported) {
    test::TestPlatform tp;
    schemeFunction();
    Dialog g;
    g.open();
    // The two lists run in parallel: an index picks the path to open from drives and the name used
    // in the message from driveCaptions.
    g.d.drives = {QString(), "\\NO\\SUCH\\ROOT\\"};
    g.d.driveCaptions = {"Datenordner", "/no/such/root"};
    tp.interaction().expectMessage("FEHLER", "Fehler bei der Anwahl von Laufwerk /no/such/root!", 0);
    g.d.driveChange(1);
    // The failed change is undone, so the dialog does not stay on a drive that it cannot list.
    EXPECT_EQ(g.d.driveIndex, 0);
    EXPECT_TRUE(g.d.MessageShown);
}

TEST(FileDialog, EscAndTheDialogThroughTheSeam) {
    test::TestPlatform tp;
    schemeFunction();
    test::writeDataFile("READY.DAT", test::normalSystem(4));
    systems::FileDialogController d;
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt& p) {
        // The context points to the controller passed to GetFiles, so the double click acts on it
        // directly. The choice travels through the shared state, which is why a default reply
        // still leaves READY.DAT as the system taken.
        auto* g = std::any_cast<systems::FileDialogController*>(p.context);
        EXPECT_EQ(g->fileLines(), QStringList{"=READY (Spielfertig)"});
        g->fileListDoubleClick(0);
        return platform::Reply{};
    });
    systems::GetFiles(d);
    EXPECT_EQ(core::state().SystemPath, "READY.DAT");
    EXPECT_EQ(systems::state().SelectionCount, 0);
    EXPECT_FALSE(systems::state().SchemeSystem);
    // This handler touches nothing, as when the user leaves with Esc. ContinueFlag 0 then reports
    // that no system was taken.
    tp.interaction().expectDialog("GetFiles", [](const platform::Prompt&) { return platform::Reply{}; });
    systems::ShowFileDialog(d);
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

TEST(FileDialog, DirectoryClicksAndUrzustand) {
    test::TestPlatform tp;
    schemeFunction();
    test::writeDataFile("00001\\00-00002.DAT", test::normalSystem(2));
    test::writeDataFile("READY.DAT", test::normalSystem(4));
    QDir().mkpath(rt::dataFolder() + "/00001");
    Dialog g;
    g.open();
    ASSERT_EQ(g.d.fileLines().size(), 2);
    // Urzustand with nothing changed and "Keine" only hides the information box.
    g.d.auswahlGotFocus();  // SpinValue 0
    g.d.fileListSelect(1);
    ASSERT_TRUE(g.shown("XPlain"));
    g.d.origClick();
    EXPECT_FALSE(g.shown("XPlain"));
    EXPECT_EQ(g.d.fileLines().size(), 2);

    // A single click on a directory searches it without opening it.
    g.d.openDirectory("");
    const int ticket = int(g.d.dirEntries.indexOf("00001\\"));
    // A missing entry would give -1, which dirListClick takes for the directory already open, so
    // the test must stop here.
    ASSERT_GE(ticket, 0);
    g.d.dirListClick(ticket);
    EXPECT_EQ(g.d.dirPath, "");
    EXPECT_EQ(g.d.fileLines(), QStringList{"+00-00002 (Spielfertig)"});
    // With Ctrl held a click empties the list instead.
    g.d.origClick();
    g.d.openDirectory("");
    g.d.fileListIndex = 0;
    g.d.dirListCtrl(true);
    g.d.dirListClick(ticket);
    EXPECT_TRUE(g.d.fileLines().isEmpty());
    // This is the index of the last system found, so -1 goes with the empty list.
    EXPECT_EQ(systems::state().FoundSystemLast, -1);
}

TEST(FileDialog, GarLinesStandAmongTheSystemLinesOfTheirCount) {
    test::TestPlatform tp;
    schemeFunction();
    core::state().StatisticsCommand = true;
    for (const char* n : {"SYSTEM07.3_4", "SYSTEM08.3_3", "GAR_0.A07", "GAR_1.B08"}) {
        test::writeDataFile(n, test::guaranteeFile(QByteArray(n).startsWith("GAR") ? 2 : 1, 5));
        QString companion = QString::fromLatin1(n);
        companion.replace("SYSTEM", "EZA___").replace("GAR_", "EZA_");
        test::writeDataFile("00001\\" + companion, kSeven);
    }
    Dialog g;
    g.open();
    // Lines are sorted by selection count and then by guarantee, with A in a GAR name meaning 3
    // aus 3 and B meaning 3 aus 4. Sorted by file name, both GAR files would stand before the
    // SYSTEM files.
    EXPECT_EQ(g.d.fileLines(),
              (QStringList{"=System_07 / 3 aus 3 / 0 B (Normal)", "=System_07 / 3 aus 4 (Normal)",
                           "=System_08 / 3 aus 3 (Normal)", "=System_08 / 3 aus 4 / 1 B (Normal)"}));
    auto& y = systems::state();
    // The names run parallel to the lines shown, with the same folder mark, so a list index leads
    // to the file behind the line.
    EXPECT_EQ(y.FoundSystemNames[0], "=GAR_0.A07");
    EXPECT_EQ(y.FoundSystemNames[3], "=GAR_1.B08");
}
