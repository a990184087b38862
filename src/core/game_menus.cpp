/*
 * Turns the current game, held as numbers and flags in the core state, into what the user reads:
 * menu captions, the codes on the form ribbons and the title line. BuildGameMenus gets the
 * captions of other games by putting the shared state into those games one after another, so it
 * saves that state first and restores it at the end. The titles grow in steps kept in
 * GameMenuState: BuildFormTitle, BuildTypeTitle, then AppendSystemTitle, where each step extends
 * the string the one before left there. UpdateCommandTitle decides how far that chain goes.
 */
#include "core/game_menus.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/commands.h"
#include "core/game.h"
#include "core/game_switch.h"
#include "core/menu_state.h"
#include "core/name_tables.h"
#include "core/prices.h"
#include "core/slots.h"
#include "core/state.h"
#include "core/utilities.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "systems/halvo_files.h"
#include "systems/play_form.h"
#include "systems/service_state.h"
#include "systems/state.h"

namespace numaris::core {

namespace {

QString noAmp(const QString& s) {
    return shell::StripAccessKeys(s);
}

bool statisticsGroup() {
    return core::state().StatisticsGroup;
}

void showMainCaption() {
    required(outputServices().ShowTitleLine, "ShowTitleLine")();
}

// Type item of a type in the type menu of `form` (form 4 has no VEW item).
int typeItem(int16_t form, int16_t type) {
    if (form != 4) return type - 1;
    // With no item for type 3, type 4 of this form moves up to position 2. The -1 for type 3 makes
    // BuildGameMenus leave the menu untouched.
    if (type == 1 || type == 2) return type - 1;
    if (type == 4) return 2;
    return -1;
}

}  // namespace

GameMenuState& gameMenus() {
    static GameMenuState s;
    return s;
}

ModeCodeMetrics& modeCodeMetrics() {
    static ModeCodeMetrics m;
    return m;
}

int formMenuItem(int16_t form) {
    const State& c = state();
    if (form >= 1 && form <= 3) return form - 1;
    // Form 4 has two possible places in the menu. BuildGameMenus hides the one not chosen here, so
    // both places must stay in step with its test.
    if (form == 4) return c.PolandOrEuroActive ? 4 : 3;
    return -1;
}

QString typeMenuOfForm(int16_t form) {
    static const char* names[] = {"SpielTypeSat", "SpielTypeWed", "SpielTypeAus", "SpielTypeWedPol"};
    return form >= 1 && form <= 4 ? QString::fromLatin1(names[form - 1]) : QString();
}

QString systemMenuOf(int16_t form, int16_t type) {
    if (form < 1 || form > 4) return {};
    const QString base = typeMenuOfForm(form);
    if (type == 2) return base + QStringLiteral("Sys");
    if (type == 3 && form <= 3) return base + QStringLiteral("Vew");
    if (type == 4) return base + QStringLiteral("Kombi");
    return {};
}

// ---- codes and system captions ---------------------------------------------------------------

void DrawModeButtonCode(int16_t index) {
    if (index < 0 || index > 3) return;
    const State& c = state();
    GameMenuState& g = gameMenus();
    GameMenuState::ModeCode& m = g.ModeCodes[size_t(index)];
    m.left = g.RibbonLeft[size_t(index)] + g.ModePictureLeftOffset;
    m.top = g.ModeCodeLabelTop;
    // Counted from 0, the smaller font goes to forms 3 and 4 while PolandActive is set.
    m.fontSize = index > 1 && c.PolandActive ? g.ModeCodeSmallFontSize : g.ModeCodeFontSize;
    m.text = c.GameFormCodes[size_t(index + 1)];
    const ModeCodeMetrics& mm = modeCodeMetrics();
    // Without the window's font: a fixed-pitch estimate (20 twips per point, 0.6 em per character).
    const int w = mm.textWidth ? mm.textWidth(m.text, m.fontSize) : rt::CInt(m.fontSize * 12 * m.text.size());
    const int h = mm.textHeight ? mm.textHeight(m.fontSize) : rt::CInt(m.fontSize * 20);
    // Centres the text; a text larger than the picture gets a negative offset and overhangs
    // evenly. With the default sizes and the estimate, one character at 27.75 points is 333 wide
    // and 555 high, so x = (350 - 333) / 2 = 8 and y = (350 - 555) / 2 = -102.
    m.x = (g.ModePictureWidth - w) / 2;
    m.y = (g.ModePictureHeight - h) / 2;
    m.visible = true;
    if (shell::MainView* v = shell::mainView()) v->MenuStateChanged();
}

// Reads the system tables and play flags of whatever game the state currently holds, so
// SetSpielformSystem has to run for that game first, as BuildGameMenus does. Entries above the
// count keep their previous text.
void BuildSystemMenuTexts() {
    const State& c = state();
    const systems::State& y = systems::state();
    GameMenuState& g = gameMenus();
    if (c.GluecksspiraleGame) return;
    QString prefix;
    QString codeFormat = QStringLiteral("###0");
    if (y.FullSystemPlayFlag) {
        prefix = QString::number(c.NumbersPerGame) + QStringLiteral(" aus ");
    } else if (y.VewPlayFlag) {
        prefix = QStringLiteral("VEW ");
    } else if (y.KombiPlusPlayFlag) {
        prefix = QStringLiteral("System ");
        codeFormat = QStringLiteral("00");
    }
    // The tables and ItemTexts are used from 1, so slot 0 stays free and menu item i finds its
    // caption in slot i + 1.
    const int count = std::clamp<int>(c.SystemCount, 0, systems::kMaxKindSystems);
    for (int i = 1; i <= count; ++i) {
        const auto ui = size_t(i);
        int64_t rows = y.SystemNumberTable[ui];
        const int16_t size = y.SystemSizeTable[ui];
        // Full systems do not take their number of games from the table; it is calculated from the
        // count of chosen numbers.
        if (y.FullSystemPlayFlag) rows = CalcSubCombinations(size, 0, c.NumbersPerGame);
        // A Kombi row with more than 6 numbers holds several games itself, so the row count from
        // the table is multiplied by the games in such a row.
        if (y.KombiPlusPlayFlag && y.KombiRowSizes[ui] > 6)
            rows *= CalcSubCombinations(y.KombiRowSizes[ui], 0, c.NumbersPerGame);
        QString code = rt::Format(
            double(y.KombiPlusPlayFlag ? y.SystemCodeTable[ui] : y.SystemNumberTable[ui]), codeFormat);
        // Makes the last digit the access key: "12" becomes "1&2" and "8" becomes "&8".
        // Neighbouring systems thus tend to differ in their key, which a marker on the first digit
        // would not give.
        if (!code.isEmpty()) code.insert(code.size() - 1, QLatin1Char('&'));
        rt::Currency stake = c.GamePrice * rows;
        // Doubles the stake but not the number of games shown beside it.
        if (c.DoubleDrawGame) stake = stake * int64_t(2);
        QString stakeText = rt::Format(stake, QStringLiteral("#,##0.00"));
        // A whole amount such as "12,00" is shown as "12,--", while "12,50" stays as it is.
        if (stakeText.endsWith(QLatin1String(",00")))
            stakeText = stakeText.left(stakeText.size() - 3) + ",--";
        QString text = prefix + code + QStringLiteral("  (") + QString::number(size) +
                       QStringLiteral(" Tipp-Zahlen, ") + rt::Format(double(rows), QStringLiteral("#,##0")) +
                       QStringLiteral(" Spiele, ") + stakeText + QLatin1Char(' ') + c.CurrencyName +
                       QStringLiteral(" Einsatz)");
        if (y.NotKombiPlusPlayFlag && y.SystemCodeTable[ui] != 0)
            text += QStringLiteral(" (Nr. ") + QString::number(y.SystemCodeTable[ui]) + QLatin1Char(')');
        g.ItemTexts[ui] = text;
    }
}

QString currentSystemMenu() {
    const State& c = state();
    const systems::State& y = systems::state();
    static const char* full[] = {"SpielTypeSatSys", "SpielTypeWedSys", "SpielTypeAusSys",
                                 "SpielTypeWedPolSys"};
    static const char* vew[] = {"SpielTypeSatVew", "SpielTypeWedVew", "SpielTypeAusVew"};
    static const char* kombi[] = {"SpielTypeSatKombi", "SpielTypeWedKombi", "SpielTypeAusKombi"};
    // Form 4 is found only for full systems. With one of the other two play flags it yields an
    // empty name, and GetSystemMenu then leaves its caller's text alone.
    const int f = c.GameForm;
    if (y.FullSystemPlayFlag && f >= 1 && f <= 4) return QString::fromLatin1(full[f - 1]);
    if (y.VewPlayFlag && f >= 1 && f <= 3) return QString::fromLatin1(vew[f - 1]);
    if (y.KombiPlusPlayFlag && f >= 1 && f <= 3) return QString::fromLatin1(kombi[f - 1]);
    return {};
}

// The index counts from 0, whereas SystemIndex counts from 1; UpdateCommandTitle passes
// SystemIndex - 1.
void GetSystemMenu(int16_t index, QString& text) {
    const QString menu = currentSystemMenu();
    if (menu.isEmpty()) return;
    if (const shell::MenuItemState* m = shell::menuItem(menu, index)) text = m->caption;
}

// ---- the game menus ----------------------------------------------------------------------------

void BuildGameMenus() {
    State& c = state();
    const QString spielmode = QStringLiteral("Spielmode");
    SaveGameState();
    // SavedGameState has no field for FullSystemCount, so this local is what brings it back after
    // the loops change it.
    const int16_t fullCount = c.FullSystemCount;
    const int16_t numbersBefore = c.NumbersPerGame;
    c.SystemCount = c.FullSystemCount;
    c.NumbersPerGame = 6;
    SetupGameForms(c.GameFormVisible);
    for (int16_t form = 1; form <= 4; ++form) {
        c.GameForm = form;
        const bool visible = c.GameFormCount >= form;
        // Hides the place form 4 does not use in this country, even when form 4 itself is not
        // offered: with PolandOrEuroActive item 3 goes and item 4 is used, otherwise the reverse.
        if (form == 4) shell::setMenuVisible(spielmode, c.PolandOrEuroActive ? 3 : 4, false);
        const int item = formMenuItem(form);
        shell::setMenuVisible(spielmode, item, visible);
        if (!visible) continue;
        shell::setMenuCaption(spielmode, item, c.GameFormCaptions[size_t(form)]);
        SetGameFormFlags();
        c.NumberRange = c.GameFormRanges[size_t(form)];
        SetGamePrice();
        const QString typeMenu = typeMenuOfForm(form);
        if (form == 4 && c.GermanStateActive) continue;  // the Glücksspirale has no types
        const int16_t n = c.GermanStateActive ? 4 : c.GameTypeCount;
        for (int16_t type = 1; type <= 4; ++type) {
            const int ti = typeItem(form, type);
            // Type 3 needs GermanStateActive, whatever the type count says; type 4 must also be
            // open for the form.
            bool shown = type <= n && (type != 3 || c.GermanStateActive);
            if (type == 4 && !IsGameTypeOpen(form)) shown = false;
            if (ti >= 0) {
                shell::setMenuVisible(typeMenu, ti, shown);
                if (shown && !c.GameTypeCaptions[size_t(type)].isEmpty())
                    shell::setMenuCaption(typeMenu, ti, c.GameTypeCaptions[size_t(type)]);
            }
            c.PatternSystemFlag = false;
            if (!shown || type < 2) continue;
            const QString sysMenu = systemMenuOf(form, type);
            if (sysMenu.isEmpty()) continue;
            c.GameType = type;
            // Both values are set afresh for each type, so the adjustment for range "42" cannot
            // add up. With a fullCount of 7, each type of that form gets 8, not 8, then 9.
            c.FullSystemCount = fullCount;
            c.NumbersPerGame = 6;
            if (c.NumberRange == QLatin1String("42")) {
                c.FullSystemCount = int16_t(fullCount + 1);
                c.NumbersPerGame = 5;
            }
            c.SystemIndex = 1;
            systems::SetSpielformSystem();
            BuildSystemMenuTexts();
            // Runs over the whole menu rather than just SystemCount, so items left from a longer
            // list are hidden.
            for (int i = 0; i < shell::kSystemMenuItems; ++i) {
                const bool on = i < c.SystemCount;
                shell::setMenuVisible(sysMenu, i, on);
                if (on) shell::setMenuCaption(sysMenu, i, gameMenus().ItemTexts[size_t(i + 1)]);
            }
            c.PatternSystemFlag = false;
        }
    }
    c.FullSystemCount = fullCount;
    c.NumbersPerGame = numbersBefore;
    // Puts the fields back directly, without selecting the game again. The saved copy holds
    // neither the form flags nor the system tables, which still belong to the last game visited,
    // so the next calls derive them again from the restored form and type.
    RestoreGameState(0);
    SetGameFormFlags();
    if (c.GameForm >= 1) systems::SetSpielformSystem();
    c.FullSystemCount = fullCount;
}

// Decides whether the three items for changing the extra lottery are offered. PolandOrEuroActive
// rules them out, Austria and Switzerland look at PlayExtraLottery1 alone, and elsewhere the rules
// of the draw week decide.
void UpdateGameMenus() {
    State& c = state();
    shell::setMenuVisible(QStringLiteral("TopLevel"), 2, !c.EuroLottoActive);
    shell::setMenuVisible(QStringLiteral("SysparamSub"), 2, !c.EuroLottoActive);
    bool flag = false;
    if (c.PolandOrEuroActive) {
        flag = false;
    } else {
        flag = c.PlayExtraLottery1;
        if (!(c.AustriaActive || c.SwitzerlandActive)) {
            // Has to run before the flags are read again, since they depend on the week's rules.
            // The two switch marks are cleared afterwards, so this refresh leaves no pending rule
            // switch behind.
            SetRulesForDrawWeek(0);
            c.RulesSwitchPending = false;
            core::state().RulesSwitched = false;
            flag = c.PlayExtraLottery1 || c.PlayExtraLottery2 || core::state().NewRulesEra;
        }
    }
    static const struct {
        int16_t id;
        const char* word;
    } items[] = {{2007, "Spielschein"}, {2010, "Standardspiele"}, {4009, nullptr}};
    for (const auto& it : items) {
        shell::setIdVisible(it.id, flag);
        // Hidden items keep their old caption; it is written anew when they are next shown.
        if (!flag) continue;
        const QString word = it.word ? QString::fromLatin1(it.word) : GetDrawWord();
        if (shell::MenuItemState* m = shell::menuItemOfId(it.id)) {
            m->caption = QStringLiteral("&") + c.ExtraLotteryName + QStringLiteral(" ändern (") + word + ')';
            m->captionSet = true;
        }
    }
    // The buttons JokerCommand and Command77 follow in the tool-bar layout.
    if (shell::MainView* v = shell::mainView()) {
        v->MenuStateChanged();
        v->LayoutToolBar();
    }
}

// Takes the form counted from 1 and ignores anything outside 1 to 4. ClearGameSelection relies on
// that when no form is selected and it passes 0.
void SetModeButton(int16_t gameForm, bool on) {
    if (gameForm < 1 || gameForm > 4) return;
    State& c = state();
    GameMenuState& g = gameMenus();
    const auto i = size_t(gameForm - 1);
    if (g.ModeButtonValue[i] != on) {
        // The earlier value is put back instead of false, so a caller that is already updating
        // controls keeps its mark.
        const bool updating = c.ControlsUpdating;
        c.ControlsUpdating = true;
        g.ModeButtonValue[i] = on;
        c.ControlsUpdating = updating;
    }
    // Done even when the pressed state has not changed, because the text colour or the form's code
    // may have.
    g.ModeCodes[i].color = on ? 0x0000FFu : static_cast<uint32_t>(c.InputTextColor);
    DrawModeButtonCode(int16_t(gameForm - 1));
}

// ---- titles --------------------------------------------------------------------------------------

void BuildFormTitle() {
    State& c = state();
    GameMenuState& g = gameMenus();
    if (c.GameForm < 1) {
        g.GameFormTitle = core::state().OutputWindowOpen ? core::state().CommandTitle : GetMainTitle();
    } else {
        // The Glücksspirale can also be reached as a game type of another form, so its flag
        // selects caption 4 whatever GameForm says.
        const int16_t form = c.GluecksspiraleGame ? int16_t(4) : std::min<int16_t>(c.GameForm, 4);
        g.GameFormTitle = noAmp(c.GameFormCaptions[size_t(form)]);
        g.GameSystemTitle = g.GameFormTitle;
    }
    c.TitleLine = g.GameFormTitle;
}

void BuildTypeTitle() {
    State& c = state();
    GameMenuState& g = gameMenus();
    // Needs the result of BuildFormTitle; with an empty form title, the titles stay as they are.
    if (g.GameFormTitle.isEmpty()) return;
    const int16_t type = std::clamp<int16_t>(c.GameType, 0, 5);
    if (c.GameForm >= 1 && !c.GluecksspiraleGame && !core::state().QuotenEditCommand && !statisticsGroup() &&
        type >= 1)
        g.GameTitle = g.GameFormTitle + QStringLiteral(" (") + noAmp(c.GameTypeCaptions[size_t(type)]) + ')';
    else
        g.GameTitle = g.GameFormTitle;
    c.TitleLine = g.GameTitle;
    g.GameSystemTitle = g.GameTitle;
}

// Puts the system inside the parentheses of GameTitle, which must therefore end in ")". "Form
// (Type)" with the caption "6 aus &8  (8 Tipp-Zahlen, ...)" becomes "Form (Type 6 aus 8)": the
// caption is cut at its first " (" and loses its access key.
void AppendSystemTitle(const QString& systemCaption) {
    State& c = state();
    GameMenuState& g = gameMenus();
    QString caption = systemCaption;
    const int cut = caption.indexOf(QStringLiteral(" ("));
    if (cut >= 0) caption = caption.left(cut);
    caption = caption.trimmed();
    c.TitleLine = g.GameTitle.left(g.GameTitle.size() - 1);
    QString text;
    if (systems::state().VewPlayFlag) {
        // Not just display: the raised number is written back to the state. No blank is added
        // before it, because Str in VB style already puts one before a positive number.
        c.SystemNumber = std::max<int16_t>(c.SystemNumber, 12);
        text = rt::Str(c.SystemNumber);
    } else {
        text = QLatin1Char(' ') + noAmp(caption);
    }
    g.GameSystemTitle = c.TitleLine + text + ')';
    c.TitleLine = g.GameSystemTitle;
}

// Command groups below 6000 are titled by the game, higher ones by their top-level menu entry, so
// group 7000 takes item 7000 / 1000 - 1 = 6. A payment command keeps the present TitleLine.
// showFlag affects only the display; the strings are built either way.
void UpdateCommandTitle(int16_t showFlag) {
    State& c = state();
    GameMenuState& g = gameMenus();
    if (core::state().CommandGroup < 6000) {
        BuildFormTitle();
        if (!(statisticsGroup() || (core::state().StatisticsCommand && !core::state().ListOutputMode)))
            BuildTypeTitle();
        if (!g.SkipSystemTitle && c.GameForm >= 1 && !g.GameTitle.isEmpty() &&
            systems::state().SystemPlayFlag && !c.GluecksspiraleGame && !core::state().QuotenEditCommand &&
            !statisticsGroup() && !core::state().ChangeExtraLotteryMode) {
            // The index may come from a game with more systems, so it is lowered to the present
            // count. Should that count be 0, the max below keeps the item index from turning
            // negative.
            c.SystemIndex = std::min(c.SystemIndex, c.SystemCount);
            QString caption;
            GetSystemMenu(int16_t(std::max<int>(c.SystemIndex - 1, 0)), caption);
            AppendSystemTitle(caption);
        }
    } else if (!core::state().PaymentCommand) {
        const shell::MenuDef* bar = shell::findMenu(QStringLiteral("TopLevel"));
        const shell::MenuItemDef* top = bar ? bar->item(core::state().CommandGroup / 1000 - 1) : nullptr;
        if (top) c.TitleLine = noAmp(top->caption) + QLatin1Char('/') + core::state().CommandTitle;
    }
    if (showFlag) showMainCaption();
}

void BuildGameTitle() {
    State& c = state();
    GameMenuState& g = gameMenus();
    // Acts only while a command walks through the game types; otherwise the titles stand.
    if (!core::state().GameTypeRangeRun) return;
    c.GameTypeCode = c.GameTypeCodeList[size_t(std::clamp<int16_t>(c.GameType, 0, 5))];
    SelectTypeLimits();
    UpdateCommandTitle(0);
    const int16_t type = std::clamp<int16_t>(c.GameType, 0, 5);
    if (c.GluecksspiraleGame)
        g.GameTitle = noAmp(c.GameFormCaptions[4]);
    else
        g.GameTitle = g.GameFormTitle + QStringLiteral(" (") + noAmp(c.GameTypeCaptions[size_t(type)]) + ')';
    // UpdateCommandTitle may have added a system to GameSystemTitle. This drops it again, while
    // TitleLine keeps it.
    g.GameSystemTitle = g.GameTitle;
}

// Returns -1 for yes and 0 for no. The tests run in order: a guarantee system or one of two fixed
// names gives 0 at once, a KOMBI name depends on the flag from GetSubSystemInfo, and other names
// give -1.
int16_t CheckSystemName() {
    const State& c = state();
    if (systems::state().GuaranteeSystemName) return 0;
    if (c.SystemName.contains(QLatin1String("00-00155")) || c.SystemName.contains(QLatin1String("00-00176")))
        return 0;
    if (c.SystemName.contains(QLatin1String("KOMBI"))) {
        QString info;
        int16_t flag = 0;
        systems::GetSubSystemInfo(info, flag);
        return flag == -1 ? int16_t(-1) : int16_t(0);
    }
    return -1;
}

}  // namespace numaris::core
