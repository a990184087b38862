#pragma once
// Shared state of the current country and game, its limits and prices; part of core::State
// (core/state.h). Set by core/game.cpp and core/prices.cpp; every subsystem reads it.
#include <QString>
#include <array>
#include <cstdint>

#include "runtime/currency.h"

namespace numaris::core {

struct GameState {
    // --- country -------------------------------------------------------------------------------
    int16_t CountryNumber = 1;         // 1..20
    QString CountryNumberText = "01";  // "00"
    QString CountryFileExt = ".GER";   // ".GER", ".AUS", ".SWI", ".POL", ".EUR"

    bool EuroLottoActive = false;  // 20
    bool NotEuroLotto = true;
    bool BayernActive = false;       // 2
    bool AustriaActive = false;      // 17
    bool SwitzerlandActive = false;  // 19
    bool SaarlandActive = false;     // 12
    bool SaarlandOnline = false;
    bool Lotto45Country = false;  // 17 or 19
    bool Lotto49Country = true;
    bool PolandOrEuroActive = false;  // 18 or 20
    bool HasZusatzzahl = true;
    bool PolandActive = false;  // 18
    bool NotPolandActive = true;
    // The generation filters: not in Polen; at start-up not in Polen or Euro-Lotto either.
    bool FilterFeatureAvailable = true;
    bool GermanStateActive = true;  // 1..16

    bool OnlineTicketOptionSet = false;
    bool OnlineTicketSelectable = false;
    bool OnlineTicketMode = false;
    bool PaperTicketMode = true;

    // --- game forms and types of the country (index 1..4, 1..5; index 0 unused) -----------------
    int16_t GameFormCount = 4;
    std::array<QString, 5> GameFormCaptions{};
    std::array<QString, 5> GameFormRanges{};
    std::array<QString, 5> GameFormCodes{};
    std::array<bool, 5> GameFormVisible{};
    int16_t MainDrawWeekday = 6;  // 6 Saturday, 7 Sunday in Österreich

    int16_t GameTypeCount = 3;
    int16_t GameTypeLimit = 3;
    std::array<QString, 6> GameTypeCaptions{};
    // "STD", "SYS", "VEW", "KOM", "SPR" by type index (the start-up's GameTypeCodes keeps 1..3).
    std::array<QString, 6> GameTypeCodeList{};
    int16_t KombiPlusTypeIndex = 0;       // 4 when Kombi-Plus is offered
    int16_t GluecksspiraleTypeIndex = 0;  // GameTypeCount + 1 in German states
    bool KombiPlusOffered = false;
    // The Kombi-Plus scheme file has the expected size (set by the system tables at start-up).
    bool KombiFilePresent = false;
    // Kombi-Plus on form 1 in Bayern (the play-form flags of the system tables).
    bool KombiFileVariant = false;

    // --- current game ----------------------------------------------------------------------------
    int16_t GameForm = 0;  // 0 = no game selected
    int16_t GameType = 0;
    int16_t PreviousGameForm = 0;
    int16_t PreviousGameType = 0;
    int16_t SystemIndex = 1;
    int16_t SystemNumber = 0;
    int16_t SystemCount = 9;
    int16_t FullSystemCount = 9;
    bool SystemChanged = false;
    QString NumberRange = "49";  // "49", "45", "42", "38", "GL"
    int16_t HighestNumber = 49;  // "GL" gives 0
    int16_t NumbersPerGame = 6;
    int16_t GameFormNumbers = 6;
    int16_t NumbersPerTip = 6;
    int16_t RowWidth = 6;
    int16_t DrawnNumberCount = 7;  // with Zusatzzahl
    int16_t DrawWeekday = 6;       // 0 = Sunday
    QString GameFormLetter = "S";  // "S" or "M"
    QString GameFormName;
    QString GameTypeCode = "STD";
    bool GluecksspiraleGame = false;
    bool NotGluecksspirale = true;
    bool WednesdayDraw = false;
    bool DoubleDrawGame = false;
    bool SingleDrawGame = true;
    bool AuswahlwetteGame = false;
    QString NumbersLabel = "Lottozahlen";
    int16_t MinWinningHits = 3;
    bool ReopenTipFile = false;
    bool ReopenParFile = false;
    bool GameSelected = false;
    bool GameTypeChosen = false;
    bool MenuGameChosen = false;
    // No game of the current country is chosen yet (country change, start, a cleared ribbon).
    bool GameSelectionCleared = false;
    bool RefreshCaptionOnSelect = true;

    // --- country game parameters and their ticket copies -----------------------------------------
    int16_t MaxRunWeeksNormal = 5;
    int16_t MaxRunWeeksSystem = 5;
    int16_t MaxRunWeeksVew = 5;
    int16_t MaxRunWeeksSpirale = 5;
    int16_t MaxRunWeeksKombi = 5;
    int16_t MaxTipsNormal = 10;
    int16_t MaxTipsSystem = 4;
    int16_t MaxTipsVew = 4;
    int16_t MaxTipsKombi = 2;
    bool LinearGridLayout = false;
    QString CurrencyName = "DM";
    QString DrawWeekLabel = "&Ziehungswoche: ";
    QString ExtraLottery1Name = "SPIEL 77";
    int16_t Spiel77DigitCount = 7;
    QString ExtraLottery2Name = "SUPER 6";
    int16_t Super6DigitCount = 6;

    int16_t TicketMaxRunWeeksNormal = 5;
    int16_t TicketMaxRunWeeksSystem = 5;
    int16_t TicketMaxRunWeeksVew = 5;
    int16_t TicketMaxRunWeeksSpirale = 5;
    int16_t TicketMaxRunWeeksKombi = 5;
    int16_t TicketMaxTipsNormal = 10;
    int16_t TicketMaxTipsSystem = 4;
    int16_t TicketMaxTipsVew = 4;
    int16_t TicketMaxTipsKombi = 2;

    QChar DecimalSeparator = ',';
    QChar ThousandsSeparator = '.';
    QString NumericChars = "0123456789,.";

    // Ticket data file names carry the two-digit state number ("/ML" in a German state).
    bool StateFileNames = false;
    // Each ticket carries its own state ("/ML" and "/LZ" in a German state).
    bool TicketStateMode = false;

    bool ExtraLottery1Played = false;
    bool ExtraLottery2Played = false;
    bool ExtraLotteryPlayed = false;
    QString ExtraLotteryName;
    bool ExtraLotteryActive = false;

    // --- limits of the current game type ---------------------------------------------------------
    int16_t DefaultTipCount = 10;
    int16_t MaxTipsPerTicket = 10;
    int16_t GamesPerTicket = 0;
    int16_t DefaultRunWeeks = 5;
    int16_t MaxRunWeeks = 5;

    // --- prices, in currency units (LoadPrices converts them from the records' stored units) ------
    rt::Currency GameFormPrice1{};  // one row of game form 1
    rt::Currency GameFormPrice2{};
    rt::Currency GameFormPrice3{};
    rt::Currency GluecksspiralePrice{};
    rt::Currency ExtraLottery1Price{};
    rt::Currency ExtraLottery2Price{};
    rt::Currency NormalSlipFeeOneWeek{};
    rt::Currency NormalSlipFeeWeeks{};
    rt::Currency SystemSlipFeeOneWeek{};
    rt::Currency SystemSlipFeeWeeks{};
    rt::Currency GluecksspiraleSlipFeeOneWeek{};
    rt::Currency GluecksspiraleSlipFeeWeeks{};
    rt::Currency GamePrice{};  // one row of the current form
    rt::Currency TicketSpiel77Stake{};
    rt::Currency TicketSuper6Stake{};

    // --- stake file of the current ticket --------------------------------------------------------
    bool StakeFileOpen = false;
    QString StakeFilePath;
    int16_t StakeFileNo = 11;
    int16_t StakeRecordLength = 80;
    bool StakeFileHasRecords = false;
    int64_t LastFileLength = 0;  // the file any subsystem opened last: its length
    std::array<char, 80> CurrentStakeRecord{};
    int32_t DrawIndexResult = 0;

    // --- draw history presence of the current game ----------------------------------------------
    bool DrawHistoryAvailable = false;
    bool PayoutHistoryAvailable = false;
};

}  // namespace numaris::core
