/*
 * Shows statistics pages as a bar graph or a number grid, and runs the input mode of the same
 * form. GraphicsWindow is a dialog built either from a fixed page or around a StatisticsInput; in
 * the second case clicks and keys go to the input object first, then followInput redraws from it
 * and closes the dialog once its outcome is settled. StatisticsView instead lays child widgets
 * over an output window and copies places, texts and colours from the model behind
 * statisticsWindow() whenever followModel runs. Mouse events travel the other way, as bar or cell
 * numbers and twips. Bars and cells count from 1, and 0 means none.
 */
#include "statistics/ui/graphics_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/state.h"
#include "core/utilities.h"
#include "platform/font_map.h"
#include "platform/qt/qt_interaction.h"
#include "platform/surface_metrics.h"
#include "shell/ui/dialog_place.h"
#include "shell/ui/output_window.h"
#include "statistics/graphics_form.h"
#include "statistics/statistics_window.h"

namespace numaris::statistics::ui {

namespace {

// Red sits in the lowest byte: 0x0000FF gives pure red and 0xFF0000 pure blue. Bits above the
// lowest 24 are dropped.
QColor rgb(int32_t bgr) {
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

// Takes both colours in the byte order that rgb unpacks and writes them as #rrggbb into the style
// sheet.
QString cellStyle(int32_t back, int32_t fore) {
    return QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid gray; font-weight: bold; }")
        .arg(rgb(back).name(), rgb(fore).name());
}

constexpr int kAxisWidth = 44, kLabelHeight = 16, kTitleHeight = 20, kMargin = 8;

}  // namespace

// Mouse tracking makes Qt send moves with no button held, which mouseMoveEvent passes on as well.
// The white Window colour is filled in by Qt before paintEvent, which paints no background of its
// own.
BarGraph::BarGraph(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Graphics"));
    setMinimumSize(320, 200);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Keeps its own copy of the page. The marked bar is dropped because its number belonged to the
// page before; StatisticsView::followModel comes through here on each pass with the graph shown,
// so the mark stays away until explainAt reads it again.
void BarGraph::setPage(const PageView& page) {
    page_ = page;
    explained_ = 0;
    update();
}

// What the margins, the axis column, the label line and the title line leave over. A widget of 320
// by 200 gives left 52, top 8, width 260 and height 148. The size is held at 1 or more, so barAt
// and paintEvent can divide by it in a tiny window.
QRect BarGraph::plotArea() const {
    return QRect(kMargin + kAxisWidth, kMargin, std::max(1, width() - 2 * kMargin - kAxisWidth),
                 std::max(1, height() - 2 * kMargin - kLabelHeight - kTitleHeight));
}

// Slot 0 of Values is no bar, hence the size minus one. The full pitch of a bar counts as a hit,
// gaps included: with 49 bars on a width of 260, a point 130 pixels from the left edge gives 24.5,
// cut to 24, so bar 25.
int BarGraph::barAt(const QPoint& point) const {
    const QRect area = plotArea();
    const int n = static_cast<int>(page_.Values.size()) - 1;
    if (n <= 0 || !area.contains(point)) return 0;
    const int j = static_cast<int>(double(point.x() - area.left()) * n / area.width()) + 1;
    return std::clamp(j, 1, n);
}

// Counterpart of barAt: bar 25 of 49 on a width of 260 lies 130 pixels from the left edge. The
// height is the middle of the plot area, not of the bar. An empty page is treated as one bar, and
// j is not checked.
QPoint BarGraph::barCentre(int j) const {
    const QRect area = plotArea();
    const int n = std::max(1, static_cast<int>(page_.Values.size()) - 1);
    return QPoint(area.left() + static_cast<int>((j - 0.5) * area.width() / n), area.center().y());
}

void BarGraph::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = plotArea();
    const int n = static_cast<int>(page_.Values.size()) - 1;
    const ValueAxis& a = page_.Axis;
    // A flat axis would otherwise make yOf divide by zero.
    const double range = std::max(1, a.Maximum - a.Minimum);
    // Widget coordinates grow downwards, so Minimum lands on the bottom edge and larger values
    // move up from it.
    const auto yOf = [&](double v) { return area.bottom() - (v - a.Minimum) / range * area.height(); };
    p.setPen(Qt::lightGray);
    // Ticks counts intervals, so the loop draws one line more: 0 to 20 with 4 ticks gives lines at
    // 0, 5, 10, 15 and 20. A count of zero becomes 1, as it is a divisor below.
    const int ticks = std::max(1, a.Ticks);
    QFont small = font();
    small.setPointSizeF(7);
    p.setFont(small);
    for (int t = 0; t <= ticks; ++t) {
        const double v = a.Minimum + range * t / ticks;
        const int y = static_cast<int>(yOf(v));
        p.setPen(Qt::lightGray);
        p.drawLine(area.left(), y, area.right(), y);
        p.setPen(Qt::black);
        // The text is cut to a whole number while the line keeps its exact place: 0 to 10 with 4
        // ticks labels the line at 2.5 as 2.
        p.drawText(QRect(kMargin, y - 8, kAxisWidth - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(static_cast<int>(v)));
    }
    p.setPen(Qt::black);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    // A page without values still shows its axis and frame, but no bars, bar labels or bottom
    // title.
    if (n <= 0) return;
    const double pitch = double(area.width()) / n;
    // Bars grow from the zero line as far as the axis contains it. On an axis from 10 to 50 zero
    // is clamped to 10, so they start at the bottom edge.
    const double zero = yOf(std::clamp(0.0, double(a.Minimum), double(a.Maximum)));
    const QColor bar = rgb(core::state().FocusBackColor);
    for (int j = 1; j <= n; ++j) {
        // Values beyond the axis are cut to its ends, so a bar cannot run out of the plot area.
        const double v =
            std::clamp(double(page_.Values[static_cast<size_t>(j)]), double(a.Minimum), double(a.Maximum));
        // The bar takes 70 percent of its pitch, with 15 percent left free on either side.
        const double x = area.left() + (j - 1) * pitch + pitch * 0.15;
        // The smaller y is the upper edge. Taking minimum and maximum lets negative values hang
        // down from the zero line.
        const double top = std::min(yOf(v), zero), bottom = std::max(yOf(v), zero);
        // A value on the zero line still gets a bar one pixel high, so its position stays visible.
        p.fillRect(QRectF(x, top, pitch * 0.7, std::max(1.0, bottom - top)), j == explained_ ? Qt::red : bar);
        // Below 14 pixels per bar only odd positions are labelled, to keep the numbers apart; 49
        // bars on a width of 260 have a pitch of about 5.3. Labels is indexed like Values and
        // needs an entry for each bar.
        if (j % 2 == 1 || pitch >= 14)
            p.drawText(QRectF(x - pitch * 0.3, area.bottom() + 2, pitch * 1.3, kLabelHeight),
                       Qt::AlignHCenter, QString::number(page_.Labels[static_cast<size_t>(j)]));
    }
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(area.left(), height() - kMargin - kTitleHeight, area.width(), kTitleHeight),
               Qt::AlignCenter, page_.BottomTitle);
}

namespace {
int32_t twipsOf(int pixels) {
    return pixels * platform::TwipsPerPixel;
}
}  // namespace

// The marked bar is read from the model and does not depend on the point, so call this after
// GraphMouseDown or GraphMouseMove has had the chance to change ExplainedBar.
void BarGraph::explainAt(const QPoint& point) {
    (void)point;
    explained_ = statisticsWindow().ExplainedBar;
    update();
}

// The model decides whether a press starts pointing, which is why Pointing is read back only after
// GraphMouseDown returns. A press outside the plot area is passed on too, as bar 0.
void BarGraph::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    GraphMouseDown(static_cast<int16_t>(barAt(at)), twipsOf(at.x()), twipsOf(at.y()), twipsOf(width()));
    pointing_ = statisticsWindow().Pointing;
    explainAt(at);
}

// Moves are reported even when nothing is being pointed at, with the flag then false. The mark is
// refreshed only while pointing; sideways movement reaches the model solely as the bar number.
void BarGraph::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    GraphMouseMove(static_cast<int16_t>(barAt(at)), pointing_ && (event->buttons() & Qt::LeftButton),
                   twipsOf(at.y()));
    if (pointing_) explainAt(at);
}

// GraphMouseUp answers only a press that started pointing. The red mark is left as it is until the
// next explainAt or setPage.
void BarGraph::mouseReleaseEvent(QMouseEvent*) {
    if (pointing_) GraphMouseUp();
    pointing_ = false;
}

// Here input_ stays null, which makes buildGrid leave out the buttons and turns followInput and
// finishIfDone into no-ops. The page is read only during construction; the graph keeps its own
// copy and the grid its label texts.
GraphicsWindow::GraphicsWindow(const PageView& page, bool graphic, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GraphicsForm"));
    setWindowTitle(QStringLiteral("Statistik Form"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("TitleBox"));
    title_->setAlignment(Qt::AlignCenter);
    QFont f = title_->font();
    f.setBold(true);
    f.setPointSizeF(12);
    title_->setFont(f);
    QStringList lines{page.Title};
    // The highest and lowest texts form a second title line, left out when there is no highest
    // text.
    if (!page.HighestText.isEmpty()) lines << page.HighestText + QStringLiteral("   ") + page.LowestText;
    title_->setText(lines.join(u'\n'));
    layout->addWidget(title_);
    if (graphic) {
        graph_ = new BarGraph(this);
        graph_->setPage(page);
        layout->addWidget(graph_, 1);
    } else {
        // Cells counts from 1, so its size minus one is the highest number. An empty list gives
        // -1, and the loops here and in buildGrid then run zero times.
        buildGrid(static_cast<int>(page.Cells.size()) - 1, page.Columns);
        const auto& c = core::state();
        for (int i = 1; i < static_cast<int>(page.Cells.size()); ++i) {
            QLabel* cell = cells_[static_cast<size_t>(i - 1)];
            cell->setText(page.Cells[static_cast<size_t>(i)]);
            // Highlighted holds cell numbers in the same count from 1, not indexes into cells_.
            const bool lit =
                std::find(page.Highlighted.begin(), page.Highlighted.end(), i) != page.Highlighted.end();
            cell->setStyleSheet(lit ? cellStyle(c.FocusBackColor, c.FocusForeColor)
                                    : cellStyle(c.FieldBackColor, c.InputTextColor));
        }
    }
    resize(640, 460);
}

// The input is kept by pointer and must outlive the window. input_ is set in the initialiser list
// because buildGrid tests it to decide on the buttons; followInput comes last, as it fills the
// labels buildGrid makes.
GraphicsWindow::GraphicsWindow(StatisticsInput& input, QWidget* parent) : QDialog(parent), input_(&input) {
    setObjectName(QStringLiteral("GraphicsForm"));
    setWindowTitle(QStringLiteral("Statistik Form"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("TitleBox"));
    title_->setAlignment(Qt::AlignCenter);
    QFont f = title_->font();
    f.setBold(true);
    f.setPointSizeF(12);
    title_->setFont(f);
    layout->addWidget(title_);
    buildGrid(input.highest(), input.columns());
    resize(640, 460);
    followInput();
}

// Lays the numbers out row by row, with grid column 0 kept for the row labels. With 7 columns
// number 10 goes to row 9 / 7 = 1 and grid column 9 % 7 + 1 = 3. It appends to cells_, so it may
// run only once per window, after the constructor has installed the layout.
void GraphicsWindow::buildGrid(int highest, int columns) {
    auto* row = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const auto& c = core::state();
    // Zero columns would keep the row loop from ending and divide by zero in the cell loop.
    columns = std::max(1, columns);
    // Each row label shows the first number of its row: 1, 8, 15 and so on for 7 columns.
    for (int r = 0; r * columns < highest; ++r) {
        auto* label = new QLabel(QString::number(r * columns + 1), this);
        label->setObjectName(QStringLiteral("VLabel(%1)").arg(r));
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(36, 36);
        label->setStyleSheet(cellStyle(c.SurfaceBackColor, c.HighlightColor));
        grid->addWidget(label, r, 0);
    }
    for (int i = 1; i <= highest; ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("Vzahl(%1)").arg(i - 1));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(36, 36);
        // A QLabel has no clicked signal, so presses are caught in eventFilter.
        cell->installEventFilter(this);
        grid->addWidget(cell, (i - 1) / columns, (i - 1) % columns + 1);
        cells_.push_back(cell);
    }
    row->addStretch(1);
    row->addLayout(grid);
    auto* side = new QVBoxLayout;
    auto* zahlLabel = new QLabel(QStringLiteral("Zahl"), this);
    zahlLabel->setObjectName(QStringLiteral("ZahlLabel"));
    zahlPanel_ = new QLabel(this);
    zahlPanel_->setObjectName(QStringLiteral("ZahlPanel"));
    zahlPanel_->setFixedSize(48, 28);
    zahlPanel_->setAlignment(Qt::AlignCenter);
    zahlPanel_->setStyleSheet(cellStyle(c.FieldBackColor, c.InputTextColor));
    zahlPanel_->installEventFilter(this);
    side->addWidget(zahlLabel);
    side->addWidget(zahlPanel_);
    side->addStretch(1);
    if (input_) {
        ok_ = new QPushButton(QStringLiteral("&Ok"), this);
        ok_->setObjectName(QStringLiteral("OkButton"));
        esc_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
        esc_->setObjectName(QStringLiteral("EscButton"));
        delete_ = new QPushButton(QString::fromUtf8("&Löschen"), this);
        delete_->setObjectName(QStringLiteral("DeleteButton"));
        for (QPushButton* b : {ok_, esc_, delete_}) {
            // Buttons that take neither focus nor auto-default leave Enter and Space to
            // keyPressEvent, which hands them to the input.
            b->setAutoDefault(false);
            b->setFocusPolicy(Qt::NoFocus);
            side->addWidget(b);
        }
        delete_->setVisible(!core::state().HalvoSystemActive);
        // The three buttons work alike: the input changes its state first, then followInput shows
        // it and closes the dialog if the outcome is settled.
        connect(ok_, &QPushButton::clicked, this, [this] {
            input_->okClicked();
            followInput();
        });
        connect(esc_, &QPushButton::clicked, this, [this] {
            input_->escClicked();
            followInput();
        });
        connect(delete_, &QPushButton::clicked, this, [this] {
            input_->deleteClicked();
            followInput();
        });
    }
    row->addStretch(1);
    row->addLayout(side);
    // The cast relies on both constructors having set a QVBoxLayout. This call also ties the so
    // far parentless row, with the layouts inside it, to the window.
    static_cast<QVBoxLayout*>(layout())->addLayout(row, 1);
}

// Returns null outside 1 to the number of cells, and so for any number when the window shows a
// graph.
QLabel* GraphicsWindow::cell(int number) const {
    return number >= 1 && number <= static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(number - 1)]
                                                                    : nullptr;
}

// Redraws all cells rather than tracking which one changed, so it must follow each call that
// alters the input. Selection wins over change: the selected cell takes both focus colours, a
// changed one only the focus text colour. Closing is tested last, after the labels are up to date.
void GraphicsWindow::followInput() {
    if (!input_) return;
    const auto& c = core::state();
    title_->setText(input_->title());
    for (int i = 1; i <= static_cast<int>(cells_.size()); ++i) {
        QLabel* cell = cells_[static_cast<size_t>(i - 1)];
        cell->setText(input_->cellText(i));
        if (i == input_->selected())
            cell->setStyleSheet(cellStyle(c.FocusBackColor, c.FocusForeColor));
        else
            cell->setStyleSheet(
                cellStyle(c.FieldBackColor, input_->changed(i) ? c.FocusForeColor : c.InputTextColor));
    }
    zahlPanel_->setText(input_->numberEntryText());
    finishIfDone();
}

// Ok and Delete both accept, and the caller tells them apart by the outcome. Escape calls the base
// reject directly, because the override here would run escClicked a second time.
void GraphicsWindow::finishIfDone() {
    if (!input_) return;
    switch (input_->outcome()) {
        case StatisticsInput::Outcome::Ok:
        case StatisticsInput::Outcome::Delete:
            accept();
            break;
        case StatisticsInput::Outcome::Escape:
            QDialog::reject();
            break;
        case StatisticsInput::Outcome::Open:
            break;
    }
}

// A display page closes on Escape and ignores other keys. In input mode Escape too goes to the
// input like any other key, and the dialog closes only if the outcome says so.
void GraphicsWindow::keyPressEvent(QKeyEvent* event) {
    if (!input_) {
        if (event->key() == Qt::Key_Escape) QDialog::reject();
        return;
    }
    input_->key(event->key(), event->text());
    followInput();
}

// Handles presses of any mouse button on the number panel or a cell, in input mode only. Returning
// true ends the event there; the rest goes to the base class.
bool GraphicsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && input_) {
        if (watched == zahlPanel_) {
            input_->clickNumberEntry();
            followInput();
            return true;
        }
        for (size_t i = 0; i < cells_.size(); ++i)
            if (watched == cells_[i]) {
                input_->clickCell(static_cast<int>(i) + 1);
                followInput();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

// Reached when the window is closed from its frame, among other ways. The input hears of the
// cancel first, so its outcome is up to date when presentGraphicsForm reads it after exec.
void GraphicsWindow::reject() {
    if (input_) input_->escClicked();
    QDialog::reject();
}

// The prompt must carry a StatisticsInput pointer; with another type in the context, or a null
// pointer, the default reply goes back and no window opens. The answer is taken from the input's
// outcome, not from the result of exec, with button 0 for accepted and 1 for cancelled.
platform::Reply presentGraphicsForm(const platform::Prompt& prompt) {
    platform::Reply reply;
    auto* const* input = std::any_cast<StatisticsInput*>(&prompt.context);
    if (!input || !*input) return reply;
    GraphicsWindow window(**input);
    shell::ui::placeDialog(&window);
    window.exec();
    const auto outcome = (*input)->outcome();
    reply.accepted = outcome == StatisticsInput::Outcome::Ok || outcome == StatisticsInput::Outcome::Delete;
    reply.button = reply.accepted ? 0 : 1;
    return reply;
}

void registerGraphicsForm(platform::qt::QtInteraction& interaction) {
    interaction.registerDialog(QStringLiteral("GraphicsForm"), presentGraphicsForm);
}

namespace {

int px(double twips) {
    return platform::twipsToPixels(twips);
}

// Raising on each placement makes the order of calls the stacking order: the widget placed last
// lies on top. Sizes that round to nothing become 1 pixel.
void placeWidget(QWidget* w, const WindowRect& r) {
    w->setGeometry(px(r.left), px(r.top), std::max(px(r.width), 1), std::max(px(r.height), 1));
    w->setVisible(r.visible);
    if (r.visible) w->raise();
}

// The title box: its lines where the model starts them, one blank height apart.
class TitleBoxView : public QWidget {
  public:
    explicit TitleBoxView(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("TitleBox"));
        setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 12, true));
    }

  protected:
    // Reads the model afresh on each paint and stores nothing, so followModel has to call update()
    // for a new text to appear. The y passed to drawText is the baseline: with lines of 20 pixels
    // and an ascent of 14 the baselines lie at 27 and 47.
    void paintEvent(QPaintEvent*) override {
        const StatisticsWindowModel& w = statisticsWindow();
        QPainter p(this);
        p.fillRect(rect(), rgb(w.TitleBackColor));
        p.setPen(rgb(w.TitleForeColor));
        const int line = std::max(1, px(w.LineHeight));
        for (int i = 0; i < w.TitleLines.size(); ++i)
            p.drawText(QPoint(px(w.TitleLeft), line * (i + 1) + p.fontMetrics().ascent() / 2),
                       w.TitleLines[i]);
    }
};

}  // namespace

// The view and its widgets are children of the window and are deleted with it. The form is held by
// reference and must outlive the view, and the window must be an OutputWindow because followModel
// casts it to one.
StatisticsView::StatisticsView(shell::FormControls& form, QWidget* window)
    : QObject(window), form_(form), window_(window) {
    title_ = new TitleBoxView(window);
    graph_ = new BarGraph(window);
    // Lifts the larger minimum size set by BarGraph, which would override a smaller rectangle from
    // the model.
    graph_->setMinimumSize(1, 1);
    graph_->hide();
    zahlLabel_ = new QLabel(QStringLiteral("Zahl"), window);
    zahlLabel_->setObjectName(QStringLiteral("ZahlLabel"));
    zahlPanel_ = new QLabel(window);
    zahlPanel_->setObjectName(QStringLiteral("ZahlPanel"));
    zahlPanel_->setAlignment(Qt::AlignCenter);
    dummy_ = new QLabel(window);
    dummy_->setObjectName(QStringLiteral("Dummy"));
    dummy_->setAlignment(Qt::AlignCenter);
    // The drag image lies over the cells, so mouse events have to pass through it to reach them.
    dummy_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dummy_->setStyleSheet(QStringLiteral("QLabel { background: yellow; border: 1px dashed black; }"));
    dummy_->hide();
    for (QWidget* w : {title_, static_cast<QWidget*>(zahlLabel_), static_cast<QWidget*>(zahlPanel_)})
        w->hide();
    followModel();
}

// Labels are kept when the grid shrinks, so a number beyond the current grid can still return a
// hidden label.
QLabel* StatisticsView::cell(int number) const {
    return number >= 1 && number <= static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(number - 1)]
                                                                    : nullptr;
}

QLabel* StatisticsView::rowLabel(int row) const {
    return row >= 0 && row < static_cast<int>(labels_.size()) ? labels_[static_cast<size_t>(row)] : nullptr;
}

// Brings all widgets in line with the model in one pass and may be called at any time. With the
// form not loaded, each widget is either hidden outright or given an empty WindowRect.
void StatisticsView::followModel() {
    const StatisticsWindowModel& w = statisticsWindow();
    const auto sync = [this, &w](std::vector<QLabel*>& list, const std::vector<WindowCell>& model,
                                 const QString& name, bool watched) {
        // The list only grows. Surplus labels are hidden below and used again later: going from 49
        // cells to 45 hides the last four. Names take the size before the push, so they start at
        // 0.
        while (list.size() < model.size()) {
            auto* l = new QLabel(window_);
            l->setObjectName(name.arg(list.size()));
            l->setAlignment(Qt::AlignCenter);
            l->setMouseTracking(true);
            // Only number cells are watched; the row labels do not react to the mouse.
            if (watched) l->installEventFilter(this);
            list.push_back(l);
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (i >= model.size()) {
                list[i]->hide();
                continue;
            }
            const WindowCell& c = model[i];
            list[i]->setText(c.caption);
            list[i]->setStyleSheet(cellStyle(c.backColor, c.foreColor));
            list[i]->setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), w.CellFontSize, true));
            placeWidget(list[i], c.place);
        }
    };
    const bool shown = form_.loaded && GraphicsFormLoaded();
    placeWidget(title_, shown ? w.TitleBox : WindowRect{});
    title_->update();
    // Graph and grid exclude each other. While the graph is visible, both sync calls below get an
    // empty list and hide all their labels.
    if (shown && w.Graphics.visible) {
        graph_->setPage(w.Graph);
        placeWidget(graph_, w.Graphics);
    } else {
        graph_->hide();
    }
    sync(cells_, shown && !w.Graphics.visible ? w.Vzahl : std::vector<WindowCell>{},
         QStringLiteral("Vzahl(%1)"), true);
    sync(labels_, shown && !w.Graphics.visible ? w.VLabel : std::vector<WindowCell>{},
         QStringLiteral("VLabel(%1)"), false);
    const auto& c = core::state();
    zahlPanel_->setStyleSheet(cellStyle(c.FieldBackColor, c.InputTextColor));
    zahlPanel_->setText(w.ZahlPanelText);
    placeWidget(zahlLabel_, shown ? w.ZahlLabel : WindowRect{});
    placeWidget(zahlPanel_, shown ? w.ZahlPanel : WindowRect{});
    dummy_->setText(w.DummyCaption);
    // Placed after the cells and the panel, so that placeWidget raises the drag image above them.
    placeWidget(dummy_, shown ? w.Dummy : WindowRect{});
    // The pop-up stays above what this window lays over the output area.
    if (form_.XPlain.visible)
        if (QWidget* pop = static_cast<shell::ui::OutputWindow*>(window_)->xplain()) pop->raise();
}

// Turns mouse events on a number cell into calls to CellMouseDown, CellMouseMove and CellMouseUp.
// Events of other objects, and other kinds of event, go to the base class.
bool StatisticsView::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(cells_.begin(), cells_.end(), watched);
    if (found == cells_.end()) return QObject::eventFilter(watched, event);
    auto* label = static_cast<QLabel*>(watched);
    // Event positions are relative to the label, while the handlers get twips relative to the
    // window.
    const auto formPoint = [&](QMouseEvent* e) {
        const QPoint p = label->mapTo(window_, e->position().toPoint());
        return QPoint(twipsOf(p.x()), twipsOf(p.y()));
    };
    // The cell under the mouse while the button holds the one pressed.
    const auto cellUnder = [&](QMouseEvent* e) -> int16_t {
        const QPoint p = label->mapTo(window_, e->position().toPoint());
        // During a drag Qt keeps sending events to the label that was pressed, so the target is
        // found by geometry. Hidden surplus labels keep their old geometry and must be left out.
        for (size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i]->isVisible() && cells_[i]->geometry().contains(p))
                return static_cast<int16_t>(i + 1);
        return 0;
    };
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = formPoint(e);
            pressed_ = true;
            CellMouseDown(static_cast<int16_t>(found - cells_.begin() + 1), at.x(), at.y());
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            const QPoint at = formPoint(e);
            // Counts as a drag only if the press began on a cell and the left button is still
            // down. The cell number is 0 between cells or outside the grid.
            CellMouseMove(cellUnder(e), pressed_ && (e->buttons() & Qt::LeftButton), at.x(), at.y());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            pressed_ = false;
            // Reports the cell where the button was let go, which may differ from the one pressed.
            CellMouseUp(cellUnder(static_cast<QMouseEvent*>(event)));
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

// Builds an ordinary output window, renames it and attaches a StatisticsView that the window owns.
std::shared_ptr<shell::FormControls> createGraphicsForm() {
    std::shared_ptr<shell::FormControls> form = shell::ui::createOutputWindow(-1);
    auto* window = static_cast<shell::ui::OutputWindow*>(form->view.get());
    window->setObjectName(QStringLiteral("GraphicsForm"));
    auto* view = new StatisticsView(*form, window);
    view->setObjectName(QStringLiteral("StatisticsView"));
    auto previous = form->changed;
    // The earlier callback runs first, so the statistics widgets are placed and raised after
    // whatever it did. The view is captured as a plain pointer, so the callback must not run once
    // the window is gone.
    form->changed = [previous, view] {
        if (previous) previous();
        view->followModel();
    };
    return form;
}

void installGraphicsFormView() {
    graphicsFormHooks().CreateGraphicsForm = [] { return createGraphicsForm(); };
}

}  // namespace numaris::statistics::ui
