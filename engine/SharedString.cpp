/*
 * Supplies the empty text for handles without a block, and prints handles plain or quoted.
 */
#include "engine/SharedString.h"

#include <ostream>

namespace engine {

const std::string& SharedString::empty_() {
    // Never freed, so references to it stay valid during static destruction.
    static const std::string* none = new std::string();
    return *none;
}

std::ostream& operator<<(std::ostream& os, const SharedString& s) {
    return os << s.str();
}

void PrintTo(const SharedString& s, std::ostream* os) {
    *os << '"' << s.str() << '"';
}

}  // namespace engine
