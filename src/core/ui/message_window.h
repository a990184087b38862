#pragma once
// The real message window: a thin view over a MessageForm (core/messagebox.h) that draws its caption,
// colours, lines and answer buttons and hands clicks back to it.
#include <QDialog>
#include <QList>

#include "core/messagebox.h"
#include "platform/interaction.h"

class QPushButton;

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::core {

class MessageWindow : public QDialog {
    Q_OBJECT
  public:
    // modal: the window ends exec() with the answer; otherwise a click goes straight to the form.
    MessageWindow(MessageForm& form, bool modal, QWidget* parent = nullptr);
    ~MessageWindow() override;

    // The AnswerLine clicked last, -1 for none.
    int answeredLine() const { return answered_; }
    QPushButton* button(int answerLine) const;

    // Runs a modal message prompt (its context is the MessageForm*).
    static platform::Reply present(const platform::Prompt& prompt);
    // Creates the window of a non-modal message prompt; the interaction shows and closes it.
    static QWidget* presentNote(const platform::Prompt& prompt);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    void sync();
    void clicked(int answerLine);

    std::shared_ptr<MessageForm> keep_;  // the form outlives its window
    MessageForm& form_;
    bool modal_;
    int answered_ = -1;
    int appliedFocus_ = -1;  // the form's focus button last given the focus
    bool painting_ = false;  // the form's own paint step must not schedule the next paint
    QList<QPushButton*> buttons_;
};

// Makes the real interaction show messages in MessageWindow; called once by the program runner.
void registerMessageWindow(platform::qt::QtInteraction& interaction);

}  // namespace numaris::core
