// The checked conversion of a float or double to int: a bare cast of a value
// outside the int range (or NaN) is undefined, and layout files, action files
// and mark-up carry such values.
#pragma once

namespace engine {

// Truncated toward zero and held to the int range; NaN reads 0.
inline int clampToInt(double v) {
    if (__builtin_expect(v > -2147483648.0 && v < 2147483648.0, 1)) return static_cast<int>(v);
    if (v >= 2147483648.0) return 2147483647;
    return v <= -2147483648.0 ? -2147483647 - 1 : 0;
}

}  // namespace engine
