#include "tickets/number_files.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/game.h"
#include "core/messagebox.h"
#include "core/packed.h"
#include "core/startup.h"
#include "core/state.h"
#include "generation/state.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/state.h"
#include "systems/state.h"
#include "tickets/state.h"

namespace numaris::tickets {

namespace {

rt::RecordFile* workFile() {
    const State& t = state();
    if (!t.NumberFileOpen) return nullptr;
    return rt::FileTable::instance().file(t.WorkFileNo);
}

int16_t highestFlag() {
    return static_cast<int16_t>(std::clamp<int>(core::state().HighestNumber, 0, 49));
}

// The folder part of a stored name, with its "\" ("00001\"), or "" for the program folder.
QString folderOf(const QString& name) {
    const int at = name.lastIndexOf(QLatin1Char('\\'));
    return at < 0 ? QString() : name.left(at + 1);
}

QString plainNameOf(const QString& name) {
    const int at = name.lastIndexOf(QLatin1Char('\\'));
    return at < 0 ? name : name.mid(at + 1);
}

// Fixed text fields of the standard-game record hold byte codes (numbers, marks 0 and 1).
void putBytes(char* field, int width, const QByteArray& bytes, char pad) {
    std::memset(field, pad, static_cast<size_t>(width));
    std::memcpy(field, bytes.constData(), static_cast<size_t>(std::min<qsizetype>(width, bytes.size())));
}

QString latin1Text(const char* field, int width) {
    return QString::fromLatin1(field, width);
}

bool lotteryNumberInRange(double number, int16_t digits) {
    double nines = 0;
    for (int i = 0; i < std::clamp<int>(digits, 1, 9); ++i) nines = nines * 10 + 9;
    return number >= 1 && number <= nines;  // false for NaN
}

// The record's game marks into FilledGames(1..count), counted.
void unpackMarks(const char* marks, int width, int16_t count) {
    auto& c = core::state();
    c.FilledGames.fill(0);
    const int n = std::clamp<int>(count, 0, std::min(width, kStandardMarkCount));
    core::UnpackDrawNumbers(latin1Text(marks, width), std::span<int16_t>(c.FilledGames), n, 1, false);
    CountStandardGames(c.FilledGames.data(), static_cast<int16_t>(n));
}

}  // namespace

int16_t standardGameLimit() {
    const int width = std::max<int>(1, core::state().RowWidth);
    return static_cast<int16_t>(std::min(kStandardMarkCount, kStandardRowsLength / width));
}

QString numberFileBaseName(int16_t scope) {
    const State& t = state();
    return core::SetTicketPath(scope, t.ParFilePath, t.TipFilePath, core::state().TicketFolder,
                               core::state().PreferredNumbersMode);
}

QString withNumberFileLetter(const QString& name, QChar letter) {
    QString s = name;
    const qsizetype at = s.size() - 11;  // character length - 10, counted from 1
    if (at >= 0 && at < s.size()) s[at] = letter;
    return s;
}

void OpenRandomFile(int16_t openFlag, QChar letter, int fileNumber, int recordLength) {
    State& t = state();
    t.CurrentFileName = withNumberFileLetter(t.CurrentFileName, letter);
    t.TipFileChecked = true;
    if (openFlag == 0 || t.NumberFileOpen) return;
    const QString path = rt::resolvePath(t.CurrentFileName);
    if (path.isEmpty() || plainNameOf(t.CurrentFileName).isEmpty()) {
        t.TipFileChecked = false;
        core::state().LastFileLength = -1;
        return;
    }
    if (!(core::state().StandardGameMode || core::state().PreferredNumbersMode) && !rt::fileExists(path)) {
        core::state().LastFileLength = -1;
        return;
    }
    rt::RecordFile* f = rt::FileTable::instance().open(fileNumber, path, recordLength);
    if (!f) {
        t.TipFileChecked = false;
        core::state().LastFileLength = -1;
        return;
    }
    t.WorkFileNo = static_cast<int16_t>(fileNumber);
    t.NumberFileOpen = true;
    core::state().LastFileLength = f->sizeBytes();
}

void OpenNumberFile(int16_t openFlag) {
    State& t = state();
    auto& c = core::state();
    if (!core::state().PreferredNumbersMode) {
        OpenRandomFile(openFlag, QLatin1Char('D'), kStandardGameFileNo, kStandardGameRecordLength);
        t.CurrentIndex = std::max<int16_t>(c.SystemIndex, 1);
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const bool wasOpen = t.NumberFileOpen;
        OpenRandomFile(openFlag, QLatin1Char('V'), kVorzugFileNo, kVorzugRecordLength);
        if (!t.TipFileChecked || openFlag == 0) break;
        // Earlier versions named the file after the tip file; an empty new file gives way to it.
        if (pass > 0 || wasOpen || !t.NumberFileOpen || core::state().LastFileLength > 0) break;
        const QString oldName =
            folderOf(t.CurrentFileName) + withNumberFileLetter(plainNameOf(t.TipFilePath), QLatin1Char('V'));
        if (oldName.compare(t.CurrentFileName, Qt::CaseInsensitive) == 0) break;
        const QString oldPath = rt::resolvePath(oldName);
        if (oldPath.isEmpty() || !rt::fileExists(oldPath)) break;
        const QString newPath = rt::resolvePath(t.CurrentFileName);
        rt::FileTable::instance().close(t.WorkFileNo);
        t.NumberFileOpen = false;
        rt::deleteFile(newPath);
        if (!rt::renameFile(oldPath, newPath)) break;
    }
    t.CurrentIndex = 1;
}

void CloseNumberFile(const QString& name, int16_t deleteFlag) {
    State& t = state();
    if (t.NumberFileOpen) {
        rt::RecordFile* f = rt::FileTable::instance().file(t.WorkFileNo);
        const QString path = f ? f->path() : QString();
        core::state().LastFileLength = f ? f->sizeBytes() : 0;
        rt::FileTable::instance().close(t.WorkFileNo);
        t.NumberFileOpen = false;
        if ((core::state().LastFileLength == 0 || deleteFlag != 0) && !path.isEmpty()) rt::deleteFile(path);
        return;
    }
    const QString path = rt::resolvePath(name);
    if (path.isEmpty() || name.isEmpty() || !rt::fileExists(path)) return;
    if (deleteFlag != 0) {
        rt::deleteFile(path);
        return;
    }
    // No games for the current system do not make the file empty: other systems' records stay.
    if (core::state().StandardGameMode && t.NumberFileEntries == 0) {
        rt::RecordFile f;
        if (!f.open(path, kStandardGameRecordLength, true)) return;
        bool holdsGames = false;
        for (int64_t r = 1; r <= f.recordCount() && !holdsGames; ++r) {
            StandardGameRecord rec{};
            if (!f.get(r, rec)) break;
            for (int i = 0; i < kStandardMarkCount; ++i)
                if (rec.GameMarks[i] == 1) holdsGames = true;
        }
        f.close();
        if (!holdsGames) rt::deleteFile(path);
    }
}

void ReadVorzugszahlen() {
    State& t = state();
    auto& c = core::state();
    c.PoolRestricted = false;
    rt::RecordFile* f = workFile();
    VorzugRecord rec{};
    if (!f || !f->get(t.CurrentIndex, rec)) return;
    t.CurrentVorzugRecord = rec;
    if (rec.Magic != kValidMarker) return;
    const int16_t highest = highestFlag();
    int16_t marked = 0;
    for (int i = 1; i <= highest; ++i) {
        c.NumberPool[static_cast<size_t>(i)] = rec.Flags[i - 1];
        if (rec.Flags[i - 1] != 0) ++marked;
    }
    t.NumberFileEntries = marked;
    const int16_t needed = c.OwnSystemMode ? c.NumbersPerTip : c.RowWidth;
    if (marked >= highest)
        c.PoolRestricted = false;
    else if (marked < needed)
        c.PoolRestricted = core::state().PreferredNumbersMode;
    else
        c.PoolRestricted = true;
}

namespace {

void storeVorzug(const std::array<int16_t, 50>& source) {
    State& t = state();
    rt::RecordFile* f = workFile();
    if (!f) return;
    VorzugRecord& rec = t.CurrentVorzugRecord;
    rec.Magic = kValidMarker;
    for (int i = 1; i <= highestFlag(); ++i) rec.Flags[i - 1] = source[static_cast<size_t>(i)];
    rt::PutRecord(*f, 1, rec, QStringLiteral("Vorzugszahlen"));
}

}  // namespace

void StoreVorzugszahlen() {
    storeVorzug(core::state().CurrentRow);
}

void StoreVorzugPool() {
    if (!state().NumberFileOpen) OpenNumberFile(-1);
    storeVorzug(core::state().NumberPool);
}

bool isOldStandardFile(const QString& path) {
    rt::RecordFile f;
    if (!f.open(path, kStandardGameRecordLength, true)) return false;
    if (f.sizeBytes() <= 0) return false;
    for (int64_t r = 1; r <= f.recordCount(); ++r) {
        StandardGameRecord rec{};
        if (!f.get(r, rec)) return false;
        if (rec.Magic == kValidMarker) return false;
    }
    return true;
}

void ReadStandardGame(int16_t gameCount) {
    State& t = state();
    auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    for (int attempt = 0; attempt < 2; ++attempt) {
        StandardGameRecord rec{};
        if (rt::RecordFile* f = workFile()) rt::GetRecord(*f, t.CurrentIndex, rec);
        t.CurrentStandardGame = rec;
        t.StandardRunWeeks = rec.RunMarker == kValidMarker ? rec.RunWeeks : int16_t(-1);
        t.NextPrintOffset = rec.NextPrintMarker == kValidMarker ? rec.NextPrint : int16_t(-1);
        if (rec.Magic == kValidMarker || core::state().LastFileLength <= 0 || attempt > 0) break;
        rt::RecordFile* f = workFile();
        if (!f || !isOldStandardFile(f->path())) break;
        ConvertOldStandardFile(t.WorkFileNo);
    }
    const StandardGameRecord& rec = t.CurrentStandardGame;
    week.Factor1 = rec.LotteryNumber;
    if (core::state().SaarlandOnlineTicket &&
        !(core::state().GenerateMode ||
          (core::state().PrintCommandMode && !core::state().PrintStandardMode))) {
        week.StakeFactorMarker = rec.StakeFactorMarker;
        week.StakeFactor = rec.StakeFactor;
        core::state().StakeFactor = rec.StakeFactorMarker == 255 ? int16_t(rec.StakeFactor) : int16_t(1);
    }
    const int16_t count = std::min<int16_t>(std::min(c.MaxTipsPerTicket, gameCount), standardGameLimit());
    unpackMarks(rec.GameMarks, kStandardMarkCount, std::max<int16_t>(count, 0));
}

void CountStandardGames(const int16_t* marks, int16_t count) {
    State& t = state();
    t.NumberFileEntries = 0;
    for (int i = 1; i <= std::min<int>(count, kStandardMarkCount); ++i) {
        if (marks[i] == 1) {
            ++t.NumberFileEntries;
        } else if (marks[i] != 0) {
            t.NumberFileEntries = 0;
            return;
        }
    }
}

void StoreStandardGame(const QByteArray& rows, const QByteArray& marks, uint8_t marker, uint8_t flags,
                       int16_t lockMarker) {
    State& t = state();
    const auto& c = core::state();
    const auto& week = generation::serviceState().CurrentTicketWeek;
    StandardGameRecord& rec = t.CurrentStandardGame;
    float number = 0;
    if (c.ExtraLottery1Played)
        number = week.Factor1;
    else if (c.ExtraLottery2Played)
        number = week.Factor2;
    if (core::state().CommandId == 2010) {
        rec.ExtraFlags |= 0x80;
    } else {
        // Only as many games as the rows field holds; the marks of the rest say empty.
        const int limit = standardGameLimit();
        const int rowBytes = std::min<int>(limit * std::max<int>(1, c.RowWidth), kStandardRowsLength);
        putBytes(rec.Rows, kStandardRowsLength, rows.left(rowBytes), ' ');
        QByteArray m = marks.left(kStandardMarkCount);
        for (int i = 0; i < m.size(); ++i)
            if (i >= limit) m[i] = 0;
        putBytes(rec.GameMarks, 20, m, ' ');
        rec.ExtraFlagsMarker = marker;
        rec.ExtraFlags = flags;
        rec.LockMarker = lockMarker;
    }
    rec.LotteryNumber = number;
    rec.Magic = kValidMarker;
    rec.StakeFactorMarker = 255;
    rec.StakeFactor = week.StakeFactor;
    rec.RunMarker = kValidMarker;
    rec.RunWeeks = t.StandardRunWeeks;
    if (rt::RecordFile* f = workFile())
        rt::PutRecord(*f, t.CurrentIndex, rec, QStringLiteral("Standardspiele"));
}

void StoreStandardGameMarkers(int16_t nextPrint) {
    State& t = state();
    StandardGameRecord& rec = t.CurrentStandardGame;
    rec.NextPrintMarker = kValidMarker;
    rec.NextPrint = nextPrint;
    if (rec.RunMarker != kValidMarker) {
        rec.RunMarker = kValidMarker;
        rec.RunWeeks = t.StandardRunWeeks;
    }
    if (rt::RecordFile* f = workFile())
        rt::PutRecord(*f, t.CurrentIndex, rec, QStringLiteral("Standardspiele"));
}

void ApplyStandardExtraNumbers(int16_t applyFlag) {
    State& t = state();
    auto& c = core::state();
    auto& week = generation::serviceState().CurrentTicketWeek;
    const StandardGameRecord& rec = t.CurrentStandardGame;
    if (rec.ExtraFlagsMarker == 255) {
        c.ExtraLottery1Played = (rec.ExtraFlags & 0x01) != 0;
        c.ExtraLottery2Played = (rec.ExtraFlags & 0x02) != 0;
    } else {
        c.ExtraLottery1Played = c.PlayExtraLottery1;
        c.ExtraLottery2Played = c.PlayExtraLottery2;
    }
    if (applyFlag == 0) return;
    t.StandardExtraNumber1 = c.ExtraLottery1Played ? -1.0f : 0.0f;
    t.StandardExtraNumber2 = c.ExtraLottery2Played ? -1.0f : 0.0f;
    int16_t thirdMarker = 0;
    if ((rec.ExtraFlags & 0x80) != 0) {
        double number = week.Factor1;
        if (!lotteryNumberInRange(number, c.Spiel77DigitCount))
            number = QStringLiteral("1234567").left(std::clamp<int>(c.Spiel77DigitCount, 1, 7)).toDouble();
        if (c.ExtraLottery1Played) t.StandardExtraNumber1 = static_cast<float>(number);
        if (c.ExtraLottery2Played) t.StandardExtraNumber2 = static_cast<float>(number);
        if (core::state().NewRulesEra) {
            t.StandardThirdNumber = static_cast<float>(number);
            thirdMarker = kValidMarker;
        }
    } else if (core::state().CommandId != 2009 && !core::state().PrintCommandMode) {
        t.StandardExtraNumber1 = t.StandardExtraNumber2 = t.StandardThirdNumber = 0;
    }
    week.Factor1 = t.StandardExtraNumber1;
    week.Factor2 = t.StandardExtraNumber2;
    week.Factor3 = t.StandardThirdNumber;
    week.FactorsMarker = kValidMarker;
    week.ThirdMarker = thirdMarker;
}

void ConvertOldStandardFile(int fileNumber) {
    State& t = state();
    auto& c = core::state();
    rt::RecordFile* open = rt::FileTable::instance().file(fileNumber);
    if (!open) return;
    const QString path = open->path();
    rt::FileTable::instance().close(fileNumber);
    const int count = systems::state().NormalPlayFlag ? 1 : std::max<int>(1, c.SystemCount);
    const int16_t games = std::min<int16_t>(c.MaxTipsPerTicket, kStandardMarkCount);
    const std::array<int16_t, 15> keptFilled = c.FilledGames;
    const int16_t keptEntries = t.NumberFileEntries;
    const bool converted = rt::rebuildFile(path, [&](const QString& tempPath) {
        rt::RecordFile oldFile, newFile;
        if (!oldFile.open(path, kOldStandardRecordLength, true)) return false;
        if (!newFile.open(tempPath, kStandardGameRecordLength)) return false;
        for (int i = 1; i <= count; ++i) {
            QByteArray raw(kOldStandardRecordLength, '\0');
            if (!oldFile.get(i, raw.data())) return false;
            StandardGameRecord rec;
            std::memset(&rec, 0, sizeof rec);
            // The Swiss and the other old records share these fields by name, not by place.
            auto convert = [&](const auto& old) {
                unpackMarks(old.GameMarks, sizeof old.GameMarks, games);
                if (t.NumberFileEntries > 0) {
                    putBytes(rec.GameMarks, 20, QByteArray(old.GameMarks, sizeof old.GameMarks), ' ');
                    putBytes(rec.Rows, kStandardRowsLength, QByteArray(old.Rows, sizeof old.Rows), ' ');
                    rec.ExtraFlagsMarker = old.ExtraFlagsMarker;
                    rec.ExtraFlags = old.ExtraFlags;
                    rec.LockMarker = old.LockMarker;
                    rec.LotteryNumber = old.LotteryNumber;
                }
            };
            if (c.SwitzerlandActive)
                convert(rt::recordFromBytes<OldStandardRecordSwiss>(raw));
            else
                convert(rt::recordFromBytes<OldStandardRecord>(raw));
            rec.Magic = kValidMarker;
            if (!newFile.put(i, rec)) return false;
        }
        return newFile.flush();
    });
    c.FilledGames = keptFilled;
    t.NumberFileEntries = keptEntries;
    if (!converted) {
        // The old file stays as it was; read in the new layout it would be garbage.
        t.NumberFileOpen = false;
        core::state().LastFileLength = -1;
        rt::RaiseRecordFileError(path, rt::RecordOp::Write, 57, QStringLiteral("Standardspiele"));
    }
    if (rt::RecordFile* f = rt::FileTable::instance().open(fileNumber, path, kStandardGameRecordLength)) {
        core::state().LastFileLength = f->sizeBytes();
    } else {
        t.NumberFileOpen = false;
        core::state().LastFileLength = -1;
    }
}

void LoadStandardGames(int16_t tries, int16_t& scope) {
    State& t = state();
    auto& c = core::state();
    const bool preferred = core::state().PreferredNumbersMode;
    t.NumberFileEntries = 0;
    const QString local = numberFileBaseName(-1);
    const QString global = numberFileBaseName(0);
    const QString first = scope == -1 ? local : global;
    if (preferred)
        for (int i = 1; i <= 49; ++i) c.NumberPool[static_cast<size_t>(i)] = -1;
    const QChar otherDay = c.WednesdayDraw ? QLatin1Char('S') : QLatin1Char('M');
    auto otherDayName = [&](const QString& name) {
        QString s = name;
        if (s.size() >= 5) s[s.size() - 5] = otherDay;  // the game-form letter before ".GER"
        return s;
    };
    const bool noOtherDay = preferred || core::state().StandardGameMode || c.Lotto45Country ||
                            c.NumberRange == u"42" || c.NumberRange == u"45";
    const bool localOnly = core::state().StandardGameMode && !c.StandardGamesSystemWide;
    QStringList names;
    const QString all[4] = {local, otherDayName(local), global, otherDayName(global)};
    for (int i = 0; i < std::clamp<int>(tries, 1, 4); ++i) {
        if ((i == 1 || i == 3) && noOtherDay) continue;
        if (localOnly && i > 0) continue;
        if (scope != -1 && i < 2) continue;
        names << all[i];
    }
    if (names.isEmpty()) names << first;

    QString lastTried;
    bool found = false;
    bool ended = false;
    for (int k = 0; k < names.size() && !found && !ended; ++k) {
        c.StandardGameLocked = false;
        lastTried = names[k];
        if (!t.NumberFileOpen) t.CurrentFileName = names[k];
        OpenNumberFile(-1);
        if (!t.TipFileChecked) return;  // an error, not a missing file
        const bool content = core::state().LastFileLength > 0;
        t.NumberFileMissing = !content;
        if (content && preferred) {
            ReadVorzugszahlen();
            if (c.PoolRestricted) found = true;
        } else if (content) {
            core::ResetCountArrays();
            ReadStandardGame(c.GamesPerTicket);
            if (t.NumberFileEntries > 0) {
                if (core::state().CommandId == 2010) {
                    ApplyStandardExtraNumbers(-1);
                    found = true;
                    break;
                }
                c.StandardGameLocked = t.CurrentStandardGame.LockMarker == kStandardLockMarker;
                if (c.StandardGameLocked && core::state().PrintStandardMode) {
                    t.NumberFileEntries = 0;
                    ended = true;
                    break;
                }
                if (c.StandardGameLocked && !core::state().StandardGameMode &&
                    !core::state().StandardListMode) {
                    if (k + 1 >= names.size()) {
                        ended = true;
                        break;
                    }
                } else {
                    core::UnpackTipNumbers(latin1Text(t.CurrentStandardGame.Rows, kStandardRowsLength),
                                           c.TicketRows, c.RowWidth, 1);
                    if (c.ContinueFlag != -1) return;
                    for (int g = 1; g <= kStandardMarkCount; ++g) {
                        if (c.FilledGames[static_cast<size_t>(g)] == 1 &&
                            (c.TicketRows.size() < 2 || c.TicketRows[1][static_cast<size_t>(g)] == 0)) {
                            c.FilledGames[static_cast<size_t>(g)] = 0;
                            --t.NumberFileEntries;
                        }
                    }
                    ApplyStandardExtraNumbers(-1);
                    found = true;
                    break;
                }
            }
        }
        if (!found && !(localOnly && names.size() == 1)) CloseNumberFile(t.CurrentFileName, 0);
    }
    const bool ticketName = !c.TicketFolder.isEmpty() && lastTried.contains(c.TicketFolder);
    if (found || ended) {
        scope = ticketName ? -1 : 0;
        return;
    }
    if (!(preferred || core::state().StandardGameMode)) {
        scope = ticketName ? -1 : 0;
        return;
    }
    if (core::state().GenerateMode || core::state().StandardGamesOnly) return;
    if (t.NumberFileOpen && !localOnly) CloseNumberFile(t.CurrentFileName, 0);
    if (!t.NumberFileOpen) t.CurrentFileName = first;
    OpenNumberFile(-1);
    for (int g = 1; g <= kStandardMarkCount; ++g) c.FilledGames[static_cast<size_t>(g)] = 0;
    if (tries > 1) scope = -1;
    if (core::state().CommandId != 2009 || t.DeleteMode || preferred) return;
    // Other standard games of this ticket: other number ranges, game types or draw days.
    const QString folder = rt::resolvePath(folderOf(t.CurrentFileName));
    if (folderOf(t.CurrentFileName).isEmpty() || folder.isEmpty()) return;
    const QString own = plainNameOf(t.CurrentFileName);
    QString pattern = own;
    if (pattern.size() >= 12) pattern = pattern.left(2) + QLatin1Char('*') + pattern.mid(8);
    bool others = false;
    for (const QString& n : rt::listFiles(folder, pattern))
        if (n.compare(own, Qt::CaseInsensitive) != 0) others = true;
    if (!others) return;
    c.MessageLines.clear();
    c.MessageLines[1] = QStringLiteral("Für diesen Schein existieren schon andere Standardspiele.");
    c.MessageLines[2] = QStringLiteral("Dieses Standardspiel trotzdem anlegen?");
    c.DefaultAnswerKey = QStringLiteral("J");
    core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 1, -1);
    if (c.AnswerFlag != -1) c.ContinueFlag = 0;
}

}  // namespace numaris::tickets
