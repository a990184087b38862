/*
 * Translates between stored folder texts and real paths, checks system file names, takes extra
 * folders from EXTDIR.DAT into the folder list and fills the name tables. A stored text is first
 * tested for drive letters and parent steps and only then resolved by systemDirOnDisk or
 * systemPathOnDisk; storedDirPath goes the other way. ReadExtDirFile uses these conversions and
 * looks each folder up with FindDirIndex, so that one already listed is not added again. The
 * lookup compares exactly, which is why texts pass through NormalizeDirPath first.
 */
#include "systems/system_dirs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/catalogue_systems.h"
#include "core/messagebox.h"
#include "core/state.h"
#include "runtime/code_page.h"
#include "runtime/data_paths.h"
#include "systems/state.h"

namespace numaris::systems {

namespace {

constexpr int kMaxListedDir = 10;

bool hasDrive(const QString& s) {
    return s.size() >= 2 && s.at(1) == u':';
}

// Whole parts between separators are compared, so "A\..\B" is caught while a folder named "A..B"
// is allowed.
bool hasParentStep(const QString& stored) {
    const QStringList parts = QString(stored).replace(u'/', u'\\').split(u'\\', Qt::SkipEmptyParts);
    return parts.contains(QStringLiteral(".."));
}

// A stored folder text that may be used at all.
bool usableDir(const QString& stored) {
    return !hasDrive(stored) && !hasParentStep(stored) && !stored.contains(u':');
}

}  // namespace

void InitSystemTables(const QString& commandLineText) {
    Q_UNUSED(commandLineText);
    auto& y = state();
    y.ProgramFileMarks = {"EXTDIR.", "LOSNAMEN.", "LOSMEMO.", "LOSYSPAR.", "TIMEFILE.", "WINPAR.",
                          "LAND.",   "TABELL",    "LC6",      "KRZ6",      "LC5",       "KRZ5",
                          "KRZB0",   "LCB0",      ".LOT",     ".EZA",      "LOT_",      "EZA_",
                          "WINSYS.", "REPSTRS.",  "COUNTRY.", "ANALYS"};
    y.ForeignFolderMarks = {"PENNA_", "LOTAB", "QUARNELO"};
    // The order is bound to GetGuaranteeText, which turns a letter into the index letter - 'A' +
    // 2: "A" gives 3_3, "E" gives 4_4 and "H" gives 5_5.
    y.GuaranteeClasses = {"Alle", "Keine", "3_3", "3_4", "3_5", "3_6",
                          "4_4",  "4_5",   "4_6", "5_5", "5_6", "6_7"};
    y.BankChoices = {"Alle", "Keine", "Eine", "Zwei"};
    y.KombiFileNames = {QString(), "KOMBI01", "KOMBI02", "KOMBI03", "KOMBI04", "KOMBI05",
                        "KOMBI11", "KOMBI12", "KOMBI13", "KOMBI14", "KOMBI15"};
    // Entry i names the same system as entry i of VewGarNames: entry 1 is 09.4_4 here and 0.E09
    // there, with E for class 4_4. Both lists have to be changed together.
    y.VewSystemNames = {QString(), "09.4_4", "10.3_3", "12.3_3", "10.4_4",
                        "11.4_4",  "22.3_3", "16.3_3", "26.3_3", "12.5_5"};
    y.VewGarNames = {QString(), "0.E09", "0.A10", "0.A12", "0.E10",
                     "0.E11",   "0.A22", "0.A16", "0.A26", "0.H12"};
    y.CrLfLength = 2;
    core::state().KombiFilePresent = KombiFilePresent() != 0;
}

int16_t KombiFilePresent() {
    // Four header records and 52 rows of 12 numbers in text form: 56 records of 37 bytes.
    constexpr qint64 kKombiFileSize = 56 * (12 * 3 + 2 - 1);
    const QString path = rt::resolvePath(QStringLiteral("KOMBI01.PLH"));
    if (path.isEmpty() || !rt::fileExists(path)) return 0;
    // Only the size is tested, 56 * 37 = 2072 bytes; the content is not read.
    return QFileInfo(path).size() == kKombiFileSize ? int16_t(-1) : int16_t(0);
}

QString NormalizeDirPath(const QString& path) {
    // An empty text becomes "\" and not "", so the text of the data folder itself must not be sent
    // through here.
    QString p = path.trimmed().toUpper().replace(u'/', u'\\');
    if (!p.endsWith(u'\\')) p += u'\\';
    return p;
}

void FindDirIndex(const QString& path, int16_t& index) {
    const auto& c = core::state();
    index = -1;
    // SystemDirCount is the highest index in use and not a number of entries, hence "<=". The
    // first match wins, and index stays -1 without one.
    for (int i = 0; i <= c.SystemDirCount && size_t(i) < c.SystemDirList.size(); ++i) {
        if (c.SystemDirList[size_t(i)] == path) {
            index = int16_t(i);
            return;
        }
    }
}

void SplitSystemPaths(const QString& path) {
    auto& y = state();
    // The first "@" divides the text: "A\X@B\Y" gives the companion path "A\X" and the system path
    // "B\Y". Without one the companion path is emptied, so that none is left from an earlier call.
    const int at = path.indexOf(u'@');
    if (at < 0) {
        y.SystemFilePath = path;
        y.CompanionPath = QString();
    } else {
        y.CompanionPath = path.left(at);
        y.SystemFilePath = path.mid(at + 1);
    }
}

QString systemDirOnDisk(const QString& storedDir) {
    if (!usableDir(storedDir)) return QString();
    QString rel = QString(storedDir).replace(u'/', u'\\');
    // A leading "\" marks an absolute folder. It is taken off and the rest is looked up from the
    // root, so "\MNT\SYSTEME\" starts at "/".
    if (rel.startsWith(u'\\')) {
        while (rel.startsWith(u'\\')) rel.remove(0, 1);
        const QString p = rt::resolvePath(rel, QStringLiteral("/"));
        return p.isEmpty() ? QString() : QDir::cleanPath(p);
    }
    return rt::resolvePath(rel);
}

QString systemPathOnDisk(const QString& storedPath) {
    if (storedPath.trimmed().isEmpty()) return QString();
    QString p = QString(storedPath).replace(u'/', u'\\');
    // For a bare name cut is -1; the folder part is then empty and the name part is the whole
    // text, so no separate case is needed.
    const int cut = p.lastIndexOf(u'\\');
    const QString dir = systemDirOnDisk(p.left(cut + 1));
    if (dir.isEmpty() && !usableDir(p.left(cut + 1))) return QString();
    const QString name = p.mid(cut + 1);
    if (name == QLatin1String("..")) return QString();
    const QString base = dir.isEmpty() ? rt::dataFolder() : dir;
    return rt::resolvePath(name, base);
}

QString storedDirPath(const QString& realFolder) {
    const QString data = QDir::cleanPath(QFileInfo(rt::dataFolder()).absoluteFilePath());
    const QString folder = QDir::cleanPath(QFileInfo(realFolder).absoluteFilePath());
    if (folder.compare(data, Qt::CaseInsensitive) == 0) return QString();
    // The added "/" keeps a neighbour with the same beginning out: with "/d/data" as the data
    // folder, "/d/data2" is stored as absolute, while "/d/data/00001" becomes "00001\".
    if (folder.startsWith(data + u'/', Qt::CaseInsensitive))
        return NormalizeDirPath(folder.mid(data.size() + 1));
    return NormalizeDirPath(folder);
}

bool isPlainSystemName(const QString& name) {
    return rt::isPlainName(name.trimmed());
}

bool checkPlainSystemName(const QString& name) {
    if (isPlainSystemName(name)) return true;
    auto& c = core::state();
    c.MessageLines[1] = QStringLiteral("Unzulässiger Dateiname '") + name + QStringLiteral("'!");
    c.MessageLines[2] = QStringLiteral("Ein System-Name darf keine Verzeichnisangabe enthalten.");
    core::ShowMessage(-1, 2, QStringLiteral("FEHLER"), -1, 2, -1);
    c.ContinueFlag = 0;
    return false;
}

bool checkSystemPath(const QString& storedPath) {
    const QString p = QString(storedPath).replace(u'/', u'\\');
    const int cut = p.lastIndexOf(u'\\');
    if (usableDir(p.left(cut + 1))) return checkPlainSystemName(p.mid(cut + 1));
    // The whole path is passed on here, so that it fails as a name and the message shows the
    // folder as well.
    return checkPlainSystemName(storedPath);
}

namespace {

// Steps 2 to 4 for one standard folder.
void readOneExtDir(const QString& folder, int16_t checkAccess, int16_t& missing) {
    auto& c = core::state();
    auto& y = state();
    QString dir = systemDirOnDisk(folder);
    if (dir.isEmpty()) return;
    // Only the ticket folder is created when it does not exist; for the program folder the search
    // simply finds no file.
    if (y.TicketExtDir == -1 && !QFileInfo(dir).isDir()) QDir().mkpath(dir);
    const QString file = rt::resolvePath(QStringLiteral("EXTDIR.DAT"), dir);
    if (file.isEmpty() || !rt::fileExists(file)) return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray content = f.readAll();
    f.close();
    if (content.isEmpty()) {
        rt::deleteFile(file);
        return;
    }
    if (c.SystemDirCount > kMaxListedDir) return;
    // Only the first line counts. LF and CR LF are both cut off before the text is decoded.
    QByteArray line = content;
    const int end = line.indexOf('\n');
    if (end >= 0) line.truncate(end);
    if (line.endsWith('\r')) line.chop(1);
    const QString text = rt::fromCp1252(line);
    if (text.trimmed().isEmpty()) return;
    QString path = NormalizeDirPath(text);
    // An absolute folder inside the data folder is listed by its relative text.
    if (path.startsWith(u'\\') && usableDir(path)) {
        const QString real = systemDirOnDisk(path);
        if (!real.isEmpty() && QFileInfo(real).isDir()) path = storedDirPath(real);
    }
    int16_t index = -1;
    FindDirIndex(path, index);
    // The ticket folder gives index 2 (-1 + 3) and the program folder 3 (0 + 3). This is set even
    // when the folder turns out to be listed already.
    y.ExtDirIndex = int16_t(y.TicketExtDir + 3);
    if (index >= 0) return;
    const QString real = systemDirOnDisk(path);
    // A folder that cannot be used, or (when asked) cannot be listed, is not taken.
    const bool unusable = real.isEmpty() || path.isEmpty();
    if (unusable || (checkAccess != 0 && !QFileInfo(real).isDir())) {
        core::SetMissingSystemDirMessage(path);
        core::ShowMessage(-1, 2, QStringLiteral("HINWEIS"), -1, 2, -1);
        // The notice does not end the command. The parameter missing is set here but cleared
        // nowhere, so the caller has to start it at 0.
        c.ContinueFlag = -1;
        c.BreakFlag = 0;
        missing = -1;
        return;
    }
    c.SystemDirCount = std::max<int16_t>(c.SystemDirCount, y.ExtDirIndex);
    if (size_t(c.SystemDirCount) < c.SystemDirList.size()) c.SystemDirList[size_t(c.SystemDirCount)] = path;
}

}  // namespace

void ReadExtDirFile(const QString& folder, int16_t both, int16_t checkAccess, int16_t& missing) {
    auto& c = core::state();
    auto& y = state();
    if (both == -1) {
        // TicketExtDir tells readOneExtDir which of the two folders it is working on, so it must
        // be set before each call.
        y.TicketExtDir = -1;
        readOneExtDir(c.SystemDirList[0], checkAccess, missing);
        y.TicketExtDir = 0;
        readOneExtDir(c.SystemDirList[1], checkAccess, missing);
        y.ExtDirIndex = 0;
    } else {
        readOneExtDir(folder, checkAccess, missing);
    }
}

}  // namespace numaris::systems
