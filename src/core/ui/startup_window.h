#pragma once
// The splash window of the start (light yellow, fixed size, no buttons). It runs the start-up
// sequence and later serves as the paint hook while an external program runs.
#include <QWidget>

#include "core/startup.h"

class QLabel;

namespace numaris::core::ui {

class StartupWindow : public QWidget {
  public:
    explicit StartupWindow(QWidget* parent = nullptr);
    // Runs the start-up sequence with this window as its splash; hides it again at the end.
    StartupResult runStartup();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void showCentred();
    QLabel* image_ = nullptr;
};

}  // namespace numaris::core::ui
