/*
 * Derives everything that depends on the country and the chosen game and keeps it in the shared
 * core::state(). SetOnlineTicketMode has to run before SetCountryGameParams, whose limits depend
 * on the ticket mode; that method in turn fills the form and type tables. SelectGameForm,
 * SelectGameType and SelectSystem then index those tables and set range, draw day, file letter and
 * reopen flags, calling hooks for menus and system data. The tip limits and data file names are
 * computed from the state these selections leave behind.
 */
#include "core/game.h"

#include <algorithm>

#include "core/country.h"
#include "core/game_menus.h"
#include "core/game_switch.h"
#include "core/prices.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/vb.h"

namespace numaris::core {

namespace {

// The name is built from the current NumberRange, GameFormLetter and CountryFileExt, so the answer
// holds for the game selected at the moment of the call. A path that cannot be resolved counts as
// a missing file.
bool dataFileExists(const char* kind) {
    const QString path = rt::resolvePath(GetDataFileName(QString::fromLatin1(kind)));
    return !path.isEmpty() && rt::fileExists(path);
}

bool isGermanState(int16_t country) {
    return country >= 1 && country <= 16;
}

// Country maxima of one row of the parameter table.
struct Maxima {
    // Run lengths are in weeks, tips are per ticket; the suffixes N, S and V stand for the normal,
    // system and VEW types. The caller initialises this struct by position, so a reordered or
    // inserted field must be matched there.
    int16_t runN, runS, runV, runSpirale, runKombi;
    int16_t tipsN, tipsS, tipsV, tipsKombi;
    int16_t fullSystems;
    bool linear;
    bool spiraleFollows;
};

// Overwrites only what differs from the defaults in m; a country without a change, such as 5,
// keeps them all. Some rows also write names and digit counts straight into s, so the caller must
// have set the general values there first, or they would replace the country's own.
void applyCountryRow(State& s, int16_t country, bool online, Maxima& m) {
    auto runNSV = [&](int16_t v) { m.runN = m.runS = m.runV = v; };
    switch (country) {
        case 1:
            if (online) {
                runNSV(12);
                m.tipsN = 12;
                m.fullSystems = 8;
            } else {
                m.runN = 4;
                m.runS = 1;
                m.runV = 1;
                m.fullSystems = 6;
            }
            break;
        case 2:
            m.tipsS = 5;
            m.tipsV = 5;
            m.runN = 4;
            m.runS = 4;
            m.fullSystems = 7;
            // KombiPlusOffered has to be up to date before the row is applied, since the Kombi
            // maxima depend on it.
            if (s.KombiPlusOffered) {
                m.tipsKombi = 2;
                m.runKombi = 4;
            }
            break;
        case 3:
            m.fullSystems = 6;
            if (online) {
                m.tipsS = 2;
                m.tipsV = 2;
                m.tipsN = 12;
                runNSV(10);
            }
            break;
        case 4:
            m.linear = true;
            m.tipsN = 12;
            runNSV(10);
            break;
        case 5:
            break;
        case 6:
            if (online) {
                runNSV(8);
                m.tipsN = 12;
                m.tipsS = 3;
                m.tipsV = 3;
                m.fullSystems = 10;
            } else {
                m.tipsS = 1;
                m.tipsV = 1;
                runNSV(4);
            }
            break;
        case 7:
        case 16:
            m.tipsN = 12;
            runNSV(4);
            m.runSpirale = 12;
            m.fullSystems = 7;
            // Keeps the 12 weeks set above. With the flag left true, online mode would replace
            // them by runN, which is 4 here.
            m.spiraleFollows = false;
            break;
        case 8:
        case 15:
            if (online) {
                runNSV(8);
                m.tipsN = 12;
                m.tipsS = 3;
                m.tipsV = 3;
                m.fullSystems = 10;
            } else {
                m.tipsS = 2;
                m.tipsV = 2;
                m.fullSystems = 7;
            }
            break;
        case 9:
        case 14:
            if (online) {
                runNSV(8);
                m.tipsN = 12;
                m.tipsS = 3;
                m.tipsV = 3;
                m.fullSystems = 10;
                m.runSpirale = 13;
                m.spiraleFollows = false;
            } else {
                m.tipsS = 1;
                m.tipsV = 1;
            }
            break;
        case 10:
            m.linear = true;
            m.tipsN = 12;
            break;
        case 11:
            m.tipsN = 12;
            m.tipsS = 5;
            m.tipsV = 5;
            break;
        case 12:
            if (online) {
                m.linear = false;
                m.tipsN = 12;
                m.tipsS = 3;
                m.tipsV = 3;
                runNSV(12);
            } else {
                m.linear = true;
                m.tipsN = 12;
                m.tipsS = 2;
                m.tipsV = 2;
                m.runN = 10;
            }
            break;
        case 13:
            if (online) {
                runNSV(13);
                m.tipsN = 12;
                m.fullSystems = 9;
            } else {
                runNSV(4);
                m.fullSystems = 6;
            }
            break;
        case kCountryAustria:
            m.tipsN = 12;
            m.tipsS = 1;
            m.tipsV = 0;
            m.runN = 10;
            m.runS = 10;
            m.fullSystems = 6;
            s.ExtraLottery1Name = QStringLiteral("JOKER");
            s.Spiel77DigitCount = 6;
            s.CurrencyName = QStringLiteral("ÖS");
            s.DrawWeekLabel = QStringLiteral("&Runde: ");
            break;
        case kCountryPoland:
            m.tipsN = 6;
            m.tipsS = 6;
            m.tipsV = 0;
            m.runN = 10;
            m.runS = 10;
            m.fullSystems = 6;
            s.CurrencyName = QStringLiteral("Zlo");
            break;
        case kCountrySwitzerland:
            m.tipsN = 14;
            m.tipsS = 1;
            m.tipsV = 0;
            // The 1997 rules double the normal run from 10 to 20 weeks, while system and VEW stay
            // at one week.
            m.runN = s.Rules1997 ? 20 : 10;
            m.runS = 1;
            m.runV = 1;
            m.fullSystems = 6;
            s.ExtraLottery1Name = QStringLiteral("JOKER");
            s.Spiel77DigitCount = 6;
            s.CurrencyName = QStringLiteral("SFr");
            break;
        case kCountryEuroLotto:
            m.tipsN = 12;
            m.tipsS = 1;
            m.tipsV = 0;
            m.runN = 10;
            m.runS = 10;
            break;
        default:
            break;
    }
}

// The Polen and extra-lottery flags of the country.
void setExtraLotteryFlagsOfCountry(State& s) {
    s.PolandOrEuroActive = s.CountryNumber == kCountryPoland || s.CountryNumber == kCountryEuroLotto;
    s.HasZusatzzahl = !s.PolandOrEuroActive;
    s.PolandActive = s.CountryNumber == kCountryPoland;
    s.NotPolandActive = !s.PolandActive;
    // During start-up the filter is withheld from both Poland and EuroLotto; once StartupDone is
    // set, only Poland goes without it. The value therefore changes if this runs again after the
    // start.
    s.FilterFeatureAvailable = s.StartupDone ? !s.PolandActive : !s.PolandOrEuroActive;
    s.DrawnNumberCount = 7;
    // These two countries have neither extra lottery, so the flags are cleared and the parameter
    // file is not opened. For the others a failed OpenWinPar leaves both play flags at their
    // former values.
    if (s.PolandOrEuroActive) {
        s.PlayExtraLottery1 = false;
        s.PlayExtraLottery2 = false;
        return;
    }
    // The record is re-read only when the file is closed; the file is left as OpenWinPar leaves it.
    if (OpenWinPar()) {
        s.PlayExtraLottery1 = s.WinParRecord.Spiel77Option != 0;
        // Super 6 also needs Lotto49Country, so that flag must already belong to the new country
        // when this is reached.
        s.PlayExtraLottery2 = s.WinParRecord.Super6Option != 0 && s.Lotto49Country;
    }
}

}  // namespace

void SetExtraLotteryFlags() {
    setExtraLotteryFlagsOfCountry(state());
}

namespace {

void setNumberSeparators(State& s) {
    // The pattern ends in a decimal point, so the last character shows the decimal separator and
    // the second one the thousands separator: "1.000," gives ',' and '.'. A result shorter than
    // three characters falls back to the German pair.
    const QString t = rt::Format(1000.0, QStringLiteral("#,###."));
    if (t.size() >= 3) {
        s.DecimalSeparator = t.back();
        s.ThousandsSeparator = t.at(1);
    } else {
        s.DecimalSeparator = ',';
        s.ThousandsSeparator = '.';
    }
    s.NumericChars = QStringLiteral("0123456789") + s.DecimalSeparator + s.ThousandsSeparator;
}

QString withoutAmpersand(const QString& caption) {
    QString c = caption;
    c.remove('&');
    return c;
}

}  // namespace

int16_t BoundedCountry(int16_t country) {
    return isValidCountry(country) ? country : int16_t(1);
}

bool stateFileSwitch() {
    return state().StateFileSwitch;
}
bool ticketStateSwitch() {
    return state().TicketStateSwitch;
}

// SaarlandOnline is derived from OnlineTicketMode as well, so a change of the ticket mode needs
// another call here before that flag is right.
bool SetCountryFlags() {
    State& s = state();
    const int16_t c = s.CountryNumber;
    s.EuroLottoActive = c == kCountryEuroLotto;
    s.NotEuroLotto = !s.EuroLottoActive;
    s.BayernActive = c == kCountryBayern;
    s.AustriaActive = c == kCountryAustria;
    s.SwitzerlandActive = c == kCountrySwitzerland;
    s.SaarlandActive = c == kCountrySaarland;
    s.SaarlandOnline = s.SaarlandActive && s.OnlineTicketMode;
    return c == kCountryAustria || c == kCountrySwitzerland;
}

// Sorts the countries into three groups: those where the stored option decides, those that are
// always online, and the rest, which always use paper tickets. The option counts as set only at
// exactly -1. Run this before SetCountryGameParams, because several country rows give other limits
// online.
void SetOnlineTicketMode() {
    State& s = state();
    s.OnlineTicketOptionSet = s.WinParRecord.OnlineTicketOption == -1;
    switch (s.CountryNumber) {
        case 1:
        case 3:
        case 12:
        case 13:
        case 14:
            s.OnlineTicketSelectable = true;
            s.OnlineTicketMode = s.OnlineTicketOptionSet;
            break;
        case 6:
        case 7:
        case 9:
        case 15:
            s.OnlineTicketSelectable = false;
            s.OnlineTicketMode = true;
            break;
        default:
            s.OnlineTicketSelectable = false;
            s.OnlineTicketMode = false;
            break;
    }
    s.PaperTicketMode = !s.OnlineTicketMode;
}

// Switches just the two mode flags, and only for the current country. The run and tip limits stay
// as they were until SetCountryGameParams is run again.
void SetOnlineForCountry(int16_t country) {
    State& s = state();
    if (country == s.CountryNumber) {
        s.OnlineTicketMode = true;
        s.PaperTicketMode = false;
    }
}

// The order of the steps matters: general values first, then the country row that may replace
// them, then the flags derived from both, and last the captions and tables that read those flags.
void SetCountryGameParams() {
    State& s = state();
    // Every table below is indexed by the country; an unknown number falls back to the first.
    s.CountryNumber = BoundedCountry(s.CountryNumber);

    s.Super6DigitCount = 6;
    s.ExtraLottery1Name = QStringLiteral("SPIEL 77");
    s.Spiel77DigitCount = 7;
    s.LinearGridLayout = false;
    s.CountryNumberText = rt::Format(double(s.CountryNumber), QStringLiteral("00"));
    SetCountryFlags();
    s.DrawWeekLabel = QStringLiteral("&Ziehungswoche: ");
    s.CurrencyName = QStringLiteral("DM");
    s.ExtraLottery2Name = QStringLiteral("SUPER 6");
    s.KombiPlusOffered = s.BayernActive || s.KombiFilePresent;

    // Starting values for a country row: 5 weeks for each run, 10 normal tips, 4 system and 4 VEW
    // tips, 9 full systems. The Kombi run starts from the value already in the state, so a country
    // that sets none passes the earlier one through.
    Maxima m{5, 5, 5, 5, s.MaxRunWeeksKombi, 10, 4, 4, 2, 9, false, true};
    applyCountryRow(s, s.CountryNumber, s.OnlineTicketMode, m);
    // Online, the Glücksspirale may run as long as the normal game: country 1 gets 12 weeks for
    // both. This has to follow the country row, which sets runN and may clear spiraleFollows.
    if (m.spiraleFollows && s.OnlineTicketMode) m.runSpirale = m.runN;

    s.MaxRunWeeksNormal = m.runN;
    s.MaxRunWeeksSystem = m.runS;
    s.MaxRunWeeksVew = m.runV;
    s.MaxRunWeeksSpirale = m.runSpirale;
    s.MaxRunWeeksKombi = m.runKombi;
    s.MaxTipsNormal = m.tipsN;
    s.MaxTipsSystem = m.tipsS;
    s.MaxTipsVew = m.tipsV;
    s.MaxTipsKombi = m.tipsKombi;
    s.FullSystemCount = m.fullSystems;
    s.LinearGridLayout = m.linear;

    setNumberSeparators(s);

    // Must precede the extra-lottery flags, which read Lotto49Country. GermanStateActive comes
    // after them, as it needs PolandOrEuroActive from that call.
    s.Lotto45Country = s.CountryNumber == kCountryAustria || s.CountryNumber == kCountrySwitzerland;
    s.Lotto49Country = !s.Lotto45Country;
    setExtraLotteryFlagsOfCountry(s);

    s.GermanStateActive = !(s.Lotto45Country || s.PolandOrEuroActive);
    s.StateFileNames = stateFileSwitch() && s.GermanStateActive;
    s.TicketStateMode = s.StateFileNames && ticketStateSwitch();

    // GetExtraNumberCaption builds its text from these flags and GermanStateActive, so it can only
    // be called once all of them are set.
    s.ExtraLottery1Played = s.PlayExtraLottery1;
    s.ExtraLottery2Played = s.PlayExtraLottery2;
    s.ExtraLotteryPlayed = s.ExtraLottery1Played || s.ExtraLottery2Played;
    GetExtraNumberCaption();
    SetCountryFileExt();

    // Each pass through here resets the ticket limits to the country's maxima, so narrower limits
    // set for a ticket do not survive a country change.
    s.TicketMaxRunWeeksNormal = s.MaxRunWeeksNormal;
    s.TicketMaxRunWeeksSystem = s.MaxRunWeeksSystem;
    s.TicketMaxRunWeeksVew = s.MaxRunWeeksVew;
    s.TicketMaxRunWeeksSpirale = s.MaxRunWeeksSpirale;
    s.TicketMaxTipsNormal = s.MaxTipsNormal;
    s.TicketMaxTipsSystem = s.MaxTipsSystem;
    s.TicketMaxTipsVew = s.MaxTipsVew;
    s.TicketMaxTipsKombi = s.MaxTipsKombi;

    // The form and type tables follow the country, so a selection right after sees them.
    SetupGameForms(s.GameFormVisible);
}

// Slot 0 of the tables stays empty, so that form and type numbers starting at 1 can be used
// directly as indexes. Everything is cleared first; otherwise entries of a country with four forms
// would linger behind one that has a single form.
void SetupGameForms(std::array<bool, 5>& visible) {
    State& s = state();
    const int16_t c = BoundedCountry(s.CountryNumber);
    const bool german = isGermanState(c);
    auto& cap = s.GameFormCaptions;
    auto& rng = s.GameFormRanges;
    auto& code = s.GameFormCodes;
    cap.fill(QString());
    rng.fill(QString());
    code.fill(QString());
    auto form = [&](int i, const char* caption, const char* range, const char* formCode) {
        cap[i] = QString::fromUtf8(caption);
        rng[i] = QString::fromLatin1(range);
        code[i] = QString::fromLatin1(formCode);
    };
    s.MainDrawWeekday = c == kCountryAustria ? 7 : 6;
    if (german) {
        form(1, "Lotto am &Samstag", "49", "S");
        form(2, "Lotto am &Mittwoch", "49", "M");
        form(3, "&Auswahlwette", "45", "A");
        form(4, "&Glücksspirale", "GL", "G");
        s.GameFormCount = 4;
    } else if (c == kCountryPoland) {
        form(1, "Lotto am &Samstag", "49", "S");
        form(2, "Lotto am &Mittwoch", "49", "M");
        form(3, "Lotto &5 aus 42 am Samstag", "42", "5S");
        form(4, "Lotto &5 aus 42 am Mittwoch", "42", "5M");
        s.GameFormCount = 4;
    } else if (c == kCountrySwitzerland && s.Rules1997) {
        form(1, "Lotto &Samstag", "45", "S");
        form(2, "Lotto &Mittwoch", "45", "M");
        form(3, "TOTO-&X", "38", "X");
        s.GameFormCount = 3;
    } else if (c == kCountrySwitzerland) {
        form(1, "&Lotto", "45", "S");
        form(2, "TOTO-&X", "38", "X");
        s.GameFormCount = 2;
    } else {
        form(1, "&Lotto", c == kCountryAustria ? "45" : "49", "S");
        s.GameFormCount = 1;
    }
    for (int i = 0; i < 5; ++i) visible[size_t(i)] = i >= 1 && i <= s.GameFormCount;
    // The caller may pass the state's own array, as SetCountryGameParams does; the address test
    // then skips copying it onto itself.
    if (&visible != &s.GameFormVisible) s.GameFormVisible = visible;

    auto& tcap = s.GameTypeCaptions;
    auto& tcode = s.GameTypeCodeList;
    tcap.fill(QString());
    tcode.fill(QString());
    tcap[1] = QStringLiteral("&Normalspiel");
    tcode[1] = QStringLiteral("STD");
    tcap[2] =
        (german || c == kCountryPoland) ? QStringLiteral("Volls&ystem") : QStringLiteral("&Systemspiel");
    tcode[2] = QStringLiteral("SYS");
    s.GameTypeCount = 2;
    s.KombiPlusTypeIndex = 0;
    s.GluecksspiraleTypeIndex = 0;
    if (german) {
        tcap[3] = QStringLiteral("System &VEW");
        tcode[3] = QStringLiteral("VEW");
        s.GameTypeCount = 3;
        // Kombi-Plus follows VEW, so it exists only where VEW does.
        if (s.KombiPlusOffered) {
            s.KombiPlusTypeIndex = 4;
            tcap[4] = QStringLiteral("&Kombi-Plus");
            tcode[4] = QStringLiteral("KOM");
            s.GameTypeCount = 4;
        }
        // The Glücksspirale takes the slot after the last regular type: 4 without Kombi-Plus, 5
        // with it. It is not added to GameTypeCount, so GameTypeLimit stays one below this index
        // and the Glücksspirale must be admitted separately.
        s.GluecksspiraleTypeIndex = int16_t(s.GameTypeCount + 1);
        tcap[size_t(s.GluecksspiraleTypeIndex)] = QStringLiteral("&Glücksspirale");
        tcode[size_t(s.GluecksspiraleTypeIndex)] = QStringLiteral("SPR");
    }
    s.GameTypeLimit = s.GameTypeCount;
    for (int i = 1; i <= 3; ++i) s.GameTypeCodes[size_t(i)] = tcode[size_t(i)];
}

void SetCountryFileExt() {
    State& s = state();
    switch (s.CountryNumber) {
        case kCountryAustria:
            s.CountryFileExt = QStringLiteral(".AUS");
            break;
        case kCountrySwitzerland:
            s.CountryFileExt = QStringLiteral(".SWI");
            break;
        case kCountryEuroLotto:
            s.CountryFileExt = QStringLiteral(".EUR");
            break;
        case kCountryPoland:
            s.CountryFileExt = QStringLiteral(".POL");
            break;
        default:
            s.CountryFileExt = QStringLiteral(".GER");
            break;
    }
}

void SetNumberKindName() {
    State& s = state();
    // The range "45" alone does not decide, since Austria and Switzerland play their main Lotto
    // with it; only in a German state does it mean the Auswahlwette. "38" is the range of TOTO-X
    // and needs no such test.
    s.AuswahlwetteGame =
        (s.NumberRange == QLatin1String("45") && s.GermanStateActive) || s.NumberRange == QLatin1String("38");
    s.NumbersLabel = s.AuswahlwetteGame ? QStringLiteral("Auswahl-Zahlen") : QStringLiteral("Lottozahlen");
}

void SetGameFormFlags() {
    State& s = state();
    // Form 4 is a Wednesday game in Poland (5 aus 42) but the Glücksspirale in the German states,
    // hence the extra condition. DoubleDrawGame also requires HasZusatzzahl, which keeps Poland's
    // Wednesday games single.
    s.WednesdayDraw = s.GameForm == 2 || (s.GameForm == 4 && s.PolandOrEuroActive);
    s.DoubleDrawGame = s.WednesdayDraw && s.Lotto49Country && s.HasZusatzzahl;
    s.SingleDrawGame = !s.DoubleDrawGame;
}

bool IsGameTypeOpen(int16_t gameForm) {
    const State& s = state();
    // Form 1 is content with the offer, which Bayern has even without the Kombi file; every other
    // form needs the file itself. Forms above 2 additionally need a country with a Zusatzzahl.
    const bool offered = gameForm == 1 ? s.KombiPlusOffered : s.KombiFilePresent;
    return offered && (gameForm == 1 || gameForm == 2 || s.HasZusatzzahl);
}

// Bounds the request, settles whether it is the Glücksspirale, and derives range, system count,
// draw day and letter from that. Only then are prices, hooks and file checks run, since they work
// on the finished selection.
void SelectGameForm(int16_t gameForm, int16_t gameType) {
    State& s = state();
    const GameHooks& h = gameHooks();
    if (s.GameFormCount < 1 || s.GameFormCaptions[1].isEmpty()) SetupGameForms(s.GameFormVisible);
    // Forms and types index the tables of the country: keep them inside.
    const int16_t form = std::clamp<int16_t>(gameForm, 1, s.GameFormCount);
    // In a German state without Kombi-Plus GameTypeLimit is 3 and the Glücksspirale index 4, so 4
    // has to pass. Elsewhere the index is 0 and the limit of 2 applies.
    const int16_t typeLimit = std::max(s.GameTypeLimit, s.GluecksspiraleTypeIndex);
    const int16_t type = std::clamp<int16_t>(gameType, 1, typeLimit);

    // Both values are overwritten below, so they are kept here to tell later whether the form or
    // range really changed.
    const QString oldRange = s.NumberRange;
    const int16_t formBefore = s.GameForm;
    s.NumbersPerGame = 6;
    s.DrawWeekday = s.MainDrawWeekday;
    s.GameFormLetter = QStringLiteral("S");
    s.GameForm = form;

    if (s.GermanStateActive) {
        // Either the type or form 4 is enough to select the Glücksspirale. Form 1 with the
        // Glücksspirale type therefore also ends up with the range "GL", while GameForm stays 1.
        s.GluecksspiraleGame =
            (s.GluecksspiraleTypeIndex > 0 && type == s.GluecksspiraleTypeIndex) || form == 4;
        required(h.EnableTicketMenus, "EnableTicketMenus")();
    } else {
        // Only the German states have the Glücksspirale; a flag left from one must not follow.
        s.GluecksspiraleGame = false;
    }
    s.NotGluecksspirale = !s.GluecksspiraleGame;

    if (s.GluecksspiraleGame) {
        s.GameType = s.GluecksspiraleTypeIndex;
    } else {
        // The Glücksspirale type is only valid together with the Glücksspirale.
        s.GameType = std::min<int16_t>(type, s.GameTypeLimit);
    }
    s.MinWinningHits = s.GluecksspiraleGame ? 1 : (s.EuroLottoActive ? 5 : 3);
    s.SystemCount = s.FullSystemCount;
    s.GameFormName = withoutAmpersand(s.GameFormCaptions[size_t(form)]);

    if (s.GluecksspiraleGame) {
        s.NumberRange = QStringLiteral("GL");
        s.SystemCount = -1;
        s.SystemIndex = -1;
        s.SystemNumber = -1;
    } else {
        s.NumberRange = s.GameFormRanges[size_t(form)];
        // The 5 aus 42 game has one number less per tip but one system more: Poland's 6 full
        // systems become 7.
        if (s.NumberRange == QLatin1String("42")) {
            s.NumbersPerGame = 5;
            s.SystemCount = int16_t(s.SystemCount + 1);
        }
        // Form 2 in Switzerland is a Wednesday Lotto only under the 1997 rules; before them that
        // slot holds TOTO-X. The letter "M" goes into the data file names, giving LO49HISM.GER
        // instead of LO49HISS.GER.
        const bool lottoWednesday =
            form == 2 && (s.GermanStateActive || s.PolandActive || (s.SwitzerlandActive && s.Rules1997));
        if (lottoWednesday || (form == 4 && s.PolandActive)) {
            s.DrawWeekday = 3;
            s.GameFormLetter = QStringLiteral("M");
        }
    }

    // The tip file depends on form and type, the parameter file on the form alone, so a mere
    // change of type reopens only the tip file. The comparison is with the Previous values,
    // whereas formChanged compares with the state on entry.
    if (form != s.PreviousGameForm || s.GameType != s.PreviousGameType) s.ReopenTipFile = true;
    const bool formChanged = form != formBefore || s.NumberRange != oldRange;
    if (form != s.PreviousGameForm) {
        s.ReopenParFile = true;
        ResetTicketCounters();
    }

    required(h.SetSpielformFlags, "SetSpielformFlags")();
    UpdateCommandTitle(0);
    SetGameFormFlags();
    SetGamePrice();
    // "49" becomes 49; the Glücksspirale's "GL" has no leading digits and yields 0, so there is no
    // highest number for it.
    s.HighestNumber = int16_t(rt::Val(s.NumberRange));
    if (s.PolandActive)
        s.DrawnNumberCount = s.NumberRange == QLatin1String("49") ? 6 : 5;
    else
        s.DrawnNumberCount = 7;
    if (s.SwitzerlandActive && s.ExtendedFunctions) required(h.EnableFilterMenus, "EnableFilterMenus")();

    if (s.RefreshCaptionOnSelect && core::state().OutputWindowOpen)
        required(outputServices().ShowTitleLine, "ShowTitleLine")();
    required(h.SetCurrentSystem, "SetCurrentSystem")();

    // The file names contain range and letter, so this check must stay behind their assignment.
    // ControlsUpdating forces it even when the same form is selected again.
    if (formChanged || s.ControlsUpdating) {
        // Until the files are opened, their presence in the data folder tells.
        s.DrawHistoryAvailable = dataFileExists("HIS");
        s.PayoutHistoryAvailable = dataFileExists("QUO");
        required(h.ShowStatisticsMenus, "ShowStatisticsMenus")();
    }
    s.GameFormNumbers = s.NumbersPerGame;
}

// The menu index counts from 0, the types from 1. While the Glücksspirale is current the item is
// ignored and its own type kept; otherwise the type is bounded, so item 4 with a limit of 3 gives
// type 3.
void SelectGameType(int16_t itemIndex, int16_t menuFlag) {
    State& s = state();
    const GameHooks& h = gameHooks();
    int16_t type = int16_t(itemIndex + 1);
    if (s.GluecksspiraleGame && s.GluecksspiraleTypeIndex > 0)
        type = s.GluecksspiraleTypeIndex;
    else
        type = std::clamp<int16_t>(type, 1, std::max<int16_t>(s.GameTypeLimit, 1));
    if (type != s.GameType) s.ReopenTipFile = true;
    s.GameType = type;
    required(h.SetSpielformFlags, "SetSpielformFlags")();
    (void)menuFlag;  // the menu entries of the play forms belong to the main window's hooks
    // The previous form's button gets true only if that form is still current. Without this
    // comparison an unchanged form would first be switched off and then on again.
    SetModeButton(s.PreviousGameForm, s.PreviousGameForm == s.GameForm);
    SetModeButton(s.GameForm, true);
    s.GameTypeCode = s.GameTypeCodeList[size_t(std::clamp<int16_t>(s.GameType, 0, 5))];
    UpdateGameMenus();
    // The normal game and the Glücksspirale need no system, so the selection is complete here.
    // Other types do not get GameSelected from this method; SelectSystem sets it once a system is
    // picked.
    if (s.GameType == 1 || (s.GameForm == 4 && s.GermanStateActive)) {
        s.GameSelected = true;
        required(h.BuildSystemTypeText, "BuildSystemTypeText")();
    }
    BuildGameTitle();
    if (s.RefreshCaptionOnSelect) required(outputServices().ShowTitleLine, "ShowTitleLine")();
    s.GameTypeChosen = true;
}

void SelectSystem(int16_t itemIndex) {
    State& s = state();
    const GameHooks& h = gameHooks();
    const int16_t index = int16_t(itemIndex + 1);
    // Compare before storing, or the change would go unnoticed. Both index and hooks use numbers
    // from 1, so item 0 is system 1.
    s.SystemChanged = index != s.SystemIndex;
    s.SystemIndex = index;
    const int16_t size = required(h.SystemSize, "SystemSize")(index);
    s.NumbersPerTip = size;
    s.RowWidth = size;
    s.SystemNumber = required(h.SystemNumberOf, "SystemNumberOf")(index);
    s.MenuGameChosen = true;
    s.GameTypeChosen = true;
    s.GameSelected = true;
    UpdateCommandTitle(0);
}

// The default comes from the ticket limits and the maximum from the country limits. The result
// bounds SetGamesPerTicket, so this must run first after a change of type.
void SelectTipCountLimits() {
    State& s = state();
    const bool kombi = s.KombiPlusTypeIndex > 0 && s.GameType == s.KombiPlusTypeIndex;
    const bool spirale =
        s.GluecksspiraleGame || (s.GluecksspiraleTypeIndex > 0 && s.GameType == s.GluecksspiraleTypeIndex);
    // Tested before the other types because the Glücksspirale has no tips at all; its maximum of 0
    // also brings GamesPerTicket down to 0 below.
    if (spirale) {
        s.DefaultTipCount = 0;
        s.MaxTipsPerTicket = 0;
    } else if (kombi) {
        if (s.KombiFileVariant) {
            s.DefaultTipCount = s.TicketMaxTipsKombi;
            s.MaxTipsPerTicket = s.MaxTipsKombi;
        } else {
            s.DefaultTipCount = 1;
            s.MaxTipsPerTicket = 1;
        }
    } else if (s.GameType == 2) {
        s.DefaultTipCount = s.TicketMaxTipsSystem;
        s.MaxTipsPerTicket = s.MaxTipsSystem;
    } else if (s.GameType == 3) {
        s.DefaultTipCount = s.TicketMaxTipsVew;
        s.MaxTipsPerTicket = s.MaxTipsVew;
    } else {
        s.DefaultTipCount = s.TicketMaxTipsNormal;
        s.MaxTipsPerTicket = s.MaxTipsNormal;
    }
    // Only ever lowers the count; a larger maximum does not raise it again.
    s.GamesPerTicket = std::min(s.GamesPerTicket, s.MaxTipsPerTicket);
}

void SetGamesPerTicket(int16_t gamesField, int16_t weekRecordMarker) {
    State& s = state();
    int32_t games = gamesField;
    const bool kombi = s.KombiPlusTypeIndex > 0 && s.GameType == s.KombiPlusTypeIndex;
    const bool single =
        weekRecordMarker == kMarkerInit || (weekRecordMarker == kMarkerValid && s.CountryNumber == 10);
    // For the normal game the field counts pairs unless the record is marked as single: 4 stands
    // for 8 games, and 6 gives 12, cut to 10 where that is the maximum. The doubling is done in
    // int32_t so that it cannot overflow before the bound is applied.
    if (s.GameType == 1 && !single) games *= 2;
    if (kombi && !s.KombiFileVariant) games = 1;
    s.GamesPerTicket = int16_t(std::min<int32_t>(games, s.MaxTipsPerTicket));
}

QString GetDataFileName(const QString& kind) {
    const State& s = state();
    return QStringLiteral("LO") + s.NumberRange + kind + s.GameFormLetter + s.CountryFileExt;
}

QString withStateNumber(const QString& name) {
    const State& s = state();
    // Names with fewer than two characters have no ending to replace and are returned unchanged,
    // as is every name while StateFileNames is off.
    if (!s.StateFileNames || name.size() < 2) return name;
    return name.left(name.size() - 2) + s.CountryNumberText.right(2);
}

QString SetTicketPath(int16_t keepFlag, const QString& parFilePath, const QString& tipFilePath,
                      const QString& ticketFolder, bool preferredNumbersMode) {
    // With folder "T/" and parameter file "P.DAT" the name is "T/P.DAT" for keepFlag -1 and
    // "P.DAT" otherwise.
    QString name = preferredNumbersMode ? ticketFolder + parFilePath : tipFilePath;
    if (keepFlag != -1 && !ticketFolder.isEmpty()) name.remove(ticketFolder);
    return name;
}

void GetExtraNumberCaption() {
    State& s = state();
    QString name;
    bool active = false;
    if (s.ExtraLottery1Played) {
        name = s.ExtraLottery1Name;
        active = true;
    }
    // With both lotteries played the name reads "SPIEL 77/SUPER 6". Outside the German states the
    // second one is left out, even if its flag is set.
    if (s.GermanStateActive && s.ExtraLottery2Played) {
        name = name.isEmpty() ? s.ExtraLottery2Name : name + QLatin1Char('/') + s.ExtraLottery2Name;
        active = true;
    }
    // Superzahl is only a caption: active stays false, so ExtraLotteryActive does not report an
    // extra lottery.
    if (s.GermanStateActive && !s.ExtraLottery1Played && !s.ExtraLottery2Played) {
        name = QStringLiteral("Superzahl");
    }
    s.ExtraLotteryName = name;
    s.ExtraLotteryActive = active && !name.isEmpty();
}

int32_t ClampToDigits(int32_t value, int16_t digits) {
    if (value < 1) return 0;
    int64_t nines = 0;
    // Three digits give 999, so 12345 becomes 999 and 42 stays 42. The digit count is held to
    // 0..9, because nine nines still fit into int32_t and ten would not; 0 digits always yield 0.
    for (int i = 0; i < std::clamp<int>(digits, 0, 9); ++i) nines = nines * 10 + 9;
    return int32_t(std::min<int64_t>(value, nines));
}

}  // namespace numaris::core
