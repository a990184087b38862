#include "core/ui/money_edit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace numaris::core::ui {

namespace {

class MoneyEditFilter : public QObject {
  public:
    explicit MoneyEditFilter(QLineEdit* edit) : QObject(edit), edit_(edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_) return false;
        switch (event->type()) {
            case QEvent::FocusIn: {
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                // Coming back from a message box keeps where the person was.
                if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
                // A click places the caret after the focus came: select when the button is released.
                selectOnRelease_ = reason == Qt::MouseFocusReason;
                QPointer<QLineEdit> edit = edit_;
                QTimer::singleShot(0, edit_, [edit] {
                    if (edit && edit->hasFocus()) edit->selectAll();
                });
                break;
            }
            case QEvent::MouseButtonRelease:
                if (selectOnRelease_ && !edit_->hasSelectedText()) edit_->selectAll();
                selectOnRelease_ = false;
                break;
            case QEvent::FocusOut:
                selectOnRelease_ = false;
                break;
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->matches(QKeySequence::SelectAll)) {
                    edit_->selectAll();
                    return true;
                }
                break;
            }
            default:
                break;
        }
        return false;
    }

  private:
    QLineEdit* edit_;
    bool selectOnRelease_ = false;
};

}  // namespace

void makeMoneyEdit(QLineEdit* edit) {
    if (!edit) return;
    // Installed last, it sees the events before the dialog's own filter.
    edit->installEventFilter(new MoneyEditFilter(edit));
}

}  // namespace numaris::core::ui
