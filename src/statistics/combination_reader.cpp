/*
 * Turns a stored combination analysis into the row that generation works with.
 * LoadCombinationAnalysis asks for the combination size, reads that size's file, has the user
 * confirm it and hands the bytes to ParseCombinationFile, which accepts or rejects the text as a
 * whole. Among the lines that share the last line's frequency one is then taken, through a dialog
 * or by the smallest preferred-rank sum. Control runs on the shared core state: ContinueFlag -1
 * means go on, AnswerFlag -1 means yes, and NumbersPerGame serves in turn as input, answer and
 * result.
 */
#include "statistics/combination_reader.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/messagebox.h"
#include "core/state.h"
#include "platform/interaction.h"
#include "platform/platform.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "shell/paging.h"
#include "shell/state.h"
#include "statistics/combination_analysis.h"
#include "statistics/distribution.h"
#include "statistics/preferred_ranks.h"
#include "systems/combinations.h"
#include "tickets/state.h"

namespace numaris::statistics {

namespace {

bool go() {
    return core::state().ContinueFlag == -1;
}

// " 7,19,32": two characters per number, separated by ","; empty when a field is no number.
std::vector<int16_t> numbersOf(const QString& text) {
    // Steps of three: in " 7,19,32" the fields start at 0, 3 and 6. A field that is no number, or
    // is 0, ends the scan and keeps what was read so far, while a wrong separator empties the
    // result; the caller's length check catches the first case.
    std::vector<int16_t> out;
    for (int at = 0; at < text.size(); at += 3) {
        bool ok = false;
        const int v = text.mid(at, 2).trimmed().toInt(&ok);
        if (!ok || v == 0) break;
        if (at + 2 < text.size() && text.at(at + 2) != QLatin1Char(',')) return {};
        out.push_back(int16_t(std::clamp(v, -1, 999)));
    }
    return out;
}

void showNotice(std::initializer_list<QString> lines, int16_t buttons) {
    core::State& c = core::state();
    // MessageLines is filled from index 1, so i ends as the line count that ShowMessage receives.
    int16_t i = 0;
    for (const QString& l : lines) c.MessageLines[++i] = l;
    core::ShowMessage(-1, i, QStringLiteral("HINWEIS"), -1, buttons, -1);
}

}  // namespace

std::optional<CombinationFileContent> ParseCombinationFile(const QByteArray& bytes, int highest,
                                                           int maxNumbers) {
    QStringList lines = rt::fromCp1252(bytes).split(QStringLiteral("\r\n"));
    // Four head lines and at least one more, which may be the end line.
    if (lines.size() < 5) return std::nullopt;
    CombinationFileContent out;
    out.Head = lines.mid(0, 4);
    bool ended = false;
    for (qsizetype i = 4; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Reading stops at the end line, and whatever follows it is ignored. When it is already
        // the fifth line, the file is valid but holds no combinations.
        if (line.contains(QStringLiteral("--  Ende"))) {
            ended = true;
            out.NoResults = i == 4;
            break;
        }
        const int dash = int(line.indexOf(QStringLiteral("  --  ")));
        if (dash < 1 || !line.endsWith(QStringLiteral(" mal"))) return std::nullopt;
        CombinationFileLine l;
        l.Numbers = line.left(dash);
        while (l.Numbers.endsWith(QLatin1Char(' '))) l.Numbers.chop(1);
        bool ok = false;
        // The 6 is the length of "  --  " and the 4 that of " mal". In " 7,19,32  --  12 mal" dash
        // is 8 and the line has 20 characters, so two characters from position 14 are read: "12".
        l.Frequency = line.mid(dash + 6, line.size() - dash - 6 - 4).trimmed().toInt(&ok);
        if (!ok || l.Frequency < 1) return std::nullopt;
        l.Values = numbersOf(l.Numbers);
        // k numbers take 3k - 1 characters, 8 for three numbers. Another length means that the
        // scan stopped early or that text is left over, and the whole file is refused.
        if (l.Values.empty() || int(l.Values.size()) > maxNumbers ||
            int(l.Values.size()) * 3 - 1 != l.Numbers.size())
            return std::nullopt;
        std::set<int16_t> seen;
        for (int16_t v : l.Values)
            if (v < 1 || v > highest || !seen.insert(v).second) return std::nullopt;
        out.Lines.push_back(std::move(l));
    }
    // Without the end line the text may have been cut off, so the lines read so far are not handed
    // out.
    if (!ended) return std::nullopt;
    return out;
}

void LoadCombinationAnalysis(int16_t n) {
    core::State& c = core::state();
    // A pass ends in a return or starts again with the size question: after a declined file and
    // after the notice that no analysis exists.
    for (;;) {
        c.NumbersPerGame = n;
        QString sizeDigits, sizeText, fileName;
        systems::CheckKombiParams(sizeDigits, sizeText, fileName, true);
        if (!go()) {
            c.NumbersPerGame = n;
            c.ContinueFlag = 0;
            return;
        }
        // CheckKombiParams leaves the chosen size in NumbersPerGame. It is copied to k and n is
        // put back at once, so that a later cancel leaves the caller's value.
        const int16_t k = c.NumbersPerGame;
        c.NumbersPerGame = n;
        fileName = CombinationFileName(tickets::state().ParFilePath, k);
        const QString path = rt::existingDataFile(fileName);
        std::optional<CombinationFileContent> content;
        if (!path.isEmpty()) {
            if (core::state().GenerateMode) {
                core::state().HeadLines[1].replace(QStringLiteral("Kombinationen"), sizeText);
                shell::PrintHeadLines(1, c.LineCount);
            }
            QFile file(path);
            QByteArray bytes;
            // One byte above the limit is enough here, as longer files are turned away by
            // LastFileLength before the bytes are parsed.
            if (file.open(QIODevice::ReadOnly)) bytes = file.read(kMaxAnalysisFileLength + 1);
            c.LastFileLength = file.size();
            file.close();
            if (c.LastFileLength > 0) {
                // Head and fifth line first: the notices and the question come before the size check.
                const QStringList lines = rt::fromCp1252(bytes.left(4096)).split(QStringLiteral("\r\n"));
                if (lines.size() >= 5) {
                    for (int i = 0; i < 4; ++i) c.MessageLines[i + 1] = lines[i];
                    QString start = lines[3];
                    start.remove(QStringLiteral(" --  Start"));
                    c.MessageLines[4] = QStringLiteral("Analyse vom ") + start;
                    c.MessageLines[5] = QString();
                    if (lines[4].contains(QStringLiteral("--  Ende"))) {
                        c.MessageLines[6] =
                            QString::fromUtf8("Diese Kombinations-Analyse enthält keine Ergebnisse!");
                        core::ShowMessage(-1, 6, QStringLiteral("HINWEIS"), -1, 2, -1);
                        c.ContinueFlag = 0;
                        return;
                    }
                    c.MessageLines[6] = QStringLiteral("Diese Kombinations-Analyse verwenden?");
                    // J is the preset answer for this question alone, hence the clear right after
                    // it.
                    c.DefaultAnswerKey = QStringLiteral("J");
                    core::ShowMessage(-1, 6, QStringLiteral("HINWEIS"), -1, 1, -1);
                    c.DefaultAnswerKey.clear();
                    // Cancelling ends the load; a plain no, tested below through AnswerFlag, goes
                    // back to the size question.
                    if (!go()) {
                        c.ContinueFlag = 0;
                        return;
                    }
                    if (c.AnswerFlag != -1) continue;
                    if (c.LastFileLength > kMaxAnalysisFileLength) {
                        showNotice({QString::fromUtf8("Analyse-Datei zu groß, kann damit nicht arbeiten!")},
                                   2);
                        c.ContinueFlag = 0;
                        return;
                    }
                    content = ParseCombinationFile(bytes, c.HighestNumber, n);
                    // An empty list counts as no analysis, since back() and front() below need at
                    // least one line.
                    if (content && content->Lines.empty()) content.reset();
                }
            }
        }
        if (!content) {
            showNotice({QStringLiteral("Noch keine Analyse für ") + sizeText + QStringLiteral(" vorhanden!"),
                        QStringLiteral("Sie müssen diese erst berechnen lassen."), QString(),
                        QStringLiteral("(Menü 'Statistik/Zahlenkombinationen analysieren')")},
                       2);
            if (!go()) {
                c.ContinueFlag = 0;
                return;
            }
            continue;
        }
        // The candidates: every line of the last line's frequency, in file order.
        const int32_t top = content->Lines.back().Frequency;
        // The last line itself matches, so the list has at least one entry. The pointers refer
        // into content, which must stay unchanged until the numbers are copied. With frequencies
        // 3, 5, 5 the last two lines are candidates.
        std::vector<const CombinationFileLine*> candidates;
        for (const auto& l : content->Lines)
            if (l.Frequency == top) candidates.push_back(&l);
        const CombinationFileLine* taken = candidates.front();
        if (candidates.size() > 1) {
            if (c.PreferredOrderValid && c.UsePreferredNumbers) {
                SelectKombinationsForm form;
                form.Label = QString::fromUtf8("Häufigste Kombinationen (") + QString::number(top) +
                             QStringLiteral(" mal)");
                std::vector<const CombinationFileLine*> sorted = candidates;
                // Comparing the text gives numeric order because the numbers are padded to two
                // characters and a blank sorts before digits: " 7" comes before "10".
                std::stable_sort(sorted.begin(), sorted.end(),
                                 [](const auto* a, const auto* b) { return a->Numbers < b->Numbers; });
                for (const auto* l : sorted) form.Candidates << l->Numbers;
                platform::Prompt prompt;
                prompt.kind = platform::PromptKind::Dialog;
                prompt.name = QString::fromLatin1(SelectKombinationsForm::kDialogName);
                prompt.title = form.Caption;
                prompt.lines = form.Candidates;
                prompt.context = &form;
                platform::Reply reply;
                if (platform::Interaction* in = platform::get().interaction) reply = in->ask(prompt);
                if (!form.closed) {
                    // A scripted or plain answer: the reply says OK and may name the entry.
                    form.accepted = reply.accepted;
                    if (reply.value.isValid()) form.Selected = reply.value.toInt();
                }
                if (!form.accepted) {
                    c.ContinueFlag = 0;
                    return;
                }
                // A reply may name an entry outside the list; it is moved to the nearest valid
                // one.
                int index = std::clamp(form.Selected, 0, int(sorted.size()) - 1);
                if (form.RandomOption) {
                    platform::Random* rnd = platform::get().random;
                    if (rnd && platform::get().clock)
                        rnd->seed(uint32_t(platform::get().clock->now().toMSecsSinceEpoch()));
                    const double r = rnd ? rnd->next() : 0.0;
                    // With four candidates r = 0.6 gives lround(2.4) = 2 and so index 1; r = 0.1
                    // rounds to 0 and is raised to 1, index 0. Without a random source r is 0.0
                    // and the first entry is taken.
                    const int number = std::max(1, int(std::lround(double(sorted.size()) * r)));
                    index = std::min<int>(number, int(sorted.size())) - 1;
                }
                taken = sorted[size_t(index)];
                // The preferred numbers stay in use after this choice only while the quantitative
                // filters are off.
                c.UsePreferredNumbers = c.UsePreferredNumbers && !c.QuantitativeFiltersOn;
            } else {
                // The most preferred numbers: the smallest rank sum, the first in the file on a tie.
                int16_t best = INT16_MAX;
                for (const auto* l : candidates) {
                    // SumPreferredRanks gets a row whose numbers start at index 1; element 0 is
                    // only filler.
                    std::vector<int16_t> row(l->Values.size() + 1, 0);
                    std::copy(l->Values.begin(), l->Values.end(), row.begin() + 1);
                    int16_t sum = 0;
                    SumPreferredRanks(row, sum, int16_t(l->Values.size()));
                    if (sum < best) {
                        best = sum;
                        taken = l;
                    }
                }
            }
        }
        c.NumbersPerGame = 0;
        // NumbersPerGame doubles as the write index, so it ends as the number of values taken from
        // the line. ParseCombinationFile has limited that to n.
        for (int16_t v : taken->Values) c.CurrentRow[size_t(++c.NumbersPerGame)] = v;
        c.ContinueFlag = -1;
        return;
    }
}

}  // namespace numaris::statistics
