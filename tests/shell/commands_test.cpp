// The menu table: ids computed from menu and index, sub-menu offsets, captions and visibility.
#include "core/commands.h"

#include <gtest/gtest.h>

#include <set>

#include "core/state.h"
#include "shell/command_frame.h"
#include "shell/state.h"
#include "support/test_platform.h"

namespace numaris::shell {
namespace {

// One expected row. The id is written out rather than computed, so a menu entry added, removed or
// moved, or a changed sub-menu offset, shows up as a mismatch instead of shifting along with the
// table. The index counts from 0 and includes separators and hidden entries. The caption keeps its
// ampersands and is UTF-8, which is why it is read with fromUtf8.
struct IdCase {
    int16_t id;
    const char* menu;
    int16_t index;
    const char* caption;
};

// Every command of the id table, with the menu and index it sits at.
const IdCase kIds[] = {
    {1009, "Spielmode", 8, "Liste &Garantiesysteme drucken"},
    {1015, "Spielmode", 14, "&Beenden"},
    {2001, "GenerateSub", 0, "Spielschein &generieren"},
    {2002, "GenerateSub", 1, "..., mit Stan&dardspielen"},
    {2003, "GenerateSub", 2, "..., mit Statisti&knutzung"},
    {2004, "GenerateSub", 3, "..., mit &häufigsten Kombinationen"},
    {2006, "GenerateSub", 5, "Spiel L&öschen"},
    {2007, "GenerateSub", 6, "&SPIEL 77/SUPER 6 ändern (Spielschein)"},
    {2009, "GenerateSub", 8, "&Standardspiele eingeben/ändern"},
    {2010, "GenerateSub", 9, "&SPIEL 77/SUPER 6 ändern (Standardspiele)"},
    {2011, "GenerateSub", 10, "&Vorzugszahlen eingeben/ändern"},
    {2013, "GenerateSub", 12, "Generierungs&filter bearbeiten"},
    {2014, "GenerateSub", 13, "Generierungsfilter &testen"},
    {3001, "DruckenSub", 0, "Drucken Generierte &Spiele"},
    {3002, "DruckenSub", 1, "Drucken Stan&dardspiele"},
    {3003, "DruckenSub", 2, "Drucken &Blankoscheine"},
    {3004, "DruckenSub", 3, "Drucken &Eigene Systeme"},
    {4001, "CompareSub", 0, "&Ziehungsvergleich"},
    {4002, "CompareSub", 1, "..., für &alle Scheine/Systeme"},
    {4003, "CompareSub", 2, "..., für &eigene Systeme"},
    {4004, "CompareSub", 3, "..., für &Standard-Spiele"},
    {4006, "CompareSub", 5, "Gewinn&quoten bearbeiten"},
    {4008, "CompareSub", 7, "Ziehung l&öschen"},
    {4009, "CompareSub", 8, "&SPIEL 77/SUPER 6 ändern (Ziehung)"},
    {4011, "CompareSublis", 0, "&Spieleliste, generierte Spiele"},
    {4012, "CompareSublis", 1, "&Spieleliste, generierte Spiele (Brief)"},
    {4013, "CompareSublis", 2, "Spieleliste, Stan&dardspiele"},
    {4014, "CompareSublis", 3, "Spieleliste, Stan&dardspiele (Brief)"},
    {4015, "CompareSublis", 4, "Spieleliste, &eigene Systeme"},
    {4017, "CompareSublis", 6, "Liste der historischen Gewinn&zahlen"},
    {4018, "CompareSublis", 7, "Liste der historischen Gewinn&quoten"},
    {4021, "CompareSubres", 0, "Ergebnis&analyse"},
    {4022, "CompareSubres", 1, "..., nur für &Gewinnspiele"},
    {4023, "CompareSubres", 2, "Gewinnanal&yse"},
    {4025, "CompareSubres", 4, "Hist. Gewinnanalyse, &eigene Systeme"},
    {4026, "CompareSubres", 5, "Hist. Gewinnanalyse, &eigene Systeme (Schnell)"},
    {5001, "StatistikSub", 0, "Ziehungsstatistik an&zeigen"},
    {5002, "StatistikSub", 1, "Ziehungsstatistik &aktualisieren"},
    {5004, "StatistikSub", 3, "&Partnerzahlenanalyse"},
    {5005, "StatistikSub", 4, "&Mehrlingsanalyse"},
    {5007, "StatistikSub", 6, "&Gewinnerwartungsanalyse"},
    {5008, "StatistikSub", 7, "&Vorzugszahlen berechnen"},
    {5010, "StatistikSub", 9, "Tipp-Zahlen &prüfen"},
    {5011, "StatistikSub", 10, "&Zahlen-Kombinationen analysieren"},
    {5013, "StatistikSub", 12, "Gewinnzahlen &Verteilungsanalysen"},
    {5015, "StatistikSub", 14, "Leistungstabelle &Vollsystem erstellen"},
    {5016, "StatistikSub", 15, "Leistungstabelle &Auswahlsystem erstellen"},
    {6001, "BearbeitenSub", 0, "Spielschein &wechseln"},
    {6002, "BearbeitenSub", 1, "Spielscheindaten &ändern"},
    {6003, "BearbeitenSub", 2, "Spielschein l&öschen"},
    {6004, "BearbeitenSub", 3, "Spielscheine &listen"},
    {6006, "BearbeitenSub", 5, "&Gesperrte Spielscheine listen"},
    {6007, "BearbeitenSub", 6, "Gesperrte Spielscheine &freigeben"},
    {6011, "BearbeitenSubSub", 0, "&Alle Systeme verwalten"},
    {6013, "BearbeitenSubSub", 2, "Spiel&fertiges System"},
    {6014, "BearbeitenSubSub", 3, "Auswahl-&Schema"},
    {6015, "BearbeitenSubSub", 4, "Auswahl-&Zahlen"},
    {6016, "BearbeitenSubSub", 5, "SPIEL &77/SUPER 6"},
    {6017, "BearbeitenSubSub", 6, "Spielfertiges System &generieren"},
    {6018, "BearbeitenSubSub", 7, "&Verzeichnis einstellen"},
    {6020, "BearbeitenSubSub", 9, "Tips"},
    {6021, "BearbeitenSubSub", 10, "Ergebnis"},
    {6025, "BearbeitenSubSub", 14, "Halvo &Spezialgenerierung"},
    {6026, "BearbeitenSubSub", 15, "Halvo &Filterwerte setzen"},
    {6027, "BearbeitenSubSub", 16, "Halvo &Unterfilter anwenden"},
    {6028, "BearbeitenSubSub", 17, "Halvo Filterung mit bis zu &4 Zahlen"},
    {6030, "BearbeitenSubSub", 19, "Halvo &Graphische Zahlendarstellung"},
    {8001, "SysparamSub", 0, "System&parameter"},
    {8002, "SysparamSub", 1, "Sys&temdrucker"},
    {8003, "SysparamSub", 2, "&Spielscheindrucker"},
    {8004, "SysparamSub", 3, "&Länderauswahl"},
    {8005, "SysparamSub", 4, "&Farbeinstellung"},
    {9001, "SaveRestore", 0, "&Sichern"},
    {9002, "SaveRestore", 1, "&Restaurieren"},
    {10001, "HtmlSub", 0, "&Alle Länder"},
    {10002, "HtmlSub", 1, "&Deutschland"},
    {10003, "HtmlSub", 2, "&Österreich"},
    {10004, "HtmlSub", 3, "&Schweiz"},
};

// Checks the rule in both directions. For "CompareSubres" index 4 the group is 4000, the sub-menu
// offset is 20 and the place counted from 1 is 5, which gives 4025. Back again, GetMenuIndex(4025)
// gives 24, and taking off the offset of 20 leaves 4. Comparing ref.item with item by address also
// makes sure that findCommand reaches this very entry, not another one that happens to carry the
// same id.
TEST(CommandTable, EveryIdFollowsFromMenuAndIndex) {
    for (const IdCase& c : kIds) {
        SCOPED_TRACE(c.id);
        const MenuDef* menu = findMenu(QString::fromUtf8(c.menu));
        ASSERT_NE(menu, nullptr);
        const MenuItemDef* item = menu->item(c.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(item->commandId, c.id);
        EXPECT_EQ(positionId(*menu, c.index), c.id);
        const CommandRef ref = findCommand(c.id);
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref.item, item);
        // The index back from the id, with the sub-menu offset taken off by the caller.
        EXPECT_EQ(GetMenuIndex(c.id) - menu->subMenuOffset, c.index);
    }
}

// The shape of every menu, one letter per index: I item, H hidden item, S separator, s hidden
// separator, M sub-menu, m hidden sub-menu. Separators and hidden items count in the ids.
TEST(CommandTable, ShapeOfEveryMenu) {
    // The letters explain the gaps in the ids. In "CompareSubres" the S at index 3 uses up 4024,
    // so the next item is 4025, and the hidden item after it still holds 4026. Taking out a
    // separator would therefore renumber everything below it in the same menu.
    const std::pair<const char*, const char*> shapes[] = {
        {"TopLevel", "MMMMMMMMMmM"},
        {"Spielmode", "MMMImSssISssssI"},
        {"SpielTypeSat", "IMMM"},
        {"SpielTypeWedPol", "IMM"},
        {"GenerateSub", "IIHISIISIIISII"},
        {"DruckenSub", "IIII"},
        {"CompareSub", "IIIISISIIMM"},
        {"CompareSublis", "IIIIISII"},
        {"CompareSubres", "IIISIH"},
        {"StatistikSub", "IISIISIISIISISII"},
        {"BearbeitenSub", "IIIIsHHSMsHH"},
        {"BearbeitenSubSub", "ISIIIIIISHHSMsHHHHmH"},
        {"ConvertSub", "IIII"},
        {"HalvoAutoFilter", "IIIIII"},
        {"Partnershipsub", "IIIISISISMSIII"},
        {"Zahlungsverkehr", "IISIISI"},
        {"SysparamSub", "IIIIIsH"},
        {"SaveRestore", "II"},
        {"HtmlSub", "IIII"},
        {"HelpSub", "IISISIs"},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        const MenuDef* m = findMenu(QString::fromLatin1(name));
        ASSERT_NE(m, nullptr);
        QString got;
        // The letter is first chosen as if the entry were visible and is then turned into its
        // hidden counterpart. The separator test comes first in both steps, so a separator never
        // counts as an item merely because it has no sub-menu. As the letter is appended before
        // the index check, size() - 1 is the entry's own place, and the stored index must agree
        // with it.
        for (const MenuItemDef& it : m->items) {
            QChar k = it.separator ? QChar('S') : it.subMenu.isEmpty() ? QChar('I') : QChar('M');
            if (!it.visible) k = it.separator ? QChar('s') : k == QChar('I') ? QChar('H') : QChar('m');
            got += k;
            EXPECT_EQ(it.index, static_cast<int16_t>(got.size() - 1));
            // Every item that is not a separator names its access key.
            if (!it.separator && m->name != QLatin1String("BearbeitenSubSub")) {
                // AccessKey gives a null character for a caption without an ampersand.
                // "BearbeitenSubSub" is left out of this check because it holds such captions,
                // "Tips" and "Ergebnis".
                EXPECT_FALSE(AccessKey(it.caption).isNull()) << it.caption.toStdString();
            }
        }
        // Comparing the whole string also checks the number of entries, since one too many or too
        // few changes its length.
        EXPECT_EQ(got, QString::fromLatin1(shape));
    }
}

// The ids fail for different reasons: 2005 is the place of a separator, 4010 that of a sub-menu
// parent, 7001 lies in the group whose menu borrows its ids, and 0 and 12345 belong to no group.
// 6023 and 6029 find nothing either, although the items of "ConvertSub" and "HalvoAutoFilter"
// carry them.
TEST(CommandTable, SeparatorsParentsAndUnknownIdsRunNothing) {
    for (int16_t id : {1005, 2005, 2008, 2012, 4005, 4007, 4010, 4016,  4024, 5003,
                       5014, 6005, 6009, 6012, 6023, 6029, 7001, 11001, 0,    12345}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(findCommand(id));
    }
    // Sub-menu parents open their menus.
    EXPECT_EQ(findMenu("CompareSub")->item(9)->subMenu, "CompareSubres");
    // By its position this parent would be 4011, which is also the id of the first item in the
    // menu it opens. 4011 must lead to that item, so it cannot stand in the list of ids above.
    EXPECT_EQ(findMenu("CompareSub")->item(10)->subMenu, "CompareSublis");
    EXPECT_EQ(findMenu("BearbeitenSub")->item(8)->subMenu, "BearbeitenSubSub");
    EXPECT_EQ(findMenu("BearbeitenSubSub")->item(12)->subMenu, "ConvertSub");
    EXPECT_EQ(findMenu("BearbeitenSubSub")->item(18)->subMenu, "HalvoAutoFilter");
    // HalvoAutoFilterIndex = item count - 2.
    EXPECT_EQ(findMenu("BearbeitenSubSub")->items.size() - 2, 18u);
}

TEST(CommandTable, MenuBarOrderAndGroups) {
    const MenuDef* bar = findMenu("TopLevel");
    ASSERT_NE(bar, nullptr);
    const QStringList captions = {
        "Spiel&form",           "&Tippen",        "&Drucken", "&Auswerten",      "&Statistik", "&Bearbeiten",
        "&Tipp-Gemeinschaften", "&Einstellungen", "&Backup",  "&Html-Formulare", "&Hilfe"};
    // This has to be a fatal check, because the loop indexes bar->items by the number of captions
    // and would read past the end of a shorter menu.
    ASSERT_EQ(bar->items.size(), static_cast<size_t>(captions.size()));
    for (int i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(bar->items[static_cast<size_t>(i)].caption, captions[i]);
        // The place in the menu bar fixes the group: entry 3, "&Auswerten", belongs to 4000 and so
        // to the ids 4001 and up. The hidden entry 9 counts as well, which keeps "&Hilfe" at
        // 11000.
        const MenuDef* m = menuOfGroup(static_cast<int16_t>(1000 * (i + 1)));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->name, bar->items[static_cast<size_t>(i)].subMenu);
    }
    EXPECT_FALSE(bar->items[9].visible);  // Html-Formulare only in developer mode
}

TEST(CommandTable, AliasesRunUnderTheirCommands) {
    // Syndicate items run under the Bearbeiten ids, payments under 6010, conversions as 6023.
    const MenuDef* syn = findMenu("Partnershipsub");
    EXPECT_EQ(syn->item(0)->commandId, 6001);
    // By position this item would be 7014, but it carries 6004, the id of "Spielscheine &listen".
    EXPECT_EQ(syn->item(13)->commandId, 6004);
    for (const MenuItemDef& it : findMenu("Zahlungsverkehr")->items)
        if (!it.separator) {
            // This is the id in the table, which can differ from the one at work: the command map
            // test runs item 6 of this menu and sees 6004 while the command is running.
            EXPECT_EQ(it.commandId, 6010);
        }
    // 6023 is the place of the parent entry in "BearbeitenSubSub": 6000 + 10 + 12 + 1. In the same
    // way 6029 comes from index 18. All items of such a menu share one id, so only the index tells
    // which of them was chosen. Neither menu has separators, so none need skipping here.
    for (const MenuItemDef& it : findMenu("ConvertSub")->items) EXPECT_EQ(it.commandId, 6023);
    for (const MenuItemDef& it : findMenu("HalvoAutoFilter")->items) EXPECT_EQ(it.commandId, 6029);
}

TEST(CommandTable, MenusWithBorrowedIdsDoNotOwnTheirPositions) {
    // Their positions coincide with other items' ids (ConvertSub's first item sits at 6011, the id of
    // "&Alle Systeme verwalten"), so a decision by id must not reach them.
    for (const char* name :
         {"ConvertSub", "HalvoAutoFilter", "Partnershipsub", "Zahlungsverkehr", "TopLevel", "SpielTypeSat"})
        EXPECT_FALSE(runsOwnCommands(*findMenu(name))) << name;
    // The answer is about the menu as a whole and does not promise a command at each position:
    // "HelpSub" owns its positions, yet findCommand(11001) finds nothing.
    for (const char* name : {"GenerateSub", "CompareSublis", "BearbeitenSub", "BearbeitenSubSub",
                             "SysparamSub", "HelpSub", "Spielmode"})
        EXPECT_TRUE(runsOwnCommands(*findMenu(name))) << name;
}

// Hidden entries stay in the table and keep their ids. 2003 and 4026 are still found by
// findCommand, so visibility has to be checked separately.
TEST(CommandTable, HiddenAtDesign) {
    EXPECT_FALSE(findMenu("GenerateSub")->item(2)->visible);    // 2003
    EXPECT_FALSE(findMenu("CompareSubres")->item(5)->visible);  // 4026
    EXPECT_FALSE(findMenu("Spielmode")->item(4)->visible);      // 1005
    EXPECT_FALSE(findMenu("SysparamSub")->item(6)->visible);    // Länderumstellung
    // Its position works out as 6011, the id of the first item of "BearbeitenSubSub", so this
    // entry can only be named by menu and index.
    EXPECT_FALSE(findMenu("BearbeitenSub")->item(10)->visible);
    EXPECT_TRUE(findMenu("GenerateSub")->item(3)->visible);  // 2004
}

TEST(CommandTable, AccessKeys) {
    EXPECT_EQ(AccessKey("Spiel&form"), QChar('F'));
    // The key comes back in upper case, for letters outside ASCII too.
    EXPECT_EQ(AccessKey("Spiel L&öschen"), QChar(u'Ö'));
    // With two ampersands the first one decides the key, while StripAccessKeys removes both.
    EXPECT_EQ(AccessKey("&MS-&EXCEL CVS"), QChar('M'));
    EXPECT_TRUE(AccessKey("Tips").isNull());
    EXPECT_EQ(StripAccessKeys("&MS-&EXCEL CVS"), "MS-EXCEL CVS");
    EXPECT_EQ(findMenu("HelpSub")->item(0)->shortcut, "Ctrl+H");
}

TEST(CommandTable, GroupAndIndexOfIds) {
    test::TestPlatform tp;
    // Any value but 0 will do here; it makes the reset checked below visible.
    core::state().CommandId = 77;
    EXPECT_EQ(GetCommandGroup(4003), 4000);
    // GetCommandGroup does more than compute: it also clears the current command id. A caller that
    // still needs that id must keep a copy before the call.
    EXPECT_EQ(core::state().CommandId, 0);
    EXPECT_EQ(GetCommandGroup(10004), 10000);
    // Ids below 1000 belong to no group and give 0.
    EXPECT_EQ(GetCommandGroup(999), 0);
    EXPECT_EQ(GetMenuIndex(4003), 2);
    EXPECT_EQ(GetMenuIndex(4025), 24);
    // GetMenuIndex knows nothing of sub-menus, so the caller has to take off the offset, here 20
    // for "CompareSubres".
    EXPECT_EQ(GetMenuIndex(4025) - 20, 4);
    EXPECT_EQ(GetMenuIndex(10001), 0);
}

}  // namespace
}  // namespace numaris::shell
