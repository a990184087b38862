/*
 * Turns the running mode, kept as flags in the core, systems and tickets states, into the German
 * words that lists, messages and titles show. Three setters fill name tables in the core state and
 * must run before those tables are read; the getters work out their word afresh on each call, so a
 * changed flag shows at the next call. Most functions only read the flags, but GetSystemKindText
 * also sets SchemeSystem, which GetNumberKindText later branches on. FindSystemIndex stands apart:
 * it looks a system number up in the systems tables and stores the hit in the core state.
 */
#include "core/name_tables.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {

void SetWeekdayNames() {
    auto& n = state().WeekdayNames;
    n = {QStringLiteral("Sonntag"),    QStringLiteral("Montag"),
         QStringLiteral("Dienstag"),   QStringLiteral("Mittwoch"),
         QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
         QStringLiteral("Samstag"),    QString()};
    // Sunday is found under 0 and under 7, so day numbers that count Sunday either way need no
    // conversion.
    n[7] = n[0];
}

void SetGameTypeListNames() {
    State& s = state();
    s.GameTypeListNames[1] = QStringLiteral("Normalspiel");
    s.GameTypeListNames[2] = QStringLiteral("Vollsystem");
    s.GameTypeListNames[3] = QStringLiteral("VEW-System");
    // Without Kombi-Plus the word goes to index 0, which nothing reads.
    s.GameTypeListNames[s.KombiPlusOffered ? 4 : 0] = QStringLiteral("Kombi-Plus-System");
}

void SetRatingNames() {
    auto& n = state().RatingNames;
    // The names are padded with blanks to seven characters, so text after them starts at the same
    // column in a fixed-pitch list.
    n[1] = QStringLiteral("Hoch   ");
    n[2] = QStringLiteral("Mittel ");
    n[3] = QStringLiteral("Niedrig");
    n[4] = QStringLiteral("Neutral");
}

QString GetSyndicateTerm(bool singular) {
    if (!core::state().SyndicateCommand) return QStringLiteral(" Schein ");
    if (tickets::state().MemberMode)
        return singular ? QStringLiteral(" Spieler ") : QStringLiteral(" Mitspieler ");
    return singular ? QStringLiteral(" Gruppe ") : QStringLiteral(" Tipp-Gemeinschaft ");
}

void GetNumberKindText(QString& prefix, QString& noun, QString& result) {
    const State& s = state();
    const QString kindPrefix = s.HalvoSystemActive ? QStringLiteral("Filter-") : QStringLiteral("Bank-");
    // Selection editing and a family name count as having no banks even when BankNumberCount is
    // above 0.
    const bool noBanks = core::state().BankNumberCount <= 0 || systems::state().SelectionEditMode ||
                         systems::state().GarFamilyName;
    QString ending;
    if (systems::state().SchemeSystem) {
        if (systems::state().SchemeEditMode) {
            // This noun is already inflected and ending stays empty, so nothing is appended to it
            // below.
            noun = systems::state().GridBusy ? QStringLiteral("Positionen") : QStringLiteral("Position");
        } else if (systems::state().SelectionEditMode) {
            noun = QStringLiteral("Zahl");
            ending = QStringLiteral("en");
        } else {
            noun = QStringLiteral("Spiel");
            ending = QStringLiteral("e");
        }
        prefix = noBanks ? QStringLiteral("Auswahl-") : kindPrefix;
    } else {
        noun = QStringLiteral("Zahl");
        ending = QStringLiteral("en");
        if (core::state().PreferredNumbersMode) {
            prefix = QStringLiteral("Vorzugs-");
        } else {
            prefix = QStringLiteral("Lotto-");
            // While a selection is edited "Lotto-" stays, even for an AuswahlwetteGame.
            if (!systems::state().SelectionEditMode) {
                if (!noBanks)
                    prefix = kindPrefix;
                else if (s.AuswahlwetteGame)
                    prefix = QStringLiteral("Spiel-");
            }
        }
    }
    // noun itself stays without the ending: in PreferredNumbersMode without a scheme system the
    // caller gets "Vorzugs-", "Zahl" and "Vorzugs-Zahlen".
    result = prefix + noun + ending;
}

QString GetQuotaOrNumbersText(bool forQuotas) {
    const State& s = state();
    if (forQuotas)
        return core::state().QuotenEditCommand ? QStringLiteral("Quoten") : s.ExtraLottery1Name.toUpper();
    return s.GluecksspiraleGame ? GetDrawWord() : QStringLiteral("Zahlen");
}

QString GetSystemKindText(const QString& fileName, const QString& schemeExt) {
    systems::state().SchemeSystem = fileName.contains(schemeExt) || systems::state().GuaranteeSystemName;
    return systems::state().SchemeSystem ? QStringLiteral("Schema") : QStringLiteral("Spielfertig");
}

QString GetAnalysisTitle(bool partner) {
    return partner ? QStringLiteral("Partnerzahlenanalyse") : QStringLiteral("Mehrlingsanalyse");
}

QString GetConfirmModeText() {
    return systems::state().AutoLosNumbers ? QStringLiteral("automatisch")
                                           : QString::fromUtf8("mit Bestätigung");
}

bool IsStakePrintState() {
    const int16_t c = state().CountryNumber;
    return c == 1 || c == 6 || c == 8 || c == 12 || c == 15;
}

void AddPluralE(int32_t count, QString& text) {
    if (count > 1) text += QLatin1Char('e');
}

QString StripNumberSeparators(QString& text) {
    const State& s = state();
    // The order matters: with "." for thousands and "," for decimals, "1.234,50" becomes "1234,50"
    // and then "1234.50". Swapped, the new decimal point would be removed as well.
    text.remove(s.ThousandsSeparator);
    text.replace(s.DecimalSeparator, QLatin1Char('.'));
    return text;
}

QString GetWindowsVersionText(bool forTitle) {
    const State& s = state();
    QString v;
    // Outside the title Win32Platform alone gives "95", so "NT" needs either forTitle or that flag
    // off.
    if (s.Windows95Platform || (!forTitle && s.Win32Platform))
        v = QStringLiteral("95");
    else if (s.WindowsNtPlatform)
        v = QStringLiteral("NT");
    else
        v = QStringLiteral("3.1x");
    return QStringLiteral("WINDOWS ") + v;
}

// The title names no operating system: the program runs on Linux, not on the Windows the platform
// facade reports.
QString GetMainTitle() {
    if (core::state().OutputWindowDepth > 0) return core::state().CommandTitle;
    return QStringLiteral("Perfektes Numaris");
}

void FindSystemIndex() {
    State& s = state();
    const systems::State& t = systems::state();
    // Limits the search to entries the table really has; an empty table gives -1 and the loop
    // never runs.
    const int last = std::min<int>(s.SystemCount, static_cast<int>(t.SystemNumberTable.size()) - 1);
    // Searches downwards, so of duplicate numbers the highest index wins. Entry 0 is never
    // compared, which keeps index 0 free to mean "not found".
    for (int i = last; i >= 1; --i) {
        if (t.SystemNumberTable[static_cast<size_t>(i)] != s.SystemNumber) continue;
        s.SystemIndex = static_cast<int16_t>(i);
        s.NumbersPerTip = t.SystemSizeTable[static_cast<size_t>(i)];
        s.SystemNumber = t.SystemNumberTable[static_cast<size_t>(i)];
        return;
    }
    s.SystemIndex = 0;
    s.NumbersPerTip = -1;
}

}  // namespace numaris::core
