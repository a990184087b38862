/*
 * Runs the dialog in which a system file is found, chosen, deleted or newly created. Controls
 * exist as rows of a property table, and one method per user event changes that table and the
 * shared search state. load() sets places, drives and patterns, activate() shows the first
 * selection, and OK, a double click or Enter in the list all end in AcceptSelection().
 * RefreshFileList() searches and FillFileList() turns the hits into captions, so a list index is
 * also an index into the result arrays. ControlsUpdating is the shared brake that keeps changes
 * made by the program from being handled as user input.
 */
#include "systems/file_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <numeric>

#include "core/captions.h"
#include "core/catalogue.h"
#include "core/catalogue_systems.h"
#include "core/entry_field.h"
#include "core/game_menus.h"
#include "core/listing_titles.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/program_error.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/catalogue.h"
#include "systems/guarantee_table.h"
#include "systems/halvo_files.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"
#include "systems/system_info.h"
#include "systems/system_list.h"
#include "systems/system_open.h"
#include "systems/system_rows.h"
#include "tickets/state.h"

namespace numaris::systems {

namespace {

using core::ControlProp;
using core::ControlTable;

// Key under which the form's own caption, place and size are kept in the control table, beside the
// names of the controls.
const QString kForm;

// A stored folder text as the dialog compares them; the data folder stays "".
QString normDir(const QString& s) {
    // Text of blanks only is folded to the same value as no text at all, so that two spellings of
    // the data folder compare equal in dirListClick() and ShowCurrentDirectory().
    return s.trimmed().isEmpty() ? QString() : NormalizeDirPath(s);
}

// Sets ControlsUpdating for the life of the guard.
struct Updating {
    // The earlier value is put back, not false. Guards can therefore nest: an inner guard that
    // ends leaves the flag set for the outer one.
    bool old;
    Updating() : old(core::state().ControlsUpdating) { core::state().ControlsUpdating = true; }
    ~Updating() { core::state().ControlsUpdating = old; }
};

// Reads a count written with German thousands points. The points are removed first, so
// "13.983.816" reaches countValue() as "13983816".
int64_t valueOf(const QString& text) {
    QString t = text.trimmed();
    t.remove(u'.');
    return countValue(t);
}

}  // namespace

FileDialogController::FileDialogController() {
    declareControls();
}

// Registers each control with the property set of its kind, then gives it a design place. The
// layout code in load() and activate() reads these places back through left(), top(), width() and
// height(), so a control left out here has no base to be moved from.
void FileDialogController::declareControls() {
    const auto label = ControlTable::labelProps();
    const auto button = ControlTable::buttonProps();
    const auto option = ControlTable::optionProps();
    auto& t = controls;
    t.add(kForm, {ControlProp::Caption, ControlProp::Left, ControlProp::Top, ControlProp::Width,
                  ControlProp::Height});
    for (const char* n : {"FileLabel",       "FilePanel",    "DirLabel",     "DirPanel",    "DriveLabel",
                          "DrivePanel",      "AuswahlLabel", "AuswahlPanel", "AuswahlSpin", "WarrantyLabel",
                          "BankzahlenLabel", "SpieleLabel",  "SpielePanel",  "SpieleText",  "TypeOptionFrame",
                          "RowsLabel",       "RowsPanel",    "CritLabel",    "CritPanel",   "OptionExplain",
                          "RangeFrame",      "FileXplain",   "XPlain",       "CalcFrame"})
        t.add(QString::fromLatin1(n), label);
    // Although their names end in List, these four are entry fields: their text is kept in the
    // Value property, and no items are added to them.
    for (const char* n : {"AuswahlList", "SpieleList", "RowsList", "CritList"})
        t.add(QString::fromLatin1(n), option);
    // These five are the controls that are later filled through addItem().
    for (const char* n : {"FileList", "DirList", "DriveList", "WarrantyCombo", "BankzahlenCombo"})
        t.add(QString::fromLatin1(n), option, true);
    for (const char* n : {"BinaryOption", "AsciiOption", "FilterOption"})
        t.add(QString::fromLatin1(n), option);
    // The names formed here are "RangeOption(0)" and "RangeOption(1)", the spelling that the rest
    // of the code uses in plain text.
    t.add(core::indexed(QStringLiteral("RangeOption"), 0), option);
    t.add(core::indexed(QStringLiteral("RangeOption"), 1), option);
    for (const char* n : {"OkButton", "EscButton", "OrigButton", "DeleteButton", "NewButton", "TabellButton"})
        t.add(QString::fromLatin1(n), button);
    // setFocus() refuses a control unless both properties are true, so the defaults are in place
    // before a handler can run.
    for (const QString& n : t.names()) {
        t.add(n, {ControlProp::Visible, ControlProp::Enabled});
        t.set(n, ControlProp::Visible, true);
        t.set(n, ControlProp::Enabled, true);
    }
    // Design places (twips).
    auto place = [&](const char* n, int l, int tp, int w, int h) {
        const QString c = QString::fromLatin1(n);
        t.set(c, ControlProp::Left, l);
        t.set(c, ControlProp::Top, tp);
        t.set(c, ControlProp::Width, w);
        t.set(c, ControlProp::Height, h);
    };
    place("", 0, 0, kWidth, kHeight);
    place("FileLabel", 120, 120, 3900, 240);
    place("FilePanel", 120, 400, 3900, 3700);
    place("FileList", 170, 450, 3800, 3600);
    place("DirLabel", 4140, 120, 2700, 240);
    place("DirPanel", 4140, 400, 2700, 2500);
    place("DirList", 4190, 700, 2600, 2150);
    place("DriveLabel", 4140, 3100, 2700, 240);
    place("DrivePanel", 4140, 3380, 2700, 720);
    place("DriveList", 4190, 3430, 2600, 620);
    place("AuswahlLabel", 4190, 4250, 2600, 240);
    place("AuswahlPanel", 4140, 4500, 2100, 420);
    place("AuswahlList", 4240, 4550, 1900, 320);
    place("AuswahlSpin", 6300, 4500, 300, 420);
    place("WarrantyLabel", 120, 4250, 1900, 240);
    place("WarrantyCombo", 120, 4500, 1900, 320);
    place("BankzahlenLabel", 2120, 4250, 1900, 240);
    place("BankzahlenCombo", 2120, 4500, 1900, 320);
    place("SpieleLabel", 4190, 5050, 2600, 240);
    place("SpielePanel", 4140, 5300, 2100, 420);
    place("SpieleList", 4240, 5350, 1900, 320);
    place("SpieleText", 120, 5350, 3900, 320);
    place("TypeOptionFrame", 120, 400, 6700, 3700);
    // Inside TypeOptionFrame and RangeFrame: places relative to the frame.
    place("RowsLabel", 120, 300, 2400, 240);
    place("RowsPanel", 120, 550, 2400, 420);
    place("RowsList", 170, 600, 2300, 320);
    place("CritLabel", 2700, 300, 3600, 240);
    place("CritPanel", 2700, 550, 3600, 420);
    place("CritList", 2750, 600, 3500, 320);
    place("BinaryOption", 120, 1200, 3000, 300);
    place("AsciiOption", 3300, 1200, 3000, 300);
    place("OptionExplain", 120, 1600, 6200, 300);
    place("RangeFrame", 120, 4250, 6700, 900);
    place("RangeOption(0)", 120, 350, 3100, 300);
    place("RangeOption(1)", 3300, 350, 3000, 300);
    place("FilterOption", 7000, 3430, 2200, 300);
    place("FileXplain", 120, 5750, 3900, 300);
    place("XPlain", 0, 0, 6700, 1000);
    place("CalcFrame", 7000, 3000, 1400, 2800);
    place("OkButton", 7000, 400, 1400, 600);
    place("EscButton", 7000, 1100, 1400, 600);
    place("OrigButton", 7000, 1800, 1400, 600);
    place("DeleteButton", 7000, 2500, 1400, 600);
    place("NewButton", 7000, 3200, 1400, 600);
    place("TabellButton", 7000, 3200, 1400, 600);
    t.setCaption(QStringLiteral("FileLabel"), QStringLiteral("&Systeme"));
    t.setCaption(QStringLiteral("DirLabel"), QStringLiteral("&Verzeichnisse"));
    t.setCaption(QStringLiteral("DriveLabel"), QStringLiteral("Lauf&werke"));
    t.setCaption(QStringLiteral("AuswahlLabel"), QStringLiteral("Auswahl&zahlen"));
    t.setCaption(QStringLiteral("WarrantyLabel"), QStringLiteral("&Gewinngarantien"));
    t.setCaption(QStringLiteral("BankzahlenLabel"), QStringLiteral("&Bankzahlen"));
    t.setCaption(QStringLiteral("SpieleLabel"), QStringLiteral("Spiel&reihen"));
    t.setCaption(QStringLiteral("SpieleText"),
                 QStringLiteral("(Wert eintragen und RETURN drücken oder doppelklicken) "));
    t.setCaption(QStringLiteral("TypeOptionFrame"), QStringLiteral("System-&Parameter"));
    t.setCaption(QStringLiteral("RowsLabel"), QStringLiteral("&Anzahl Spielreihen"));
    t.setCaption(QStringLiteral("CritLabel"), QStringLiteral("System-&Name"));
    t.setCaption(QStringLiteral("BinaryOption"), QStringLiteral("BINÄR-Format (kompakt)"));
    t.setCaption(QStringLiteral("AsciiOption"), QStringLiteral("TEXT-Format (editierbar)"));
    t.setCaption(QStringLiteral("FilterOption"), QStringLiteral("&Filter anwenden"));
    t.set(QStringLiteral("AuswahlList"), ControlProp::Value, QStringLiteral("Keine"));
    setVisible(QStringLiteral("XPlain"), false);
}

// ---- small helpers -------------------------------------------------------------------------------

void FileDialogController::setVisible(const QString& c, bool v) {
    controls.set(c, ControlProp::Visible, v);
}
void FileDialogController::setEnabled(const QString& c, bool v) {
    controls.set(c, ControlProp::Enabled, v);
}
bool FileDialogController::isVisible(const QString& c) const {
    return controls.get(c, ControlProp::Visible).toBool();
}
void FileDialogController::setLeft(const QString& c, int32_t v) {
    controls.set(c, ControlProp::Left, v);
}
void FileDialogController::setTop(const QString& c, int32_t v) {
    controls.set(c, ControlProp::Top, v);
}
int32_t FileDialogController::left(const QString& c) const {
    return controls.get(c, ControlProp::Left).toInt();
}
int32_t FileDialogController::top(const QString& c) const {
    return controls.get(c, ControlProp::Top).toInt();
}
int32_t FileDialogController::width(const QString& c) const {
    return controls.get(c, ControlProp::Width).toInt();
}
int32_t FileDialogController::height(const QString& c) const {
    return controls.get(c, ControlProp::Height).toInt();
}
void FileDialogController::labelFocus(const QString& label, bool focus) {
    const auto& c = core::state();
    controls.set(label, ControlProp::ForeColor, focus ? c.FocusBackColor : c.FocusForeColor);
}
void FileDialogController::hideXPlain() {
    setVisible(QStringLiteral("XPlain"), false);
}
// Moves the focus only to a control that is visible and enabled; otherwise the old focus stays.
// Code that assigns focused directly goes round this test and must know that the control can be
// used.
void FileDialogController::setFocus(const QString& c) {
    if (!isVisible(c) || !controls.get(c, ControlProp::Enabled).toBool()) return;
    focused = c;
}
// Keeps the member and the table value in step. BuildSearchPatterns() reads auswahlText and not
// the table, so setting the property alone would leave the search on the old count.
// auswahlChange() is not run from here.
void FileDialogController::setAuswahlText(const QString& text) {
    auswahlText = text;
    controls.set(QStringLiteral("AuswahlList"), ControlProp::Value, text);
}

int16_t FileDialogController::messageTop(const QString& control) const {
    return core::GetMessageTop({top(control), height(control)}, {top(kForm), height(kForm)});
}

// Shows a message whose text the caller has already put into MessageLines. MessageShown stays set
// afterwards, which keeps the lost-focus handlers from checking fields; formKeyDown() clears it
// with a later key.
QString FileDialogController::message(int16_t lines, const QString& title, int16_t buttons) {
    core::ShowMessage(-1, lines, title, -1, buttons, -1);
    MessageShown = true;
    return title;
}

// The order of the tests decides: lottery numbers come before selection numbers, and both before
// the kind of system. A scheme opened for its lottery numbers therefore gives .LOT and not .PLH.
// The stored EditExtension has to be fetched again after SchemeSystem changes.
QString FileDialogController::GetEditExtension() const {
    const auto& y = state();
    if (y.LosEditMode) return QStringLiteral(".LOT");
    if (y.SelectionEditMode) return QStringLiteral(".EZA");
    if (y.SchemeSystem) return QStringLiteral(".PLH");
    return QStringLiteral(".DAT");
}

QString FileDialogController::GetTypeChoiceHint() {
    return QStringLiteral("Nach Auswahl des System-Typ's 'Ok' anklicken.");
}

// Common end of accepting and cancelling. Clearing visible tells ShowFileDialog() that the dialog
// is already finished, and both search filters are switched off so that they do not reach into the
// next use. The notice hook refers to this dialog and is dropped with it.
void FileDialogController::CloseDialog() {
    auto& y = state();
    y.RowCountFilter = false;
    y.SelectionFilterOn = false;
    ButtonPressed = false;
    shell::ShowDefaultStatus();
    visible = false;
    y.ShowDialogNotice = nullptr;
}

// Takes back what BeginNewEntry() showed and locked. Outside new-entry mode it does nothing, so
// callers need no test of their own.
void FileDialogController::LeaveNewEntry() {
    if (!NewEntryMode) return;
    setVisible(QStringLiteral("TypeOptionFrame"), false);
    setVisible(QStringLiteral("RangeFrame"), false);
    NewEntryMode = false;
    for (const char* n : {"OrigButton", "NewButton", "DeleteButton", "AuswahlList"})
        setEnabled(QString::fromLatin1(n), true);
}

// formKeyDown() picks the meaning of Enter from these flags. Accepting clears them first; one left
// set would send a later Enter to a field that is no longer in use.
void FileDialogController::ClearActiveFields() {
    NameFieldActive = SelectionFieldActive = RowFilterFieldActive = FileListActive = DirListActive = false;
}

// ---- set-up and activation -----------------------------------------------------------------------

void FileDialogController::fillDrives() {
    // drives and driveCaptions run in parallel. Entry 0 is the data folder, and driveOf() falls
    // back to it when no other entry fits.
    drives = {QString()};
    driveCaptions = {QStringLiteral("Datenordner")};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = v.rootPath();
        // On Linux the file systems of the kernel and the running system are reported as mounted
        // volumes too. They would only clutter the list.
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        const QString stored = storedDirPath(root);
        // Several mounts can give the same stored text. Only the first is kept, so that a stored
        // folder leads back to one entry.
        if (drives.contains(stored)) continue;
        drives << stored;
        driveCaptions << root;
    }
    controls.clearItems(QStringLiteral("DriveList"));
    for (const QString& d : driveCaptions) controls.addItem(QStringLiteral("DriveList"), d);
}

// Prepares the dialog before it is shown; activate() must follow. It ends with ControlsUpdating
// set, because activate() takes its set-up branch only while that flag is on.
void FileDialogController::load() {
    auto& c = core::state();
    auto& y = state();
    auto& sh = shell::state();
    // 1.
    setVisible(QStringLiteral("TypeOptionFrame"), false);
    setVisible(QStringLiteral("CalcFrame"), false);
    // Finds names whose extension is one character, an underscore and one character, such as 3_4,
    // which the list shows as "3 aus 4".
    y.SystemFamilyPattern = QStringLiteral("*.?_?");
    y.GarFamilyPattern = QStringLiteral("*.*");
    // Anything but the editing of ready systems counts as a scheme at first. AcceptSelection()
    // decides anew from the count and the file name.
    SchemeChosen = !y.ReadySystemEditMode;
    NewAllowed = y.ReadySystemEditMode || y.SchemeEditMode;
    EditExtension = GetEditExtension();
    fillDrives();
    openDirectory(c.TicketDataPath);
    // 3.
    setEnabled(QStringLiteral("FilePanel"), !c.DirectorySetMode);
    setEnabled(QStringLiteral("FileLabel"), !c.DirectorySetMode);
    setEnabled(QStringLiteral("FileList"), !c.DirectorySetMode);
    setVisible(QStringLiteral("RangeFrame"), c.DirectorySetMode);
    setVisible(QStringLiteral("RangeOption(0)"), c.DirectorySetMode);
    setVisible(QStringLiteral("RangeOption(1)"), c.DirectorySetMode);
    c.ControlsUpdating = true;
    // 4.
    for (const char* n : {"AuswahlLabel", "AuswahlPanel", "AuswahlList", "AuswahlSpin"})
        setVisible(QString::fromLatin1(n), y.SchemeSystem);
    // 5.
    y.BankSystemRowCount = core::CalcSubCombinations(c.HighestNumber, 0, c.RowWidth);
    UserDirChosen = UserDriveChosen = false;
    // 6.
    setVisible(QStringLiteral("DeleteButton"), c.OwnSystemMode && (!(core::state().StatisticsCommand ||
                                                                     systems::state().GenerateSystemMode) ||
                                                                   c.HalvoSystemActive));
    const bool filterShown = systems::state().GenerateSystemMode && !core::state().StatisticsCommand &&
                             (c.QualitativeFiltersOn || c.QuantitativeFiltersOn);
    setVisible(QStringLiteral("FilterOption"), filterShown);
    if (systems::state().GenerateSystemMode && !core::state().StatisticsCommand) {
        setLeft(QStringLiteral("FilterOption"), left(QStringLiteral("DeleteButton")));
        setTop(QStringLiteral("FilterOption"), top(QStringLiteral("DriveList")));
        // -1 is the checked state. Code that reads an option tests for non-zero, so the filters
        // are on unless the user clears the box.
        controls.set(QStringLiteral("FilterOption"), ControlProp::Value, -1);
    }
    // 7.
    y.GuaranteeWanted = y.AnyGuaranteeClass = y.BankCountChosen = y.AllBankCounts = true;
    // 8.
    ButtonColumnLeft = left(QStringLiteral("DirList")) + width(QStringLiteral("DirList")) + 200;
    if (y.SchemeSystem) {
        setLeft(QStringLiteral("AuswahlLabel"), left(QStringLiteral("DirPanel")) + 50);
        controls.set(QStringLiteral("AuswahlLabel"), ControlProp::Width,
                     width(QStringLiteral("DirPanel")) - 100);
        labelFocus(QStringLiteral("AuswahlLabel"), false);
        controls.set(QStringLiteral("AuswahlList"), ControlProp::ForeColor, c.InputTextColor);
        controls.clearItems(QStringLiteral("WarrantyCombo"));
        // Items are added in the order of GuaranteeClasses, because warrantyIndex is used directly
        // as an index into it. Only the caption changes: 3_4 becomes "3 aus 4".
        for (const QString& g : y.GuaranteeClasses)
            controls.addItem(QStringLiteral("WarrantyCombo"),
                             QString(g).replace(u'_', QStringLiteral(" aus ")));
        controls.clearItems(QStringLiteral("BankzahlenCombo"));
        for (const QString& b : y.BankChoices) controls.addItem(QStringLiteral("BankzahlenCombo"), b);
        labelFocus(QStringLiteral("WarrantyLabel"), false);
        labelFocus(QStringLiteral("BankzahlenLabel"), false);
    } else {
        for (const char* n :
             {"OkButton", "EscButton", "OrigButton", "DeleteButton", "NewButton", "TabellButton",
              "WarrantyLabel", "WarrantyCombo", "BankzahlenLabel", "BankzahlenCombo"})
            setLeft(QString::fromLatin1(n), ButtonColumnLeft);
        setTop(QStringLiteral("WarrantyLabel"), 4250);
        setTop(QStringLiteral("BankzahlenLabel"), 4900);
        setTop(QStringLiteral("BankzahlenCombo"), 5150);
    }
    // 9.
    controls.set(kForm, ControlProp::Width,
                 left(QStringLiteral("OkButton")) + width(QStringLiteral("OkButton")) +
                     left(QStringLiteral("FileList")) + 100);
    y.AllSelectionCounts = true;
    // 10.
    int16_t missing = 0;
    if (c.DirectorySetMode) {
        y.TicketExtDir = -1;
        ReadExtDirFile(c.TicketDataPath, 0, -1, missing);
        core::SetRangeOptionCaptions(controls, 0);
        controls.set(QStringLiteral("RangeOption(1)"), ControlProp::Value, 0);
        // Folder slots follow TicketExtDir + 3, so -1 gives slot 2 and 0 gives slot 3.
        // SaveExtDir() and rangeOptionClick() use the same sum; the three places must agree.
        y.ExtDirIndex = 2;
        if (c.SystemDirCount < 2) c.SystemDirList[2] = c.TicketDataPath;
        ShowCurrentDirectory();
        c.ControlsUpdating = false;
        setVisible(QStringLiteral("FileXplain"), false);
        for (const char* n : {"SpielePanel", "SpieleList", "SpieleLabel", "SpieleText"})
            setVisible(QString::fromLatin1(n), false);
        // -1 is the empty result. FillFileList() then writes a single notice line instead of
        // entries.
        y.FoundSystemLast = -1;
        FillFileList();
    } else {
        c.SkipNextEvent = true;
        ReadExtDirFile(QString(), -1, 0, missing);
        // Runs the first search. It has to come before step 11, which reads SystemFamilyFound and
        // GarFamilyFound to decide whether the guarantee and bank boxes are shown.
        ResetChoices();
        controls.setCaption(QStringLiteral("FileXplain"), core::GetActiveTicketText());
    }
    if (missing != 0) MessageShown = true;
    // 11.
    setVisible(QStringLiteral("TabellButton"), false);
    y.SchemeSystem = SchemeChosen || !c.OwnSystemMode;
    if (!c.OwnSystemMode || SchemeChosen) {
        const bool shown = (y.SystemFamilyFound || y.GarFamilyFound) && !c.DirectorySetMode;
        for (const char* n : {"WarrantyLabel", "WarrantyCombo", "BankzahlenLabel", "BankzahlenCombo"})
            setVisible(QString::fromLatin1(n), shown);
    } else {
        for (const char* n : {"WarrantyLabel", "WarrantyCombo", "BankzahlenLabel", "BankzahlenCombo"})
            setVisible(QString::fromLatin1(n), false);
    }
    // 12.
    for (const char* n : {"FileLabel", "DirLabel", "DriveLabel"}) labelFocus(QString::fromLatin1(n), false);
    c.TallButtons = false;
    core::SetStandardButtons(controls);
    core::SetButtonStyle(controls, QStringLiteral("OrigButton"), QStringLiteral("&Urzustand"));
    core::SetButtonStyle(controls, QStringLiteral("NewButton"), QStringLiteral("&Neu anlegen"));
    core::SetButtonStyle(controls, QStringLiteral("TabellButton"), QStringLiteral("&Tabelle"));
    c.TallButtons = true;
    // 13.
    setVisible(QStringLiteral("NewButton"),
               NewAllowed && !core::state().StatisticsCommand && !c.HalvoSystemActive);
    if (NewAllowed) controls.setCaption(QStringLiteral("NewButton"), QStringLiteral(" &Neu anlegen"));
    // 14.
    SkipFieldChecks = NewEntryMode = false;
    core::SetFileDialogCaptions(controls);
    // 15.
    int32_t dialogHeight = height(kForm);
    // The places are read only now, because step 8 may have moved the button column. Read earlier,
    // the keypad would be built against the design place of the Esc button.
    const core::Rect esc{left(QStringLiteral("EscButton")), top(QStringLiteral("EscButton")),
                         width(QStringLiteral("EscButton")), height(QStringLiteral("EscButton"))};
    keypad.frame = {left(QStringLiteral("CalcFrame")), top(QStringLiteral("CalcFrame")),
                    width(QStringLiteral("CalcFrame")), height(QStringLiteral("CalcFrame"))};
    core::BuildKeypad(keypad, esc, core::KeypadAnchor{}, 0, dialogHeight);
    keypad.keys[10].visible = keypad.keys[11].visible = false;
    core::input().KeypadFormOpen = true;
    if (y.GarFamilyFound && sh.NarrowLayout) setTop(kForm, top(kForm) - 500);
    // 16.
    c.ControlsUpdating = true;
    SetFileSelection(true);
    NewFileCreated = NewEntryMode = MessageShown = SkipFieldChecks = false;
    hideXPlain();
    SelectionCountChanged = false;
    FileIndex = 0;
    SavedDirIndex = 0;
    c.SystemDir = QString();
    y.SelectionCount = 0;
    // SetFileSelection() above may have cleared the flag. It is set again because activate()
    // relies on it.
    c.ControlsUpdating = true;
    y.ShowDialogNotice = [this](const QString& text) {
        controls.set(QStringLiteral("XPlain"), ControlProp::Left,
                     (width(kForm) - width(QStringLiteral("XPlain"))) / 2);
        controls.set(QStringLiteral("XPlain"), ControlProp::Top,
                     (height(kForm) - height(QStringLiteral("XPlain"))) / 2);
        controls.setCaption(QStringLiteral("XPlain"), text);
        setVisible(QStringLiteral("XPlain"), true);
    };
}

// Shows the state the user starts from, and does nothing unless ContinueFlag is -1. origClick()
// and tabellClick() call it again after setting ControlsUpdating, which sends it through the
// set-up branch a second time.
void FileDialogController::activate() {
    auto& c = core::state();
    auto& y = state();
    if (c.ContinueFlag != -1) return;
    if (c.DirectorySetMode) {
        focused = QStringLiteral("DirList");
    } else if (!NewEntryMode && c.ControlsUpdating) {
        y.NewSystemFlag = false;
        if (y.SchemeSystem) {
            focused = QStringLiteral("AuswahlList");
            setVisible(QStringLiteral("BankzahlenLabel"), y.GarFamilyFound);
            setVisible(QStringLiteral("BankzahlenCombo"), y.GarFamilyFound);
        } else {
            focused = QStringLiteral("FileList");
            // With BankzahlenCombo at 5150 twips the form becomes 5150 + 200 + 700 = 6050 high.
            controls.set(kForm, ControlProp::Height, top(QStringLiteral("BankzahlenCombo")) + 200 + 700);
        }
        if (!c.DirectorySetMode && !y.ConvertMode) {
            if (!y.SchemeSystem) {
                // Without a scheme the row filter takes the place of the selection count. The
                // right edges are lined up: 4140 + 2100 = 6240, less the panel's own width of
                // 2100, gives 4140 again.
                const int32_t panelRight =
                    left(QStringLiteral("AuswahlPanel")) + width(QStringLiteral("AuswahlPanel"));
                setLeft(QStringLiteral("SpielePanel"), panelRight - width(QStringLiteral("SpielePanel")));
                setTop(QStringLiteral("SpielePanel"), top(QStringLiteral("AuswahlPanel")));
                setLeft(QStringLiteral("SpieleList"), left(QStringLiteral("SpielePanel")) + 100);
                setTop(QStringLiteral("SpieleList"), top(QStringLiteral("AuswahlPanel")) + 50);
                setLeft(QStringLiteral("SpieleLabel"), left(QStringLiteral("AuswahlLabel")));
                setTop(QStringLiteral("SpieleLabel"), top(QStringLiteral("AuswahlLabel")));
            }
            for (const char* n : {"SpielePanel", "SpieleList", "SpieleLabel", "SpieleText"})
                setVisible(QString::fromLatin1(n), true);
            spieleText = QStringLiteral("Alle");
            controls.set(QStringLiteral("SpieleList"), ControlProp::Value, spieleText);
            controls.set(QStringLiteral("SpieleText"), ControlProp::ForeColor, c.FocusBackColor);
            UserDirChosen = false;
        } else {
            for (const char* n : {"SpielePanel", "SpieleList", "SpieleLabel", "SpieleText"})
                setVisible(QString::fromLatin1(n), false);
        }
    }
    SetFileSelection(true);
    // ProgramFileClick lets FileList_Click() run even while ControlsUpdating is set, and marks the
    // click as not the user's, so that SelectionCount is not cleared by it.
    ProgramFileClick = true;
    FileList_Click();
    ProgramFileClick = false;
    y.SelectionCount = 0;
    // Set-up ends here; from now on the handlers treat changes as the user's.
    c.ControlsUpdating = false;
    hideXPlain();
}

// Puts guarantee, bank count, selection count and row filter back to "all" and searches once. It
// works under the caller's ControlsUpdating value and restores that value at the end.
void FileDialogController::ResetChoices() {
    auto& c = core::state();
    auto& y = state();
    UserDirChosen = UserDriveChosen = false;
    const bool old = c.ControlsUpdating;
    if (y.SchemeSystem) {
        // With the flag on, warrantyClick() only builds the patterns. Without it, it would start a
        // search of its own before the one further down.
        c.ControlsUpdating = true;
        CtrlHeld = false;
        warrantyIndex = 0;
        warrantyClick(0);
        setAuswahlText(QStringLiteral("Alle"));
        SpinValue = 1;
        y.AllSelectionCounts = true;
        y.SelectionCount = 0;
    }
    if (isVisible(QStringLiteral("SpieleList"))) {
        spieleText = QStringLiteral("Alle");
        controls.set(QStringLiteral("SpieleList"), ControlProp::Value, spieleText);
        y.RowCountFilter = false;
    }
    // FillFileList() may overwrite SchemeSystem while it labels the entries, so the value is
    // carried over the search.
    const bool scheme = y.SchemeSystem;
    RefreshFileList(true);
    y.SchemeSystem = scheme;
    // Stands after the search because GarFamilyFound is a result of it.
    if (y.SchemeSystem && c.ControlsUpdating && y.GarFamilyFound) {
        bankIndex = 0;
        bankClick(0);
    }
    FileIndex = 0;
    fileListIndex = 0;
    // The first element of the result array has a meaning only if something was found; otherwise
    // slot 0 is used.
    y.ExtDirIndex = y.FoundSystemLast < 0 ? int16_t(0) : y.FoundSystemDirIndex[0];
    if (c.ControlsUpdating) ShowCurrentDirectory();
    c.ControlsUpdating = old;
}

// ---- keys ------------------------------------------------------------------------------------------

bool FileDialogController::formKeyDown(int16_t keyCode) {
    core::state().PendingKeyCode = keyCode;
    if (keyCode == 144) {
        core::SaveNumLock();
        return true;
    }
    if (keyCode == 47) return true;
    // The next key ends the state after a message, so that the lost-focus handlers check their
    // fields again.
    MessageShown = false;
    if (keyCode != 13) return true;
    core::state().PendingKeyCode = 0;
    if (DirListActive) {
        dirListOpen(dirListIndex);
    } else if (FileListActive) {
        fileListDoubleClick(fileListIndex);
    } else if (NameFieldActive || RowsFieldActive) {
        // rowsLostFocus() skips its check while FocusByMouse is set. Enter moves the focus without
        // the mouse, so the flag is cleared first; the way leads from the row count to the name
        // and then to OK.
        core::input().FocusByMouse = false;
        focused = RowsFieldActive ? QStringLiteral("CritList") : QStringLiteral("OkButton");
        RowsFieldActive = NameFieldActive = false;
    } else if (SelectionFieldActive) {
        // The check runs as if the field had been left, but with the mark set the label keeps its
        // focus colour.
        SelectionSetByProgram = true;
        auswahlLostFocus();
        SelectionSetByProgram = false;
    } else if (RowFilterFieldActive) {
        spieleApply();
    } else {
        return true;
    }
    return false;
}

// ---- selection count -------------------------------------------------------------------------------

void FileDialogController::auswahlGotFocus() {
    auto& c = core::state();
    if (c.ControlsUpdating || NewEntryMode) return;
    focused = QStringLiteral("AuswahlList");
    // A second call for a field that is already active would set SpinValue back in the middle of
    // stepping, hence the test.
    if (!SelectionFieldActive) {
        SelectionFieldActive = true;
        setVisible(QStringLiteral("TabellButton"), false);
        if (!isVisible(QStringLiteral("CalcFrame"))) {
            setLeft(QStringLiteral("CalcFrame"), ButtonColumnLeft);
            setTop(QStringLiteral("CalcFrame"), top(QStringLiteral("DirList")) - 150);
            setVisible(QStringLiteral("CalcFrame"), true);
        }
        labelFocus(QStringLiteral("AuswahlLabel"), true);
        // Stepping starts from "Keine" again: one step up leads to "Alle", one step down goes
        // below 0 and wraps to HighestNumber.
        SpinValue = 0;
        core::RestoreNumLock();
    }
}

// Takes each new text of the count field, whether typed or stepped. It sorts the text into none,
// all or a number, sets the search flags to match, and once the entry is complete passes it to
// auswahlLostFocus() or, for a new system, straight to AcceptSelection().
void FileDialogController::auswahlChange(const QString& text) {
    auto& c = core::state();
    auto& y = state();
    SelectionFieldActive = true;
    SelectionCountChanged = true;
    auswahlText = text;
    controls.set(QStringLiteral("AuswahlList"), ControlProp::Value, text);
    const QString t = text.trimmed();
    // The value is clamped before the cast, because converting a double outside the range of
    // int16_t is undefined behaviour.
    const int16_t n = int16_t(std::clamp(rt::Val(t), -32768.0, 32767.0));
    y.AllSelectionCounts =
        t.compare(QLatin1String("Alle"), Qt::CaseInsensitive) == 0 || t == QLatin1String("*");
    QString shown = text;
    // No count means that ready systems are wanted. SchemeSystem is cleared before the extension
    // is fetched, since GetEditExtension() reads it.
    if (t.isEmpty() || t.compare(QLatin1String("Keine"), Qt::CaseInsensitive) == 0) {
        SpinValue = 0;
        y.SchemeSystem = false;
        shown = QStringLiteral("Keine");
        EditExtension = GetEditExtension();
    } else if (y.AllSelectionCounts) {
        shown = QStringLiteral("Alle");
        SpinValue = 1;
    } else {
        SpinValue = n;
    }
    // SkipNextEvent is good for one change. That change is still evaluated, but its text is not
    // written back in normal form.
    if (c.ControlsUpdating || c.SkipNextEvent) {
        c.SkipNextEvent = false;
    } else {
        Updating u;
        setAuswahlText(shown);
    }
    // A number from 2 up and "Alle" both mean schemes. "Alle" has SpinValue 1 and
    // AllSelectionCounts set, a typed 1 has SpinValue 1 without it and gives false, and "Keine"
    // has SpinValue 0 and gives false.
    y.SchemeSystem = n >= 2 ? true : SpinValue <= 0 ? false : y.AllSelectionCounts;
    {
        // The guard keeps warrantyClick() from searching. Here it only has to rebuild the patterns
        // for the new count.
        Updating u;
        warrantyClick(warrantyIndex);
    }
    const bool d = y.SchemeSystem || y.AllSelectionCounts;
    for (const char* w : {"WarrantyCombo", "BankzahlenCombo"}) setEnabled(QString::fromLatin1(w), d);
    y.SelectionFilterOn = d && !y.AllSelectionCounts;
    y.ChosenSelectionCount = n;
    if (d) {
        y.SelectionCount = n;
        BuildSearchPatterns();
    } else {
        y.SelectionCount = 0;
        y.GuaranteeWanted = false;
        y.BankCountChosen = false;
    }
    core::input().KeepSelection = true;
    // Decides whether more digits may follow. With six numbers per game, "8" is complete at once
    // because it is at least 7, while "1" waits for a second digit. "Alle" and "Keine" read as 0
    // and are complete as well.
    const bool complete = n >= c.NumbersPerGame + 1 || t.size() == 2 || n == 0 || SelectionSetByProgram;
    if (complete) {
        if (y.NewSystemFlag && !NewEntryMode) {
            AcceptSelection();
        } else {
            // auswahlLostFocus() returns at once while either flag is set, so both are cleared
            // before it is called.
            core::input().FocusByMouse = false;
            SkipFieldChecks = false;
            const bool was = SelectionSetByProgram;
            SelectionSetByProgram = true;
            auswahlLostFocus();
            SelectionSetByProgram = was;
        }
    }
    core::input().KeepSelection = !SelectionSetByProgram;
    // The mark set by StepSelectionCount() holds for a single change.
    SelectionSetByProgram = false;
}

// Checks the count and starts the search or the pending accept. auswahlChange() and formKeyDown()
// also call it directly, so it may run while the user is still in the field.
void FileDialogController::auswahlLostFocus() {
    auto& c = core::state();
    auto& y = state();
    // A message box or a press on the Esc button takes the focus away as well. These flags keep
    // the count from being checked in such cases.
    if (SkipFieldChecks || MessageShown || core::input().FocusByMouse || c.SuppressFieldCheck || NewEntryMode)
        return;
    SelectionFieldActive = false;
    if (SelectionCountChanged && !c.ControlsUpdating) {
        SelectionCountChanged = false;
        if (y.SchemeSystem && !y.AllSelectionCounts &&
            (y.SelectionCount < c.NumbersPerGame + 1 || y.SelectionCount > c.HighestNumber)) {
            ShowSelectionCountError();
            // Brings a wrong count to the nearer limit. With 6 numbers per game and 49 as the
            // highest number, 5 becomes 7 and 60 becomes 49.
            y.SelectionCount =
                std::clamp<int16_t>(y.SelectionCount, int16_t(c.NumbersPerGame + 1), c.HighestNumber);
            {
                Updating u;
                setAuswahlText(QString::number(y.SelectionCount));
                y.ChosenSelectionCount = y.SelectionCount;
                BuildSearchPatterns();
            }
            // The corrected count still counts as changed, so the next time the field is left it
            // is checked and searched once more.
            SelectionCountChanged = true;
            RefreshFileList(true);
            return;
        }
        // AcceptSelection() sets AcceptPending when it had to ask for the count. Now that the
        // count is there, the broken-off accept goes on instead of a new search. SkipFieldChecks
        // keeps the same check from running again on the way.
        if (y.SchemeSystem && AcceptPending) {
            AcceptPending = false;
            SkipFieldChecks = true;
            AcceptSelection();
            return;
        }
        SearchAgain();
    }
    if (!SelectionSetByProgram) labelFocus(QStringLiteral("AuswahlLabel"), false);
}

// Arrow up (38) and arrow down (40) step the count and are used up here; other keys are passed on
// to the field.
bool FileDialogController::auswahlKeyDown(int16_t keyCode) {
    if (keyCode == 38 || keyCode == 40) {
        core::state().PendingKeyCode = 0;
        StepSelectionCount(keyCode == 38 ? 1 : -1);
        return false;
    }
    core::state().PendingKeyCode = keyCode;
    return true;
}

// Steps through "Keine" (0), "Alle" (1) and then NumbersPerGame + 1 to HighestNumber, wrapping at
// both ends. With 6 and 49, up from 1 gives 2 and is lifted to 7, down from 7 gives 6 and goes
// back to 1, and up from 49 gives "Keine". For own schemes 0 is left out, so 49 is followed by
// "Alle".
void FileDialogController::StepSelectionCount(int step) {
    auto& c = core::state();
    auto& y = state();
    focused = QStringLiteral("AuswahlList");
    int v = SpinValue + step;
    QString text;
    const bool ownScheme = SchemeChosen && c.OwnSystemMode;
    // Each branch that changes v goes round again, so the new value is tested like a stepped one.
    // The limit on the rounds ends the loop even if the two limits would send v in a circle.
    for (int guard = 0; guard < 200; ++guard) {
        SpinValue = int16_t(v);
        // A step away from "Keine" turns the scheme search on again. If the step ends at 0, the
        // branch below takes this back.
        if (!y.SchemeSystem) {
            y.SchemeSystem = true;
            EditExtension = GetEditExtension();
        }
        if (v > c.HighestNumber) {
            v = ownScheme ? 1 : 0;
            continue;
        }
        if (v == 0) {
            if (ownScheme) {
                v = c.HighestNumber;
                continue;
            }
            text = QStringLiteral("Keine");
            y.SchemeSystem = false;
            EditExtension = GetEditExtension();
            break;
        }
        if (v == 1) {
            text = QStringLiteral("Alle");
            break;
        }
        if (v == c.NumbersPerGame) {
            v = 1;
            continue;
        }
        if (v < 0) {
            v = c.HighestNumber;
            continue;
        }
        SpinValue = int16_t(std::max<int>(v, c.NumbersPerGame + 1));
        text = QString::number(SpinValue);
        break;
    }
    // The mark makes auswahlChange() treat the value as complete, so that even a single step is
    // searched at once.
    SelectionSetByProgram = true;
    setAuswahlText(text);
    auswahlChange(text);
}

// Only schemes need a count; for ready systems failed stays false. The smallest count is RowWidth
// + 1: with rows of 6 numbers, 7.
void FileDialogController::CheckSelectionCount(bool& failed) {
    const auto& c = core::state();
    const auto& y = state();
    failed = false;
    if (!y.SchemeSystem && !SchemeChosen) return;
    if (y.SelectionCount != 0 && y.SelectionCount >= c.RowWidth + 1) return;
    ShowSelectionCountError();
    setFocus(QStringLiteral("AuswahlList"));
    failed = true;
}

void FileDialogController::ShowSelectionCountError() {
    auto& c = core::state();
    core::SetSelectionCountRangeMessage();
    core::ShowMessage(messageTop(QStringLiteral("AuswahlPanel")), 1, QStringLiteral("FEHLER"), 0, 2, -1);
    MessageShown = true;
    // The answer to this message must not end the dialog, so both flags are put back to "go on".
    // The other messages of the dialog do the same.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    setFocus(QStringLiteral("AuswahlList"));
}

// ---- guarantee and bank boxes --------------------------------------------------------------------

void FileDialogController::warrantyClick(int index) {
    auto& c = core::state();
    auto& y = state();
    if (CtrlHeld) {
        CtrlHeld = false;
        controls.clearItems(QStringLiteral("FileList"));
        return;
    }
    warrantyIndex = std::clamp(index, 0, 11);
    y.GuaranteeWanted = warrantyIndex != 1;
    setEnabled(QStringLiteral("BankzahlenCombo"), warrantyIndex != 1);
    if (y.GuaranteeWanted) {
        // bankClick() would search by itself. The guard leaves that to the single search at the
        // end of this method.
        Updating u;
        bankClick(bankIndex);
    } else {
        y.BankCountChosen = false;
    }
    y.AnyGuaranteeClass = warrantyIndex <= 1;
    setEnabled(QStringLiteral("NewButton"), warrantyIndex <= 1);
    BuildSearchPatterns();
    if (!c.ControlsUpdating) RefreshFileList(true);
}

void FileDialogController::warrantyCtrl(bool down) {
    if (down) {
        CtrlHeld = true;
        return;
    }
    CtrlHeld = false;
    warrantyClick(warrantyIndex);
}

// Entry 0 leaves the bank count open; entries 1 to 3 stand for 0 to 2 bank numbers, which is why
// BuildSearchPatterns() subtracts one.
void FileDialogController::bankClick(int index) {
    auto& y = state();
    bankIndex = std::clamp(index, 0, 3);
    y.BankCountChosen = bankIndex > 0;
    y.AllBankCounts = bankIndex == 0;
    BuildSearchPatterns();
    if (!core::state().ControlsUpdating) RefreshFileList(true);
}

// Builds both name patterns from the count, the guarantee class and the bank count. Count 10 with
// class entry 2 and bank entry 1 gives "10." plus the class text for the one family and "0.A10"
// for the other. With everything left open they are "*.*" and "*.?*".
void FileDialogController::BuildSearchPatterns() {
    auto& y = state();
    const QString g = warrantyIndex > 0 ? y.GuaranteeClasses[size_t(warrantyIndex)] : QStringLiteral("*");
    y.BankCountText = bankIndex > 0 ? QString::number(bankIndex - 1) : QStringLiteral("*");
    // Side effect to know: SelectionCount is set from the text of the field, and text such as
    // "Alle" gives 0. A caller that needs another value must set it after this call.
    y.SelectionCount = int16_t(std::clamp(rt::Val(auswahlText.trimmed()), 0.0, 99.0));
    const QString nn = y.SelectionCount != 0 ? rt::Format(double(y.SelectionCount), QStringLiteral("00"))
                                             : QStringLiteral("*");
    y.SystemFamilyPattern = nn + u'.' + g;
    const QChar letter = warrantyIndex == 0 ? QChar(u'?') : QChar(char16_t(u'A' + warrantyIndex - 2));
    y.GarFamilyPattern = y.BankCountText + u'.' + letter + nn;
}

// Chooses the extensions for SearchSystemCatalogue(). Converting looks for exactly one foreign
// format. Otherwise ready systems and schemes are added independently of each other, and the list
// can stay empty.
void FileDialogController::BuildSearchExtensions() {
    auto& c = core::state();
    auto& y = state();
    QStringList list;
    if (y.ConvertMode) {
        list << (y.PennavoFormat ? QStringLiteral(".DAT")
                 : y.CsvFormat   ? QStringLiteral(".CSV")
                                 : QStringLiteral(".ASC"));
    } else {
        const bool own = c.OwnSystemMode;
        // Without own-system mode ready systems are always included. With it they need one of the
        // edit modes or the folder setting, and outside the folder setting a chosen guarantee
        // class or bank count rules them out.
        const bool ready =
            ((own && (y.ReadySystemEditMode || y.LosEditMode || c.DirectorySetMode)) || !own) &&
            !(own && !c.DirectorySetMode &&
              ((y.GuaranteeWanted && !y.AnyGuaranteeClass) || (y.BankCountChosen && !y.AllBankCounts)));
        if (ready) list << QStringLiteral(".DAT") << QStringLiteral(".SPF");
        if (c.DirectorySetMode || (y.SelectionCount != 0 && !y.ReadySystemEditMode) ||
            (y.SelectionCount == 0 && !y.ReadySystemEditMode && y.AllSelectionCounts))
            list << QStringLiteral(".PLH");
    }
    // Only the last extension is widened: .PLH becomes .PL*, and if ready systems stand alone,
    // .SPF becomes .SP*. The order in which the extensions were added therefore matters.
    if (!list.isEmpty()) list.last().back() = u'*';
    y.SearchExtensions = list;
}

void FileDialogController::SearchAgain() {
    auto& y = state();
    if (core::state().ControlsUpdating) return;
    y.BinaryFormat = false;
    BuildSearchExtensions();
    EditExtension = GetEditExtension();
    // With a row filter on, RefreshFileList() ends in FileList_Click(), which sets SelectionCount
    // to 0. The user's count is carried over the search.
    const int16_t kept = y.SelectionCount;
    RefreshFileList(true);
    y.SelectionCount = kept;
}

// ---- row-count filter ------------------------------------------------------------------------------

void FileDialogController::spieleGotFocus() {
    auto& c = core::state();
    if (c.ControlsUpdating || NewEntryMode) return;
    focused = QStringLiteral("SpieleList");
    if (!RowFilterFieldActive) {
        RowFilterFieldActive = true;
        // Enter without typing must not start a filter; spieleApply() tests this flag.
        RowFilterTyped = false;
        setVisible(QStringLiteral("TabellButton"), false);
        labelFocus(QStringLiteral("SpieleLabel"), true);
        core::RestoreNumLock();
    }
}

// Handles only the way back to "Alle": a value above 0 and below BankSystemRowCount is merely
// stored and waits for Enter. Other input resets the field, and if a filter was on, it is lifted
// and the list searched again.
void FileDialogController::spieleChange(const QString& text) {
    auto& y = state();
    RowFilterTyped = true;
    spieleText = text;
    controls.set(QStringLiteral("SpieleList"), ControlProp::Value, text);
    const int64_t v = valueOf(text);
    if (v > 0 && v < y.BankSystemRowCount) return;
    if (spieleText != QLatin1String("Alle")) {
        spieleText = QStringLiteral("Alle");
        controls.set(QStringLiteral("SpieleList"), ControlProp::Value, spieleText);
    }
    if (y.RowCountFilter) {
        y.RowCountFilter = false;
        SearchAgain();
    }
}

// Turns the typed value into the row filter. Without typing since the field was entered, nothing
// happens.
void FileDialogController::spieleApply() {
    auto& y = state();
    if (!RowFilterTyped) return;
    y.WantedRowCount = valueOf(spieleText);
    y.RowCountFilter = true;
    SearchAgain();
}

void FileDialogController::spieleLostFocus() {
    auto& c = core::state();
    if (SkipFieldChecks || MessageShown || core::input().FocusByMouse || c.SuppressFieldCheck || NewEntryMode)
        return;
    RowFilterFieldActive = false;
    if (!c.ControlsUpdating) RowFilterTyped = false;
    if (!SelectionSetByProgram) labelFocus(QStringLiteral("SpieleLabel"), false);
}

// ---- the found-systems list ------------------------------------------------------------------------

void FileDialogController::RefreshFileList(bool select) {
    auto& c = core::state();
    auto& y = state();
    const bool updatingBefore = c.ControlsUpdating;
    QString dir;
    const int16_t keptDirCount = c.SystemDirCount;
    y.SearchDirTemporary = false;
    if (c.DirectorySetMode || UserDirChosen) {
        dir = normDir(c.SystemDir);
        if (UserDirChosen) {
            int16_t index = -1;
            FindDirIndex(dir, index);
            // Hits refer to their folder by its index in SystemDirList. A folder chosen by hand
            // that is not in the table gets a slot at the end for the time of the search, provided
            // there is room.
            if (index < 0 && c.SystemDirCount + 1 < int(c.SystemDirList.size())) {
                c.SystemDirCount = int16_t(c.SystemDirCount + 1);
                c.SystemDirList[size_t(c.SystemDirCount)] = dir;
                y.SearchDirTemporary = true;
            }
        }
    } else {
        dir = c.TicketDataPath;
    }
    // While this is set, dirListClick() ignores clicks. It is cleared once the list is filled.
    c.SkipNextEvent = true;
    // The search may overwrite these three shared values, so they are put back after it.
    const int16_t keptSelection = y.SelectionCount, keptRowWidth = c.RowWidth, keptIndex = c.SystemIndex;
    // Good for one call: the hits of the last search are kept and only shown again.
    if (y.KeepFileDialogState) {
        y.KeepFileDialogState = false;
    } else {
        y.SchemeWithoutSelection = y.GarFamilyFound = y.SystemFamilyFound = false;
        // Ready-to-play systems are listed by BuildSystemList(), everything else by
        // SearchSystemCatalogue(). The first way is taken unless statistics run, a halvo system is
        // active or own systems are handled outside generation.
        y.TicketSystemsMode = !(core::state().StatisticsCommand || c.HalvoSystemActive ||
                                (c.OwnSystemMode && !systems::state().GenerateSystemMode));
        if (y.TicketSystemsMode) {
            // Folder and range flag are borrowed to steer BuildSystemList(), so both are saved
            // here and restored after the passes.
            const QString keptFolder = c.TicketFolder;
            const bool keptRange = core::state().GameTypeRangeRun;
            core::state().GameTypeRangeRun = true;
            int32_t last = -1, listLast = -1;
            bool first = true;
            if (UserDirChosen) {
                c.TicketFolder = dir;
                BuildSystemList(last, listLast, false, first, true);
            } else {
                // Two passes over two folders. The counters and the first flag are passed on from
                // one to the other, and listLast holds the last index after both.
                c.TicketFolder = QString();
                BuildSystemList(last, listLast, false, first, false);
                c.TicketFolder = c.TicketDataPath;
                BuildSystemList(last, listLast, false, first, true);
            }
            y.FoundSystemLast = listLast;
            c.TicketFolder = keptFolder;
            core::state().GameTypeRangeRun = keptRange;
        } else {
            BuildSearchExtensions();
            SearchSystemCatalogue(dir, y.FoundSystemLast, !(c.DirectorySetMode || UserDirChosen),
                                  y.SystemFamilyPattern, y.GarFamilyPattern);
        }
    }
    y.SelectionCount = keptSelection;
    c.RowWidth = keptRowWidth;
    c.SystemIndex = keptIndex;
    // Takes the temporary slot back. The hits still carry its index, but GetFileContext() does not
    // use the index while UserDirChosen is set.
    if (y.SearchDirTemporary) {
        c.SystemDirList[size_t(c.SystemDirCount)] = QString();
        c.SystemDirCount = keptDirCount;
        y.SearchDirTemporary = false;
    }
    FillFileList();
    // Labelling the entries leaves these flags set for the last name it looked at. They are
    // cleared so that this is not taken for the selected file.
    y.GuaranteeSystemName = y.SystemFamilyName = y.GarFamilyName = false;
    hideXPlain();
    c.SkipNextEvent = false;
    if (!c.DirectorySetMode) {
        QString caption = QStringLiteral("&Systeme");
        // FoundSystemLast is the last index and not a count, so the caption shows one more; with
        // -1 it carries no number.
        if (y.FoundSystemLast >= 0)
            caption += QStringLiteral(" (") +
                       (c.OwnSystemMode ? QStringLiteral("Vorhanden") : QStringLiteral("Spielbereit")) +
                       QStringLiteral(": ") +
                       rt::Format(double(y.FoundSystemLast + 1), QStringLiteral("#,##0")) + u')';
        controls.setCaption(QStringLiteral("FileLabel"), caption);
        {
            Updating u;
            fileListIndex = 0;
            FileListActive = false;
            FileIndex = fileListIndex;
        }
        if (select && !updatingBefore && y.FoundSystemLast >= 0) {
            y.ExtDirIndex = y.FoundSystemDirIndex[size_t(FileIndex)];
            ShowCurrentDirectory();
        }
        focused = QStringLiteral("FileList");
        if (y.RowCountFilter) FileList_Click();
    }
    // A search that was broken off must not end the dialog as well.
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
}

// Builds one caption per hit. Caption i belongs to entry i of the name, folder and type arrays, so
// removing empty entries and sorting must move all three arrays in the same way.
void FileDialogController::FillFileList() {
    auto& c = core::state();
    auto& y = state();
    const QString list = QStringLiteral("FileList");
    controls.clearItems(list);
    if (y.FoundSystemLast < 0) {
        controls.addItem(list, y.TicketSystemsMode ? QStringLiteral("Kein spielbereites System gefunden")
                                                   : QStringLiteral("Kein System gefunden"));
        return;
    }
    // Empty entries go first.
    int32_t kept = 0;
    // The write position never runs ahead of the read position, so the arrays can be closed up in
    // place. Three entries with an empty one in the middle become two, and FoundSystemLast becomes
    // 1.
    for (int32_t i = 0; i <= y.FoundSystemLast; ++i) {
        if (y.FoundSystemNames[size_t(i)].isEmpty()) continue;
        y.FoundSystemNames[size_t(kept)] = y.FoundSystemNames[size_t(i)];
        y.FoundSystemDirIndex[size_t(kept)] = y.FoundSystemDirIndex[size_t(i)];
        y.FoundSystemTypeTexts[size_t(kept)] = y.FoundSystemTypeTexts[size_t(i)];
        ++kept;
    }
    y.FoundSystemLast = kept - 1;
    QStringList lines;
    bool garSeen = false;
    const bool halvo = core::state().HalvoAutoFilterRun;
    for (int32_t i = 0; i <= y.FoundSystemLast; ++i) {
        const QString& n = y.FoundSystemNames[size_t(i)];
        // The first character of a stored name is a marker and not part of the file name.
        const QString marker = n.left(1);
        const QString name = n.mid(1);
        QString line;
        if (y.ConvertMode) {
            line = marker + name;
        } else {
            // ClassifyGarName() works on CurrentFileName, so the name is put there first. The
            // result is read from the three family flags.
            y.CurrentFileName = name;
            ClassifyGarName();
            const int dot = name.indexOf(u'.');
            if (y.GarFamilyName) {
                garSeen = true;
                // A name ending in 0.A10 gives "System_10 / class / 0 B". The last two characters
                // are the count, the character before the first dot is the bank count, and
                // GetGuaranteeText() puts the text of the class in place of the letter A.
                QString letter = name.mid(name.lastIndexOf(u'.') + 1, 1);
                GetGuaranteeText(letter);
                line = marker + QStringLiteral("System_") + name.right(2) + QStringLiteral(" / ") +
                       letter.replace(u'_', QStringLiteral(" aus ")) + QStringLiteral(" / ") +
                       (dot > 0 ? name.mid(dot - 1, 1) : QString()) + QStringLiteral(" B");
            } else {
                QString stem = dot >= 0 ? name.left(dot) : name;
                if (y.SystemFamilyName) {
                    // SYSTEM10.3_4 becomes "System_10 / 3 aus 4".
                    stem.replace(QLatin1String("SYSTEM"), QLatin1String("System_"));
                    if (c.SystemLibrarySwitch) {
                        if (stem.contains(QLatin1String("KRZ6W")))
                            stem.replace(QLatin1String("KRZ6W"), QLatin1String("System_"));
                        else
                            stem.replace(QLatin1String("KRZB0W"), QLatin1String("System_"));
                    }
                    stem += QStringLiteral(" / ") +
                            QString(name.mid(dot + 1, 3)).replace(u'_', QStringLiteral(" aus "));
                } else {
                    stem.replace(QLatin1String("SYSTEM"), QLatin1String("System_"));
                }
                line = marker + stem;
            }
            QString kind;
            if (y.GuaranteeSystemName) {
                kind = QStringLiteral("Normal");
            } else if (halvo) {
                kind = y.FoundSystemTypeTexts[size_t(i)];
                if (kind.isEmpty()) {
                    kind = QStringLiteral("Unbekannt");
                } else {
                    // The order matters, because the earlier replacements create the blank that
                    // the last one looks for: "3AUS04" becomes "3 aus 04" and then "3 aus 4", and
                    // "VEW05" becomes "VEW 5".
                    kind.replace(QLatin1String("NORMAL"), QLatin1String("Normal"))
                        .replace(QLatin1String("AUS"), QLatin1String(" aus "))
                        .replace(QLatin1String("VEW"), QLatin1String("VEW "))
                        .replace(QLatin1String("KOMB"), QLatin1String("Kombi"))
                        .replace(QLatin1String(" 0"), QLatin1String(" "));
                }
            } else if (!c.OwnSystemMode || y.LosEditMode) {
                // This overwrites the shared SchemeSystem with the kind of the last entry. Callers
                // that need the old value have to save it, as ResetChoices() does.
                y.SchemeSystem = name.contains(QLatin1String(".PLH")) || y.GuaranteeSystemName;
                kind = y.SchemeSystem ? QStringLiteral("Schema") : QStringLiteral("Spielfertig");
            }
            if (!kind.isEmpty()) line += QStringLiteral(" (") + kind + u')';
        }
        // The marker @ is shown as two blanks; other markers stay visible.
        if (line.startsWith(u'@')) line = QStringLiteral("  ") + line.mid(1);
        lines << line;
    }
    if (garSeen) {
        std::vector<int> order(size_t(lines.size()));
        std::iota(order.begin(), order.end(), 0);
        std::vector<QString> keys;
        // The folder index goes in front of the caption as one character, so a single text
        // comparison sorts by folder first and by caption within it.
        for (int i = 0; i < lines.size(); ++i)
            keys.push_back(QChar(char16_t(y.FoundSystemDirIndex[size_t(i)])) + lines[i]);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return QString::compare(keys[size_t(a)], keys[size_t(b)]) < 0;
        });
        QStringList l2;
        std::vector<QString> names, types;
        std::vector<int16_t> dirs;
        for (int k : order) {
            l2 << lines[k];
            names.push_back(y.FoundSystemNames[size_t(k)]);
            dirs.push_back(y.FoundSystemDirIndex[size_t(k)]);
            types.push_back(y.FoundSystemTypeTexts[size_t(k)]);
        }
        lines = l2;
        // The arrays follow the same order as the captions. Without this a click would open a
        // different file from the one shown.
        for (size_t k = 0; k < names.size(); ++k) {
            y.FoundSystemNames[k] = names[k];
            y.FoundSystemDirIndex[k] = dirs[k];
            y.FoundSystemTypeTexts[k] = types[k];
        }
    }
    for (const QString& l : lines) controls.addItem(list, l);
}

// Takes over the selected entry, shows its details and offers the table button. A call from the
// program gets through only with ProgramFileClick set while ControlsUpdating is on.
void FileDialogController::FileList_Click() {
    auto& c = core::state();
    auto& y = state();
    FileIndex = fileListIndex;
    if (c.ControlsUpdating && !ProgramFileClick) return;
    // With no hits the notice line has index 0, which is above FoundSystemLast = -1, so selecting
    // that line ends here too.
    if (FileIndex > y.FoundSystemLast) {
        core::BeepIfEnabled();
        FileIndex = y.FoundSystemLast;
        Updating u;
        SetFileSelection(false);
        fileListIndex = FileIndex;
        return;
    }
    if (CtrlHeld || y.FoundSystemLast < 0) {
        hideXPlain();
        return;
    }
    if (NewEntryMode) {
        return;
    }
    if (!c.DirectorySetMode && !y.ConvertMode) {
        int32_t index = 0;
        GetFileContext(index);
        if (c.SystemPath.isEmpty()) return;
        FileListActive = true;
        {
            Updating u;
            ShowCurrentDirectory();
        }
        int16_t missing = -1;
        const bool updating = c.ControlsUpdating;
        if (ProgramFileClick) c.ControlsUpdating = false;
        ShowSystemInfo(controls, FileIndex, fileTopIndex, missing, ProgramFileClick);
        c.ControlsUpdating = updating;
        xplainText = controls.caption(QStringLiteral("XPlain"));
        // The table button borrows a free place in the column: that of the hidden new button if
        // the delete button is showing, otherwise that of the delete button.
        if (missing == 0 && !isVisible(QStringLiteral("NewButton"))) {
            const QString place = isVisible(QStringLiteral("DeleteButton")) ? QStringLiteral("NewButton")
                                                                            : QStringLiteral("DeleteButton");
            setLeft(QStringLiteral("TabellButton"), left(place));
            setTop(QStringLiteral("TabellButton"), top(place));
        }
        setVisible(QStringLiteral("TabellButton"), missing == 0);
        // A click by the user drops the count, so that AcceptSelection() works it out from the
        // chosen file. Calls from the program keep it.
        if (!ProgramFileClick) y.SelectionCount = 0;
        return;
    }
    if (c.DirectorySetMode) {
        Updating u;
        // Where only a folder can be chosen, the selection is taken away again.
        SetFileSelection(false);
        fileListIndex = -1;
    }
}

// Selects or deselects the line of FileIndex. Note that it also clears ControlsUpdating when there
// is a line to select, so a caller that still needs the flag must set it again or hold a guard.
void FileDialogController::SetFileSelection(bool status) {
    auto& c = core::state();
    const int lines = int(fileLines().size());
    if (FileIndex >= 0 && lines > 0 && lines >= FileIndex) {
        if (status && !c.ControlsUpdating) focused = QStringLiteral("FileList");
        fileListIndex = status ? FileIndex : -1;
        c.ControlsUpdating = false;
    } else if (!c.ControlsUpdating) {
        focused = QStringLiteral("DirList");
    }
}

// Turns FileIndex into CurrentFileName, SystemDir, SystemPath and SystemName. If nothing is
// selected, the name and the path are empty, and callers test for that.
void FileDialogController::GetFileContext(int32_t& currentIndex) {
    auto& c = core::state();
    auto& y = state();
    currentIndex = FileIndex;
    y.CurrentFileName = FileIndex < 0 || y.FoundSystemLast < 0 || FileIndex > y.FoundSystemLast
                            ? QString()
                            : y.FoundSystemNames[size_t(FileIndex)];
    if (y.CurrentFileName.isEmpty()) {
        c.SystemPath = QString();
        return;
    }
    // After a choice of folder by hand SystemDir is already right. Otherwise the folder comes from
    // the slot stored with the hit, with the index held within the table.
    if (!UserDirChosen) {
        y.ExtDirIndex = y.FoundSystemDirIndex[size_t(FileIndex)];
        c.SystemDir = c.SystemDirList[size_t(std::clamp<int16_t>(y.ExtDirIndex, 0, 15))];
    }
    c.SystemDir = normDir(c.SystemDir);
    core::GetDirectoryText(y.CurrentFileName, y.NewSystemFlag);
    // A listed name is a plain name of its folder (the listing gives no other).
    y.CurrentFileName = y.CurrentFileName.trimmed().toUpper();
    SetSystemPath();
}

void FileDialogController::SetSystemPath() {
    auto& c = core::state();
    auto& y = state();
    // Only a plain name is joined to the folder. Anything else leaves the path empty, which
    // callers treat as no file.
    if (!isPlainSystemName(y.CurrentFileName)) {
        c.SystemPath = QString();
        return;
    }
    c.SystemPath = c.SystemDir + y.CurrentFileName;
    ClassifyGarName();
    const QStringList lines = fileLines();
    // Guarantee systems take their display name from the caption, cut before the kind in brackets:
    // "System_10 / 3 aus 4 / 0 B (Normal)" loses " (Normal)". Other files lose their extension, so
    // ABC.DAT gives ABC.
    if (y.GuaranteeSystemName && FileIndex >= 0 && FileIndex < lines.size()) {
        QString line = lines[FileIndex].trimmed();
        core::GetDirectoryText(line, true);
        const int kind = line.indexOf(QLatin1String(" ("));
        c.SystemName = kind > 0 ? line.left(kind) : line;
    } else {
        const int dot = y.CurrentFileName.indexOf(u'.');
        c.SystemName = dot >= 0 ? y.CurrentFileName.left(dot) : y.CurrentFileName;
    }
}

void FileDialogController::fileListSelect(int index) {
    fileListIndex = index;
    FileList_Click();
}

void FileDialogController::fileListGotFocus() {
    auto& c = core::state();
    if (NewEntryMode) return;
    focused = QStringLiteral("FileList");
    ButtonPressed = FileListActive = !c.ControlsUpdating;
    labelFocus(QStringLiteral("FileLabel"), true);
    setVisible(QStringLiteral("CalcFrame"), false);
}

void FileDialogController::fileListLostFocus() {
    auto& c = core::state();
    if (MessageShown || c.SuppressFieldCheck) return;
    FileListActive = false;
    hideXPlain();
    // ButtonPressed, set on entering the list or by a button, spares the table button once.
    // Otherwise it would vanish while the focus is on its way from the list to it.
    if (ButtonPressed)
        ButtonPressed = false;
    else
        setVisible(QStringLiteral("TabellButton"), false);
    labelFocus(QStringLiteral("FileLabel"), false);
}

void FileDialogController::fileListCtrl(bool down) {
    if (down) {
        if (CtrlReleased) {
            CtrlReleased = false;
        } else {
            CtrlHeld = true;
            hideXPlain();
        }
        return;
    }
    // While CtrlHeld is set, FileList_Click() shows no details. The release shows those of the
    // entry reached by then.
    CtrlHeld = false;
    CtrlReleased = true;
    FileList_Click();
}

void FileDialogController::fileListDoubleClick(int index) {
    auto& c = core::state();
    auto& y = state();
    if (y.FoundSystemLast < 0) return;
    // Both indexes are set, because AcceptSelection() starts from fileListIndex and overwrites
    // FileIndex with it.
    FileIndex = index;
    fileListIndex = index;
    if (c.DirectorySetMode) {
        core::SetNoFileSelectMessage();
        message(1, QStringLiteral("HINWEIS"), 2);
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        focused = QStringLiteral("FileList");
        return;
    }
    ClearActiveFields();
    AcceptSelection();
}

// ---- directories and drives --------------------------------------------------------------------------

void FileDialogController::openDirectory(const QString& stored) {
    dirPath = normDir(stored);
    dirEntries.clear();
    // If the stored text has no folder on disk, the list stays empty and the panel shows the
    // stored text.
    const QString real = dirPath.isEmpty() ? rt::dataFolder() : systemDirOnDisk(dirPath);
    QStringList captions;
    if (!real.isEmpty()) {
        QDir d(real);
        // The root has no parent and gets no ".." entry. The comparison covers a cdUp() that
        // reports success without leaving the folder.
        if (d.cdUp() && d.absolutePath() != QDir(real).absolutePath()) {
            dirEntries << storedDirPath(d.absolutePath());
            captions << QStringLiteral("..");
        }
        for (const QString& sub : rt::listFiles(real, QStringLiteral("*"), true)) {
            dirEntries << storedDirPath(real + u'/' + sub);
            captions << sub;
        }
    }
    dirListIndex = -1;
    controls.clearItems(QStringLiteral("DirList"));
    for (const QString& cap : captions) controls.addItem(QStringLiteral("DirList"), cap);
    controls.setCaption(QStringLiteral("DirPanel"),
                        QDir::toNativeSeparators(real.isEmpty() ? dirPath : QDir(real).absolutePath()));
}

namespace {
// The drive (entry of the drive list) that holds a stored folder.
int driveOf(const QStringList& drives, const QString& stored) {
    // A stored path that does not start with a backslash lies below the data folder, which is
    // entry 0.
    if (!stored.startsWith(u'\\')) return 0;
    int best = -1;
    for (int i = 1; i < drives.size(); ++i) {
        if (stored.startsWith(drives[i], Qt::CaseInsensitive) &&
            (best < 0 || drives[i].size() > drives[best].size()))
            best = i;
    }
    return best < 0 ? 0 : best;
}
}  // namespace

// Lets the drive and directory lists follow the folder in slot ExtDirIndex. Once the user has
// chosen a folder, the lists stay where they are.
void FileDialogController::ShowCurrentDirectory() {
    auto& c = core::state();
    auto& y = state();
    if (UserDirChosen) return;
    const QString p = normDir(c.SystemDirList[size_t(std::clamp<int16_t>(y.ExtDirIndex, 0, 15))]);
    const int drive = driveOf(drives, p);
    if (drive != driveIndex) {
        Updating u;
        driveIndex = drive;
    }
    // The folder is read again only if it differs from the one shown; otherwise just the selection
    // is taken away.
    if (p != dirPath) {
        Updating u;
        openDirectory(p);
        c.SystemDir = p;
        SavedDirIndex = dirListIndex;
    } else {
        SavedDirIndex = -1;
        dirListIndex = -1;
    }
}

// A single click searches the folder without opening it; dirListOpen() does both. During a new
// entry the old selection is put back.
void FileDialogController::dirListClick(int index) {
    auto& c = core::state();
    auto& y = state();
    if (c.SkipNextEvent || c.SuppressFieldCheck) return;
    if (NewEntryMode) {
        dirListIndex = SavedDirIndex;
        return;
    }
    setVisible(QStringLiteral("TabellButton"), false);
    DirListActive = true;
    dirListIndex = index;
    if (CtrlHeld) {
        CtrlHeld = false;
        if (fileListIndex >= 0) {
            y.FoundSystemLast = -1;
            controls.clearItems(QStringLiteral("FileList"));
        }
        return;
    }
    if (index < 0 || index >= dirEntries.size()) return;
    const QString entry = normDir(dirEntries[index]);
    // The first click has to search even if the folder is the one already set, since until then
    // the hits were not limited to a folder chosen by hand.
    if (entry != normDir(c.SystemDir) || !UserDirChosen) {
        c.SystemDir = entry;
        UserDirChosen = true;
        Updating u;
        RefreshFileList(false);
    }
}

// SystemDir and UserDirChosen must be set before RefreshFileList(), which reads both to limit the
// search to this folder. While the keypad is showing, the step is skipped.
void FileDialogController::dirListChangeStep(const QString& path) {
    auto& c = core::state();
    if (c.ControlsUpdating || NewEntryMode || isVisible(QStringLiteral("CalcFrame"))) return;
    const QString p = normDir(path);
    if (p != normDir(c.SystemDir) || !UserDirChosen) {
        UserDirChosen = true;
        c.SystemDir = p;
    }
    DirListActive = true;
    RefreshFileList(false);
    hideXPlain();
}

// An index outside the list, such as the -1 set after a folder was opened, stands for the open
// folder itself.
void FileDialogController::dirListOpen(int index) {
    const QString path = index >= 0 && index < dirEntries.size() ? dirEntries[index] : dirPath;
    openDirectory(path);
    dirListChangeStep(path);
}

void FileDialogController::dirListCtrl(bool down) {
    if (down) {
        CtrlHeld = true;
        return;
    }
    CtrlHeld = false;
    dirListChangeStep(dirPath);
}

void FileDialogController::driveChange(int index) {
    auto& c = core::state();
    if (c.ControlsUpdating || index < 0 || index >= drives.size()) return;
    const QString r = drives[index];
    if (normDir(r) == dirPath && index == driveIndex) return;
    const QString real = r.isEmpty() ? rt::dataFolder() : systemDirOnDisk(r);
    const QFileInfo info(real);
    // A drive may be listed and still not be readable. The check comes before anything is changed,
    // so after the message the old folder stays open and only the drive selection is put back to
    // it.
    if (real.isEmpty() || !info.isDir() || !info.isReadable() || !QDir(real).isReadable()) {
        core::SetDriveErrorMessage(index < driveCaptions.size() ? driveCaptions[index] : r);
        message(1, QStringLiteral("FEHLER"), 2);
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        driveIndex = driveOf(drives, dirPath);
        focused = QStringLiteral("DriveList");
        return;
    }
    driveIndex = index;
    UserDriveChosen = true;
    // The folder is opened first, then searched; the search takes the folder from its argument and
    // not from the list.
    openDirectory(r);
    dirListChangeStep(r);
    focused = QStringLiteral("DirList");
}

// Yields the folder part under which EXTDIR.DAT lies for the current range: the ticket folder, or
// nothing for the common range. With read set, the file is also loaded into the folder table.
void FileDialogController::ReloadExtDir(QString& folder, bool read) {
    auto& c = core::state();
    auto& y = state();
    folder = y.TicketExtDir != 0 ? c.TicketFolder : QString();
    if (read) {
        int16_t missing = 0;
        ReadExtDirFile(folder, 0, -1, missing);
        if (missing != 0) MessageShown = true;
    }
}

// Stores the chosen folder in the EXTDIR.DAT of the current range, as one line. Without a choice
// by the user nothing happens. A choice that stands for the data folder means back to the default:
// the slot gets the ticket data path and the file is deleted.
void FileDialogController::SaveExtDir(int16_t index) {
    auto& c = core::state();
    auto& y = state();
    if (!UserDirChosen) return;
    QString folder;
    ReloadExtDir(folder, false);
    const QString file = systemPathOnDisk(c.SystemDirList[1] + folder + QStringLiteral("EXTDIR.DAT"));
    if (!normDir(c.SystemDir).isEmpty()) {
        // TicketExtDir -1 gives slot 2, and 0 gives slot 3.
        const int16_t i = int16_t(y.TicketExtDir + 3);
        c.SystemDir = normDir(c.SystemDir);
        c.SystemDirList[size_t(i)] = c.SystemDir;
        c.SystemDirCount = std::max(c.SystemDirCount, i);
        if (file.isEmpty()) return;
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QByteArray line = rt::toCp1252(c.SystemDirList[size_t(i)]) + "\r\n";
        // The line goes to the temporary path handed in by rebuildFile(). A write that takes fewer
        // bytes than the line has counts as a failure.
        const bool written = rt::rebuildFile(file, [&](const QString& temp) {
            QFile f(temp);
            return f.open(QIODevice::WriteOnly) && f.write(line) == line.size();
        });
        if (!written) rt::RaiseRecordFileError(file, rt::RecordOp::Write, 57, QStringLiteral("GetFiles"));
    } else {
        c.SystemDir = c.TicketDataPath;
        c.SystemDirList[size_t(std::clamp<int16_t>(index, 0, 15))] = c.SystemDir;
        if (!file.isEmpty()) rt::deleteFile(file);
    }
}

void FileDialogController::rangeOptionClick(int index) {
    auto& c = core::state();
    auto& y = state();
    if (c.ControlsUpdating) return;
    // The folder is saved before TicketExtDir changes. Afterwards it would land in the file of the
    // other range.
    if (c.DirectorySetMode) SaveExtDir(y.ExtDirIndex);
    // The table does not link the two options, so each is set here to keep exactly one on.
    controls.set(QStringLiteral("RangeOption(0)"), ControlProp::Value, index == 0 ? -1 : 0);
    controls.set(QStringLiteral("RangeOption(1)"), ControlProp::Value, index == 1 ? -1 : 0);
    y.TicketExtDir = index == 0 ? -1 : 0;
    y.ExtDirIndex = int16_t(y.TicketExtDir + 3);
    bool chosen = false;
    if (c.DirectorySetMode) {
        QString folder;
        ReloadExtDir(folder, true);
        // This range has no folder of its own yet. It gets the default, and the choice counts as
        // made, so that the next SaveExtDir() acts on it.
        if (c.SystemDirCount < y.ExtDirIndex) {
            c.SystemDirList[size_t(y.ExtDirIndex)] = c.TicketDataPath;
            chosen = true;
        }
    }
    // ShowCurrentDirectory() does nothing while UserDirChosen is set, so the flag is off for the
    // call and gets its real value after it.
    UserDirChosen = false;
    ShowCurrentDirectory();
    UserDirChosen = chosen;
}

// ---- buttons -------------------------------------------------------------------------------------------

void FileDialogController::origClick() {
    auto& c = core::state();
    auto& y = state();
    hideXPlain();
    // Resets only if something differs from the initial state; an unneeded reset would search all
    // folders again.
    const bool run =
        UserDirChosen || UserDriveChosen ||
        (y.SchemeSystem && (SpinValue != 0 || warrantyIndex != 0 || (y.GarFamilyFound && bankIndex != 0)));
    if (run) {
        LeaveNewEntry();
        c.ControlsUpdating = true;
        ResetChoices();
        // activate() goes through its set-up branch only with this flag on.
        c.ControlsUpdating = true;
        activate();
    }
    c.SuppressFieldCheck = false;
    ButtonPressed = false;
}

void FileDialogController::escClick() {
    LeaveNewEntry();
    core::state().ContinueFlag = 0;
    CloseDialog();
}

void FileDialogController::okClick() {
    ButtonPressed = true;
    // OkPressed lets CreateNewSystemFile() complain about a missing row count.
    OkPressed = true;
    ClearActiveFields();
    AcceptSelection();
}

// Deletes the files that go with the current system. CurrentFileName and SchemeSystem must already
// describe that system, since the names are derived from the first and .EZA is included only for
// schemes. The companions are looked for in the ticket folder, and one that does not exist is
// passed over.
void DeleteCompanionFile() {
    auto& c = core::state();
    auto& y = state();
    QStringList extensions;
    if (y.SchemeSystem) extensions << QStringLiteral(".EZA");
    extensions << QStringLiteral(".LOT");
    for (const QString& e : extensions) {
        QString name = y.CurrentFileName;
        GetCompanionName(name, e);
        if (!isPlainSystemName(name)) continue;
        const QString path = systemPathOnDisk(c.TicketFolder + name);
        if (!path.isEmpty() && rt::fileExists(path)) rt::deleteFile(path);
    }
}

// Closes the gap in a result array without changing its size: A, B, C with index 1 and last 2
// becomes A, C and an empty text. The caller lowers its last index. Positions outside the array
// change nothing.
void RemoveTextAt(std::vector<QString>& array, int32_t index, int32_t last) {
    if (index < 0 || last < index || size_t(last) >= array.size()) return;
    for (int32_t k = index; k < last; ++k) array[size_t(k)] = array[size_t(k) + 1];
    array[size_t(last)] = QString();
}

// Deletes the selected system with its companions after a question. In DirectorySetMode the same
// button puts the folder back to its default instead.
void FileDialogController::DeleteButton_Click() {
    auto& c = core::state();
    auto& y = state();
    hideXPlain();
    if (c.DirectorySetMode) {
        // An empty folder marked as chosen sends SaveExtDir() into the branch that removes
        // EXTDIR.DAT.
        c.SystemDir = QString();
        UserDirChosen = true;
        SaveExtDir(y.ExtDirIndex);
        UserDirChosen = false;
        ShowCurrentDirectory();
        return;
    }
    LeaveNewEntry();
    if (y.FoundSystemLast < 0) {
        core::BeepIfEnabled();
        return;
    }
    FileIndex = std::clamp<int32_t>(fileListIndex, 0, y.FoundSystemLast);
    int32_t i = 0;
    GetFileContext(i);
    const QString name = y.CurrentFileName;
    // The names of guarantee systems are refused, whichever mode is on.
    if (name.contains(QLatin1String("SYSTEM"), Qt::CaseInsensitive) || name.contains(QLatin1String("GAR_")) ||
        (c.SystemLibrarySwitch && name.contains(QLatin1String("KRZ")))) {
        core::SetGuaranteeDeleteMessage(name);
        message(1, QStringLiteral("HINWEIS"), 2);
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        FileIndex = 0;
        return;
    }
    QString prefix, kind, shown;
    if (c.OwnSystemMode) {
        if (y.SelectionEditMode) prefix = QStringLiteral("Auswahl-Zahlen") + QStringLiteral(" für ");
        if (y.LosEditMode) prefix = c.ExtraLotteryName + QStringLiteral(" für ");
        kind = QStringLiteral("System");
        shown = c.SystemName;
    } else {
        kind = QStringLiteral("Datei");
        shown = name;
    }
    c.MessageLines[1] =
        prefix + kind + QStringLiteral(" '") + shown + QStringLiteral("' ") + QString::fromUtf8("löschen?");
    message(1, QStringLiteral("HINWEIS"), 1);
    // Only a clear yes counts; a cancelled message has ContinueFlag 0 even if an answer is set.
    const bool yes = c.AnswerFlag == -1 && c.ContinueFlag != 0;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    if (yes) {
        // DeleteCompanionFile() reads SchemeSystem, so it is set from this file's name before the
        // call.
        y.SchemeSystem = name.contains(QLatin1String(".PL")) || name.contains(QLatin1String(".VEW"));
        DeleteCompanionFile();
        const QString path = systemPathOnDisk(c.SystemPath);
        if (!path.isEmpty() && rt::fileExists(path)) rt::deleteFile(path);
        // The entry leaves the list only when its file is gone.
        if (path.isEmpty() || QFileInfo::exists(path)) {
            c.MessageLines[1] = QStringLiteral("Datei '") + c.SystemPath + QStringLiteral("'");
            c.MessageLines[2] = QString::fromUtf8("konnte nicht gelöscht werden!");
            message(2, QStringLiteral("FEHLER"), 2);
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
        } else {
            // The list is mended in place, without a new search, so the captions and the result
            // arrays have to lose the same index.
            QStringList lines = fileLines();
            if (i >= 0 && i < lines.size()) lines.removeAt(i);
            controls.clearItems(QStringLiteral("FileList"));
            for (const QString& l : lines) controls.addItem(QStringLiteral("FileList"), l);
            RemoveTextAt(y.FoundSystemNames, i, y.FoundSystemLast);
            if (core::state().HalvoAutoFilterRun) RemoveTextAt(y.FoundSystemTypeTexts, i, y.FoundSystemLast);
            for (int32_t k = i; k < y.FoundSystemLast; ++k)
                y.FoundSystemDirIndex[size_t(k)] = y.FoundSystemDirIndex[size_t(k) + 1];
            y.FoundSystemDirIndex[size_t(y.FoundSystemLast)] = 0;
            --y.FoundSystemLast;
            // If the last entry was deleted, the selection moves to the new last one; an empty
            // list gives -1.
            i = std::min<int32_t>(i, int32_t(lines.size()) - 1);
            fileListIndex = i;
        }
    }
    FileIndex = 0;
}

void FileDialogController::formClick() {
    hideXPlain();
}

void FileDialogController::hover(const QString& control) {
    const QString& n = control;
    if (n == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (n == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (n == QLatin1String("OrigButton"))
        shell::ExplainRestoreDirectory();
    else if (n == QLatin1String("DeleteButton"))
        shell::ExplainDeleteButton();
    else if (n == QLatin1String("NewButton"))
        shell::ExplainNewSystemFile();
    else if (n == QLatin1String("TabellButton"))
        shell::ExplainPrintPerformanceTable();
    else if (n == QLatin1String("CritPanel") || n == QLatin1String("CritList"))
        shell::ExplainFileNameEntry();
    else if (n == QLatin1String("FileList")) {
        if (!core::state().DirectorySetMode) shell::ExplainFileList();
    } else if (n.isEmpty() || n == QLatin1String("FilePanel") || n == QLatin1String("CalcFrame"))
        shell::ShowDefaultStatus();
}

// ---- accepting --------------------------------------------------------------------------------------------

void FileDialogController::AcceptSelection() {
    // Takes the current choice. Either finish() closes the dialog, or it stays open after a
    // message or for a new entry. The outcome is left in shared state: SystemPath, SchemeSystem,
    // SelectionCount, BinaryFormat and ContinueFlag. A new system, a folder choice, a ready system
    // and a scheme are settled in that order.
    auto& c = core::state();
    auto& y = state();
    ButtonPressed = true;
    y.BinaryFormat = false;
    hideXPlain();
    auto finish = [&] {
        CloseSystemFile();
        y.SystemFileOpen = false;
        CloseDialog();
        OkPressed = false;
    };
    // 2.
    if (NewEntryMode) {
        y.BinaryFormat = controls.get(QStringLiteral("BinaryOption"), ControlProp::Value).toInt() != 0;
    } else if (y.ConvertMode || (core::state().PrintBlankMode && !y.NewSystemFlag)) {
        // Here only the storage format is missing. The first OK asks for it, and the second
        // arrives with NewEntryMode set and goes on.
        BeginNewEntry();
        OkPressed = false;
        return;
    }
    // 3. A new system.
    if (y.NewSystemFlag) {
        // The first OK only opens the entry fields; the second creates the file.
        if (!NewEntryMode) {
            newClick();
            OkPressed = false;
            return;
        }
        // A file created already under this name is not created again. critChange() clears the
        // flag as soon as the name changes.
        if (!NewFileCreated) {
            bool failed = false;
            CreateNewSystemFile(failed);
            if (failed || c.ContinueFlag == 0) {
                OkPressed = false;
                return;
            }
        }
        y.SystemRowCount = 0;
        LeaveNewEntry();
        finish();
        return;
    }
    const bool binary = y.BinaryFormat;
    // Steps 1 to 4.5: the file and its folder.
    if (y.CurrentFileName.isEmpty() || true) {
        fileListIndex = std::clamp<int>(fileListIndex, -1, std::max<int32_t>(y.FoundSystemLast, -1));
        FileIndex = fileListIndex;
        int32_t idx = 0;
        GetFileContext(idx);
    }
    ProgramFileClick = true;
    FileList_Click();
    ProgramFileClick = false;
    y.ApplyGenerationFilters = false;
    LeaveNewEntry();
    if (!c.DirectorySetMode) {
        const int16_t keptSelection = y.SelectionCount;
        int32_t idx = 0;
        GetFileContext(idx);
        y.SelectionCount = keptSelection;
    } else {
        // The marked folder counts, and without a mark the open one. UserDirChosen is forced on,
        // because SaveExtDir() does nothing without it.
        c.SystemDir = normDir(dirListIndex >= 0 && dirListIndex < dirEntries.size() ? dirEntries[dirListIndex]
                                                                                    : dirPath);
        UserDirChosen = true;
        SaveExtDir(y.ExtDirIndex);
        c.ContinueFlag = -1;
        finish();
        return;
    }
    if (y.CurrentFileName.isEmpty() || c.SystemPath.isEmpty()) {
        core::SetNoSystemMessage();
        message(c.LineCount, QStringLiteral("FEHLER"), 2);
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        OkPressed = false;
        return;
    }
    ClassifyGarName();
    y.BinaryFormat = binary;
    const QString name = y.CurrentFileName;
    // Any one sign is enough: a count above the numbers per game, one of the scheme extensions or
    // the name of a guarantee system.
    const bool scheme = y.SelectionCount > c.NumbersPerGame || name.contains(QLatin1String(".PLH")) ||
                        name.contains(QLatin1String(".VEW")) || y.GuaranteeSystemName;
    SchemeChosen = scheme;
    // Step 5: the file's own header (kind 1: a scheme whose count came from its name; kind 2: a ready
    // system).
    auto checkFile = [&]() -> bool {
        // Opens the file just to read its header. The count is set to 0 first, so that 0
        // afterwards means the header gave none. The result is false only if the user broke off.
        y.BinaryFormat = false;
        SetRecordGeometry();
        SizeRecordBuffer();
        OpenSystemFile();
        y.SelectionCount = 0;
        y.HeaderRecordCount = 0;
        int16_t refused = -1;
        y.SystemRefused = -1;
        if (y.SystemFileOpen) OpenSystem(refused, 0, 0);
        CloseSystemFile();
        return c.ContinueFlag != 0;
    };
    auto acceptScheme = [&] {
        y.SchemeSystem = true;
        // The filters apply only if their option was offered; otherwise the false set above
        // stands.
        if (isVisible(QStringLiteral("FilterOption")))
            y.ApplyGenerationFilters =
                controls.get(QStringLiteral("FilterOption"), ControlProp::Value).toInt() != 0;
        finish();
    };
    auto countCheck = [&](int16_t count, bool fromFile) {
        // A count within the limits is taken as it is, with 6 and 49 from 7 to 49. A count from
        // the name outside them leads to the file header, where any count other than 0 is
        // accepted. If the header has none either, the user is asked, and AcceptPending lets
        // auswahlLostFocus() resume here.
        if (count >= c.NumbersPerGame + 1 && count <= c.HighestNumber) {
            y.SelectionCount = count;
            acceptScheme();
            return;
        }
        if (fromFile) {
            if (y.SelectionCount != 0) {
                acceptScheme();
                return;
            }
            core::SetSelectionCountMessage();
            core::ShowMessage(messageTop(QStringLiteral("AuswahlPanel")), 1, QStringLiteral("HINWEIS"), 0, 2,
                              -1);
            MessageShown = true;
            AcceptPending = true;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            focused = QStringLiteral("AuswahlList");
            y.SelectionCount = 0;
            OkPressed = false;
            return;
        }
        if (!checkFile()) {
            finish();
            return;
        }
        const int16_t fileCount = y.SelectionCount;
        if (fileCount >= c.NumbersPerGame + 1 && fileCount <= c.HighestNumber) {
            acceptScheme();
            return;
        }
        if (fileCount != 0) {
            acceptScheme();
            return;
        }
        core::SetSelectionCountMessage();
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        MessageShown = true;
        AcceptPending = true;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        focused = QStringLiteral("AuswahlList");
        y.SelectionCount = 0;
        OkPressed = false;
    };
    if (!scheme) {
        y.SchemeSystem = false;
        // Names begin with the two-digit selection count, so "00-" already says that there is none
        // and the header need not be read. The edit modes for ready systems and lottery numbers
        // skip it too.
        if (y.LosEditMode || y.ReadySystemEditMode || name.startsWith(QLatin1String("00-"))) {
            y.SelectionCount = 0;
            finish();
            return;
        }
        if (!checkFile()) {
            finish();
            return;
        }
        // A file taken for a ready system whose header holds a selection count is refused, and the
        // dialog stays open for another choice.
        if (y.SelectionCount != 0) {
            c.MessageLines[1] = QStringLiteral("Gewähltes System hat") + rt::Str(y.SelectionCount) + u' ' +
                                QStringLiteral("Auswahl-Zahlen");
            core::ShowMessage(messageTop(QStringLiteral("RowsPanel")), 1, QStringLiteral("FEHLER"), 0, 2, -1);
            MessageShown = true;
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            focused = QStringLiteral("FileList");
            OkPressed = false;
            return;
        }
        y.SelectionCount = 0;
        finish();
        return;
    }
    if (y.GuaranteeSystemName) CalcGarRowCount();
    if (y.SelectionCount == 0) {
        // For combined systems count and rows come from the pattern tables, in the row that
        // GetSubSystemInfo() names. A k outside 1 to kMaxKindSystems falls through to the count in
        // the name.
        if (name.contains(QLatin1String("KOMBI"))) {
            QString text;
            int16_t k = 0;
            GetSubSystemInfo(text, k);
            if (k >= 1 && k <= kMaxKindSystems) {
                y.SelectionCount = y.PatternNumberCounts[size_t(k)][8];
                y.FileRowCount = y.SystemRowCount = y.PatternRowCounts[size_t(k)][8];
                acceptScheme();
                return;
            }
        }
        int16_t count = 0;
        GetNumberCountFromName(count);
        countCheck(count, false);
        return;
    }
    acceptScheme();
}

// ---- a new system ---------------------------------------------------------------------------------------

void FileDialogController::newClick() {
    auto& y = state();
    auto& c = core::state();
    hideXPlain();
    // Set before the check on purpose of order: if the count is missing, auswahlChange() sees the
    // flag once a count is entered and carries on through AcceptSelection().
    y.NewSystemFlag = true;
    bool failed = false;
    CheckSelectionCount(failed);
    if (failed) return;
    controls.clearItems(QStringLiteral("FileList"));
    setLeft(QStringLiteral("CalcFrame"), left(QStringLiteral("OrigButton")));
    setTop(QStringLiteral("CalcFrame"),
           top(QStringLiteral("EscButton")) + height(QStringLiteral("EscButton")));
    setVisible(QStringLiteral("CalcFrame"), true);
    c.ControlsUpdating = true;
    BeginNewEntry();
    y.FileRowCount = 0;
}

// Opens the frame for a new file. For converting and blank printing only the choice of format
// appears; otherwise row count and name are shown too, and in some cases the range.
// LeaveNewEntry() is the counterpart.
void FileDialogController::BeginNewEntry() {
    auto& c = core::state();
    auto& y = state();
    // With the flag on, rowsChange() stores the proposed count but skips the range check and its
    // message.
    Updating u;
    hideXPlain();
    const QString frame = QStringLiteral("TypeOptionFrame");
    controls.setCaption(frame, QStringLiteral("System-&Parameter"));
    controls.setCaption(QStringLiteral("BinaryOption"), QStringLiteral("BINÄR-Format (kompakt)"));
    controls.setCaption(QStringLiteral("AsciiOption"), QStringLiteral("TEXT-Format (editierbar)"));
    controls.set(QStringLiteral("AsciiOption"), ControlProp::Value, -1);
    controls.set(QStringLiteral("BinaryOption"), ControlProp::Value, 0);
    setVisible(QStringLiteral("WarrantyCombo"), false);
    setVisible(QStringLiteral("WarrantyLabel"), false);
    focused = QStringLiteral("RowsList");
    bool withRange = false;
    const bool choiceOnly = y.ConvertMode || (core::state().PrintBlankMode && !y.NewSystemFlag);
    for (const char* n : {"RowsLabel", "RowsPanel", "RowsList", "CritLabel", "CritPanel", "CritList"})
        setVisible(QString::fromLatin1(n), !choiceOnly);
    if (choiceOnly) {
        controls.setCaption(QStringLiteral("OptionExplain"), GetTypeChoiceHint());
        setVisible(QStringLiteral("OptionExplain"), true);
        setTop(QStringLiteral("OptionExplain"), top(QStringLiteral("CritLabel")) - 100);
        setTop(QStringLiteral("BinaryOption"), top(QStringLiteral("RowsLabel")) + 300);
        setTop(QStringLiteral("AsciiOption"), top(QStringLiteral("RowsLabel")) + 300);
        controls.set(frame, ControlProp::Height, top(QStringLiteral("BinaryOption")) + 325);
        setTop(frame, 0);
        focused = QStringLiteral("AsciiOption");
    } else {
        if (core::state().PrintCommandMode) {
            // When printing by command the row count is fixed by the tickets: 5 tickets with 12
            // games each give 60 rows. The focus therefore goes straight to the name.
            rowsText = rt::Format(double(core::state().PrintTicketCount) * c.GamesPerTicket,
                                  QStringLiteral("#,##0"));
            focused = QStringLiteral("CritList");
        } else {
            const int16_t n = y.SchemeEditMode ? y.SelectionCount : c.HighestNumber;
            // Proposes the largest count allowed. rowsChange() later measures typed values against
            // the same figure.
            y.BankSystemRowCount = core::CalcSubCombinations(n, 0, c.RowWidth);
            rowsText = rt::Format(double(y.BankSystemRowCount), QStringLiteral("#,##0"));
            critText.clear();
            controls.set(QStringLiteral("CritList"), ControlProp::Value, critText);
            withRange = true;
        }
        controls.set(QStringLiteral("RowsList"), ControlProp::Value, rowsText);
        rowsChange(rowsText);
        setVisible(QStringLiteral("OptionExplain"), false);
        setTop(frame, 400);
        // With the range options the frame is 2200 + 900 = 3100 twips high, otherwise 2000. The
        // range frame starts 2000 below the top of this frame, at 2400.
        controls.set(frame, ControlProp::Height,
                     withRange ? 2200 + height(QStringLiteral("RangeFrame")) : 2000);
    }
    setVisible(frame, true);
    if (withRange) {
        setLeft(QStringLiteral("RangeFrame"), left(frame) + left(QStringLiteral("RowsLabel")));
        setTop(QStringLiteral("RangeFrame"), top(frame) + 2000);
        setVisible(QStringLiteral("RangeFrame"), true);
        setVisible(QStringLiteral("RangeOption(0)"), true);
        setVisible(QStringLiteral("RangeOption(1)"), true);
        core::SetRangeOptionCaptions(controls, 0);
        controls.set(QStringLiteral("RangeOption(1)"), ControlProp::Value, 0);
    }
    // Changing the count, resetting or deleting would pull the ground from under the open entry.
    // LeaveNewEntry() unlocks the four again.
    for (const char* n : {"AuswahlList", "OrigButton", "NewButton", "DeleteButton"})
        setEnabled(QString::fromLatin1(n), false);
    NewEntryMode = true;
}

void FileDialogController::rowsGotFocus() {
    bool failed = false;
    CheckSelectionCount(failed);
    if (failed) return;
    SkipFieldChecks = false;
    RowsFieldActive = true;
    setVisible(QStringLiteral("TabellButton"), false);
    focused = QStringLiteral("RowsList");
    // newClick() leaves the flag set. It is cleared here so that typed values are checked by
    // rowsChange().
    core::state().ControlsUpdating = false;
    labelFocus(QStringLiteral("RowsLabel"), true);
    core::RestoreNumLock();
}

// Takes over the row count, with or without thousands separators. During an update by the program
// only DeclaredRowCount is set; otherwise a count above the limit brings a message, and a valid
// one also becomes FileRowCount and SystemRowCount.
void FileDialogController::rowsChange(const QString& text) {
    auto& c = core::state();
    auto& y = state();
    rowsText = text;
    controls.set(QStringLiteral("RowsList"), ControlProp::Value, text);
    QString t = text.trimmed();
    core::StripNumberSeparators(t);
    y.DeclaredRowCount = countValue(t);
    if (c.ControlsUpdating) return;
    if (y.DeclaredRowCount > y.BankSystemRowCount) {
        core::SetValueRangeMessage(double(y.BankSystemRowCount));
        focused = QStringLiteral("RowsList");
        ShowFieldError();
        // ShowFieldError() closes the dialog if the user cancels. Only an open dialog gets the
        // largest allowed count put in.
        if (visible) {
            c.ContinueFlag = -1;
            c.BreakFlag = 0;
            Updating u;
            rowsText = rt::Format(double(y.BankSystemRowCount), QStringLiteral("#,##0"));
            controls.set(QStringLiteral("RowsList"), ControlProp::Value, rowsText);
            y.DeclaredRowCount = y.BankSystemRowCount;
            core::input().FocusByMouse = false;
        }
    } else {
        y.FileRowCount = y.SystemRowCount = y.DeclaredRowCount;
    }
    core::input().KeepSelection = true;
}

// Leaving the field asks for a missing count and then proposes a name from it.
void FileDialogController::rowsLostFocus() {
    auto& c = core::state();
    auto& y = state();
    if (c.ControlsUpdating || core::input().FocusByMouse || c.SuppressFieldCheck || MessageShown ||
        SkipFieldChecks) {
        ButtonPressed = false;
        return;
    }
    if (y.DeclaredRowCount == 0) {
        c.MessageLines[1] = QString::fromUtf8("Sie müssen die Anzahl der Spielreihen eingeben!");
        core::ShowMessage(messageTop(QStringLiteral("RowsPanel")), 1, QStringLiteral("FEHLER"), 0, 2, -1);
        MessageShown = true;
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        focused = QStringLiteral("RowsList");
    }
    ProposeSystemName();
    RowsFieldActive = false;
    setVisible(QStringLiteral("CalcFrame"), false);
    labelFocus(QStringLiteral("RowsLabel"), false);
}

void FileDialogController::ProposeSystemName() {
    auto& y = state();
    if (y.DeclaredRowCount <= 0) return;
    const QString digits = QString::number(y.DeclaredRowCount);
    // A count beyond the digits of the name takes the word instead.
    const QString count = digits.size() > kRowCountDigits ? QStringLiteral("SPEZIAL").left(kRowCountDigits)
                                                          : core::ZeroPad(digits, kRowCountDigits);
    Updating u;
    // Count 10 and 84 rows give "10-00084" if kRowCountDigits is 5. A ready system has count 0 and
    // gets "00-" in front, which AcceptSelection() later reads from the name.
    critText = rt::Format(double(y.SelectionCount), QStringLiteral("00")) + u'-' + count;
    controls.set(QStringLiteral("CritList"), ControlProp::Value, critText);
}

void FileDialogController::critGotFocus() {
    bool failed = false;
    CheckSelectionCount(failed);
    if (failed) return;
    SkipFieldChecks = false;
    NameFieldActive = true;
    focused = QStringLiteral("CritList");
    core::input().KeepSelection = false;
    setVisible(QStringLiteral("TabellButton"), false);
    labelFocus(QStringLiteral("CritLabel"), true);
}

void FileDialogController::critChange(const QString& text) {
    critText = text;
    controls.set(QStringLiteral("CritList"), ControlProp::Value, text);
    // Another name means another file, so the next OK has to create one.
    NewFileCreated = false;
}

void FileDialogController::critLostFocus() {
    NameFieldActive = false;
    labelFocus(QStringLiteral("CritLabel"), false);
}

// Runs when the button goes down, before the field loses the focus. SkipFieldChecks then keeps the
// field from complaining about input that is being given up anyway.
void FileDialogController::escDown() {
    ButtonPressed = true;
    SkipFieldChecks = true;
}

// Shows the prepared message beside the field in focus. The caller sets focused first, and must
// expect the dialog to be closed on return.
void FileDialogController::ShowFieldError() {
    auto& c = core::state();
    const QString field = focused.isEmpty() ? QStringLiteral("RowsList") : focused;
    // Fields inside the frame have places relative to it, so the top of the frame is added to get
    // their place on the form.
    const int32_t frameTop =
        isVisible(QStringLiteral("TypeOptionFrame")) ? top(QStringLiteral("TypeOptionFrame")) : 0;
    core::ShowMessage(
        core::GetMessageTop({top(field) + frameTop, height(field)}, {top(kForm), height(kForm)}), 1,
        QStringLiteral("FEHLER"), 0, 2, -1);
    MessageShown = true;
    if (c.ContinueFlag == 0) {
        // Abbrechen in the message cancels the dialog.
        LeaveNewEntry();
        CloseDialog();
        return;
    }
    // The message is settled, so checks for the corrected field may run again.
    MessageShown = false;
    OkPressed = false;
}

// Reads format and range from the options and derives folder and path. CurrentFileName must be
// final by then, because SetSystemPath() builds the path from it. Where no range was offered, the
// ticket folder is used.
void FileDialogController::TakeStorageOptions() {
    auto& c = core::state();
    auto& y = state();
    y.BinaryFormat = controls.get(QStringLiteral("BinaryOption"), ControlProp::Value).toInt() != 0;
    bool& local = tickets::state().LocalScope;
    local = isVisible(QStringLiteral("RangeFrame"))
                ? controls.get(QStringLiteral("RangeOption(0)"), ControlProp::Value).toInt() != 0
                : true;
    c.SystemDir = local ? c.TicketFolder : QString();
    SetSystemPath();
}

// Checks count and name, asks where the name is unusual, and creates the file. failed means that
// the dialog stays open at a field. A ContinueFlag of 0 on return is a separate outcome: the user
// broke off, and callers have to test for it.
void FileDialogController::CreateNewSystemFile(bool& failed) {
    auto& c = core::state();
    auto& y = state();
    failed = false;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    if (NewFileCreated) return;
    auto fieldError = [&] {
        failed = true;
        ShowFieldError();
    };
    QString rows = rowsText.trimmed();
    core::StripNumberSeparators(rows);
    // The complaint comes only after OK, not when the method is reached in another way.
    if (rt::Val(rows) <= 0 && OkPressed) {
        focused = QStringLiteral("RowsList");
        core::SetRowCountFirstMessage();
        fieldError();
        return;
    }
    const QString t = critText.trimmed().toUpper();
    y.CurrentFileName = t + EditExtension;
    // A typed name stays a plain name of the folder the scope names: no folder, drive, ".." or control
    // character, and no longer than a name of the list can be.
    const bool plain = rt::isPlainName(t) && !t.contains(QLatin1String("..")) && t.size() <= 64;
    if (t.isEmpty() || t.contains(u'?') || t.contains(u'*') || !plain) {
        core::SetBadSystemNameMessage();
        focused = QStringLiteral("CritList");
        fieldError();
        return;
    }
    bool confirmed = true;
    bool asked = false;
    if (y.SchemeEditMode) {
        c.SystemName = y.CurrentFileName;
        y.GuaranteeSystemName = y.SystemFamilyName = y.GarFamilyName = false;
        // A scheme of one's own must not carry a name that is recognised as a guarantee system.
        // The family flags are cleared first, so that nothing from the last listed file plays a
        // part in the test.
        if (core::CheckSystemName() != -1) {
            core::SetGuaranteeNameMessage();
            message(1, QStringLiteral("HINWEIS"), 2);
            confirmed = false;
            asked = true;
        }
    }
    // A name is expected to start with the two-digit count and a hyphen, such as "10-". Another
    // beginning is allowed, but only after a question.
    if (confirmed && !t.startsWith(rt::Format(double(y.SelectionCount), QStringLiteral("00")) + u'-')) {
        c.SystemDir = c.TicketFolder;
        SetSystemPath();
        MessageShown = true;
        core::AskKeepSystemName();
        core::ShowMessage(messageTop(QStringLiteral("CritPanel")), 2, QStringLiteral("HINWEIS"), 0, 1, -1);
        asked = true;
        confirmed = c.AnswerFlag == -1 && c.ContinueFlag != 0;
    }
    if (asked) {
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        if (!confirmed) {
            failed = true;
            focused = QStringLiteral("CritList");
            return;
        }
    }
    // A dot in the typed name ends it: with the extension .PLH, "10-TEST.A" becomes 10-TEST.PLH
    // and not a name with two extensions.
    if (t.contains(u'.')) y.CurrentFileName = t.left(t.indexOf(u'.')) + EditExtension;
    y.SystemFamilyName = y.GarFamilyName = false;
    core::GetDirectoryText(y.CurrentFileName, y.NewSystemFlag);
    TakeStorageOptions();
    // The order counts: the format was taken over just above, then the geometry and the buffer are
    // set, and only then is the file created.
    SetRecordGeometry();
    SizeRecordBuffer();
    const int16_t keptRowWidth = c.RowWidth;
    // Keeps the lost-focus handlers from checking fields while InitSystemFile() runs and may ask
    // something.
    MessageShown = true;
    InitSystemFile(0);
    MessageShown = false;
    c.RowWidth = keptRowWidth;
    CloseSystemFile();
    // After a cancel NewFileCreated stays false, so a later OK tries again.
    if (c.ContinueFlag == 0) return;
    NewFileCreated = true;
}

// Prints the stored guarantee table if there is one. Without the file it sets ListRequest and
// hides the dialog without CloseDialog(), so that ContinueFlag stays unchanged.
void FileDialogController::tabellClick() {
    auto& c = core::state();
    auto& y = state();
    hideXPlain();
    const QString table = systemPathOnDisk(GuaranteeTablePath(c.SystemPath));
    if (table.isEmpty() || !rt::fileExists(table)) {
        c.ListRequest = true;
        visible = false;
        return;
    }
    PrintGuaranteeTable(table);
    (void)y;
    c.ContinueFlag = -1;
    c.BreakFlag = 0;
    // Brings activate() back into its set-up branch, so that the dialog stands as at the start
    // after printing.
    c.ControlsUpdating = true;
    activate();
}

// ---- showing
// -------------------------------------------------------------------------------------------------

void ShowFileDialog(FileDialogController& dialog) {
    // Set before activate() and the question, because both the handlers and the test below read
    // it.
    dialog.visible = true;
    auto& y = state();
    // Replaces the hook from load(), which also centred the label. This one leaves the label where
    // it is.
    y.ShowDialogNotice = [&dialog](const QString& text) {
        dialog.controls.setCaption(QStringLiteral("XPlain"), text);
        dialog.controls.set(QStringLiteral("XPlain"), core::ControlProp::Visible, true);
    };
    dialog.activate();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(FileDialogController::kDialogName);
    prompt.title = dialog.controls.caption(QString());
    prompt.context = &dialog;
    const platform::Reply reply = platform::get().interaction->ask(prompt);
    // A handler may have closed the dialog while the question was open. Its result then stands,
    // and the reply is not evaluated a second time.
    if (dialog.visible) {
        if (reply.accepted)
            dialog.okClick();
        else
            dialog.escClick();
    }
    // The hook holds a reference to the dialog and must not outlive this call.
    y.ShowDialogNotice = nullptr;
}

void GetFiles(FileDialogController& dialog) {
    // load() must come first: activate(), called by ShowFileDialog(), relies on the places,
    // patterns and flags it sets.
    dialog.load();
    ShowFileDialog(dialog);
}

}  // namespace numaris::systems
