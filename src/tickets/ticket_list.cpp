#include "tickets/ticket_list.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

#include "core/listing_titles.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "runtime/vb.h"
#include "shell/command_map.h"
#include "shell/state.h"
#include "tickets/state.h"
#include "tickets/ticket_records.h"
#include "tickets/ticket_texts.h"

namespace numaris::tickets {

namespace {

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == QChar())) --end;
    return text.left(end);
}

QString cut(const QString& text, int width) {
    return text.leftJustified(width, u' ', true);
}

}  // namespace

ListColumnWidths listColumnWidths(bool wide, bool printer) {
    if (wide) return {22, 22, 17, 20};
    if (printer) return {15, 15, 12, 13};
    return {19, 19, 15, 15};
}

FolderState ticketFolderState(int32_t n) {
    const QString name = QString::number(n).rightJustified(5, u'0').right(5);
    const QString base = rt::dataFolder();
    const QFileInfo info(base + u'/' + name);
    if (info.isDir()) return FolderState::Exists;
    if (info.exists()) return FolderState::Unknown;
    // Only a folder that can be read and lacks the ticket's folder says the ticket is gone.
    QDir dir(base);
    if (!dir.exists() || !dir.isReadable()) return FolderState::Unknown;
    return FolderState::Missing;
}

bool TicketListSelection::wholeRange() const {
    return first == 1 && last == core::state().HighestTicketNumber;
}

TicketListSelection SelectTicketListEntries(int32_t n, const QString& typed, bool selectList,
                                            bool numberOnly) {
    State& t = state();
    auto& c = core::state();
    const auto& sh = shell::state();
    const auto& map = shell::commandMap();
    const bool ticketLevel = !t.MemberMode;
    TicketListSelection list;
    int prefix = 10;
    if (!selectList && n != 0 && !(t.MemberMode && (map.MemberListCommand || map.OpenPaymentsCommand))) {
        list.first = list.last = n;
    } else {
        list.first = 1;
        list.last = c.HighestTicketNumber;
        const bool alle = typed.compare(QStringLiteral("Alle"), Qt::CaseInsensitive) == 0;
        if (ticketLevel && !typed.isEmpty() && typed[0].unicode() > 64 &&
            !(alle && (sh.CommandId == 6004 || numberOnly))) {
            list.nameFilter = true;
            list.lowerKey = typed.toUpper();
            list.upperKey = list.lowerKey;
            const qsizetype k = list.upperKey.size() - 1;
            list.upperKey[k] = QChar(static_cast<char16_t>(list.upperKey[k].unicode() + 1));
            prefix = static_cast<int>(typed.size());
        }
    }
    OpenTicketNameFile();
    for (int32_t i = list.first; i <= list.last; ++i) {
        LoadTicket(i, -1);
        bool taken = t.RecordValid;
        if (taken && sh.SyndicateCommand && ticketLevel) taken = t.SyndicateTicket;
        if (taken && map.OpenPaymentsCommand) taken = t.OpenCharge;
        const FolderState folder = ticketLevel ? ticketFolderState(i) : FolderState::Exists;
        const bool isN = ticketLevel && i == n;
        if ((taken && folder != FolderState::Missing) || isN) {
            list.highestMet = i;
            QString name, street, land, postCode, town;
            GetAddressFields(name, street, land, postCode, town);
            const QString key = name.left(prefix).toUpper();
            if (!list.nameFilter || (key >= list.lowerKey && key < list.upperKey)) {
                list.keys.push_back(key);
                list.order.push_back(i);
            }
        } else if (taken && folder == FolderState::Missing) {
            t.CurrentTicketRecord.Marker = 0;
            PutTicketRecord(i);
        }
        if (isN && (!taken || folder == FolderState::Missing)) {
            c.TicketTitleStale = true;
            SaveTicket(n);
        }
    }
    return list;
}

void SortTicketList(TicketListSelection& list) {
    std::vector<size_t> idx(list.order.size());
    std::iota(idx.begin(), idx.end(), size_t{0});
    std::sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        const int k = QString::compare(list.keys[a], list.keys[b], Qt::CaseSensitive);
        return k != 0 ? k < 0 : list.order[a] < list.order[b];
    });
    TicketListSelection sorted = list;
    for (size_t j = 0; j < idx.size(); ++j) {
        sorted.order[j] = list.order[idx[j]];
        sorted.keys[j] = list.keys[idx[j]];
    }
    list = std::move(sorted);
}

QString listEntryText(const ListColumnWidths& w) {
    QString name, street, land, postCode, town, phone, bank, bankCode, account;
    GetAddressFields(name, street, land, postCode, town);
    GetBankFields(phone, bank, bankCode, account);
    return cut(name, w.name) + QStringLiteral(", ") + cut(street, w.street) + QStringLiteral(", ") +
           rightTrimmed(land) + rightTrimmed(postCode) + QStringLiteral(" ") + cut(town, w.town) +
           QStringLiteral(", ") + cut(phone, w.phone);
}

QString lockEntryText() {
    return rt::Space(7) + rightTrimmed(rt::getFixed(state().CurrentTicketRecord.LockOwner));
}

QString listEntryLine(int32_t number, bool current, bool printer, const QString& text, const QString& boldOn,
                      const QString& boldOff) {
    QString line = QString((current && !printer) ? u'*' : u' ') + QString::number(number).rightJustified(5) +
                   u' ' + text;
    if (printer) line = boldOn + rightTrimmed(line) + boldOff;
    return line;
}

QString listHeadLine(bool lockList, int charsPerLine) {
    QString h = core::GetLockedListHeader();
    if (lockList)
        h += rt::Space(20) + QStringLiteral(" (") + QStringLiteral("Registrierte Anzahl Benutzer:") +
             rt::Str(static_cast<long long>(core::state().UserCount)) + QStringLiteral(")");
    if (h.size() < charsPerLine) h = h.leftJustified(charsPerLine);
    return h;
}

int EntryLineCount(const EntryLineInputs& in) {
    // Every entry on a page of its own.
    if (in.newPagePerTicket && !in.openPayments) return in.pageLastLine;
    int n = 0;
    if (in.oneLine) {
        n = 1;
    } else if (in.contentsMode) {
        n = 3;
    } else if (!in.syndicateCommand) {
        n = 2 * in.gameFormCount + 1;
    } else {
        const int f = in.syndicateForms, t = in.syndicateTypes;
        if (in.openPayments) {
            n = 2;
        } else {
            n = f + 5;
            if (in.memberLevel)
                n += 1;
            else
                n += in.wide ? 1 : 2;
            const int k = in.wide ? 3 : 2;
            if (k < t) n += in.memberLevel ? 2 * f : f;
            n += k < t ? 4 : 3;
            n += f - ((in.memberLevel || in.germanState) ? 1 : 0);
        }
    }
    if (!in.memberLevel) {
        if (in.germanState && !in.syndicateCommand && !in.oneLine && !(in.contentsMode && !in.spiraleCurrent))
            n -= 1;
        if (!in.oneLine) {
            n += 1;
            if (in.listMode && !in.syndicateCommand) n += 1;
        }
    }
    if (in.printer) n += 1;
    return n;
}

void LowerHighestTicketNumber(const TicketListSelection& list) {
    auto& c = core::state();
    if (c.ContinueFlag != -1 || shell::state().SyndicateCommand || !list.wholeRange()) return;
    if (list.highestMet > 0 && list.highestMet < c.HighestTicketNumber) SetTicketCount(-1, list.highestMet);
}

}  // namespace numaris::tickets
