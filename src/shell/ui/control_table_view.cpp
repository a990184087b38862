#include "shell/ui/control_table_view.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace numaris::shell::ui {

namespace {

using core::ControlProp;

int px(int twips) {
    return twips / 15;
}

QColor fromBgr(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

}  // namespace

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
        if (width > 0 && height > 0) w->setGeometry(px(left), px(top), px(width), px(height));
        const QVariant visible = t.get(name, ControlProp::Visible);
        if (visible.isValid()) w->setVisible(visible.toBool());
    }
}

void showEntryField(QLineEdit* field, const core::EntryField& model, QWidget* panel,
                    const core::EntryField& panelModel) {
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

}  // namespace numaris::shell::ui
