#include "core/utilities.h"

#include <algorithm>
#include <limits>

#include "core/state.h"
#include "platform/platform.h"
#include "runtime/vb.h"
#include "shell/headline.h"

namespace numaris::core {

namespace {

__extension__ typedef unsigned __int128 WideCount;

// C(n, k) in exact integers, or limit + 1 once it exceeds `limit`. Each step is C(i, i - m), an
// integer, so the division is exact; a value up to the limit times i fits in 128 bits, and the
// steps never decrease, so one beyond the limit means the result is too.
uint64_t exactCombinations(int n, int k, uint64_t limit) {
    if (n < k) return 0;
    if (k <= 0 || k == n) return 1;
    const int m = MaxValue<int>(k, n - k);
    WideCount r = 1;
    for (int i = m + 1; i <= n; ++i) {
        r = r * static_cast<unsigned>(i) / static_cast<unsigned>(i - m);
        if (r > limit) return limit + 1;
    }
    return static_cast<uint64_t>(r);
}

}  // namespace

rt::Currency CalcCombinations(int16_t n, int16_t k) {
    constexpr int64_t kMaxRaw = std::numeric_limits<int64_t>::max();
    constexpr uint64_t kMaxUnits = kMaxRaw / 10000;
    const uint64_t c = exactCombinations(n, k, kMaxUnits);
    if (c > kMaxUnits) return rt::Currency::fromRaw(kMaxRaw);
    return rt::Currency::fromInt(static_cast<int64_t>(c));
}

int32_t CalcCombinationsLong(int16_t n, int16_t k) {
    constexpr uint64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::min(exactCombinations(n, k, kMax), kMax));
}

rt::Currency CalcSubCombinations(int16_t n, int16_t q, int16_t k) {
    return CalcCombinations(static_cast<int16_t>(n - q), static_cast<int16_t>(k - q));
}

int compareByCharCode(const QString& a, const QString& b) {
    // Codes of the Windows character set; characters outside it sort after all of them.
    auto code = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
        const int asc = rt::Asc(QString(c));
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
    if (search.isEmpty()) return;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = target.indexOf(search, from);
        if (at < 0) return;
        target.replace(at, search.size(), replacement);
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
    if (kept.size() != text.size()) {
        text = kept;
        changed = rt::True;
    }
}

void AddBackslash(QString& path) {
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == u' ') --end;
    const QString trimmed = path.left(end);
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
    if (platform::installed() && platform::get().beeper) platform::get().beeper->beep();
}

void BringWindowToFront(const QString& title) {
    if (!platform::installed()) return;
    platform::Processes* p = platform::get().processes;
    if (p && p->windowExists(title)) p->bringToFront(title);
}

void ResetHeadLine() {
    shell::LayoutHeadLine();
    shell::PrintHeadLines();
}

}  // namespace numaris::core
