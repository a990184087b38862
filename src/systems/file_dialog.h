#pragma once
// The system file dialog "GetFiles": its controls, the function modes it sets itself up from, the
// search choices, the found-systems list, the directory and drive lists with the external system
// folder, and the results it leaves for the function that chose a system. The Qt view is thin over
// this controller.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/dialog_controls.h"
#include "core/keypad.h"

namespace numaris::systems {

class FileDialogController {
  public:
    static constexpr const char* kDialogName = "GetFiles";
    static constexpr int32_t kWidth = 9435, kHeight = 6105;

    FileDialogController();

    // Set-up (the dialog's load); the view shows it afterwards. `activate` runs every time it is shown.
    void load();
    void activate();
    bool visible = false;  // shown and not hidden by OK, Abbrechen or Tabelle

    // ---- events of the view (and of tests) ----------------------------------------------------
    // VB key codes; shift 2 is Ctrl. keyDown returns false when the key was consumed.
    bool formKeyDown(int16_t keyCode);
    void auswahlGotFocus();
    void auswahlChange(const QString& text);
    void auswahlLostFocus();
    bool auswahlKeyDown(int16_t keyCode);
    void spinUp() { StepSelectionCount(1); }
    void spinDown() { StepSelectionCount(-1); }
    void warrantyClick(int index);
    void warrantyCtrl(bool down);
    void bankClick(int index);
    void spieleGotFocus();
    void spieleChange(const QString& text);
    void spieleApply();
    void spieleLostFocus();
    void fileListSelect(int index);  // the list's index changes (click or arrow key)
    void fileListGotFocus();
    void fileListLostFocus();
    void fileListCtrl(bool down);
    void fileListDoubleClick(int index);
    void dirListClick(int index);
    void dirListOpen(int index);  // double click, Enter
    void dirListCtrl(bool down);
    void driveChange(int index);
    void rangeOptionClick(int index);
    void origClick();
    void escClick();
    void okClick();
    void buttonDown() { ButtonPressed = true; }
    void formClick();
    void newClick();
    void tabellClick();
    void rowsGotFocus();
    void rowsChange(const QString& text);
    void rowsLostFocus();
    void critGotFocus();
    void critChange(const QString& text);
    void critLostFocus();
    void escDown();
    void DeleteButton_Click();
    // Opens a folder (stored text) in the directory list without searching.
    void openDirectory(const QString& stored);
    // The status text of the control under the mouse.
    void hover(const QString& control);

    // ---- procedures of the dialog -------------------------------------------------------------
    void StepSelectionCount(int step);
    void CheckSelectionCount(bool& failed);
    void ShowSelectionCountError();
    void BuildSearchPatterns();
    void BuildSearchExtensions();
    void SearchAgain();
    void RefreshFileList(bool select);
    void FillFileList();
    void FileList_Click();
    void SetFileSelection(bool status);
    void GetFileContext(int32_t& currentIndex);
    void SetSystemPath();
    void ShowCurrentDirectory();
    void SaveExtDir(int16_t index);
    void ReloadExtDir(QString& folder, bool read);
    void ResetChoices();
    QString GetEditExtension() const;
    static QString GetTypeChoiceHint();
    void CloseDialog();
    void LeaveNewEntry();
    void ClearActiveFields();
    void AcceptSelection();
    void BeginNewEntry();
    void CreateNewSystemFile(bool& failed);
    void ProposeSystemName();
    void ShowFieldError();
    void TakeStorageOptions();
    static constexpr int kRowCountDigits = 8;

    // ---- controls ---------------------------------------------------------------------------------
    core::ControlTable controls;
    core::Keypad keypad;
    QStringList fileLines() const { return controls.items(QStringLiteral("FileList")); }
    int fileListIndex = -1;
    int fileTopIndex = 0;
    // The directory list: the open folder (a stored folder text) and its subfolders; index -1 is the
    // open folder itself.
    QString dirPath;
    QStringList dirEntries;
    int dirListIndex = -1;
    // The drive list: the data folder ("") and the root folders of the mounted volumes (stored texts).
    QStringList drives;
    QStringList driveCaptions;
    int driveIndex = 0;
    int warrantyIndex = 0;
    int bankIndex = 0;
    QString auswahlText = QStringLiteral("Keine");
    QString spieleText = QStringLiteral("Alle");
    QString rowsText;
    QString critText;
    QString focused;  // the control that has the focus
    QString xplainText;

    // ---- dialog state -------------------------------------------------------------------------------
    int32_t FileIndex = -1;
    int16_t SpinValue = 0;
    bool SchemeChosen = false, NewAllowed = false, NewEntryMode = false, NewFileCreated = false;
    bool UserDirChosen = false, UserDriveChosen = false;
    bool FileListActive = false, DirListActive = false, SelectionFieldActive = false, NameFieldActive = false,
         RowsFieldActive = false, RowFilterFieldActive = false;
    bool SelectionCountChanged = false, SelectionSetByProgram = false, AcceptPending = false,
         RowFilterTyped = false;
    bool SkipFieldChecks = false, MessageShown = false, ButtonPressed = false, OkPressed = false;
    bool CtrlHeld = false, CtrlReleased = false;
    int32_t SavedDirIndex = 0;
    QString EditExtension;
    int32_t ButtonColumnLeft = 0;
    bool ProgramFileClick = false;

  private:
    void declareControls();
    void setVisible(const QString& c, bool v);
    void setEnabled(const QString& c, bool v);
    bool isVisible(const QString& c) const;
    void setLeft(const QString& c, int32_t v);
    void setTop(const QString& c, int32_t v);
    int32_t left(const QString& c) const;
    int32_t top(const QString& c) const;
    int32_t width(const QString& c) const;
    int32_t height(const QString& c) const;
    void labelFocus(const QString& label, bool focus);
    void hideXPlain();
    void setFocus(const QString& c);
    void setAuswahlText(const QString& text);
    void fillDrives();
    void dirListChangeStep(const QString& path);
    int16_t messageTop(const QString& control) const;
    QString message(int16_t lines, const QString& title, int16_t buttons);
    bool showingMessage_ = false;
};

// Loads the dialog (set-up, first search) and shows it modally through the interaction seam; a
// driver that shows it again calls ShowFileDialog.
void GetFiles(FileDialogController& dialog);
// Deletes the selection-number (for a scheme) and lottery-number companions of CurrentFileName in the
// ticket folder.
void DeleteCompanionFile();
// Moves the entries index+1..last one place down and empties the last.
void RemoveTextAt(std::vector<QString>& array, int32_t index, int32_t last);
void ShowFileDialog(FileDialogController& dialog);

}  // namespace numaris::systems
