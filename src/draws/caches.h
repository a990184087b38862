#pragma once
// The draw cache (C file: DrawHistoryString, with the draw masks beside it) and the payout cache
// (Q file: PayoutHistory) of the current game's histories, both in the data folder, and the data-basis
// line of statistics headings. A cache is read only when its stamp says it was made from the history
// as it is now; otherwise it is rebuilt from the history.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace numaris::draws {

// The stamp file beside a cache: of which history the cache was made (its week count and a checksum
// of its records) and of which bytes the cache file is. A cache without a stamp that fits both is
// stale. The stamp is written after its cache and removed before its history changes.
#pragma pack(push, 1)
struct CacheStamp {
    char Tag[4];          // 0: "NCS1"
    int32_t Weeks;        // 4: the history weeks of the cache (HisDrawCount, QuoCount)
    uint64_t HistorySum;  // 8: FNV-1a 64 of the cache's layout and of history records 3 .. Weeks + 2
    int64_t CacheLength;  // 16: the bytes of the cache file
    uint64_t CacheSum;    // 24: FNV-1a 64 of those bytes
};
#pragma pack(pop)
static_assert(sizeof(CacheStamp) == 32);
static_assert(offsetof(CacheStamp, Weeks) == 4);
static_assert(offsetof(CacheStamp, HistorySum) == 8);
static_assert(offsetof(CacheStamp, CacheLength) == 16);
static_assert(offsetof(CacheStamp, CacheSum) == 24);

// "C" / "Q" in place of the first character of the bare history name (CO49HISS.GER, QO49QUOS.GER).
QString drawCacheName();
QString payoutCacheName();
// Their stamps: "K" in place of the first character (KO49HISS.GER, KO49QUOS.GER).
QString drawCacheStampName();
QString payoutCacheStampName();
// FNV-1a 64 of `bytes`, going on from `sum`.
uint64_t cacheChecksum(const char* bytes, int64_t length, uint64_t sum = 14695981039346656037ULL);

// A history is about to change: its cache loses its stamp, so that a load after a write that never
// reached the cache rebuilds it.
void MarkDrawCacheStale();
void MarkPayoutCacheStale();

// Loads DrawHistoryString from the draw cache, or rebuilds it when the cache's stamp does not fit the
// draw history of HisDrawCount weeks (or ForceCacheRebuild); then the masks and PreviousDrawNumbers.
// DrawCacheFileNumber becomes 15.
void LoadHisCache();
// Builds DrawHistoryString from the draw history and replaces the cache file and its stamp with it.
void RebuildDrawCache();
// PreviousDrawNumbers from the end of DrawHistoryString.
void LoadPreviousDraw();
// After WriteHisRecord wrote record `record` (CurrentHisRecord) with a changed draw: puts its draw
// into the string and the masks and writes the cache file and its stamp.
void PatchDrawCache(int32_t record);
// After WriteHisRecord wrote record `record` without a changed draw: its Superzahl into the masks,
// the cache stamped again for the changed record.
void PatchDrawSuperzahl(int32_t record);

// Neither cache counts as loaded any more (DrawCacheFileNumber, PayoutCacheFileNumber 0, the
// strings, masks and payouts emptied).
void ForgetCaches();
// A history changed while its cache was not loaded: the cache file and its stamp go, so that the
// next load rebuilds it rather than read draws or payouts of before.
void DropDrawCache();
void DropPayoutCache();

// Record `record` of a history was blanked (a deleted draw or its payouts, the record all blanks): a
// loaded cache drops that week, one not loaded goes.
void ClearCachedDraw(int32_t record);
void ClearCachedPayouts(int32_t record);

// Sizes PayoutHistory, then reads it from the payout cache or, when the cache's stamp does not fit
// the payout history, rebuilds it and writes the cache and its stamp. Does nothing without payout
// weeks. PayoutCacheFileNumber becomes 16.
void LoadQuoCache();
// PayoutHistory to QuoCount x 7 elements (x 2 for two-draw games), keeping its contents; with
// QuoCount 0 ContinueFlag is cleared instead.
void SizePayoutHistory();
// PayoutCachePath; LastFileLength = the cache file's length (0 when missing).
void OpenQuoCacheFile();
// PayoutHistory from the payout history; classes 6 and 7 are 0 before the German 1991 (two-draw:
// 1995) class change.
void RebuildQuoCache();
// The payout record in CurrentQuoRecord (CurrentQuoRecordAB) at PayoutHistoryPos.
void AppendQuoPayouts();
void AppendPayoutSet(const int32_t* payouts, bool present);
// After WriteQuoRecord wrote record `record` (CurrentQuoRecord / CurrentQuoRecordAB) with changed
// payouts: the payouts into PayoutHistory, the cache and its stamp written.
void PatchPayoutCache(int32_t record);
// Copies the whole array from (read) or to the cache file as raw little-endian bytes. A write that
// fails is tried again, at most three times in all; false when it never succeeded.
bool TransferPayoutCache(const QString& path, std::vector<int32_t>& array, int16_t fileNumber, bool read);

// "Basis: 1.143 Ziehungen von 1/75 bis 8/97": the draws of the indexes fromIndex..toIndex (doubled
// for two-draw games) over PeriodFromText..PeriodToText, which are the whole history when empty.
void GetDataBasisText(QString& text, int32_t fromIndex, int32_t toIndex);

}  // namespace numaris::draws
