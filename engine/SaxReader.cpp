/*
 * Turns a range of XML bytes into start, end and text events in one forward pass. The loop in
 * run() chooses a reader by the mark-up at the cursor; the reader moves the cursor past what it
 * consumed, or returns false, which ends the parse. A stack of open element names checks the
 * nesting. Text gathers in m_text until the next tag, so pieces split by comments or CDATA reach
 * the delegate as one run.
 */
#include "engine/SaxReader.h"

#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

namespace engine {

namespace {

// Serves one parse. m_end is one past the last byte, and reads are checked against it, so the
// input needs no terminating null but must stay in place until run() returns.
class Tokenizer {
public:
    Tokenizer(const char* data, size_t size, SaxDelegate& d, void* ctx)
        : m_p(data), m_end(data + size), m_d(d), m_ctx(ctx) {}

    bool run() {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) m_p += 3;
        while (m_p < m_end) {
            if (*m_p != '<') {
                if (!readText()) return false;
                continue;
            }
            // Comments and CDATA also begin with "<!", so they must be tested before the general
            // declaration.
            if (startsWith("<!--")) {
                if (!skipPast("-->", 4)) return false;
            } else if (startsWith("<![CDATA[")) {
                if (m_stack.empty()) return false;
                const char* body = m_p + 9;
                const char* close = find(body, "]]>");
                if (!close) return false;
                // Appended as it stands: an "&amp;" inside CDATA is not decoded.
                m_text.append(body, static_cast<size_t>(close - body));
                m_p = close + 3;
            } else if (startsWith("<!")) {
                if (!skipDeclaration()) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>", 2)) return false;
            } else if (startsWith("</")) {
                // Pending text must go out before the tag is read, while the element it belongs to
                // is still on top of the stack.
                flushText();
                if (!readEndTag()) return false;
            } else {
                flushText();
                if (!readStartTag()) return false;
            }
        }
        // Fails for an element left open and for input without a root, such as an empty one.
        return m_sawRoot && m_stack.empty();
    }

private:
    bool startsWith(const char* s) const {
        size_t n = std::strlen(s);
        return static_cast<size_t>(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }

    const char* find(const char* from, const char* needle) const {
        size_t n = std::strlen(needle);
        for (const char* q = from; static_cast<size_t>(m_end - q) >= n; ++q)
            if (std::memcmp(q, needle, n) == 0) return q;
        return nullptr;
    }

    // Skips from the current '<' past `close`, which is searched after `skip` bytes.
    bool skipPast(const char* close, size_t skip) {
        // Searching after the opening keeps its own characters from serving as the close: "<!-->"
        // is not a complete comment.
        const char* c = find(m_p + skip, close);
        if (!c) return false;
        m_p = c + std::strlen(close);
        return true;
    }

    // <!DOCTYPE ...> with an optional internal subset in brackets.
    bool skipDeclaration() {
        // A '>' inside quotes or brackets does not end the declaration: <!DOCTYPE a [<!ELEMENT b
        // ANY>]> ends at the last one.
        int depth = 0;
        char quote = 0;
        for (const char* q = m_p + 2; q < m_end; ++q) {
            char c = *q;
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                if (--depth < 0) return false;
            } else if (c == '>' && depth == 0) {
                m_p = q + 1;
                return true;
            }
        }
        return false;
    }

    // Decodes the reference at m_p ('&') into out.
    bool readEntity(std::string& out) {
        const char* semi = nullptr;
        // The semicolon must come within 11 bytes of the '&', which leaves at most 10 for the name
        // and stops a stray '&' from scanning the rest of the document.
        for (const char* q = m_p + 1; q < m_end && q - m_p < 12; ++q)
            if (*q == ';') {
                semi = q;
                break;
            }
        if (!semi) return false;
        std::string ref(m_p + 1, static_cast<size_t>(semi - m_p - 1));
        if (ref == "amp") {
            out += '&';
        } else if (ref == "lt") {
            out += '<';
        } else if (ref == "gt") {
            out += '>';
        } else if (ref == "quot") {
            out += '"';
        } else if (ref == "apos") {
            out += '\'';
        } else if (ref.size() >= 2 && ref[0] == '#') {
            bool hex = ref[1] == 'x' || ref[1] == 'X';
            size_t start = hex ? 2 : 1;
            // "&#x;" has no digits and is refused.
            if (start >= ref.size()) return false;
            unsigned long cp = 0;
            for (size_t i = start; i < ref.size(); ++i) {
                char c = ref[i];
                int v;
                if (c >= '0' && c <= '9')
                    v = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    v = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    v = c - 'A' + 10;
                else
                    return false;
                // "&#x41;" runs 4, then 4 x 16 + 1 = 65, the letter A. Testing the limit after
                // each digit keeps the value from overflowing.
                cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(v);
                if (cp > 0x10FFFF) return false;
            }
            // Surrogates are not characters of their own and have no valid UTF-8 form.
            if (cp >= 0xD800 && cp <= 0xDFFF) return false;
            appendUtf8(out, static_cast<uint32_t>(cp));
        } else {
            return false;
        }
        m_p = semi + 1;
        return true;
    }

    bool readText() {
        bool blankOnly = true;
        std::string run;
        while (m_p < m_end && *m_p != '<') {
            if (*m_p == '&') {
                if (!readEntity(run)) return false;
                // A reference counts as text even when it decodes to a blank, so "&#32;" outside
                // the root fails.
                blankOnly = false;
                continue;
            }
            if (!SaxReader::isBlank(*m_p)) blankOnly = false;
            run += *m_p++;
        }
        if (m_stack.empty()) return blankOnly;  // only blanks outside the root
        // Added to what earlier pieces left: "a<!-- x -->b" becomes the single run "ab". Blank
        // runs inside the root are kept too, so delegates also receive the indentation between
        // tags.
        m_text += run;
        return true;
    }

    void flushText() {
        if (!m_stack.empty() && !m_text.empty()) m_d.textHandler(m_ctx, m_text);
        m_text.clear();
    }

    void skipBlanks() {
        while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
    }

    bool readName(std::string& name) {
        const char* start = m_p;
        while (m_p < m_end && SaxReader::isNameChar(*m_p)) ++m_p;
        // An empty name is the one failure here; there is no separate rule for the first
        // character, so a name may begin with a digit.
        if (m_p == start) return false;
        name.assign(start, static_cast<size_t>(m_p - start));
        return true;
    }

    bool readEndTag() {
        m_p += 2;
        std::string name;
        if (!readName(name)) return false;
        skipBlanks();
        if (m_p >= m_end || *m_p != '>') return false;
        ++m_p;
        // An end tag must match the innermost open element: "<a><b></a>" fails.
        if (m_stack.empty() || m_stack.back() != name) return false;
        m_stack.pop_back();
        m_d.endElement(m_ctx, name);
        return true;
    }

    bool readStartTag() {
        ++m_p;
        std::string name;
        if (!readName(name)) return false;
        if (m_stack.empty() && m_sawRoot) return false;  // a second root
        SaxAttributes attrs;
        while (true) {
            // Shows below whether any blank was skipped: a="1"b="2" fails at b. The tag's end is
            // tested first, so "<a/>" needs no blank.
            const char* before = m_p;
            skipBlanks();
            if (m_p >= m_end) return false;
            if (*m_p == '>') {
                ++m_p;
                // The start event waits for the complete tag, so a malformed tag delivers none.
                open(name, attrs);
                return true;
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>') return false;
                m_p += 2;
                // Pushed and popped at once, so the delegate sees the same two events as for
                // "<a></a>".
                open(name, attrs);
                m_stack.pop_back();
                m_d.endElement(m_ctx, name);
                return true;
            }
            if (m_p == before) return false;  // attributes are separated by blanks
            std::string key;
            if (!readName(key)) return false;
            skipBlanks();
            if (m_p >= m_end || *m_p != '=') return false;
            ++m_p;
            skipBlanks();
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\'')) return false;
            char quote = *m_p++;
            std::string value;
            while (true) {
                // A raw '<' is refused in a value, while the other kind of quote is taken as plain
                // text.
                if (m_p >= m_end || *m_p == '<') return false;
                if (*m_p == quote) break;
                if (*m_p == '&') {
                    if (!readEntity(value)) return false;
                    continue;
                }
                value += *m_p++;
            }
            ++m_p;
            attrs.emplace_back(std::move(key), std::move(value));
        }
    }

    void open(const std::string& name, const SaxAttributes& attrs) {
        // Stays set after the root closes, which is how a second root is recognised.
        m_sawRoot = true;
        m_stack.push_back(name);
        m_d.startElement(m_ctx, name, attrs);
    }

    const char* m_p;
    const char* m_end;
    SaxDelegate& m_d;
    void* m_ctx;
    std::vector<std::string> m_stack;
    std::string m_text;
    bool m_sawRoot = false;
};

}  // namespace

bool SaxReader::parse(const char* data, size_t size, SaxDelegate& delegate, void* ctx) {
    if (!data) return false;
    return Tokenizer(data, size, delegate, ctx).run();
}

bool SaxReader::parseFile(const std::string& name, SaxDelegate& delegate, void* ctx) {
    std::string text;
    if (!Files::get().read(name, text)) {
        Log::print("SaxReader::parseFile() cannot read %s", name.c_str());
        return false;
    }
    return parse(text.data(), text.size(), delegate, ctx);
}

const std::string* SaxReader::findAttribute(const SaxAttributes& attributes, const std::string& name) {
    // The loop runs to the end so that a later match replaces an earlier one. The result points
    // into the caller's list and is valid only while that list is unchanged.
    const std::string* found = nullptr;
    for (const auto& a : attributes)
        if (a.first == name) found = &a.second;
    return found;
}

std::string SaxReader::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                // Without the unsigned cast, UTF-8 bytes from 0x80 up would be negative where char
                // is signed and be taken for control characters. A tab becomes "&#9;", which
                // readEntity() turns back.
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "&#";
                    out += std::to_string(static_cast<int>(static_cast<unsigned char>(c)));
                    out += ';';
                } else {
                    out += c;
                }
        }
    }
    return out;
}

}  // namespace engine
