#pragma once
// The backup dialog "BackupForm": loaded by the backup menu with SaveRestoreChoice (0 save,
// 1 restore), whose load begins the command frame and runs the save or the restore (backup_run.h);
// unloaded after. The same form, shown modally once per question, is the folder dialog of the run:
// the volume list (the medium folders and the mounted volumes), the folder tree, the path field
// and, when saving, the choice between all and changed files.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "core/dialog_controls.h"

namespace numaris::backup {

class BackupForm {
  public:
    static constexpr const char* kDialogName = "BackupForm";
    static constexpr int kPathLength = 240;

    BackupForm();
    void load();
    void unload();

    // Shows the form modally for the folder in `directory` and returns the chosen one there; false
    // (ContinueFlag cleared) when it was cancelled. The caller sets ChoosingSource.
    bool GetDirectory(bool isTarget, QString& directory);
    // -1 when the volume's folder can be read; asks to repeat while it cannot ("&Wiederholen"); 0 after
    // Abbrechen.
    int16_t CheckDrive(const QString& drive);
    // Trims the blanks at the ends, normalises an absolute path and gives it a trailing "/"; anything
    // else is shown as "Unzulässiges Verzeichnis" (Abbrechen there acts as Abbrechen of the form).
    bool CheckBackupPath(QString& path);
    // The check itself, without the message: true for a valid path, which is then normalised.
    static bool normaliseBackupPath(QString& path);

    // Events of the dialog.
    void activate();  // the set-up of one showing
    void okClick();   // with the path field's text in `pathText`
    void escClick();
    void driveChange(int index);            // the volume list chose entry `index`
    void dirChange(const QString& folder);  // the folder tree moved to `folder`
    void selectOption(int index);           // 0 all files, 1 changed files

    // What the view shows and types.
    core::ControlTable controls;
    QString pathText;               // txtPath
    QString dirPath;                // the folder tree's folder
    QStringList volumes;            // folders of the volume list
    int driveIndex = -1;            // drvDrives
    bool pathFocus = false;         // the focus goes back into txtPath
    bool shown = false;             // the dialog is up
    bool accepted = false;          // closed by OK
    std::function<void()> changed;  // the view shows the controls again

    // Run state.
    int16_t Choice = 0;
    bool loaded = false;
    bool ChoosingSource = false;
    bool BackupSaving = false;
    QString Tag;
    bool changedFiles() const;  // "&Geänderte Dateien" is chosen

  private:
    void fillVolumes();
    int volumeIndexOf(const QString& folder) const;
    void setDirectory(const QString& folder);
    void notify() const;

    bool activated_ = false;
    bool updating_ = false;
    int lastDrive_ = -1;
};

}  // namespace numaris::backup
