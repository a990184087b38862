#pragma once
// The screen output window: a Qt window over an output-window model (FormControls). It shows the
// head line with the ticket panels, the output boxes, the status bar with the status text, the arrow
// box of a page wait, the slider and the pop-up box where the model puts them, and hands its events
// to the logic (shell/output_window_events.h). The model owns the window.
#include <QColor>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "core/output_form.h"

class QLabel;
class QPushButton;
class QSlider;

namespace numaris::platform::qt {
class ScreenSurface;
}

namespace numaris::shell::ui {

// A picture box: shows the image of its screen surface, which the model's box draws on.
class BoxView : public QWidget {
  public:
    BoxView(QWidget* parent, int widthPx, int heightPx);
    const std::shared_ptr<platform::qt::ScreenSurface>& surface() const { return surface_; }
    // Follows the model's place and colour; the picture grows with the box and keeps what it shows.
    void follow(const PictureBox& b);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::shared_ptr<platform::qt::ScreenSurface> surface_;
    QColor shownBack_;
};

class OutputWindow : public QWidget {
    Q_OBJECT
  public:
    // The window for `form`; the form's boxes, head line and pop-up box draw on its surfaces.
    explicit OutputWindow(FormControls& form);
    ~OutputWindow() override;

    // Places and fills the controls as the model has them.
    void followModel();
    BoxView* box(int index) const;
    QWidget* headLine() const;
    QLabel* statusText() const { return statusText_; }
    QLabel* statusPanel(int i) const { return panels_[static_cast<size_t>(i - 1)]; }
    QPushButton* arrow(int i) const { return arrows_[static_cast<size_t>(i)]; }
    QWidget* arrowBox() const { return arrowBox_; }
    BoxView* xplain() const { return xplain_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool filterEvent(QObject* watched, QEvent* event);

  private:
    std::shared_ptr<platform::Surface> surfaceFor(BoxView* view, int32_t width, int32_t height);
    BoxView* addBox(int index, int32_t width, int32_t height);

    FormControls& form_;
    BoxView* headLine_ = nullptr;
    QLabel* scheinText_ = nullptr;
    QLabel* scheinNummer_ = nullptr;
    QLabel* scheinName_ = nullptr;
    std::vector<BoxView*> boxes_;
    QWidget* statusBar_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QLabel* statusText_ = nullptr;
    QLabel* progressBox_ = nullptr;
    QWidget* arrowBox_ = nullptr;
    std::array<QPushButton*, 7> arrows_{};
    QSlider* slider_ = nullptr;
    BoxView* xplain_ = nullptr;
    bool following_ = false;
};

// Creates an output-window model with its Qt window (the CreateOutputWindow hook of the output
// levels).
std::shared_ptr<FormControls> createOutputWindow(int16_t depth);
// Installs createOutputWindow as that hook.
void installOutputWindows();

}  // namespace numaris::shell::ui
