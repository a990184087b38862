#pragma once
// Input mode of the statistics window: one value per number typed into a grid laid out like the
// slip, a number entry that selects a cell, two pages (frequencies, then gaps; one for a Halvo
// system) and OK, Esc and delete. The view forwards keys and clicks and draws what this holds.
#include <QString>
#include <cstdint>
#include <vector>

namespace numaris::statistics {

class StatisticsInput {
  public:
    enum class Outcome { Open, Ok, Escape, Delete };

    // Page 1 with the values 1..highest (index 0 unused); `columns` cells a grid row.
    void begin(int highest, int columns, const std::vector<int32_t>& frequency,
               const std::vector<int32_t>& gap, bool halvo);

    int highest() const { return highest_; }
    int columns() const { return columns_; }
    int page() const { return page_; }
    QString title() const;
    // The selected cell's number, 0 while the number entry has the input.
    int selected() const { return selected_; }
    QString cellText(int number) const;
    QString numberEntryText() const { return entry_; }
    // The cell's value differs from the one its page started with (shown in the highlight colour).
    bool changed(int number) const;
    Outcome outcome() const { return outcome_; }
    // The values typed, 1-based; valid once the outcome is Ok.
    const std::vector<int32_t>& frequency() const { return frequency_; }
    const std::vector<int32_t>& gap() const { return gap_; }

    // A key: Qt key code and its text. Refused keys beep.
    void key(int qtKey, const QString& text = QString());
    void clickCell(int number);
    void clickNumberEntry();
    void okClicked();
    void escClicked();
    // Asks "Ziehungsstatistik löschen?"; Ja ends with Delete.
    void deleteClicked();

    // The cell reached from `from` by a navigation key, or `from` when the key is none.
    int navigate(int from, int qtKey) const;

  private:
    void showPage();
    void select(int number);
    void testNumberEntry();
    int highest_ = 49, columns_ = 7, page_ = 0;
    bool halvo_ = false;
    int selected_ = 1;
    bool replaceNext_ = true;
    QString entry_;
    std::vector<QString> texts_;
    std::vector<int32_t> start_, frequency_, gap_;
    Outcome outcome_ = Outcome::Open;
};

}  // namespace numaris::statistics
