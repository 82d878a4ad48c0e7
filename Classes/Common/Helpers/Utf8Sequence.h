// UTF-8 helpers for the mark-up layouts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

// Bytes of the UTF-8 sequence the lead byte at `at` starts, at most what is left.
inline size_t utf8SequenceLength(const std::string& text, size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t n = 1;
    if (lead >= 0xFC)
        n = 6;
    else if (lead >= 0xF8)
        n = 5;
    else if (lead >= 0xF0)
        n = 4;
    else if (lead >= 0xE0)
        n = 3;
    else if (lead >= 0xC0)
        n = 2;
    return std::min(n, text.size() - at);
}

// Makes the text valid UTF-8 before it is parsed as mark-up: an incomplete
// sequence at the end is dropped (a text cut at a byte limit), every other
// byte that starts no valid sequence becomes U+FFFD. True when it changed.
bool makeValidUtf8(std::string& text);

// The text of a fixed-width field from outside: up to its first zero or the
// field's end, never further; every byte that starts no valid sequence, and
// a sequence cut by the field's end, shows as U+FFFD.
std::string utf8FieldText(const char* field, size_t width);
