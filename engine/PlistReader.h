// Property lists (dict, array, key, string, integer, real, date, data, true,
// false in a plist wrapper) read into containers: a dictionary is an
// ObjectDict, an array an ObjectArray, every scalar a TextValue as written
// ("true" and "false" for the two flags). Thread-safe: pure functions of the
// text.
//
// The plain form (no entities, CDATA or comments inside a value, attributes
// only on the wrapper, nothing malformed) is read in one pass over the text;
// everything else goes through the SAX reader, which decides as it always did,
// so both ways give the same containers or the same failure.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class Object;

class PlistReader {
public:
    // The top-level container (count 1), or null with one log line naming
    // `what` when the text is malformed or holds no value.
    static Object* parse(const std::string& text, const std::string& what);

    // The one-pass reader alone: the value, or null with *refused set when the
    // text is not in the plain form (nothing is logged).
    static Object* parsePlain(const char* data, size_t size, bool* refused);
    // The SAX reader alone (as parse logs).
    static Object* parseEvents(const std::string& text, const std::string& what);
};

}  // namespace engine
