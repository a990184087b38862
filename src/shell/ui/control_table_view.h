#pragma once
// What the views of dialogs kept in a control table share: the dialog and its controls at the
// places the table gives (twips), and a number field over its panel in the colours of its model.
#include <QMap>
#include <QString>

#include "core/dialog_controls.h"
#include "core/entry_field.h"

class QLineEdit;
class QWidget;

namespace numaris::shell::ui {

// Caption and size of `dialog`; place and visibility of every control the table knows.
void applyControlPlaces(QWidget* dialog, const core::ControlTable& table,
                        const QMap<QString, QWidget*>& controls);
// Text, selection and colours of `field` from its model, and the panel's back colour.
void showEntryField(QLineEdit* field, const core::EntryField& model, QWidget* panel,
                    const core::EntryField& panelModel);

}  // namespace numaris::shell::ui
