#pragma once
// The draw cache (C file: DrawHistoryString, with the draw masks beside it) and the payout cache
// (Q file: PayoutHistory) of the current game's histories, both in the data folder, and the data-basis
// line of statistics headings. A cache whose size does not fit the history is rebuilt from it.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::draws {

// "C" / "Q" in place of the first character of the bare history name (CO49HISS.GER, QO49QUOS.GER).
QString drawCacheName();
QString payoutCacheName();

// Loads DrawHistoryString from the draw cache, or rebuilds it when its length does not fit
// HisDrawCount (or ForceCacheRebuild); then the masks and PreviousDrawNumbers. DrawCacheFileNumber
// becomes 15.
void LoadHisCache();
// Builds DrawHistoryString from the draw history and replaces the cache file with it.
void RebuildDrawCache();
// PreviousDrawNumbers from the end of DrawHistoryString.
void LoadPreviousDraw();
// After WriteHisRecord wrote record `record` with a changed draw: puts its draw into the string and
// the masks and writes the cache file.
void PatchDrawCache(int32_t record);
// After WriteHisRecord wrote record `record` without a changed draw: its Superzahl into the masks.
void PatchDrawSuperzahl(int32_t record);

// Neither cache counts as loaded any more (DrawCacheFileNumber, PayoutCacheFileNumber 0, the
// strings, masks and payouts emptied).
void ForgetCaches();
// A history changed while its cache was not loaded: the cache file goes, so that the next load
// rebuilds it rather than read draws or payouts of before.
void DropDrawCache();
void DropPayoutCache();

// Record `record` of a history was blanked (a deleted draw or its payouts): a loaded cache drops
// that week, one not loaded goes.
void ClearCachedDraw(int32_t record);
void ClearCachedPayouts(int32_t record);

// Sizes PayoutHistory, then reads it from the payout cache or rebuilds it and writes the cache.
// Does nothing without payout weeks. PayoutCacheFileNumber becomes 16.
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
// After WriteQuoRecord wrote record `record` with changed payouts.
void PatchPayoutCache(int32_t record);
// Copies the whole array from (read) or to the cache file as raw little-endian bytes. A write that
// fails is tried again, at most three times in all; false when it never succeeded.
bool TransferPayoutCache(const QString& path, std::vector<int32_t>& array, int16_t fileNumber, bool read);

// "Basis: 1.143 Ziehungen von 1/75 bis 8/97": the draws of the indexes fromIndex..toIndex (doubled
// for two-draw games) over PeriodFromText..PeriodToText, which are the whole history when empty.
void GetDataBasisText(QString& text, int32_t fromIndex, int32_t toIndex);

}  // namespace numaris::draws
