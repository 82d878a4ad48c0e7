// SAX parsing of XML documents, with a tolerant tokenizer of our own:
// repeated attributes arrive as separate pairs in document order; every depth
// is delivered. Decodes the five standard entities and numeric references,
// passes CDATA as text, skips the declaration, comments, processing
// instructions and the document type, skips a leading UTF-8 byte-order mark.
// No recursion. A malformed document ends with failure after the events
// already delivered. A pure function of its input: thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using SaxAttributes = std::vector<std::pair<std::string, std::string>>;

// Receives the events of one parse. `ctx` is the context given to parse().
class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(void* ctx, const std::string& name, const SaxAttributes& attributes) = 0;
    virtual void endElement(void* ctx, const std::string& name) = 0;
    // One call per text run between two tags (entities decoded, CDATA included).
    virtual void textHandler(void* ctx, const std::string& text) = 0;
};

class SaxReader {
public:
    // True when the document is well formed.
    static bool parse(const char* data, size_t size, SaxDelegate& delegate, void* ctx = nullptr);
    static bool parse(const std::string& text, SaxDelegate& delegate, void* ctx = nullptr) {
        return parse(text.data(), text.size(), delegate, ctx);
    }
    // Reads the file through Files (search paths apply). False and one log
    // line when it cannot be read.
    static bool parseFile(const std::string& name, SaxDelegate& delegate, void* ctx = nullptr);

    // What the tokenizer takes for a blank and for a character of a name
    // (anything but a blank and the mark-up's own characters).
    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isNameChar(char c) {
        return !isBlank(c) && c != '/' && c != '>' && c != '<' && c != '=' && c != '"' && c != '\'' && c != '&' &&
               c != '\0';
    }

    // The last value of an attribute ("the later value counts"), or null.
    static const std::string* findAttribute(const SaxAttributes& attributes, const std::string& name);
    // Escapes text for an attribute value or element text (&, <, >, ", ' and
    // control characters as numeric references).
    static std::string escape(const std::string& text);
};

}  // namespace engine
