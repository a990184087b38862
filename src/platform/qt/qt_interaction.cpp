/*
 * Turns each prompt into a window and its outcome into a Reply, and keeps non-modal notes by
 * number. ask() tries registered presenters first and falls back to the static built-in windows,
 * which block in their own event loop until the person answers. Notes do not block: noteShown()
 * hands out an id that note() and noteClosed() take later.
 */
#include "platform/qt/qt_interaction.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace numaris::platform::qt {

// A later registration for the same kind replaces the earlier one. An empty presenter counts as
// none in ask(), which brings the built-in window back.
void QtInteraction::registerPresenter(PromptKind kind, Presenter presenter) {
    byKind_[kind] = std::move(presenter);
}

void QtInteraction::registerDialog(const QString& name, Presenter presenter) {
    byName_.insert(name, std::move(presenter));
}

void QtInteraction::registerNotePresenter(NotePresenter presenter) {
    notePresenter_ = std::move(presenter);
}

void QtInteraction::registerMissingDialog(Presenter presenter) {
    missingDialog_ = std::move(presenter);
}

Reply QtInteraction::ask(const Prompt& prompt) {
    // For dialogs the order is: window registered by name, then missingDialog_, then the presenter
    // for the kind. Once missingDialog_ is set, a presenter registered for PromptKind::Dialog is
    // therefore not reached.
    if (prompt.kind == PromptKind::Dialog) {
        auto it = byName_.constFind(prompt.name);
        if (it != byName_.constEnd() && *it) return (*it)(prompt);
        if (missingDialog_) return missingDialog_(prompt);
    }
    auto k = byKind_.find(prompt.kind);
    if (k != byKind_.end() && k->second) return k->second(prompt);
    switch (prompt.kind) {
        case PromptKind::Message:
            return showMessageBox(prompt);
        case PromptKind::Color:
            return chooseColor(prompt);
        case PromptKind::File:
            return chooseFile(prompt);
        case PromptKind::Folder:
            return chooseFolder(prompt);
        case PromptKind::About:
            return showAbout(prompt);
        // These kinds have no built-in window and end at the warning with a default Reply. They
        // are listed instead of using a default label, so that the compiler can report a kind
        // added later.
        case PromptKind::Dialog:
        case PromptKind::PageWait:
        case PromptKind::Popup:
            break;
    }
    qWarning("Numaris: no window registered for prompt \"%s\"",
             qPrintable(prompt.name.isEmpty() ? prompt.title : prompt.name));
    return Reply{};
}

int QtInteraction::noteShown(const Prompt& prompt) {
    QWidget* w = nullptr;
    if (notePresenter_) {
        w = notePresenter_(prompt);
    } else {
        auto* box = new QMessageBox(QMessageBox::NoIcon, prompt.title, prompt.lines.join(QLatin1Char('\n')),
                                    QMessageBox::NoButton, QApplication::activeWindow());
        box->setWindowModality(Qt::NonModal);
        // When the person closes the box it deletes itself; the QPointer in notes_ turns null and
        // the entry stays until noteClosed().
        box->setAttribute(Qt::WA_DeleteOnClose);
        w = box;
    }
    // The id is used up even when the presenter returned no window. The caller can still pass it
    // to noteClosed(), which ignores ids it does not know.
    const int id = nextId_++;
    if (w) {
        w->show();
        notes_[id] = w;
    }
    return id;
}

void QtInteraction::noteClosed(int id) {
    auto it = notes_.find(id);
    if (it == notes_.end()) return;
    if (QWidget* w = it->second) {
        w->close();
        // Needed for presenter windows without WA_DeleteOnClose; a second deferred delete of the
        // same object does no harm. Deferring lets a handler of this window that is still running
        // finish first.
        w->deleteLater();
    }
    notes_.erase(it);
}

QWidget* QtInteraction::note(int id) const {
    auto it = notes_.find(id);
    return it == notes_.end() ? nullptr : it->second.data();
}

Reply QtInteraction::showMessageBox(const Prompt& prompt) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(prompt.title);
    box.setText(prompt.lines.join(QLatin1Char('\n')));
    QList<QAbstractButton*> buttons;
    // The list is never empty after this, which buttons.last() below relies on.
    const QStringList captions =
        prompt.buttons.isEmpty() ? QStringList{QStringLiteral("&Ok")} : prompt.buttons;
    for (const QString& c : captions) buttons << box.addButton(c, QMessageBox::ActionRole);
    // An index outside the list, such as -1, leaves the default button to Qt.
    if (prompt.defaultButton >= 0 && prompt.defaultButton < buttons.size()) {
        box.setDefaultButton(qobject_cast<QPushButton*>(buttons[prompt.defaultButton]));
    }
    // Esc answers like the last button (the cancel of every button set).
    box.setEscapeButton(buttons.last());
    box.exec();
    Reply r;
    // The reply carries the position in the caption list, not a Qt button code. If no button was
    // clicked, indexOf() gives -1 and the last one counts: with three buttons the answer is 2.
    r.button = static_cast<int>(buttons.indexOf(box.clickedButton()));
    if (r.button < 0) r.button = static_cast<int>(buttons.size()) - 1;
    r.accepted = true;
    return r;
}

Reply QtInteraction::chooseColor(const Prompt& prompt) {
    // The dialog's custom colours are process-wide; the caller's own set goes in and comes back out.
    CustomColors* custom = nullptr;
    // The pointer form of any_cast gives null on another type instead of throwing. The context
    // must hold exactly a CustomColors*, and the caller's set must live until the dialog ends.
    if (auto* p = std::any_cast<CustomColors*>(&prompt.context)) custom = *p;
    if (custom) {
        for (int i = 0; i < static_cast<int>(custom->size()) && i < QColorDialog::customCount(); ++i)
            QColorDialog::setCustomColor(i, (*custom)[static_cast<size_t>(i)]);
    }
    QColorDialog dialog(prompt.value.value<QColor>(), QApplication::activeWindow());
    if (!prompt.title.isEmpty()) dialog.setWindowTitle(prompt.title);
    Reply r;
    r.accepted = dialog.exec() == QDialog::Accepted;
    // Copied back after a cancel too, since custom colours are defined apart from the choice of a
    // colour. Entries beyond customCount() stay as they were.
    if (custom) {
        for (int i = 0; i < static_cast<int>(custom->size()) && i < QColorDialog::customCount(); ++i)
            (*custom)[static_cast<size_t>(i)] = QColorDialog::customColor(i);
    }
    r.button = r.accepted ? 0 : 1;
    r.value = r.accepted ? dialog.selectedColor() : prompt.value.value<QColor>();
    return r;
}

Reply QtInteraction::chooseFile(const Prompt& prompt) {
    // The value is a start folder or a pattern such as "/daten/*.SYS".
    const QString v = prompt.value.toString();
    QString dir = v;
    QString filter;
    if (v.contains(QLatin1Char('*')) || v.contains(QLatin1Char('?'))) {
        const QFileInfo fi(v);
        dir = fi.path();
        filter = fi.fileName();
    }
    const QString chosen =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), prompt.title, dir, filter);
    Reply r;
    // Cancelling gives an empty name, the only sign of it here.
    r.accepted = !chosen.isEmpty();
    r.button = r.accepted ? 0 : 1;
    r.value = chosen;
    return r;
}

Reply QtInteraction::chooseFolder(const Prompt& prompt) {
    // The desktop's folder dialog where the platform has one; the value is the folder preset.
    QFileDialog dialog(QApplication::activeWindow(), prompt.title, prompt.value.toString());
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only together with the Directory mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    Reply r;
    r.accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    r.button = r.accepted ? 0 : 1;
    r.value = r.accepted ? dialog.selectedFiles().constFirst() : QString();
    return r;
}

Reply QtInteraction::showAbout(const Prompt& prompt) {
    QMessageBox::about(QApplication::activeWindow(), prompt.title, prompt.lines.join(QLatin1Char('\n')));
    // There is nothing to choose, so closing the window in any way counts as button 0, accepted.
    return Reply{0, QVariant(), true};
}

}  // namespace numaris::platform::qt
