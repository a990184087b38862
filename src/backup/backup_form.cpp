/*
 * Runs the backup menu command and serves as the folder dialog that the run puts up for each of
 * its questions. load() opens the command and carries out the whole save or restore before it
 * returns. During the run, GetDirectory() sets up a showing with activate(), waits in the
 * interaction's ask() and then reads what the event handlers left behind. okClick() and escClick()
 * end a showing through shown and accepted, and Tag carries the folder in and out. Cancelling is
 * also told through the shared ContinueFlag, which is then 0.
 */
#include "backup/backup_form.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "backup/backup_files.h"
#include "backup/backup_run.h"
#include "core/captions.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "platform/platform.h"
#include "runtime/data_paths.h"
#include "shell/command_frame.h"
#include "shell/state.h"

namespace numaris::backup {

namespace {

const QString kPath = QStringLiteral("txtPath");
const QString kFrame = QStringLiteral("SelectionFrame");

// The volume of the list that holds `folder`: the longest volume folder above it.
bool inside(const QString& folder, const QString& volume) {
    // The slash on both sides makes the prefix end at a folder border: "/media/a" holds
    // "/media/a/x" but not "/media/ab". The root holds every folder and needs no comparison.
    const QString v = withSlash(volume);
    return withSlash(folder).startsWith(v) || v == QLatin1String("/");
}

}  // namespace

BackupForm::BackupForm() {
    for (const char* name : {"OkButton", "EscButton"})
        controls.add(QString::fromLatin1(name), core::ControlTable::buttonProps());
    // The entry without a name carries the window title: activate() sets its caption and
    // GetDirectory() hands it to the prompt.
    controls.add(QString(), {core::ControlProp::Caption, core::ControlProp::Height});
    for (const char* name : {"lblPath", "lblDirs", "lblDrives"})
        controls.add(QString::fromLatin1(name), core::ControlTable::labelProps());
    controls.setCaption(QStringLiteral("lblPath"), QStringLiteral("Ausgewähltes &Verzeichnis"));
    controls.setCaption(QStringLiteral("lblDirs"), QStringLiteral("&Verzeichnisse"));
    controls.setCaption(QStringLiteral("lblDrives"), QStringLiteral("&Laufwerke"));
    controls.add(kFrame, core::ControlTable::labelProps());
    controls.setCaption(kFrame, QStringLiteral(" Sichern... "));
    controls.add(QStringLiteral("drvDrives"), {core::ControlProp::Value}, true);
    for (int i = 0; i < 2; ++i)
        controls.add(core::indexed(QStringLiteral("SelectOption"), i), core::ControlTable::optionProps());
    controls.setCaption(core::indexed(QStringLiteral("SelectOption"), 0), QStringLiteral("&Alle Dateien"));
    controls.setCaption(core::indexed(QStringLiteral("SelectOption"), 1),
                        QStringLiteral("&Geänderte Dateien"));
    selectOption(0);
}

void BackupForm::load() {
    loaded = true;
    core::SetStandardButtons(controls);
    // Only 1 means restore; every other value falls back to the save.
    Choice = core::state().SaveRestoreChoice == 1 ? 1 : 0;
    core::state().CommandGroup = 9000;
    shell::BeginMenuCommand(QStringLiteral("SaveRestore"), Choice);
    // The run happens inside this call, and only if the command frame left ContinueFlag at -1.
    if (core::state().ContinueFlag == -1) RunBackup(*this);
}

void BackupForm::unload() {
    // Ends the command frame once per load(), so a second call does nothing.
    if (!loaded) return;
    loaded = false;
    shell::EndMenuCommand();
}

// A restore ignores the option even if it is still checked from before, since activate() hides its
// frame then.
bool BackupForm::changedFiles() const {
    return BackupSaving && controls.checked(core::indexed(QStringLiteral("SelectOption"), 1));
}

void BackupForm::notify() const {
    if (changed) changed();
}

// The position in volumes is also the position in drvDrives, because the list is refilled from
// volumes in the same order. The medium folders come first, and a mounted volume with the same
// path is not listed twice.
void BackupForm::fillVolumes() {
    volumes.clear();
    for (int letter = 0; letter < 2; ++letter) {
        const QString medium = mediumFolder(letter);
        if (!medium.isEmpty()) volumes << medium;
    }
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
        if (!v.isValid() || !v.isReady()) continue;
        const QString root = v.rootPath();
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        if (!volumes.contains(root)) volumes << root;
    }
    controls.clearItems(QStringLiteral("drvDrives"));
    for (const QString& v : volumes) controls.addItem(QStringLiteral("drvDrives"), v);
}

// The deepest volume wins: with "/" and "/media/usb" in the list, "/media/usb/x" belongs to the
// second. The result is -1 when no volume holds the folder.
int BackupForm::volumeIndexOf(const QString& folder) const {
    int best = -1;
    for (int i = 0; i < volumes.size(); ++i)
        if (inside(folder, volumes.at(i)) && (best < 0 || volumes.at(i).size() > volumes.at(best).size()))
            best = i;
    return best;
}

void BackupForm::setDirectory(const QString& folder) {
    dirPath = QDir::cleanPath(folder);
    const int volume = volumeIndexOf(dirPath);
    // A folder outside every listed volume leaves the volume choice as it was.
    if (volume >= 0) driveIndex = volume;
}

void BackupForm::activate() {
    // A repeated call during one showing must not reset what the user has typed. okClick(),
    // escClick() and GetDirectory() clear the mark for the next question.
    if (activated_) return;
    activated_ = true;
    accepted = false;
    shown = true;
    pathFocus = true;
    fillVolumes();
    controls.set(kFrame, core::ControlProp::Visible, BackupSaving);
    controls.setCaption(QString(), (ChoosingSource ? QStringLiteral("Quell") : QStringLiteral("Ziel")) +
                                       QStringLiteral("verzeichnis auswählen"));
    // While this is set, driveChange() and dirChange() return at once, so the set-up is not taken
    // for a choice of the user.
    updating_ = true;
    // A folder that is not there (yet) shows its volume's folder in the tree.
    const QString folder = Tag.isEmpty() ? QDir::rootPath() : Tag;
    if (QFileInfo(folder).isDir()) {
        setDirectory(folder);
    } else {
        const int volume = volumeIndexOf(folder);
        setDirectory(volume >= 0 ? volumes.at(volume) : QDir::rootPath());
    }
    lastDrive_ = driveIndex;
    // The field keeps the wanted folder even where the tree had to fall back to another one, so
    // that OK can offer to create it.
    pathText = Tag;
    updating_ = false;
    notify();
}

// The path is rewritten even when it is refused: " /a//b/../c " becomes "/a/c/" with true, "a/b"
// becomes "a/b/" with false. An empty text stays empty and is refused.
bool BackupForm::normaliseBackupPath(QString& path) {
    QString p = path.trimmed();
    const bool valid = p.startsWith(QLatin1Char('/'));
    if (valid) p = QDir::cleanPath(p);
    if (!p.isEmpty()) p = withSlash(p);
    path = p;
    return valid;
}

bool BackupForm::CheckBackupPath(QString& path) {
    if (normaliseBackupPath(path)) return true;
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("Unzulässiges Verzeichnis '") + path + QStringLiteral("'") +
                        QStringLiteral("!") + QStringLiteral("!");
    core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 2, -1);
    if (c.ContinueFlag == 0) escClick();
    return false;
}

// Every pass looks at the folder afresh, as the medium may have been put in while the message was
// up.
int16_t BackupForm::CheckDrive(const QString& drive) {
    auto& c = core::state();
    for (;;) {
        const QFileInfo fi(drive);
        QString error;
        if (!fi.exists())
            error = QStringLiteral("Pfad nicht gefunden");
        else if (!fi.isDir() || !fi.isReadable() || !QDir(drive).isReadable())
            error = QStringLiteral("Fehler beim Zugriff auf Pfad/Datei");
        if (error.isEmpty()) return -1;
        c.MessageLines[1] = QStringLiteral("Fehler bei Laufwerk '") + drive + QStringLiteral("'") +
                            QStringLiteral(" (") + error + QStringLiteral(")") + QStringLiteral("!");
        c.YesButtonCaption = QStringLiteral("&Wiederholen");
        core::ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
        if (c.AnswerFlag != -1) {
            c.ContinueFlag = -1;  // only the volume change is given up, not the dialog
            return 0;
        }
    }
}

void BackupForm::okClick() {
    if (!shown) return;
    auto& c = core::state();
    QString path = pathText;
    if (!CheckBackupPath(path)) {
        // CheckBackupPath() may already have closed the form through escClick(); the focus goes
        // back to the field only if the dialog is still up.
        pathFocus = shown;
        notify();
        return;
    }
    pathText = path;
    if (!QFileInfo(path).isDir()) {
        c.MessageLines[1] = QStringLiteral("Verzeichnis '") + path + QStringLiteral("' existiert nicht!");
        c.MessageLines[2] = QString();
        c.MessageLines[3] = QStringLiteral("Neu anlegen?");
        c.DefaultAnswerKey = QStringLiteral("J");
        core::ShowMessage(-1, 3, QStringLiteral("HINWEIS"), -1, 1, -1);
        // Three ways on: a break closes the form, -1 in AnswerFlag creates the folder, and any
        // other answer returns to the path field.
        if (c.ContinueFlag == 0) {
            escClick();
            return;
        }
        if (c.AnswerFlag == -1) {
            // Created, and the dialog waits for a second OK.
            if (!QDir().mkpath(path)) {
                c.MessageLines[1] = QStringLiteral("Verzeichnis '") + path +
                                    QStringLiteral("' konnte nicht angelegt werden!");
                core::ShowMessage(-1, 1, QStringLiteral("FEHLER"), -1, 0, -1);
                // The flags are put back so that a folder that could not be made leaves the dialog
                // open and the run going.
                c.ContinueFlag = -1;
                c.BreakFlag = 0;
            } else {
                setDirectory(path);
            }
        }
        pathFocus = true;
        notify();
        return;
    }
    Tag = path;
    accepted = true;
    shown = false;
    activated_ = false;
    notify();
}

// Tag is left alone; with accepted false, GetDirectory() does not hand it to the caller.
void BackupForm::escClick() {
    core::state().ContinueFlag = 0;
    accepted = false;
    shown = false;
    activated_ = false;
    notify();
}

void BackupForm::driveChange(int index) {
    if (updating_ || index < 0 || index >= volumes.size()) return;
    // CheckDrive() may wait in a message, and volume or folder events that arrive meanwhile are
    // dropped.
    updating_ = true;
    const QString drive = volumes.at(index);
    if (CheckDrive(drive) == -1) {
        lastDrive_ = index;
        driveIndex = index;
        dirPath = QDir::cleanPath(drive);
        pathText = withSlash(dirPath);
    } else {
        // Gives the list back the last volume that could be read, while path and tree stay
        // unchanged.
        driveIndex = lastDrive_;
    }
    updating_ = false;
    notify();
}

void BackupForm::dirChange(const QString& folder) {
    if (updating_ || folder.isEmpty()) return;
    updating_ = true;
    setDirectory(folder);
    pathText = withSlash(dirPath);
    updating_ = false;
    notify();
}

// An index other than 0 or 1 leaves both options unchecked.
void BackupForm::selectOption(int index) {
    for (int i = 0; i < 2; ++i)
        controls.setChecked(core::indexed(QStringLiteral("SelectOption"), i), i == index);
}

// `directory` is written only when the result is true, so a caller keeps its old folder after a
// cancel.
bool BackupForm::GetDirectory(bool isTarget, QString& directory) {
    (void)isTarget;  // the caller sets ChoosingSource
    Tag = directory;
    activate();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(kDialogName);
    prompt.title = controls.caption(QString());
    prompt.context = this;
    if (platform::Interaction* ia = platform::get().interaction) {
        const platform::Reply reply = ia->ask(prompt);
        // A window closed without OK or Abbrechen counts as Abbrechen.
        if (shown || (!accepted && reply.accepted)) escClick();
    } else {
        // Without anyone to ask, the question counts as cancelled.
        escClick();
    }
    activated_ = false;
    if (!accepted) {
        core::state().ContinueFlag = 0;
        return false;
    }
    directory = Tag;
    return true;
}

}  // namespace numaris::backup
