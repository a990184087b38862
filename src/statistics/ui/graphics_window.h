#pragma once
// The statistics window "Statistik Form": a thin view that shows one page of per-number values as a
// bar graph or as the number grid laid out like the slip, or the input mode over StatisticsInput.
#include <QDialog>
#include <QWidget>
#include <memory>
#include <vector>

#include "core/output_form.h"
#include "platform/interaction.h"
#include "statistics/pages.h"
#include "statistics/statistics_input.h"

class QLabel;
class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::statistics::ui {

// The bar graph of a page: one data set, the value axis, a label under each bar and the bottom
// title. Hit-testing comes from the geometry it paints, at every size.
class BarGraph : public QWidget {
  public:
    explicit BarGraph(QWidget* parent = nullptr);
    void setPage(const PageView& page);
    QRect plotArea() const;
    // The bar position 1..n under x, 0 outside the plot area.
    int barAt(const QPoint& point) const;
    // The centre of bar position j, for tests and the drag image.
    QPoint barCentre(int j) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void explainAt(const QPoint& point);
    PageView page_;
    int explained_ = 0;
    bool pointing_ = false;
};

class GraphicsWindow : public QDialog {
    Q_OBJECT
  public:
    // A display page: graph (graphic) or grid.
    GraphicsWindow(const PageView& page, bool graphic, QWidget* parent = nullptr);
    // Input mode over `input` (begun already).
    explicit GraphicsWindow(StatisticsInput& input, QWidget* parent = nullptr);

    BarGraph* graph() const { return graph_; }
    QLabel* cell(int number) const;
    QLabel* numberPanel() const { return zahlPanel_; }
    QLabel* titleBox() const { return title_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void buildGrid(int highest, int columns);
    void followInput();
    void finishIfDone();
    StatisticsInput* input_ = nullptr;
    BarGraph* graph_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* zahlPanel_ = nullptr;
    std::vector<QLabel*> cells_;  // index = number - 1
    QPushButton *ok_ = nullptr, *esc_ = nullptr, *delete_ = nullptr;
};

platform::Reply presentGraphicsForm(const platform::Prompt& prompt);
void registerGraphicsForm(platform::qt::QtInteraction& interaction);

// The statistics window of an output level: the output window of the form with the title box, the
// graph, the grid, the number entry and the drag image laid over its output area as the model
// (statistics::state().Window) places them.
class StatisticsView : public QObject {
  public:
    StatisticsView(shell::FormControls& form, QWidget* window);
    void followModel();
    BarGraph* graph() const { return graph_; }
    QWidget* titleBox() const { return title_; }
    QLabel* cell(int number) const;
    QLabel* rowLabel(int row) const;
    QLabel* numberPanel() const { return zahlPanel_; }
    QLabel* dragImage() const { return dummy_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    shell::FormControls& form_;
    QWidget* window_;
    QWidget* title_ = nullptr;
    BarGraph* graph_ = nullptr;
    QLabel *zahlLabel_ = nullptr, *zahlPanel_ = nullptr, *dummy_ = nullptr;
    std::vector<QLabel*> cells_, labels_;
    bool pressed_ = false;
};

// Makes the statistics window's form with its Qt window (the CreateGraphicsForm hook).
std::shared_ptr<shell::FormControls> createGraphicsForm();
void installGraphicsFormView();

}  // namespace numaris::statistics::ui
