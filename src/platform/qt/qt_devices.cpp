#include "platform/qt/qt_devices.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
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

void QtKeyboard::postKey(int qtKey, const QString& text) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
}

void QtBeeper::beep() {
    QApplication::beep();
}

HelpViewer::~HelpViewer() {
    delete window_.data();
}

void HelpViewer::show(const QString& path, int command, const QString& key) {
    if (command == Help::Quit) {
        if (window_) window_->close();
        return;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    QTextBrowser* browser = nullptr;
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setWindowTitle(QStringLiteral("Hilfe"));
        window_->resize(640, 480);
        auto* layout = new QVBoxLayout(window_);
        layout->setContentsMargins(0, 0, 0, 0);
        browser = new QTextBrowser(window_);
        browser->setObjectName(QStringLiteral("HelpText"));
        layout->addWidget(browser);
    } else {
        browser = window_->findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    }
    auto utf8 = QStringDecoder(QStringDecoder::Utf8);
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
    if (command == Help::PartialKey && !key.isEmpty()) browser->find(key);
    window_->show();
    window_->raise();
}

}  // namespace numaris::platform::qt
