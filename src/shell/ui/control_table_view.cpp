/*
 * Builds and refreshes dialogs whose layout lives in a control table. A derived dialog creates its
 * widgets through addOkEsc, addSpinField or keep, which enter them by name in controls_;
 * applyControlPlaces then walks such a map and gives each widget the place the table holds under
 * the same name. Widgets must therefore be kept before places are applied. showEntryField copies a
 * field's model into its widget and can be called again after each change.
 */
#include "shell/ui/control_table_view.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include "platform/font_map.h"
#include "platform/surface_metrics.h"

namespace numaris::shell::ui {

namespace {

using core::ControlProp;

int px(int twips) {
    return platform::twipsToPixels(twips);
}

}  // namespace

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255. The top byte is
// ignored.
QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void applyControlPlaces(QWidget* dialog, const core::ControlTable& t,
                        const QMap<QString, QWidget*>& controls) {
    dialog->setWindowTitle(t.caption(QString()));
    dialog->setFixedSize(px(t.get(QString(), ControlProp::Width).toInt()),
                         px(t.get(QString(), ControlProp::Height).toInt()));
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const QString& name = it.key();
        QWidget* w = it.value();
        if (!t.has(name)) continue;
        const int left = t.get(name, ControlProp::Left).toInt(), top = t.get(name, ControlProp::Top).toInt();
        const int width = t.get(name, ControlProp::Width).toInt(),
                  height = t.get(name, ControlProp::Height).toInt();
        // A control without a positive width and height in the table keeps its present geometry,
        // and one without a Visible entry keeps its visibility.
        if (width > 0 && height > 0) w->setGeometry(px(left), px(top), px(width), px(height));
        const QVariant visible = t.get(name, ControlProp::Visible);
        if (visible.isValid()) w->setVisible(visible.toBool());
    }
}

void showEntryField(QLineEdit* field, const core::EntryField& model, QWidget* panel,
                    const core::EntryField& panelModel) {
    // setText moves the cursor and drops the selection and undo history, so an unchanged text is
    // left alone while the user types.
    if (field->text() != model.Text) field->setText(model.Text);
    if (model.SelLength > 0) field->setSelection(model.SelStart, model.SelLength);
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, fromBgr(model.BackColor));
    pal.setColor(QPalette::Text, fromBgr(model.ForeColor));
    field->setPalette(pal);
    if (!panel) return;
    QPalette pp = panel->palette();
    pp.setColor(QPalette::Window, fromBgr(panelModel.BackColor));
    panel->setPalette(pp);
}

ControlTableDialog::ControlTableDialog(const char* name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromLatin1(name));
    setModal(true);
    // The font the controllers' twips places and caption widths are measured in.
    setFont(platform::windowsFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

void ControlTableDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The map holds plain pointers and owns nothing; the widgets belong to their Qt parents. Keeping a
// second widget under the same name replaces the first in the map. A derived dialog sees the
// watched events by overriding eventFilter.
void ControlTableDialog::keep(QWidget* w, const QString& name, bool watch) {
    w->setObjectName(name);
    if (watch) w->installEventFilter(this);
    controls_.insert(name, w);
}

QPushButton* ControlTableDialog::addOkEsc(const core::ControlTable& t, bool autoDefault) {
    for (const char* n : {"OkButton", "EscButton"}) {
        const QString name = QString::fromLatin1(n);
        auto* b = new QPushButton(t.caption(name), this);
        // Push buttons in a dialog are auto-default, so the one with the focus would take Enter;
        // switched off, Enter stays with OK.
        if (!autoDefault) b->setAutoDefault(false);
        QPalette pal = b->palette();
        pal.setColor(QPalette::ButtonText, fromBgr(t.get(name, ControlProp::ForeColor).toInt()));
        b->setPalette(pal);
        keep(b, name);
    }
    // Must follow the loop, since escButton() looks the button up in controls_. Only Esc is
    // connected here; the caller connects the returned OK button.
    connect(escButton(), &QPushButton::clicked, this, &QDialog::reject);
    auto* ok = static_cast<QPushButton*>(controls_.value(QStringLiteral("OkButton")));
    ok->setDefault(true);
    return ok;
}

QPushButton* ControlTableDialog::escButton() const {
    return static_cast<QPushButton*>(controls_.value(QStringLiteral("EscButton")));
}

ControlTableDialog::SpinField ControlTableDialog::addSpinField(QWidget* parent, const QString& panelName,
                                                               const QString& fieldName,
                                                               const QString& spinName,
                                                               const SpinFieldLook& look) {
    auto* panel = new QFrame(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAutoFillBackground(true);
    keep(panel, panelName, look.watchAll);
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setAlignment(look.align);
    // The field is watched whatever watchAll says, because spinFieldEvent depends on its focus and
    // key events.
    keep(field, fieldName);
    // Panel and field are siblings, so the field must lie above the panel to stay visible and take
    // clicks.
    field->raise();
    auto* spin = new QWidget(parent);
    keep(spin, spinName, look.watchAll);
    auto* up = new QToolButton(spin);
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton(spin);
    down->setArrowType(Qt::DownArrow);
    // The arrows are placed here in pixels within the spin widget. They are not entered in
    // controls_, so applyControlPlaces moves them only along with that widget; the caller connects
    // their clicks.
    up->setGeometry(0, 0, look.arrowWidth, look.arrowHeight);
    down->setGeometry(0, look.downTop, look.arrowWidth, look.arrowHeight);
    return {field, up, down};
}

}  // namespace numaris::shell::ui
