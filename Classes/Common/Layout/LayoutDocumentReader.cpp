#include "Common/Layout/LayoutDocumentReader.h"

#include <tinyxml.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// TinyXML's white space, without the byte-order marks it also skips in UTF-8.
inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline const char* skipSpace(const char* p) {
    while (isSpace(*p)) ++p;
    return p;
}

inline bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

inline bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

// The end of the name at p (ASCII names only), or null when there is none.
inline const char* nameEnd(const char* p) {
    if (!isNameStart(*p)) return nullptr;
    ++p;
    while (isNameChar(*p)) ++p;
    // A byte above ASCII would still be part of the name for TinyXML.
    return static_cast<unsigned char>(*p) >= 0x80 ? nullptr : p;
}

inline bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the whole UTF-8 sequence of two to four bytes at p, or 0
// when p holds no such sequence (a zero byte ends one).
inline int sequenceLength(const char* p) {
    const unsigned char u = static_cast<unsigned char>(*p);
    int more = 0;
    if (u >= 0xC2 && u <= 0xDF) more = 1;
    else if (u >= 0xE0 && u <= 0xEF) more = 2;
    else if (u >= 0xF0 && u <= 0xF4) more = 3;
    else return 0;
    for (int i = 1; i <= more; ++i)
        if (!isContinuation(p[i])) return 0;
    return more + 1;
}

// The characters from p up to `end` into `out`, the five named entities
// decoded; the text at `end`, or null for anything outside the plain form.
const char* readUntil(const char* p, char end, std::string& out) {
    out.clear();
    const char* run = p;
    for (;;) {
        const char c = *p;
        if (c == end) {
            out.append(run, static_cast<size_t>(p - run));
            return p;
        }
        if (c == '\0') return nullptr;
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            if (c != '&') {
                ++p;
                continue;
            }
            out.append(run, static_cast<size_t>(p - run));
            static const struct {
                const char* text;
                size_t length;
                char value;
            } kEntities[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
            bool known = false;
            for (const auto& e : kEntities) {
                if (std::strncmp(p, e.text, e.length) == 0) {
                    out.push_back(e.value);
                    p += e.length;
                    known = true;
                    break;
                }
            }
            if (!known) return nullptr;
            run = p;
            continue;
        }
        // Whole UTF-8 sequences only: TinyXML steps over them by their lead byte.
        const int length = sequenceLength(p);
        if (length == 0) return nullptr;
        p += length;
    }
}

// The quoted value at p (p at the quote) into `out`; the text after the
// closing quote, or null for anything outside the plain form.
inline const char* readValue(const char* p, std::string& out) {
    p = readUntil(p + 1, *p, out);
    return p ? p + 1 : nullptr;
}

// The byte-order marks TinyXML skips as white space in UTF-8.
inline bool isMark(const char* p) {
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] == 0xEF && ((u[1] == 0xBB && u[2] == 0xBF) || (u[1] == 0xBF && (u[2] == 0xBE || u[2] == 0xBF)));
}

// A text child of `parent` whose white space starts at `from` and whose
// first other character is at `first`, kept whole as TinyXML keeps it when
// white space is not condensed; the '<' after it, or null.
const char* readText(const char* from, const char* first, TiXmlNode* parent, std::string& value) {
    if (isMark(first)) return nullptr;  // TinyXML may skip it with the white space
    const char* p = readUntil(from, '<', value);
    if (p) parent->LinkEndChild(new TiXmlText(value));
    return p;
}

// A declaration or comment at p, parsed by TinyXML's own node and added to
// `parent`; null when it fails.
template <typename Node>
const char* readTinyNode(const char* p, TiXmlNode* parent, TiXmlEncoding encoding) {
    Node* node = new Node();
    p = node->Parse(p, nullptr, encoding);
    if (!p) {
        delete node;
        return nullptr;
    }
    parent->LinkEndChild(node);
    return p;
}

// Whether [p, end) holds no ampersand and only whole UTF-8 sequences, so that
// TinyXML keeps it byte for byte. `end` is at ASCII text, which ends any
// sequence.
bool plainBytes(const char* p, const char* end) {
    while (p < end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            if (*p == '&') return false;
            ++p;
            continue;
        }
        const int length = sequenceLength(p);
        if (length == 0) return false;
        p += length;
    }
    return true;
}

// The "-->" closing the plain comment at p ("<!--"), or null when the
// comment is not plain.
const char* plainCommentClose(const char* p) {
    const char* body = p + 4;
    const char* close = std::strstr(body, "-->");
    return close && plainBytes(body, close) ? close : nullptr;
}

// A comment at p ("<!--"): its text up to the first "-->" kept as it is;
// anything else is TinyXML's to read.
const char* readComment(const char* p, TiXmlNode* parent, TiXmlEncoding encoding) {
    const char* body = p + 4;
    const char* close = plainCommentClose(p);
    if (!close) return readTinyNode<TiXmlComment>(p, parent, encoding);
    TiXmlComment* comment = new TiXmlComment();
    comment->SetValue(std::string(body, close));
    parent->LinkEndChild(comment);
    return close + 3;
}

// The end of the declaration at p ("<?xml", any case) when it is of the
// plain form: quoted version, encoding and standalone, each after white
// space, then "?>"; their values into `values`. Null otherwise.
const char* plainDeclaration(const char* p, std::string (&values)[3]) {
    static const char* const kNames[] = {"version", "encoding", "standalone"};
    const char* q = p + 5;
    for (;;) {
        const char* s = skipSpace(q);
        if (s[0] == '?' && s[1] == '>') return s + 2;
        const char* end = s == q ? nullptr : nameEnd(s);
        int which = -1;
        const size_t length = end ? static_cast<size_t>(end - s) : 0;
        for (int i = 0; end && i < 3; ++i)
            if (length == std::strlen(kNames[i]) && std::strncmp(s, kNames[i], length) == 0) which = i;
        if (which < 0) return nullptr;
        s = skipSpace(end);
        if (*s != '=') return nullptr;
        s = skipSpace(s + 1);
        if (*s != '"' && *s != '\'') return nullptr;
        q = readValue(s, values[which]);
        if (!q) return nullptr;
    }
}

// A declaration at p ("<?xml", any case) of the plain form; anything else
// is TinyXML's to read.
const char* readDeclaration(const char* p, TiXmlNode* parent, TiXmlEncoding encoding) {
    std::string values[3];
    const char* q = plainDeclaration(p, values);
    if (!q) return readTinyNode<TiXmlDeclaration>(p, parent, encoding);
    parent->LinkEndChild(new TiXmlDeclaration(values[0], values[1], values[2]));
    return q;
}

inline bool startsWith(const char* p, const char* prefix) {
    return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

bool startsWithNoCase(const char* p, const char* prefix) {
    for (; *prefix; ++p, ++prefix) {
        char c = *p;
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != *prefix) return false;
    }
    return true;
}

// Past the blanks at p inside a start tag: past the tag's close (*closed set,
// *empty too for "/>"), else at the next attribute's name; null for a '/'
// that does not close the tag.
inline const char* nextInStartTag(const char* p, bool* closed, bool* empty) {
    p = skipSpace(p);
    *closed = *empty = false;
    if (*p == '/') {
        if (p[1] != '>') return nullptr;
        *closed = *empty = true;
        return p + 2;
    }
    if (*p == '>') {
        *closed = true;
        return p + 1;
    }
    return p;
}

// Past the end tag "</name>" (blanks before its '>') at p, or null.
inline const char* pastEndTag(const char* p, const char* name, size_t length) {
    if (std::strncmp(p + 2, name, length) != 0) return nullptr;
    p = skipSpace(p + 2 + length);
    return *p == '>' ? p + 1 : nullptr;
}

// The element whose name starts at p + 1, with its attributes and children,
// added to `parent`. Walks the tree with its own stack of open elements.
const char* readElement(const char* p, TiXmlNode* parent, TiXmlEncoding encoding, bool keepSpace) {
    std::vector<TiXmlElement*> open;
    std::string name;
    std::string value;
    for (;;) {
        // p at '<' of a start tag.
        const char* start = p + 1;
        const char* end = nameEnd(start);
        if (!end) return nullptr;
        TiXmlElement* element = new TiXmlElement(std::string(start, end));
        (open.empty() ? parent : open.back())->LinkEndChild(element);
        p = end;
        bool empty = false;
        for (;;) {
            bool closed = false;
            p = nextInStartTag(p, &closed, &empty);
            if (!p) return nullptr;
            if (closed) break;
            const char* attributeEnd = nameEnd(p);
            if (!attributeEnd) return nullptr;
            name.assign(p, attributeEnd);
            p = skipSpace(attributeEnd);
            if (*p != '=') return nullptr;
            p = skipSpace(p + 1);
            if (*p != '"' && *p != '\'') return nullptr;
            p = readValue(p, value);
            if (!p) return nullptr;
            // TinyXML refuses a repeated name; SetAttribute would take it.
            const TiXmlAttribute* last = element->LastAttribute();
            element->SetAttribute(name, value);
            if (last && element->LastAttribute() == last) return nullptr;
        }
        if (!empty) open.push_back(element);
        // Children, comments, texts and end tags until the next start tag.
        for (;;) {
            if (open.empty()) return p;
            const char* withSpace = p;
            p = skipSpace(p);
            if (*p != '<') {
                if (!keepSpace) return nullptr;
                p = readText(withSpace, p, open.back(), value);
                if (!p) return nullptr;
                continue;
            }
            if (p[1] == '/') {
                const std::string& openName = open.back()->ValueStr();
                p = pastEndTag(p, openName.c_str(), openName.size());
                if (!p) return nullptr;
                open.pop_back();
                continue;
            }
            if (startsWith(p, "<!--")) {
                p = readComment(p, open.back(), encoding);
                if (!p) return nullptr;
                continue;
            }
            break;  // a child's start tag
        }
    }
}

// The parser's white-space switch off for one parse, as it was afterwards.
class KeepWhiteSpace {
public:
    KeepWhiteSpace() : m_was(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeepWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(m_was); }
    KeepWhiteSpace(const KeepWhiteSpace&) = delete;
    KeepWhiteSpace& operator=(const KeepWhiteSpace&) = delete;

private:
    bool m_was;
};

}  // namespace

bool LayoutDocumentReader::read(const char* text, TiXmlDocument& into) {
    into.Clear();
    into.ClearError();
    if (!text) return false;
    TiXmlEncoding encoding = TIXML_ENCODING_UNKNOWN;
    const bool keepSpace = !TiXmlBase::IsWhiteSpaceCondensed();
    const char* p = skipSpace(text);
    bool any = false;
    while (*p) {
        if (*p != '<') p = nullptr;
        else if (startsWithNoCase(p, "<?xml")) {
            p = readDeclaration(p, &into, encoding);
            if (p && encoding == TIXML_ENCODING_UNKNOWN) {
                const char* declared = into.LastChild()->ToDeclaration()->Encoding();
                encoding = (!*declared || startsWithNoCase(declared, "utf-8") || startsWithNoCase(declared, "utf8"))
                               ? TIXML_ENCODING_UTF8
                               : TIXML_ENCODING_LEGACY;
            }
        } else if (startsWith(p, "<!--")) {
            p = readComment(p, &into, encoding);
        } else {
            p = readElement(p, &into, encoding, keepSpace);
        }
        if (!p) {
            into.Clear();
            return false;
        }
        any = true;
        p = skipSpace(p);
    }
    return any;
}

void LayoutDocumentReader::parseMarkUp(const char* text, TiXmlDocument& into) {
    KeepWhiteSpace keep;
    if (!read(text, into)) into.Parse(text ? text : "", nullptr, TIXML_ENCODING_UTF8);
}

namespace {

// The value text [p, close) checked as readUntil checks it, the five named
// entities decoded into `out` (null: only checked); false for anything
// outside the plain form. `close` is the first quote of its kind after p: no
// entity or UTF-8 sequence runs over it.
bool decodeValue(const char* p, const char* close, char* out, size_t& length) {
    length = static_cast<size_t>(close - p);
    const char* run = p;
    while (p < close) {
        const unsigned char u = static_cast<unsigned char>(*p);
        if (u < 0x80) {
            if (u != '&') {
                ++p;
                continue;
            }
            static const struct {
                const char* text;
                size_t length;
                char value;
            } kEntities[] = {{"&amp;", 5, '&'}, {"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
            const auto* e = std::begin(kEntities);
            while (e != std::end(kEntities) && std::strncmp(p, e->text, e->length) != 0) ++e;
            if (e == std::end(kEntities)) return false;
            if (out) {
                std::memcpy(out, run, static_cast<size_t>(p - run));
                out += p - run;
                *out++ = e->value;
            }
            length -= e->length - 1;
            p += e->length;
            run = p;
            continue;
        }
        const int sequence = sequenceLength(p);
        if (sequence == 0) return false;
        p += sequence;
    }
    if (out) std::memcpy(out, run, static_cast<size_t>(close - run));
    return true;
}

typedef std::vector<std::pair<const char*, size_t>> OpenNames;

// The element at p ('<' of its start tag) and everything in it, for the
// sink, as readElement reads it but for texts, which it refuses, and comments,
// which it takes only plain; the text after it, or null.
const char* scanElement(const char* p, LayoutDocumentReader::Sink& sink, OpenNames& open) {
    open.clear();
    for (;;) {
        const char* start = p + 1;
        const char* end = nameEnd(start);
        if (!end) return nullptr;
        sink.open(static_cast<int>(open.size()), start, static_cast<size_t>(end - start));
        p = end;
        bool empty = false;
        for (;;) {
            bool closed = false;
            p = nextInStartTag(p, &closed, &empty);
            if (!p) return nullptr;
            if (closed) break;
            const char* name = p;
            const char* nameStop = nameEnd(p);
            if (!nameStop) return nullptr;
            p = skipSpace(nameStop);
            if (*p != '=') return nullptr;
            p = skipSpace(p + 1);
            if (*p != '"' && *p != '\'') return nullptr;
            const char* close = std::strchr(p + 1, *p);
            if (!close) return nullptr;
            char* out = sink.room(name, static_cast<size_t>(nameStop - name), static_cast<size_t>(close - p - 1));
            size_t length = 0;
            if (!decodeValue(p + 1, close, out, length) || !sink.value(length)) return nullptr;
            p = close + 1;
        }
        sink.started();
        if (!empty) open.emplace_back(start, static_cast<size_t>(end - start));
        for (;;) {
            if (open.empty()) return p;
            p = skipSpace(p);
            if (*p != '<') return nullptr;
            if (p[1] == '/') {
                p = pastEndTag(p, open.back().first, open.back().second);
                if (!p) return nullptr;
                open.pop_back();
                continue;
            }
            if (startsWith(p, "<!--")) {
                p = plainCommentClose(p);
                if (!p) return nullptr;
                p += 3;
                continue;
            }
            break;  // a child's start tag
        }
    }
}

}  // namespace

bool LayoutDocumentReader::scan(const char* text, Sink& sink) {
    if (!text) return false;
    OpenNames open;
    const char* p = skipSpace(text);
    bool any = false;
    while (*p) {
        if (*p != '<') return false;
        if (startsWithNoCase(p, "<?xml")) {
            std::string values[3];
            p = plainDeclaration(p, values);
        } else if (startsWith(p, "<!--")) {
            p = plainCommentClose(p);
            if (p) p += 3;
        } else {
            p = scanElement(p, sink, open);
        }
        if (!p) return false;
        any = true;
        p = skipSpace(p);
    }
    return any;
}
