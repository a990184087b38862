#include "systems/foreign_systems.h"

#include <QList>
#include <algorithm>
#include <optional>

namespace numaris::systems {

namespace {

// Beyond any game's row width and numbers; a table claiming more is damaged.
constexpr int kMostWidth = 49;

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// A whole-number text (blanks around allowed); nothing else is a number.
std::optional<int64_t> toNumber(QByteArray text) {
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 12) return std::nullopt;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// The free-format reader: values separated by commas, blanks or line ends; a text value may stand
// in quotes.
class FreeReader {
  public:
    explicit FreeReader(const QByteArray& b) : b_(b) {}

    // True when only blanks and line ends are left.
    bool atEnd() const {
        for (qsizetype i = pos_; i < b_.size(); ++i)
            if (!isBlankOrEnd(b_[i])) return false;
        return true;
    }
    std::optional<QByteArray> text() {
        skipBlanks();
        if (pos_ >= b_.size()) return std::nullopt;
        QByteArray out;
        if (b_[pos_] == '"') {
            const qsizetype close = b_.indexOf('"', pos_ + 1);
            if (close < 0) return std::nullopt;
            out = b_.mid(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
        } else {
            const qsizetype start = pos_;
            while (pos_ < b_.size() && b_[pos_] != ',' && b_[pos_] != '\r' && b_[pos_] != '\n' &&
                   b_[pos_] != ' ' && b_[pos_] != '\t')
                ++pos_;
            out = b_.mid(start, pos_ - start);
        }
        endOfValue();
        return out;
    }
    std::optional<int64_t> number() {
        const auto t = text();
        if (!t) return std::nullopt;
        return toNumber(*t);
    }

  private:
    static bool isBlankOrEnd(char ch) {
        return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\x1a';
    }
    void skipBlanks() {
        while (pos_ < b_.size() &&
               (b_[pos_] == ' ' || b_[pos_] == '\t' || b_[pos_] == '\r' || b_[pos_] == '\n'))
            ++pos_;
    }
    // After a value: blanks, then one comma or one line end.
    void endOfValue() {
        while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t')) ++pos_;
        if (pos_ < b_.size() && b_[pos_] == ',') {
            ++pos_;
        } else if (pos_ < b_.size() && b_[pos_] == '\r') {
            ++pos_;
            if (pos_ < b_.size() && b_[pos_] == '\n') ++pos_;
        } else if (pos_ < b_.size() && b_[pos_] == '\n') {
            ++pos_;
        }
    }

    const QByteArray& b_;
    qsizetype pos_ = 0;
};

QByteArray firstLine(const QByteArray& file) {
    qsizetype end = file.indexOf('\n');
    QByteArray line = end < 0 ? file : file.left(end);
    if (line.endsWith('\r')) line.chop(1);
    return line;
}

ForeignSystem fail(ForeignError e) {
    ForeignSystem s;
    s.error = e;
    return s;
}

bool inRange(int64_t v, int16_t highest) {
    return v >= 1 && v <= highest;
}

}  // namespace

bool AnalyseFirstLine(const QString& line, bool csv, QChar& separator, int16_t& rowWidth,
                      ForeignError& error) {
    const QString t = line.trimmed();
    separator = QChar();
    for (const QChar ch : t) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) continue;
        if (csv && ch == QLatin1Char(' ')) continue;
        separator = ch;
        break;
    }
    if (separator.isNull()) {
        error = ForeignError::NoSeparator;
        return false;
    }
    if (t.endsWith(separator)) {
        error = ForeignError::BadStructure;
        return false;
    }
    int count = 0;
    bool inRun = false;
    for (const QChar ch : t) {
        if (ch == separator) {
            if (!inRun) ++count;
            inRun = true;
        } else {
            inRun = false;
        }
    }
    if (count + 1 > kMostWidth) {
        error = ForeignError::BadStructure;
        return false;
    }
    rowWidth = static_cast<int16_t>(count + 1);
    error = ForeignError::None;
    return true;
}

ForeignSystem ReadPennavoSystem(const QByteArray& file, int16_t rowWidth, int16_t highest) {
    if (firstLine(file).size() < 80) return fail(ForeignError::NotPennavo);
    FreeReader in(file);
    ForeignSystem s;
    const auto rows = in.number();
    const auto v2 = in.number();
    const auto v3 = in.number();
    const auto n = in.number();
    const auto v5 = in.number();
    const auto v6 = in.text();
    const auto code = in.number();
    if (!rows || !v2 || !v3 || !n || !v5 || !v6 || !code) return fail(ForeignError::BadStructure);
    if (*code != 1 && *code != 3) {
        s.error = ForeignError::UnknownCode;
        s.code = int32_t(std::clamp<int64_t>(*code, INT32_MIN, INT32_MAX));
        return s;
    }
    s.code = int32_t(*code);
    if (!inRange(*n, highest) || rowWidth < 1 || rowWidth > kMostWidth)
        return fail(ForeignError::BadStructure);
    s.selectionCount = static_cast<int16_t>(*n);
    if (*code == 1) {
        for (int i = 0; i < *n; ++i) {
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            s.selection.push_back(static_cast<int16_t>(*v));
        }
    }
    if (!in.number()) return fail(ForeignError::BadStructure);
    // The rows, column by column. The row count must fit what is left of the file (every value
    // takes at least two bytes) before anything is sized by it.
    const int64_t r = *rows;
    if (r < 1 || r > (file.size() / 2) / rowWidth + 1) return fail(ForeignError::BadStructure);
    s.rowWidth = rowWidth;
    s.rows.assign(size_t(r), std::vector<int16_t>(size_t(rowWidth), 0));
    for (int p = 0; p < rowWidth; ++p)
        for (int64_t i = 0; i < r; ++i) {
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            s.rows[size_t(i)][size_t(p)] = static_cast<int16_t>(*v);
        }
    return s;
}

ForeignSystem ReadFreeFormatSystem(const QByteArray& file, int16_t highest) {
    ForeignSystem s;
    ForeignError e = ForeignError::None;
    if (!AnalyseFirstLine(QString::fromLatin1(firstLine(file)), false, s.separator, s.rowWidth, e))
        return fail(e);
    FreeReader in(file);
    while (!in.atEnd()) {
        std::vector<int16_t> row;
        for (int p = 0; p < s.rowWidth; ++p) {
            const auto v = in.number();
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            row.push_back(static_cast<int16_t>(*v));
        }
        s.rows.push_back(std::move(row));
    }
    return s;
}

ForeignSystem ReadCsvSystem(const QByteArray& file, int16_t highest) {
    ForeignSystem s;
    ForeignError e = ForeignError::None;
    if (!AnalyseFirstLine(QString::fromLatin1(firstLine(file)), true, s.separator, s.rowWidth, e))
        return fail(e);
    const char sep = char(s.separator.toLatin1());
    const QList<QByteArray> lines = file.split('\n');
    // Line ends after the last row are no rows.
    qsizetype last = lines.size();
    while (last > 0 && lines[last - 1].trimmed().isEmpty()) --last;
    for (qsizetype li = 0; li < last; ++li) {
        const QByteArray line = lines[li].trimmed();
        std::vector<int16_t> row;
        qsizetype pos = 0;
        for (int p = 0; p < s.rowWidth; ++p) {
            qsizetype end = line.indexOf(sep, pos);
            if (end < 0) end = line.size();
            const auto v = toNumber(line.mid(pos, end - pos));
            if (!v || !inRange(*v, highest)) return fail(ForeignError::BadStructure);
            row.push_back(static_cast<int16_t>(*v));
            pos = end;
            while (pos < line.size() && !isDigit(line[pos])) ++pos;
        }
        s.rows.push_back(std::move(row));
    }
    return s;
}

QString ConvertedSystemName(int64_t rows) {
    return QStringLiteral("00-") + QString::number(rows).rightJustified(8, QLatin1Char('0')) +
           QStringLiteral(".DAT");
}

QString PennavoSystemName(int16_t selectionCount, int64_t rows) {
    return QString::number(selectionCount).rightJustified(2, QLatin1Char('0')) + QLatin1Char('-') +
           QString::number(rows).rightJustified(5, QLatin1Char('0')) + QStringLiteral(".PLH");
}

}  // namespace numaris::systems
