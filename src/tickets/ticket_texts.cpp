/*
 * Turns the fixed-width name, address and bank fields of the current record into the texts for
 * titles, lists and print. GetAddressFields is the common source of the address builders, the list
 * line and the printed block, so MemberMode switches them all to the member record; the ticket
 * title alone reads CurrentTicketRecord directly. Results go to shared state (address parts,
 * TicketAddressLine, TicketTitle), to the caller's text or to the printer line. The fields arrive
 * padded, so their users here trim them. The code page conversions stand apart and change the text
 * they are given.
 */
#include "tickets/ticket_texts.h"

#include "core/name_tables.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/vb.h"
#include "shell/output_device.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"

namespace numaris::tickets {

namespace {

// Cuts blanks and NUL characters on the right only; leading blanks stay, unlike with trimmed().
QString trimmedRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && (s.at(n - 1) == u' ' || s.at(n - 1) == QChar(0))) --n;
    return s.left(n);
}

// The ticket term of the lists: "Schein", in syndicate commands the member or syndicate word.
QString ticketTerm() {
    return core::GetSyndicateTerm(false).trimmed();
}

}  // namespace

void GetAddressFields(QString& name, QString& street, QString& land, QString& postCode, QString& town) {
    const State& t = state();
    if (t.MemberMode) {
        const MemberRecord& m = t.CurrentMemberRecord;
        name = rt::getFixed(m.Name);
        street = rt::getFixed(m.Street);
        land = rt::getFixed(m.Land);
        postCode = rt::getFixed(m.PostCode);
        town = rt::getFixed(m.Town);
    } else {
        const TicketNameRecord& r = t.CurrentTicketRecord;
        name = rt::getFixed(r.Name);
        street = rt::getFixed(r.Street);
        land = rt::getFixed(r.Land);
        postCode = rt::getFixed(r.PostCode);
        town = rt::getFixed(r.Town);
    }
}

void GetBankFields(QString& phone, QString& bank, QString& bankCode, QString& account) {
    const State& t = state();
    if (t.MemberMode) {
        const MemberRecord& m = t.CurrentMemberRecord;
        phone = rt::getFixed(m.Phone);
        bank = rt::getFixed(m.Bank);
        bankCode = rt::getFixed(m.BankCode);
        account = rt::getFixed(m.Account);
    } else {
        const TicketNameRecord& r = t.CurrentTicketRecord;
        phone = rt::getFixed(r.Phone);
        bank = rt::getFixed(r.Bank);
        bankCode = rt::getFixed(r.BankCode);
        account = rt::getFixed(r.Account);
    }
}

namespace {

// The parts of an address that hold something, joined by ", ": an empty street or town adds no
// empty place, and a country mark without post code and town stands for nothing.
QString joinedAddress(const QString& name, const QString& street, const QString& land,
                      const QString& postCode, const QString& town) {
    QStringList parts;
    for (const QString& part : {name.trimmed(), street.trimmed()})
        if (!part.isEmpty()) parts << part;
    // Land and post code run together without a blank: "D", "50667" and "Köln" give "D50667 Köln".
    // The outer trim drops the blank that a town alone would start with.
    if (!postCode.trimmed().isEmpty() || !town.trimmed().isEmpty())
        parts << (land.trimmed() + postCode.trimmed() + u' ' + town.trimmed()).trimmed();
    return parts.join(QStringLiteral(", "));
}

}  // namespace

void BuildAddressLine() {
    State& t = state();
    QString name, street, land, postCode, town;
    GetAddressFields(name, street, land, postCode, town);
    t.AddressName = name.trimmed();
    t.TicketStreet = street.trimmed();
    // Not trimmed as a whole, unlike the part in joinedAddress: with all three fields empty this
    // is a single blank, not an empty text.
    t.TicketTownLine = land.trimmed() + postCode.trimmed() + u' ' + town.trimmed();
    core::state().TicketAddressLine = joinedAddress(name, street, land, postCode, town);
}

void FormatAddressLine(int16_t build, QString& text) {
    if (build == 0) return;
    QString name, street, land, postCode, town;
    GetAddressFields(name, street, land, postCode, town);
    text = joinedAddress(name, street, land, postCode, town);
    auto& c = core::state();
    if (c.TicketTitleStale) {
        // Cleared before the rebuild, so one stale mark leads to one rebuild; build 0 returns
        // earlier and leaves it pending.
        c.TicketTitleStale = false;
        BuildAddressLine();
        FormatTicketTitle(c.TicketNumberText);
    }
}

void FormatTicketTitle(const QString& numberText) {
    State& t = state();
    const TicketNameRecord& r = t.CurrentTicketRecord;
    int nameWidth = 22, streetWidth = 22, townWidth = 17;
    if (!core::state().WideLayout && !core::state().SyndicateCommand) {
        static constexpr int kWidths[5][3] = {
            {18, 18, 15}, {18, 17, 15}, {18, 17, 14}, {17, 17, 14}, {16, 17, 14}};
        // Each further digit of the number takes one character from the address: the row sums run
        // 51, 50, 49, 48, 47 for one to five digits. "123" has d = 3, so row 2 gives 18, 17 and
        // 14. An empty text uses row 0, one of more than five characters stays at row 4.
        const int d = static_cast<int>(numberText.size());
        const int row = d <= 1 ? 0 : (d >= 5 ? 4 : d - 1);
        nameWidth = kWidths[row][0];
        streetWidth = kWidths[row][1];
        townWidth = kWidths[row][2];
    }
    const bool syndicate = t.SyndicateTicket;
    QString title = syndicate ? QStringLiteral("Tipp-Gem.") : QStringLiteral("Schein");
    title += rt::Str(static_cast<long long>(rt::Val(numberText)));
    const QString address = joinedAddress(
        rt::Left(rt::getFixed(r.Name), nameWidth), rt::Left(rt::getFixed(r.Street), streetWidth),
        rt::getFixed(r.Land), rt::getFixed(r.PostCode), rt::Left(rt::getFixed(r.Town), townWidth));
    if (!address.isEmpty()) title += (syndicate ? QStringLiteral(": ") : QStringLiteral(" für ")) + address;
    t.TicketTitle = title;
}

void FormatTicketLine(int32_t n, QString& text) {
    // Loading replaces the current ticket record, so a caller that still needs another ticket must
    // load that one again.
    LoadTicket(n, -1);
    QString name, street, land, postCode, town;
    GetAddressFields(name, street, land, postCode, town);
    const QString separator = rt::Space(15) + QChar(13) + u' ';
    text = ticketTerm() + rt::Str(static_cast<long long>(n)) + separator + trimmedRight(name) + separator +
           trimmedRight(street) + separator + trimmedRight(postCode) + u' ' + trimmedRight(town);
}

void PrintTicketAddress() {
    QString name, street, land, postCode, town;
    GetAddressFields(name, street, land, postCode, town);
    const QString indent = rt::Space(core::state().GraphicOutput ? 14 : 6);
    auto& line = shell::state().OutputLine;
    shell::PrintLine(line, 0, indent + trimmedRight(name));
    shell::PrintLine(line, 0, indent + trimmedRight(street));
    shell::PrintLine(line, 0, QString());
    shell::PrintLine(line, 0,
                     indent + trimmedRight(land) + trimmedRight(postCode) + u' ' + trimmedRight(town));
}

void ConvertToOem(QString& text) {
    if (text.isEmpty()) return;
    // "ä" is byte 0x84 in code page 850, which Windows-1252 reads as "„", so that is the character
    // kept in memory. ConvertToAnsi goes the same way back.
    text = rt::fromCp1252(rt::toCp850(text));
}

void ConvertToAnsi(QString& text) {
    if (text.isEmpty()) return;
    text = rt::fromCp850(rt::toCp1252(text));
}

}  // namespace numaris::tickets
