/*
 * Answers font queries through substitute families, posts simulated keys, sounds the tone and
 * shows help texts in one reusable window. The font methods all go through substituteFamily(), so
 * the names families() lists are names has() accepts. The help window is built at the first show
 * and kept; later calls find its widgets again by object name and only replace the content.
 */
#include "platform/qt/qt_devices.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/font_map.h"

namespace numaris::platform::qt {

namespace {
bool installed(const QString& family) {
    const QStringList all = QFontDatabase::families();
    return all.contains(family, Qt::CaseInsensitive);
}
}  // namespace

QStringList QtFonts::families() const {
    QStringList out;
    for (const QString& name : windowsFamilies()) {
        // The Windows name goes out, not the substitute, so that callers can pass it back to has()
        // and mapFamily().
        if (installed(substituteFamily(name))) out << name;
    }
    return out;
}

bool QtFonts::has(const QString& windowsName) const {
    return installed(substituteFamily(windowsName));
}

QString QtFonts::mapFamily(const QString& windowsName) const {
    return substituteFamily(windowsName);
}

// The target is fixed now, but the events are only queued: the widget sees them after control
// returns to the event loop. Without a focused widget the key is dropped. The event queue owns
// posted events, so they must be on the heap and are not deleted here.
void QtKeyboard::postKey(int qtKey, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
}

void QtBeeper::beep() {
    QApplication::beep();
}

// The window has no parent that would delete it. If it is already gone, the QPointer is null and
// the delete does nothing.
HelpViewer::~HelpViewer() {
    delete window_.data();
}

void HelpViewer::show(const QString& path, int command, const QString& key) {
    // Comes before the file is opened because Quit arrives with an empty path. Closing only hides
    // the window, so its widgets serve the next call.
    if (command == Help::Quit) {
        if (window_) window_->close();
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setWindowTitle(QStringLiteral("Hilfe"));
        window_->resize(640, 480);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* search = new QLineEdit(window_);
        search->setObjectName(QStringLiteral("HelpSearch"));
        search->setPlaceholderText(QStringLiteral("Suchbegriff eingeben und Eingabetaste drücken"));
        search->setClearButtonEnabled(true);
        search->hide();
        layout->addWidget(search);
        auto* browser = new QTextBrowser(window_);
        browser->setObjectName(QStringLiteral("HelpText"));
        layout->addWidget(browser);
        // The search goes on from the current place and starts at the top again at the end.
        QObject::connect(search, &QLineEdit::returnPressed, browser, [search, browser] {
            // The raw pointers hold because both widgets are children of the same window; the
            // connection also ends with the browser, its context object.
            const QString what = search->text();
            if (what.isEmpty()) return;
            if (!browser->find(what)) {
                browser->moveCursor(QTextCursor::Start);
                browser->find(what);
            }
        });
    }
    // These names must match the ones set when the window was built.
    auto* browser = window_->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    auto* search = window_->findChild<QLineEdit*>(QStringLiteral("HelpSearch"));
    if (!browser || !search) return;
    if (command == Help::HelpOnHelp) {
        browser->setHtml(QStringLiteral(
            "<h3>Hilfe zur Hilfe</h3>"
            "<p><b>Hilfethemen</b> (Strg+H) zeigt die Hilfedatei des Programms von Anfang an.</p>"
            "<p><b>Suchen in Hilfe</b> blendet oben ein Suchfeld ein: Suchbegriff eingeben und die "
            "Eingabetaste drücken; jedes weitere Drücken springt zur nächsten Fundstelle, nach der "
            "letzten wieder zur ersten.</p>"
            "<p>Verweise in der Hilfedatei werden durch Anklicken geöffnet; mit Bild auf und Bild ab "
            "wird geblättert.</p>"));
        search->hide();
    } else {
        auto utf8 = QStringDecoder(QStringDecoder::Utf8);
        // The assignment to QString runs the decoding, so hasError() tells something only after
        // it. UTF-8 goes first because it can fail: "für" in windows-1252 has the byte FC, which
        // is invalid UTF-8, and the whole file is decoded again. The other way round, UTF-8
        // umlauts would pass as wrong characters.
        QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder cp("windows-1252");
            text = cp.isValid() ? QString(cp.decode(bytes)) : QString::fromLatin1(bytes);
        }
        if (Qt::mightBeRichText(text)) {
            browser->setHtml(text);
        } else {
            browser->setPlainText(text);
        }
        if (command == Help::PartialKey) {
            search->setText(key);
            search->show();
            search->setFocus();
            // The text was just set, so the cursor is at the top and this finds the first match;
            // the Enter key then goes on from there.
            if (!key.isEmpty()) browser->find(key);
        } else {
            search->hide();
        }
    }
    window_->show();
    window_->raise();
}

}  // namespace numaris::platform::qt
