#include "draws/caches.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "core/calendar.h"
#include "core/game.h"
#include "core/state.h"
#include "draws/history_records.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "shell/output_levels.h"

namespace numaris::draws {

namespace {

constexpr int16_t kDrawCacheFileNo = 15;
constexpr int16_t kPayoutCacheFileNo = 16;
constexpr int kPayoutSetBytes = 7 * 4;
constexpr int kCacheWriteAttempts = 3;

int drawLength() {
    return std::clamp<int>(core::state().DrawnNumberCount, 0, 7);
}
int drawsPerWeek() {
    return core::state().DoubleDrawGame ? 2 : 1;
}

QString cacheName(const QString& kind, QChar first) {
    const QString name = core::GetDataFileName(kind);
    return name.isEmpty() ? QString() : first + name.mid(1);
}

// Records 3 .. count + 2 of an open history file in one read; records past its end are zeros.
QByteArray readHistoryRecords(int fileNumber, int recordLength, int32_t count) {
    QByteArray bytes(static_cast<qsizetype>(std::max(count, 0)) * recordLength, '\0');
    rt::RecordFile* f = rt::FileTable::instance().file(fileNumber);
    if (!f || count <= 0) return bytes;
    f->flush();
    QFile in(f->path());
    if (!in.open(QIODevice::ReadOnly) || !in.seek(2LL * recordLength)) return bytes;
    const QByteArray read = in.read(bytes.size());
    std::memcpy(bytes.data(), read.constData(), static_cast<size_t>(read.size()));
    return bytes;
}

// Whole weeks of a cache file of `length` bytes with `unit` bytes a draw: two-draw games count two
// draws a week, halves rounded to the even neighbour.
int64_t cacheWeeks(int64_t length, int unit) {
    if (unit <= 0) return 0;
    const int64_t draws = length / unit;
    if (drawsPerWeek() == 1) return draws;
    return static_cast<int64_t>(rt::RoundHalfEven(static_cast<double>(draws) / 2.0));
}

uint8_t superzahlOf(const HisRecord& r, int draw) {
    if (r.Marker != kDrawMarker) return 0;
    const int digits = draw == 0 ? r.SuperzahlDigits & 0xff : (r.SuperzahlDigits >> 8) & 0xff;
    return static_cast<uint8_t>(digits);
}

void setWeekMasks(int32_t week, const HisRecord& r) {
    auto& d = serviceState();
    const auto& c = core::state();
    const int n = drawLength();
    for (int k = 0; k < drawsPerWeek(); ++k) {
        const size_t i =
            static_cast<size_t>(week) * static_cast<size_t>(drawsPerWeek()) + static_cast<size_t>(k);
        const qsizetype at = static_cast<qsizetype>(i) * n;
        if (i >= d.DrawMasks.size() || at + n > d.DrawHistoryString.size()) return;
        d.DrawMasks[i] = drawMaskOf(reinterpret_cast<const uint8_t*>(d.DrawHistoryString.constData() + at), n,
                                    c.NumbersPerGame, c.HighestNumber, superzahlOf(r, k));
    }
}

// The masks of every draw of DrawHistoryString, the Superzahl digits from the history records.
void buildMasks(const QByteArray& records) {
    auto& d = serviceState();
    const int n = drawLength();
    const int perWeek = drawsPerWeek();
    const int64_t draws = n > 0 ? d.DrawHistoryString.size() / n : 0;
    d.DrawMasks.assign(static_cast<size_t>(draws), DrawMask{});
    const int64_t weeks = draws / perWeek;
    for (int64_t w = 0; w < weeks; ++w) {
        HisRecord r{};
        const qsizetype at = static_cast<qsizetype>(w) * kHisRecordLength;
        if (at + kHisRecordLength <= records.size()) std::memcpy(&r, records.constData() + at, sizeof r);
        setWeekMasks(static_cast<int32_t>(w), r);
    }
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    return rt::rebuildFile(path, [&bytes](const QString& temp) {
        QFile out(temp);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() &&
               out.flush();
    });
}

// The era boundary of classes 6 and 7 as a payout record number; 0 = none.
int64_t payoutClassBoundary() {
    const auto& c = core::state();
    const auto& d = serviceState();
    if (!c.GermanStateActive) return 0;
    return static_cast<int64_t>(core::GetAbsWeek(c.DoubleDrawGame ? 95 : 91, d.QuoFirstYear, 49)) -
           d.QuoFirstWeek + 3;
}

void appendPayouts(int16_t marker, const int32_t* payoutsA, const int32_t* payoutsB, int64_t record) {
    const auto& c = core::state();
    auto& d = serviceState();
    const bool present = marker == kDrawMarker;
    const int32_t before = d.PayoutHistoryPos;
    AppendPayoutSet(payoutsA, present);
    if (c.WednesdayDraw && c.DoubleDrawGame) AppendPayoutSet(payoutsB, present);
    if (record >= payoutClassBoundary()) return;
    for (int32_t set = before; set + 7 <= d.PayoutHistoryPos; set += 7)
        d.PayoutHistory[static_cast<size_t>(set) + 5] = d.PayoutHistory[static_cast<size_t>(set) + 6] = 0;
}

}  // namespace

QString drawCacheName() {
    return cacheName(QStringLiteral("HIS"), u'C');
}

QString payoutCacheName() {
    return cacheName(QStringLiteral("QUO"), u'Q');
}

void LoadHisCache() {
    auto& d = serviceState();
    auto& c = core::state();
    d.DrawCachePath = rt::resolvePath(drawCacheName());
    d.DrawCacheFileNumber = kDrawCacheFileNo;
    QByteArray cache;
    {
        QFile f(d.DrawCachePath);
        if (!d.DrawCachePath.isEmpty() && f.open(QIODevice::ReadOnly)) cache = f.readAll();
    }
    c.LastFileLength = cache.size();
    const int n = drawLength();
    const int32_t weeks = std::max(d.HisDrawCount, 0);
    if (!cache.isEmpty() && !d.ForceCacheRebuild && cacheWeeks(cache.size(), n) == weeks) {
        // A cache of a few bytes more or less still fits; only the draws of the history are kept, so
        // that the last draw is the history's last.
        cache.resize(static_cast<qsizetype>(weeks) * n * drawsPerWeek(), '\0');
        d.DrawHistoryString = cache;
        buildMasks(readHistoryRecords(kHisFileNo, kHisRecordLength, weeks));
    } else {
        RebuildDrawCache();
    }
    LoadPreviousDraw();
}

void RebuildDrawCache() {
    auto& d = serviceState();
    const int n = drawLength();
    const int perWeek = drawsPerWeek();
    const int32_t weeks = std::max(d.HisDrawCount, 0);
    const QByteArray records = readHistoryRecords(kHisFileNo, kHisRecordLength, weeks);
    d.DrawHistoryString = QByteArray(static_cast<qsizetype>(weeks) * n * perWeek, '\0');
    char* out = d.DrawHistoryString.data();
    for (int32_t w = 0; w < weeks; ++w) {
        HisRecord r{};
        std::memcpy(&r, records.constData() + static_cast<qsizetype>(w) * kHisRecordLength, sizeof r);
        if (r.Marker == kDrawMarker) {
            std::memcpy(out, r.DrawA, static_cast<size_t>(n));
            if (perWeek == 2) std::memcpy(out + n, r.DrawB, static_cast<size_t>(n));
        }
        out += n * perWeek;
        shell::processPendingEvents();
    }
    buildMasks(records);
    // Written whole and at its exact length, so a longer old file does not force the next rebuild.
    writeWhole(d.DrawCachePath, d.DrawHistoryString);
}

void LoadPreviousDraw() {
    auto& d = serviceState();
    d.PreviousDrawLength = static_cast<int16_t>(drawLength() * drawsPerWeek());
    d.PreviousDrawNumbers.assign(static_cast<size_t>(d.PreviousDrawLength) + 1, 0);
    const qsizetype from = std::max<qsizetype>(d.DrawHistoryString.size() - d.PreviousDrawLength, 0);
    for (qsizetype i = from, k = 1; i < d.DrawHistoryString.size() && k <= d.PreviousDrawLength; ++i, ++k)
        d.PreviousDrawNumbers[static_cast<size_t>(k)] = static_cast<uint8_t>(d.DrawHistoryString.at(i));
}

void PatchDrawCache(int32_t record) {
    auto& d = serviceState();
    const int n = drawLength();
    const int perWeek = drawsPerWeek();
    if (record < 3 || n == 0) return;
    const HisRecord& r = d.CurrentHisRecord;
    QByteArray text(reinterpret_cast<const char*>(r.DrawA), n);
    if (perWeek == 2) text += QByteArray(reinterpret_cast<const char*>(r.DrawB), n);
    const qsizetype end = static_cast<qsizetype>(record - 2) * n * perWeek;
    if (d.DrawHistoryString.size() < end) d.DrawHistoryString.resize(end, '\0');
    std::memcpy(d.DrawHistoryString.data() + end - text.size(), text.constData(),
                static_cast<size_t>(text.size()));
    d.DrawMasks.resize(static_cast<size_t>(d.DrawHistoryString.size() / n));
    setWeekMasks(record - 3, r);
    LoadPreviousDraw();
    writeWhole(d.DrawCachePath, d.DrawHistoryString);
}

void PatchDrawSuperzahl(int32_t record) {
    const auto& d = serviceState();
    if (d.DrawCacheFileNumber == 0 || record < 3) return;
    setWeekMasks(record - 3, d.CurrentHisRecord);
}

void ForgetCaches() {
    auto& d = serviceState();
    d.DrawCacheFileNumber = d.PayoutCacheFileNumber = 0;
    d.DrawCacheOpen = false;
    d.DrawHistoryString.clear();
    d.DrawMasks.clear();
    d.PreviousDrawNumbers.assign(1, 0);
    d.PreviousDrawLength = 0;
    d.PayoutHistory.clear();
    d.PayoutHistoryPos = 0;
}

void DropDrawCache() {
    const QString path = rt::resolvePath(drawCacheName());
    if (!path.isEmpty()) rt::deleteFile(path);
}

void DropPayoutCache() {
    const QString path = rt::resolvePath(payoutCacheName());
    if (!path.isEmpty()) rt::deleteFile(path);
}

void ClearCachedDraw(int32_t record) {
    auto& d = serviceState();
    if (d.DrawCacheFileNumber == 0) {
        DropDrawCache();
        return;
    }
    const int perWeek = drawsPerWeek();
    const qsizetype length = static_cast<qsizetype>(drawLength()) * perWeek;
    const qsizetype at = static_cast<qsizetype>(record - 3) * length;
    if (record < 3 || at + length > d.DrawHistoryString.size()) return;
    std::memset(d.DrawHistoryString.data() + at, 0, static_cast<size_t>(length));
    for (int k = 0; k < perWeek; ++k) {
        const size_t i =
            static_cast<size_t>(record - 3) * static_cast<size_t>(perWeek) + static_cast<size_t>(k);
        if (i < d.DrawMasks.size()) d.DrawMasks[i] = DrawMask{};
    }
    LoadPreviousDraw();
    writeWhole(d.DrawCachePath, d.DrawHistoryString);
}

void ClearCachedPayouts(int32_t record) {
    auto& d = serviceState();
    const auto& c = core::state();
    if (d.PayoutCacheFileNumber == 0) {
        DropPayoutCache();
        return;
    }
    const int64_t place = c.DoubleDrawGame ? 2LL * record - 5 : record - 2LL;
    const size_t sets = c.WednesdayDraw && c.DoubleDrawGame ? 2 : 1;
    if (record < 3 || place < 1) return;
    const size_t at = static_cast<size_t>(place - 1) * 7;
    if (at + 7 * sets > d.PayoutHistory.size()) return;
    std::fill_n(d.PayoutHistory.begin() + static_cast<qsizetype>(at), 7 * sets, 0);
    TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, kPayoutCacheFileNo, false);
}

void SizePayoutHistory() {
    auto& d = serviceState();
    if (d.QuoCount <= 0) {
        core::state().ContinueFlag = 0;
        return;
    }
    d.PayoutHistory.resize(static_cast<size_t>(d.QuoCount) * 7 * static_cast<size_t>(drawsPerWeek()), 0);
}

void OpenQuoCacheFile() {
    auto& d = serviceState();
    d.PayoutCachePath = rt::resolvePath(payoutCacheName());
    d.PayoutCacheFileNumber = kPayoutCacheFileNo;
    const QFileInfo info(d.PayoutCachePath);
    core::state().LastFileLength = !d.PayoutCachePath.isEmpty() && info.isFile() ? info.size() : 0;
}

void LoadQuoCache() {
    auto& d = serviceState();
    auto& c = core::state();
    if (d.QuoCount <= 0) {
        SizePayoutHistory();
        c.ContinueFlag = -1;  // no payout weeks: nothing to cache
        return;
    }
    SizePayoutHistory();
    OpenQuoCacheFile();
    const int64_t length = c.LastFileLength;
    const bool fits =
        length != 0 && cacheWeeks(length, kPayoutSetBytes) == d.QuoCount && !d.ForceCacheRebuild;
    // A cache that cannot be read is rebuilt as one that does not fit.
    if (fits && TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, kPayoutCacheFileNo, true)) return;
    RebuildQuoCache();
    TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, kPayoutCacheFileNo, false);
}

void RebuildQuoCache() {
    auto& d = serviceState();
    const auto& c = core::state();
    const int length = c.WednesdayDraw ? kQuoRecordABLength : kQuoRecordLength;
    const int32_t weeks = std::max(d.QuoCount, 0);
    const QByteArray records = readHistoryRecords(kQuoFileNo, length, weeks);
    d.PayoutHistoryPos = 0;
    for (int32_t w = 0; w < weeks; ++w) {
        const char* at = records.constData() + static_cast<qsizetype>(w) * length;
        if (c.WednesdayDraw) {
            QuoRecordAB r{};
            std::memcpy(&r, at, sizeof r);
            appendPayouts(r.Marker, r.PayoutsA, r.PayoutsB, w + 3);
        } else {
            QuoRecord r{};
            std::memcpy(&r, at, sizeof r);
            appendPayouts(r.Marker, r.PayoutsA, nullptr, w + 3);
        }
        shell::processPendingEvents();
    }
}

void AppendPayoutSet(const int32_t* payouts, bool present) {
    auto& d = serviceState();
    const size_t at = static_cast<size_t>(std::max(d.PayoutHistoryPos, 0));
    if (at + 7 > d.PayoutHistory.size()) return;
    for (size_t k = 0; k < 7; ++k) d.PayoutHistory[at + k] = present && payouts ? payouts[k] : 0;
    d.PayoutHistoryPos = static_cast<int32_t>(at + 7);
}

void AppendQuoPayouts() {
    const auto& d = serviceState();
    // Without its record number the set is taken as it stands.
    const int64_t unknownRecord = payoutClassBoundary();
    if (core::state().WednesdayDraw)
        appendPayouts(d.CurrentQuoRecordAB.Marker, d.CurrentQuoRecordAB.PayoutsA,
                      d.CurrentQuoRecordAB.PayoutsB, unknownRecord);
    else
        appendPayouts(d.CurrentQuoRecord.Marker, d.CurrentQuoRecord.PayoutsA, nullptr, unknownRecord);
}

void PatchPayoutCache(int32_t record) {
    auto& d = serviceState();
    const auto& c = core::state();
    if (record < 3) return;
    SizePayoutHistory();
    if (d.QuoCount <= 0) {
        core::state().ContinueFlag = -1;
        return;
    }
    const int64_t place = c.DoubleDrawGame ? 2LL * record - 5 : record - 2LL;
    d.PayoutHistoryPos = static_cast<int32_t>(place * 7 - 7);
    // Classes 6 and 7 before the class change stay 0, as the rebuild gives them.
    if (c.WednesdayDraw)
        appendPayouts(d.CurrentQuoRecordAB.Marker, d.CurrentQuoRecordAB.PayoutsA,
                      d.CurrentQuoRecordAB.PayoutsB, record);
    else
        appendPayouts(d.CurrentQuoRecord.Marker, d.CurrentQuoRecord.PayoutsA, nullptr, record);
    TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, kPayoutCacheFileNo, false);
}

bool TransferPayoutCache(const QString& path, std::vector<int32_t>& array, int16_t /*fileNumber*/,
                         bool read) {
    const qsizetype size = static_cast<qsizetype>(array.size()) * 4;
    if (read) {
        QFile in(path);
        if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) return false;
        QByteArray bytes = in.read(size);
        bytes.resize(size, '\0');
        for (size_t i = 0; i < array.size(); ++i)
            array[i] = qFromLittleEndian<int32_t>(bytes.constData() + static_cast<qsizetype>(i) * 4);
        return true;
    }
    QByteArray bytes(size, '\0');
    for (size_t i = 0; i < array.size(); ++i)
        qToLittleEndian<int32_t>(array[i], bytes.data() + static_cast<qsizetype>(i) * 4);
    // A write that keeps failing ends here; the next load rebuilds the cache in any case.
    for (int attempt = 0; attempt < kCacheWriteAttempts; ++attempt)
        if (writeWhole(path, bytes)) return true;
    return false;
}

void GetDataBasisText(QString& text, int32_t fromIndex, int32_t toIndex) {
    auto& c = core::state();
    const auto& d = serviceState();
    int64_t count = static_cast<int64_t>(toIndex) - fromIndex + 1;
    if (c.DoubleDrawGame) count *= 2;
    if (c.PeriodFromText.isEmpty()) {
        c.PeriodFromText = d.HisFirstWeekText;
        c.PeriodToText = d.HisLastWeekText;
    }
    text = QStringLiteral("Basis:") + u' ' + rt::Format(static_cast<double>(count), QStringLiteral("#,##0")) +
           u' ' + QStringLiteral("Ziehungen") + QStringLiteral(" von ") + c.PeriodFromText +
           QStringLiteral(" bis ") + c.PeriodToText;
}

}  // namespace numaris::draws
