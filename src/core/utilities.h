#pragma once
// Small stateless helpers every subsystem calls: min/max, binomial coefficients, array insertion,
// removal, search and sorting, short text operations, the signal tone and bringing a window forward.
//
// Arrays are passed as containers indexed with the caller's own indices (a 1-based caller leaves
// element 0 unused); the bounds given must lie inside the container, otherwise nothing happens.
#include <QString>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>

#include "runtime/currency.h"

namespace numaris::core {

// a when a < b, otherwise b (a tie gives b).
template <class T>
T MinValue(const T& a, const T& b) {
    return a < b ? a : b;
}
// a when a > b, otherwise b (a tie gives b).
template <class T>
T MaxValue(const T& a, const T& b) {
    return a > b ? a : b;
}
template <class T>
void SwapValues(T& a, T& b) {
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}

// C(n, k): 0 when n < k, 1 when k <= 0 or k = n. Results beyond the type's range saturate at its
// maximum.
int64_t CalcCombinations(int16_t n, int16_t k);
int32_t CalcCombinationsLong(int16_t n, int16_t k);
// The number of k-rows of n numbers that hold q given numbers: C(n - q, k - q).
int64_t CalcSubCombinations(int16_t n, int16_t q, int16_t k);

namespace detail {
template <class A>
bool inBounds(const A& array, long long i) {
    return i >= 0 && i < static_cast<long long>(std::size(array));
}
}  // namespace detail

// Moves elements p..r-1 one place up (element r is lost), then array[p] = v.
template <class A, class V>
void InsertIntAt(A& array, int32_t p, V v, int32_t r) {
    if (!detail::inBounds(array, p)) return;
    if (r > p && !detail::inBounds(array, r)) return;
    for (int32_t i = r; i > p; --i) array[i] = array[i - 1];
    array[p] = static_cast<std::decay_t<decltype(array[p])>>(v);
}

// Moves elements p+1..r one place down, then array[r] = 0.
template <class A>
void RemoveIntAt(A& array, int32_t p, int32_t r) {
    if (!detail::inBounds(array, r) || p < 0) return;
    for (int32_t i = p; i < r; ++i) array[i] = array[i + 1];
    array[r] = 0;
}

// The first index i in first..last whose element e relates to v: 0 e = v, 1 e <= v, 2 e >= v,
// 3 e > v, 4 e < v. -1 when there is none or the relation code is unknown.
template <class A, class V>
int32_t FindIntIndex(const A& array, int32_t first, int32_t last, int16_t relation, V v) {
    if (relation < 0 || relation > 4) return -1;
    for (int32_t i = first; i <= last; ++i) {
        if (!detail::inBounds(array, i)) break;
        const auto e = array[i];
        bool hit = false;
        switch (relation) {
            case 0:
                hit = e == v;
                break;
            case 1:
                hit = e <= v;
                break;
            case 2:
                hit = e >= v;
                break;
            case 3:
                hit = e > v;
                break;
            case 4:
                hit = e < v;
                break;
        }
        if (hit) return i;
    }
    return -1;
}

// Texts compare by their codes in the Windows character set.
int compareByCharCode(const QString& a, const QString& b);

namespace detail {

template <class T>
bool lessThan(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, QString>)
        return compareByCharCode(a, b) < 0;
    else
        return a < b;
}

// One quicksort for all three element kinds. The steps (pivot taken before any exchange, equal
// elements exchanged too) fix the order of ties and of their parallel entries; callers rely on it.
template <class T>
void quickSort(std::span<T> a, int32_t first, int32_t last, bool descending, std::span<int16_t> parallel) {
    while (first < last) {
        int32_t i = first;
        int32_t j = last;
        // (first + last) / 2 rounded half to even (both bounds are not negative here)
        const long long sum = static_cast<long long>(first) + last;
        long long mid = sum / 2;
        if (sum % 2 != 0 && mid % 2 != 0) mid += 1;
        const T pivot = a[static_cast<size_t>(mid)];
        while (j >= i) {
            if (!descending) {
                while (lessThan(a[static_cast<size_t>(i)], pivot) && i < last) ++i;
                while (lessThan(pivot, a[static_cast<size_t>(j)]) && first < j) --j;
            } else {
                while (lessThan(pivot, a[static_cast<size_t>(i)]) && i < last) ++i;
                while (lessThan(a[static_cast<size_t>(j)], pivot) && first < j) --j;
            }
            if (j >= i) {
                std::swap(a[static_cast<size_t>(i)], a[static_cast<size_t>(j)]);
                if (!parallel.empty())
                    std::swap(parallel[static_cast<size_t>(i)], parallel[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        }
        // The two parts are disjoint, so sorting the smaller one first by recursion and the larger one
        // in this loop gives the same result as the plain recursion, with bounded depth.
        const int32_t leftSize = j - first;
        const int32_t rightSize = last - i;
        if (leftSize < rightSize) {
            if (first < j) quickSort(a, first, j, descending, parallel);
            first = i;
        } else {
            if (i < last) quickSort(a, i, last, descending, parallel);
            last = j;
        }
    }
}

template <class T>
void sortArray(std::span<T> a, int32_t first, int32_t last, bool descending, bool move,
               std::span<int16_t> parallel) {
    if (first >= last || first < 0) return;
    if (static_cast<size_t>(last) >= a.size()) return;
    if (move && static_cast<size_t>(last) >= parallel.size()) return;
    quickSort(a, first, last, descending, move ? parallel : std::span<int16_t>());
}

}  // namespace detail

// Sorts array[first..last] in place; with `move` every exchange is made in `parallel` too.
inline void SortIntArray(std::span<int16_t> array, int32_t first, int32_t last, bool descending, bool move,
                         std::span<int16_t> parallel = {}) {
    detail::sortArray(array, first, last, descending, move, parallel);
}
inline void SortLongArray(std::span<int32_t> array, int32_t first, int32_t last, bool descending, bool move,
                          std::span<int16_t> parallel = {}) {
    detail::sortArray(array, first, last, descending, move, parallel);
}
inline void SortTextArray(std::span<QString> array, int32_t first, int32_t last, bool descending, bool move,
                          std::span<int16_t> parallel = {}) {
    detail::sortArray(array, first, last, descending, move, parallel);
}

// The text without surrounding blanks, filled with leading "0" up to n characters, or its rightmost
// n characters when it is longer.
QString ZeroPad(const QString& text, int n);
// Replaces every occurrence of `search` left to right; an inserted replacement is never searched
// again. An empty search text changes nothing.
void ReplaceText(const QString& search, const QString& replacement, QString& target);
// Removes every character that is neither a digit nor in `allowed`; `changed` = -1 when something was
// removed, else left as it was. With an empty `allowed` the text is not touched.
void RemoveInvalidChars(QString& text, const QString& allowed, int16_t& changed);
// Appends "\" to the right-trimmed path unless the trimmed path already ends in "\".
void AddBackslash(QString& path);
// Removes every occurrence of `marker` from the text and sets `found` = marker; `found` is left as it
// was when the marker does not occur.
void ExtractMarker(QString& text, const QString& marker, QString& found);
// The part before the first NUL character.
QString TextBeforeNul(const QString& text);

// The signal tone, when the option "&Tonsignal an" is on (BeepOn).
void BeepIfEnabled();
// Brings the top-level window with this title to the front; nothing when there is none.
void BringWindowToFront(const QString& title);

}  // namespace numaris::core
