#include "systems/own_system_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/name_tables.h"
#include "core/state.h"
#include "runtime/vb.h"
#include "shell/state.h"
#include "systems/state.h"
#include "systems/system_dirs.h"
#include "systems/system_file.h"

namespace numaris::systems {

QString rowNumbersText(std::span<const int16_t> numbers) {
    QString t;
    t.reserve(int(numbers.size()) * 3);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) t += u',';
        t += QString::number(numbers[i]).rightJustified(2, u' ');
    }
    return t;
}

void FormatRowText(int16_t column, QString& text) {
    const auto& c = core::state();
    const int w = std::clamp<int>(c.NumbersPerTip, 0, 49);
    std::array<int16_t, 50> row{};
    if (c.OwnSystemMode && !core::state().GenerateMode) {
        for (int i = 1; i <= w; ++i) row[size_t(i - 1)] = c.CurrentRow[size_t(i)];
    } else {
        for (int i = 1; i <= w; ++i)
            if (size_t(i) < c.TicketRows.size() && column >= 0 && column < 15)
                row[size_t(i - 1)] = c.TicketRows[size_t(i)][size_t(column)];
    }
    text = rowNumbersText(std::span<const int16_t>(row.data(), size_t(w)));
}

int32_t ParseRowCount(const QString& text) {
    QString t = text;
    core::StripNumberSeparators(t);
    t.remove(u'.');
    const double v = rt::Val(t);
    if (!(v > 0)) return 0;
    if (v >= double(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

void CheckGenerateRowCount(const QString& text, int32_t& count, int64_t maximum, int64_t& rows,
                           int16_t position) {
    count = ParseRowCount(text);
    if (count > maximum) {
        if (!state().GridBusy) {
            core::SetBankNumberLimitMessage(double(maximum));
            core::ShowMessage(position, 1, QStringLiteral("FEHLER"), -1, 2, -1);
        }
        core::state().ContinueFlag = 0;
        return;
    }
    rows = std::min<int64_t>(count, maximum);
}

void TypeTextDisplay(QString& text) {
    if (text.isEmpty()) {
        text = QStringLiteral("UNBEKANNT");
        return;
    }
    text.replace(QStringLiteral("NORMAL"), QStringLiteral("Normal"));
    text.replace(QStringLiteral("AUS"), QStringLiteral(" aus "));
    text.replace(QStringLiteral("VEW"), QStringLiteral("VEW "));
    text.replace(QStringLiteral("KOMB"), QStringLiteral("Kombi"));
    text.replace(QStringLiteral(" 0"), QStringLiteral(" "));
}

void ClassifyListedSystem(const QString& name, int16_t& lockPosition) {
    auto& y = state();
    const QString saved = y.CurrentFileName;
    y.CurrentFileName = name.toUpper();
    ClassifyGarName();
    if (y.GuaranteeSystemName) {
        lockPosition = 3;
        y.SchemeSystem = true;
        int16_t count = 0;
        GetNumberCountFromName(count);
        y.SelectionCount = count;
    } else {
        lockPosition = int16_t(std::min<qsizetype>(name.size(), 32767));
        const QString u = name.toUpper();
        y.SchemeSystem = !u.contains(QStringLiteral(".DA")) && !u.contains(QStringLiteral(".SP"));
    }
    y.CurrentFileName = saved;
}

QString lockLetterName(const QString& name, int lockPosition, bool locked) {
    if (lockPosition < 1 || lockPosition > name.size()) return {};
    const QString u = name.toUpper();
    QChar letter = u'S';
    if (!locked) {
        if (u.contains(QStringLiteral(".DA")))
            letter = u'T';
        else if (u.contains(QStringLiteral(".PL")))
            letter = u'H';
        else
            letter = u'A';
    }
    QString out = name;
    out[lockPosition - 1] = name.at(lockPosition - 1).isLower() ? letter.toLower() : letter;
    return out;
}

bool isLockedAt(const QString& name, int lockPosition) {
    return lockPosition >= 1 && lockPosition <= name.size() && name.at(lockPosition - 1).toUpper() == u'S';
}

QString generatedSystemName(const QString& name) {
    auto& y = state();
    const QString saved = y.CurrentFileName;
    const bool g = y.GarFamilyName, s = y.SystemFamilyName, gs = y.GuaranteeSystemName;
    y.CurrentFileName = name.toUpper();
    ClassifyGarName();
    QString out;
    const int dot = int(y.CurrentFileName.indexOf(u'.'));
    if (y.GuaranteeSystemName && dot >= 0) {
        int16_t count = 0;
        GetNumberCountFromName(count);
        QString guarantee;
        if (y.GarFamilyName) {
            guarantee = y.CurrentFileName.mid(dot + 1, 1);
            GetGuaranteeText(guarantee);
        } else {
            guarantee = y.CurrentFileName.mid(dot + 1);
        }
        out = QStringLiteral("SYS") + QString::number(count).rightJustified(2, u'0') + guarantee +
              QStringLiteral(".DAT");
    } else {
        out = (dot >= 0 ? name.left(dot) : name) + QStringLiteral(".DAT");
    }
    y.CurrentFileName = saved;
    y.GarFamilyName = g;
    y.SystemFamilyName = s;
    y.GuaranteeSystemName = gs;
    return out;
}

QStringList deleteSystemFiles(const QString& folderOnDisk, const QString& fileName, const QStringList& forms,
                              int& deleted) {
    deleted = 0;
    QStringList failed;
    QDir dir(folderOnDisk);
    if (folderOnDisk.isEmpty() || fileName.isEmpty() || !dir.exists()) return failed;
    QString pattern = fileName.toUpper();
    for (const QString& f : forms) pattern.replace(f.toUpper(), QStringLiteral("*"));
    // Wildcard characters of the name itself stay literal.
    pattern.replace(u'?', QStringLiteral("[?]")).replace(u'[', QStringLiteral("[[]"));
    const auto entries = dir.entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& fi : entries) {
        if (QFile::remove(fi.absoluteFilePath()))
            ++deleted;
        else
            failed << fi.fileName();
    }
    return failed;
}

namespace {

void splitFound(const QString& found, QString& companion, QString& system) {
    const int at = int(found.indexOf(u'@'));
    companion = at >= 0 ? found.left(at) : QString();
    system = at >= 0 ? found.mid(at + 1) : found;
}

QString folderOf(const QString& stored) {
    return stored.left(stored.lastIndexOf(u'\\') + 1);
}
QString nameOf(const QString& stored) {
    return stored.mid(stored.lastIndexOf(u'\\') + 1);
}

// The lock position of a file name: 3 for a guarantee system's selection-number file, else its
// length.
int lockPositionOf(const QString& name) {
    auto& y = state();
    const QString saved = y.CurrentFileName;
    const bool g = y.GarFamilyName, sf = y.SystemFamilyName, gs = y.GuaranteeSystemName;
    const int16_t stem = y.CompanionStemLength;
    y.CurrentFileName = name.toUpper();
    ClassifyCompanionName();
    const int pos = y.CompanionStemLength == 3 && y.GuaranteeSystemName ? 3 : int(name.size());
    y.CurrentFileName = saved;
    y.GarFamilyName = g;
    y.SystemFamilyName = sf;
    y.GuaranteeSystemName = gs;
    y.CompanionStemLength = stem;
    return pos;
}

void showFileError(const QString& text, const QString& file) {
    auto& c = core::state();
    c.MessageLines[1] = text;
    c.MessageLines[2] = QStringLiteral("'") + file + QStringLiteral("'");
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
}

}  // namespace

bool ChangeListedSystemStatus(QString& foundName, bool lock) {
    QString companion, system;
    splitFound(foundName, companion, system);
    // The system file only when it lies in a ticket folder ("00001\NAME.DAT").
    QStringList stored;
    if (system.size() > 5 && system.at(5) == u'\\') stored << system;
    if (!companion.isEmpty() && companion != system) stored << companion;
    struct Rename {
        QString from, to, storedTo;
    };
    std::vector<Rename> done;
    QString newCompanion = companion, newSystem = system;
    for (const QString& s : stored) {
        const QString onDisk = systemPathOnDisk(s);
        if (onDisk.isEmpty() || !QFile::exists(onDisk)) continue;
        const QString name = nameOf(s);
        const int pos = lockPositionOf(name);
        const QString to = lockLetterName(name, pos, lock);
        if (to.isEmpty() || to == name) continue;
        const QString target = QFileInfo(onDisk).absolutePath() + u'/' + to;
        if (QFile::exists(target) || !QFile::rename(onDisk, target)) {
            // Put back what was renamed, so the entry and its files agree.
            for (auto it = done.rbegin(); it != done.rend(); ++it) QFile::rename(it->to, it->from);
            showFileError(QStringLiteral("Datei kann nicht umbenannt werden:"), nameOf(s));
            return false;
        }
        done.push_back({onDisk, target, folderOf(s) + to});
        if (s == system) newSystem = folderOf(s) + to;
        if (s == companion) newCompanion = folderOf(s) + to;
    }
    foundName = companion.isEmpty() ? newSystem : newCompanion + u'@' + newSystem;
    return true;
}

bool LockListedCompanion(QString& foundName) {
    QString companion, system;
    splitFound(foundName, companion, system);
    const QString stored = companion.isEmpty() ? system : companion;
    const QString onDisk = systemPathOnDisk(stored);
    const QString name = nameOf(stored);
    const QString to = lockLetterName(name, lockPositionOf(name), true);
    if (to.isEmpty() || to == name) return true;
    const QString target = onDisk.isEmpty() ? QString() : QFileInfo(onDisk).absolutePath() + u'/' + to;
    if (onDisk.isEmpty() || !QFile::exists(onDisk) || QFile::exists(target) ||
        !QFile::rename(onDisk, target)) {
        showFileError(QStringLiteral("Datei kann nicht umbenannt werden:"), name);
        return false;
    }
    const QString renamed = folderOf(stored) + to;
    if (companion.isEmpty())
        foundName = renamed;
    else
        foundName = renamed + u'@' + (system == companion ? renamed : system);
    return true;
}

bool DeleteListedSystem(const QString& foundName) {
    QString companion, system;
    splitFound(foundName, companion, system);
    const QString stored = companion.isEmpty() ? system : companion;
    const QString name = nameOf(stored).toUpper();
    const int dot = int(name.lastIndexOf(u'.'));
    const QString ext = dot >= 0 ? name.mid(dot + 1) : QString();
    QStringList forms;
    if (lockPositionOf(name) == 3)
        forms = {name.left(2) + u'A', name.left(2) + u'S'};
    else if (ext.startsWith(QStringLiteral("DA")))
        forms = {QStringLiteral("DAT"), QStringLiteral("DAS")};
    else if (ext.startsWith(QStringLiteral("EZ")))
        forms = {QStringLiteral("EZA"), QStringLiteral("EZS")};
    else if (ext.startsWith(QStringLiteral("PL")))
        forms = {QStringLiteral("PLH"), QStringLiteral("PLS")};
    else
        forms = {ext};
    const QString onDisk = systemPathOnDisk(stored);
    if (onDisk.isEmpty()) return false;
    int deleted = 0;
    const QStringList failed = deleteSystemFiles(QFileInfo(onDisk).absolutePath(), name, forms, deleted);
    if (!failed.isEmpty()) {
        showFileError(QStringLiteral("Datei kann nicht gelöscht werden:"), failed.first());
        return false;
    }
    return true;
}

QString listedSystemLine(const ListedSystem& e) {
    QString type = e.typeText;
    TypeTextDisplay(type);
    QString line =
        QStringLiteral(" ") + (e.locked ? QStringLiteral("X") : QStringLiteral("  ")) + QStringLiteral("  ");
    if (e.ticketWidth > 0)
        line += QStringLiteral("Schein ") + QString::number(e.ticket).rightJustified(e.ticketWidth, u' ') +
                QStringLiteral("  ---  ");
    line += e.name + QStringLiteral(" (") +
            (e.scheme ? QStringLiteral("Schema") : QStringLiteral("Spielfertig")) + QStringLiteral(", ") +
            type + QStringLiteral(")");
    if (e.rows < 1) line += QStringLiteral(" (*** Check ***)");
    if (e.scheme && e.withoutSelection) line += QStringLiteral(" (*** Auswahlzahlen ***)");
    return line;
}

int ticketNumberWidth(int highest) {
    return int(QString::number(std::max(1, highest)).size());
}

QString lockStatusLine(const QString& line, bool printer, const QString& boldOn, const QString& boldOff) {
    const QString text = QStringLiteral(" ") + line.trimmed();
    if (text.trimmed().isEmpty()) return {};
    if (text.startsWith(QStringLiteral(" X"))) {
        const QString marked = QStringLiteral(" X ") + text.mid(2);
        return printer ? boldOn + QStringLiteral("-->") + marked + boldOff : marked;
    }
    return QStringLiteral("   ") + text;
}

}  // namespace numaris::systems
