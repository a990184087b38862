#include "core/listing_titles.h"

#include "core/calendar.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "runtime/format.h"
#include "runtime/vb.h"
#include "systems/state.h"
#include "tickets/service_state.h"
#include "tickets/ticket_records.h"

namespace numaris::core {

namespace {

core::TextLines& heads() {
    return state().HeadLines;
}

// Strips the blanks around the result of rt::Str, for places where the number starts a text or
// follows a bracket; elsewhere rt::Str is joined untrimmed, as after "Basis:".
QString trimmedNumber(long long n) {
    return rt::Str(n).trimmed();
}

// Bounds-checked read: a negative index or one past the end gives T{}, which is 0 for the sums and
// an empty text for the weeks.
template <typename T>
T at(const std::vector<T>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : T{};
}

// Removes trailing white space only; leading blanks stay, which is why callers that need a fully
// trimmed value trim again.
QString rightTrimmed(const QString& s) {
    int n = static_cast<int>(s.size());
    while (n > 0 && s.at(n - 1).isSpace()) --n;
    return s.left(n);
}

// All but the last four characters of a card number become asterisks.
QString maskedCardNumber(const QString& number) {
    const int n = static_cast<int>(number.size());
    // A number of four characters or fewer is masked completely, since showing its last four would
    // show all of it: "1234" becomes "****", while "12345678" becomes "****5678".
    if (n <= 4) return rt::StringOf(n, QLatin1Char('*'));
    return rt::StringOf(n - 4, QLatin1Char('*')) + number.right(4);
}

}  // namespace

void GetTakeOverTitle() {
    core::state().CommandTitle = QString::fromUtf8("Übernahme eines vorhandenen Spielscheines");
}

void GetHypoWinTitle() {
    core::state().CommandTitle =
        QStringLiteral("Hypothetische Gewinnermittlung mit historischen Ziehungszahlen");
}

void GetRunTimeText(bool noRunTime, const QString& what, QString& runText) {
    const State& s = state();
    runText.clear();
    if (!core::state().PrintCommandMode && !noRunTime && (s.RunLengthWeeks > 1 || core::state().PermanentTip))
        runText = (core::state().PermanentTip ? QStringLiteral("**") : trimmedNumber(s.RunLengthWeeks)) +
                  QStringLiteral(" Wochen ab ");
    GetWeekForText(core::state().CommandTitle, runText, what);
}

void GetWeekForText(const QString& title, const QString& runText, const QString& what) {
    QString w, e;
    // Only an output form wider than 9600 has room for the long form; at 9600 or less both the
    // word "Woche" and the text in `what` are dropped.
    if (core::state().OutputFormWidth > 9600) {
        // "Woche " is left out only when GenerateMode is on and CurrentTicketCompare is off.
        if (!(core::state().GenerateMode && !core::state().CurrentTicketCompare))
            w = QStringLiteral("Woche ");
        e = QStringLiteral(", ") + what;
    }
    // The parts bring their own blanks, so empty ones leave no gap: title "T", run text "5 Wochen
    // ab " and `what` "X" give "T für 5 Wochen ab Woche ", then the week text and ", X".
    heads()[1] = title + QString::fromUtf8(" für ") + runText + w + state().CurrentWeekText + e;
}

void GetGuaranteeTableTitle() {
    heads()[1] =
        QString::fromUtf8("Leistungstabelle für Garantie-System '") + state().SystemName + QLatin1Char('\'');
    // Blanked so that a second line from an earlier listing does not remain; LineCount is not
    // changed.
    heads()[2] = QString();
}

void GetAnalyseRangeText(const QString& what, const QString& withText, int32_t basis) {
    State& s = state();
    heads()[1] = QStringLiteral("Analysiere ") + what + QStringLiteral(" von Woche ") + s.PeriodFromText +
                 QStringLiteral(" bis Woche ") + s.PeriodToText;
    heads()[2] = QStringLiteral("Basis:") + rt::Str(basis) + QStringLiteral(" Ziehungen (") + withText +
                 QStringLiteral(" Zusatzzahl)");
    // The empty third line is counted in LineCount and so belongs to the head.
    heads()[3] = QString();
    s.LineCount = 3;
}

void SetGroupOptionCaptions(const DialogControls& multPart, int16_t option, int16_t kind,
                            int32_t countOccurred, int32_t countNot, QString& suffix) {
    State& s = state();
    const QString n = trimmedNumber(kind == 1 ? countOccurred : countNot);
    QString caption = multPart.caption(indexed(QStringLiteral("OptionButton"), option));
    // Drops the keyboard shortcut mark, which belongs to the button and not to a listing.
    caption.remove(QLatin1Char('&'));
    suffix = kind == 1 ? QStringLiteral(" (aufgetreten XXXX Wochen vor Endziehung)")
                       : QStringLiteral(", die nicht aufgetreten sind");
    heads()[3] = n + QLatin1Char(' ') + caption + QStringLiteral(" in Zahlengruppen") + suffix;
    int digits = 0;
    for (QChar ch : n)
        if (ch.isDigit()) ++digits;
    // FieldFormat gets one '#' per digit of the count, so 120 gives "###"; a minus sign would not
    // be counted.
    s.FieldFormat = rt::StringOf(digits, QLatin1Char('#'));
}

// LineCount doubles as the index of the basis line: it is 2, or 3 when NotPolandActive puts the
// Zusatzzahl line in between.
void GetStatisticsBaseText(int32_t count, const QString& fromText, const QString& toText,
                           const QString& withText) {
    State& s = state();
    heads()[1] = core::state().CommandTitle;
    s.LineCount = 2;
    if (s.NotPolandActive) {
        heads()[2] = QStringLiteral(" (") + withText + QString::fromUtf8(" Berücksichtigung der Zusatzzahl)");
        s.LineCount = 3;
    }
    // The doubling is done in 64 bits, so a large count cannot overflow; 1500 becomes 3000 for a
    // game with two draws.
    const long long n = s.DoubleDrawGame ? 2LL * count : count;
    const QString d = GetDrawWord();
    heads()[s.LineCount] = QStringLiteral("Basis:") + rt::Str(n) + QStringLiteral(" Ziehungen von ") + d +
                           QLatin1Char(' ') + fromText.trimmed() + QStringLiteral(" bis ") + d +
                           QLatin1Char(' ') + toText.trimmed();
    if (s.ShowBasisLine) ++s.LineCount;
}

void GetWinExpectHeader() {
    State& s = state();
    heads()[1] = QStringLiteral("Gewinnerwartungsanalyse mit historischen Ziehungen und Quoten");
    heads()[4] = QString::fromUtf8("Bedeutung der Zahlen für Quotenhöhe");
    heads()[5] = QString();
    heads()[6] = QStringLiteral(" Sehr hoch (>") + trimmedNumber(s.StrongTieThreshold) +
                 QStringLiteral("%)") + rt::Space(17) + QStringLiteral("Hoch (>=") +
                 trimmedNumber(s.WeakTieThreshold) + QStringLiteral("%)") + rt::Space(8);
    s.LineCount = 6;
}

// Fills the head line the caller names and leaves LineCount alone. With ExtendedFunctions the
// count is formatted with thousands grouping; without it the wording gets the prefix "Pseudo-".
void FormatCorrectionText(int16_t line, int32_t count) {
    const QString what = QString::fromUtf8("Statistische Korrekturen durchgeführt");
    if (state().ExtendedFunctions)
        heads()[line] =
            rt::Format(static_cast<double>(count), QStringLiteral("#,##0")) + QLatin1Char(' ') + what;
    else
        heads()[line] = rt::Str(count) + QStringLiteral(" Pseudo-") + what;
}

// The word "Land" appears only when NotEuroLotto is set: "Hessen" gives "(Veranstalter: Land
// HESSEN)".
QString GetCountryOperatorText() {
    const State& s = state();
    return QStringLiteral("(Veranstalter: ") + (s.NotEuroLotto ? QStringLiteral("Land ") : QString()) +
           s.CountryName.toUpper() + QLatin1Char(')');
}

// The format "##0" keeps a zero visible, so a number without draws reads "wurde 0 mal gezogen".
QString GetPairDrawnText(int16_t kind, const QString& numberText, int32_t count) {
    return (kind == 1 ? QStringLiteral("Zahlenpaar") : QStringLiteral("Zahl")) + QLatin1Char(' ') +
           numberText + QStringLiteral(" wurde ") +
           rt::Format(static_cast<double>(count), QStringLiteral("##0")).trimmed() +
           QStringLiteral(" mal gezogen");
}

// All four vectors share the index CurrentDrawNo; one that is too short contributes 0 or an empty
// week instead of failing.
QString GetHighLowSumText(const std::vector<int32_t>& highSums, const std::vector<int32_t>& lowSums,
                          const std::vector<QString>& highWeeks, const std::vector<QString>& lowWeeks) {
    const int i = state().CurrentDrawNo;
    return QStringLiteral("Niedrigste Quersumme:") + rt::Str(at(lowSums, i)) + QStringLiteral(" (") +
           at(lowWeeks, i) + QString::fromUtf8(")   Höchste Quersumme:") + rt::Str(at(highSums, i)) +
           QStringLiteral(" (") + at(highWeeks, i) + QLatin1Char(')');
}

QString GetEvenOddText(int32_t even, int32_t odd) {
    return QStringLiteral("Gerade Zahlen:") + rt::Str(even) + QStringLiteral("   Ungerade Zahlen:") +
           rt::Str(odd);
}

QString GetClassHeaderText(int32_t k) {
    return QStringLiteral("        10-er Klassen      |            ") + rt::Str(k) +
           QStringLiteral("-er Klassen");
}

// `what`, `reason` and the closing stars are joined without separators, so any blanks between them
// must come with the arguments.
QString GetAbortBannerText(const QString& what, const QString& reason) {
    const QString stars = rt::StringOf(10, QLatin1Char('*'));
    return QLatin1Char('|') + stars + QStringLiteral(" Abbruch der ") + what + reason + stars +
           QLatin1Char('|');
}

// The order of the tests matters: 0 is named even in PreferredNumbersMode, which silences every
// other code, as negative codes are silenced in any mode. The remaining limits are inclusive upper
// ends, so 200 is still a plain "Ziehungszahl", 201 to 250 a hit and 251 to 300 a hit with a win.
// For example 230 gives "  ---  Ziehungszahl (Treffer).".
QString GetHitLegendText(int32_t code) {
    QString legend;
    if (code == 0)
        legend = QStringLiteral("Nicht belegt");
    else if (code < 0 || core::state().PreferredNumbersMode)
        legend.clear();
    else if (code <= 99)
        legend = QStringLiteral("Tipp-Zahl");
    else if (code == 100)
        legend = QStringLiteral(" Zusatzzahl");
    else if (code <= 200)
        legend = QStringLiteral("Ziehungszahl");
    else if (code <= 250)
        legend = QStringLiteral("Ziehungszahl (Treffer)");
    else if (code <= 300)
        legend = QStringLiteral("Ziehungszahl (Treffer und Gewinn)");
    else if (code <= 400)
        legend = QStringLiteral(" Zusatzzahl");
    else if (code <= 500)
        legend = QStringLiteral(" Zusatzzahl (Treffer)");
    else
        legend = QStringLiteral(" Zusatzzahl (Treffer und Gewinn)");
    return legend.isEmpty() ? QString() : QStringLiteral("  ---  ") + legend + QLatin1Char('.');
}

// Command 6006 takes precedence over the layouts. Otherwise WideLayout selects the widest columns,
// the screen the middle ones, and the rest the narrow ones; the blanks in these texts are the
// column widths, so they must match the rows printed below.
QString GetLockedListHeader() {
    QString h;
    if (core::state().CommandId == 6006)
        h = QStringLiteral("Gesperrt von....");
    else if (state().ScreenDeviceActive || core::state().WideLayout)
        h = core::state().WideLayout
                ? QString::fromUtf8(
                      "    Name                  Straße                    Ort                  Telefon")
                : QString::fromUtf8("  Name               Straße                 Ort                Telefon");
    else
        h = QString::fromUtf8("Name             Straße               Ort            Telefon");
    return GetSyndicateTerm(true) + rt::Space(5) + h;
}

QString GetBankAccountText(int32_t marker, const QString& bankName, const QString& bankCode,
                           const QString& accountNo) {
    const State& s = state();
    QString line;
    const QString name = rightTrimmed(bankName);
    // A marker other than 12345 or a blank bank name means no account text at all, whatever the
    // other fields hold.
    if (marker == 12345 && !name.trimmed().isEmpty()) {
        const QString code = rightTrimmed(bankCode);
        const QString number = rightTrimmed(accountNo);
        // A filled bank code decides for a bank account, printed with its full number; a blank one
        // means a credit card. The card number is trimmed before masking, so padding cannot take
        // the place of its last four digits.
        if (!code.trimmed().isEmpty())
            line = QStringLiteral("Bank: ") + name + QStringLiteral(", BLZ: ") + code +
                   QStringLiteral(", Konto-Nr.: ") + number;
        else
            line = QStringLiteral("Kreditkarte: ") + name + QStringLiteral(", Karten-Nr.: ") +
                   maskedCardNumber(number.trimmed());
    } else {
        line = QStringLiteral("Keine Kontoinformation vorhanden");
    }
    // The country is appended to the "no account" text as well. Index 0 and indices past the table
    // add nothing.
    if (s.TicketStateMode && s.IgnoreTicketCountry) {
        const int16_t c = tickets::GetTicketCountry();
        if (c >= 1 && static_cast<size_t>(c) < s.CountryNames.size())
            line += QStringLiteral(", ") + s.CountryNames[static_cast<size_t>(c)];
    }
    return rt::Space(7) + line;
}

// The carriage return separates the two legend lines; '+' and '=' are the same marks
// GetDirectoryText reads at the start of an entry.
QString GetActiveTicketText() {
    return QStringLiteral("+  ---  Aktiver Schein ") + QChar(13) + QStringLiteral("=  ---  Lottoverzeichnis");
}

// Changes `entry` in place. A leading '=' stands for the lottery directory and any other start for
// SystemDir; a leading '+' or `plain` gives an empty location, which also clears the previous
// SystemLocationText. The mark is removed wherever it occurs in the entry, not just at the start.
void GetDirectoryText(QString& entry, bool plain) {
    State& s = state();
    QString location;
    if (!plain && !entry.startsWith(QLatin1Char('+'))) {
        if (entry.startsWith(QLatin1Char('='))) {
            entry.remove(QLatin1Char('='));
            location = QStringLiteral("im Lottoverzeichnis");
        } else {
            entry.remove(QLatin1Char('@'));
            location = QStringLiteral("im Verzeichnis '") + s.SystemDir + QLatin1Char('\'');
        }
        location = QStringLiteral(" (") + location + QLatin1Char(')');
    } else {
        entry.remove(QLatin1Char('+'));
    }
    systems::state().SystemLocationText = location;
    // Blanks vanish in pairs, so an even run disappears and an odd run leaves one: three blanks
    // become a single one.
    entry.replace(QStringLiteral("  "), QString());
    entry.replace(QStringLiteral("SYSTEM"), QStringLiteral("System"));
}

}  // namespace numaris::core
