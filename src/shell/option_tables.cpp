/*
 * Builds the table of check-box options a command offers and shows their explanations in the
 * status line. Captions, explanations and values are parallel entries in core::state(), and
 * OptionCount holds the index of the last entry, not the number of entries: -1 means an empty
 * table. The builders for scope, statistics and filter tests reset it to -1 and then append, while
 * SetPrintOutputTexts normally continues a table already begun. The order of the append calls
 * therefore decides the index of an option. ExplainOption reads the finished table.
 */
#include "shell/option_tables.h"

#include <QString>
#include <optional>

#include "core/captions.h"
#include "core/lines.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "draws/state.h"
#include "shell/state.h"
#include "shell/status_line.h"
#include "systems/state.h"

namespace numaris::shell {

namespace {

// Common tail of the explanation sentences. It brings its own leading blank, so the text before it
// must not end with one.
const QString kToggle = QStringLiteral(" an--  oder ausgeschaltet.");

// Drops the & that marks the access key in a caption, because the explanation is running text:
// "Ausgabe auf &Drucker" becomes "Ausgabe auf Drucker".
QString plainCaption(const QString& caption) {
    QString c = caption;
    c.remove(QLatin1Char('&'));
    return c;
}

// Quotes the caption as a name, so it suits captions that are whole phrases, such as 'Spieleinsatz
// drucken'.
QString optionForm(const QString& caption) {
    return QStringLiteral(" Durch Anklicken wird die Option '") + plainCaption(caption) + QLatin1Char('\'') +
           kToggle;
}

QString statisticsForm(const QString& caption) {
    return QStringLiteral("Durch Anklicken wird die die Option ") + plainCaption(caption) + kToggle;
}

// Takes a finished noun phrase with its article. Nothing is stripped here, so the subject must not
// contain an access-key mark.
QString subjectForm(const QString& subject) {
    return QStringLiteral(" Durch Anklicken wird ") + subject + kToggle;
}

// For captions that are themselves a noun fitting after "die", such as "Ausgabe auf Drucker".
QString plainForm(const QString& caption) {
    return QStringLiteral("Durch Anklicken wird die ") + plainCaption(caption) + kToggle;
}

// Option values use the VB truth values: -1 is on, 0 is off.
int16_t onOff(bool on) {
    return on ? -1 : 0;
}

// Fills entry `index`; without a value the caller's preset stays.
void fill(int16_t index, const QString& caption, const QString& explanation, std::optional<int16_t> value) {
    core::state().OptionCaptions[index] = caption;
    core::state().OptionExplanations[index] = explanation;
    // Grows the values up to this index. New slots start at 0, so an entry without a value reads
    // as off unless the caller has stored a preset there before.
    if (core::state().OptionValues.size() <= static_cast<size_t>(index))
        core::state().OptionValues.resize(static_cast<size_t>(index) + 1, 0);
    if (value) core::state().OptionValues[static_cast<size_t>(index)] = *value;
}

// Raises OptionCount first and then fills that index: from -1 the first entry lands at 0, and
// OptionCount stays the index of the last entry.
void append(const QString& caption, const QString& explanation, std::optional<int16_t> value) {
    ++core::state().OptionCount;
    fill(core::state().OptionCount, caption, explanation, value);
}

// The stake and country options of slip commands; withCountry outside generation.
void appendSlipOptions(bool withCountry) {
    const core::State& c = core::state();
    // The stake can be offered only where slips go to a real printer and the state prints stakes;
    // the preset follows the current SlipPricePrinting setting.
    if ((core::state().PrintCommandMode || core::state().GenerateMode) &&
        systems::state().SlipPrinterIsPrinter && core::IsStakePrintState()) {
        const QString caption = QStringLiteral("Spieleinsatz &drucken");
        append(caption, optionForm(caption), onOff(c.SlipPricePrinting));
    }
    // The country option needs StateFileNames and a run over own systems. Its caption is not fixed
    // but filled in by SetCountryOptionCaption, so the explanation is derived from it afterwards.
    if (withCountry && !core::state().GenerateMode && c.StateFileNames &&
        (core::state().PrintOwnSystemsMode || core::state().OwnSystemsOnly)) {
        QString caption;
        core::SetCountryOptionCaption(nullptr, caption);
        append(caption, optionForm(caption), 0);
    }
}

}  // namespace

void ExplainOption(int16_t index) {
    // With an empty table OptionCount is -1, so this also turns away index 0.
    if (index < 0 || index > core::state().OptionCount) return;
    const int16_t id = static_cast<int16_t>(index + 1);
    // The id is index + 1, so option 0 has id 1. While StatusId still holds that id, a repeated
    // call does not write the same text again.
    if (core::state().StatusId == id) return;
    QString text = core::state().OptionExplanations.at(index);
    ShowStatus(text, id);
}

// Chooses between two tables: evaluations, lists and print commands get the scope entries followed
// by the output entries; other commands get the entries for creating a game. With WeekOnlyInput
// the second table stays empty and entryCount becomes 0.
void SetScopeOptionTexts(bool takeOverOffered, int16_t& entryCount) {
    const core::State& c = core::state();
    core::state().OptionCount = -1;
    const bool scope = core::state().PrintCommandMode || core::state().GameListMode ||
                       core::state().AnalysisMode || core::state().OwnSystemsOnly;
    if (core::state().DrawEvaluationMode || scope || core::state().HistoryListMode) {
        // A plain draw evaluation or history list, without CompareStandardGames, gets no scope
        // entries and starts with the output options.
        if (core::state().CompareStandardGames || scope) {
            // One verb and one noun serve the scope entries below: the verb completes the caption,
            // the noun with its article starts the explanation. Processing takes precedence over
            // export, and printing is what remains.
            QString verb, noun;
            if (core::state().CompareStandardGames || core::state().OwnSystemsOnly ||
                core::state().GameListMode || core::state().AnalysisMode) {
                verb = QStringLiteral("bearbeiten");
                noun = QStringLiteral("die Bearbeitung");
            } else if (c.SlipExportMode) {
                verb = QStringLiteral("exportieren");
                noun = QStringLiteral("der Export");
            } else {
                verb = QStringLiteral("drucken");
                noun = QStringLiteral("der Druck");
            }
            // "All" is preset on unless the run is a combined ticket report or concerns own
            // systems; with OwnSystemsOnly, for example, the value is 0.
            const int16_t all = onOff(!(c.CombinedTicketReport || core::state().OwnSystemsOnly ||
                                        core::state().PrintOwnSystemsMode));
            append(QStringLiteral("Alle &Scheine ") + verb,
                   subjectForm(noun + QStringLiteral(" aller Schein(e)")), all);
            if (c.NotGluecksspirale)
                append(QStringLiteral("Alle S&ysteme ") + verb,
                       subjectForm(noun + QStringLiteral(" aller Systeme")), all);
            // Here the preset looks at CombinedTicketReport alone, so with OwnSystemsOnly this
            // entry can be on while the two above are off.
            if (core::state().GameListMode || core::state().AnalysisMode)
                append(QStringLiteral("Alle Spiel&formen ") + verb,
                       subjectForm(noun + QStringLiteral(" aller Spielformen")),
                       onOff(!c.CombinedTicketReport));
        }
        SetPrintOutputTexts();
        if (core::state().DrawCompareMode && c.AskQuotasOption &&
            (c.NotGluecksspirale || c.PlayExtraLottery1)) {
            const QString caption = QStringLiteral("&Gewinnquotenabfrage");
            append(caption, optionForm(caption), 0);
        }
        if (core::state().PrintCommandMode || core::state().OwnSystemsOnly) appendSlipOptions(true);
    } else if (!c.WeekOnlyInput) {
        const QString printer = QStringLiteral("Ausgabe auf &Drucker");
        // No value is passed for these two entries, so whatever the caller stored at indexes 0 and
        // 1 stays.
        append(printer, plainForm(printer), std::nullopt);
        const QString valid = QString::fromUtf8("&Immer gültiges Spiel erstellen");
        append(valid, optionForm(valid), std::nullopt);
        if (c.NotGluecksspirale) {
            // Preferred numbers are offered, and preset on, if no quantitative filters are active.
            // With such filters it takes FrequentCombinationsMode together with a valid preferred
            // order.
            if (c.UsePreferredNumbers &&
                (!c.QuantitativeFiltersOn ||
                 (core::state().FrequentCombinationsMode && c.PreferredOrderValid))) {
                const QString caption = QStringLiteral("&Vorzugszahlen nutzen");
                append(caption, optionForm(caption), -1);
            }
            // Both options look back at past draws, so they appear only while the draw cache is
            // open.
            if (draws::serviceState().DrawCacheOpen) {
                const QString drawn = QString::fromUtf8("Schon gezogene Spielreihen &ausschließen");
                append(drawn, optionForm(drawn), 0);
                const QString wins = QStringLiteral("Historische &Gewinne ermitteln");
                append(wins, optionForm(wins), 0);
            }
            if (takeOverOffered) {
                const QString take = QString::fromUtf8("Bestehendes Spiel &übernehmen");
                append(take, optionForm(take), 0);
            }
        }
        if (core::state().GenerateMode) appendSlipOptions(false);
    }
    // Turns the last index into a number: OptionCount 4 means five entries.
    entryCount = static_cast<int16_t>(core::state().OptionCount + 1);
}

// Evaluations and lists get the choice of screen and printer and return early; the rest of the
// method is for slip output.
void SetPrintOutputTexts() {
    const core::State& c = core::state();
    if (core::state().DrawEvaluationMode || core::state().HistoryListMode || core::state().GameListMode) {
        if (core::state().HypotheticalEvaluation) {
            // A hypothetical evaluation starts the table again, so scope entries appended before
            // are given up. It then offers the screen alone, at index 0, or nothing when neither
            // WinningGamesOnly nor OwnSystemAnalysisMode is set.
            core::state().OptionCount = -1;
            if (!core::state().WinningGamesOnly && !core::state().OwnSystemAnalysisMode) return;
        }
        append(QStringLiteral("Ausgabe auf Bildschi&rm"),
               subjectForm(QStringLiteral("die Ausgabe auf Bildschirm")), -1);
        if (core::state().HypotheticalEvaluation) return;
        // The screen is preset on above; the printer follows LetterOutput.
        append(QStringLiteral("Ausgabe auf &Drucker"), subjectForm(QStringLiteral("die Ausgabe auf Drucker")),
               onOff(c.LetterOutput));
        if (c.NotGluecksspirale) AddDetailPrintOption();
        return;
    }
    if (systems::state().SlipPrinterIsPrinter)
        append(QStringLiteral("Vor jedem Schein &pausieren"),
               subjectForm(QStringLiteral("das Pausieren vor jedem Schein")), onOff(c.PauseBeforeTicket));
    else if (c.SlipExportMode)
        append(QString(), subjectForm(QString()), 0);
    if (systems::state().SlipPrinterIsPrinter)
        append(c.ExtraLotteryName + QStringLiteral(" &speichern"),
               subjectForm(QStringLiteral("das Speichern der ") + c.ExtraLotteryName +
                           QStringLiteral("-Losnummer")),
               0);
    if (core::state().PrintStandardMode)
        append(QStringLiteral("Spielschein &Laufzeiten ignorieren"),
               subjectForm(QString::fromUtf8("die Berücksichtigung der Laufzeiten")), 0);
}

void AddDetailPrintOption() {
    if (core::state().DrawEvaluationMode && !core::state().WinAnalysisMode)
        append(QStringLiteral("Beim Druck Auswertungs&details zeigen"),
               subjectForm(QStringLiteral("der Druck von Auswertungsdetails")), 0);
}

// Values are not set here: the entries are appended without one, so presets must already stand at
// the indexes that result from the current modes.
void SetStatisticsOptionTexts(bool withGeneral) {
    const core::State& c = core::state();
    core::state().OptionCount = -1;
    // Returns after the reset, so the table is empty here rather than left over from the previous
    // command.
    if (c.PolandOrEuroActive) return;
    auto add = [](const QString& caption) { append(caption, statisticsForm(caption), std::nullopt); };
    if (core::state().StatisticsDisplayMode || core::state().MultipleAnalysisMode ||
        (core::state().WinExpectationMode && !core::state().PreferredCalcMode) ||
        core::state().DistributionAnalysisMode || c.OwnSystemMode || c.ThresholdOnlyOptions) {
        add(QStringLiteral("Ausgabe auf &Drucker"));
        add(QStringLiteral("Ausgabe auf Bildschi&rm"));
        if (core::state().StatisticsDisplayMode) {
            if (withGeneral) add(QStringLiteral("&Allgemeine Zahlenstatistik darstellen"));
        } else if (core::state().MultipleAnalysisMode) {
            add(QStringLiteral("&Einzelheiten anzeigen"));
            add(QStringLiteral("Mehrlings&gruppen anzeigen"));
        } else if (c.ThresholdOnlyOptions) {
            add(QStringLiteral("&Alle Kombinationen ermitteln"));
        }
    }
    // Tested apart from the block above, so this entry can follow the output options or be the
    // sole one at index 0.
    if (!(c.OwnSystemMode || c.ThresholdOnlyOptions ||
          (core::state().StatisticsEditMode && c.DrawHistoryAvailable)))
        add(QString::fromUtf8("&Zusatzzahl berücksichtigen"));
}

void SetFilterTestOptionTexts() {
    const core::State& c = core::state();
    core::state().OptionCount = -1;
    // The subject is passed separately because these captions are commands and would not fit after
    // "die". The options start switched off.
    auto add = [](const QString& caption, const QString& subject) {
        append(caption, QStringLiteral("Durch Anklicken wird die ") + subject + kToggle, 0);
    };
    add(QStringLiteral("&Konsolidiertes Ergebnis auf Drucker ausgeben"),
        QStringLiteral("Ausgabe des konsolidierten Ergebnisses auf Drucker"));
    add(QString::fromUtf8("&Filterwirkung für jede Woche anzeigen"),
        QStringLiteral("Anzeige der Filterwirkung"));
    if (c.UsePreferredNumbers && !c.QuantitativeFiltersOn)
        add(QString::fromUtf8("&Vorzugszahlen für jede Woche neu berechnen"),
            QStringLiteral("Neuberechnung der Vorzugszahlen"));
}

void SetMemberOptionTexts() {
    // The caller names the first free index; an empty table starts at 0.
    if (core::state().OptionCount < 0) core::state().OptionCount = 0;
    const QString unlimited = QStringLiteral("&Unbegrenzte Teilnahme");
    // The first entry is written at the index the caller chose, the second after it: called with
    // OptionCount 3, the entries are 3 and 4 and OptionCount ends at 4.
    fill(core::state().OptionCount, unlimited, optionForm(unlimited), std::nullopt);
    const QString lock = QStringLiteral("&Nach Ablauf des aktuellen Zeitraums sperren");
    append(lock, optionForm(lock), std::nullopt);
}

}  // namespace numaris::shell
