/*
 * Builds the complete menu tree of the main window once and answers lookups on it. Small helpers
 * describe the lines of a menu, makeMenu numbers them and derives the command ids, and buildTable
 * lists the menus, linked to each other by name and parent index. The lookups rest on one formula,
 * group + offset + index + 1, so the position of an item is part of its id. Inserting or removing
 * a line therefore shifts the ids behind it; an item that goes out of use is better hidden than
 * deleted.
 */
#include "core/commands.h"

#include <algorithm>
#include <initializer_list>

namespace numaris::shell {

namespace {

// One line of a menu listing. Separators and hidden items count in the index like every other item.
struct Line {
    // Hidden kinds still take an index. In "Spielmode" the six hidden separators are counted,
    // which puts "&Beenden" at index 14 and gives it id 1015.
    enum Kind { Item, Separator, HiddenItem, HiddenSeparator };
    Kind kind = Item;
    QString caption;
    QString subMenu;
    QString shortcut;
    int16_t fixedId = -1;  // -1: the position gives the id; 0: no command; else that id
};

// Without an id the position decides; passing 0 makes an item that runs no command of this table,
// and a positive id borrows the command of another position.
Line I(const QString& caption, int16_t id = -1) {
    return {Line::Item, caption, {}, {}, id};
}
Line H(const QString& caption, int16_t id = -1) {
    return {Line::HiddenItem, caption, {}, {}, id};
}
Line S() {
    return {Line::Separator, {}, {}, {}, 0};
}
Line HS() {
    return {Line::HiddenSeparator, {}, {}, {}, 0};
}
// Opening a menu is no command, so the id is fixed at 0. The name in `menu` has to match the name
// of a MenuDef exactly, or findMenu will not reach it.
Line Sub(const QString& caption, const QString& menu, bool visible = true) {
    return {visible ? Line::Item : Line::HiddenItem, caption, menu, {}, 0};
}
// Takes the line by value and returns the altered copy, so it can wrap I() or another helper
// inside a listing.
Line Key(Line l, const QString& shortcut) {
    l.shortcut = shortcut;
    return l;
}

// Turns a listing into a menu whose indices run from 0 without gaps. `commands` decides whether
// lines without a fixed id get one from their position; a menu may have a group and still pass
// false, as "Partnershipsub" does.
MenuDef makeMenu(const QString& name, const QString& caption, const QString& parent, int16_t parentIndex,
                 int16_t group, int16_t offset, bool commands, std::initializer_list<Line> lines) {
    MenuDef m;
    m.name = name;
    m.caption = caption;
    m.parent = parent;
    m.parentIndex = parentIndex;
    m.group = group;
    m.subMenuOffset = offset;
    int16_t i = 0;
    for (const Line& l : lines) {
        MenuItemDef it;
        it.index = i;
        it.caption = l.caption;
        it.separator = l.kind == Line::Separator || l.kind == Line::HiddenSeparator;
        it.visible = l.kind == Line::Item || l.kind == Line::Separator;
        it.subMenu = l.subMenu;
        it.shortcut = l.shortcut;
        // Separators and sub-menu parents keep id 0. That lets the parent at index 10 of
        // "CompareSub", position 4011, stand beside the first item of "CompareSublis", which also
        // computes to 4011 (4000 + 10 + 0 + 1).
        if (!it.separator && it.subMenu.isEmpty()) {
            // The fixed id is tested first and 0 counts as fixed, so I(caption, 0) stays without a
            // command even in a menu that numbers its items.
            if (l.fixedId >= 0)
                it.commandId = l.fixedId;
            else if (commands)
                it.commandId = static_cast<int16_t>(group + offset + i + 1);
        }
        // The help topic is the command id, so items with a borrowed id share the topic of the
        // command they run, and items without a command have topic 0.
        it.helpContext = it.commandId;
        m.items.push_back(it);
        ++i;
    }
    return m;
}

// The order of the pushes matters in one place: "Spielmode" must be the second menu, because the
// game-type loop reads its captions through t[1]. The parent index given with each menu has to
// equal the position of its item in the parent's listing.
std::vector<MenuDef> buildTable() {
    std::vector<MenuDef> t;
    const QString top = QStringLiteral("TopLevel");
    // The position in the bar fixes the thousands group: item 0 belongs to 1000, item 10 to 11000.
    // The hidden "HtmlSub" entry at index 9 has to stay, or "HelpSub" would move to group 10000.
    t.push_back(makeMenu(
        top, QString(), QString(), -1, 0, 0, false,
        {Sub("Spiel&form", "Spielmode"), Sub("&Tippen", "GenerateSub"), Sub("&Drucken", "DruckenSub"),
         Sub("&Auswerten", "CompareSub"), Sub("&Statistik", "StatistikSub"),
         Sub("&Bearbeiten", "BearbeitenSub"), Sub("&Tipp-Gemeinschaften", "Partnershipsub"),
         Sub("&Einstellungen", "SysparamSub"), Sub("&Backup", "SaveRestore"),
         Sub("&Html-Formulare", "HtmlSub", false), Sub("&Hilfe", "HelpSub")}));

    // Spielform: the game forms choose a game and are no commands.
    t.push_back(makeMenu("Spielmode", "Spiel&form", top, 0, 1000, 0, true,
                         {Sub("Lotto am &Samstag", "SpielTypeSat"), Sub("Lotto am &Mittwoch", "SpielTypeWed"),
                          Sub("&Auswahlwette", "SpielTypeAus"), I("&Glücksspirale", 0),
                          Sub("&Lotto 5 aus 42 am Mittwoch", "SpielTypeWedPol", false), S(), HS(), HS(),
                          I("Liste &Garantiesysteme drucken"), S(), HS(), HS(), HS(), HS(), I("&Beenden")}));
    // Game types of the forms, each with its (run-time filled) system sub-menus.
    struct TypeMenu {
        const char* name;
        // Serves twice: as the item index in "Spielmode" from which the caption is taken, and as
        // the parent index of the new menu.
        int16_t form;
        const char* sys;
        const char* vew;
        const char* kombi;
    };
    for (const TypeMenu& tm :
         {TypeMenu{"SpielTypeSat", 0, "SpielTypeSatSys", "SpielTypeSatVew", "SpielTypeSatKombi"},
          TypeMenu{"SpielTypeWed", 1, "SpielTypeWedSys", "SpielTypeWedVew", "SpielTypeWedKombi"},
          TypeMenu{"SpielTypeAus", 2, "SpielTypeAusSys", "SpielTypeAusVew", "SpielTypeAusKombi"}}) {
        // The caption is copied into a QString of its own, since the push_back calls below may
        // reallocate the vector and leave a reference into t[1] dangling.
        const QString caption = t[1].items[static_cast<size_t>(tm.form)].caption;
        t.push_back(makeMenu(tm.name, caption, "Spielmode", tm.form, 0, 0, false,
                             {I("&Normalspiel", 0), Sub("Volls&ystem", tm.sys), Sub("System &VEW", tm.vew),
                              Sub("&Kombi-Plus", tm.kombi)}));
        // The three system menus start without items, so item() returns null for them at every
        // index. Their parent indices 1, 2 and 3 are the places of the three Sub lines above,
        // after "&Normalspiel" at 0.
        t.push_back(makeMenu(tm.sys, "Volls&ystem", tm.name, 1, 0, 0, false, {}));
        t.push_back(makeMenu(tm.vew, "System &VEW", tm.name, 2, 0, 0, false, {}));
        t.push_back(makeMenu(tm.kombi, "&Kombi-Plus", tm.name, 3, 0, 0, false, {}));
    }
    // This menu has no "System &VEW" line, so its Kombi-Plus menu hangs on index 2 and not on 3 as
    // in the loop.
    t.push_back(makeMenu("SpielTypeWedPol", "&Lotto 5 aus 42 am Mittwoch", "Spielmode", 4, 0, 0, false,
                         {I("&Normalspiel", 0), Sub("&Vollsystem", "SpielTypeWedPolSys"),
                          Sub("&Kombi-Plus", "SpielTypeWedPolKombi")}));
    t.push_back(makeMenu("SpielTypeWedPolSys", "&Vollsystem", "SpielTypeWedPol", 1, 0, 0, false, {}));
    t.push_back(makeMenu("SpielTypeWedPolKombi", "&Kombi-Plus", "SpielTypeWedPol", 2, 0, 0, false, {}));

    t.push_back(makeMenu(
        "GenerateSub", "&Tippen", top, 1, 2000, 0, true,
        {I("Spielschein &generieren"), I("..., mit Stan&dardspielen"), H("..., mit Statisti&knutzung"),
         I("..., mit &häufigsten Kombinationen"), S(), I("Spiel L&öschen"),
         I("&SPIEL 77/SUPER 6 ändern (Spielschein)"), S(), I("&Standardspiele eingeben/ändern"),
         I("&SPIEL 77/SUPER 6 ändern (Standardspiele)"), I("&Vorzugszahlen eingeben/ändern"), S(),
         I("Generierungs&filter bearbeiten"), I("Generierungsfilter &testen")}));
    t.push_back(makeMenu("DruckenSub", "&Drucken", top, 2, 3000, 0, true,
                         {I("Drucken Generierte &Spiele"), I("Drucken Stan&dardspiele"),
                          I("Drucken &Blankoscheine"), I("Drucken &Eigene Systeme")}));
    t.push_back(makeMenu(
        "CompareSub", "&Auswerten", top, 3, 4000, 0, true,
        {I("&Ziehungsvergleich"), I("..., für &alle Scheine/Systeme"), I("..., für &eigene Systeme"),
         I("..., für &Standard-Spiele"), S(), I("Gewinn&quoten bearbeiten"), S(), I("Ziehung l&öschen"),
         I("&SPIEL 77/SUPER 6 ändern (Ziehung)"), Sub("Ergebnis&analyse", "CompareSubres"),
         Sub("Spiel- und Ziehungs&listen", "CompareSublis")}));
    // Offset 10 gives the lists the ids 4011 to 4018; the separator at index 5 uses up 4016. The
    // analysis menu that follows has offset 20 and starts at 4021, so the two ranges stay apart.
    t.push_back(makeMenu("CompareSublis", "Spiel- und Ziehungs&listen", "CompareSub", 10, 4000, 10, true,
                         {I("&Spieleliste, generierte Spiele"), I("&Spieleliste, generierte Spiele (Brief)"),
                          I("Spieleliste, Stan&dardspiele"), I("Spieleliste, Stan&dardspiele (Brief)"),
                          I("Spieleliste, &eigene Systeme"), S(), I("Liste der historischen Gewinn&zahlen"),
                          I("Liste der historischen Gewinn&quoten")}));
    t.push_back(makeMenu(
        "CompareSubres", "Ergebnis&analyse", "CompareSub", 9, 4000, 20, true,
        {I("Ergebnis&analyse"), I("..., nur für &Gewinnspiele"), I("Gewinnanal&yse"), S(),
         I("Hist. Gewinnanalyse, &eigene Systeme"), H("Hist. Gewinnanalyse, &eigene Systeme (Schnell)")}));
    t.push_back(makeMenu(
        "StatistikSub", "&Statistik", top, 4, 5000, 0, true,
        {I("Ziehungsstatistik an&zeigen"), I("Ziehungsstatistik &aktualisieren"), S(),
         I("&Partnerzahlenanalyse"), I("&Mehrlingsanalyse"), S(), I("&Gewinnerwartungsanalyse"),
         I("&Vorzugszahlen berechnen"), S(), I("Tipp-Zahlen &prüfen"), I("&Zahlen-Kombinationen analysieren"),
         S(), I("Gewinnzahlen &Verteilungsanalysen"), S(), I("Leistungstabelle &Vollsystem erstellen"),
         I("Leistungstabelle &Auswahlsystem erstellen")}));
    // The two hidden items at 10 and 11 would share their position ids with the own-system menu's
    // 6011 and 6012; they run nothing.
    t.push_back(makeMenu(
        "BearbeitenSub", "&Bearbeiten", top, 5, 6000, 0, true,
        {I("Spielschein &wechseln"), I("Spielscheindaten &ändern"), I("Spielschein l&öschen"),
         I("Spielscheine &listen"), HS(), H("&Gesperrte Spielscheine listen"),
         H("Gesperrte Spielscheine &freigeben"), S(), Sub("&Eigene System bearbeiten", "BearbeitenSubSub"),
         HS(), H("Stammspiel-Daten &bearbeiten", 0), H("Stammspiel-System &erstellen", 0)}));
    // Parent index 8 and offset 10 give ids from 6011 on. The two sub-menu lines at 12 and 18
    // stand at positions 6023 and 6029, the ids their children borrow, so moving either line means
    // changing those numbers as well.
    t.push_back(makeMenu("BearbeitenSubSub", "&Eigene System bearbeiten", "BearbeitenSub", 8, 6000, 10, true,
                         {I("&Alle Systeme verwalten"),
                          S(),
                          I("Spiel&fertiges System"),
                          I("Auswahl-&Schema"),
                          I("Auswahl-&Zahlen"),
                          I("SPIEL &77/SUPER 6"),
                          I("Spielfertiges System &generieren"),
                          I("&Verzeichnis einstellen"),
                          S(),
                          H("Tips"),
                          H("Ergebnis"),
                          S(),
                          Sub("Fremdformate &konvertieren", "ConvertSub"),
                          HS(),
                          H("Halvo &Spezialgenerierung"),
                          H("Halvo &Filterwerte setzen"),
                          H("Halvo &Unterfilter anwenden"),
                          H("Halvo Filterung mit bis zu &4 Zahlen"),
                          Sub("Halvo &automatische Filterung", "HalvoAutoFilter", false),
                          H("Halvo &Graphische Zahlendarstellung")}));
    // Every conversion runs as the parent's command 6023; every Halvo filter size as 6029.
    t.push_back(makeMenu(
        "ConvertSub", "Fremdformate &konvertieren", "BearbeitenSubSub", 12, 6000, 10, true,
        {I("&Rimquist", 6023), I("&Pennavo", 6023), I("&ASCII Allgemein", 6023), I("&MS-&EXCEL CVS", 6023)}));
    t.push_back(makeMenu("HalvoAutoFilter", "Halvo &automatische Filterung", "BearbeitenSubSub", 18, 6000, 10,
                         true,
                         {I("3 aus &8", 6029), I("3 aus &9", 6029), I("3 aus &10", 6029), I("4 aus &8", 6029),
                          I("4 aus &9", 6029), I("4 aus &10", 6029)}));
    // The syndicate commands run under the Bearbeiten ids.
    t.push_back(makeMenu("Partnershipsub", "&Tipp-Gemeinschaften", top, 6, 7000, 0, false,
                         {I("Tipp-Gemeinschaft &wechseln", 6001), I("Tipp-Gemeinschaftsdaten &ändern", 6002),
                          I("Tipp-Gemeinschaft l&öschen", 6003), I("Tipp-Gemeinschaften &listen", 6004), S(),
                          I("Anteil&preise für Tipp-Gemeinschaft festlegen", 0), S(),
                          I("Aktuelle Tipp-Gemeinschaft &konsolidieren", 0), S(),
                          Sub("&Zahlungsverkehr für Tipp-Gemeinschaften", "Zahlungsverkehr"), S(),
                          I("Mitspieler aktuelle Tipp-Gemeinschaft &ändern", 6002),
                          I("Mitspieler aktuelle Tipp-Gemeinschaft l&öschen", 6003),
                          I("Mitspieler Tipp-Gemeinschaft &listen", 6004)}));
    t.push_back(makeMenu(
        "Zahlungsverkehr", "&Zahlungsverkehr für Tipp-Gemeinschaften", "Partnershipsub", 9, 7000, 0, false,
        {I("Beiträge &einziehen (Lastschrift)", 6010), I("Gewinne &auszahlen (Überweisung)", 6010), S(),
         I("&Zahlungseingänge verbuchen", 6010), I("Belastung &stornieren", 6010), S(),
         I("Liste der &offenen Zahlungen", 6010)}));
    // Counting from 8001, the country choice is 8004 and the colour settings 8005. The hidden last
    // item has the fixed id 0 and adds no command.
    t.push_back(makeMenu("SysparamSub", "&Einstellungen", top, 7, 8000, 0, true,
                         {I("System&parameter"), I("Sys&temdrucker"), I("&Spielscheindrucker"),
                          I("&Länderauswahl"), I("&Farbeinstellung"), HS(), H("&Länderumstellung", 0)}));
    t.push_back(
        makeMenu("SaveRestore", "&Backup", top, 8, 9000, 0, true, {I("&Sichern"), I("&Restaurieren")}));
    t.push_back(makeMenu("HtmlSub", "&Html-Formulare", top, 9, 10000, 0, true,
                         {I("&Alle Länder"), I("&Deutschland"), I("&Österreich"), I("&Schweiz")}));
    t.push_back(makeMenu("HelpSub", "&Hilfe", top, 10, 11000, 0, false,
                         {Key(I("Hilfe&themen", 0), "Ctrl+H"), I("&Suchen in Hilfe", 0), S(),
                          I("Hilfe &über Hilfe", 0), S(), I("&Programm-Info", 0), HS()}));
    return t;
}

}  // namespace

// The pointer leads into the menu's own vector and stays valid as long as that MenuDef does. A
// negative or too large index gives null, which callers have to test.
const MenuItemDef* MenuDef::item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return &items[static_cast<size_t>(index)];
}

// The table is built on the first call and is const afterwards, so pointers returned by findMenu,
// item and findCommand remain valid until the program ends.
const std::vector<MenuDef>& menuTable() {
    static const std::vector<MenuDef> table = buildTable();
    return table;
}

// The comparison is case-sensitive: "Partnershipsub" is found, "PartnershipSub" is not.
const MenuDef* findMenu(const QString& name) {
    for (const MenuDef& m : menuTable())
        if (m.name == name) return &m;
    return nullptr;
}

const MenuDef* menuOfGroup(int16_t group) {
    const MenuDef* bar = findMenu(QStringLiteral("TopLevel"));
    // Group 4000 leads to bar item 3 and so to "CompareSub". A number between the thousands, such
    // as 4010, is turned away here; 12000 passes but finds no bar item and also ends in null.
    if (group < 1000 || group % 1000 != 0) return nullptr;
    const MenuItemDef* it = bar->item(group / 1000 - 1);
    return it ? findMenu(it->subMenu) : nullptr;
}

// Pure arithmetic without a look at the items: a separator or an index past the end yields a
// number too. Whether a command stands behind it is for findCommand to tell.
int16_t positionId(const MenuDef& menu, int index) {
    return static_cast<int16_t>(menu.group + menu.subMenuOffset + index + 1);
}

bool runsOwnCommands(const MenuDef& menu) {
    // Group 0 holds the bar and the game-type menus, whose positions would give small numbers that
    // are no commands.
    if (menu.group == 0) return false;
    // Items with id 0 do not count against a menu. "HelpSub", where every id is 0, therefore
    // passes, while "ConvertSub" fails at its first item: position 6011, id 6023.
    return std::none_of(menu.items.begin(), menu.items.end(), [&menu](const MenuItemDef& it) {
        return it.commandId != 0 && it.commandId != positionId(menu, it.index);
    });
}

// Both the id and the position must agree. For 6001 the item in "BearbeitenSub" matches, while the
// syndicate item with the same id stands at 7001 and is passed over. 6010 is only borrowed, so the
// result is empty. Id 0 is excluded because many items carry it.
CommandRef findCommand(int16_t id) {
    for (const MenuDef& m : menuTable()) {
        if (m.group == 0) continue;
        for (const MenuItemDef& it : m.items)
            if (it.commandId == id && id != 0 && positionId(m, it.index) == id) return {&m, &it};
    }
    return {};
}

QString StripAccessKeys(const QString& caption) {
    QString s = caption;
    s.remove(QLatin1Char('&'));
    return s;
}

QChar AccessKey(const QString& caption) {
    // The bound i + 1 leaves out a "&" at the very end, which has no letter after it.
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        // A doubled "&" stands for the character itself; both are stepped over, so the second one
        // is not mistaken for the start of an access key. In "Spiel L&öschen" the key is "Ö".
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return QChar();
}

}  // namespace numaris::shell
