/*
 * Implements the non-template helpers for combinations, text and platform signals. The text
 * editors work in place on the caller's string and leave flags and results untouched when nothing
 * matches, while the last two functions do nothing without an installed platform.
 */
#include "core/utilities.h"

#include <algorithm>
#include <limits>

#include "core/state.h"
#include "platform/platform.h"
#include "runtime/combinations.h"
#include "runtime/vb.h"

namespace numaris::core {

int64_t CalcCombinations(int16_t n, int16_t k) {
    // Tested before k, so a negative n with k = 0 gives 0, not 1.
    if (n < k) return 0;
    if (k <= 0) return 1;
    return rt::exactCombinations(n, k);
}

int32_t CalcCombinationsLong(int16_t n, int16_t k) {
    // The clamp runs in 64 bits before the cast: C(49, 10) = 8217822536 becomes 2147483647.
    return static_cast<int32_t>(
        std::min<int64_t>(CalcCombinations(n, k), std::numeric_limits<int32_t>::max()));
}

// For n = 49, q = 3, k = 6 this is C(46, 3) = 15180.
int64_t CalcSubCombinations(int16_t n, int16_t q, int16_t k) {
    return CalcCombinations(static_cast<int16_t>(n - q), static_cast<int16_t>(k - q));
}

int compareByCharCode(const QString& a, const QString& b) {
    // Codes of the Windows character set; characters outside it sort after all of them.
    auto code = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
        const int asc = rt::Asc(QString(c));
        // A real "?" has already returned above, so here it can only mean that no code exists.
        if (asc != '?') return asc;
        return 0x100 + u;
    };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int ca = code(a.at(i));
        const int cb = code(b.at(i));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

QString ZeroPad(const QString& text, int n) {
    const QString t = text.trimmed();
    if (t.size() < n) return QString(n - t.size(), u'0') + t;
    return rt::Right(t, n);
}

void ReplaceText(const QString& search, const QString& replacement, QString& target) {
    // An empty search would match at every position and the loop would never end.
    if (search.isEmpty()) return;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = target.indexOf(search, from);
        if (at < 0) return;
        target.replace(at, search.size(), replacement);
        // Continuing behind the insertion lets "a" become "aa" without matching itself forever.
        from = at + replacement.size();
    }
}

void RemoveInvalidChars(QString& text, const QString& allowed, int16_t& changed) {
    if (allowed.isEmpty()) return;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if ((c >= u'0' && c <= u'9') || allowed.contains(c)) kept.append(c);
    }
    // Characters are only dropped, so equal length means equal text.
    if (kept.size() != text.size()) {
        text = kept;
        changed = rt::True;
    }
}

void AddBackslash(QString& path) {
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == u' ') --end;
    const QString trimmed = path.left(end);
    // An empty path becomes "\"; one already ending in "\" keeps its trailing blanks.
    if (!trimmed.endsWith(u'\\')) path = trimmed + u'\\';
}

void ExtractMarker(QString& text, const QString& marker, QString& found) {
    if (marker.isEmpty() || !text.contains(marker)) return;
    text.remove(marker);
    found = marker;
}

QString TextBeforeNul(const QString& text) {
    const qsizetype at = text.indexOf(QChar(0));
    return at < 0 ? text : text.left(at);
}

void BeepIfEnabled() {
    if (!state().BeepOn) return;
    // installed() has to come before get(), and the beeper itself may be null.
    if (platform::installed() && platform::get().beeper) platform::get().beeper->beep();
}

void BringWindowToFront(const QString& title) {
    if (!platform::installed()) return;
    platform::Processes* p = platform::get().processes;
    if (p && p->windowExists(title)) p->bringToFront(title);
}

}  // namespace numaris::core
