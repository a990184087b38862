#pragma once
// Format patterns with German separators ("#,##0.00" of 1234.5 = "1.234,50"). The patterns used are
// "#,##0", "#,##0.00", "00", "000", "#0", "##0", "0.00", "###,###.", "###,###,###.##", "@@@@@" and the like:
// digit placeholders 0 and #, "," as thousands grouping, "." as decimal point, "@" as text placeholder
// (right-aligned, filled with blanks), literal text passed through. Rounding is half away from zero
// as Format does. File formats never use this.
#include <QDateTime>
#include <QString>

#include "runtime/currency.h"

namespace numaris::rt {

QString Format(double value, const QString& pattern);
QString Format(Currency value, const QString& pattern);
QString Format(const QString& text, const QString& pattern);  // "@" patterns
// Date/time: "dd.mm.yy", "dd.mm.yyyy", "hh:mm", "hh:mm:ss" from a QDateTime.
QString FormatDateTime(const QDateTime& when, const QString& pattern);

}  // namespace numaris::rt
