/*
 * Turns property-list text into a tree of dictionaries, arrays and text values; numbers, dates and
 * booleans stay text. parse() first tries PlainReader, a single pass over the bytes, and on a
 * refusal reads the same text again through the SAX reader, with PlistBuilder collecting the
 * events. Both keep an explicit stack of open containers and give each new object to its parent at
 * once, so they own just the root. The root goes to the caller with one reference; a reader
 * destroyed before that releases the partial tree.
 */
#include "engine/PlistReader.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/SaxReader.h"
#include "engine/TextValue.h"

namespace engine {

namespace {

// Builds containers from a property list; no recursion.
class PlistBuilder : public SaxDelegate {
public:
    ~PlistBuilder() override {
        if (m_root) m_root->release();
    }

    // A container is attached when it opens, not when it closes, so a misplaced one fails before
    // its content is read and the stack can hold plain pointers. For text elements just the
    // capture is switched on here; their value is made at the end tag. After a failure the
    // remaining tags are ignored.
    void startElement(void*, const std::string& name, const SaxAttributes&) override {
        if (m_failed) return;
        m_text.clear();
        if (name == "dict" || name == "array") {
            Object* obj = name == "dict" ? static_cast<Object*>(new ObjectDict())
                                         : static_cast<Object*>(new ObjectArray());
            if (!attach(obj)) return;
            m_stack.push_back(Frame{obj, name == "dict", std::string(), false});
        } else if (name == "key" || name == "string" || name == "integer" || name == "real" ||
                   name == "date" || name == "data") {
            m_capture = true;
        } else if (name == "true" || name == "false" || name == "plist") {
            // handled at the end tag / a wrapper
        } else {
            fail("unknown element " + name);
        }
    }

    void endElement(void*, const std::string& name) override {
        if (m_failed) return;
        if (name == "dict" || name == "array") {
            if (!m_stack.empty()) m_stack.pop_back();
        } else if (name == "key") {
            // A key waits in the open dictionary's frame for the next value, so a key outside a
            // dictionary or two keys in a row fail. For key a followed by integer 5, the first end
            // tag stores a here and the second attaches the text 5 under it.
            if (m_stack.empty() || !m_stack.back().isDict || m_stack.back().haveKey) {
                fail("misplaced key");
                return;
            }
            m_stack.back().key = m_text;
            m_stack.back().haveKey = true;
        } else if (name == "true" || name == "false") {
            // The element's name is itself the value, so the tree holds the text true or false.
            attach(new TextValue(name));
        } else if (name != "plist") {
            attach(new TextValue(m_text));
        }
        m_capture = false;
        m_text.clear();
    }

    void textHandler(void*, const std::string& text) override {
        // SAX text can arrive in several pieces, so it is appended. Blanks between containers come
        // while the capture is off and are dropped.
        if (m_capture) m_text += text;
    }

    // The parsed top-level container (count 1), handed to the caller.
    Object* take() {
        Object* r = m_root;
        // The reference moves to the caller; without this the destructor would release the root as
        // well.
        m_root = nullptr;
        return r;
    }
    bool failed() const { return m_failed; }
    const std::string& why() const { return m_why; }

private:
    // One open container. The pointer owns nothing: the parent container or m_root keeps the
    // object alive while it is on the stack. isDict must match the real type, because attach()
    // casts by it without a check.
    struct Frame {
        Object* container;
        bool isDict;
        std::string key;
        bool haveKey;
    };

    // Adopts obj (count 1) into the current container, or as the root.
    bool attach(Object* obj) {
        // The reference of obj is used up on every path: kept as the root, released once the
        // container holds its own, or released on a refusal. Callers must not release it again,
        // whatever the result.
        if (m_stack.empty()) {
            if (m_root) {
                obj->release();
                fail("more than one top-level value");
                return false;
            }
            m_root = obj;
            return true;
        }
        Frame& top = m_stack.back();
        if (top.isDict) {
            if (!top.haveKey) {
                obj->release();
                fail("value without a key");
                return false;
            }
            static_cast<ObjectDict*>(top.container)->set(top.key, obj);
            // The key is spent, so the next value in this dictionary needs a new one.
            top.haveKey = false;
        } else {
            static_cast<ObjectArray*>(top.container)->add(obj);
        }
        obj->release();
        return true;
    }

    void fail(const std::string& why) {
        if (!m_failed) m_why = why;
        m_failed = true;
    }

    Object* m_root = nullptr;
    std::vector<Frame> m_stack;
    std::string m_text;
    bool m_capture = false;
    bool m_failed = false;
    std::string m_why;
};

// The one-pass reader of the plain form. Any doubt (an entity, CDATA, a
// comment inside a value, an attribute off the wrapper, an unknown element,
// a misplaced key or value, text between containers, anything malformed)
// refuses, and the caller reads the text with the SAX reader instead.
class PlainReader {
public:
    // The bytes are read in place, so they must stay valid until run() returns. Each read is
    // checked against m_end, one past the last byte, so no closing zero is needed.
    PlainReader(const char* data, size_t size) : m_p(data), m_end(data + size) {}
    ~PlainReader() {
        if (m_root) m_root->release();
    }

    // Accepts an optional UTF-8 byte order mark, one root element with blanks or markup around it,
    // and then the exact end of the input. An empty wrapper gets through element() but leaves
    // m_root null, so it is refused too.
    Object* run() {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0) m_p += 3;
        if (!skipMisc()) return nullptr;
        if (m_p >= m_end || *m_p != '<' || !element()) return nullptr;
        if (!skipMisc() || m_p != m_end || !m_root) return nullptr;
        Object* r = m_root;
        m_root = nullptr;
        return r;
    }

private:
    enum Kind { kPlist, kDict, kArray, kKey, kScalar, kTrue, kFalse, kUnknown };

    struct Open {
        Object* container;  // null for the wrapper
        bool isDict;
        bool haveKey;
        std::string key;
    };

    static Kind kindOf(const char* n, size_t len) {
        // Choosing by length first keeps each comparison inside the name, which is not
        // zero-terminated. The elements whose content is kept as text share kScalar.
        switch (len) {
            case 3:
                return std::memcmp(n, "key", 3) == 0 ? kKey : kUnknown;
            case 4:
                if (std::memcmp(n, "dict", 4) == 0) return kDict;
                if (std::memcmp(n, "real", 4) == 0 || std::memcmp(n, "date", 4) == 0 ||
                    std::memcmp(n, "data", 4) == 0)
                    return kScalar;
                return std::memcmp(n, "true", 4) == 0 ? kTrue : kUnknown;
            case 5:
                if (std::memcmp(n, "array", 5) == 0) return kArray;
                if (std::memcmp(n, "plist", 5) == 0) return kPlist;
                return std::memcmp(n, "false", 5) == 0 ? kFalse : kUnknown;
            case 6:
                return std::memcmp(n, "string", 6) == 0 ? kScalar : kUnknown;
            case 7:
                return std::memcmp(n, "integer", 7) == 0 ? kScalar : kUnknown;
            default:
                return kUnknown;
        }
    }

    bool startsWith(const char* s, size_t n) const {
        return static_cast<size_t>(m_end - m_p) >= n && std::memcmp(m_p, s, n) == 0;
    }

    // Past the first `close` at or after `from`.
    bool skipTo(const char* from, const char* close, size_t n) {
        // memchr jumps to the next possible start, then the whole closer is compared, and a
        // mismatch moves on by one character so overlaps are found. When a comment ends with three
        // dashes instead of two, the match fails at the first dash and succeeds at the second. m_p
        // moves only on success.
        for (const char* q = from; static_cast<size_t>(m_end - q) >= n; ++q) {
            q = static_cast<const char*>(std::memchr(q, close[0], static_cast<size_t>(m_end - q)));
            if (!q || static_cast<size_t>(m_end - q) < n) return false;
            if (std::memcmp(q, close, n) == 0) {
                m_p = q + n;
                return true;
            }
        }
        return false;
    }

    // A comment, a processing instruction or (outside the root) a declaration.
    bool skipMarkup(bool outside) {
        if (startsWith("<!--", 4)) return skipTo(m_p + 4, "-->", 3);
        if (startsWith("<?", 2)) return skipTo(m_p + 2, "?>", 2);
        if (!outside || !startsWith("<!", 2) || startsWith("<![CDATA[", 9)) return false;
        // A closing bracket inside quotes does not end the declaration, so the open quote is
        // tracked. An internal subset can define entities, which this reader does not expand, so
        // it is refused.
        char quote = 0;
        for (const char* q = m_p + 2; q < m_end; ++q) {
            const char c = *q;
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[' || c == ']') {
                return false;  // an internal subset
            } else if (c == '>') {
                m_p = q + 1;
                return true;
            }
        }
        return false;
    }

    // Blanks and markup outside the root.
    bool skipMisc() {
        for (;;) {
            while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
            // Stops at the end, at text or at a tag and leaves run() to judge which is allowed
            // there. A lone opening bracket as the last byte falls through to skipMarkup(), which
            // refuses it.
            if (m_p >= m_end || *m_p != '<' || (m_end - m_p >= 2 && (m_p[1] != '!' && m_p[1] != '?')))
                return true;
            if (!skipMarkup(true)) return false;
        }
    }

    // Blanks, comments and processing instructions up to the next tag.
    bool skipBetween() {
        for (;;) {
            while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
            if (m_p >= m_end || *m_p != '<') return false;  // text between containers, or the end
            if (m_end - m_p >= 2 && (m_p[1] == '!' || m_p[1] == '?')) {
                if (!skipMarkup(false)) return false;
                continue;
            }
            // m_p is now on the opening bracket of the next tag, where element() expects it.
            return true;
        }
    }

    // The wrapper's attributes: name="value" pairs after blanks, values
    // without entities.
    bool attributes(bool* selfClosed) {
        for (;;) {
            const char* before = m_p;
            while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
            if (m_p >= m_end) return false;
            if (*m_p == '>') {
                ++m_p;
                *selfClosed = false;
                return true;
            }
            if (*m_p == '/') {
                if (m_end - m_p < 2 || m_p[1] != '>') return false;
                m_p += 2;
                *selfClosed = true;
                return true;
            }
            // No blank came before this point, so the text is glued to the element name or to the
            // previous pair.
            if (m_p == before) return false;
            const char* name = m_p;
            while (m_p < m_end && SaxReader::isNameChar(*m_p)) ++m_p;
            if (m_p == name) return false;
            while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
            if (m_p >= m_end || *m_p != '=') return false;
            ++m_p;
            while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
            if (m_p >= m_end || (*m_p != '"' && *m_p != '\'')) return false;
            const char quote = *m_p++;
            while (m_p < m_end && *m_p != quote) {
                // Attribute values are checked but not kept, as nothing in the tree depends on
                // them.
                if (*m_p == '<' || *m_p == '&') return false;
                ++m_p;
            }
            if (m_p >= m_end) return false;
            ++m_p;
        }
    }

    // "</name" blanks ">" of the element just read.
    bool endTag(const char* name, size_t len) {
        // The shortest end tag is the name plus three characters, so six for key. The test for a
        // further name character below keeps keys from closing key.
        if (static_cast<size_t>(m_end - m_p) < len + 3 || m_p[0] != '<' || m_p[1] != '/' ||
            std::memcmp(m_p + 2, name, len) != 0)
            return false;
        m_p += 2 + len;
        if (m_p < m_end && SaxReader::isNameChar(*m_p)) return false;
        while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
        if (m_p >= m_end || *m_p != '>') return false;
        ++m_p;
        return true;
    }

    // Adopts obj (count 1) into the open container, or as the root.
    bool attach(Object* obj) {
        Open* top = nullptr;
        // Passes over the wrapper, whose container is null. A wrapper is accepted only while
        // nothing is open, so it can only lie at the bottom, and the search gives the innermost
        // container or, for a root value, nothing. As in the builder, the reference of obj is used
        // up whatever the result.
        for (size_t i = m_open.size(); i-- > 0;)
            if (m_open[i].container) {
                top = &m_open[i];
                break;
            }
        if (!top) {
            if (m_root) {
                obj->release();
                return false;
            }
            m_root = obj;
            return true;
        }
        if (top->isDict) {
            if (!top->haveKey) {
                obj->release();
                return false;
            }
            static_cast<ObjectDict*>(top->container)->set(std::move(top->key), obj);
            // The dictionary takes the text over for a new entry, but for a repeated key it just
            // replaces the value and leaves the text here. Clearing covers both cases.
            top->key.clear();
            top->haveKey = false;
        } else {
            static_cast<ObjectArray*>(top->container)->add(obj);
        }
        obj->release();
        return true;
    }

    // The element at m_p ('<' of its start tag) and everything in it, with
    // an explicit stack of open containers (no recursion).
    bool element() {
        // Each pass handles one container or wrapper tag, or a whole key, scalar or boolean with
        // its end tag, so the latter never enter the stack. The first pass starts on the bracket
        // that run() checked; later ones skip to the next tag. A root that is a scalar or a
        // self-closed container takes a single pass.
        do {
            if (!m_open.empty() && !skipBetween()) return false;
            if (m_p + 1 < m_end && m_p[1] == '/') {
                // The end of the innermost open element.
                if (m_open.empty()) return false;
                // m_openNames runs parallel to m_open, and the two must be pushed and popped
                // together, or an end tag would be compared with the wrong name. Its pointers lead
                // into the input text.
                if (!endTag(m_openNames.back().first, m_openNames.back().second)) return false;
                m_open.pop_back();
                m_openNames.pop_back();
                // In a do loop this jumps to the condition, so closing the outermost element ends
                // the loop.
                continue;
            }
            ++m_p;
            const char* name = m_p;
            while (m_p < m_end && SaxReader::isNameChar(*m_p)) ++m_p;
            const size_t len = static_cast<size_t>(m_p - name);
            const Kind kind = kindOf(name, len);
            if (kind == kUnknown) return false;
            bool selfClosed = false;
            // Elements other than the wrapper must close right after the name: an attribute, or
            // even a blank before the bracket, refuses.
            if (m_p < m_end && *m_p == '>') {
                ++m_p;
            } else if (m_end - m_p >= 2 && m_p[0] == '/' && m_p[1] == '>') {
                m_p += 2;
                selfClosed = true;
            } else if (kind != kPlist || !attributes(&selfClosed)) {
                return false;
            }
            switch (kind) {
                case kPlist:
                    if (!m_open.empty()) return false;  // a wrapper inside a value
                    if (!selfClosed) {
                        m_open.push_back(Open{nullptr, false, false, std::string()});
                        m_openNames.emplace_back(name, len);
                    }
                    break;
                case kDict:
                case kArray: {
                    Object* c = kind == kDict ? static_cast<Object*>(new ObjectDict())
                                              : static_cast<Object*>(new ObjectArray());
                    if (!attach(c)) return false;
                    // Held by its parent or as the root from here on.
                    if (!selfClosed) {
                        m_open.push_back(Open{c, kind == kDict, false, std::string()});
                        m_openNames.emplace_back(name, len);
                    }
                    break;
                }
                case kTrue:
                case kFalse:
                    if (!selfClosed) {
                        while (m_p < m_end && SaxReader::isBlank(*m_p)) ++m_p;
                        if (!endTag(name, len)) return false;
                    }
                    if (!attach(new TextValue(kind == kTrue ? "true" : "false"))) return false;
                    break;
                case kKey:
                case kScalar: {
                    // The text runs up to the next opening bracket, which must begin this
                    // element's own end tag, so a child, a comment or CDATA inside refuses. An
                    // ampersand refuses because entities would need decoding. Blanks are kept as
                    // they are, and a self-closed element leaves n at 0 and gives empty text.
                    const char* text = m_p;
                    size_t n = 0;
                    if (!selfClosed) {
                        const char* lt =
                            static_cast<const char*>(std::memchr(m_p, '<', static_cast<size_t>(m_end - m_p)));
                        if (!lt) return false;
                        n = static_cast<size_t>(lt - text);
                        if (std::memchr(text, '&', n)) return false;
                        m_p = lt;
                        if (!endTag(name, len)) return false;
                    }
                    if (kind == kKey) {
                        // Unlike attach(), this looks at the innermost open element alone: it must
                        // be a dictionary with no key waiting, so a key directly in the wrapper or
                        // in an array refuses.
                        Open* top = m_open.empty() ? nullptr : &m_open.back();
                        if (!top || !top->container || !top->isDict || top->haveKey) return false;
                        top->key.assign(text, n);
                        top->haveKey = true;
                    } else if (!attach(new TextValue(std::string(text, n)))) {
                        return false;
                    }
                    break;
                }
                case kUnknown:
                    return false;
            }
        } while (!m_open.empty());
        return true;
    }

    const char* m_p;
    const char* m_end;
    Object* m_root = nullptr;
    std::vector<Open> m_open;
    std::vector<std::pair<const char*, size_t>> m_openNames;
};
}  // namespace

// A refusal logs nothing, and the reader's destructor releases what was built, so the caller can
// start again with parseEvents(). The refused pointer may be null; it reports the same as a null
// result.
Object* PlistReader::parsePlain(const char* data, size_t size, bool* refused) {
    PlainReader reader(data, size);
    Object* root = data ? reader.run() : nullptr;
    if (refused) *refused = root == nullptr;
    return root;
}

Object* PlistReader::parseEvents(const std::string& text, const std::string& what) {
    PlistBuilder builder;
    const bool ok = SaxReader::parse(text, builder);
    // Two separate failures: the SAX reader can accept the text while the builder rejects its
    // structure, such as a value without a key. A reason is printed only when the builder has one.
    // On this return the builder's destructor releases the partial tree.
    if (!ok || builder.failed()) {
        Log::print("Files::parsePropertyList() malformed %s%s%s", what.c_str(), builder.failed() ? ": " : "",
                   builder.why().c_str());
        return nullptr;
    }
    Object* root = builder.take();
    if (!root) Log::print("Files::parsePropertyList() no value in %s", what.c_str());
    return root;
}

Object* PlistReader::parse(const std::string& text, const std::string& what) {
    bool refused = false;
    // A refusal here is not yet an error. An empty wrapper, for example, is refused without a
    // message, and parseEvents() then makes the final decision and logs it.
    if (Object* root = parsePlain(text.data(), text.size(), &refused)) return root;
    return parseEvents(text, what);
}

}  // namespace engine
