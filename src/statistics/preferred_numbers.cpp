/*
 * Ranks the numbers of the game by their group shares, stores the ranking as a plain block of
 * 16-bit values and loads it again. CalcPreferredNumbers sorts and passes the result to
 * LoadPreferredSequence, whose reading and writing end in the same check; only a passed check sets
 * PreferredOrderValid and the rank-sum bounds. A failed one goes to reportUnusable, which removes
 * the file and can start the calculation from the menu, so a load may run a whole command before
 * it returns.
 */
#include "statistics/preferred_numbers.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

#include "core/catalogue.h"
#include "core/catalogue_draws.h"
#include "core/game.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "platform/setting_keys.h"
#include "runtime/data_paths.h"
#include "runtime/record_file.h"
#include "shell/function_flags.h"
#include "shell/state.h"
#include "statistics/analysis_state.h"
#include "statistics/menu.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

// The lower limit matters as well: a negative count would turn into a huge size when n + 1 is cast
// for the arrays.
int highest() {
    return std::clamp<int>(core::state().HighestNumber, 0, kMaxNumber);
}

constexpr int16_t kPreferredCalcItem = 7;  // 5008 = 1000 x 5 + 7 + 1

// The settings key that remembers the notice on a missing order of this game.
QString noticeKey() {
    QString name = preferredSequenceName();
    // Reduced to the bare name in capitals, so the key does not depend on the folder or on the
    // spelling of the path.
    name = name.mid(std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')) + 1).toUpper();
    return platform::keys::preferredOrderNoticeShown(name);
}

// Null when no platform is installed; the notice is then shown without being remembered.
platform::Settings* settings() {
    return platform::installed() ? platform::get().settings : nullptr;
}

// A missing order (never computed) is told once, not at every opening of the game; a broken file
// is told each time.
void reportUnusable(const QString& path, bool missing) {
    auto& c = core::state();
    c.PreferredOrderValid = false;
    if (core::state().HtmlExportCommand) return;
    platform::Settings* store = settings();
    if (missing && store && store->value(noticeKey(), false).toBool()) return;
    // Once a broken file is gone, the next opening finds it missing, and with the key set below
    // that case stays silent.
    QFile::remove(path);
    if (store) store->setValue(noticeKey(), true);
    core::SetPreferredOrderMessage();
    // Cleared before the message, so that an answer left from an earlier one cannot start the
    // calculation.
    c.ExtraAnswer = 0;
    core::ShowMessage(-1, 10, QStringLiteral("HINWEIS"), -1, 2, -1);
    c.ContinueFlag = -1;
    if (!c.ExtraAnswer) return;
    c.ExtraAnswer = 0;
    const int16_t savedCommand = core::state().CommandId;
    const QString savedTitle = core::state().CommandTitle;
    const bool savedGroup = core::state().StatisticsGroup;
    RunStatistikMenu(kPreferredCalcItem, 0);
    core::state().CommandId = savedCommand;
    core::state().CommandTitle = savedTitle;
    shell::SetFunctionFlags();
    // Put back after SetFunctionFlags, so the saved value stands whatever that call does to it.
    core::state().StatisticsGroup = savedGroup;
    c.ContinueFlag = -1;
}

}  // namespace

// The bounds are the sums of the highest and the lowest ranks that different numbers can take. Six
// places in a game of 49 give 49 + 48 + 47 + 46 + 45 + 44 = 279 and 1 + 2 + 3 + 4 + 5 + 6 = 21.
void SetRankSumBounds() {
    auto& a = analysisState();
    const auto& c = core::state();
    const auto sums = [&](int places, int16_t& top, int16_t& bottom) {
        int hi = 0, lo = 0;
        for (int i = 0; i < places; ++i) {
            hi += c.HighestNumber - i;
            lo += i + 1;
        }
        top = static_cast<int16_t>(hi);
        bottom = static_cast<int16_t>(lo);
    };
    sums(c.DrawnNumberCount, a.MaxRankSumZz, a.MinRankSumZz);
    sums(c.NumbersPerGame, a.MaxRankSum, a.MinRankSum);
}

QString preferredSequenceName() {
    QString par = tickets::state().ParFilePath;
    if (par.isEmpty()) par = core::GetDataFileName(QStringLiteral("PAR"));
    // Without a separator both searches give -1, so cut is 0 and the whole text counts as the bare
    // name.
    const qsizetype cut = std::max(par.lastIndexOf(u'\\'), par.lastIndexOf(u'/')) + 1;
    QString bare = par.mid(cut);
    bare.replace(QStringLiteral("PAR"), QStringLiteral("SEQ"), Qt::CaseInsensitive);
    return par.left(cut) + bare;
}

int64_t TransferRawArray(const QString& path, std::vector<int16_t>& array, int16_t /*fileNumber*/,
                         bool read) {
    QFile file(path);
    const int64_t bytes = static_cast<int64_t>(array.size()) * 2;
    if (read) {
        if (!file.open(QIODevice::ReadOnly)) return 0;
        const QByteArray block = file.read(bytes);
        for (size_t i = 0; i < array.size(); ++i) {
            const qsizetype at = static_cast<qsizetype>(i) * 2;
            // A value needs both of its bytes: from a block of 5 bytes elements 0 and 1 are taken,
            // the fifth byte is dropped and the rest become 0.
            array[i] =
                at + 1 < block.size() ? qFromLittleEndian<int16_t>(block.constData() + at) : int16_t(0);
        }
        return block.size();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    QByteArray block(static_cast<qsizetype>(bytes), '\0');
    for (size_t i = 0; i < array.size(); ++i) qToLittleEndian<int16_t>(array[i], block.data() + i * 2);
    return file.write(block);
}

void LoadPreferredSequence(int16_t& fileNumber, int16_t read) {
    auto& a = analysisState();
    auto& c = core::state();
    const int n = highest();
    // The number is only handed back to the caller; the transfer opens the file by its path and
    // ignores it.
    fileNumber = static_cast<int16_t>(rt::FileTable::instance().freeFile());
    const QString path = rt::resolvePath(preferredSequenceName());
    if (path.isEmpty()) return;
    a.PreferredOrder.resize(static_cast<size_t>(n) + 1);
    if (read) {
        // LastFileLength stays that of the payout history opened before.
        const QFile file(path);
        if (!file.exists() || file.size() == 0) {
            reportUnusable(path, !file.exists());
            return;
        }
    }
    const int64_t moved = TransferRawArray(path, a.PreferredOrder, fileNumber, read != 0);
    // A short read may pass here because its missing values arrive as zeros, which the range check
    // below rejects. A write must have moved the whole block, 100 bytes for 49 numbers.
    bool usable = read ? moved > 0 : moved == static_cast<int64_t>(a.PreferredOrder.size()) * 2;
    for (int i = 1; i <= n && usable; ++i)
        usable =
            a.PreferredOrder[static_cast<size_t>(i)] >= 1 && a.PreferredOrder[static_cast<size_t>(i)] <= n;
    if (!usable) {
        reportUnusable(path, false);
        return;
    }
    c.PreferredOrderValid = true;
    SetRankSumBounds();
}

void CalcPreferredNumbers() {
    auto& a = analysisState();
    auto& c = core::state();
    const int n = highest();
    // Both rank orders serve as work arrays here, so the rankings they held are lost.
    std::vector<int16_t>& keys = c.FrequencyRankOrder;
    std::vector<int16_t>& order = c.GapRankOrder;
    keys.assign(static_cast<size_t>(n) + 1, 0);
    order.assign(static_cast<size_t>(n) + 1, 0);
    for (int m = 1; m <= n; ++m) {
        keys[static_cast<size_t>(m)] = static_cast<int16_t>(a.GroupShare[m][3] + a.GroupShare[m][5]);
        order[static_cast<size_t>(m)] = static_cast<int16_t>(m);
    }
    // `order` is sorted along with the keys and so turns from 1, 2, 3, ... into the ranking.
    core::SortIntArray(keys, 1, n, true, true, order);
    // In the back-test the result stays in GapRankOrder; PreferredOrder and the file keep what
    // they had.
    if (shell::state().FilterTestMode) return;
    c.NumberFrequency.assign(static_cast<size_t>(n) + 1, 0);
    a.PreferredOrder.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        c.NumberFrequency[static_cast<size_t>(i)] = order[static_cast<size_t>(i)];
        a.PreferredOrder[static_cast<size_t>(i)] = order[static_cast<size_t>(i)];
    }
    int16_t fileNumber = 0;
    LoadPreferredSequence(fileNumber, 0);
}

}  // namespace numaris::statistics
