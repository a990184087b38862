#pragma once
// The own-system management: "&Alle Systeme verwalten" collects the own systems of the tickets
// (ListTicketSystems), shows them in the dialog "SystemsEnable" and serves its requests; the dialog
// locks, releases, deletes and edits the listed systems. A controller; its view is
// systems/ui/systems_enable_dialog.*.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace numaris::systems {

class SystemsEnableController {
  public:
    static constexpr const char* kDialogName = "SystemsEnable";
    static constexpr const char* kNoSystem = "Kein System vorhanden";

    void load();
    void activate();
    // A click on entry `index` (0-based); shift: 1 Shift, 2 Ctrl; fromProgram: caused by the program.
    void entryClick(int index, int16_t shift = 0, bool fromProgram = false);
    // The right button at list row `row` (0-based from the top index) without Shift, Ctrl or Alt.
    void rightClick(int row, int16_t shift = 0);
    void otherMouseButton();
    std::vector<int> CollectSelectedEntries() const;
    // "System &ändern".
    void changeClick();
    void RunChosenFunctions();
    void RunSystemFunction(int function);
    // "Status &ändern" and a double click on an entry.
    void statusClick();
    void entryDoubleClick(int index);
    // "System &löschen".
    void deleteClick();
    // "&Alle Scheine" / "Schein n".
    void scopeClick();
    // "Scheinaus&wahl"; rightButton: with the right mouse button.
    void selectClick(bool rightButton = false);
    void countryClick(bool checked);
    // "An&zeigen".
    void listClick();
    void okClick();
    void escClick();
    // A double click on a function, a click on the panel: as OK.
    void functionDoubleClick();
    void ShowFunctionList(int16_t flag);
    void CloseSystemsDialog();
    // A mouse move over the form, leaving the list: the information box goes.
    void mouseOverForm();

    // The list as ListTicketSystems fills it.
    void clearList();
    void addEntry(const QString& line);

    // What the view shows.
    QString caption;
    QString labelText;
    QStringList entries;
    std::vector<bool> selected;
    int topIndex = 0;
    int visibleRows = 24;
    QString scopeCaption = QStringLiteral("&Alle Scheine");
    bool countryVisible = false, countryEnabled = false, countryChecked = false;
    QStringList functionTexts;     // the function list's lines
    std::vector<int> functionIds;  // 0 ready system, 1 scheme, 2 selection numbers, 3 lottery numbers
    std::vector<bool> functionSelected;
    bool functionListOpen = false;
    int functionListRow = 0;  // the list row it is shown at
    bool buttonsEnabled = true;
    bool infoVisible = false;
    QString infoText;
    bool visible = false;
    bool loaded = false;

    // Dialog state.
    bool allTickets = false;
    bool lockedEntry = false;
    int statusId = -1;
    int rightButtonEntry = -1;  // the entry a right click chose, -1 none
    QString openingFolder, openingNumber;
    QString savedTitle;
    bool ticketSwitched = false;

  private:
    bool processEntry(int index, bool& stop);
    void continueChange();
    void finishChange();
    void updateLabel();
    QString entryFile(int index) const;
    std::vector<int> pending_;  // entries of "System &ändern" still to do
    int current_ = -1;          // the entry the function list belongs to
    bool changeRunning_ = false;
    bool editRan_ = false;
};

// The management list: with refresh (-1) only the loaded dialog's list is filled again; otherwise
// the systems of all tickets are collected, the dialog shown and its requests served.
void ListTicketSystems(int16_t refresh);
// The notice "Suche eigene Systeme..." on (-1) or off (0).
void ShowSearchNotice(int16_t flag);
// Prints the dialog's list with the lock marks.
void ListSystemLockStatus();
// The dialog of the running management, nullptr outside it.
SystemsEnableController* systemsEnableDialog();

}  // namespace numaris::systems
