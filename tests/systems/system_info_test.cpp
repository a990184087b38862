// The information box of a system: its text, and that the file is only read.
#include "systems/system_info.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "runtime/currency.h"
#include "runtime/data_paths.h"
#include "support/test_platform.h"
#include "systems/catalogue_setup.h"
#include "systems/state.h"
#include "systems/system_file.h"

using namespace numaris;

namespace {

// Does the steps that come before the box: sets the name, clears the family flags, classifies the
// name and builds the shown name. Flags left from an earlier file would give the wrong kind of
// text. The lines of the box are parted by CR.
QStringList infoOf(const QString& name, int16_t* tableMissing = nullptr) {
    auto& y = systems::state();
    auto& c = core::state();
    y.CurrentFileName = name;
    c.SystemPath = name;
    y.GarFamilyName = y.SystemFamilyName = y.GuaranteeSystemName = false;
    systems::ClassifyGarName();
    systems::GetSystemName();
    int16_t missing = 0;
    const QString text = systems::SystemInfoText(missing);
    if (tableMissing) *tableMissing = missing;
    return text.split('\r');
}

}  // namespace

TEST(SystemInfo, SchemesGuaranteesAndStake) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    auto& c = core::state();
    // These values give the stake checked below: 25 games at 12 a slip need 3 slips, and 25 * 1.00
    // + 3 * 0.50 = 26.50.
    c.GamePrice = rt::Currency::fromDouble(1.0);
    c.NormalSlipFeeOneWeek = rt::Currency::fromDouble(0.5);
    c.CurrencyName = "EUR";
    c.MaxTipsPerTicket = 12;

    test::writeDataFile("07-00120.PLH", test::textSystem("6AUS07", "NUM49", "AUSW07", "120", 7, 120));
    // A row of 7 numbers holds 7 games of 6, so 120 rows are 840 games.
    EXPECT_EQ(infoOf("07-00120.PLH").value(0), " 7 Auswahl-Zahlen (6 aus 7), 120 Reihen (840 Spiele)");
    EXPECT_EQ(systems::state().SelectionCount, 7);

    test::writeDataFile("READY.DAT", test::normalSystem(25));
    const QStringList ready = infoOf("READY.DAT");
    EXPECT_EQ(ready.value(0), " Spielfertiges System (Normalspiel), 25 Spiele");
    EXPECT_EQ(ready.value(1), " 3 Scheine, 26,50 EUR Einsatz");
    // The box must leave the setting for the ticket as it found it.
    EXPECT_EQ(c.MaxTipsPerTicket, 12);

    int16_t missing = 0;
    // Two header records and 14 rows. The bank number and the class come from the name: GAR_1 is
    // one, B is 3 out of 4.
    test::writeDataFile("GAR_1.B10", test::guaranteeFile(2, 14));
    QStringList gar = infoOf("GAR_1.B10", &missing);
    EXPECT_EQ(gar.value(0), " 10 Auswahl-Zahlen, 14 Spiele");
    EXPECT_EQ(gar.value(1), " 1 Bankzahl(en), Garantie: 3 aus 4");
    EXPECT_EQ(missing, -1);
    // The table belonging to GAR_1.B10 has the same name with STAT as its stem; once it exists,
    // the flag goes from -1 to 0.
    test::writeDataFile("STAT_1.B10", "Tabelle\r\n");
    infoOf("GAR_1.B10", &missing);
    EXPECT_EQ(missing, 0);
    // This family has one header record and no bank number in its name.
    test::writeDataFile("SYSTEM10.3_3", test::guaranteeFile(1, 30));
    EXPECT_EQ(infoOf("SYSTEM10.3_3").value(1), " 0 Bankzahlen, Garantie: 3 aus 3");
}

TEST(SystemInfo, TheFileIsOnlyRead) {
    test::TestPlatform tp;
    test::systemSearchFolders();
    core::state().MaxTipsPerTicket = 12;
    // A library file without rows stays where it is.
    test::writeDataFile("GAR_0.A12", test::guaranteeFile(2, 0));
    EXPECT_EQ(infoOf("GAR_0.A12"), QStringList{"Keine auswertbare Information"});
    EXPECT_TRUE(rt::fileExists(rt::resolvePath("GAR_0.A12")));
    // An own file with more rows than its name says keeps them; the box names the count.
    QByteArray file =
        test::textRecord("NORMAL", 6) + test::textRecord("NUM49", 6) + test::textRecord("AUSW00", 6);
    // The file has no record with a row count, and its 130 rows disagree with the 120 in its name.
    for (int i = 0; i < 130; ++i) file += test::textRow({1, 2, 3, 4, 5, 6});
    test::writeDataFile("00-00120.DAT", file);
    EXPECT_EQ(infoOf("00-00120.DAT").value(0), " Spielfertiges System (Normalspiel), 120 Spiele");
    // Compared byte for byte: the 10 extra rows must not be cut off.
    EXPECT_EQ(test::readDataFile("00-00120.DAT"), file);
    test::writeDataFile("EMPTY.DAT", QByteArray());
    EXPECT_EQ(infoOf("EMPTY.DAT"), QStringList{"Keine auswertbare Information"});
}
