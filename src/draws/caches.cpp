/*
 * Holds the draws and payouts of the history files in memory and mirrors them in cache files, so
 * that a load can skip the rebuild. Beside each cache lies a stamp with checksums of the history
 * records and of the cache bytes; LoadHisCache and LoadQuoCache take a cache only if its stamp
 * fits, and otherwise rebuild it. The patch and clear functions change the arrays and the
 * remembered history records together, then save through writeStamped. All this works on the
 * shared service state: the week counts and game settings must be set and the history files open
 * before a load.
 */
#include "draws/caches.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>
#include <initializer_list>

#include "core/calendar.h"
#include "core/catalogue_files.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "draws/history_records.h"
#include "draws/state.h"
#include "runtime/data_paths.h"
#include "runtime/format.h"
#include "runtime/record_file.h"
#include "shell/output_levels.h"

namespace numaris::draws {

namespace {

constexpr int16_t kDrawCacheFileNo = 15;
constexpr int16_t kPayoutCacheFileNo = 16;
constexpr int kCacheWriteAttempts = 3;
// Four characters without a closing zero, so the tag is copied and compared by its size, not as a
// string.
constexpr char kStampTag[4] = {'N', 'C', 'S', '1'};

// Can be 0; buildMasks and PatchDrawCache check for that before they divide by it.
int drawLength() {
    return std::clamp<int>(core::state().DrawnNumberCount, 0, 7);
}
int drawsPerWeek() {
    return core::state().DoubleDrawGame ? 2 : 1;
}

// Only the first character changes, so a cache and its stamp share the rest of their name. An
// empty name stays empty instead of becoming a single letter.
QString cacheName(const QString& kind, QChar first) {
    const QString name = core::GetDataFileName(kind);
    return name.isEmpty() ? QString() : first + name.mid(1);
}

// Records 3 .. count + 2 of an open history file in one read; records past its end are zeros.
QByteArray readHistoryRecords(int fileNumber, int recordLength, int32_t count) {
    // The result has the full length whatever the read yields, so callers can copy the record of
    // any week below `count` without a check of their own.
    QByteArray bytes(static_cast<qsizetype>(std::max(count, 0)) * recordLength, '\0');
    rt::RecordFile* f = rt::FileTable::instance().file(fileNumber);
    if (!f || count <= 0) return bytes;
    // The file is read through a second handle, which would miss writes still buffered in the open
    // one.
    f->flush();
    QFile in(f->path());
    // Week 0 is record 3, so the two records before it are skipped.
    if (!in.open(QIODevice::ReadOnly) || !in.seek(2LL * recordLength)) return bytes;
    const QByteArray read = in.read(bytes.size());
    std::memcpy(bytes.data(), read.constData(), static_cast<size_t>(read.size()));
    return bytes;
}

// WednesdayDraw selects the layout that holds payouts A and B. RebuildQuoCache and
// PatchPayoutCache choose their record type by the same flag, and the lengths must agree with it.
int payoutRecordLength() {
    return core::state().WednesdayDraw ? kQuoRecordABLength : kQuoRecordLength;
}

// A missing, an unreadable and an empty file all give an empty array, which the loads take as no
// usable cache.
QByteArray readWholeFile(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The stamp beside the cache file at `cachePath`.
QString stampPathOf(const QString& cachePath) {
    if (cachePath.isEmpty()) return {};
    const QFileInfo cache(cachePath);
    return rt::resolvePath(u'K' + cache.fileName().mid(1), cache.absolutePath());
}

// The records of `weeks` history weeks as a load reads them: cut, or padded with zeros.
QByteArray recordsOfWeeks(QByteArray records, int32_t weeks, int length) {
    records.resize(static_cast<qsizetype>(std::max(weeks, 0)) * length, '\0');
    return records;
}

// Record `record` (from 3 on) of the history records a cache stands for becomes `bytes`.
void setCachedRecord(QByteArray& records, int64_t record, const QByteArray& bytes) {
    if (record < 3) return;
    // The size of `bytes` serves as the record length, so it must be one complete record. With 100
    // bytes, record 5 fills bytes 200 to 299; records skipped before it become zeros.
    const qsizetype at = static_cast<qsizetype>(record - 3) * bytes.size();
    if (records.size() < at + bytes.size()) records.resize(at + bytes.size(), '\0');
    std::memcpy(records.data() + at, bytes.constData(), static_cast<size_t>(bytes.size()));
}

// The checksum of a cache's history: its layout, then the records.
uint64_t historySum(std::initializer_list<int64_t> layout, const QByteArray& records) {
    // Layout values go in first, so equal records read under another number count or draw count
    // give another sum and the cache is rebuilt. Each value enters as eight little-endian bytes,
    // which makes the sum independent of the machine's byte order.
    uint64_t sum = cacheChecksum(nullptr, 0);
    for (const int64_t value : layout) {
        char bytes[8];
        qToLittleEndian<int64_t>(value, bytes);
        sum = cacheChecksum(bytes, 8, sum);
    }
    return cacheChecksum(records.constData(), records.size(), sum);
}

uint64_t drawHistorySum(int32_t weeks, const QByteArray& records) {
    return historySum({weeks, kHisRecordLength, drawLength(), drawsPerWeek()}, records);
}

int64_t payoutClassBoundary();

// The class boundary is part of the layout because the cached payouts of classes 6 and 7 depend on
// it: when it moves, the old cache must no longer fit.
uint64_t payoutHistorySum(int32_t weeks, const QByteArray& records) {
    return historySum({weeks, payoutRecordLength(), drawsPerWeek(), core::state().WednesdayDraw ? 1 : 0,
                       payoutClassBoundary()},
                      records);
}

// The length is checked before the bytes are taken as a CacheStamp. The fields then tie the stamp
// to the week count, to the history and to the cache bytes; the sum over the cache is worked out
// only if the rest agrees.
bool stampFits(const QString& stampPath, int32_t weeks, uint64_t historyChecksum, const QByteArray& cache) {
    const QByteArray bytes = readWholeFile(stampPath);
    if (bytes.size() != static_cast<qsizetype>(sizeof(CacheStamp))) return false;
    const auto stamp = rt::recordFromBytes<CacheStamp>(bytes);
    return std::memcmp(stamp.Tag, kStampTag, sizeof kStampTag) == 0 && stamp.Weeks == weeks &&
           stamp.HistorySum == historyChecksum && stamp.CacheLength == cache.size() &&
           stamp.CacheSum == cacheChecksum(cache.constData(), cache.size());
}

// True when no stamp is left at `stampPath` (a folder there is never read as one).
bool removeStamp(const QString& stampPath) {
    if (stampPath.isEmpty()) return false;
    const QFileInfo info(stampPath);
    // exists() is false for a link whose target is gone, so isSymLink is asked too; such a link
    // still has to be removed.
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isDir()) return true;
    return QFile::remove(stampPath);
}

uint8_t superzahlOf(const HisRecord& r, int draw) {
    if (r.Marker != kDrawMarker) return 0;
    // Both digits share one field: the low byte belongs to draw 0, the next to draw 1. A value of
    // 0x0305 gives 5 and 3.
    const int digits = draw == 0 ? r.SuperzahlDigits & 0xff : (r.SuperzahlDigits >> 8) & 0xff;
    return static_cast<uint8_t>(digits);
}

// `week` counts from 0. The numbers come from DrawHistoryString and only the Superzahl from `r`,
// so the string must hold the week's numbers, and DrawMasks its size, before this is called.
void setWeekMasks(int32_t week, const HisRecord& r) {
    auto& d = serviceState();
    const auto& c = core::state();
    const int n = drawLength();
    for (int k = 0; k < drawsPerWeek(); ++k) {
        // Draws lie week by week: with two draws a week, week 4 has the masks 8 and 9.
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
    // An incomplete draw at the end of the string is not counted, and a draw length of 0 gives no
    // masks instead of a division by zero.
    const int64_t draws = n > 0 ? d.DrawHistoryString.size() / n : 0;
    d.DrawMasks.assign(static_cast<size_t>(draws), DrawMask{});
    const int64_t weeks = draws / perWeek;
    for (int64_t w = 0; w < weeks; ++w) {
        HisRecord r{};
        const qsizetype at = static_cast<qsizetype>(w) * kHisRecordLength;
        // A week past the end of the records keeps the zeroed `r`, which gives a Superzahl of 0.
        if (at + kHisRecordLength <= records.size()) std::memcpy(&r, records.constData() + at, sizeof r);
        setWeekMasks(static_cast<int32_t>(w), r);
    }
}

bool writeWhole(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return false;
    return rt::rebuildFile(path, [&bytes](const QString& temp) {
        QFile out(temp);
        // A short write or a failed flush counts as a failure, so an incomplete temporary file is
        // not reported as good.
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() &&
               out.flush();
    });
}

// The one report of a cache file that could not be written. It is left without its stamp, so the
// next load rebuilds it from the history; what wrote the history goes on.
void reportCacheWriteFailure(const QString& cachePath) {
    auto& c = core::state();
    const int16_t continueFlag = c.ContinueFlag;
    core::SetRecordFileMessage(cachePath, rt::RecordOp::Write, 57);
    c.MessageLines[4] = QStringLiteral("Sie wird beim nächsten Laden aus der Historie neu aufgebaut.");
    core::ShowMessage(-1, 4, QStringLiteral("FEHLER"), 0, 2, -1);
    c.ContinueFlag = continueFlag;
}

// The stamp goes first, then the cache is written, then its new stamp: a cache stopped half-way has
// none. A failure is reported.
void writeStamped(const QString& cachePath, const std::function<bool()>& writeCache, const QByteArray& cache,
                  int32_t weeks, uint64_t historyChecksum) {
    if (cachePath.isEmpty()) return;
    const QString stampPath = stampPathOf(cachePath);
    // If the old stamp cannot be removed, the cache is not written at all and the failure is
    // reported.
    bool written = removeStamp(stampPath) && writeCache();
    if (written) {
        CacheStamp stamp{};
        std::memcpy(stamp.Tag, kStampTag, sizeof kStampTag);
        stamp.Weeks = weeks;
        stamp.HistorySum = historyChecksum;
        // Length and sum come from the array in memory, not from the file, so `cache` must hold
        // exactly the bytes that `writeCache` writes.
        stamp.CacheLength = cache.size();
        stamp.CacheSum = cacheChecksum(cache.constData(), cache.size());
        written = writeWhole(stampPath, rt::recordToBytes(stamp));
    }
    if (!written) reportCacheWriteFailure(cachePath);
}

void saveDrawCache() {
    auto& d = serviceState();
    const int32_t weeks = std::max(d.HisDrawCount, 0);
    // The sum must cover exactly `weeks` records, as LoadHisCache sums them; one record more or
    // less and the stamp would not fit at the next load.
    const uint64_t sum = drawHistorySum(weeks, recordsOfWeeks(d.DrawCacheRecords, weeks, kHisRecordLength));
    writeStamped(
        d.DrawCachePath, [&d] { return writeWhole(d.DrawCachePath, d.DrawHistoryString); },
        d.DrawHistoryString, weeks, sum);
}

// Four little-endian bytes per payout, so a set of seven takes 28 bytes. readPayoutBytes is the
// reverse.
QByteArray payoutBytes(const std::vector<int32_t>& array) {
    QByteArray bytes(static_cast<qsizetype>(array.size()) * 4, '\0');
    for (size_t i = 0; i < array.size(); ++i)
        qToLittleEndian<int32_t>(array[i], bytes.data() + static_cast<qsizetype>(i) * 4);
    return bytes;
}

void readPayoutBytes(QByteArray bytes, std::vector<int32_t>& array) {
    // The array sets the size, not the input: missing bytes are read as zeros and surplus ones are
    // dropped.
    bytes.resize(static_cast<qsizetype>(array.size()) * 4, '\0');
    for (size_t i = 0; i < array.size(); ++i)
        array[i] = qFromLittleEndian<int32_t>(bytes.constData() + static_cast<qsizetype>(i) * 4);
}

void savePayoutCache() {
    auto& d = serviceState();
    const int32_t weeks = std::max(d.QuoCount, 0);
    const uint64_t sum =
        payoutHistorySum(weeks, recordsOfWeeks(d.PayoutCacheRecords, weeks, payoutRecordLength()));
    writeStamped(
        d.PayoutCachePath,
        [&d] { return TransferPayoutCache(d.PayoutCachePath, d.PayoutHistory, kPayoutCacheFileNo, false); },
        payoutBytes(d.PayoutHistory), weeks, sum);
}

// `records` must hold at least HisDrawCount full records, since each is copied without a length
// check; both callers get them from readHistoryRecords with that same count.
void rebuildDraws(const QByteArray& records) {
    auto& d = serviceState();
    const int n = drawLength();
    const int perWeek = drawsPerWeek();
    const int32_t weeks = std::max(d.HisDrawCount, 0);
    d.DrawHistoryString = QByteArray(static_cast<qsizetype>(weeks) * n * perWeek, '\0');
    char* out = d.DrawHistoryString.data();
    for (int32_t w = 0; w < weeks; ++w) {
        HisRecord r{};
        std::memcpy(&r, records.constData() + static_cast<qsizetype>(w) * kHisRecordLength, sizeof r);
        // A week without the marker stays all zeros, yet `out` still moves on, so that each week
        // keeps its place.
        if (r.Marker == kDrawMarker) {
            std::memcpy(out, r.DrawA, static_cast<size_t>(n));
            if (perWeek == 2) std::memcpy(out + n, r.DrawB, static_cast<size_t>(n));
        }
        out += n * perWeek;
        shell::processPendingEvents();
    }
    // Must be set before saveDrawCache, which takes the history checksum from it.
    d.DrawCacheRecords = records;
    buildMasks(records);
    // Written whole and at its exact length, with the stamp of these records.
    saveDrawCache();
}

// The era boundary of classes 6 and 7 as a payout record number; 0 = none.
int64_t payoutClassBoundary() {
    const auto& c = core::state();
    const auto& d = serviceState();
    // With 0 no record lies before the boundary, so appendPayouts clears nothing.
    if (!c.GermanStateActive) return 0;
    // Record 3 is the first payout week. If week 49 of the boundary year counts as week 100 and
    // the first payout week is 10, the boundary is record 93.
    return static_cast<int64_t>(core::GetAbsWeek(c.DoubleDrawGame ? 95 : 91, d.QuoFirstYear, 49)) -
           d.QuoFirstWeek + 3;
}

void appendPayouts(int16_t marker, const int32_t* payoutsA, const int32_t* payoutsB, int64_t record) {
    const auto& c = core::state();
    auto& d = serviceState();
    const bool present = marker == kDrawMarker;
    // Remembers where the new sets begin, so that only these are changed below.
    const int32_t before = d.PayoutHistoryPos;
    AppendPayoutSet(payoutsA, present);
    if (c.WednesdayDraw && c.DoubleDrawGame) AppendPayoutSet(payoutsB, present);
    // From the boundary on, classes 6 and 7 keep their payouts; in earlier records they are set to
    // 0.
    if (record >= payoutClassBoundary()) return;
    // Classes 6 and 7 are the entries 5 and 6 of a set. Two sets from position 14 clear 19, 20, 26
    // and 27. If AppendPayoutSet had no room, the position has not moved and the loop does not
    // run.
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

QString drawCacheStampName() {
    return cacheName(QStringLiteral("HIS"), u'K');
}

QString payoutCacheStampName() {
    return cacheName(QStringLiteral("QUO"), u'K');
}

// Passing an earlier result as `sum` carries on from there, so pieces summed one after the other
// give the same value as the joined bytes. The product wraps around at 64 bits, which is defined
// for unsigned values. With length 0 the pointer is not read.
uint64_t cacheChecksum(const char* bytes, int64_t length, uint64_t sum) {
    for (int64_t i = 0; i < length; ++i) {
        sum ^= static_cast<uint8_t>(bytes[i]);
        sum *= 1099511628211ULL;
    }
    return sum;
}

// The cache file itself can stay: without a stamp stampFits returns false, and the next load
// rebuilds it.
void MarkDrawCacheStale() {
    const QString name = drawCacheStampName();
    if (!name.isEmpty()) removeStamp(rt::resolvePath(name));
}

void MarkPayoutCacheStale() {
    const QString name = payoutCacheStampName();
    if (!name.isEmpty()) removeStamp(rt::resolvePath(name));
}

void LoadHisCache() {
    auto& d = serviceState();
    auto& c = core::state();
    d.DrawCachePath = rt::resolvePath(drawCacheName());
    // A number other than 0 marks the cache as loaded; PatchDrawSuperzahl and ClearCachedDraw test
    // it before they touch the arrays.
    d.DrawCacheFileNumber = kDrawCacheFileNo;
    const int32_t weeks = std::max(d.HisDrawCount, 0);
    // The records are needed even when the cache fits: they give the checksum, and the masks take
    // their Superzahl digits from them.
    const QByteArray records = readHistoryRecords(kHisFileNo, kHisRecordLength, weeks);
    const QByteArray cache = readWholeFile(d.DrawCachePath);
    c.LastFileLength = cache.size();
    const qsizetype length = static_cast<qsizetype>(weeks) * drawLength() * drawsPerWeek();
    // Only a cache made from the history as it is now is read: another copy's correction, a write that
    // never reached the cache or a changed byte of the cache all make it be rebuilt.
    if (!cache.isEmpty() && !d.ForceCacheRebuild && cache.size() == length &&
        stampFits(stampPathOf(d.DrawCachePath), weeks, drawHistorySum(weeks, records), cache)) {
        d.DrawHistoryString = cache;
        d.DrawCacheRecords = records;
        buildMasks(records);
    } else {
        rebuildDraws(records);
    }
    LoadPreviousDraw();
}

// Relies on the DrawCachePath set by LoadHisCache; while that is empty, only the memory is rebuilt
// and nothing is written.
void RebuildDrawCache() {
    rebuildDraws(readHistoryRecords(kHisFileNo, kHisRecordLength, std::max(serviceState().HisDrawCount, 0)));
}

void LoadPreviousDraw() {
    auto& d = serviceState();
    d.PreviousDrawLength = static_cast<int16_t>(drawLength() * drawsPerWeek());
    // The numbers count from 1 and entry 0 stays 0. With a history shorter than one week, the
    // remaining entries are 0 as well.
    d.PreviousDrawNumbers.assign(static_cast<size_t>(d.PreviousDrawLength) + 1, 0);
    // The last week is the tail of the string: six numbers and two draws give its last 12 bytes.
    const qsizetype from = std::max<qsizetype>(d.DrawHistoryString.size() - d.PreviousDrawLength, 0);
    for (qsizetype i = from, k = 1; i < d.DrawHistoryString.size() && k <= d.PreviousDrawLength; ++i, ++k)
        d.PreviousDrawNumbers[static_cast<size_t>(k)] = static_cast<uint8_t>(d.DrawHistoryString.at(i));
}

// Takes the week from CurrentHisRecord, which must already hold record `record`. For an added week
// HisDrawCount must be raised beforehand, as saveDrawCache cuts the records to that count.
void PatchDrawCache(int32_t record) {
    auto& d = serviceState();
    const int n = drawLength();
    const int perWeek = drawsPerWeek();
    if (record < 3 || n == 0) return;
    const HisRecord& r = d.CurrentHisRecord;
    QByteArray text(reinterpret_cast<const char*>(r.DrawA), n);
    if (perWeek == 2) text += QByteArray(reinterpret_cast<const char*>(r.DrawB), n);
    // `end` lies just behind the week: record 3 with six numbers and one draw gives 6, so bytes 0
    // to 5 are replaced. If the string is shorter, the weeks in between become zeros.
    const qsizetype end = static_cast<qsizetype>(record - 2) * n * perWeek;
    if (d.DrawHistoryString.size() < end) d.DrawHistoryString.resize(end, '\0');
    std::memcpy(d.DrawHistoryString.data() + end - text.size(), text.constData(),
                static_cast<size_t>(text.size()));
    d.DrawMasks.resize(static_cast<size_t>(d.DrawHistoryString.size() / n));
    // Only now, because the masks are made from the numbers just copied into the string.
    setWeekMasks(record - 3, r);
    LoadPreviousDraw();
    setCachedRecord(d.DrawCacheRecords, record, rt::recordToBytes(r));
    saveDrawCache();
}

void PatchDrawSuperzahl(int32_t record) {
    auto& d = serviceState();
    if (d.DrawCacheFileNumber == 0 || record < 3) return;
    setWeekMasks(record - 3, d.CurrentHisRecord);
    // The cache's bytes stay; its stamp follows the changed record.
    setCachedRecord(d.DrawCacheRecords, record, rt::recordToBytes(d.CurrentHisRecord));
    saveDrawCache();
}

// Clears the memory only; the cache files and stamps stay and can still fit at the next load. The
// file numbers of 0 make the clear functions drop the files instead of patching empty arrays.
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
    d.DrawCacheRecords.clear();
    d.PayoutCacheRecords.clear();
}

void DropDrawCache() {
    // The stamp goes first: a cache file that then cannot be deleted is still not taken by a load.
    MarkDrawCacheStale();
    const QString path = rt::resolvePath(drawCacheName());
    if (!path.isEmpty()) rt::deleteFile(path);
}

void DropPayoutCache() {
    MarkPayoutCacheStale();
    const QString path = rt::resolvePath(payoutCacheName());
    if (!path.isEmpty()) rt::deleteFile(path);
}

void ClearCachedDraw(int32_t record) {
    auto& d = serviceState();
    // With nothing loaded there is no array to correct, so the whole cache goes and the next load
    // rebuilds it.
    if (d.DrawCacheFileNumber == 0) {
        DropDrawCache();
        return;
    }
    const int perWeek = drawsPerWeek();
    const qsizetype length = static_cast<qsizetype>(drawLength()) * perWeek;
    const qsizetype at = static_cast<qsizetype>(record - 3) * length;
    if (record < 3) return;
    // A cleared record is remembered as blanks. If the history file holds anything else there, the
    // stamp does not fit at the next load and the cache is rebuilt.
    setCachedRecord(d.DrawCacheRecords, record, QByteArray(kHisRecordLength, ' '));
    if (at + length <= d.DrawHistoryString.size()) {
        std::memset(d.DrawHistoryString.data() + at, 0, static_cast<size_t>(length));
        for (int k = 0; k < perWeek; ++k) {
            const size_t i =
                static_cast<size_t>(record - 3) * static_cast<size_t>(perWeek) + static_cast<size_t>(k);
            if (i < d.DrawMasks.size()) d.DrawMasks[i] = DrawMask{};
        }
        // The cleared week may be the last one, whose numbers are held separately.
        LoadPreviousDraw();
    }
    saveDrawCache();
}

void ClearCachedPayouts(int32_t record) {
    auto& d = serviceState();
    const auto& c = core::state();
    if (d.PayoutCacheFileNumber == 0) {
        DropPayoutCache();
        return;
    }
    // The number of the week's first set, counted from 1: records 3 and 4 give 1 and 3 for a
    // double draw, 1 and 2 otherwise.
    const int64_t place = c.DoubleDrawGame ? 2LL * record - 5 : record - 2LL;
    const size_t sets = c.WednesdayDraw && c.DoubleDrawGame ? 2 : 1;
    if (record < 3 || place < 1) return;
    setCachedRecord(d.PayoutCacheRecords, record, QByteArray(payoutRecordLength(), ' '));
    const size_t at = static_cast<size_t>(place - 1) * 7;
    // Cleared only if all sets of the week lie inside the array.
    if (at + 7 * sets <= d.PayoutHistory.size())
        std::fill_n(d.PayoutHistory.begin() + static_cast<qsizetype>(at), 7 * sets, 0);
    savePayoutCache();
}

// Existing payouts are kept and new places start as 0. ContinueFlag 0 reports that there are no
// payout weeks; LoadQuoCache and PatchPayoutCache set it back to -1, since for them this is no
// reason to stop.
void SizePayoutHistory() {
    auto& d = serviceState();
    if (d.QuoCount <= 0) {
        core::state().ContinueFlag = 0;
        return;
    }
    d.PayoutHistory.resize(static_cast<size_t>(d.QuoCount) * 7 * static_cast<size_t>(drawsPerWeek()), 0);
}

// Opens no file: it sets the path and the number that marks the cache as loaded, and notes the
// file length, 0 if there is no such file.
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
    // Comes before the length check below, which expects four bytes per entry: 100 weeks of one
    // draw make 700 entries and 2800 bytes.
    SizePayoutHistory();
    OpenQuoCacheFile();
    const QByteArray records = readHistoryRecords(kQuoFileNo, payoutRecordLength(), d.QuoCount);
    const QByteArray cache = readWholeFile(d.PayoutCachePath);
    // A cache that cannot be read is rebuilt as one that does not fit.
    if (!cache.isEmpty() && !d.ForceCacheRebuild &&
        cache.size() == static_cast<qsizetype>(d.PayoutHistory.size()) * 4 &&
        stampFits(stampPathOf(d.PayoutCachePath), d.QuoCount, payoutHistorySum(d.QuoCount, records), cache)) {
        readPayoutBytes(cache, d.PayoutHistory);
        d.PayoutCacheRecords = records;
        return;
    }
    // Fills both the payouts and the remembered records, which savePayoutCache then writes and
    // sums.
    RebuildQuoCache();
    savePayoutCache();
}

// PayoutHistory must have its size already, because AppendPayoutSet drops a set that has no room.
void RebuildQuoCache() {
    auto& d = serviceState();
    const auto& c = core::state();
    const int length = payoutRecordLength();
    const int32_t weeks = std::max(d.QuoCount, 0);
    const QByteArray records = readHistoryRecords(kQuoFileNo, length, weeks);
    d.PayoutHistoryPos = 0;
    for (int32_t w = 0; w < weeks; ++w) {
        const char* at = records.constData() + static_cast<qsizetype>(w) * length;
        if (c.WednesdayDraw) {
            QuoRecordAB r{};
            std::memcpy(&r, at, sizeof r);
            // Week 0 is record 3; the record number decides whether classes 6 and 7 are cleared.
            appendPayouts(r.Marker, r.PayoutsA, r.PayoutsB, w + 3);
        } else {
            QuoRecord r{};
            std::memcpy(&r, at, sizeof r);
            appendPayouts(r.Marker, r.PayoutsA, nullptr, w + 3);
        }
        shell::processPendingEvents();
    }
    d.PayoutCacheRecords = records;
}

// Writes at PayoutHistoryPos and moves it on by one set. An absent set is stored as seven zeros,
// so that later weeks keep their place; without room neither the array nor the position changes.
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
    // The append position is moved back to the week, so that the append overwrites its sets:
    // record 4 of a double draw has place 3 and starts at entry 14.
    d.PayoutHistoryPos = static_cast<int32_t>(place * 7 - 7);
    // Classes 6 and 7 before the class change stay 0, as the rebuild gives them.
    if (c.WednesdayDraw) {
        appendPayouts(d.CurrentQuoRecordAB.Marker, d.CurrentQuoRecordAB.PayoutsA,
                      d.CurrentQuoRecordAB.PayoutsB, record);
        setCachedRecord(d.PayoutCacheRecords, record, rt::recordToBytes(d.CurrentQuoRecordAB));
    } else {
        appendPayouts(d.CurrentQuoRecord.Marker, d.CurrentQuoRecord.PayoutsA, nullptr, record);
        setCachedRecord(d.PayoutCacheRecords, record, rt::recordToBytes(d.CurrentQuoRecord));
    }
    savePayoutCache();
}

// When reading, `array` must have its final size, as this sets how much is read. A shorter file
// still returns true, with zeros for the missing payouts.
bool TransferPayoutCache(const QString& path, std::vector<int32_t>& array, int16_t /*fileNumber*/,
                         bool read) {
    if (read) {
        QFile in(path);
        if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) return false;
        readPayoutBytes(in.read(static_cast<qsizetype>(array.size()) * 4), array);
        return true;
    }
    const QByteArray bytes = payoutBytes(array);
    // A write that keeps failing ends here; the cache then has no stamp and the next load rebuilds it.
    for (int attempt = 0; attempt < kCacheWriteAttempts; ++attempt)
        if (writeWhole(path, bytes)) return true;
    return false;
}

void GetDataBasisText(QString& text, int32_t fromIndex, int32_t toIndex) {
    auto& c = core::state();
    const auto& d = serviceState();
    // Both ends count: 1 to 10 are 10 weeks, or 20 draws in a double draw game. The 64-bit cast
    // keeps the subtraction from overflowing.
    int64_t count = static_cast<int64_t>(toIndex) - fromIndex + 1;
    if (c.DoubleDrawGame) count *= 2;
    // An empty start text replaces both ends with those of the whole history. They stay in the
    // shared state, so later calls use them too.
    if (c.PeriodFromText.isEmpty()) {
        c.PeriodFromText = d.HisFirstWeekText;
        c.PeriodToText = d.HisLastWeekText;
    }
    text = QStringLiteral("Basis:") + u' ' + rt::Format(static_cast<double>(count), QStringLiteral("#,##0")) +
           u' ' + QStringLiteral("Ziehungen") + QStringLiteral(" von ") + c.PeriodFromText +
           QStringLiteral(" bis ") + c.PeriodToText;
}

}  // namespace numaris::draws
