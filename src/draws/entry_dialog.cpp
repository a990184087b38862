/*
 * Shared behaviour of dialogs made of rows of digit fields: finding rows and buttons, explaining
 * controls in the status line, filtering keys, checking changed text and putting the dialog to the
 * user. Key handlers decide before a character arrives; DigitFieldChanged checks the resulting
 * text and falls back on the row's lastText. The global ControlsUpdating flag keeps that check
 * from treating the program's own writes as input.
 */
#include "draws/entry_dialog.h"

#include "core/entry_field.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "runtime/vb.h"
#include "shell/control_texts.h"
#include "shell/status_line.h"

namespace numaris::draws {

EntryDialog::~EntryDialog() {
    // The focused field must not outlive its dialog.
    core::InputState& in = core::input();
    for (EntryRow& r : rows)
        if (in.FocusedField == &r.field) in.FocusedField = nullptr;
}

int EntryDialog::rowOf(const QString& fieldName) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].field.Name == fieldName) return static_cast<int>(i);
    return -1;
}

EntryButton* EntryDialog::button(const QString& name) {
    for (EntryButton& b : buttons)
        if (b.name == name) return &b;
    return nullptr;
}

// Steps from row to the next visible one, wrapping at both ends; with a step of 1 or -1 the
// starting row itself is tried last. Returns -1 when no row qualifies.
int EntryDialog::nextRow(int row, int step) const {
    const int n = static_cast<int>(rows.size());
    if (n == 0) return -1;
    int r = row;
    for (int i = 0; i < n; ++i) {
        // The added n is needed because % keeps the sign in C++: with 4 rows, row 0 and step -1
        // give -1, then 3.
        r = ((r + step) % n + n) % n;
        // A visible row inside a hidden frame does not count.
        if (rows[size_t(r)].visible && frames[size_t(rows[size_t(r)].frame)].visible) return r;
    }
    return -1;
}

bool EntryDialog::explainKeyOrButton(const QString& control) {
    // "Digit(7)" loses its first six characters and the closing bracket, which leaves 7.
    if (control.startsWith(QLatin1String("Digit(")))
        shell::ExplainDigitKey(static_cast<int16_t>(control.mid(6).chopped(1).toInt()));
    else if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else
        return false;
    return true;
}

void EntryDialog::hover(const QString& control) {
    if (explainKeyOrButton(control)) return;
    // Tested before the field names, so a control whose name holds both "Option" and "Text" gets
    // the jackpot explanation.
    if (control.contains(QLatin1String("Option"))) {
        shell::ExplainJackpotOption();
    } else if (control.contains(QLatin1String("Feld")) || control.contains(QLatin1String("Label")) ||
               control.contains(QLatin1String("Text"))) {
        shell::ExplainNumberEntry();
    } else {
        shell::ShowDefaultStatus();
    }
}

// Returns true only when the text has exactly row.digits digits. cancelled is set when the length
// message ends with ContinueFlag 0; the overlong text then stays in the field and lastText keeps
// its earlier value.
bool DigitFieldChanged(EntryRow& row, bool& cancelled) {
    cancelled = false;
    core::State& c = core::state();
    if (c.ControlsUpdating) return false;
    QString text = row.field.Text.trimmed();
    QString digitsOnly;
    // isDigit also accepts digits of other scripts, hence the limit to ASCII.
    for (const QChar ch : text)
        if (ch.isDigit() && ch.unicode() < 128) digitsOnly += ch;
    if (digitsOnly != text) {
        c.ControlsUpdating = true;
        row.field.Text = row.lastText;
        row.field.SelStart = static_cast<int>(row.lastText.size());
        row.field.SelLength = 0;
        c.ControlsUpdating = false;
        core::BeepIfEnabled();
        return false;
    }
    // With digits at 0 or below there is no length limit, and the field never reports itself full.
    if (row.digits > 0 && text.size() > row.digits) {
        core::input().TempText = row.label.Caption;
        QString name = row.label.Caption;
        name.remove(QLatin1Char('&'));
        c.MessageLines[1] = name + QStringLiteral(" = '") + text + QStringLiteral("'.");
        c.MessageLines[2] = QStringLiteral("Sie dürfen höchstens") + rt::Str(double(row.digits)) +
                            QStringLiteral(" Ziffer(n) eingeben!");
        core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
        if (c.ContinueFlag == 0) {
            cancelled = true;
            return false;
        }
        // Keeps the leading digits: with digits = 2, "123" becomes "12" and the field counts as
        // full.
        text = text.left(row.digits);
        row.field.Text = text;
        row.field.SelStart = static_cast<int>(text.size());
    }
    row.lastText = text;
    return row.digits > 0 && text.size() == row.digits;
}

// True means the key is dealt with. A keyCode of 0 after the clipboard handling marks it as used
// up, and changed(row) then runs because the field's text may differ; a negative row stands for no
// field.
bool EntryDialog::takeCommonKey(int row, int16_t& keyCode, int16_t& shift, const QString& clipboardName) {
    if (keyCode == core::keys::NumLock) {
        core::SaveNumLock();
        return true;
    }
    core::HandleClipboardKeys(keyCode, shift, clipboardName);
    if (keyCode != 0) return false;
    if (row >= 0) changed(row);
    return true;
}

EntryKey EntryDialog::digitOrBeep(int16_t keyCode) {
    namespace k = core::keys;
    if ((keyCode >= k::Digit0 && keyCode <= k::Digit9) || (keyCode >= k::Pad0 && keyCode <= k::Pad9))
        return EntryKey::Pass;
    core::BeepIfEnabled();
    return EntryKey::Consumed;
}

EntryKey EntryDialog::editOrDigitKey(int16_t keyCode) {
    namespace k = core::keys;
    // Editing and modifier keys pass, so that pressing Shift or Ctrl alone does not beep;
    // everything else must be a digit.
    switch (keyCode) {
        case k::Backspace:
        case k::Delete:
        case k::Left:
        case k::Right:
        case k::Home:
        case k::End:
        case k::Shift:
        case k::Ctrl:
        case k::Alt:
            return EntryKey::Pass;
        default:
            return digitOrBeep(keyCode);
    }
}

platform::Reply askEntryDialog(EntryDialog& form, const char* dialogName) {
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(dialogName);
    prompt.title = form.caption;
    // The prompt holds only the form's address, so the form must stay alive until ask returns.
    prompt.context = &form;
    return platform::get().interaction->ask(prompt);
}

}  // namespace numaris::draws
