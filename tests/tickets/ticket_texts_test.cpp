#include "tickets/ticket_texts.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "printing/print_fixture.h"
#include "runtime/code_page.h"
#include "shell/print_job.h"
#include "shell/state.h"
#include "support/test_platform.h"
#include "tickets/state.h"
#include "tickets/ticket_fixture.h"
#include "tickets/ticket_records.h"

using namespace numaris;
using core::state;

namespace {

class TicketTexts : public ::testing::Test {
  protected:
    void SetUp() override {
        test::enterTicketGame();
        tickets::state().CurrentTicketRecord =
            test::ticketRecord(QStringLiteral("Maximilian Mustermann-Lüdenscheid"),
                               QStringLiteral("Lange Straße am Stadtpark 12"), QStringLiteral("D-"),
                               QStringLiteral("50667"), QStringLiteral("Köln-Rodenkirchen-Süd"));
    }
    test::TestPlatform tp;
};

}  // namespace

TEST_F(TicketTexts, TitleCutsTheFieldsByTheLengthOfTheNumber) {
    struct Case {
        QString number;
        QString title;
    };
    // Name 22, street 22, town 17 characters as stored; the cut widths follow the number's length.
    const Case cases[] = {
        {"7", "Schein 7 für Maximilian Musterm, Lange Straße am St, D-50667 Köln-Rodenkirch"},
        {" 7", "Schein 7 für Maximilian Musterm, Lange Straße am S, D-50667 Köln-Rodenkirch"},
        {" 17", "Schein 17 für Maximilian Musterm, Lange Straße am S, D-50667 Köln-Rodenkirc"},
        {" 123", "Schein 123 für Maximilian Muster, Lange Straße am S, D-50667 Köln-Rodenkirc"},
        {" 12345", "Schein 12345 für Maximilian Muste, Lange Straße am S, D-50667 Köln-Rodenkirc"},
    };
    for (const Case& c : cases) {
        tickets::FormatTicketTitle(c.number);
        EXPECT_EQ(tickets::state().TicketTitle, c.title) << c.number.toStdString();
    }
    core::state().WideLayout = true;
    tickets::FormatTicketTitle(QStringLiteral(" 12345"));
    EXPECT_EQ(
        tickets::state().TicketTitle,
        QStringLiteral(
            "Schein 12345 für Maximilian Mustermann-, Lange Straße am Stadtp, D-50667 Köln-Rodenkirchen"));
    core::state().WideLayout = false;
    tickets::state().SyndicateTicket = true;
    tickets::FormatTicketTitle(QStringLiteral(" 3"));
    EXPECT_TRUE(tickets::state().TicketTitle.startsWith(QStringLiteral("Tipp-Gem. 3: Maximilian Musterm,")));
}

// An empty field leaves no empty place in the address line and the title, and a country mark alone
// ("D-" without post code and town) is left out.
TEST_F(TicketTexts, EmptyFieldsLeaveNoEmptyPlaceInTheAddress) {
    struct Case {
        const char *name, *street, *land, *postCode, *town, *line, *title;
    } const cases[] = {
        {"Anna", "", "D-", "12345", "Berlin", "Anna, D-12345 Berlin", "Schein 4 für Anna, D-12345 Berlin"},
        {"Josef Müller", "", "D-", "", "", "Josef Müller", "Schein 4 für Josef Müller"},
        {"", "Hauptstr. 5", "", "", "Köln", "Hauptstr. 5, Köln", "Schein 4 für Hauptstr. 5, Köln"},
        {"", "", "D-", "", "", "", "Schein 4"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        auto& r = tickets::state().CurrentTicketRecord;
        r = test::ticketRecord(QString::fromUtf8(k.name), QString::fromUtf8(k.street),
                               QString::fromUtf8(k.land), QString::fromUtf8(k.postCode),
                               QString::fromUtf8(k.town));
        QString line;
        tickets::FormatAddressLine(-1, line);
        EXPECT_EQ(line, QString::fromUtf8(k.line));
        tickets::BuildAddressLine();
        EXPECT_EQ(core::state().TicketAddressLine, QString::fromUtf8(k.line));
        tickets::FormatTicketTitle(QStringLiteral(" 4"));
        EXPECT_EQ(tickets::state().TicketTitle, QString::fromUtf8(k.title));
    }
}

TEST_F(TicketTexts, AddressLineServesAStaleTitleOnlyWhenBuilt) {
    state().TicketTitleStale = true;
    state().TicketNumberText = QStringLiteral(" 9");
    QString text = QStringLiteral("unverändert");
    tickets::FormatAddressLine(0, text);
    EXPECT_EQ(text, QStringLiteral("unverändert"));
    EXPECT_TRUE(state().TicketTitleStale);
    EXPECT_TRUE(tickets::state().TicketTitle.isEmpty());

    tickets::FormatAddressLine(-1, text);
    EXPECT_EQ(text,
              QStringLiteral("Maximilian Mustermann-, Lange Straße am Stadtp, D-50667 Köln-Rodenkirchen"));
    EXPECT_FALSE(state().TicketTitleStale);
    EXPECT_TRUE(tickets::state().TicketTitle.startsWith(QStringLiteral("Schein 9 für ")));
    EXPECT_EQ(tickets::state().AddressName, QStringLiteral("Maximilian Mustermann-"));
}

TEST_F(TicketTexts, OemConversionRoundTrips) {
    QString text = QStringLiteral("Grüße ÄÖÜ");
    tickets::ConvertToOem(text);
    const QByteArray oem = rt::toCp1252(text);
    EXPECT_EQ(static_cast<uint8_t>(oem[2]), 129) << "ü";
    EXPECT_EQ(static_cast<uint8_t>(oem[3]), 225) << "ß";
    EXPECT_EQ(static_cast<uint8_t>(oem[6]), 142) << "Ä";
    tickets::ConvertToAnsi(text);
    EXPECT_EQ(text, QStringLiteral("Grüße ÄÖÜ"));
    QString empty;
    tickets::ConvertToOem(empty);
    tickets::ConvertToAnsi(empty);
    EXPECT_TRUE(empty.isEmpty());
}

TEST_F(TicketTexts, TicketLineLoadsTheTicketAndLeavesTheCountryOut) {
    test::putTicketRecord(
        12, test::ticketRecord(QStringLiteral("Berta"), QStringLiteral("Ring 2"), QStringLiteral("D-"),
                               QStringLiteral("10115"), QStringLiteral("Berlin")));
    QString line;
    tickets::FormatTicketLine(12, line);
    const QString sep = QString(15, u' ') + QChar(13) + u' ';
    EXPECT_EQ(line, QStringLiteral("Schein 12") + sep + QStringLiteral("Berta") + sep +
                        QStringLiteral("Ring 2") + sep + QStringLiteral("10115 Berlin"));
    core::state().SyndicateCommand = true;
    tickets::FormatTicketLine(12, line);
    EXPECT_TRUE(line.startsWith(QStringLiteral("Tipp-Gemeinschaft 12") + sep));
}

class TicketAddressPrint : public test::PrintFixture {};

TEST_F(TicketAddressPrint, RawPrinterIndentsSixBlanks) {
    test::enterTicketGame();
    tickets::state().CurrentTicketRecord =
        test::ticketRecord(QStringLiteral("Anna"), QStringLiteral("Weg 1"), QStringLiteral("D-"),
                           QStringLiteral("12345"), QStringLiteral("Berlin"));
    shell::BeginPrintJob();
    ASSERT_FALSE(core::state().GraphicOutput);
    tickets::PrintTicketAddress();
    EXPECT_EQ(port(), QByteArray("        Anna\r\n        Weg 1\r\n\r\n        D-12345 Berlin\r\n"));
}
