#pragma once
// The window of the backup folder dialog: a thin view over backup::BackupForm.
#include <QDialog>

#include "platform/interaction.h"

class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::backup {
class BackupForm;
}

namespace numaris::backup::ui {

class BackupDialog : public QDialog {
    Q_OBJECT
  public:
    // The form is activated already; the dialog shows its volume, folder and path.
    explicit BackupDialog(BackupForm& form, QWidget* parent = nullptr);
    ~BackupDialog() override;

    QComboBox* driveList() const { return drives_; }
    QTreeView* folderTree() const { return tree_; }
    QLineEdit* pathField() const { return path_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* escButton() const { return esc_; }
    QRadioButton* option(int i) const { return options_[i]; }
    QGroupBox* selectionFrame() const { return frame_; }

  protected:
    void reject() override;

  private:
    void refresh();
    void onOk();

    BackupForm& form_;
    QComboBox* drives_ = nullptr;
    QTreeView* tree_ = nullptr;
    QFileSystemModel* model_ = nullptr;
    QLineEdit* path_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esc_ = nullptr;
    QGroupBox* frame_ = nullptr;
    QRadioButton* options_[2] = {nullptr, nullptr};
    bool refreshing_ = false;
};

// Runs the dialog modally for a prompt whose context is a BackupForm*.
platform::Reply presentBackupDialog(const platform::Prompt& prompt);
// Makes the real window answer the prompt "BackupForm".
void registerBackupDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::backup::ui
