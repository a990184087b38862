#pragma once
// The preferred-number file ("V" in place of the "O" of the week-file name, 100 bytes) and the
// standard-game file ("D" in place of the "O" of the tip-file name, 300 bytes, one record per
// system) of a ticket or of the program folder, with the two 150-byte layouts of earlier versions.
// Only one of them is open at a time, as file 7 (standard games) or 10 (preferred numbers);
// PreferredNumbersMode decides which kind is meant.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace numaris::tickets {

inline constexpr int kVorzugRecordLength = 100;
inline constexpr int kStandardGameRecordLength = 300;
inline constexpr int kOldStandardRecordLength = 150;
inline constexpr int kStandardGameFileNo = 7;
inline constexpr int kVorzugFileNo = 10;
inline constexpr int16_t kStandardLockMarker = 12121;
inline constexpr int kStandardRowsLength = 156;
inline constexpr int kStandardMarkCount = 14;

#pragma pack(push, 1)
struct VorzugRecord {
    int16_t Magic;      // 0  12345 = valid
    int16_t Flags[49];  // 2  number i at [i - 1]; non-zero = preferred
};

struct StandardGameRecord {
    int16_t Magic;              // 0   12345 = current layout and valid
    char GameMarks[20];         // 2   code 1 filled / 0 empty per game 1..14, then blanks
    char Rows[156];             // 22  one character per number, RowWidth per game
    uint8_t ExtraFlagsMarker;   // 178 255 = ExtraFlags valid
    uint8_t ExtraFlags;         // 179 bit 0 Spiel 77, bit 1 Super 6, bit 7 own lottery number
    int16_t LockMarker;         // 180 12121 = locked
    float LotteryNumber;        // 182
    int16_t Reserved186;        // 186
    char Reserved188[30];       // 188
    uint8_t StakeFactorMarker;  // 218 255 = StakeFactor valid
    uint8_t StakeFactor;        // 219
    int16_t RunMarker;          // 220
    int16_t RunWeeks;           // 222
    int16_t NextPrintMarker;    // 224
    int16_t NextPrint;          // 226 week index of the last print
    char Reserved228[72];       // 228
};

// The layouts of 150 bytes, read by the conversion only.
struct OldStandardRecordSwiss {
    char GameMarks[14];        // 0
    char Rows[128];            // 14
    float LotteryNumber;       // 142
    uint8_t ExtraFlagsMarker;  // 146
    uint8_t ExtraFlags;        // 147
    int16_t LockMarker;        // 148
};
struct OldStandardRecord {
    char GameMarks[12];        // 0
    char Rows[130];            // 12
    uint8_t ExtraFlagsMarker;  // 142
    uint8_t ExtraFlags;        // 143
    int16_t LockMarker;        // 144
    float LotteryNumber;       // 146
};
#pragma pack(pop)

static_assert(sizeof(VorzugRecord) == kVorzugRecordLength);
static_assert(sizeof(StandardGameRecord) == kStandardGameRecordLength);
static_assert(offsetof(StandardGameRecord, Rows) == 22);
static_assert(offsetof(StandardGameRecord, ExtraFlagsMarker) == 178);
static_assert(offsetof(StandardGameRecord, LockMarker) == 180);
static_assert(offsetof(StandardGameRecord, LotteryNumber) == 182);
static_assert(offsetof(StandardGameRecord, Reserved188) == 188);
static_assert(offsetof(StandardGameRecord, StakeFactorMarker) == 218);
static_assert(offsetof(StandardGameRecord, RunMarker) == 220);
static_assert(offsetof(StandardGameRecord, NextPrint) == 226);
static_assert(sizeof(OldStandardRecordSwiss) == kOldStandardRecordLength);
static_assert(offsetof(OldStandardRecordSwiss, LockMarker) == 148);
static_assert(sizeof(OldStandardRecord) == kOldStandardRecordLength);
static_assert(offsetof(OldStandardRecord, LotteryNumber) == 146);

// How many standard games fit into the rows field at the current RowWidth (at most 14).
int16_t standardGameLimit();
// The stored name of the current kind's file for the scope (-1 local, else the program folder),
// before the letter is put in: TicketFolder + ParFilePath for preferred numbers, else TipFilePath.
QString numberFileBaseName(int16_t scope);
// The name with the file letter in place of the "O" of "LO" (character length - 10).
QString withNumberFileLetter(const QString& name, QChar letter);

// Puts the letter into CurrentFileName; with openFlag opens it (unless a number file is open) when
// an editing mode is set (creating it) or when it exists.
void OpenRandomFile(int16_t openFlag, QChar letter, int fileNumber, int recordLength);
// Opens the file of the current kind under CurrentFileName; sets CurrentIndex.
void OpenNumberFile(int16_t openFlag);
// Closes the open number file (deleting it when empty or asked); with none open deletes `name`
// when asked.
void CloseNumberFile(const QString& name, int16_t deleteFlag);

void ReadVorzugszahlen();
void StoreVorzugszahlen();
void StoreVorzugPool();

void ReadStandardGame(int16_t gameCount);
// NumberFileEntries = the marks 1..count equal to 1; a mark other than 0 or 1 gives 0.
void CountStandardGames(const int16_t* marks, int16_t count);
// rows: one character per number; marks: code 1 / 0 per game; marker and flags characters.
void StoreStandardGame(const QByteArray& rows, const QByteArray& marks, uint8_t marker, uint8_t flags,
                       int16_t lockMarker);
void StoreStandardGameMarkers(int16_t nextPrint);
void ApplyStandardExtraNumbers(int16_t applyFlag);
// Rewrites the open standard-game file from the 150-byte layout; the old file stays when a step
// fails.
void ConvertOldStandardFile(int fileNumber);
// True when the file at `path` carries no record in the current layout.
bool isOldStandardFile(const QString& path);

// Finds and loads the preferred numbers or standard games of the current ticket. scope: in and out
// (-1 local, 0 the program folder).
void LoadStandardGames(int16_t tries, int16_t& scope);

}  // namespace numaris::tickets
