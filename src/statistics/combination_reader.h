#pragma once
// The reader of the combination analysis for generation with the most frequent combinations: the
// size asked, the stored analysis shown, the combinations of the highest frequency found and one of
// them chosen (the dialog "SelectKombinations" when the preferred numbers can decide).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace numaris::statistics {

// The choice among several top combinations; shown through the interaction seam with this as the
// context. The view reads and sets its fields; OK and Esc close it.
struct SelectKombinationsForm {
    static constexpr const char* kDialogName = "SelectKombinations";
    static constexpr int Width = 7080, Height = 1680;  // twips
    QString Caption = QStringLiteral("Kombination auswählen");
    QString Label;  // "Häufigste Kombinationen (12 mal)"
    QStringList Candidates;
    int Selected = 0;  // index into Candidates
    bool RandomOption = false;
    bool closed = false, accepted = false;
    // The list is usable exactly while the random choice is not ticked.
    bool listEnabled() const { return !RandomOption; }
    void activate() { Selected = 0; }
    void ok() { closed = accepted = true; }
    void esc() {
        closed = true;
        accepted = false;
    }
};

// The parsed combination lines of an analysis file.
struct CombinationFileLine {
    QString Numbers;  // " 7,19,32"
    std::vector<int16_t> Values;
    int32_t Frequency = 0;
};
struct CombinationFileContent {
    QStringList Head;                        // the first four lines
    bool NoResults = false;                  // the fifth line is the end line
    std::vector<CombinationFileLine> Lines;  // every combination line
};
// Reads the text of an analysis file line by line; nullopt when it is unusable (too few lines, no end
// line, a combination line that does not parse, a number outside 1..highest, more than `maxNumbers`
// numbers or one twice).
std::optional<CombinationFileContent> ParseCombinationFile(const QByteArray& bytes, int highest,
                                                           int maxNumbers);

inline constexpr int64_t kMaxAnalysisFileLength = 65535;

// Asks the size, reads its analysis and puts the chosen combination into CurrentRow(1..k) with
// NumbersPerGame = k and ContinueFlag -1; on cancel or refusal ContinueFlag 0 and CurrentRow kept.
void LoadCombinationAnalysis(int16_t n);

}  // namespace numaris::statistics
