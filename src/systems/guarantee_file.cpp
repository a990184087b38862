/*
 * Works out what the built-in VEW systems guarantee and writes the result as a text list.
 * BuiltInGuarantees turns the pattern texts into one bit mask per row and has guaranteedHits test
 * them against the possible draws; BuildGuaranteeSystemList lays the entries out in columns and
 * converts them to code page 850; InstallGuaranteeSystemList puts those bytes on disk unless a
 * list is already there. Nothing is cached, so every call computes the guarantees anew.
 */
#include "systems/guarantee_file.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "systems/pattern_rows.h"

namespace numaris::systems {

namespace {

// The nine VEW blocks lead the built-in blocks; their names and numbers (as the SYSTEM family's
// names give them).
struct VewBlock {
    const char* name;
    int numbers;
};
// Entry b is read together with kPatternBlockTexts[b], so the order here must match the order of
// the texts.
constexpr std::array<VewBlock, 9> kVewBlocks = {{{"VEW 12", 9},
                                                 {"VEW 15", 10},
                                                 {"VEW 22", 12},
                                                 {"VEW 30", 10},
                                                 {"VEW 66", 11},
                                                 {"VEW 77", 22},
                                                 {"VEW 112", 16},
                                                 {"VEW 130", 26},
                                                 {"VEW 132", 12}}};

// The fewest hits of the best row over every set of k of the n numbers drawn.
int guaranteedHits(const std::vector<uint32_t>& rows, int n, int k) {
    // The callers' draws have at most 6 numbers, so no best row can exceed this start value.
    int worst = 6;
    std::vector<int> pick(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) pick[static_cast<size_t>(i)] = i;
    while (true) {
        uint32_t drawn = 0;
        for (int p : pick) drawn |= 1u << p;
        int best = 0;
        for (uint32_t r : rows) best = std::max(best, std::popcount(r & drawn));
        worst = std::min(worst, best);
        // Zero cannot be undercut, so the remaining sets need no test.
        if (worst == 0) return 0;
        // Steps to the next ascending set: the rightmost place that can still grow is raised and
        // the places after it follow on directly. With n = 9 and k = 3, the set 0, 1, 8 has its
        // last place at the limit 9 - 3 + 2 = 8, so the middle one grows and 0, 2, 3 comes next.
        // This needs k <= n.
        int i = k - 1;
        while (i >= 0 && pick[static_cast<size_t>(i)] == n - k + i) --i;
        if (i < 0) break;
        ++pick[static_cast<size_t>(i)];
        for (int j = i + 1; j < k; ++j) pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
    }
    return worst;
}

QString padded(const QString& text, int width) {
    return text.leftJustified(width);
}

}  // namespace

std::vector<GuaranteeEntry> BuiltInGuarantees() {
    std::vector<GuaranteeEntry> out;
    for (size_t b = 0; b < kVewBlocks.size(); ++b) {
        const VewBlock& v = kVewBlocks[b];
        const char* text = kPatternBlockTexts[b];
        const size_t length = std::strlen(text);
        // A mask holds 32 numbers, and a text that does not divide into whole rows has no clear
        // row borders; such a block is left out of the list.
        if (v.numbers <= 0 || v.numbers > 32 || length % static_cast<size_t>(v.numbers) != 0) continue;
        std::vector<uint32_t> rows;
        for (size_t at = 0; at < length; at += static_cast<size_t>(v.numbers)) {
            uint32_t mask = 0;
            for (int i = 0; i < v.numbers; ++i)
                if (text[at + static_cast<size_t>(i)] == '1') mask |= 1u << i;
            rows.push_back(mask);
        }
        GuaranteeEntry e;
        e.name = QString::fromLatin1(v.name);
        e.numbers = v.numbers;
        e.rows = static_cast<int>(rows.size());
        for (int k = 3; k <= 6; ++k) {
            const int g = guaranteedHits(rows, v.numbers, k);
            if (g >= 3) e.guarantees << QStringLiteral("%1 aus %2").arg(g).arg(k);
        }
        out.push_back(e);
    }
    return out;
}

QByteArray BuildGuaranteeSystemList() {
    // One page per bank-number count; the built-in systems have none. The page's first line names
    // the bank numbers, the next two are its bold headings.
    QStringList lines;
    lines << QStringLiteral("Garantiesysteme ohne Bankzahlen (Lotto 6 aus 49)");
    lines << padded(QStringLiteral("System"), 10) + padded(QStringLiteral("Zahlen"), 8) +
                 padded(QStringLiteral("Reihen"), 8) +
                 QStringLiteral("Garantie (Richtige, wenn so viele Systemzahlen gezogen werden)");
    lines << QString(78, QLatin1Char('-'));
    // Counts are set right in 4 places, then filled to 8: 9 becomes three blanks, the 9 and four
    // blanks.
    for (const GuaranteeEntry& e : BuiltInGuarantees())
        lines << padded(e.name, 10) + padded(QString::number(e.numbers).rightJustified(4), 8) +
                     padded(QString::number(e.rows).rightJustified(4), 8) +
                     e.guarantees.join(QStringLiteral(", "));
    lines << QString();
    lines << QStringLiteral("Die Systeme werden über die Spielform und ihren Typ 'VEW' gewählt.");
    QByteArray out;
    for (const QString& line : lines) out += rt::toCp850(line) + "\r\n";
    return out;
}

bool InstallGuaranteeSystemList(QString* error) {
    if (!rt::existingDataFile(QStringLiteral("GARSYS.TXT")).isEmpty() ||
        !rt::existingDataFile(QStringLiteral("WINSYS.TXT")).isEmpty())
        return true;
    const QString path = rt::resolvePath(QStringLiteral("GARSYS.TXT"));
    QFile f(path);
    // NewOnly makes the open fail if the file has appeared since the check above, so it is not
    // overwritten even then.
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (error) *error = path + QStringLiteral(": ") + f.errorString();
        return false;
    }
    const QByteArray bytes = BuildGuaranteeSystemList();
    // The write is buffered, so a full disk may show only at the flush; both must succeed.
    if (f.write(bytes) == bytes.size() && f.flush()) return true;
    if (error) *error = path + QStringLiteral(": ") + f.errorString();
    f.close();
    f.remove();  // never a half-written list
    return false;
}

}  // namespace numaris::systems
