#pragma once
// Fonts, keyboard, signal tone and help window on Qt.
#include <QPointer>
#include <QWidget>

#include "platform/platform.h"

namespace numaris::platform::qt {

// Reports a Windows font name present when its substitute family is installed.
class QtFonts : public Fonts {
  public:
    QStringList families() const override;
    bool has(const QString& windowsName) const override;
    QString mapFamily(const QString& windowsName) const override;
};

// Simulated keys are posted to the focused widget; Num Lock needs nothing here.
class QtKeyboard : public Keyboard {
  public:
    void postKey(int qtKey, const QString& text = QString()) override;
};

class QtBeeper : public Beeper {
  public:
    void beep() override;
};

// A plain window that shows the help file (text or HTML); the partial-key search scrolls to the key.
class HelpViewer {
  public:
    ~HelpViewer();
    void show(const QString& path, int command, const QString& key);
    QWidget* window() const { return window_; }

  private:
    QPointer<QWidget> window_;
};

}  // namespace numaris::platform::qt
