/*
 * Declares a QDialog that pairs a borrowed SystemParameterForm with the widgets showing it.
 * fieldOf_ ties line edits to their EntryField, and toModel and fromModel carry an edit's state
 * across that link in either direction. The public accessors hand out the widget pointers
 * themselves, so callers reach the same controls the dialog works with.
 */
#pragma once
// The system-parameter dialog: a thin view over SystemParameterForm. It places every control at the
// form's twips, mirrors the pages' models and hands keys, clicks, focus and typing to the controller.
#include <QDialog>
#include <QHash>
#include <array>
#include <functional>

#include "core/sysparam_form.h"
#include "platform/interaction.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabBar;
class QToolButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::core::ui {

class SystemParameterDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog keeps a reference to the form, not a copy, so the form has to outlive it.
    explicit SystemParameterDialog(SystemParameterForm& form, QWidget* parent = nullptr);
    ~SystemParameterDialog() override;
    // Shows the controller's pages, fields and buttons again.
    void refresh();

    QTabBar* tabStrip() const { return tabs_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* escButton() const { return esc_; }
    QPushButton* standardButton() const { return standard_; }
    QFrame* keypad() const { return calcFrame_; }
    // The index goes unchecked into the array, so callers stay within 0 to kKeypadKeyCount - 1;
    // likewise pages run 0 to 6, rows 0 to 4, options 0 to 19, filter boxes 0 to 18 and number
    // fields 0 to 5.
    QPushButton* keypadKey(int i) const { return keys_[static_cast<size_t>(i)]; }
    QFrame* pageFrame(int page) const { return frames_[static_cast<size_t>(page)]; }
    QLineEdit* priceField(int row) const;
    QLineEdit* rowField(int row) const { return rowFields_[static_cast<size_t>(row)]; }
    QLabel* rowCaption(int row) const { return rowCaptions_[static_cast<size_t>(row)]; }
    QCheckBox* optionBox(int i) const { return options_[static_cast<size_t>(i)]; }
    QCheckBox* blinkOption() const { return blinkOption_; }
    QSlider* blinkSlider() const { return slider_; }
    QLabel* blinkSample() const { return sample_; }
    QCheckBox* filterBox(int i) const { return filterBoxes_[static_cast<size_t>(i)]; }
    QLineEdit* numbersField(int i) const { return numberFields_[static_cast<size_t>(i)]; }
    QLineEdit* weeksField() const { return weeksField_; }

  protected:
    void showEvent(QShowEvent* event) override;
    // QDialog routes Escape and the closing of a visible window through here, so this override
    // governs both.
    void reject() override;
    // Returning true keeps the event from reaching the watched object.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    SystemParameterForm& form_;
    bool updating_ = false;
    bool activated_ = false;
    QTabBar* tabs_ = nullptr;
    QFrame* tabFrame_ = nullptr;
    QPushButton *ok_ = nullptr, *esc_ = nullptr, *standard_ = nullptr;
    QFrame* calcFrame_ = nullptr;
    std::array<QPushButton*, kKeypadKeyCount> keys_{};
    std::array<QFrame*, 7> frames_{};
    QList<QLabel*> priceCaptions_;
    QList<QFrame*> pricePanels_;
    QList<QLineEdit*> priceFields_;
    std::array<QLabel*, 5> rowCaptions_{};
    std::array<QFrame*, 5> rowPanels_{};
    std::array<QLineEdit*, 5> rowFields_{};
    std::array<QCheckBox*, 20> options_{};
    QLabel* sample_ = nullptr;
    QCheckBox* blinkOption_ = nullptr;
    QSlider* slider_ = nullptr;
    std::array<QCheckBox*, 19> filterBoxes_{};
    std::array<QFrame*, 6> numberFrames_{};
    std::array<QLineEdit*, 6> numberFields_{};
    QFrame* weeksFrame_ = nullptr;
    QLineEdit* weeksField_ = nullptr;
    QFrame* numberTypeFrame_ = nullptr;
    std::array<QRadioButton*, 2> numberType_{};
    QCheckBox* zusatz_ = nullptr;
    QLabel* optimizeLabel_ = nullptr;
    QFrame* optimizeFrame_ = nullptr;
    QLineEdit* optimizeField_ = nullptr;
    // Which model field a line edit mirrors.
    QHash<QLineEdit*, EntryField*> fieldOf_;
    // Empty until assigned; calling it before then throws std::bad_function_call.
    std::function<void()> blinkTick_;

    void buildRows();
    void buildOptions();
    void buildBlink();
    void buildFilter();
    // `edit` is a reference to a pointer, so the call can set the caller's member while the frame
    // comes back as the result.
    QFrame* spinField(QWidget* parent, const QString& name, QLineEdit*& field, int index, int32_t width);
    void refreshFilter();
    void refreshSample();
    // Copies a line edit into its model field and back (text, caret, selection, colours).
    void toModel(QLineEdit* edit);
    void fromModel(QLineEdit* edit, bool caret);
    QLineEdit* editOf(const EntryField* field) const;
    void focusCurrent();
    void after();
    // The inline `class` finds Qt's global QKeyEvent because the QDialog header already declares
    // it; otherwise it would introduce a new type in this namespace.
    bool keyPress(QObject* watched, class QKeyEvent* key);
    void focusEvent(QObject* watched, bool in, Qt::FocusReason reason);
    void edited(QLineEdit* edit);
    void onOk();
};

platform::Reply presentSystemParameterDialog(const platform::Prompt& prompt);
void registerSystemParameterDialog(platform::qt::QtInteraction& interaction);

}  // namespace numaris::core::ui
