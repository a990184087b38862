#pragma once
// The blank-slip and print-run dialog "BlankoScheine": how many slips, games per slip, run length
// and the options of a slip print run; for own systems the first and last game; for the Halvo
// filter systems the lower and upper limit (or the first and last game of the automatic filtering).
// BlankSlipForm is the dialog's logic; the window (generation/ui) is a thin view over it.
#include <QString>
#include <array>
#include <cstdint>

#include "core/entry_field.h"
#include "core/keypad.h"

namespace numaris::generation {

class BlankSlipForm;

// What a caller hands to the dialog and gets back. In the Halvo modes First/Second are the two
// limits (in and out) and FirstCaption/SecondCaption their captions; ShowDeleteOption marks the
// special generation (the box "Alte Unter-Systeme löschen"), its absence the automatic filtering.
// In the print modes First/Second come back as the slip count (own systems: the first and the
// last game).
struct BlankoScheineSession {
    QString FirstCaption, SecondCaption;
    int64_t First = 0, Second = 0;
    bool ShowDeleteOption = false;
    bool DeleteOldSubSystems = true;
    bool PrintAddress = false;      // "&Adresse drucken" ticked (blank slips and standard games)
    BlankSlipForm* Form = nullptr;  // while the dialog is open
};

enum class BlankField { Scheine, Endspiel, Spiele, Duration, Einsatzfaktor };
enum class BlankBox { Pause, Spiel77, Super6, Adress, Einsatz, SpielStore, Spiel77Store };
inline constexpr int kBlankFieldCount = 5;
inline constexpr int kBlankBoxCount = 7;

class BlankSlipForm {
  public:
    static constexpr const char* kDialogName = "BlankoScheine";

    struct Field {
        QString name, caption, text, lastText;
        bool visible = false;
        int digits = 2;
        // The field and its panel: FieldBackColor on InputTextColor, while it is entered
        // FocusBackColor on FocusForeColor; its caption panel in FocusForeColor.
        int32_t backColor = 0, foreColor = 0, panelBackColor = 0, captionColor = 0;
        bool entering = false;  // its entry flag (the last-number field has none)
    };
    struct Box {
        QString name, caption;
        bool visible = false, checked = false, enabled = true;
    };

    // The load handler: lays the dialog out for the mode in the shared state and fills it.
    explicit BlankSlipForm(BlankoScheineSession& session);
    ~BlankSlipForm();
    BlankSlipForm(const BlankSlipForm&) = delete;
    BlankSlipForm& operator=(const BlankSlipForm&) = delete;

    QString title() const { return title_; }
    const Field& field(BlankField f) const { return fields_[size_t(f)]; }
    const Box& box(BlankBox b) const { return boxes_[size_t(b)]; }
    bool halvo() const { return halvo_; }
    bool keypadShown() const { return !standard_; }
    // The keypad beside the fields (built unless standard games or the own-system comparison),
    // its "," and "/" keys hidden.
    const core::Keypad& keypad() const { return keypad_; }
    int32_t gamesMax() const { return gamesMax_; }
    int32_t durationLimit() const { return durationLimit_; }

    // The person changed the text of `f`: checks it and takes its value; a wrong entry is told
    // ("FEHLER", OK puts the corrected value back, Abbrechen closes the dialog as Esc does).
    void changed(BlankField f, const QString& text);
    // Up/Down key or spin button on the games, duration and stake-factor fields.
    void step(BlankField f, int16_t step);
    void click(BlankBox b, bool on);
    // A number field got or lost the focus (its colours, entry flag and last text).
    void focus(BlankField f);
    void lostFocus(BlankField f);
    // A box or button got the focus: it is the control the keypad's keys go to.
    void focusControl(const QString& name);
    // The control that has the focus (a field's, box's or button's name).
    QString focused() const { return focused_; }
    // A keypad key pressed with the mouse, and its click: the key goes to the focused control.
    void keypadDown(int key);
    void keypadClick(int key);
    // A text or tick set without its checks (a scripted answer).
    void setText(BlankField x, const QString& text) { f(x).text = text; }
    void setTicked(BlankBox x, bool on) { b(x).checked = on; }
    void ok();
    void esc();
    bool closed() const { return closed_; }
    bool accepted() const { return accepted_; }

  private:
    Field& f(BlankField x) { return fields_[size_t(x)]; }
    Box& b(BlankBox x) { return boxes_[size_t(x)]; }
    bool fail(BlankField x, const QString& message, const QString& putBack);
    void setGameCounters();
    void checkAddress();
    void closeForm();
    void normalColours(Field& x);
    int32_t value(BlankField x) const;

    BlankoScheineSession& session_;
    std::array<Field, kBlankFieldCount> fields_{};
    std::array<Box, kBlankBoxCount> boxes_{};
    QString title_;
    bool halvo_ = false, autoFilter_ = false, standard_ = false, ownSystems_ = false;
    bool durationShown_ = false, stakeShown_ = false;
    int32_t gamesMax_ = 1, durationLimit_ = 1;
    bool addressConfirmed_ = false;
    bool rememberedAddress_ = false, rememberedStake_ = false;
    bool closed_ = false, accepted_ = false;
    core::Keypad keypad_{};
    QString focused_;
    core::EntryField keypadTarget_;
};

// Loads the dialog, shows it through the interaction seam as "BlankoScheine" with the session as
// the context (session.Form the controller) and unloads it. ContinueFlag is 0 after Abbrechen. An
// accepted reply that did not press OK (a script) takes First/Second as the two fields' texts and
// presses OK.
void ReloadBlankoScheine(BlankoScheineSession& session);

}  // namespace numaris::generation
