// Dialog captions and the standard buttons: exact texts per mode, on the named controls of a dialog.
#include "core/captions.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "draws/spiel77_ext.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::core {
namespace {

// Makes a dialog that has just the named controls, each with the option properties. A test can
// thus leave controls out on purpose: setting a property on an absent one is refused and does not
// create it.
ControlTable dialogWith(std::initializer_list<const char*> controls) {
    ControlTable t;
    for (const char* c : controls) t.add(QString::fromLatin1(c), ControlTable::optionProps());
    return t;
}

TEST(Captions, AccessKeyOnTheLastLetterOfTheFirstWord) {
    // The limit of ten characters holds for the name, not for the suffix: from the key on, "O
    // ABCDEFGH" is ten, while " spielen" is added in full, which makes "L 77 spielen" twelve. An
    // empty name leaves the bare & in front of the suffix.
    const struct {
        const char* name;
        const char* suffix;
        const char* caption;
    } cases[] = {
        {"SPIEL 77", " spielen", "SPIE&L 77 spielen"},
        {"SUPER 6", " spielen", "SUPE&R 6 spielen"},
        {"JOKER", " spielen", "JOKE&R spielen"},
        // At most ten characters from the key on.
        {"LOTTO ABCDEFGHIJ", "", "LOTT&O ABCDEFGH"},
        {"SPIEL 77", " ", "SPIE&L 77 "},
        {"", " spielen", "& spielen"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakeAccelCaption(QString::fromLatin1(c.name), QString::fromLatin1(c.suffix)),
                  QString::fromLatin1(c.caption))
            << c.name;
}

TEST(Captions, StandardButtonsOnlyThoseTheDialogHas) {
    test::TestPlatform tp;
    State& s = state();
    s.InputTextColor = 0x123456;
    s.ButtonBevelWidth = 0;
    s.ButtonOutline = false;
    ControlTable t;
    t.add("OkButton", ControlTable::buttonProps());
    // Has no Height here. Width and ForeColor still have to arrive, which shows that a missing
    // property does not end the work on this button.
    t.add("EscButton", {ControlProp::Caption, ControlProp::Width, ControlProp::ForeColor});
    SetStandardButtons(t);
    // The dialog itself is listed under the empty name, and EscButton comes before OkButton
    // although it was added later. The four other standard buttons must not have been created.
    EXPECT_EQ(t.names(), (QStringList{"", "EscButton", "OkButton"}));
    EXPECT_EQ(t.caption("OkButton"), "&Ok");
    EXPECT_EQ(t.get("OkButton", ControlProp::Height).toInt(), 600);
    EXPECT_EQ(t.get("OkButton", ControlProp::Width).toInt(), 1400);
    EXPECT_EQ(t.get("OkButton", ControlProp::MousePointer).toInt(), 1);
    EXPECT_EQ(t.get("OkButton", ControlProp::BevelWidth).toInt(), 0);
    EXPECT_FALSE(t.get("OkButton", ControlProp::Outline).toBool());
    EXPECT_EQ(t.get("OkButton", ControlProp::ForeColor).toInt(), 0x123456);
    // A button without some of the style properties still gets the others, in order.
    EXPECT_EQ(t.caption("EscButton"), "&Abbrechen");
    EXPECT_EQ(t.get("EscButton", ControlProp::Width).toInt(), 1400);
    EXPECT_EQ(t.get("EscButton", ControlProp::ForeColor).toInt(), 0x123456);
    EXPECT_FALSE(t.get("EscButton", ControlProp::Height).isValid());
    // Nothing is set on a control the dialog lacks; an unset control is visible and unchecked.
    EXPECT_FALSE(t.set("ListButton", ControlProp::Caption, "x"));
    EXPECT_FALSE(t.has("ListButton"));
    EXPECT_TRUE(t.get("OkButton", ControlProp::Visible).toBool());

    // Lowers the button height from the 600 checked above to 400.
    s.TallButtons = false;
    ControlTable all = dialogWith({});
    for (const char* b :
         {"OkButton", "EscButton", "ListButton", "SelectButton", "DeleteButton", "ChangeButton"})
        all.add(b, ControlTable::buttonProps());
    SetStandardButtons(all);
    EXPECT_EQ(all.caption("ListButton"), "An&zeigen");
    EXPECT_EQ(all.caption("SelectButton"), "Scheinaus&wahl");
    EXPECT_EQ(all.caption("DeleteButton"), "&Löschen");
    EXPECT_EQ(all.caption("ChangeButton"), "&Wechseln");
    EXPECT_EQ(all.get("ChangeButton", ControlProp::Height).toInt(), 400);
}

TEST(Captions, RangeFrameByMode) {
    test::TestPlatform tp;
    // state() resolves to core::state() in this namespace, so c and the explicit core::state()
    // below are the same State.
    State& c = state();
    c.TicketNumberText = " 7";
    // DirectorySetMode wins over OwnSystemMode: with both set, the frame speaks of the directory.
    const struct {
        bool directory, ownSystem;
        const char* frame;
    } cases[] = {
        {true, true, "&Gültigkeitsbereich des Verzeichnisses"},
        {false, true, "&Gültigkeitsbereich des Systems"},
        {false, false, "&Gültigkeitsbereich der Zahlen"},
    };
    for (const auto& k : cases) {
        ControlTable t = dialogWith({"RangeOption(0)", "RangeOption(1)", "RangeFrame"});
        c.DirectorySetMode = k.directory;
        c.OwnSystemMode = k.ownSystem;
        // The 1 picks the option to switch on: RangeOption(1) gets -1, and the value of
        // RangeOption(0) is not written at all, not even as 0.
        SetRangeOptionCaptions(t, 1);
        EXPECT_EQ(t.caption("RangeFrame"), QString::fromUtf8(k.frame));
        // Two blanks, because TicketNumberText is " 7" and goes in with its padding.
        EXPECT_EQ(t.caption("RangeOption(0)"), "&Lokal (Schein  7)");
        EXPECT_EQ(t.caption("RangeOption(1)"), "S&ystemweit");
        EXPECT_EQ(t.get("RangeOption(1)", ControlProp::Value).toInt(), -1);
        EXPECT_FALSE(t.isSet("RangeOption(0)", ControlProp::Value));
    }
    // The file dialog names the command in its caption.
    core::state().CommandTitle = "Druck";
    c.DirectorySetMode = true;
    ControlTable f = dialogWith({"DirLabel", "DriveLabel", "RangeFrame", "CritLabel"});
    SetFileDialogCaptions(f);
    EXPECT_EQ(f.caption(""), "Verzeichnisauswahl für 'Druck'");
    EXPECT_EQ(f.caption("RangeFrame"), "&Gültigkeitsbereich des Verzeichnisses");
    // CritLabel gets its caption when a system is chosen, not a directory; the second call below,
    // on the same table, fills it.
    EXPECT_FALSE(f.isSet("CritLabel", ControlProp::Caption));
    c.DirectorySetMode = false;
    SetFileDialogCaptions(f);
    EXPECT_EQ(f.caption(""), "Systemauswahl für 'Druck'");
    EXPECT_EQ(f.caption("CritLabel"), "System-&Name");
}

TEST(Captions, BlankTicketDialogByMode) {
    test::TestPlatform tp;
    State& c = state();
    const char* controls[] = {"SpieleText",       "EndspielText",      "ScheineText",   "AdressOption",
                              "EinsatzOption",    "PauseOption",       "Spiel77Option", "Super6Option",
                              "SpielStoreOption", "Spiel77StoreOption"};
    // Builds a new table for each use, since isSet() would otherwise still report captions written
    // earlier.
    auto dialog = [&] {
        ControlTable t;
        for (const char* n : controls) t.add(n, ControlTable::optionProps());
        return t;
    };

    // A Halvo filter command changes the caption only.
    c.HalvoSystemActive = true;
    ControlTable halvo = dialog();
    SetBlankTicketCaptions(halvo);
    EXPECT_EQ(halvo.caption(""), "Einstellung der Filtergrenzwerte");
    // Halvo mode stops after the dialog's own caption, so none of the controls may have been
    // written.
    for (const char* n : controls) EXPECT_FALSE(halvo.isSet(n, ControlProp::Caption)) << n;
    c.HalvoSystemActive = false;

    struct Case {
        // Sets the flags of one mode in the shared state; the loop runs it after clearing those of
        // the row before.
        std::function<void()> mode;
        const char* caption;
    };
    const Case cases[] = {
        {[&] { core::state().PrintOwnSystemsMode = true; }, "Druck von Eigenen Systemen"},
        {[&] { core::state().PrintBlankMode = true; }, "Druck von Blankoscheinen"},
        {[&] { core::state().DrawEvaluationMode = true, c.PatternSystemFlag = true; },
         "Auswertung von Kombi-Plus Systemen"},
        {[&] { core::state().PrintStandardMode = true; }, "Druck von Standardspielen"},
        {[&] { core::state().OwnSystemsOnly = true; }, "Druck von Eigenen Systemen"},
    };
    for (const Case& k : cases) {
        // One platform serves all rows, so the previous row's flags must go first; otherwise two
        // modes would be on at once.
        core::state().PrintOwnSystemsMode = core::state().PrintBlankMode = core::state().DrawEvaluationMode =
            core::state().PrintStandardMode = false;
        core::state().OwnSystemsOnly = c.PatternSystemFlag = false;
        k.mode();
        ControlTable t = dialog();
        SetBlankTicketCaptions(t);
        EXPECT_EQ(t.caption(""), QString::fromUtf8(k.caption));
        EXPECT_EQ(t.caption("SpieleText"), "Spiele &pro Schein");
    }

    // Own systems count games, or slips in a run over several tickets.
    core::state().PrintStandardMode = core::state().OwnSystemsOnly = false;
    core::state().PrintOwnSystemsMode = true;
    c.ExtraLotteryActive = true;
    c.ExtraLotteryName = "SPIEL 77";
    ControlTable own = dialog();
    SetBlankTicketCaptions(own);
    EXPECT_EQ(own.caption("EndspielText"), "&Endspielnummer");
    EXPECT_EQ(own.caption("ScheineText"), "&Anfangsspielnummer");
    EXPECT_EQ(own.caption("Spiel77Option"), "SPIE&L 77 spielen");
    EXPECT_EQ(own.caption("Spiel77StoreOption"), "SPIEL 77 &speichern");
    EXPECT_FALSE(own.isSet("AdressOption", ControlProp::Caption));
    core::state().MultiTicketRun = true;
    // Writes over the captions in the same table: in a run over several tickets the end is counted
    // in slips, Endscheinnummer instead of Endspielnummer.
    SetBlankTicketCaptions(own);
    EXPECT_EQ(own.caption("EndspielText"), "&Endscheinnummer");
}

TEST(Captions, CompareThresholdLabelByMode) {
    test::TestPlatform tp;
    State& c = state();
    // GameType indexes this list, so type 2 puts "Vollsystem" into the ShowWinOption caption.
    c.GameTypeListNames[2] = "Vollsystem";
    c.GameType = 2;
    ControlTable t = dialogWith({"ShowWinOption"});
    QString text;

    core::state().CommandId = 4001;
    // Gives its result in two places: the threshold label comes back in text, and the
    // ShowWinOption caption goes into the table if one is passed.
    SetCompareOptionCaptions(&t, text, true);
    EXPECT_EQ(text, "Ab wieviel &Richtigen Tipp ausschließen");
    EXPECT_EQ(t.caption("ShowWinOption"), " Vollsystem &vollständig auswerten");

    // The last two rows differ in HypotheticalEvaluation alone, which therefore takes precedence
    // over the plain threshold text.
    const struct {
        std::function<void()> mode;
        const char* text;
    } cases[] = {
        {[&] { core::state().DrawEvaluationMode = true; }, "Ab wieviel &Richtigen Auswertung anzeigen"},
        {[&] { c.HalvoSystemActive = true; }, "Neue Unter-System &Nummer"},
        {[&] { core::state().FrequentCombinationsMode = true; }, "&Wieviele Zahlen kombinieren"},
        {[&] { core::state().CommandId = 5001, c.ThresholdOnlyOptions = true; },
         "Ab welcher Häufigkeit anzeigen"},
        {[&] {
             core::state().CommandId = 5001, c.ThresholdOnlyOptions = true,
             core::state().HypotheticalEvaluation = true;
         },
         "&Wieviele Zahlen analysieren"},
    };
    for (const auto& k : cases) {
        // Puts back everything a row can change, CommandId included.
        core::state().DrawEvaluationMode = c.HalvoSystemActive = core::state().FrequentCombinationsMode =
            false;
        c.ThresholdOnlyOptions = core::state().HypotheticalEvaluation = false;
        core::state().CommandId = 4001;
        k.mode();
        // Without a table only the label is produced, so a null pointer must be accepted.
        SetCompareOptionCaptions(nullptr, text, true);
        EXPECT_EQ(text, QString::fromUtf8(k.text));
    }
    // A game type outside the table names no type.
    c.GameType = 9;
    core::state().CommandId = 4001;
    core::state().DrawEvaluationMode = core::state().HypotheticalEvaluation = false;
    c.ThresholdOnlyOptions = false;
    SetCompareOptionCaptions(&t, text, true);
    // The type name is empty, which leaves the blank before it and the blank after it: two in a
    // row.
    EXPECT_EQ(t.caption("ShowWinOption"), "  &vollständig auswerten");

    ControlTable win = dialogWith({"ShowWinOption", "AllScheineOption", "WinScheineOption",
                                   "MakeWinlistOption", "EjectPageOption", "ThresholdLabel"});
    // The colour has to be in the state before the captions are set; the loop below expects 77 on
    // each named control. names() also returns the dialog's empty name, which is skipped.
    c.InputTextColor = 77;
    core::state().HypotheticalEvaluation = true;
    SetWinOptionCaptions(win);
    EXPECT_EQ(win.caption("ThresholdLabel"), "Ab wieviel &Richtigen Auswertung anzeigen");
    EXPECT_EQ(win.caption("EjectPageOption"), "Für jeden Schein &neue Seite beginnen");
    for (const QString& n : win.names())
        if (!n.isEmpty()) {
            EXPECT_EQ(win.get(n, ControlProp::ForeColor).toInt(), 77) << n.toStdString();
        }
}

TEST(Captions, LotNumberDialogOnlyWithAnExtraLottery) {
    test::TestPlatform tp;
    State& c = state();
    // Starts as true so that the check can show the call clearing it when there is no extra
    // lottery.
    systems::state().StoreLosNumbers = true;
    c.ExtraLotteryActive = false;
    SetLosNumberCaptions("SPIEL 77");  // no prompt expected
    EXPECT_FALSE(systems::state().StoreLosNumbers);

    c.ExtraLotteryActive = true;
    c.FocusForeColor = 5;
    // The handler has to be queued before the call, as SetLosNumberCaptions opens the dialog
    // itself. It receives the prompt, looks at the form and answers in the user's place.
    tp.interaction().expectDialog("Spiel77Ext", [](const platform::Prompt& p) {
        // any_cast needs the exact type stored, a Spiel77ExtForm*; any other would throw
        // std::bad_any_cast.
        auto* t = &std::any_cast<draws::Spiel77ExtForm*>(p.context)->controls;
        EXPECT_EQ(p.title, "SPIEL 77 Generierungsoptionen");
        EXPECT_EQ(t->caption("CountMode"), "&Zählrichtung für die SPIEL 77 Los-Nummer");
        EXPECT_EQ(t->caption("ConfirmMode"), "&Bestätigung für die SPIEL 77 Los-Nummer");
        EXPECT_EQ(t->caption("StoreOption"), "SPIEL 77 &Speichern");
        EXPECT_EQ(t->get("CountOption(0)", ControlProp::Value).toInt(), -1);
        EXPECT_EQ(t->get("ConfirmOption(0)", ControlProp::Value).toInt(), -1);
        EXPECT_EQ(t->caption("ConfirmOption(1)"), "&Nummer bestätigen");
        // Compares the two positions with each other, so the frames must line up whatever the
        // value is.
        EXPECT_EQ(t->get("ConfirmMode", ControlProp::Left), t->get("CountMode", ControlProp::Left));
        EXPECT_EQ(t->get("CountMode", ControlProp::ForeColor).toInt(), 5);
        EXPECT_EQ(t->caption("OkButton"), "&Ok");
        return platform::Reply{0, {}, true};
    });
    SetLosNumberCaptions("SPIEL 77");

    // Printing blank slips stores the numbers without asking: the box is hidden, checked, cut off.
    core::state().PrintBlankMode = true;
    tp.interaction().expectDialog("Spiel77Ext", [](const platform::Prompt& p) {
        auto* t = &std::any_cast<draws::Spiel77ExtForm*>(p.context)->controls;
        EXPECT_FALSE(t->get("StoreOption", ControlProp::Visible).toBool());
        EXPECT_EQ(t->get("StoreOption", ControlProp::Value).toInt(), -1);
        // The dialog ends 100 units below the hidden box: with Top 2000 and Height 300, say, it
        // would be 2400 high.
        EXPECT_EQ(t->get("", ControlProp::Height).toInt(),
                  t->get("StoreOption", ControlProp::Top).toInt() +
                      t->get("StoreOption", ControlProp::Height).toInt() + 100);
        return platform::Reply{0, {}, true};
    });
    SetLosNumberCaptions("SPIEL 77");
}

TEST(Captions, ColourListKeepsZusatzzahlWhereItsColourIsStored) {
    // Two countries of each kind: 2 and 17 list eight entries with the Zusatzzahl among them, 18
    // and 20 list seven without it.
    const struct {
        int16_t country;
        int items;
    } cases[] = {{2, 8}, {17, 8}, {18, 7}, {20, 7}};
    for (const auto& k : cases) {
        test::TestPlatform tp;
        test::enterCountry(k.country);
        ControlTable t;
        t.add("lstColorElement", ControlTable::labelProps(), true);
        FillColorElementList(t);
        EXPECT_EQ(t.items("lstColorElement").size(), k.items) << k.country;
        EXPECT_EQ(t.items("lstColorElement").contains("Zusatzzahl"), k.items == 8);
        // Stays last in both lengths, so the Zusatzzahl entry drops out from further up and the
        // entries behind it move by one.
        EXPECT_EQ(t.items("lstColorElement").last(), "Eingabetext");
    }
}

TEST(Captions, FilterCaptionLists) {
    test::TestPlatform tp;
    SetAnalysisOptionCaptions();
    const State& s = state();
    // ASSERT rather than EXPECT: the lines below index up to 18 and 6, and a shorter list would be
    // read past its end.
    ASSERT_EQ(s.QualFilterNames.size(), 19u);
    ASSERT_EQ(s.QuantitativeFilterCaptions.size(), 7u);
    // The checks start at entry 1; the loop at the end covers 1 to 17, and 18 is compared by its
    // text.
    EXPECT_EQ(s.QualFilterNames[1], "Ziehungs&intervallfolge (Zeitabhängig)");
    EXPECT_EQ(s.QualFilterNames[13], "&10-er Klassenverteilung");
    EXPECT_EQ(s.QualFilterNames[18], "Gesamtkorrekturen");
    EXPECT_EQ(s.QuantitativeFilterCaptions[3], "# 'N' Zahlen von 'X' Woche(n) tippen");
    EXPECT_EQ(s.QuantitativeFilterCaptions[5], "Zahlen von 'N' Woche(n) aus Vorzugszahlen &löschen");
    // The last of the seven is an empty text, so the size does not tell how many captions are
    // filled.
    EXPECT_EQ(s.QuantitativeFilterCaptions[6], "");
    for (int i = 1; i <= 17; ++i) EXPECT_FALSE(s.QualFilterNames[static_cast<size_t>(i)].isEmpty()) << i;
}

TEST(Captions, SortFrameSyndicateWordingAndCountryOption) {
    test::TestPlatform tp;
    State& c = state();
    // MemberMode counts in a syndicate command only: without one the caption speaks of slips
    // either way; with one it names players or groups.
    const struct {
        bool syndicate, members;
        const char* caption;
    } cases[] = {{false, false, "Nach &Schein-Nummer"},
                 {false, true, "Nach &Schein-Nummer"},
                 {true, true, "Nach &Spieler-Nummer"},
                 {true, false, "Nach &Gruppen-Nummer"}};
    for (const auto& k : cases) {
        core::state().SyndicateCommand = k.syndicate;
        tickets::state().MemberMode = k.members;
        ControlTable t = dialogWith({"CheckCountryOption", "SortFrame", "SortName", "SortSchein"});
        SetSortFrameCaptions(t);
        EXPECT_EQ(t.caption("SortSchein"), k.caption);
        EXPECT_EQ(t.caption("SortFrame"), "Listen&sortierung");
        // Without TicketStateMode the country option stays untouched; the block after the loop
        // turns the mode on and expects the caption.
        EXPECT_FALSE(t.isSet("CheckCountryOption", ControlProp::Caption));
    }
    c.TicketStateMode = true;
    ControlTable t = dialogWith({"CheckCountryOption"});
    SetSortFrameCaptions(t);
    EXPECT_EQ(t.caption("CheckCountryOption"), "&Länderzuordnung ignorieren");
    // Without a control only the text comes back.
    QString text;
    // A null table is allowed here; the caption is handed back through text.
    SetCountryOptionCaption(nullptr, text);
    EXPECT_EQ(text, "&Länderzuordnung ignorieren");
}

TEST(Captions, ExtraLotteryFrameAndPrinterOptions) {
    test::TestPlatform tp;
    State& c = state();
    c.ExtraLottery1Name = "SPIEL 77";
    c.ExtraLottery2Name = "SUPER 6";
    // Index (0) belongs to the first extra lottery and (1) to the second.
    ControlTable t = dialogWith(
        {"Spiel77Frame", "Spiel77Text(0)", "Spiel77Text(1)", "Spiel77Option(0)", "Spiel77Option(1)"});
    c.PlayExtraLottery2 = false;
    SetExtraLotteryFrameCaptions(t);
    EXPECT_EQ(t.caption("Spiel77Frame"), "&Zusatzlotterie");
    EXPECT_EQ(t.caption("Spiel77Option(0)"), " SPIE&L 77 spielen");
    // PlayExtraLottery2 is off, so the second option must not be written.
    EXPECT_FALSE(t.isSet("Spiel77Option(1)", ControlProp::Caption));
    // In evaluation mode the names go to the Text labels without "spielen"; the access keys sit
    // where MakeAccelCaption puts them.
    core::state().DrawEvaluationMode = true;
    c.PlayExtraLottery2 = true;
    SetExtraLotteryFrameCaptions(t);
    EXPECT_EQ(t.caption("Spiel77Text(0)"), "SPIE&L 77 ");
    EXPECT_EQ(t.caption("Spiel77Text(1)"), "SUPE&R 6 ");

    ControlTable p = dialogWith({"CheckUpsideDown", "CheckLq", "Margins(0)", "Margins(2)"});
    // With false the CheckUpsideDown box is hidden and CheckLq gets no caption.
    SetPrinterOptionCaptions(p, false);
    EXPECT_FALSE(p.get("CheckUpsideDown", ControlProp::Visible).toBool());
    EXPECT_FALSE(p.isSet("CheckLq", ControlProp::Caption));
    // Entry 3 turns up in Margins(2), so entry and control index are one apart. The & comes with
    // the stored caption and stays in the middle of the sentence.
    c.GameFormCaptions[3] = "&Auswahlwette";
    SetPrinterOptionCaptions(p, true);
    EXPECT_EQ(p.caption("Margins(0)"), "Spielschein&ränder Samstag (Zum Ändern anklicken)");
    EXPECT_EQ(p.caption("Margins(2)"), "Versatz Schein &Auswahlwette (Zum Ändern anklicken)");
    // With AustriaActive the word Samstag drops out of the first caption.
    c.AustriaActive = true;
    SetPrinterOptionCaptions(p, true);
    EXPECT_EQ(p.caption("Margins(0)"), "Spielschein&ränder (Zum Ändern anklicken)");
}

}  // namespace
}  // namespace numaris::core
