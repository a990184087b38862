/*
 * Composes German help sentences for dialog controls and passes them to ShowStatus with a status
 * id. Most share the opening from ClickPrefix and supply only the end of the sentence; the country
 * list has a sentence of its own. The keypad text is chosen by key number and skipped when its id
 * is already the current one.
 */
#include "core/control_texts.h"

#include "core/state.h"
#include "core/status_line.h"

namespace numaris::shell {

namespace {

void show(QString text, int16_t id) {
    ShowStatus(text, id);
}

}  // namespace

QString ClickPrefix() {
    return QStringLiteral("Durch Anklicken wird ");
}

void ShowClickText(const QString& rest, int16_t id) {
    show(ClickPrefix() + rest, id);
}

void ExplainOkButton() {
    ShowClickText(QStringLiteral("die Funktion oder Auswahl beendet."), 1);
}

void ExplainEscButton() {
    ShowClickText(QStringLiteral("die Funktion oder Auswahl abgebrochen."), 2);
}

void ExplainColorElement() {
    ShowClickText(QString::fromUtf8("die das Element für die Farbänderung gewählt."), 1);
}

void ExplainForeColor() {
    ShowClickText(QString::fromUtf8("die Vordergrund-Farbe für das aktive Element gewählt."), 1);
}

void ExplainBackColor() {
    ShowClickText(QString::fromUtf8("die Hintergrund-Farbe für das aktive Element gewählt."), 1);
}

// Goes through show() directly, because the sentence has a blank before the common opening.
void ExplainSuggestedValue() {
    show(QLatin1Char(' ') + ClickPrefix() + QStringLiteral("der vom System vorgeschlagene Wert eingestellt."),
         4);
}

void ExplainCountryName() {
    show(QString::fromUtf8("Mit Doppel-Click auf den Ländernamen wird das Land gewählt."), 55);
}

// Keys 0 to 17 take the ids 1 to 18; other numbers leave the status line as it is.
void ExplainDigitKey(int16_t key) {
    if (key < 0 || key > 17) return;
    const int16_t id = static_cast<int16_t>(key + 1);
    if (core::state().StatusId == id) return;
    // Texts for keys 10 to 17 in key order, read with key - 10, so the list must keep its eight
    // entries.
    static const char* const keys[] = {"das Komma (,) in das aktive Eingabefeld eingegeben.",
                                       "der Schrägstrich (/) in das aktive Eingabefeld eingegeben.",
                                       "auf das nächste Eingabefeld weitergeschaltet.",
                                       "auf das vorherige Eingabefeld zurückgeschaltet.",
                                       "das Zeichen links vom Cursor gelöscht.",
                                       "das Zeichen rechts vom Cursor gelöscht.",
                                       "der Cursor eine Stelle nach links positioniert.",
                                       "der Cursor eine Stelle nach rechts positioniert."};
    // Keys 0 to 8 stand for the digits 1 to 9 and key 9 for 0: (9 + 1) % 10 = 0.
    if (key <= 9)
        ShowClickText(QStringLiteral("die Ziffer '") + QString::number((key + 1) % 10) +
                          QStringLiteral("' in das aktive Eingabefeld eingegeben."),
                      id);
    else
        ShowClickText(QString::fromUtf8(keys[key - 10]), id);
}

}  // namespace numaris::shell
