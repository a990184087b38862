/*
 * Feeds widgets synthetic key events and saves pictures of them when an environment variable names
 * a folder.
 */
#include "support/ui/key_input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace numaris::test {

void keyClick(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
    // sendEvent runs the handlers at once; what they posted for later runs only here.
    QApplication::processEvents();
}

void shot(QWidget& w, const char* name) {
    if (const QByteArray to = qgetenv("NUMARIS_SHOTS"); !to.isEmpty())
        w.grab().save(QString::fromLocal8Bit(to) + QLatin1Char('/') + QString::fromLatin1(name));
}

}  // namespace numaris::test
