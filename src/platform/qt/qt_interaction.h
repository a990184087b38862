#pragma once
// The interaction seam on real windows. The UI layers register a presenter per prompt kind or per
// dialog name; without one, messages, colour and file choices and the program information get
// standard Qt dialogs.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <map>

#include "platform/interaction.h"

namespace numaris::platform::qt {

class QtInteraction : public Interaction {
  public:
    // A non-modal window for a prompt; the seam keeps it by id and closes it on noteClosed().
    using NotePresenter = std::function<QWidget*(const Prompt&)>;

    void registerPresenter(PromptKind kind, Presenter presenter);
    void registerDialog(const QString& name, Presenter presenter);
    void registerNotePresenter(NotePresenter presenter);
    // What a dialog prompt without a registered window shows instead (the person must learn that the
    // function is not there); without it such a prompt is only logged.
    void registerMissingDialog(Presenter presenter);
    bool hasDialog(const QString& name) const { return byName_.contains(name); }

    Reply ask(const Prompt& prompt) override;
    int noteShown(const Prompt& prompt) override;
    void noteClosed(int id) override;
    // The window shown for a note id (nullptr once closed).
    QWidget* note(int id) const;

    // The built-in windows, also usable by presenters that only add to them.
    static Reply showMessageBox(const Prompt& prompt);
    static Reply chooseColor(const Prompt& prompt);
    static Reply chooseFile(const Prompt& prompt);
    static Reply chooseFolder(const Prompt& prompt);
    static Reply showAbout(const Prompt& prompt);

  private:
    std::map<PromptKind, Presenter> byKind_;
    QHash<QString, Presenter> byName_;
    NotePresenter notePresenter_;
    Presenter missingDialog_;
    std::map<int, QPointer<QWidget>> notes_;
    int nextId_ = 1;
};

}  // namespace numaris::platform::qt
