#include "backup/ui/backup_dialog.h"

#include <QComboBox>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "backup/backup_form.h"
#include "platform/qt/qt_interaction.h"
#include "shell/ui/dialog_place.h"

namespace numaris::backup::ui {

BackupDialog::BackupDialog(BackupForm& form, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form) {
    setObjectName(QString::fromLatin1(BackupForm::kDialogName));
    setWindowTitle(form_.controls.caption(QString()));
    setModal(true);
    const core::ControlTable& t = form_.controls;

    auto* pathLabel = new QLabel(t.caption(QStringLiteral("lblPath")), this);
    path_ = new QLineEdit(this);
    path_->setObjectName(QStringLiteral("txtPath"));
    path_->setMaxLength(BackupForm::kPathLength);
    pathLabel->setBuddy(path_);

    auto* dirsLabel = new QLabel(t.caption(QStringLiteral("lblDirs")), this);
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    model_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("dirDirs"));
    tree_->setModel(model_);
    for (int col = 1; col < model_->columnCount(); ++col) tree_->hideColumn(col);
    tree_->header()->hide();
    tree_->setMinimumSize(320, 220);
    dirsLabel->setBuddy(tree_);

    auto* drivesLabel = new QLabel(t.caption(QStringLiteral("lblDrives")), this);
    drives_ = new QComboBox(this);
    drives_->setObjectName(QStringLiteral("drvDrives"));
    drivesLabel->setBuddy(drives_);

    frame_ = new QGroupBox(t.caption(QStringLiteral("SelectionFrame")), this);
    frame_->setObjectName(QStringLiteral("SelectionFrame"));
    auto* frameLayout = new QHBoxLayout(frame_);
    for (int i = 0; i < 2; ++i) {
        const QString name = core::indexed(QStringLiteral("SelectOption"), i);
        options_[i] = new QRadioButton(t.caption(name), frame_);
        options_[i]->setObjectName(name);
        frameLayout->addWidget(options_[i]);
        connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !refreshing_) form_.selectOption(i);
        });
    }

    ok_ = new QPushButton(t.caption(QStringLiteral("OkButton")), this);
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    ok_->setAutoDefault(true);
    esc_ = new QPushButton(t.caption(QStringLiteral("EscButton")), this);
    esc_->setObjectName(QStringLiteral("EscButton"));
    esc_->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(pathLabel, 0, 0, 1, 2);
    grid->addWidget(path_, 1, 0, 1, 2);
    grid->addWidget(dirsLabel, 2, 0);
    grid->addWidget(tree_, 3, 0, 3, 1);
    grid->addWidget(drivesLabel, 2, 1);
    grid->addWidget(drives_, 3, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(esc_);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame_);

    connect(drives_, &QComboBox::activated, this, [this](int index) {
        if (!refreshing_) form_.driveChange(index);
    });
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (!refreshing_ && index.isValid()) form_.dirChange(model_->filePath(index));
            });
    connect(path_, &QLineEdit::textEdited, this, [this](const QString& text) { form_.pathText = text; });
    connect(ok_, &QPushButton::clicked, this, &BackupDialog::onOk);
    connect(esc_, &QPushButton::clicked, this, &BackupDialog::reject);

    form_.changed = [this] { refresh(); };
    refresh();
    path_->selectAll();
    path_->setFocus();
}

BackupDialog::~BackupDialog() {
    form_.changed = nullptr;
}

void BackupDialog::refresh() {
    refreshing_ = true;
    setWindowTitle(form_.controls.caption(QString()));
    frame_->setVisible(form_.controls.visible(QStringLiteral("SelectionFrame")));
    for (int i = 0; i < 2; ++i)
        options_[i]->setChecked(form_.controls.checked(core::indexed(QStringLiteral("SelectOption"), i)));
    const QStringList items = form_.controls.items(QStringLiteral("drvDrives"));
    bool same = drives_->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = drives_->itemText(i) == items.at(i);
    if (!same) {
        drives_->clear();
        drives_->addItems(items);
    }
    drives_->setCurrentIndex(form_.driveIndex);
    // The tree shows the folders of the chosen volume.
    const QString volume = form_.volumes.value(form_.driveIndex);
    const QModelIndex root = QDir(volume).exists() ? model_->index(volume) : model_->index(QDir::rootPath());
    if (tree_->rootIndex() != root) tree_->setRootIndex(root);
    if (!form_.dirPath.isEmpty()) {
        const QModelIndex index = model_->index(form_.dirPath);
        if (index.isValid() && tree_->currentIndex() != index) {
            tree_->setCurrentIndex(index);
            tree_->scrollTo(index);
        }
    }
    if (path_->text() != form_.pathText) path_->setText(form_.pathText);
    if (form_.pathFocus) {
        form_.pathFocus = false;
        path_->setFocus();
    }
    refreshing_ = false;
    adjustSize();
}

void BackupDialog::onOk() {
    form_.pathText = path_->text();
    form_.okClick();
    if (form_.accepted)
        accept();
    else if (!form_.shown)
        QDialog::reject();
}

void BackupDialog::reject() {
    if (form_.shown) form_.escClick();
    QDialog::reject();
}

platform::Reply presentBackupDialog(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* form = std::any_cast<BackupForm*>(&prompt.context);
    if (!form || !*form) return reply;
    BackupDialog dialog(**form);
    shell::ui::placeDialog(&dialog);
    reply.accepted = dialog.exec() == QDialog::Accepted;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerBackupDialog(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QString::fromLatin1(BackupForm::kDialogName), presentBackupDialog);
}

}  // namespace numaris::backup::ui
