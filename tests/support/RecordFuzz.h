// Feeds record handlers malformed records: every short length, random longer
// lengths, 0xFF and random fills, and heads that claim more than arrived.
// Each record is copied into a buffer of exactly its size, so under the
// address sanitizer a handler that reads past its record fails the run.
#pragma once

#include <cstddef>
#include <vector>

namespace recordfuzz {

// The ids from 1 to 9999 that somebody observes.
std::vector<int> observedIds();
// Observer counts of ids 1 to 9999 (index = id).
std::vector<int> observerCounts();
// The ids whose observer count rose since `before` was taken.
std::vector<int> idsObservedSince(const std::vector<int>& before);

// Posts the malformed set for each id, as the connection posts records.
// Returns the number of records posted.
size_t postMalformed(const std::vector<int>& ids, unsigned seed);

}  // namespace recordfuzz
