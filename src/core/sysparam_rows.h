#pragma once
// The price, run-time and tip-count pages of the system-parameter dialog: rows of a caption and a
// number field, as a model that the dialog's view mirrors.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/entry_field.h"
#include "runtime/currency.h"

namespace numaris::core {

struct InputRow {
    QString caption;
    EntryField field;
    bool visible = true;
};

// Which global a price row edits.
enum class PriceSlot : uint8_t {
    Form1,
    Form2,
    Form3,
    Spirale,
    Extra1,
    Extra2,
    NormalOne,
    NormalWeeks,
    SystemOne,
    SystemWeeks,
    SpiraleOne,
    SpiraleWeeks,
    Share
};

class PricePage {
  public:
    std::vector<InputRow> rows;  // the rows shown
    std::vector<PriceSlot> rowSlots;
    int firstExtraLotteryRow = 0, firstFeeRow = 0, tableCount = 0;
    int16_t priceScale = 1, priceDecimals = 3, fieldIntegerDigits = 2;
    QString priceFormat;
    bool syndicate = false;
    bool changed = false;  // PricesChanged

    void BuildInputRows();
    void EnterPriceField(int row);
    void PriceFieldChanged(int row);
    // The OK step; false when a price does not fit its stored field (then nothing is stored).
    bool StorePrices();
};

class RowPage {
  public:
    // Rows 1..5 of each page (index 0 unused); the run-time page shows RowCount(3), the tip-count page
    // RowCount(4) of them on the same controls.
    // Their values are RunWeeksInput and TipCountInput of the shared state.
    std::array<InputRow, 6> rows;
    std::array<int16_t, 5> rowMaxima{};  // RowMaxima 0..4
    int runRowCount = 0, tipRowCount = 0;
    bool runWeeksChanged = false, tipCountsChanged = false;
    bool runPageSetUp = false, tipPageSetUp = false;
    bool fullDialog = false;
    bool isWeeks = true;
    std::array<QString, 6> rememberedText;

    void BuildInputRows(int page);
    void FillRowMaxima(bool weeks);
    void SetRowFieldFormat(bool weeks);
    void SetRuntimeInputFieldsData(bool weeks);
    void ShowLastRunWeeksRow(bool weeks);
    int rowCount(bool weeks) const { return weeks ? runRowCount : tipRowCount; }
    void EnterRowField(int row);
    // row counts from 0; leaving the field checks it with ControlsUpdating set.
    void CheckRowInput(int row, bool weeks, int16_t maximum, bool leaving);
    void StoreRunWeeks();
    void StoreTipCounts();
    void RestoreRunWeeks(bool force);
    void RestoreTipCounts(bool force);

  private:
    std::array<int16_t, 5> savedRunWeeks_{};
    std::array<int16_t, 4> savedTipCounts_{};
};

}  // namespace numaris::core
