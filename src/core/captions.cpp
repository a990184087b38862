/*
 * Puts German captions, preselections and colours on dialog controls and stores a few texts in
 * core::state(). Where a text depends on the situation, it is picked from mode flags in the core,
 * printing, systems and tickets states; these have to be set before the call, and nothing follows
 * a flag that changes afterwards. Most functions work on controls the caller hands in and address
 * them by name. SetLosNumberCaptions is the exception: it creates a dialog of its own, fills it
 * and runs it. An & marks the access key of a caption, so a reworded text can clash with another
 * key in the same dialog.
 */
#include "core/captions.h"

#include "core/state.h"
#include "draws/spiel77_ext.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "printing/state.h"
#include "runtime/vb.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {

namespace {

const QString kCheckCountry = QStringLiteral("CheckCountryOption");

QString gameTypeListName(int16_t type) {
    // The sign is tested before the cast, since a negative type would turn into a huge index. A
    // type outside the table gives an empty name.
    const auto& n = state().GameTypeListNames;
    return type >= 0 && static_cast<size_t>(type) < n.size() ? n[static_cast<size_t>(type)] : QString();
}

void setFore(DialogControls& form, const QString& control, int32_t color) {
    form.set(control, ControlProp::ForeColor, color);
}

}  // namespace

void SetStandardButtons(DialogControls& form) {
    static const char* const buttons[][2] = {{"OkButton", "&Ok"},          {"EscButton", "&Abbrechen"},
                                             {"ListButton", "An&zeigen"},  {"SelectButton", "Scheinaus&wahl"},
                                             {"DeleteButton", "&Löschen"}, {"ChangeButton", "&Wechseln"}};
    for (const auto& b : buttons) {
        const QString name = QString::fromLatin1(b[0]);
        // A dialog may own just some of these buttons; the others are passed over. The captions
        // are read as UTF-8 because of the umlaut in "&Löschen", which fromLatin1 would show as
        // two wrong characters.
        if (form.has(name)) SetButtonStyle(form, name, QString::fromUtf8(b[1]));
    }
}

// Sets look and size in one go, so a size given to the button earlier is lost: the width is fixed
// at 1400 and the height is 600 or 400 by TallButtons. There is no test whether the button exists;
// SetStandardButtons makes that test before it calls.
void SetButtonStyle(DialogControls& form, const QString& button, const QString& caption) {
    const State& s = state();
    form.set(button, ControlProp::Caption, caption);
    form.set(button, ControlProp::RoundedCorners, s.ButtonRoundedCorners);
    form.set(button, ControlProp::BevelWidth, s.ButtonBevelWidth);
    form.set(button, ControlProp::Outline, s.ButtonOutline);
    form.set(button, ControlProp::MousePointer, 1);
    form.set(button, ControlProp::Height, s.TallButtons ? 600 : 400);
    form.set(button, ControlProp::Width, 1400);
    form.set(button, ControlProp::ForeColor, s.InputTextColor);
}

// Puts the access key on the last character of the first word. For "Spiel 77" and " spielen" the
// blank is at 6, so the parts are "Spie" and "l 77" and the result is "Spie&l 77 spielen".
QString MakeAccelCaption(const QString& name, const QString& suffix) {
    int p = rt::InStr(name, QStringLiteral(" "));
    // A name without a blank is treated as if one followed it: "Super6" gives 7 and so "Super&6".
    if (p == 0) p = static_cast<int>(name.size()) + 1;
    // The name has to begin with a character other than a blank, or the length p - 2 is negative.
    // From the marked character on, at most 10 characters of the name are kept, so a long name is
    // cut before the suffix.
    return rt::Left(name, p - 2) + QLatin1Char('&') + rt::Mid(name, p - 1, 10) + suffix;
}

void SetSkipButtonCaption(DialogControls& form) {
    form.setCaption(QStringLiteral("SkipButton"), QString::fromUtf8("&Überspringen"));
}

// The form may be null for a caller that wants the text alone; the text is filled in either case.
void SetCountryOptionCaption(DialogControls* form, QString& text) {
    text = QString::fromUtf8("&Länderzuordnung ignorieren");
    if (form) form->setCaption(kCheckCountry, text);
}

void SetGenerateModeCaptions() {
    // These two captions go into the state and not onto a dialog, so this has to run before the
    // captions are used, and they stay until something else overwrites them.
    State& s = state();
    s.YesButtonCaption = QStringLiteral("Aus &Vollsystem generieren");
    s.NoButtonCaption = QString::fromUtf8("&Zufällig generieren");
}

void SetExtraLotteryCaptions(DialogControls& form) {
    const State& s = state();
    // Both captions are set without asking whether the second lottery is played, and the controls
    // are named without an index. SetExtraLotteryFrameCaptions serves dialogs where the options
    // are numbered.
    form.setCaption(QStringLiteral("Spiel77Option"),
                    MakeAccelCaption(s.ExtraLottery1Name, QStringLiteral(" spielen")));
    form.setCaption(QStringLiteral("Super6Option"),
                    MakeAccelCaption(s.ExtraLottery2Name, QStringLiteral(" spielen")));
}

void SetSortOptionCaptions(DialogControls& form) {
    form.setCaption(QStringLiteral("SortOption"), QStringLiteral("Auswahl-Zahlen &sortieren"));
    // RangeFrame also gets its text from SetRangeOptionCaptions and SetFileDialogCaptions; on a
    // dialog that uses more than one of them, the last call wins.
    form.setCaption(QStringLiteral("RangeFrame"), QStringLiteral("Sortier&option"));
}

void SetStandardOptionCaptions(DialogControls& form) {
    form.setCaption(indexed(QStringLiteral("StandardOption"), 0),
                    QString::fromUtf8("Gespeicherte Standardspiele &übernehmen"));
    form.setCaption(indexed(QStringLiteral("StandardOption"), 1),
                    QString::fromUtf8("Standardspiele für diesen Schein &neu eingeben"));
    form.setCaption(QStringLiteral("StandardStore"),
                    QString::fromUtf8("Standardspiele für diesen Schein &speichern"));
}

void SetSortFrameCaptions(DialogControls& form) {
    const State& s = state();
    if (s.TicketStateMode) {
        // The text is wanted on the control alone here; the local just satisfies the signature.
        QString text;
        SetCountryOptionCaption(&form, text);
    }
    form.setCaption(QStringLiteral("SortFrame"), QStringLiteral("Listen&sortierung"));
    form.setCaption(QStringLiteral("SortName"), QStringLiteral("Nach &Namen"));
    // The number sorted by depends on the command: tickets by default, and for a syndicate command
    // either players or groups. MemberMode has no effect outside such a command. The access key is
    // the first letter of the word, so it changes from S to G for "Nach &Gruppen-Nummer".
    QString word = QStringLiteral("Schein");
    if (core::state().SyndicateCommand)
        word = tickets::state().MemberMode ? QStringLiteral("Spieler") : QStringLiteral("Gruppen");
    form.setCaption(QStringLiteral("SortSchein"),
                    QStringLiteral("Nach &") + word + QStringLiteral("-Nummer"));
}

void SetExtraLotteryFrameCaptions(DialogControls& form) {
    const State& s = state();
    form.setCaption(QStringLiteral("Spiel77Frame"), QStringLiteral("&Zusatzlotterie"));
    // An evaluation labels the lotteries with plain texts and stops there; otherwise the numbered
    // options are labelled as choices to play. In both cases the second control is touched only
    // when PlayExtraLottery2 is set, so it otherwise keeps what it had.
    if (core::state().DrawEvaluationMode) {
        form.setCaption(indexed(QStringLiteral("Spiel77Text"), 0),
                        MakeAccelCaption(s.ExtraLottery1Name, QStringLiteral(" ")));
        if (s.PlayExtraLottery2)
            form.setCaption(indexed(QStringLiteral("Spiel77Text"), 1),
                            MakeAccelCaption(s.ExtraLottery2Name, QStringLiteral(" ")));
        return;
    }
    form.setCaption(indexed(QStringLiteral("Spiel77Option"), 0),
                    QLatin1Char(' ') + MakeAccelCaption(s.ExtraLottery1Name, QStringLiteral(" spielen")));
    if (s.PlayExtraLottery2)
        form.setCaption(indexed(QStringLiteral("Spiel77Option"), 1),
                        QLatin1Char(' ') + MakeAccelCaption(s.ExtraLottery2Name, QStringLiteral(" spielen")));
}

// Adds to the list without clearing it, so a second call on the same dialog would repeat the
// entries. The order matters to code that goes by position.
void FillColorElementList(DialogControls& form) {
    const QString list = QStringLiteral("lstColorElement");
    form.addItem(list, QString::fromUtf8("Oberfläche (Standard)"));
    form.addItem(list, QString::fromUtf8("Oberfläche (Hervorhebung)"));
    form.addItem(list, QStringLiteral("Hervorgehobener Text"));
    form.addItem(list, QStringLiteral("Ziehungszahl"));
    form.addItem(list, QStringLiteral("Tippzahl"));
    // Only where the colour block keeps a Zusatzzahl colour, so that no choice is dropped unseen.
    if (state().HasZusatzzahl) form.addItem(list, QStringLiteral("Zusatzzahl"));
    form.addItem(list, QStringLiteral("Gewinnzahl"));
    form.addItem(list, QStringLiteral("Eingabetext"));
}

void SetRangeOptionCaptions(DialogControls& form, int16_t choice) {
    const State& s = state();
    form.setCaption(indexed(QStringLiteral("RangeOption"), 0),
                    QStringLiteral("&Lokal (Schein ") + s.TicketNumberText + QLatin1Char(')'));
    form.setCaption(indexed(QStringLiteral("RangeOption"), 1), QStringLiteral("S&ystemweit"));
    QString frame;
    // DirectorySetMode is asked first and wins when OwnSystemMode is set as well; with neither,
    // the frame speaks of numbers.
    if (s.DirectorySetMode)
        frame = QString::fromUtf8("&Gültigkeitsbereich des Verzeichnisses");
    else if (s.OwnSystemMode)
        frame = QString::fromUtf8("&Gültigkeitsbereich des Systems");
    else
        frame = QString::fromUtf8("&Gültigkeitsbereich der Zahlen");
    form.setCaption(QStringLiteral("RangeFrame"), frame);
    // Any other choice leaves the selection of the dialog as it is. The value -1 is the True of
    // VB.
    if (choice == 0 || choice == 1)
        form.set(indexed(QStringLiteral("RangeOption"), choice), ControlProp::Value, -1);
}

void SetFileDialogCaptions(DialogControls& form) {
    const State& s = state();
    const QString title = core::state().CommandTitle;
    form.setCaption(QStringLiteral("DirLabel"), QStringLiteral("&Verzeichnisse"));
    form.setCaption(QStringLiteral("DriveLabel"), QStringLiteral("Lauf&werke"));
    // Choosing a directory needs no system name and no number of rows, so the function returns
    // before it labels those controls. The frame text is the same one SetRangeOptionCaptions uses
    // for this mode; keep the two alike.
    if (s.DirectorySetMode) {
        form.setCaption(QStringLiteral("RangeFrame"),
                        QString::fromUtf8("&Gültigkeitsbereich des Verzeichnisses"));
        form.setCaption(QString(), QString::fromUtf8("Verzeichnisauswahl für '") + title + QLatin1Char('\''));
        return;
    }
    form.setCaption(QStringLiteral("CritLabel"), QStringLiteral("System-&Name"));
    form.setCaption(QStringLiteral("RowsLabel"), QStringLiteral("&Anzahl Spielreihen"));
    form.setCaption(QString(), QString::fromUtf8("Systemauswahl für '") + title + QLatin1Char('\''));
}

void SetDeleteScopeCaptions(DialogControls& form) {
    form.setCaption(QStringLiteral("CountryFrame"), QString::fromUtf8("&Löschen Land"));
    form.setCaption(indexed(QStringLiteral("CountryOption"), 0), QStringLiteral("A&ktives Land"));
    // The preselection is the narrower choice in both groups, the active country here and the
    // active game below. Selecting entry 1 instead would widen the scope the dialog opens with.
    form.set(indexed(QStringLiteral("CountryOption"), 0), ControlProp::Value, -1);
    form.setCaption(indexed(QStringLiteral("CountryOption"), 1), QString::fromUtf8("&Alle Länder"));
    form.setCaption(QStringLiteral("TypeFrame"), QString::fromUtf8("Löschen &Spielart"));
    form.setCaption(indexed(QStringLiteral("TypeOption"), 0), QStringLiteral("Aktive &Spielart"));
    form.set(indexed(QStringLiteral("TypeOption"), 0), ControlProp::Value, -1);
    form.setCaption(indexed(QStringLiteral("TypeOption"), 1), QStringLiteral("Alle Spielar&ten"));
}

void SetWinOptionCaptions(DialogControls& form) {
    const State& s = state();
    form.setCaption(QStringLiteral("ShowWinOption"), QStringLiteral("&Gewinnauswertung anzeigen"));
    form.setCaption(QStringLiteral("AllScheineOption"), QStringLiteral("Alle &Scheine anzeigen"));
    form.setCaption(QStringLiteral("WinScheineOption"), QStringLiteral("Nur &Gewinnscheine anzeigen"));
    form.setCaption(QStringLiteral("MakeWinlistOption"),
                    QStringLiteral("&Konsolidierte Gewinnliste auf Drucker erstellen"));
    form.setCaption(QStringLiteral("EjectPageOption"),
                    QString::fromUtf8("Für jeden Schein &neue Seite beginnen"));
    // The question about correct numbers takes precedence over the one about frequency. When
    // neither flag is set, the label keeps the text it already had, though the loop below still
    // colours it.
    if (core::state().HypotheticalEvaluation)
        form.setCaption(QStringLiteral("ThresholdLabel"),
                        QStringLiteral("Ab wieviel &Richtigen Auswertung anzeigen"));
    else if (s.ThresholdOnlyOptions)
        form.setCaption(QStringLiteral("ThresholdLabel"),
                        QString::fromUtf8("Ab welcher &Häufigkeit anzeigen"));
    for (const char* c : {"ShowWinOption", "AllScheineOption", "WinScheineOption", "MakeWinlistOption",
                          "EjectPageOption", "ThresholdLabel"})
        setFore(form, QString::fromLatin1(c), s.InputTextColor);
}

// Picks the text for a threshold or count field. Two of the cases yield only the end of a sentence
// and run on to the last line, which puts "Ab wieviel &Richtigen " in front; the others return a
// finished text. A new case has to decide between the two ways.
void SetCompareOptionCaptions(DialogControls* compareOptions, QString& text, bool withWinOption) {
    const State& s = state();
    if (s.HalvoSystemActive) {
        text = QStringLiteral("Neue Unter-System &Nummer");
        return;
    }
    if (core::state().DrawEvaluationMode) {
        // Becomes "Ab wieviel &Richtigen Auswertung anzeigen" through the last line. As this is
        // tested first, a draw evaluation gets this text whatever the command number is.
        text = QStringLiteral("Auswertung anzeigen");
    } else if (core::state().FrequentCombinationsMode) {
        text = QStringLiteral("&Wieviele Zahlen kombinieren");
        return;
    } else if (core::state().CommandId < 5001) {
        text = QString::fromUtf8("Tipp ausschließen");
        // Both conditions are needed: the caller may ask for the option and still pass no dialog.
        // A GameType outside the list leaves the name out of the caption, without an error.
        if (withWinOption && compareOptions)
            compareOptions->setCaption(QStringLiteral("ShowWinOption"),
                                       QLatin1Char(' ') + gameTypeListName(s.GameType) +
                                           QString::fromUtf8(" &vollständig auswerten"));
    } else {
        // A hypothetical evaluation falls back to the question how many numbers to analyse, even
        // when ThresholdOnlyOptions is set.
        text = s.ThresholdOnlyOptions && !core::state().HypotheticalEvaluation
                   ? QString::fromUtf8("Ab welcher Häufigkeit anzeigen")
                   : QStringLiteral("&Wieviele Zahlen analysieren");
        return;
    }
    text = QStringLiteral("Ab wieviel &Richtigen ") + text;
}

// Labels the controls and builds the title from an action and an object, for instance "Druck von
// Blankoscheinen" or "Auswertung von Eigenen Systemen". The filter limits of a Halvo system share
// the dialog but need nothing except their own title, so that case returns at once.
void SetBlankTicketCaptions(DialogControls& form) {
    const State& s = state();
    if (s.HalvoSystemActive) {
        form.setCaption(QString(), QStringLiteral("Einstellung der Filtergrenzwerte"));
        return;
    }
    form.setCaption(QStringLiteral("SpieleText"), QStringLiteral("Spiele &pro Schein"));
    const QString action =
        core::state().DrawEvaluationMode ? QStringLiteral("Auswertung") : QStringLiteral("Druck");
    // Both objects are in the dative plural because " von " precedes them in the title; a new one
    // has to fit that form.
    QString object =
        s.PatternSystemFlag ? QStringLiteral("Kombi-Plus Systemen") : QStringLiteral("Eigenen Systemen");
    // For these modes the ticket, pause and store options keep their texts; only the title and
    // "SpieleText" are set. PrintStandardMode overrides the name chosen above, even with
    // PatternSystemFlag set.
    if (core::state().OwnSystemsOnly || core::state().PrintStandardMode || s.PatternSystemFlag) {
        if (core::state().PrintStandardMode) object = QStringLiteral("Standardspielen");
    } else {
        // "ScheineText" has two meanings: with own systems it asks for the first number of a range
        // that "EndspielText" closes, otherwise for a count of tickets. MultiTicketRun picks the
        // word, as in "&Anfangsscheinnummer" against "&Anfangsspielnummer".
        if (core::state().PrintOwnSystemsMode) {
            const QString word =
                core::state().MultiTicketRun ? QStringLiteral("schein") : QStringLiteral("spiel");
            form.setCaption(QStringLiteral("EndspielText"),
                            QStringLiteral("&End") + word + QStringLiteral("nummer"));
            form.setCaption(QStringLiteral("ScheineText"),
                            QStringLiteral("&Anfangs") + word + QStringLiteral("nummer"));
        } else {
            form.setCaption(QStringLiteral("ScheineText"), QStringLiteral("Anzahl &Schein(e)"));
            form.setCaption(QStringLiteral("AdressOption"), QStringLiteral("&Adresse drucken"));
            form.setCaption(QStringLiteral("EinsatzOption"), QStringLiteral("Spiel&einsatz drucken"));
        }
        form.setCaption(QStringLiteral("PauseOption"), QStringLiteral("Vor jedem Schein &pausieren"));
        SetExtraLotteryCaptions(form);
        form.setCaption(QStringLiteral("SpielStoreOption"), QStringLiteral("&Generierte Spiele &speichern"));
        if (s.ExtraLotteryActive)
            form.setCaption(QStringLiteral("Spiel77StoreOption"),
                            s.ExtraLotteryName + QStringLiteral(" &speichern"));
        // Reached only outside the modes tested above, so a blank print combined with
        // PrintStandardMode is still titled "Standardspielen".
        if (core::state().PrintBlankMode) object = QStringLiteral("Blankoscheinen");
    }
    form.setCaption(QString(), action + QStringLiteral(" von ") + object);
}

void SetPrinterOptionCaptions(DialogControls& form, bool withCaptions) {
    State& s = state();
    // The copy in core state and the visibility of "CheckUpsideDown" are renewed on every call.
    // With withCaptions false the function does no more than that, which suits a refresh after the
    // printer setting has changed.
    s.SlipWindowsPrinterMode = printing::state().SlipPrinterViaWindows;
    form.set(QStringLiteral("CheckUpsideDown"), ControlProp::Visible, s.SlipWindowsPrinterMode);
    if (!withCaptions) return;
    const QString change = QString::fromUtf8(" (Zum Ändern anklicken)");
    form.setCaption(QStringLiteral("CheckLq"), QString::fromUtf8("&Schönschrift benutzen"));
    form.setCaption(QStringLiteral("CheckBold"), QStringLiteral("&Fettdruck benutzen"));
    form.setCaption(QStringLiteral("CheckTop"), QStringLiteral("Oberen &Rand automatisch positionieren"));
    form.setCaption(QStringLiteral("CheckDoppel"), QStringLiteral("Automatischer &Doppelschachteinzug"));
    form.setCaption(QStringLiteral("CheckAdress"), QStringLiteral("Spielschein &Adressfeld drucken"));
    form.setCaption(QStringLiteral("CheckLandscape"), QStringLiteral("&Querformat drucken"));
    form.setCaption(QStringLiteral("CheckUpsideDown"), QStringLiteral("Ausdruck um 180 Grad &drehen"));
    form.setCaption(QStringLiteral("UseSmallFont"),
                    QString::fromUtf8("&Kleine Schrift-Type für Druck benutzen"));
    const QString margins = QStringLiteral("Margins");
    // Austria gets no weekday in this caption; elsewhere " Samstag" sets it apart from the
    // Wednesday entry that follows. The hint to click is added to all six margin entries, so they
    // are worded as buttons.
    form.setCaption(indexed(margins, 0), QString::fromUtf8("Spielschein&ränder") +
                                             (s.AustriaActive ? QString() : QStringLiteral(" Samstag")) +
                                             change);
    form.setCaption(indexed(margins, 1), QStringLiteral("Versatz &Mittwochsschein") + change);
    // The caption of the third item of the game-form menu, as the main window shows it.
    form.setCaption(indexed(margins, 2), QStringLiteral("Versatz Schein ") + s.GameFormCaptions[3] + change);
    form.setCaption(indexed(margins, 3), QStringLiteral("Versatz S&ystemschein") + change);
    form.setCaption(indexed(margins, 4), QStringLiteral("Versatz &Kombi-Plus-Schein") + change);
    form.setCaption(indexed(margins, 5), QStringLiteral("Versatz Adresse") + change);
    form.setCaption(QStringLiteral("MarkText"), QString::fromUtf8("&Markierungszeichen für Lottoscheinfeld"));
    form.setCaption(QStringLiteral("LeftText"), QStringLiteral("&Links (in 1/10 mm)"));
    form.setCaption(QStringLiteral("TopText"), QStringLiteral("&Oben (in 1/10 mm)"));
}

void SetLosNumberCaptions(const QString& lotteryText) {
    State& s = state();
    // Without an extra lottery there is nothing to ask: storing is switched off and no dialog is
    // created, so a StoreLosNumbers left over from an earlier run cannot take effect.
    if (!s.ExtraLotteryActive) {
        systems::state().StoreLosNumbers = false;
        return;
    }
    draws::Spiel77ExtForm dialog;
    // The controls are loaded first, because the code below writes to them and reads their
    // positions.
    dialog.load();
    ControlTable& form = dialog.controls;
    if (systems::state().LosEditMode) {
        // The flag marks the new text as set by the program and not typed by the user. The former
        // value is put back, not a plain false, so that an update already under way around this
        // call stays marked. Str puts a blank in front of a positive number, hence the trim.
        const bool updating = s.ControlsUpdating;
        s.ControlsUpdating = true;
        dialog.SpielFeld.Text = rt::Str(s.MaxTipsPerTicket).trimmed();
        s.ControlsUpdating = updating;
    }
    const QString store = QStringLiteral("StoreOption");
    // The choice to store is offered only when none of the three modes is set. Otherwise the
    // option is hidden but set to -1, so it counts as chosen and the user cannot change it.
    if (!core::state().PrintBlankMode && !core::state().PrintOwnSystemsMode &&
        !systems::state().LosEditMode) {
        form.setCaption(store, lotteryText + QStringLiteral(" &Speichern"));
    } else {
        form.set(store, ControlProp::Visible, false);
        form.set(store, ControlProp::Value, -1);
        // Fits the form to end 100 units below the hidden option: with Top 3000 and Height 300 the
        // form height becomes 3400. In LosEditMode the form keeps its own height.
        if (!systems::state().LosEditMode)
            form.set(QString(), ControlProp::Height,
                     form.get(store, ControlProp::Top).toInt() +
                         form.get(store, ControlProp::Height).toInt() + 100);
    }
    form.setCaption(QString(), lotteryText + QStringLiteral(" Generierungsoptionen"));
    // Shared by both group titles; for "Spiel 77" it reads " für die Spiel 77 Los-Nummer".
    const QString phrase = QString::fromUtf8(" für die ") + lotteryText + QStringLiteral(" Los-Nummer");
    form.setCaption(QStringLiteral("CountMode"), QString::fromUtf8("&Zählrichtung") + phrase);
    form.setCaption(indexed(QStringLiteral("CountOption"), 0), QString::fromUtf8("&Aufwärts"));
    // Counting upwards is preselected, and generating without confirmation further down, so the
    // dialog opens with a complete answer.
    form.set(indexed(QStringLiteral("CountOption"), 0), ControlProp::Value, -1);
    form.setCaption(indexed(QStringLiteral("CountOption"), 1), QString::fromUtf8("A&bwärts"));
    form.setCaption(QStringLiteral("ConfirmMode"), QString::fromUtf8("&Bestätigung") + phrase);
    form.setCaption(indexed(QStringLiteral("ConfirmOption"), 0), QStringLiteral("Auto&matisch generieren"));
    form.set(indexed(QStringLiteral("ConfirmOption"), 0), ControlProp::Value, -1);
    form.setCaption(indexed(QStringLiteral("ConfirmOption"), 1), QString::fromUtf8("&Nummer bestätigen"));
    setFore(form, QStringLiteral("CountMode"), s.FocusForeColor);
    setFore(form, QStringLiteral("ConfirmMode"), s.FocusForeColor);
    // Lines the second group up with the first, wherever the loaded form has placed that one.
    form.set(QStringLiteral("ConfirmMode"), ControlProp::Left,
             form.get(QStringLiteral("CountMode"), ControlProp::Left));
    // Has to stay last: captions, preselections and positions must be in place when the dialog
    // runs. The dialog is a local object and ends with this function, so nothing may keep a
    // reference to its controls.
    draws::RunSpiel77Ext(dialog);
}

void SetAnalysisOptionCaptions() {
    State& s = state();
    // The order is the numbering of the filters: the entry at position 0 becomes filter 1.
    // Inserting a name in the middle renumbers those behind it; a name added at the end also needs
    // the loop limit 18 and the size 19 below raised.
    static const char* const qual[] = {"Ziehungs&intervallfolge (Zeitabhängig)",
                                       "Zahlen aus &letzter Ziehung (Zeitabhängig)",
                                       "Quersumme der &Zahlen",
                                       "Quersumme der &Endziffern",
                                       "Verhältnis &Gerade/Ungerade Zahlen",
                                       "Verhältnis &Hohe/Tiefe Zahlen",
                                       "Verhältnis Hohe/&Tiefe Endziffern",
                                       "&Verschiedene 5-er Klassen",
                                       "&5-er Klassenverteilung",
                                       "&Verschiedene 8-er Klassen",
                                       "&8-er Klassenverteilung",
                                       "&Verschiedene 10-er Klassen",
                                       "&10-er Klassenverteilung",
                                       "Verteilung &gleicher Endziffern",
                                       "&Mehrlinge in Ziehung (Zeitabhängig)",
                                       "Verteilung &Favoriten",
                                       "Verteilung &Ausbleiber",
                                       "Gesamtkorrekturen"};
    static const char* const quant[] = {"&Letzte 'N' gezogene Zahlen tippen",
                                        "Letzte 'N' &nicht gezogene Zahlen tippen",
                                        "# 'N' Zahlen von 'X' Woche(n) tippen",
                                        "Anzahl 'N' gleicher Zahlen in &Spielen",
                                        "Zahlen von 'N' Woche(n) aus Vorzugszahlen &löschen",
                                        ""};
    // Both lists count from 1 and keep an empty entry 0, which is why they are one longer than
    // their tables. assign drops earlier contents, so the function can be called again without
    // piling up names.
    s.QualFilterNames.assign(19, QString());
    for (int i = 0; i < 18; ++i) s.QualFilterNames[static_cast<size_t>(i + 1)] = QString::fromUtf8(qual[i]);
    s.QuantitativeFilterCaptions.assign(7, QString());
    // The sixth caption is empty on purpose of the table, so entry 6 exists and can be read like
    // the others but shows no text.
    for (int i = 0; i < 6; ++i)
        s.QuantitativeFilterCaptions[static_cast<size_t>(i + 1)] = QString::fromUtf8(quant[i]);
}

}  // namespace numaris::core
