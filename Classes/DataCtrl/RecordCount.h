// Stored counts changed by values from records (ships, order capacity,
// cargo, experience, damage): the result is taken wide and held at the
// limits of the count's type, with a log line when it holds, so a record
// near the 32-bit limits never overflows a count.
#pragma once

#include <cstdint>
#include <limits>
#include <type_traits>

namespace RecordCount {

// Writes "<where>() count <wide> held at <held>".
void logHeld(const char* where, int64_t wide, int64_t held);

// A value computed wide, held within the range of T (32 bits or fewer).
// `where` is "Class::method".
template <typename T>
T held(const char* where, int64_t wide) {
    static_assert(std::is_integral<T>::value && sizeof(T) <= 4, "a count of 32 bits or fewer");
    constexpr int64_t lo = std::numeric_limits<T>::min();
    constexpr int64_t hi = std::numeric_limits<T>::max();
    if (wide > hi || wide < lo) {
        const int64_t bound = wide > hi ? hi : lo;
        logHeld(where, wide, bound);
        return static_cast<T>(bound);
    }
    return static_cast<T>(wide);
}

// stored + change, held within the range of T; a subtraction passes the
// negated value.
template <typename T>
T add(const char* where, T stored, int64_t change) {
    // Far beyond any 32-bit count, and near enough to zero that the sum
    // below cannot overflow.
    constexpr int64_t kFar = int64_t{1} << 62;
    const int64_t c = change > kFar ? kFar : (change < -kFar ? -kFar : change);
    return held<T>(where, static_cast<int64_t>(stored) + c);
}

}  // namespace RecordCount
