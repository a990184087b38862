#pragma once
// The window of the system file dialog: a thin view over systems::FileDialogController. Controls
// stand where the controller's table puts them (twips, 15 to a pixel).
#include <QDialog>
#include <QHash>

#include "platform/interaction.h"
#include "systems/file_dialog.h"

class QListWidget;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::systems::ui {

class FileDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FileDialog(FileDialogController& controller, QWidget* parent = nullptr);
    // Shows the controller's table again; closes the window when the controller hid the dialog.
    void refresh();
    QWidget* control(const QString& name) const { return widgets_.value(name); }
    QListWidget* fileList() const;

    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    template <class F>
    void run(F&& f) {
        if (refreshing_) return;
        f();
        refresh();
    }
    void build();
    // Labels whose text is wider than their place: a smaller font, then wrapped lines.
    void fitLabelTexts();
    FileDialogController& c_;
    QHash<QString, QWidget*> widgets_;
    bool refreshing_ = false;
};

platform::Reply presentFileDialog(const platform::Prompt& prompt);
void registerFileDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::systems::ui
