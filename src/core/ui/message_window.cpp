#include "core/ui/message_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "platform/font_map.h"
#include "platform/platform.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"

namespace numaris::core {

namespace {

int px(int twips) {
    return platform::twipsToPixels(twips);
}

QFont windowFont(const QString& name, double points, bool bold) {
    QFont f = platform::windowsFont(name, points, bold);
    // Pixel size at 96 dpi, so the drawing matches the twips the form was laid out in.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    return f;
}

MessageForm* formOf(const platform::Prompt& prompt) {
    if (auto* const* f = std::any_cast<MessageForm*>(&prompt.context)) return *f;
    return nullptr;
}

}  // namespace

MessageWindow::MessageWindow(MessageForm& form, bool modal, QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(form),
      modal_(modal) {
    for (const auto& f : state().MessageFormStack) {
        if (f.get() == &form) keep_ = f;
    }
    setObjectName(QStringLiteral("MessageForm"));
    setModal(modal);
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("AnswerLine%1").arg(i));
        b->setAutoDefault(true);
        b->setFont(windowFont(QStringLiteral("MS Sans Serif"), MessageForm::ButtonFontSize, true));
        connect(b, &QPushButton::clicked, this, [this, i] { clicked(i); });
        b->installEventFilter(this);
        buttons_ << b;
    }
    form_.changed = [this] { sync(); };
    form_.changedOwner = this;
    sync();
}

MessageWindow::~MessageWindow() {
    // A window deleted late must not unhook the next view of the same level.
    if (form_.changedOwner == this) {
        form_.changed = nullptr;
        form_.changedOwner = nullptr;
    }
}

QPushButton* MessageWindow::button(int answerLine) const {
    return answerLine >= 0 && answerLine < buttons_.size() ? buttons_[answerLine] : nullptr;
}

void MessageWindow::sync() {
    setWindowTitle(form_.caption);
    setFixedSize(px(form_.innerWidth()), px(form_.innerHeight()));
    move(px(form_.left), px(form_.top));
    for (int i = 0; i < 5; ++i) {
        const MessageForm::AnswerButton& a = form_.AnswerLine[static_cast<size_t>(i)];
        QPushButton* b = buttons_[i];
        b->setText(a.caption);
        b->setGeometry(px(a.left), px(a.top), px(a.width), px(a.height));
        b->setVisible(a.visible);
    }
    // The form's focus button takes the focus when the form names another one, not at every change:
    // each paint reports one, and taking the focus back then would undo a click's press and Tab.
    if (QPushButton* focus = button(form_.focusButton);
        focus && focus->isVisible() && form_.focusButton != appliedFocus_) {
        focus->setDefault(true);
        focus->setFocus(Qt::OtherFocusReason);
        appliedFocus_ = form_.focusButton;
    }
    if (!painting_) update();
}

void MessageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The buttons can take the default and the focus only once the window is shown.
    appliedFocus_ = -1;
    sync();
}

void MessageWindow::paintEvent(QPaintEvent*) {
    // The paint step redraws the form's lines, which reports a change; this paint already shows it.
    painting_ = true;
    form_.paint();
    painting_ = false;
    QPainter p(this);
    p.fillRect(rect(), form_.backColor);
    p.setPen(form_.foreColor);
    const QFont font = windowFont(form_.fontName, form_.fontSize, form_.fontBold);
    p.setFont(font);
    const int ascent = QFontMetrics(font).ascent();
    for (const MessageForm::DrawnLine& l : form_.drawn) p.drawText(px(l.x), px(l.y) + ascent, l.text);
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    const int line = form_.buttonForKey(event->key(), event->modifiers() & Qt::AltModifier, event->text());
    if (line >= 0) {
        clicked(line);
        return;
    }
    QDialog::keyPressEvent(event);
}

bool MessageWindow::eventFilter(QObject* watched, QEvent* event) {
    // Keys on a button answer through the form, as keys on the window do.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter presses the button that has the focus: the default one until Tab moved it on.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const int focused = static_cast<int>(buttons_.indexOf(qobject_cast<QPushButton*>(watched)));
            if (focused >= 0 && buttons_[focused]->isVisible()) {
                clicked(focused);
                return true;
            }
        }
        const int line = form_.buttonForKey(key->key(), key->modifiers() & Qt::AltModifier, key->text());
        if (line >= 0) {
            clicked(line);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MessageWindow::reject() {
    if (!form_.visible) {
        QDialog::reject();
        return;
    }
    // Esc answers the cancel button; without one the window stays.
    if (form_.AnswerLine[2].visible) clicked(2);
}

void MessageWindow::closeEvent(QCloseEvent* event) {
    // A shown message goes away only by its answer or CloseMessage.
    if (form_.visible) {
        event->ignore();
        return;
    }
    event->accept();
}

void MessageWindow::clicked(int answerLine) {
    if (!form_.visible) return;
    answered_ = answerLine;
    if (modal_) {
        done(QDialog::Accepted);
    } else {
        form_.answer(answerLine);
    }
}

platform::Reply MessageWindow::present(const platform::Prompt& prompt) {
    MessageForm* form = formOf(prompt);
    if (!form) return platform::qt::QtInteraction::showMessageBox(prompt);
    MessageWindow w(*form, true, QApplication::activeWindow());
    w.exec();
    platform::Reply r;
    r.button = w.answeredLine() >= 0 ? form->promptIndexOf(w.answeredLine()) : -1;
    r.accepted = r.button >= 0;
    return r;
}

QWidget* MessageWindow::presentNote(const platform::Prompt& prompt) {
    MessageForm* form = formOf(prompt);
    if (!form) {
        auto* box = new QMessageBox(QMessageBox::NoIcon, prompt.title, prompt.lines.join(QLatin1Char('\n')),
                                    QMessageBox::NoButton, QApplication::activeWindow());
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    }
    auto* w = new MessageWindow(*form, false, QApplication::activeWindow());
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

void registerMessageWindow(platform::qt::QtInteraction& interaction) {
    interaction.registerPresenter(platform::PromptKind::Message, &MessageWindow::present);
    interaction.registerNotePresenter(&MessageWindow::presentNote);
}

}  // namespace numaris::core
