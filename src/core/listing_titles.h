#pragma once
// Titles, head lines and recurring sentences of listings: they only build text, into CommandTitle,
// the head lines (core::state().HeadLines with core::state().LineCount), WorkText or the caller's
// variables.
#include <QString>
#include <cstdint>
#include <vector>

#include "core/dialog_controls.h"

namespace numaris::core {

// Titles and head lines.
void GetTakeOverTitle();
void GetHypoWinTitle();
void GetRunTimeText(bool noRunTime, const QString& what, QString& runText);
void GetWeekForText(const QString& title, const QString& runText, const QString& what);
void GetGuaranteeTableTitle();
void GetAnalyseRangeText(const QString& what, const QString& withText, int32_t basis);
// Head line 3 from the caption of OptionButton(option) of the analysis options dialog.
void SetGroupOptionCaptions(const DialogControls& multPart, int16_t option, int16_t kind,
                            int32_t countOccurred, int32_t countNot, QString& suffix);
void GetStatisticsBaseText(int32_t count, const QString& fromText, const QString& toText,
                           const QString& withText);
void GetWinExpectHeader();
void FormatCorrectionText(int16_t line, int32_t count);
QString GetCountryOperatorText();

// Sentences inside listings.
QString GetPairDrawnText(int16_t kind, const QString& numberText, int32_t count);
// Sums and weeks indexed by CurrentDrawNo.
QString GetHighLowSumText(const std::vector<int32_t>& highSums, const std::vector<int32_t>& lowSums,
                          const std::vector<QString>& highWeeks, const std::vector<QString>& lowWeeks);
QString GetEvenOddText(int32_t even, int32_t odd);
QString GetClassHeaderText(int32_t k);
QString GetAbortBannerText(const QString& what, const QString& reason);
QString GetHitLegendText(int32_t code);
QString GetLockedListHeader();
// The account line of a member, indented by 7; a card number shows only its last four digits.
QString GetBankAccountText(int32_t marker, const QString& bankName, const QString& bankCode,
                           const QString& accountNo);

// Texts of the system file dialog.
QString GetActiveTicketText();
// Cleans a list entry of its mark and sets SystemLocationText.
void GetDirectoryText(QString& entry, bool plain);

}  // namespace numaris::core
