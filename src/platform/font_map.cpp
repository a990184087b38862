/*
 * Translates Windows font names through one table that serves both the lookup and the font list,
 * so a new row reaches both.
 */
#include "platform/font_map.h"

#include <array>
#include <utility>

namespace numaris::platform {

namespace {
struct Entry {
    const char* windows;
    const char* substitute;
};
// "MS Sans Serif" is a bitmap face; the proportional sans substitute is the closest match.
constexpr std::array<Entry, 4> kTable{{
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
}};
}  // namespace

QString substituteFamily(const QString& windowsName) {
    const QString n = windowsName.trimmed();
    for (const Entry& e : kTable) {
        if (n.compare(QLatin1String(e.windows), Qt::CaseInsensitive) == 0) return QLatin1String(e.substitute);
    }
    // An unknown name loses its surrounding blanks but keeps its case.
    return n;
}

QStringList windowsFamilies() {
    QStringList out;
    for (const Entry& e : kTable) out << QLatin1String(e.windows);
    return out;
}

QFont windowsFont(const QString& windowsName, double points, bool bold) {
    QFont f(substituteFamily(windowsName));
    // Qt refuses sizes of zero or below, so these become 1 point; 0.5 passes as it is.
    f.setPointSizeF(points > 0 ? points : 1.0);
    f.setBold(bold);
    return f;
}

}  // namespace numaris::platform
