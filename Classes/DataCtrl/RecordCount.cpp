/*
 * Writes the log line that RecordCount::held asks for when it cuts a value to its type's limits.
 */
#include "DataCtrl/RecordCount.h"

#include "engine/Log.h"

namespace RecordCount {

void logHeld(const char* where, int64_t wide, int64_t held) {
    engine::Log::print("%s() count %lld held at %lld", where, static_cast<long long>(wide),
                       static_cast<long long>(held));
}

}  // namespace RecordCount
