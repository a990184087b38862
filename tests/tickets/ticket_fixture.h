#pragma once
// The set-up the ticket-store tests share: a test platform, a German Lotto am Samstag in week 52 of
// 2026, and helpers that write ticket, tip and week files of a few lines.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "core/state.h"
#include "draws/draw_week_record.h"
#include "generation/ticket_week_record.h"
#include "support/history_fixture.h"
#include "support/test_platform.h"
#include "tickets/records.h"
#include "tickets/state.h"

namespace numaris::test {

// Lotto am Samstag in Nordrhein-Westfalen (10), week 52 of 126, today 27.12.26.
void enterTicketGame(int16_t country = 10, int16_t year = 126, int16_t week = 52);

// The same over a repaired parameter record in its file (closed again), with the pattern tables
// and the default parameters. False when the record could not be written.
bool enterStoredTicketGame();

// Ticket records.
tickets::TicketNameRecord ticketRecord(const QString& name,
                                       const QString& street = QStringLiteral("Hauptstr. 1"),
                                       const QString& land = QStringLiteral("D-"),
                                       const QString& postCode = QStringLiteral("50667"),
                                       const QString& town = QStringLiteral("Köln"));
// Record n + 1 of LOSNAMEN.DAT in the data folder (the file grows with zeros as needed).
void putTicketRecord(int32_t n, const tickets::TicketNameRecord& record);
tickets::TicketNameRecord storedTicketRecord(int32_t n);
// Ticket n named `name`, its record and its folder (00001 for ticket 1).
void addTicket(int32_t n, const QString& name);

// Record number `record` of a file of `length` bytes a record (relative to the data folder).
void putRecord(const QString& name, int length, int64_t record, const QByteArray& bytes);
QByteArray fileRecord(const QString& name, int length, int64_t record);
int64_t fileSize(const QString& name);

// A week record of a tip file that holds games for (year, week).
generation::TicketWeekRecord tipWeek(int16_t year, int16_t week);
// A week-file record with a draw for (year, week).
draws::DrawWeekRecord drawWeek(int16_t year, int16_t week);

// A small draw and payout history in the data folder: the weeks given hold a draw (and payouts).
class FakeHistory {
  public:
    FakeHistory(int16_t firstYear, int16_t firstWeek, int16_t lastYear, int16_t lastWeek);
    void addDraw(int16_t year, int16_t week);

  private:
    HistoryFixture files_;
};

}  // namespace numaris::test
