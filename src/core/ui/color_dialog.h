#pragma once
// The window of the colour settings " Farbeinstellung Programm ": a thin view over
// ColorSettingsController.
#include <QDialog>

#include "core/color_settings.h"
#include "platform/interaction.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::core::ui {

class ColorDialog : public QDialog {
    Q_OBJECT
  public:
    // The controller is loaded already.
    explicit ColorDialog(ColorSettingsController& controller, QWidget* parent = nullptr);
    // Shows the controller's colours, captions and selection again.
    void refresh();
    QListWidget* elementList() const { return list_; }
    QFrame* foreFrame() const { return fore_; }
    QFrame* backFrame() const { return back_; }
    QPushButton* button(const QString& name) const;

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pick(int which);

    ColorSettingsController& controller_;
    QListWidget* list_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QLabel* sample_ = nullptr;
    QFrame* fore_ = nullptr;
    QFrame* back_ = nullptr;
    QLabel* foreLabel_ = nullptr;
    QLabel* backLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* esc_ = nullptr;
    QPushButton* standard_ = nullptr;
};

platform::Reply presentColorDialog(const platform::Prompt& prompt);
void registerColorDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::core::ui
