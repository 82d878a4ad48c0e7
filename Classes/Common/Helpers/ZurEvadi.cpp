/*
 * Collects shared client helpers: checked printf-style formatting, string and UTF-8 work, number
 * and time text, scissor and grid geometry, sprites and effects, shader switching, HTTP downloads
 * and file handling. Text with arguments goes through formatChecked, which gives back the bare
 * format when format and arguments disagree. Pictures are looked up in the frame store, then as
 * textures, then replaced by a fallback picture; shader programs are built on first use and kept
 * in the program store under a key. The state held here is the scissor stack, one time-text
 * buffer, a scale flag and the count of running downloads. A pushScissor needs its matching
 * popScissor, and an asynchronous download hands its job to a thread that deletes it.
 */
#include "Common/Helpers/ZurEvadi.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <curl/curl.h>
#include <cwchar>
#include <list>
#include <memory>
#include <thread>

#include "Common/Effects/BaseAnimate.h"
#include "Common/Helpers/LocalizedString.h"
#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/ActionAnimate.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionRepeat.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/Clock.h"
#include "engine/ColorOpacity.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/GLState.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ObjectArray.h"
#include "engine/ProgramStore.h"
#include "engine/RenderTexture.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextValue.h"
#include "engine/Texture.h"
#include "engine/TextureDrawing.h"
#include "engine/TextureStore.h"

// ---- text and encoding ----

namespace {

// Bounds of the checked formatter: a width or precision above kFieldMax is
// refused, and so is a result that would grow past kResultMax bytes.
const long long kFieldMax = ZurEvadi::kFormatFieldMax;
const size_t kResultMax = ZurEvadi::kFormatResultMax;

// kTooLong is kept apart from kFailed so that formatChecked can log the size cap and a failing
// snprintf as different reasons.
enum class Append { kOk, kFailed, kTooLong };

// snprintf of one conversion, the 512-byte first try grown to the reported
// length while the result stays within kResultMax.
template <typename T>
Append appendOne(std::string& out, const char* pattern, T value) {
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, pattern, value);
    if (n < 0) return Append::kFailed;
    // The subtraction cannot wrap, because out never ends an append above kResultMax: this test
    // guards converted values, and formatChecked makes the same test before it adds literal text
    // or a percent sign. A new way of appending to out must keep that invariant.
    if (static_cast<size_t>(n) > kResultMax - out.size()) return Append::kTooLong;
    // The length n leaves out the closing zero. A 511-byte result is whole in buf, while one of
    // 512 bytes has already lost its last byte to the zero and has to be printed again below.
    if (static_cast<size_t>(n) < sizeof buf) {
        out.append(buf, static_cast<size_t>(n));
        return Append::kOk;
    }
    const size_t at = out.size();
    // One byte more than the text is reserved, since snprintf writes its zero inside the string's
    // storage. The later resize to at + m takes that byte off again, and on failure out goes back
    // to its old length.
    out.resize(at + static_cast<size_t>(n) + 1);
    int m = std::snprintf(&out[at], static_cast<size_t>(n) + 1, pattern, value);
    if (m < 0 || m > n) {
        out.resize(at);
        return Append::kFailed;
    }
    out.resize(at + static_cast<size_t>(m));
    return Append::kOk;
}

// Reads the digits of a width or precision; false when the value is above
// kFieldMax (the digits are skipped either way).
bool readField(const char*& c, std::string& into) {
    // With the cap at 1024, "99999" runs 9, 99, 999, 9999 and then stops growing, so a digit run
    // of whatever length cannot overflow the value and still ends above the cap. No digits at all
    // gives 0 and true with nothing added to `into`, which is how an absent width or a bare "."
    // gets through.
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*c))) {
        if (value <= kFieldMax) value = value * 10 + (*c - '0');
        into.push_back(*c++);
    }
    return value <= kFieldMax;
}

// Has to be tested before asSigned or asUnsigned: those two pick between the members i and u and
// take an argument of another kind for an integer.
bool isIntegerKind(const ZurEvadi::FormatArg& a) {
    return a.kind == ZurEvadi::FormatArg::kInt || a.kind == ZurEvadi::FormatArg::kUInt;
}

// Reinterprets instead of refusing when the signedness differs, so an unsigned argument may feed
// %d. An unsigned value above the signed range comes out negative, which the '*' width code then
// treats as a left-aligned width.
long long asSigned(const ZurEvadi::FormatArg& a) {
    return a.kind == ZurEvadi::FormatArg::kInt ? a.i : static_cast<long long>(a.u);
}

unsigned long long asUnsigned(const ZurEvadi::FormatArg& a) {
    return a.kind == ZurEvadi::FormatArg::kUInt ? a.u : static_cast<unsigned long long>(a.i);
}

// Every refusal in formatChecked past the null test ends here. The caller gets the format text
// itself, placeholders included, and tells it from a real result by the `formatted` flag, which
// stays false.
std::string refuse(const char* format, const char* why) {
    engine::Log::print("ZurEvadi::stringWithFormat() format \"%s\" refused: %s", format, why);
    return std::string(format);
}

}  // namespace

const char* const ZurEvadi::kWhitespace = " \f\n\t\r\v";

// Walks the format once, copying literal runs and handing one conversion at a time to appendOne.
// Arguments are taken strictly left to right through `next`; a '*' width or precision uses up its
// own argument before the value does. Too few arguments or a wrong kind refuses the whole format,
// while surplus arguments are ignored. `formatted` may be null; it is cleared first and set at the
// very end, so an early return leaves it false.
std::string ZurEvadi::formatChecked(const char* format, const FormatArg* args, size_t count, bool* formatted) {
    if (formatted) *formatted = false;
    if (!format) {
        engine::Log::print("ZurEvadi::stringWithFormat() null format");
        return std::string();
    }
    std::string out;
    size_t next = 0;  // next argument
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            const char* q = std::strchr(p, '%');
            size_t n = q ? static_cast<size_t>(q - p) : std::strlen(p);
            if (n > kResultMax - out.size()) return refuse(format, "result above the size cap");
            out.append(p, n);
            p += n;
            continue;
        }
        if (p[1] == '%') {
            if (out.size() >= kResultMax) return refuse(format, "result above the size cap");
            out.push_back('%');
            p += 2;
            continue;
        }
        // %[flags][width][.precision][length]conversion
        std::string pattern = "%";
        const char* c = p + 1;
        // The test of *c ahead of strchr matters, because strchr also finds the closing zero of
        // its own text; without it the flag loop would run past the end of a format such as "%-".
        std::string flags;
        while (*c && std::strchr("-+ #0'", *c)) flags.push_back(*c++);
        if (std::isdigit(static_cast<unsigned char>(*c))) {
            // A positional form such as "%2$d" starts like a width. The look-ahead uses its own
            // pointer d and leaves c in place, so that a plain width like "%12d" is still read by
            // readField afterwards.
            const char* d = c;
            while (std::isdigit(static_cast<unsigned char>(*d))) ++d;
            if (*d == '$') return refuse(format, "positional argument");
        }
        std::string width;
        if (*c == '*') {
            if (next >= count) return refuse(format, "too few arguments");
            if (!isIntegerKind(args[next])) return refuse(format, "width is not an integer");
            long long w = asSigned(args[next++]);
            // A negative '*' width means left alignment, as in C: -8 becomes the flag '-' and the
            // width 8. Values below -INT_MAX are set to INT_MAX instead of being negated, since
            // the lowest long long has no positive counterpart; the cap test that follows then
            // refuses them.
            if (w < 0) {
                flags.push_back('-');
                w = w < -INT_MAX ? INT_MAX : -w;
            }
            if (w > kFieldMax) return refuse(format, "width above 1024");
            width = std::to_string(w);
            ++c;
        } else if (!readField(c, width)) {
            return refuse(format, "width above 1024");
        }
        std::string precision;
        if (*c == '.') {
            ++c;
            if (*c == '*') {
                if (next >= count) return refuse(format, "too few arguments");
                if (!isIntegerKind(args[next])) return refuse(format, "precision is not an integer");
                long long pr = asSigned(args[next++]);
                if (pr > kFieldMax) return refuse(format, "precision above 1024");
                // A negative '*' precision counts as not given, as in C, so the text stays empty
                // and no "." reaches the pattern. Zero is different: it yields ".0".
                if (pr >= 0) precision = "." + std::to_string(pr);
                ++c;
            } else {
                precision = ".";
                if (!readField(c, precision)) return refuse(format, "precision above 1024");
            }
        }
        std::string length;
        // The two-letter lengths are tested before the single letters. Otherwise "%lld" would be
        // read as length l followed by an unknown conversion l.
        if ((c[0] == 'h' && c[1] == 'h') || (c[0] == 'l' && c[1] == 'l')) {
            length.assign(c, 2);
            c += 2;
        } else if (*c && std::strchr("hlLqjzZt", *c)) {
            length.assign(c, 1);
            ++c;
        }
        char conv = *c;
        if (!conv) return refuse(format, "unfinished conversion");
        ++c;
        // The pattern is rebuilt with any '*' already replaced by its digits, so snprintf receives
        // exactly one argument. For example "%-*.*f" with 8, 2 and 3.14159 becomes "%-8.2f" and
        // prints "3.14" padded to eight columns.
        pattern += flags + width + precision + length;
        Append ok = Append::kOk;
        if (std::strchr("diouxX", conv)) {
            if (next >= count) return refuse(format, "too few arguments");
            const FormatArg& a = args[next++];
            if (!isIntegerKind(a)) return refuse(format, "integer conversion without an integer");
            bool isSigned = conv == 'd' || conv == 'i';
            pattern.push_back(conv);
            // The cast has to match what snprintf reads for this length, because a variadic call
            // does not convert its arguments. The lengths h and hh take an int too: small integers
            // are promoted when passed, and snprintf narrows the value itself.
            if (length.empty() || length == "h" || length == "hh") {
                ok = isSigned ? appendOne(out, pattern.c_str(), static_cast<int>(asSigned(a)))
                              : appendOne(out, pattern.c_str(), static_cast<unsigned>(asUnsigned(a)));
            } else if (length == "l") {
                ok = isSigned ? appendOne(out, pattern.c_str(), static_cast<long>(asSigned(a)))
                              : appendOne(out, pattern.c_str(), static_cast<unsigned long>(asUnsigned(a)));
            } else if (length == "ll" || length == "q" || length == "L") {
                ok = isSigned ? appendOne(out, pattern.c_str(), asSigned(a))
                              : appendOne(out, pattern.c_str(), asUnsigned(a));
            } else if (length == "j") {
                ok = isSigned ? appendOne(out, pattern.c_str(), static_cast<intmax_t>(asSigned(a)))
                              : appendOne(out, pattern.c_str(), static_cast<uintmax_t>(asUnsigned(a)));
            } else if (length == "z" || length == "Z") {
                ok = isSigned ? appendOne(out, pattern.c_str(), static_cast<ssize_t>(asSigned(a)))
                              : appendOne(out, pattern.c_str(), static_cast<size_t>(asUnsigned(a)));
            } else {  // t
                ok = isSigned ? appendOne(out, pattern.c_str(), static_cast<ptrdiff_t>(asSigned(a)))
                              : appendOne(out, pattern.c_str(), static_cast<size_t>(asUnsigned(a)));
            }
        } else if (conv == 'c') {
            if (!length.empty()) return refuse(format, "wide character conversion");
            if (next >= count) return refuse(format, "too few arguments");
            const FormatArg& a = args[next++];
            if (!isIntegerKind(a)) return refuse(format, "character conversion without an integer");
            pattern.push_back(conv);
            ok = appendOne(out, pattern.c_str(), static_cast<int>(asSigned(a)));
        } else if (std::strchr("eEfFgGaA", conv)) {
            if (next >= count) return refuse(format, "too few arguments");
            const FormatArg& a = args[next++];
            // An integer argument is not converted for %f; a mismatch in either direction refuses
            // the format. A caller with an integer has to pass it as a floating value.
            if (a.kind != FormatArg::kFloat) return refuse(format, "floating conversion without a number");
            if (!length.empty() && length != "l" && length != "L")
                return refuse(format, "bad length for a floating conversion");
            pattern.push_back(conv);
            ok = length == "L" ? appendOne(out, pattern.c_str(), static_cast<long double>(a.d))
                               : appendOne(out, pattern.c_str(), a.d);
        } else if (conv == 's') {
            // A length here would make snprintf read wide characters, while a kText argument is
            // handed over as plain char text.
            if (!length.empty()) return refuse(format, "wide text conversion");
            if (next >= count) return refuse(format, "too few arguments");
            const FormatArg& a = args[next++];
            if (a.kind != FormatArg::kText) return refuse(format, "text conversion without a text");
            pattern.push_back(conv);
            // Passing a null pointer to %s is undefined in C, so a null text is replaced by a
            // visible word.
            ok = appendOne(out, pattern.c_str(), a.s ? a.s : "(null)");
        } else if (conv == 'p') {
            if (next >= count) return refuse(format, "too few arguments");
            const FormatArg& a = args[next++];
            if (a.kind != FormatArg::kPointer && a.kind != FormatArg::kText)
                return refuse(format, "pointer conversion without a pointer");
            // Precision and length are dropped from the pattern because C defines neither for %p.
            // A text argument is accepted as well and shows its address, not its characters.
            pattern = "%" + flags + width + "p";
            ok = appendOne(out, pattern.c_str(),
                           a.kind == FormatArg::kText ? static_cast<const void*>(a.s) : a.p);
        } else if (conv == 'n') {
            return refuse(format, "%n is not allowed");
        } else {
            return refuse(format, "unknown conversion");
        }
        // A refusal this late throws away what was already built in `out`; the caller sees either
        // the complete result or the untouched format, not a half-filled text.
        if (ok == Append::kTooLong) return refuse(format, "result above the size cap");
        if (ok != Append::kOk) return refuse(format, "the formatter failed");
        p = c;
    }
    if (formatted) *formatted = true;
    return out;
}

// The buffer must hold 12 bytes: "-2147483648" is 11 characters plus the zero. Base 16 prints the
// bit pattern, so -1 gives "0xFFFFFFFF". Another base returns null and leaves the buffer as it
// was.
char* ZurEvadi::intToString(int value, char* buffer, int base) {
    if (!buffer) return nullptr;
    if (base == 10) {
        std::snprintf(buffer, 12, "%d", value);
        return buffer;
    }
    if (base == 16) {
        std::snprintf(buffer, 12, "0x%X", static_cast<unsigned>(value));
        return buffer;
    }
    return nullptr;
}

std::string ZurEvadi::int2String(int value) {
    char buf[12];
    intToString(value, buf, 10);
    return buf;
}

std::string ZurEvadi::i64toa(long long value) {
    // The longest value, "-9223372036854775808", takes 20 characters and a zero.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", value);
    return buf;
}

// Leading blanks and a sign are accepted and reading stops at the first other character, so "12ab"
// gives 12. Null and text without a number both give 0, which the caller cannot tell from a real
// zero.
long long ZurEvadi::atoi64(const char* text) {
    if (!text) return 0;
    // strtoll clamps out-of-range values instead of overflowing.
    return std::strtoll(text, nullptr, 10);
}

namespace {

// Cuts text at each separator. With marks, an empty piece becomes " " and
// every separator found follows its piece as an entry of its own.
void cutAt(const std::string& text, const char* separator, bool marks, const char* caller,
           std::vector<std::string>& pieces) {
    if (text.empty()) return;
    if (!separator || !*separator) {
        engine::Log::print("ZurEvadi::%s() empty separator, text kept whole", caller);
        pieces.push_back(text);
        return;
    }
    const size_t sepLen = std::strlen(separator);
    size_t start = 0;
    // Plain cutting turns "a,,b" into "a", "" and "b"; with marks it gives "a", ",", " ", ",",
    // "b". When the text ends with the separator, start reaches the end and the loop stops, so
    // "a," adds no empty last piece.
    while (start < text.size()) {
        size_t at = text.find(separator, start, sepLen);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return;
        }
        std::string piece = text.substr(start, at - start);
        if (marks) {
            pieces.push_back(piece.empty() ? std::string(" ") : piece);
            pieces.push_back(separator);
        } else {
            pieces.push_back(piece);
        }
        start = at + sepLen;
    }
}

}  // namespace

// Pieces are appended to the list; what the caller already has in it stays, so a reused list must
// be cleared first. An empty text adds nothing, and an empty separator adds the text as one piece.
void ZurEvadi::split(const std::string& text, const char* separator, std::vector<std::string>& pieces) {
    cutAt(text, separator, false, "split", pieces);
}

void ZurEvadi::stringToList(const std::string& text, const char* separator,
                            std::vector<std::string>& pieces) {
    cutAt(text, separator, true, "stringToList", pieces);
}

// Takes what lies between the first '{' and the first '}', so "{1,2}" gives "1" and "2" and text
// outside the braces is ignored. Empty braces, a '}' ahead of the '{' and a second '{' inside
// return false before split is called, leaving the list unchanged.
bool ZurEvadi::splitWithForm(const std::string& text, std::vector<std::string>& pieces) {
    size_t open = text.find('{');
    size_t close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find_first_of("{}") != std::string::npos) return false;
    split(inner, ",", pieces);
    return true;
}

// Meant to be called in a loop that eats the text from the front: "a,b" gives head "a" and leaves
// "b", the next call gives "b" and leaves nothing, and the third returns false. The separator
// itself is dropped, so "a," ends after "a" with no empty last part.
bool ZurEvadi::divideStringByArg(std::string& text, char ch, std::string& head) {
    if (text.empty()) return false;
    size_t at = text.find(ch);
    if (at == std::string::npos) {
        head = text;
        text.clear();
    } else {
        head = text.substr(0, at);
        text.erase(0, at + 1);
    }
    return true;
}

// Unlike the other split, this one removes characters in place. With `chars` it drops occurrences
// of the first character alone; with null it drops line feeds and carriage returns. True means
// that the text was not empty, not that something was removed.
bool ZurEvadi::split(std::string& text, const char* chars) {
    if (text.empty()) return false;
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        bool drop = chars ? ch == chars[0] : (ch == '\n' || ch == '\r');
        if (!drop) out.push_back(ch);
    }
    text.swap(out);
    return true;
}

// Null `chars` stands for the whitespace set. A text made up entirely of these characters has no
// first character to keep and is cleared; the early return also keeps npos out of the substr
// arithmetic below.
std::string& ZurEvadi::trim(std::string& text, const char* chars) {
    if (!chars) chars = kWhitespace;
    size_t first = text.find_first_not_of(chars);
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    size_t last = text.find_last_not_of(chars);
    text = text.substr(first, last - first + 1);
    return text;
}

std::string& ZurEvadi::ltrim(std::string& text) {
    size_t first = text.find_first_not_of(kWhitespace);
    text.erase(0, first == std::string::npos ? text.size() : first);
    return text;
}

std::string& ZurEvadi::rtrim(std::string& text) {
    size_t last = text.find_last_not_of(kWhitespace);
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

// Replaces every occurrence in one pass from left to right and reports whether there was one. The
// other spelling, replaceString, changes the first occurrence alone and reports nothing.
bool ZurEvadi::ReplaceString(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        engine::Log::print("ZurEvadi::ReplaceString() empty search text");
        return false;
    }
    bool replaced = false;
    size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search goes on behind the inserted text. Without this step, replacing "a" by "aa"
        // would find its own output again and not end.
        at += to.size();
        replaced = true;
    }
    return replaced;
}

void ZurEvadi::replaceString(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

// Changes the ASCII letters alone, whatever the locale is. Bytes of multi-byte UTF-8 characters
// lie above that range and pass through unchanged.
std::string ZurEvadi::toLowerCase(const std::string& text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

std::string ZurEvadi::cutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte that would be left out, and it exists because the text is longer
    // than maxBytes. With "a" followed by the two bytes C3 A9 and a limit of 2, text[2] is A9, a
    // continuation byte, so end moves to 1 and the result is "a" instead of half a character.
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Compares without regard to ASCII case and takes null as an empty text. Bytes are compared
// unsigned, so UTF-8 characters sort after ASCII. The result is the difference of the first
// unequal bytes: rely on its sign, not on -1 or 1.
int ZurEvadi::strCompare(const char* a, const char* b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++x, ++y) {
        int cx = (*x >= 'A' && *x <= 'Z') ? *x + 32 : *x;
        int cy = (*y >= 'A' && *y <= 'Z') ? *y + 32 : *y;
        if (cx != cy || !cx) return cx - cy;
    }
}

namespace {

// Bytes of the UTF-8 sequence that starts with this byte.
int utf8SequenceLength(unsigned char first) {
    // The length comes from the first byte alone and the rest is not checked. A stray continuation
    // byte, 0x80 to 0xBF, counts as one, so the result is at least 1 and the loops that step by it
    // move forward even through broken text.
    if (first < 0xC0) return 1;
    if (first < 0xE0) return 2;
    if (first < 0xF0) return 3;
    if (first < 0xF8) return 4;
    if (first < 0xFC) return 5;
    return 6;
}

}  // namespace

// Counts sequences, not bytes. A sequence cut off at the end still counts as one, because the step
// beyond len simply ends the loop.
int ZurEvadi::GetUtf8WorldLength(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    int count = 0;
    for (size_t i = 0; i < len; i += utf8SequenceLength(static_cast<unsigned char>(text[i]))) ++count;
    return count;
}

// Counts display columns, with one-byte characters as one and longer sequences as two: "a"
// followed by one three-byte character gives 3, where GetUtf8WorldLength gives 2.
int ZurEvadi::GetUtf8WorldLength2(const char* text) {
    if (!text) return 0;
    size_t len = std::strlen(text);
    int width = 0;
    for (size_t i = 0; i < len;) {
        int n = utf8SequenceLength(static_cast<unsigned char>(text[i]));
        width += n == 1 ? 1 : 2;
        i += n;
    }
    return width;
}

int ZurEvadi::NormalUtf8String(std::string& text) {
    size_t i = 0, lastStart = 0;
    while (i < text.size()) {
        lastStart = i;
        i += utf8SequenceLength(static_cast<unsigned char>(text[i]));
    }
    // The walk passes the end just when the last sequence asks for more bytes than are left. For
    // "a" followed by E4 B8, i goes 1 and then 4 while the size is 3, so the text is cut at
    // lastStart 1 and the result is 2 removed bytes. Damage inside the text is not looked for.
    if (i <= text.size()) return 0;
    int removed = static_cast<int>(text.size() - lastStart);
    text.erase(lastStart);
    return removed;
}

bool ZurEvadi::IsAssicCharacter(char ch) {
    return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

bool ZurEvadi::IsAssicPunctuation(char ch) {
    return (ch >= 33 && ch <= 47) || (ch >= 58 && ch <= 64) || (ch >= 91 && ch <= 96) ||
           (ch >= 123 && ch <= 126);
}

// Counts 16-bit units up to a unit whose two bytes are both zero. Testing one byte would not do,
// since ASCII letters have a zero high byte. The input must therefore end with two zero bytes.
int ZurEvadi::wstrlen(const unsigned char* ucs2) {
    if (!ucs2) return 0;
    int n = 0;
    while (ucs2[2 * n] || ucs2[2 * n + 1]) ++n;
    return n;
}

// Returns the bytes written without the closing zero, and with a capacity of at least 1 the target
// ends up terminated. A null source gives an empty text. When room runs out the output stops at a
// character boundary.
int ZurEvadi::UCS2LEToUTF8(const unsigned char* ucs2, char* target, int capacity) {
    if (!target || capacity < 1) {
        engine::Log::print("ZurEvadi::UCS2LEToUTF8() no room in the target");
        return 0;
    }
    int out = 0;
    if (ucs2) {
        for (const unsigned char* p = ucs2;; p += 2) {
            unsigned unit = p[0] | (p[1] << 8);
            if (!unit) break;
            int left = capacity - out;
            // Asks for three free bytes before any unit, even one that needs a single byte, which
            // covers a two-byte form plus the closing zero. The three-byte form needs four, hence
            // the extra test in its branch.
            if (left < 3) break;
            if (unit < 0x80) {
                target[out++] = static_cast<char>(unit);
            } else if (unit < 0x800) {
                target[out++] = static_cast<char>(0xC0 | (unit >> 6));
                target[out++] = static_cast<char>(0x80 | (unit & 0x3F));
            } else {
                if (left == 3) break;
                // Splits the 16 bits as 4, 6 and 6. For the unit 0x4E2D the parts are 4, 0x38 and
                // 0x2D, which gives the bytes E4 B8 AD.
                target[out++] = static_cast<char>(0xE0 | (unit >> 12));
                target[out++] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
                target[out++] = static_cast<char>(0x80 | (unit & 0x3F));
            }
        }
    }
    target[out] = 0;
    return out;
}

char* ZurEvadi::getUTF8_buf(const unsigned char* ucs2, char* target, int capacity) {
    UCS2LEToUTF8(ucs2, target, capacity);
    return target;
}

char* ZurEvadi::getUTF8(const unsigned char* ucs2) {
    // Three bytes is the longest form a 16-bit unit takes here, so this capacity holds the whole
    // text. The memory comes from malloc: the caller owns it and must release it with free, not
    // delete. Null comes back when the allocation fails.
    int capacity = 3 * wstrlen(ucs2) + 1;
    char* out = static_cast<char*>(std::malloc(static_cast<size_t>(capacity)));
    if (!out) return nullptr;
    // Room for the last character and the zero: the loop stops when fewer
    // than 3 (or, before a 3-byte one, exactly 3) bytes are left.
    UCS2LEToUTF8(ucs2, out, capacity);
    return out;
}

// `limit` counts source characters, not target bytes. A character above 255 takes two bytes, high
// byte first, so 0x4E2D becomes 4E 2D. The target therefore needs up to twice the copied
// characters plus one byte for the zero. A negative limit copies nothing.
char* ZurEvadi::wcharToChar(const wchar_t* source, char* target, int limit) {
    if (!source || !target) return nullptr;
    size_t n = std::wcslen(source);
    if (limit < 0) limit = 0;
    if (n > static_cast<size_t>(limit)) n = static_cast<size_t>(limit);
    size_t out = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned long ch = static_cast<unsigned long>(source[i]);
        if (ch >= 1 && ch <= 255) {
            target[out++] = static_cast<char>(ch);
        } else {
            target[out++] = static_cast<char>((ch >> 8) & 0xFF);
            target[out++] = static_cast<char>(ch & 0xFF);
        }
    }
    target[out] = 0;
    return target;
}

// Widens byte by byte without decoding, so a UTF-8 character becomes several wide ones. Going
// through unsigned char keeps a byte like 0xE9 at 233 instead of a negative value. The target
// needs room for `limit` characters and the closing zero.
wchar_t* ZurEvadi::charToWchar(const char* source, wchar_t* target, int limit) {
    if (!source || !target) return nullptr;
    size_t n = std::strlen(source);
    if (limit < 0) limit = 0;
    if (n > static_cast<size_t>(limit)) n = static_cast<size_t>(limit);
    for (size_t i = 0; i < n; ++i) target[i] = static_cast<wchar_t>(static_cast<unsigned char>(source[i]));
    target[n] = 0;
    return target;
}

namespace {

int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// Up to two hex digits from `at`, stopping at the first other character.
uint8_t hexPair(const char* text, size_t len, size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 2 && i < len; ++i) {
        int d = hexDigit(text[i]);
        if (d < 0) break;
        value = value * 16 + d;
    }
    return static_cast<uint8_t>(value);
}

}  // namespace

// Expects the form "#RRGGBB"; the first character is skipped without being checked. A short text
// is logged but still used, with missing digits read as zero: "#FF80" gives 255, 128, 0. Null
// gives black.
engine::Color3B ZurEvadi::GetTextColor(const char* text) {
    size_t len = text ? std::strlen(text) : 0;
    if (len < 7)
        engine::Log::print("ZurEvadi::GetTextColor() short colour text \"%s\"", text ? text : "(null)");
    if (!text) return engine::Color3B(0, 0, 0);
    return engine::Color3B(hexPair(text, len, 1), hexPair(text, len, 3), hexPair(text, len, 5));
}

// The text goes between the tags as it is, so mark-up inside it stays active. Text that should
// appear literally has to pass through escapeMarkup before this call, not after, or the tags made
// here would be escaped too.
std::string ZurEvadi::addColorTag(const std::string& text, const engine::Color3B& colour) {
    char tag[40];
    std::snprintf(tag, sizeof tag, "<font color='#%02X%02X%02X'>", colour.r, colour.g, colour.b);
    return tag + text + "</font>";
}

// Works on single characters, so the '&' of an entity it has just written is not escaped again. A
// second call over the result does escape it: "<" becomes "&#60;" and then "&#38;#60;". Call it
// once per text.
std::string ZurEvadi::escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '<':
                out += "&#60;";
                break;
            case '>':
                out += "&#62;";
                break;
            case '&':
                out += "&#38;";
                break;
            case '"':
                out += "&#34;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += ch;
                break;
        }
    }
    return out;
}

void ZurEvadi::NormalFontName(std::string& name) {
    // The order matters: "grammara" is first renamed to "MagistralC" and the next test then adds
    // the extension, giving "MagistralC.ttf". A name that already ends in ".ttf" matches neither
    // test and stays the same.
    if (name == "grammara") name = "MagistralC";
    if (name == "MagistralC" || name == "Bank Gothic Light BT") name += ".ttf";
}

// ---- numbers, durations, dates ----

std::string ZurEvadi::formatKeyChecked(const char* key, const FormatArg* args, size_t count) {
    // Falls back to the key when the localized format does not fit the arguments, so a faulty
    // translation shows its key instead of raw placeholders. A null key gives an empty text.
    if (key == nullptr) return std::string();
    bool formatted = false;
    std::string text = formatChecked(CCLocalizedString(key, key), args, count, &formatted);
    return formatted ? text : std::string(key);
}

namespace {

// The abbreviated count of a value that may be below INT_MIN's magnitude.
std::string countString(long long value) {
    char buf[48];
    if (value < 1000) {
        std::snprintf(buf, sizeof buf, "%lld", value);
    } else if (value < 1000000) {
        // Tenths are cut, not rounded, and left out when zero: 1290 gives "1.2K" and 1050 gives
        // "1K".
        long long thousands = value / 1000, tenths = (value % 1000) / 100;
        if (tenths)
            std::snprintf(buf, sizeof buf, "%lld.%lldK", thousands, tenths);
        else
            std::snprintf(buf, sizeof buf, "%lldK", thousands);
    } else if (value < 1000000000) {
        // From a million on, the value is shown in whole thousands grouped by blanks, the inner
        // groups padded with zeros: 1234567 gives "1 234K", 1005000 gives "1 005K" and 1234567890
        // gives "1 234 567K".
        std::snprintf(buf, sizeof buf, "%lld %03lldK", value / 1000000, (value % 1000000) / 1000);
    } else {
        std::snprintf(buf, sizeof buf, "%lld %03lld %03lldK", value / 1000000000,
                      (value % 1000000000) / 1000000, (value % 1000000) / 1000);
    }
    return buf;
}

// Zeroed by Clock when the time cannot be broken down.
bool brokenDown(const std::tm& tm) {
    // A valid date has a day of the month from 1 up, so a zero day marks the failure; the callers
    // test this before they use the other fields.
    return tm.tm_mday != 0;
}

std::string clockText(time_t timestamp, int zone, bool withDate) {
    // The time is moved so that the local breakdown shows the hour of the wanted zone. With a
    // local zone of +8 and a wanted zone of +3 the shift is 5, and the local clock then reads five
    // hours earlier. A zone outside -24 to 24 means no shift, that is, plain local time.
    int shift = (zone >= -24 && zone <= 24) ? ZurEvadi::getLocalTimeZone() - zone : 0;
    int64_t at = 0;
    // A timestamp near the end of the 64-bit range could overflow in the subtraction; the checked
    // builtin turns that case into an empty text.
    if (__builtin_sub_overflow(static_cast<int64_t>(timestamp), static_cast<int64_t>(shift) * 3600, &at))
        return std::string();
    std::tm tm = engine::Clock::localTime(at);
    if (!brokenDown(tm)) return std::string();
    // Maps to a 12-hour clock: 13 becomes 1 p.m., 12 stays 12 p.m., and 0 is turned into 12 a.m.
    // by the test below.
    int hour12 = tm.tm_hour > 12 ? tm.tm_hour - 12 : tm.tm_hour;
    const char* suffix = tm.tm_hour < 12 ? "a.m." : "p.m.";
    if (hour12 == 0) {
        hour12 = 12;
        suffix = "a.m.";
    }
    char buf[64];
    if (withDate)
        std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d %s", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, hour12, tm.tm_min, suffix);
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d %s", hour12, tm.tm_min, suffix);
    return buf;
}

std::string clock3(int h, int m, int s) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string clock2(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", a, b);
    return buf;
}

// getFormatTime returns a pointer into this one buffer, so its text lasts until the next call of
// that method. Copy it if it has to be kept.
char s_formatTimeBuffer[100];

// The decimal number at the start of the text, clamped to the int range.
int leadingIntClamped(const std::string& text) {
    // strtoll already stops at the long long limits and the tests below narrow that to int, so an
    // overlong number ends at INT_MAX or INT_MIN instead of wrapping. Text with no leading number
    // gives 0.
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace

// A negative value falls under the "below 1000" case and is printed in full, so -5000 gives
// "-5000". GetCountStringEx shortens the magnitude instead and gives "-5K".
std::string ZurEvadi::GetCountString(int value, bool /*flag*/) {
    return countString(value);
}

std::string ZurEvadi::GetCountStringEx(int value, bool /*flag*/) {
    // Widened first: the magnitude of INT_MIN does not fit an int.
    long long v = value;
    if (v < 0) return "-" + countString(-v);
    return countString(v);
}

std::string ZurEvadi::NormalCountString(const std::string& text) {
    return GetCountString(leadingIntClamped(text), true);
}

std::string ZurEvadi::GetFloatCountString(float value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    char format[16];
    // Builds the real format first: 2 decimals give "%.2f". The doubled percent sign survives this
    // first pass as a single one.
    std::snprintf(format, sizeof format, "%%.%df", decimals);
    char buf[20];  // at most 19 characters
    std::snprintf(buf, sizeof buf, format, static_cast<double>(value));
    char* point = std::strchr(buf, '.');
    if (!point) return buf;
    // `cut` ends up just behind the last decimal that is not zero. For "1.50" it stops after the 5
    // and gives "1.5"; for "2.00" no decimal moves it, so the point goes as well and the result is
    // "2".
    char* cut = point;
    for (int i = 1; i <= decimals && point[i]; ++i)
        if (point[i] != '0') cut = point + i + 1;
    *cut = 0;
    return buf;
}

// Below an hour the hours field is a fixed 00, so 125 gives "00:02:05". Longer times go to
// GetTimeFormatP, which changes to days once a day has passed.
std::string ZurEvadi::GetTimeFormat(int seconds) {
    if (seconds < 3600) return clock3(0, seconds / 60, seconds % 60);
    return GetTimeFormatP(seconds);
}

std::string ZurEvadi::GetTimeFormat(const std::string& text) {
    return GetTimeFormat(leadingIntClamped(text));
}

std::string ZurEvadi::GetTimeFormatP(int seconds) {
    // The bound includes a full day: 86400 gives "24:00:00", while 86401 gives "1D". Beyond that,
    // minutes and seconds are dropped, and so are zero hours: 90000 gives "1D 1H".
    if (seconds <= 86400) return clock3(seconds / 3600, (seconds / 60) % 60, seconds % 60);
    int days = seconds / 86400, hours = (seconds / 3600) % 24;
    char buf[32];
    if (hours)
        std::snprintf(buf, sizeof buf, "%dD %dH", days, hours);
    else
        std::snprintf(buf, sizeof buf, "%dD", days);
    return buf;
}

// Hours are not folded into days, so 90000 gives "25:00:00". Choose this over GetTimeFormatP where
// the display has to stay a clock.
std::string ZurEvadi::GetTimeFormatHMS(int seconds) {
    return clock3(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

std::string ZurEvadi::GetTimeFormatHM(int seconds) {
    return clock2(seconds / 3600, (seconds / 60) % 60);
}

// Whole hours are dropped, not added to the minutes: 3725 seconds give "02:05".
std::string ZurEvadi::GetTimeFormatMS(int seconds) {
    return clock2((seconds % 3600) / 60, seconds % 60);
}

std::string ZurEvadi::timeToString(int seconds) {
    int days = seconds / 86400;
    int rest = seconds - days * 86400;
    int hours = 0, minutes = 0, secs = 0;
    // Peels off one unit after another from what the larger units left: 90061 gives 1 day, 1 hour,
    // 1 minute and 1 second.
    if (rest > 0) {
        hours = rest / 3600;
        rest -= hours * 3600;
        if (rest > 0) {
            minutes = rest / 60;
            rest -= minutes * 60;
            if (rest > 0) secs = rest;
        }
    }
    static const char* const kKeys[4] = {"ZurEvadi_0", "ZurEvadi_1", "ZurEvadi_2", "ZurEvadi_3"};
    const int parts[4] = {days, hours, minutes, secs};
    std::string out;
    for (int i = 0; i < 4; ++i)
        if (parts[i] > 0) out += stringWithFormat(CCLocalizedString(kKeys[i], kKeys[i]), parts[i]);
    return out;
}

int ZurEvadi::getLocalTimeZone() {
    int64_t now = engine::Clock::seconds();
    std::tm local = engine::Clock::localTime(now);
    std::tm utc = engine::Clock::utcTime(now);
    // Compares the hour fields only, so the result is in whole hours. When the two clocks stand on
    // different days the difference is off by 24 and is folded back: local 2 and UTC 23 give -21,
    // which becomes +3.
    int zone = local.tm_hour - utc.tm_hour;
    if (zone < -12) zone += 24;
    if (zone > 12) zone -= 24;
    return zone;
}

std::string ZurEvadi::formatTime(time_t timestamp, int zone) {
    return clockText(timestamp, zone, false);
}

std::string ZurEvadi::formatDateTime(time_t timestamp, int zone) {
    return clockText(timestamp, zone, true);
}

// Despite its name the text holds the time alone, with a leading blank, such as " 07:05:09".
std::string ZurEvadi::get_date_now() {
    std::tm tm = engine::Clock::localTime(engine::Clock::seconds());
    char buf[32];
    std::snprintf(buf, sizeof buf, " %02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::string ZurEvadi::getTimeStr(time_t timestamp) {
    return CCGetCurrentLanguage() == 1 ? getChineseTime(timestamp) : getEnglishTime(timestamp);
}

std::string ZurEvadi::getChineseTime(time_t timestamp) {
    std::tm tm = engine::Clock::localTime(static_cast<int64_t>(timestamp));
    if (!brokenDown(tm)) return std::string();
    // The localized format receives month, day, hour and minute in this order; tm_mon counts from
    // 0, hence the + 1.
    return stringWithFormat(CCLocalizedString("TimeText1", "TimeText1"), tm.tm_mon + 1, tm.tm_mday,
                            tm.tm_hour, tm.tm_min);
}

std::string ZurEvadi::getEnglishTime(time_t timestamp) {
    std::tm tm = engine::Clock::localTime(static_cast<int64_t>(timestamp));
    if (!brokenDown(tm)) return std::string();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %d, %02d:%02d", getEnglisgMonName(tm.tm_mon + 1).c_str(), tm.tm_mday,
                  tm.tm_hour, tm.tm_min);
    return buf;
}

std::string ZurEvadi::getEnglisgMonName(int month) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Months count from 1 here, while tm_mon counts from 0, so callers add one. A number outside 1
    // to 12 gives an empty text instead of an index beyond the table.
    if (month < 1 || month > 12) return std::string();
    return kMonths[month - 1];
}

const char* ZurEvadi::getFormatTime(time_t timestamp, const char* format) {
    std::memset(s_formatTimeBuffer, 0, sizeof s_formatTimeBuffer);
    if (!format || !*format) return s_formatTimeBuffer;
    std::tm tm = engine::Clock::localTime(static_cast<int64_t>(timestamp));
    if (!brokenDown(tm)) return s_formatTimeBuffer;
    // strftime returns 0 when the text does not fit and then leaves the buffer contents undefined,
    // so the first byte is set to zero to return an empty text.
    if (std::strftime(s_formatTimeBuffer, sizeof s_formatTimeBuffer, format, &tm) == 0)
        s_formatTimeBuffer[0] = 0;
    return s_formatTimeBuffer;
}

// ---- money ----
// Money amounts are formatted by StringTools.

// ---- geometry and scissor ----

namespace {

std::list<SScissorStatus> s_scissorStack;  // newest first; main thread
bool s_scaleMode = false;

const int kCellWidth = 200;
const int kCellHeight = 100;
const int kGridSide = 26;

// The diamond-grid origin, from the cell size on first use: (2600, 50).
const engine::Vec2& gridOrigin() {
    static const engine::Vec2 origin(kGridSide * kCellWidth / 2.f, kCellHeight / 2.f);
    return origin;
}

}  // namespace

// Narrows drawing to a rectangle inside the one already active. The previous state goes on the
// stack first, then the matrix is pushed and the new box is set; popScissor undoes these in turn,
// so each push needs one pop, also on early exits from drawing code.
void ZurEvadi::pushScissor(const engine::Vec2& lowerLeft, const engine::Vec2& upperRight) {
    engine::GLState& gl = engine::GLState::get();
    SScissorStatus saved;
    saved.enabled = gl.isScissorEnabled();
    if (saved.enabled) {
        engine::GLState::Box box = gl.getScissorBox();
        saved.x = box.x;
        saved.y = box.y;
        saved.width = box.width;
        saved.height = box.height;
    }
    s_scissorStack.push_front(saved);
    gl.pushMatrix();
    gl.enableScissor();
    float w = std::fabs(std::trunc(upperRight.x - lowerLeft.x));
    float h = std::fabs(std::trunc(upperRight.y - lowerLeft.y));
    gl.setScissorInPoints(lowerLeft.x, lowerLeft.y, w, h);
    if (!saved.enabled) return;
    // The box is read back after setScissorInPoints so that both boxes being compared come from
    // getScissorBox and share its units. Working with the points passed in would mix units.
    engine::GLState::Box now = gl.getScissorBox();
    // Edges in 64 bits: a box near the int range must not overflow.
    long long left = std::max<long long>(now.x, saved.x);
    long long bottom = std::max<long long>(now.y, saved.y);
    long long right = std::min<long long>(static_cast<long long>(now.x) + now.width,
                                          static_cast<long long>(saved.x) + saved.width);
    long long top = std::min<long long>(static_cast<long long>(now.y) + now.height,
                                        static_cast<long long>(saved.y) + saved.height);
    // The result is the overlap of both boxes: x from 0 to 100 outside and 50 to 150 inside leaves
    // 50 to 100. Without an overlap an empty box is set, so a nested area outside its parent draws
    // nothing instead of getting a negative size.
    if (right > left && top > bottom)
        gl.setScissorBox(static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right - left),
                         static_cast<int>(top - bottom));
    else
        gl.setScissorBox(0, 0, 0, 0);
}

void ZurEvadi::popScissor() {
    engine::GLState& gl = engine::GLState::get();
    gl.disableScissor();
    gl.popMatrix();
    if (s_scissorStack.empty()) return;
    const SScissorStatus& saved = s_scissorStack.front();
    // The test was switched off above, which is already the right state if the outer level had
    // none. Otherwise the saved box is restored exactly as it was, with no new intersection.
    if (saved.enabled) {
        gl.enableScissor();
        gl.setScissorBox(saved.x, saved.y, saved.width, saved.height);
    }
    s_scissorStack.pop_front();
}

size_t ZurEvadi::scissorDepth() {
    return s_scissorStack.size();
}

engine::Vec2 ZurEvadi::convertGridToRhombus(const engine::Vec2& cell) {
    const engine::Vec2& origin = gridOrigin();
    // Grid axes run against the screen axes, so a higher cell number gives a smaller e or f. Cell
    // (0, 0) has e = f = 26 and lands at (2600, 2700); cell (1, 0) has e = 26 and f = 25 and lands
    // at (2700, 2650), half a cell right and down.
    int e = static_cast<int>((24.f - cell.y) + 2.f);
    int f = static_cast<int>((24.f - cell.x) + 2.f);
    float x = origin.x + static_cast<float>((e - f) * kCellWidth) / 2.f;
    float y = origin.y + static_cast<float>((e + f + 1) * kCellHeight) / 2.f;
    return engine::Vec2(x, y);
}

engine::Vec2 ZurEvadi::convertRhombusToGrid(const engine::Vec2& point) {
    const engine::Vec2& origin = gridOrigin();
    // Undoes convertGridToRhombus: a recovers e - f and b recovers e + f, so p is e and q is f.
    // For (2700, 2650) a is 1 and b is 51, which gives p = 26, q = 25 and the cell (1, 0). Both
    // methods depend on the same origin, cell size and grid side and have to change together.
    float a = 2.f * (point.x - origin.x) / kCellWidth;
    float b = 2.f * (point.y - origin.y) / kCellHeight - 1.f;
    float p = (b + a) * 0.5f;
    float q = b - p;
    return engine::Vec2(std::trunc(kGridSide - q), std::trunc(kGridSide - p));
}

void ZurEvadi::seedRand() {
    engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    srand48(static_cast<long>(now.sec + now.usec));
}

int ZurEvadi::getRand() {
    seedRand();
    return static_cast<int>(lrand48());
}

// Takes the upper bound first and does not return it: upper 10 and lower 0 give 0 to 9. Equal
// bounds return at once, which also keeps the remainder below from dividing by zero. Swapped
// bounds are logged and put right.
int ZurEvadi::randomBetweenInt(int upper, int lower) {
    if (upper == lower) return lower;
    if (upper < lower) {
        engine::Log::print("ZurEvadi::randomBetweenInt() upper %d below lower %d, bounds swapped", upper,
                           lower);
        std::swap(upper, lower);
    }
    long long span = static_cast<long long>(upper) - lower;  // up to 2^32 - 1
    return static_cast<int>(lower + getRand() % span);
}

// An absolute part plus a share of the parent: base 10, relative 0.5 and a parent of 200 give 110.
// The three methods that follow use the same formula for the other size and position axes.
float ZurEvadi::getSizeXByRel(float base, float relative, float parentSize) {
    return base + relative * parentSize;
}
float ZurEvadi::getSizeYByRel(float base, float relative, float parentSize) {
    return base + relative * parentSize;
}
float ZurEvadi::getPosXByRel(float base, float relative, float parentSize) {
    return base + relative * parentSize;
}
float ZurEvadi::getPosYByRel(float base, float relative, float parentSize) {
    return base + relative * parentSize;
}

engine::Size2 ZurEvadi::getSizeByRel(const engine::Size2& base, const engine::Size2& relative,
                                     const engine::Size2& parentSize) {
    return engine::Size2(getSizeXByRel(base.width, relative.width, parentSize.width),
                         getSizeYByRel(base.height, relative.height, parentSize.height));
}

engine::Vec2 ZurEvadi::getPosByRel(const engine::Vec2& base, const engine::Vec2& relative,
                                   const engine::Size2& parentSize) {
    return engine::Vec2(getPosXByRel(base.x, relative.x, parentSize.width),
                        getPosYByRel(base.y, relative.y, parentSize.height));
}

engine::Size2 ZurEvadi::getContentSizeScaled(const engine::Node* node) {
    if (!node) {
        engine::Log::print("ZurEvadi::getContentSizeScaled() null node");
        return engine::Size2();
    }
    engine::Size2 size = node->getContentSize();
    // Starts at the node itself, so its own scale counts along with those of its ancestors: a
    // width of 100 with scale 2 under a parent of scale 0.5 stays 100. Rotation plays no part.
    for (const engine::Node* n = node; n; n = n->getParent()) {
        size.width *= n->getScaleX();
        size.height *= n->getScaleY();
    }
    return size;
}

void ZurEvadi::scaleRectRelativeToCenter(engine::Rect2& rect, float sx, float sy) {
    // The new size is held in locals because the origin shift still needs the old one. A width of
    // 10 at x = 0 scaled by 2 becomes 20 at x = -5, so the centre stays at 5.
    float w = rect.size.width * sx;
    float h = rect.size.height * sy;
    rect.origin.x -= (w - rect.size.width) / 2.f;
    rect.origin.y -= (h - rect.size.height) / 2.f;
    rect.size.width = w;
    rect.size.height = h;
}

float ZurEvadi::getFrameScale() {
    engine::Stage& stage = engine::Stage::get();
    // When the stage already scales its view, a further factor would apply the scaling twice, so 1
    // is returned. Otherwise the smaller ratio to a 960 by 640 layout is used so that both sides
    // fit: a 1920 by 1080 frame gives 1.6875.
    if (stage.viewScaleX() != 1.f || stage.viewScaleY() != 1.f) return 1.f;
    engine::Size2 frame = stage.frameSize();
    return std::min(frame.width / 960.f, frame.height / 640.f);
}

void ZurEvadi::setScaleMode(bool flag) {
    s_scaleMode = flag;
}

bool ZurEvadi::getScaleMode() {
    return true;
}

bool ZurEvadi::getScaleModeFlag() {
    return s_scaleMode;
}

// ---- sprites and animation ----

namespace {

const char* const kFallbackPicture = "icon_close.png";

// A texture loaded for a requested name follows the scale mode's filtering.
engine::Texture* loadPicture(const std::string& name) {
    engine::Texture* texture = engine::TextureStore::get().addImage(name);
    if (texture && !ZurEvadi::getScaleMode()) texture->setAliasTexParameters();
    return texture;
}

// The pieces of a FightAnimation row the effects read.
struct EffectRow {
    engine::Vec2 anchor;
    engine::Vec2 offset;
    float delayTime = 0.f;
    int frameNum = 0;
    // Picture files are numbered from 1, so a row without this property starts at the first file.
    int frameBeginIdx = 1;
    std::string animationName;
};

bool readEffectRow(AnimateType type, EffectRow& row) {
    PropertyMap& map = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::FightAnimation, type);
    // No row means no effect: the callers return null before a sprite is made. A property missing
    // from an existing row takes the default given beside it; without FrameNum the count is 0, and
    // the sprite then appears with no animation.
    if (map.empty()) return false;
    row.anchor = engine::parseVec2(BaseXMLReader::GetProps(map, "Center", "{0.5,0.5}"));
    row.offset = engine::parseVec2(BaseXMLReader::GetProps(map, "Position", "{0,0}"));
    row.delayTime = static_cast<float>(engine::leadingNumber(BaseXMLReader::GetProps(map, "DelayTime", "0")));
    row.frameNum = BaseXMLReader::readInt(BaseXMLReader::GetProps(map, "FrameNum", "0"));
    row.frameBeginIdx = BaseXMLReader::readInt(BaseXMLReader::GetProps(map, "FrameBeginIdx", "1"));
    row.animationName = BaseXMLReader::GetProps(map, "AnimationName", "");
    return true;
}

// Steps 3 to 5 of both effect forms: the sprite placed on the parent and the
// row's animation (null when none could be built).
BaseAnimate* placeEffect(const EffectRow& row, engine::Node* parent, const engine::Vec2& position, int z,
                         engine::ActionAnimate** animation) {
    BaseAnimate* sprite = BaseAnimate::create();
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(row.anchor);
    // The row's own offset is added to the caller's position, so an effect can be nudged in the
    // table without touching the calls.
    sprite->setPosition(row.offset + position);
    if (z == 0)
        parent->addChild(sprite);
    else
        parent->addChild(sprite, z);
    *animation = ZurEvadi::animateWithPrefixAndDelay(row.animationName, row.frameNum, row.delayTime, true, 1,
                                                     row.frameBeginIdx);
    return sprite;
}

engine::ActionCall* removalCall(BaseAnimate* sprite) {
    return engine::ActionCall::create(sprite, ENGINE_CALL(BaseAnimate::removeFromParent));
}

}  // namespace

// The chosen frame, the fallback included, is stored under the requested name, so later requests
// for that name are meant to end at the first lookup. Null is possible when neither a picture nor
// the fallback can be found, so callers have to test for it.
engine::SpriteFrame* ZurEvadi::createIconSprite(const std::string& name) {
    engine::FrameStore& frames = engine::FrameStore::get();
    if (engine::SpriteFrame* cached = frames.frameByName(name)) return cached;

    engine::SpriteFrame* frame = nullptr;
    if (engine::Texture* texture = loadPicture(name)) {
        frame = engine::SpriteFrame::create(texture);
    } else if (engine::Texture* fallback = engine::TextureStore::get().addImage(kFallbackPicture)) {
        frame = engine::SpriteFrame::create(fallback);
    }
    if (frame) {
        frames.addFrame(frame, name);
        return frame;
    }
    return frames.frameByName(kFallbackPicture);
}

// Tries four sources in turn: the stored frame, the named texture, the fallback texture and the
// fallback frame. Unlike createIconSprite it adds nothing to the frame store. The result is null
// when all four fail.
engine::Sprite* ZurEvadi::createSprite(const std::string& name) {
    engine::FrameStore& frames = engine::FrameStore::get();
    if (engine::SpriteFrame* cached = frames.frameByName(name))
        return engine::Sprite::createWithSpriteFrame(cached);
    if (engine::Texture* texture = loadPicture(name)) return engine::Sprite::createWithTexture(texture);
    if (engine::Texture* fallback = engine::TextureStore::get().addImage(kFallbackPicture))
        return engine::Sprite::createWithTexture(fallback);
    if (engine::SpriteFrame* fallback = frames.frameByName(kFallbackPicture))
        return engine::Sprite::createWithSpriteFrame(fallback);
    engine::Log::print("ZurEvadi::createSprite() no picture for %s", name.c_str());
    return nullptr;
}

bool ZurEvadi::isSpriteExit(const std::string& name) {
    if (engine::FrameStore::get().frameByName(name)) return true;
    // A probe (the toggle buttons count their states so) is no missing file.
    return engine::TextureStore::get().textureOrExistingImage(name) != nullptr;
}

engine::Rect2 ZurEvadi::spriteFrameRect(const engine::SpriteFrame* frame) {
    if (!frame) {
        engine::Log::print("ZurEvadi::spriteFrameRect() null frame");
        return engine::Rect2();
    }
    float scale = engine::Stage::get().contentScaleFactor();
    if (!(scale > 0.f)) scale = 1.f;
    const engine::Size2 untrimmed = frame->getOriginalSizeInPixels() / scale;
    const engine::Vec2 offset = frame->getOffsetInPixels() / scale;
    // The offset is measured from the centre of the untrimmed picture, so the trimmed part is
    // placed around that shifted centre. An untrimmed size of 100 by 100, an offset of (10, 0) and
    // a trimmed size of 60 by 80 at scale 1 give a centre of (60, 50) and an origin of (30, 10).
    const engine::Vec2 centre(offset.x + untrimmed.width / 2.f, offset.y + untrimmed.height / 2.f);
    const engine::Size2 size = frame->getRect().size;
    return engine::Rect2(centre.x - size.width / 2.f, centre.y - size.height / 2.f, size.width, size.height);
}

std::string ZurEvadi::frameFileName(const std::string& prefix, int number) {
    char name[512];
    // The number is padded to at least two digits: 3 gives "_03.png" and 100 gives "_100.png". A
    // name that does not fit is refused with an empty text, because a shortened one could point to
    // a different picture.
    const int n = std::snprintf(name, sizeof name, "%s_%02d.png", prefix.c_str(), number);
    if (n < 0 || static_cast<size_t>(n) >= sizeof name) {
        engine::Log::print("ZurEvadi::frameFileName() name too long for prefix of %u bytes",
                           static_cast<unsigned>(prefix.size()));
        return std::string();
    }
    return std::string(name, static_cast<size_t>(n));
}

engine::SpriteFrame* ZurEvadi::spriteFrameByPrefixAndIndex(const std::string& prefix, int index) {
    // The index counts from 0 and the files from 1, hence the + 1. spriteFramesWithPrefix works
    // with file numbers and subtracts one before it calls this.
    const std::string name = frameFileName(prefix, index + 1);
    if (name.empty()) return nullptr;
    return createIconSprite(name);
}

engine::ObjectArray* ZurEvadi::spriteFramesWithPrefix(const std::string& prefix, int count, int firstNumber) {
    engine::ObjectArray* list = engine::ObjectArray::create();
    const int first = firstNumber < 1 ? 1 : firstNumber;
    for (int i = 0; i < count; ++i) {
        const int number = first + i;
        if (number < first) break;  // past the int range
        engine::SpriteFrame* frame = spriteFrameByPrefixAndIndex(prefix, number - 1);
        // Stops at the first frame that cannot be had and keeps the ones before it, so the list
        // may be shorter than `count`. Callers should go by the length of the list.
        if (!frame) {
            engine::Log::print("ZurEvadi::spriteFramesWithPrefix() Error: %s, %d", prefix.c_str(), number);
            break;
        }
        list->add(frame);
    }
    return list;
}

engine::ActionAnimate* ZurEvadi::animateWithPrefixAndDelay(const std::string& prefix, int count, float delay,
                                                           bool delayIsTotal, unsigned loops,
                                                           int firstNumber) {
    engine::ObjectArray* list = spriteFramesWithPrefix(prefix, count, firstNumber);
    if (!list || list->empty()) return nullptr;
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(list->count());
    for (engine::Object* o : *list) frames.push_back(static_cast<engine::SpriteFrame*>(o));
    // A total time is shared among the frames really found: one second with four frames gives 0.25
    // each, even if five were asked for, so the length of the effect stays the same.
    float perFrame = delayIsTotal ? delay / static_cast<float>(frames.size()) : delay;
    if (!(perFrame > 0.f)) perFrame = 0.f;  // a negative length would make the action endless
    return engine::ActionAnimate::create(frames, perFrame, loops);
}

BaseAnimate* ZurEvadi::animateAtNode(AnimateType type, float delay, engine::Node* parent,
                                     const engine::Vec2& position, engine::ActionCall* callback, bool flipX,
                                     bool flipY, BaseAnimate** out) {
    if (!parent) {
        engine::Log::print("ZurEvadi::animateAtNode  %d", type);
        return nullptr;
    }
    // Nothing is attached to the parent until the row has been read and the sprite made, so a null
    // result leaves the parent unchanged. In those cases the callback does not run either, and a
    // caller waiting for it has to check the result.
    EffectRow row;
    if (!readEffectRow(type, row)) return nullptr;
    engine::ActionAnimate* animation = nullptr;
    BaseAnimate* sprite = placeEffect(row, parent, position, 2, &animation);
    if (!sprite) return nullptr;

    engine::ActionCall* removal = nullptr;
    // Passing `out` moves the cleanup to the caller: the sprite then stays on the parent after its
    // animation. Without `out` it removes itself, so the returned pointer should not be kept
    // beyond the animation.
    if (out)
        *out = sprite;
    else
        removal = removalCall(sprite);

    // The action runner keeps the sprite alive to the end of the step in
    // which the removal runs, so the callback after it is safe.
    std::vector<engine::Action*> steps;
    // The sprite is on the parent during the delay already; the delay holds back the animation,
    // not the sprite's appearance.
    steps.push_back(engine::ActionDelay::create(delay > 0.f ? delay : 0.f));
    if (animation) steps.push_back(animation);
    if (removal) steps.push_back(removal);
    if (callback) steps.push_back(callback);
    sprite->runAction(engine::ActionSequence::create(steps));

    if (flipX) sprite->setFlipX(true);
    if (flipY) sprite->setFlipY(true);
    return sprite;
}

BaseAnimate* ZurEvadi::animateAtNodeRepeat(AnimateType type, engine::Node* parent,
                                           const engine::Vec2& position, int count) {
    if (!parent) {
        engine::Log::print("ZurEvadi::animateAtNodeRepeat  %d", type);
        return nullptr;
    }
    EffectRow row;
    if (!readEffectRow(type, row)) return nullptr;
    engine::ActionAnimate* animation = nullptr;
    BaseAnimate* sprite = placeEffect(row, parent, position, 0, &animation);
    if (!sprite) return nullptr;

    // A positive count plays that many times and then takes the sprite off the parent. Zero or
    // less repeats without end, so the caller must remove the sprite. With no animation in that
    // second case the sprite just stands there.
    if (count > 0) {
        engine::Action* plays =
            animation ? engine::ActionRepeat::create(animation, static_cast<unsigned>(count)) : nullptr;
        sprite->runAction(engine::ActionSequence::create({plays, removalCall(sprite)}));
    } else if (animation) {
        sprite->runAction(engine::ActionRepeatForever::create(animation));
    }
    return sprite;
}

void ZurEvadi::DoMoveAction(const engine::Vec2& from, const engine::Vec2& to, engine::Node* sprite,
                            float duration, engine::Object* target, engine::CallNFn selector) {
    if (!sprite) return;
    // Running actions are stopped first so that an older move cannot pull against this one. The
    // position is set before the move because the move is relative: it adds to - from, which ends
    // at `to` only when it starts at `from`.
    sprite->stopAllActions();
    sprite->setPosition(from);
    engine::Action* move = engine::ActionMoveBy::create(duration > 0.f ? duration : 0.f, to - from);
    engine::Action* call = (target && selector) ? engine::ActionCall::create(target, selector) : nullptr;
    sprite->runAction(engine::ActionSequence::create({move, call}));
}

const char* ZurEvadi::getResourceIcon(int type, bool& found) {
    static const char* const kIcons[] = {"resource_gold_big.png", "resource_mallpoint_big.png",
                                         "resource_metal_big.png", "resource_he3_big.png",
                                         "resource_vouchers_big.png"};
    // An unknown type returns the second picture and leaves `found` untouched. Nothing here sets
    // it to false, so the caller has to do that before the call.
    if (type < 0 || type >= static_cast<int>(sizeof kIcons / sizeof kIcons[0])) return kIcons[1];
    found = true;
    return kIcons[type];
}

// ---- end of sprites and animation ----

// ---- shader effects ----

const char* const ZurEvadi::kGrayEffect = "GrayEffect";
// These texts are keys in the program store, not file names. resetGrayModeShader finds its program
// through kGrayEffect, the same key setSpriteGrayMode stores it under.
const char* const ZurEvadi::kGrayEffectEtc = "GrayEffectEtc";
const char* const ZurEvadi::kHueEffect = "HueEffect";
const char* const ZurEvadi::kHighLightEffect = "HighLightEffect";
const char* const ZurEvadi::kGrayEffectNew = "GrayEffectNew";
const char* const ZurEvadi::kInstanceHighLightEffect = "InstanceHighLightEffect";

namespace {

void checkGLError(const char* operation, int line) {
    const unsigned error = engine::GLState::get().getError();
    if (error != engine::GLState::kNoError)
        engine::Log::print("OpenGL error 0x%04X in %s %s %d\n", error, __FILE__, operation, line);
}

// Bindings, link and uniforms of a program whose sources are set.
void linkEffect(engine::ShaderProgram* program, bool alphaTexture) {
    // Attribute locations take effect at link time, so they are bound before link(). Uniforms are
    // looked up after it, and the sampler is set only on a linked program.
    program->addAttribute(engine::ShaderProgram::kAttribNamePosition, engine::ShaderProgram::kAttribPosition);
    program->addAttribute(engine::ShaderProgram::kAttribNameColor, engine::ShaderProgram::kAttribColor);
    program->addAttribute(engine::ShaderProgram::kAttribNameTexCoord, engine::ShaderProgram::kAttribTexCoord);
    program->link();
    checkGLError("linkEffect", __LINE__);
    program->updateUniforms();
    checkGLError("linkEffect", __LINE__);
    if (alphaTexture && program->isLinked())
        program->setUniformLocationWith1i(program->getUniformLocation("u_alphaTexture"), 1);
}

// Autoreleased, linked or not (the link failure is logged).
engine::ShaderProgram* buildEffect(const std::string& fragmentFile, bool alphaTexture) {
    engine::ShaderProgram* program = engine::ShaderProgram::create();
    if (!program) return nullptr;
    engine::Files& files = engine::Files::get();
    std::string fragment;
    // A failed read is logged and the build goes on, so the caller learns the outcome from
    // isLinked(), not from a null pointer.
    if (!files.read(files.fullPath(fragmentFile), fragment))
        engine::Log::print("ZurEvadi::buildEffect() cannot read %s", fragmentFile.c_str());
    program->initWithSources(engine::ProgramStore::standardVertexSource(), fragment);
    linkEffect(program, alphaTexture);
    if (!program->isLinked())
        engine::Log::print("ZurEvadi::buildEffect() %s did not link", fragmentFile.c_str());
    return program;
}

// The cached program of the key, built and cached on first use; null when
// it does not link (nothing cached, so a later use tries again).
engine::ShaderProgram* effectProgram(const std::string& key, const std::string& fragmentFile,
                                     bool alphaTexture = false) {
    engine::ProgramStore& store = engine::ProgramStore::get();
    if (engine::ShaderProgram* cached = store.programForKey(key)) return cached;
    engine::ShaderProgram* program = buildEffect(fragmentFile, alphaTexture);
    if (!program || !program->isLinked()) {
        engine::Log::print("ZurEvadi::effectProgram() no program for %s, the node keeps its own",
                           key.c_str());
        return nullptr;
    }
    store.addProgram(program, key);
    return program;
}

void applyProgram(engine::Node* node, engine::ShaderProgram* program) {
    // Lets callers pass on the result of a failed lookup or build: the node then keeps the program
    // it has.
    if (!program) return;
    node->setShaderProgram(program);
    checkGLError("applyProgram", __LINE__);
}

bool isBatchNode(engine::Node* node) {
    return dynamic_cast<engine::SpriteBatchNode*>(node) != nullptr;
}

// A node that is no sprite, or a sprite without a texture, counts as having no separate alpha and
// so gets the plain programs.
bool hasAlphaTexture(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && sprite->getTexture() && sprite->getTexture()->hasSeparateAlpha();
}

engine::ShaderProgram* standardProgram(bool alphaTexture) {
    return engine::ProgramStore::get().programForKey(alphaTexture
                                                         ? engine::ProgramStore::kPositionTextureColorEtc
                                                         : engine::ProgramStore::kPositionTextureColor);
}

// On: the effect; off: the standard program, alpha-texture aware.
void switchEffect(engine::Node* node, bool flag, const char* key, const char* fragmentFile) {
    if (!node) return;
    applyProgram(node, flag ? effectProgram(key, fragmentFile) : standardProgram(hasAlphaTexture(node)));
}

}  // namespace

// A texture with its alpha stored separately needs a shader that samples both textures, so it has
// its own key and file. Switching off makes the same distinction when it picks the standard
// program, so the texture should be set before either call.
void ZurEvadi::setSpriteGrayMode(engine::Node* node, bool flag) {
    if (!node) return;
    const bool alpha = hasAlphaTexture(node);
    if (!flag) {
        applyProgram(node, standardProgram(alpha));
    } else if (alpha) {
        applyProgram(node, effectProgram(kGrayEffectEtc, "shaders/GrayModeEtc.fsh", true));
    } else {
        applyProgram(node, effectProgram(kGrayEffect, "shaders/GrayMode.fsh"));
    }
}

void ZurEvadi::setSpriteHueMode(engine::Node* node, bool flag) {
    switchEffect(node, flag, kHueEffect, "shaders/HueMode.fsh");
}

void ZurEvadi::setSpriteHightLightMode(engine::Node* node, bool flag) {
    switchEffect(node, flag, kHighLightEffect, "shaders/HightLightMode.fsh");
}

void ZurEvadi::setSpriteGrayModeNew(engine::Node* node, bool flag) {
    if (!node) return;
    applyProgram(node,
                 flag ? effectProgram(kGrayEffectNew, "shaders/GrayModeNew.fsh") : standardProgram(false));
}

void ZurEvadi::setInstanceHightLightMode(engine::Node* node, bool flag) {
    if (!node) return;
    applyProgram(node, flag ? effectProgram(kInstanceHighLightEffect, "shaders/InstanceHightLightMode.fsh")
                            : standardProgram(false));
}

// Here the name is both the store key and the base of the file name: "X" is looked up as "X" and,
// if absent, built from shaders/X.fsh. A program that did not link is not stored, so a later call
// tries again.
void ZurEvadi::setNodeShader(engine::Node* node, const std::string& name) {
    if (!node) return;
    engine::ProgramStore& store = engine::ProgramStore::get();
    engine::ShaderProgram* program = store.programForKey(name);
    if (!program) {
        program = createShader(name);
        if (!program || !program->isLinked()) {
            engine::Log::print("ZurEvadi::setNodeShader() no program for %s, the node keeps its own",
                               name.c_str());
            return;
        }
        store.addProgram(program, name);
    }
    applyProgram(node, program);
}

// Neither looks in the store nor adds to it; setNodeShader does both. The program returned may be
// unlinked, so test isLinked() before using it.
engine::ShaderProgram* ZurEvadi::createShader(const std::string& name) {
    return buildEffect("shaders/" + name + ".fsh", false);
}

void ZurEvadi::resetGrayModeShader() {
    engine::ShaderProgram* program = engine::ProgramStore::get().programForKey(kGrayEffect);
    if (!program) return;
    // Both sources are copied before reset(), since the rebuild needs them after the program has
    // been cleared. The same program object is reused, so nodes and the store that point to it
    // need no update.
    const std::string vertex = program->vertexSource();
    const std::string fragment = program->fragmentSource();
    program->reset();
    program->initWithSources(vertex, fragment);
    linkEffect(program, false);
    if (!program->isLinked())
        engine::Log::print("ZurEvadi::resetGrayModeShader() the rebuilt program did not link");
}

namespace {

void walkGray(engine::Node* node, bool flag, void (*apply)(engine::Node*, bool)) {
    const bool batch = isBatchNode(node);
    // Only batch nodes and nodes that draw a texture are switched; a plain container is passed
    // over but still searched for children.
    if (batch || dynamic_cast<engine::TextureDrawing*>(node)) apply(node, flag);
    if (batch) return;  // its sprites draw with its program
    // The loop runs over a copy of the child list, so a change to the list during the walk cannot
    // disturb it.
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) {
        if (isBatchNode(child))
            apply(child, flag);
        else
            walkGray(child, flag, apply);
    }
}

}  // namespace

void ZurEvadi::setNodeGrayMode(engine::Node* node, bool flag) {
    if (node) walkGray(node, flag, &ZurEvadi::setSpriteGrayMode);
}

void ZurEvadi::setNodeGrayModeNew(engine::Node* node, bool flag) {
    if (node) walkGray(node, flag, &ZurEvadi::setSpriteGrayModeNew);
}

// Looks at direct children alone and switches those that are batch nodes; deeper levels and other
// children keep their program. setNodeGrayMode is the one that walks a whole tree.
void ZurEvadi::setScale9SpriteGrayMode(engine::Node* node, bool flag) {
    if (!node) return;
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children)
        if (isBatchNode(child)) setSpriteGrayMode(child, flag);
}

void ZurEvadi::setScale9SpriteNodeShader(engine::Node* nineSlice, const std::string& name) {
    if (!nineSlice) return;
    const std::vector<engine::Node*> children = nineSlice->getChildren();
    for (engine::Node* child : children)
        if (isBatchNode(child)) setNodeShader(child, name);
}

void ZurEvadi::setNodeRecursiveOpacity(engine::Node* node, float opacity) {
    if (!node) return;
    // Cut to an integer first (NaN as 0, held in the int range), then the low byte.
    double scaled = static_cast<double>(opacity) * 255.0;
    if (!(scaled == scaled)) scaled = 0;
    if (scaled > INT_MAX) scaled = INT_MAX;
    if (scaled < INT_MIN) scaled = INT_MIN;
    // An opacity of 0.5 gives 127, since 127.5 is cut, and 1 gives 255. Taking the low byte wraps
    // instead of limiting, so 2 becomes 510 and then 254; callers should stay within 0 to 1.
    const uint8_t value = static_cast<uint8_t>(static_cast<unsigned>(static_cast<int>(scaled)) & 0xFFu);
    if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(node)) coloured->setOpacity(value);
    const std::vector<engine::Node*> children = node->getChildren();
    // Children get the same opacity as the node, not a product of both, and whatever values they
    // had before are overwritten. A node without ColorOpacity is skipped, but its children are
    // still visited.
    for (engine::Node* child : children) setNodeRecursiveOpacity(child, opacity);
}

namespace {

// The sprite's look with its children: drawn with its anchor at (0, 0) and
// no transform of its own into a target of its content size (points cut to
// integers), read back top row first. Null when the sprite's texture has no
// pixels or the size is empty.
engine::Image* renderSprite(engine::Sprite* sprite) {
    engine::Texture* texture = sprite->getTexture();
    // The source image is not read here; the test rejects a sprite that would draw nothing before
    // a render target is made.
    if (!texture || !texture->getImage()) {
        engine::Log::print("ZurEvadi::SetSpriteHightLight() no pixels for %s",
                           texture ? texture->getKey().c_str() : "a sprite without texture");
        return nullptr;
    }
    const engine::Size2 box = sprite->getContentSize();
    const int width = static_cast<int>(box.width);
    const int height = static_cast<int>(box.height);
    if (width <= 0 || height <= 0) {
        engine::Log::print("ZurEvadi::SetSpriteHightLight() empty content size %d x %d", width, height);
        return nullptr;
    }
    engine::RenderTexture* target = engine::RenderTexture::create(width, height);
    if (!target) return nullptr;
    // The copy is of the sprite's look, not of its place: its own position,
    // scale and rotation are left out for the draw and put back.
    const engine::Vec2 anchor = sprite->getAnchorPoint();
    const engine::Vec2 position = sprite->getPosition();
    const float scaleX = sprite->getScaleX(), scaleY = sprite->getScaleY();
    const float rotationX = sprite->getRotationX(), rotationY = sprite->getRotationY();
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(0, 0));
    sprite->setScale(1.f, 1.f);
    sprite->setRotation(0.f);
    target->begin();
    sprite->visit();
    target->end();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    sprite->setScale(scaleX, scaleY);
    // setRotation replaced both angles with one value, so they are restored one by one; a sprite
    // with different X and Y angles would otherwise come back changed.
    sprite->setRotationX(rotationX);
    sprite->setRotationY(rotationY);
    return target->newImage();
}

}  // namespace

// Leaves the given sprite as it was and returns a new one, which has no parent yet and which the
// caller has to place. Null means no sprite, no pixels or an empty size.
engine::Sprite* ZurEvadi::SetSpriteHightLight(engine::Sprite* sprite, bool white) {
    if (!sprite) return nullptr;
    engine::Image* image = renderSprite(sprite);
    if (!image) return nullptr;
    std::vector<uint8_t>& pixels = image->data();
    highlightPixels(pixels.data(), pixels.size() / 4, white);
    // The prefix keeps the white and the grey copy of one picture, and the picture itself, under
    // different texture keys.
    const std::string key = std::string(white ? "white:" : "grey:") +
                            (sprite->getTexture() ? sprite->getTexture()->getKey() : std::string());
    engine::Texture* texture = engine::Texture::createWithImage(key, image);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

// Expects `count` pixels of four bytes each. The fourth byte, the alpha, is left alone in both
// modes, so the outline of the picture survives; white mode turns it into a plain silhouette.
void ZurEvadi::highlightPixels(unsigned char* rgba, size_t count, bool white) {
    if (!rgba) return;
    for (size_t i = 0; i < count; ++i) {
        unsigned char* p = rgba + 4 * i;
        if (white) {
            p[0] = p[1] = p[2] = 255;
        } else {
            // The integer part of 0.2 r + 0.4 g + 0.3 b, exact.
            const int grey = (2 * p[0] + 4 * p[1] + 3 * p[2]) / 10;
            p[0] = p[1] = p[2] = static_cast<unsigned char>(grey);
        }
    }
}

// ---- end of shader effects ----

// ---- HTTP fetch and files ----

namespace {
// Counts downloads that run in the background. It is atomic because the worker threads lower it
// while other threads may read it.
std::atomic<int> s_httpFetches{0};
}  // namespace

bool ZurEvadi::makeHttpFetchJob(const char* url, char separator, unsigned timeoutMs, HttpFetchJob& job) {
    std::string u = url ? url : "";
    // The file name is what follows the last separator: '/' takes "b.zip" from a path ending in
    // "/a/b.zip", and '=' takes it from a query ending in "file=b.zip". Without a separator the
    // whole text is tried as a name. The job is filled in after the name has passed the checks.
    size_t cut = u.rfind(separator);
    std::string name = cut == std::string::npos ? u : u.substr(cut + 1);
    // A base name only: nothing that leaves the writable folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        engine::Log::print("ZurEvadi::makeHttpFetchJob() no usable file name in %s",
                           CurlSetup::logUrl(u).c_str());
        return false;
    }
    job.url = u;
    job.targetPath = engine::Files::get().writablePath() + name;
    job.firstChunk = true;
    job.timeoutMs = timeoutMs;
    job.handle = nullptr;
    return true;
}

// Blocks the calling thread until the transfer ends, which the job on the stack relies on.
// GetHttpFileAsynchronous is the form that returns at once.
bool ZurEvadi::GetHttpFile(const char* url, unsigned timeoutMs) {
    HttpFetchJob job;
    if (!makeHttpFetchJob(url, '/', timeoutMs, job)) return false;
    return GetHttpFileMuitiThread(&job);
}

bool ZurEvadi::GetHttpFileGet(const char* url, unsigned timeoutMs) {
    HttpFetchJob job;
    if (!makeHttpFetchJob(url, '=', timeoutMs, job)) return false;
    return GetHttpFileMuitiThread(&job);
}

void ZurEvadi::GetHttpFileAsynchronous(const char* url, unsigned timeoutMs) {
    std::unique_ptr<HttpFetchJob> job(new HttpFetchJob());
    if (!makeHttpFetchJob(url, '/', timeoutMs, *job)) return;
    CurlSetup::ensure();  // before the thread uses libcurl
    // Counted before the thread starts, so httpFetchesRunning() includes the download as soon as
    // this method returns. release() gives the job to the thread, and GetHttpFileRun deletes it.
    s_httpFetches.fetch_add(1);
    std::thread(&ZurEvadi::GetHttpFileRun, job.release()).detach();
}

int ZurEvadi::GetHttpFileRun(HttpFetchJob* job) {
    // The job is deleted before the count goes down, so a count of zero means these threads are
    // done with their jobs. The outcome of the download is not passed on; a failure shows up in
    // the log alone.
    GetHttpFileMuitiThread(job);
    delete job;
    s_httpFetches.fetch_sub(1);
    return 0;
}

int ZurEvadi::httpFetchesRunning() { return s_httpFetches.load(); }

// Lets other code count as a running fetch for as long as the object lives; the destructor takes
// the count back on whichever path the scope ends.
ZurEvadi::HttpFetchCount::HttpFetchCount() { s_httpFetches.fetch_add(1); }
ZurEvadi::HttpFetchCount::~HttpFetchCount() { s_httpFetches.fetch_sub(1); }

bool ZurEvadi::GetHttpFileMuitiThread(HttpFetchJob* job) {
    CurlSetup::ensure();
    CURL* curl = curl_easy_init();
    bool ok = false;
    if (curl) {
        long seconds = static_cast<long>(job->timeoutMs / 1000);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, seconds);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(curl, CURLOPT_URL, job->url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ZurEvadi::write_data);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, job);
        // libcurl may use signals for its timeouts, which does not suit a program with several
        // threads, and this method also runs on worker threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // write_data needs the handle to ask for the response code during the transfer. It is
        // cleared again before the cleanup so that the job does not keep a dangling pointer.
        job->handle = curl;
        CURLcode res = curl_easy_perform(curl);
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        job->handle = nullptr;
        curl_easy_cleanup(curl);
        // curl_easy_perform also reports success for an error page such as a 404, so the status
        // has to be in the 200 range as well.
        ok = res == CURLE_OK && code >= 200 && code < 300;
    }
    if (!ok) {
        engine::Log::print("Get Http File Error : %s", CurlSetup::logUrl(job->url).c_str());
        // What arrived of a failed fetch is not the file.
        if (!job->firstChunk) std::remove(job->targetPath.c_str());
    }
    return ok;
}

size_t ZurEvadi::write_data(void* data, size_t size, size_t count, void* p) {
    auto* job = static_cast<HttpFetchJob*>(p);
    // The status is checked before the target is opened, so an error page cannot overwrite an
    // existing file. Returning 0 for a chunk that holds data makes libcurl abort the transfer with
    // a write error.
    if (job->firstChunk && job->handle) {
        long code = 0;
        curl_easy_getinfo(static_cast<CURL*>(job->handle), CURLINFO_RESPONSE_CODE, &code);
        if (code < 200 || code >= 300) {
            engine::Log::print("ZurEvadi::write_data() HTTP status %ld, body not saved", code);
            return 0;
        }
    }
    // The first chunk starts the file afresh and later ones are added to it. The file is opened
    // and closed for each chunk, so no open handle has to be tracked when a transfer breaks off.
    FILE* f = std::fopen(job->targetPath.c_str(), job->firstChunk ? "wb" : "ab");
    if (!f) {
        engine::Log::print("Error open file: %s", CurlSetup::logUrl(job->targetPath).c_str());  // no query
        return 0;
    }
    job->firstChunk = false;
    size_t written = std::fwrite(data, size, count, f);
    std::fflush(f);
    std::fclose(f);
    // libcurl compares this with the number of bytes it offered and treats a smaller value as an
    // error. fwrite counts items, which equals bytes because libcurl passes a size of 1.
    return written;
}

void ZurEvadi::setCurlTimeOut(unsigned /*timeoutMs*/) {}

// A missing file, a null path, a failed seek and an empty file all give 0, so the result alone
// does not show whether the file exists.
int ZurEvadi::getFileSize(const char* path) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return 0;
    long size = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    return size > 0 ? static_cast<int>(size) : 0;
}

void ZurEvadi::CopyFile(const char* source, const char* target) {
    // Both paths are copied into strings at once, because getFullPath may return a pointer into a
    // temporary text object.
    std::string from = getFullPath(source);
    std::string to = getFullPath(target);
    engine::Log::print("Open File %s", from.c_str());
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) {
        engine::Log::print("ZurEvadi::CopyFile() fopen %s Error!", from.c_str());
        return;
    }
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        engine::Log::print("ZurEvadi::CopyFile() fopen %s Error1!", to.c_str());
        std::fclose(in);
        return;
    }
    char block[1024];
    size_t n;
    while ((n = std::fread(block, 1, sizeof(block), in)) > 0) {
        // A short write, for example on a full disk, ends the copy. This is logged only: the
        // method returns nothing and the partly written target stays, so callers that need
        // certainty must check the file themselves.
        if (std::fwrite(block, 1, n, out) != n) {
            engine::Log::print("Fatal write error.\n");
            break;
        }
    }
    std::fclose(in);
    std::fclose(out);
}

const char* ZurEvadi::getFullPath(const char* name) {
    // The pointer returned may be the argument itself, a constant empty text or the inside of a
    // TextValue created here. Nothing is to be freed, and a path needed for longer should be
    // copied, as CopyFile does.
    if (!name) return "";
    if (isAbsPath(name)) return name;
    return engine::TextValue::create(engine::Files::get().fullPath(name))->c_str();
}

const char* ZurEvadi::getValidTexturePath(const char* name) { return getFullPath(name); }

// Recognises the drive form, with a colon as the second character. Testing path[0] first makes
// sure that path[1] still lies within the text.
bool ZurEvadi::isAbsPath(const char* path) { return path && path[0] != '\0' && path[1] == ':'; }

bool ZurEvadi::isFileExist(const char* /*path*/) { return true; }

bool ZurEvadi::createFolderLevels(const std::string& path, unsigned mode) {
    bool made = true;
    // Makes the folder in front of every '/', so "a/b/c.txt" creates "a" and "a/b" but nothing for
    // the last part; a path meant entirely as folders has to end with '/'. The search starts at 1
    // so that a leading '/' does not yield an empty name.
    for (size_t i = path.find('/', 1); i != std::string::npos; i = path.find('/', i + 1)) {
        const std::string level = path.substr(0, i);
        // A level that already exists is no error. After a real failure the loop still tries the
        // deeper levels, but the method returns false in the end.
        if (::mkdir(level.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
            engine::Log::print("CreateFolder Error:%s", level.c_str());
            made = false;
        }
    }
    return made;
}

// ---- end of HTTP fetch and files ----
