#pragma once
// Every wait for a person goes through here: message answers, modal dialogs, the waiting screen page,
// colour and file choices, the program-information box. The real implementation shows the window;
// tests answer from a script and fail on a prompt they did not expect.
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <any>
#include <array>
#include <functional>

namespace numaris::platform {

enum class PromptKind {
    Message,   // a modal message: title, lines, buttons; answer = index of the button pressed
    Dialog,    // a modal dialog: name = its window name, context = its controller
    PageWait,  // a screen page of a listing waits for the user to page on
    Color,     // colour choice: value = initial colour (QColor), answer value = chosen QColor;
               // context = CustomColors* (optional), read before and updated after the dialog
    File,      // file choice: value = start folder or pattern, answer value = chosen path (QString)
    Folder,    // folder choice: value = the folder preset, answer value = the chosen folder (QString)
    About,     // program information box: title and lines
    Popup,     // a pop-up menu: name = the menu, lines = its shown items' captions, value = the
               // position (QPoint, twips in the window); answer value = the chosen item's index in
               // the menu (int), none when closed without a choice
};

// The 16 custom colours of the colour dialog.
using CustomColors = std::array<QColor, 16>;

struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString name;  // dialog window name ("QuickGameSelect", "WeekInput", ...), empty for messages
    QString title;
    QStringList lines;
    QStringList buttons;  // captions with "&" as shown
    int defaultButton = 0;
    QVariant value;
    std::any context;  // the controller behind a dialog or window, for the UI and scripted actions
    // Real UI only: runs the window and returns the answer. Set by the code that owns the window
    // kind (the UI layer registers it, see Interaction::setPresenter).
};

struct Reply {
    int button = -1;  // index into Prompt::buttons, -1 when the window was closed otherwise
    QVariant value;
    bool accepted = false;  // dialogs: closed with OK
};

// Presenter of one prompt kind (or of one dialog name) in the real UI.
using Presenter = std::function<Reply(const Prompt&)>;

class Interaction {
  public:
    virtual ~Interaction() = default;
    // A modal wait; returns when the person answered.
    virtual Reply ask(const Prompt& prompt) = 0;
    // A non-modal window appears (a message that stays until closed) / goes away. Returns an id.
    virtual int noteShown(const Prompt& prompt) = 0;
    virtual void noteClosed(int id) = 0;
};

}  // namespace numaris::platform
