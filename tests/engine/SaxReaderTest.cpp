/*
 * Checks an event-driven XML reader by feeding it documents and comparing the callbacks it makes
 * with expected traces. Delegates defined here turn those callbacks into data: one keeps a text
 * trace and the stack of open elements, another gathers file entries from a manifest. The tests
 * cover well-formed input, malformed input with the events delivered before the failure, very deep
 * nesting, escaping, and truncated or randomly edited documents. A failed parse does not take back
 * events, so a delegate may hold partial results and must go by the returned flag.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaxReader.h"

using engine::SaxAttributes;
using engine::SaxReader;

namespace {

const std::string kRoot = std::string(VOSTREL_FIXTURES) + "/engine/";

// Records events as text and checks that ends match starts.
class Recorder : public engine::SaxDelegate {
public:
    // Attributes are written unquoted and in document order, so an element a with k="v" is
    // recorded as <a k=v>. The expected traces below use this form.
    void startElement(void*, const std::string& name, const SaxAttributes& attrs) override {
        std::string e = "<" + name;
        for (const auto& a : attrs) e += " " + a.first + "=" + a.second;
        events.push_back(e + ">");
        stack.push_back(name);
    }
    void endElement(void*, const std::string& name) override {
        events.push_back("</" + name + ">");
        // Once set, the flag stays set. The emptiness test comes first because back() on an empty
        // vector is undefined; the pop below still happens on a mismatch, so later events go on
        // being checked.
        if (stack.empty() || stack.back() != name) unbalanced = true;
        if (!stack.empty()) stack.pop_back();
    }
    void textHandler(void*, const std::string& text) override {
        if (stack.empty()) unbalanced = true;  // text outside the root
        // Whitespace-only runs are kept out of the traces below.
        if (text.find_first_not_of(" \t\r\n") != std::string::npos) events.push_back("T:" + text);
    }
    std::vector<std::string> events;
    // Elements started and not yet ended. Empty after a successful parse; after a failed one it
    // may still hold the elements that were open.
    std::vector<std::string> stack;
    bool unbalanced = false;
};

// Lists "file" elements at any depth, the later attribute value counting.
class ManifestReader : public engine::SaxDelegate {
public:
    void startElement(void*, const std::string& name, const SaxAttributes& attrs) override {
        if (name != "file") return;
        // findAttribute() gives null when the name is absent, hence the fallbacks below. For a
        // repeated name it gives the last value: version 1 followed by 2 is listed as 2, while the
        // full list keeps both.
        const std::string* src = SaxReader::findAttribute(attrs, "src");
        const std::string* version = SaxReader::findAttribute(attrs, "version");
        files.push_back((src ? *src : "") + "@" + (version ? *version : ""));
        allAttrs.push_back(attrs);
    }
    void endElement(void*, const std::string&) override {}
    void textHandler(void*, const std::string&) override {}
    std::vector<std::string> files;
    std::vector<SaxAttributes> allAttrs;
};

TEST(SaxReaderTest, ManifestListsFilesAtEveryDepthWithRepeatedAttributesInOrder) {
    engine::Files::get().resetForTest();
    engine::Files::get().setResourceRoot(kRoot);
    ManifestReader m;
    ASSERT_TRUE(SaxReader::parseFile("fileversion.xml", m));
    EXPECT_EQ(m.files, (std::vector<std::string>{"ui/top.png@3", "maps/a&b.tmx@2", "maps/deep/c.png@5"}));
    ASSERT_EQ(m.allAttrs.size(), 3u);
    EXPECT_EQ(m.allAttrs[1], (SaxAttributes{{"src", "maps/a&b.tmx"}, {"version", "1"}, {"version", "2"}}));
}

TEST(SaxReaderTest, EventsEntitiesCdataAndSkippedMarkup) {
    struct Case {
        const char* doc;
        std::vector<std::string> events;
    };
    // What the traces pin down: a leading byte order mark is skipped; a comment or processing
    // instruction does not split the text around it; CDATA keeps &amp; as written; a quoted ]>
    // does not end the DOCTYPE; an empty element gives both a start and an end. Numeric references
    // come out as UTF-8, so U+4E2D becomes the bytes E4 B8 AD.
    const Case cases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><a x='1' y=\"&lt;&gt;&quot;&apos;&amp;\"/>",
         {"<a x=1 y=<>\"'&>", "</a>"}},
        {"<a>x &amp; y<!-- c --> z<?pi stuff?></a>", {"<a>", "T:x & y z", "</a>"}},
        {"<a>&#65;&#x42;&#x4E2D;<![CDATA[<b>&amp;]]></a>", {"<a>", "T:AB\xE4\xB8\xAD<b>&amp;", "</a>"}},
        {"<!DOCTYPE a [<!ENTITY e \"]>\">]><a><b/>t1<c></c>t2</a>",
         {"<a>", "<b>", "</b>", "T:t1", "<c>", "</c>", "T:t2", "</a>"}},
        {"<a\n  k = \"v\"\t></a >", {"<a k=v>", "</a>"}},
    };
    for (const Case& c : cases) {
        Recorder r;
        EXPECT_TRUE(SaxReader::parse(std::string(c.doc), r)) << c.doc;
        EXPECT_EQ(r.events, c.events) << c.doc;
        EXPECT_FALSE(r.unbalanced);
    }
}

TEST(SaxReaderTest, MalformedDocumentsFailAfterTheEventsAlreadyDelivered) {
    struct Case {
        const char* doc;
        std::vector<std::string> events;  // delivered before the failure
    };
    // A start event comes only after the whole tag has been read, so a bad attribute yields no
    // event for its element. Text is held back likewise: AT&T fails without delivering the AT. A
    // mismatched end tag is not reported either. 1114112 is 0x110000, one past the last code
    // point.
    const Case cases[] = {
        {"<root><file src=\"a\"/><file src=\"b\"", {"<root>", "<file src=a>", "</file>"}},  // truncated
        {"<root><a></b></root>", {"<root>", "<a>"}},                                        // mismatched
        {"<root><a>", {"<root>", "<a>"}},                                                   // unclosed
        {"<a>&bogus;</a>", {"<a>"}},                                                        // unknown entity
        {"<a>AT&T</a>", {"<a>"}},                                                           // bare ampersand
        {"<a>&#xD800;</a>", {"<a>"}},                                                       // surrogate
        {"<a>&#1114112;</a>", {"<a>"}},                                                     // beyond Unicode
        {"<a x=1/>", {}},                                                                   // unquoted
        {"<a x=\"<\"/>", {}},
        {"<a x=\"1\"y=\"2\"/>", {}},    // no blank between
        {"<a/><b/>", {"<a>", "</a>"}},  // two roots
        {"text<a/>", {}},
        {"<a/>tail", {"<a>", "</a>"}},
        {"<a><!-- open </a>", {"<a>"}},
        {"<a><![CDATA[ open </a>", {"<a>"}},
        {"", {}},
        {"<?xml version=\"1.0\"?>", {}},
        {"</a>", {}},
        {"< a/>", {}},
    };
    for (const Case& c : cases) {
        Recorder r;
        EXPECT_FALSE(SaxReader::parse(std::string(c.doc), r)) << c.doc;
        EXPECT_EQ(r.events, c.events) << c.doc;
    }
}

TEST(SaxReaderTest, DeepNestingNeedsNoRecursion) {
    std::string doc;
    // Deep enough that a parser using a call frame per level would risk running out of stack. Each
    // level gives one start and one end, 400000 events in all.
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) doc += "<d>";
    for (int i = 0; i < depth; ++i) doc += "</d>";
    Recorder r;
    EXPECT_TRUE(SaxReader::parse(doc, r));
    EXPECT_EQ(r.events.size(), 2u * depth);
}

TEST(SaxReaderTest, MissingFileFailsWithOneLogLine) {
    engine::Files::get().resetForTest();
    engine::Log::clear();
    Recorder r;
    EXPECT_FALSE(SaxReader::parseFile("no_such.xml", r));
    EXPECT_EQ(engine::Log::count("SaxReader::parseFile() cannot read no_such.xml"), 1u);
}

TEST(SaxReaderTest, EscapeRoundTripsAnyBytes) {
    std::string value;
    // Includes the zero byte and bytes that are not valid UTF-8 on their own, so escape() and the
    // parser must both work by length and leave high bytes unchanged.
    for (int c = 0; c < 256; ++c) value += static_cast<char>(c);
    std::string doc = "<a v=\"" + SaxReader::escape(value) + "\">" + SaxReader::escape(value) + "</a>";
    struct Grab : engine::SaxDelegate {
        void startElement(void*, const std::string&, const SaxAttributes& a) override {
            attr = a.at(0).second;
        }
        void endElement(void*, const std::string&) override {}
        // Appends, because the interface allows text to arrive in several calls; the comparison is
        // with the joined result.
        void textHandler(void*, const std::string& t) override { text += t; }
        std::string attr, text;
    } g;
    ASSERT_TRUE(SaxReader::parse(doc, g));
    EXPECT_EQ(g.attr, value);
    EXPECT_EQ(g.text, value);
}

// Random and truncated inputs from a fixed seed: no crash, no out-of-bounds
// read (the sanitizers watch), and events always balanced.
TEST(SaxReaderTest, RobustAgainstTruncatedAndMutatedInput) {
    engine::Files::get().resetForTest();
    engine::Files::get().setResourceRoot(kRoot);
    std::string seedDoc;
    ASSERT_TRUE(engine::Files::get().read("fileversion.xml", seedDoc));
    std::string plist;
    ASSERT_TRUE(engine::Files::get().read("sample.plist", plist));

    auto check = [](const std::string& doc) {
        // An exact-size heap copy, so a read past the end is caught.
        std::vector<char> buf(doc.begin(), doc.end());
        Recorder r;
        bool ok = SaxReader::parse(buf.data(), buf.size(), r);
        // Holds for failed parses too: an end event must match the element last started, even if
        // the document breaks off later. Only success also promises that nothing is left open.
        EXPECT_FALSE(r.unbalanced);
        if (ok) {
            EXPECT_TRUE(r.stack.empty());
        }
    };
    for (const std::string* base : {&seedDoc, &plist})
        for (size_t n = 0; n <= base->size(); ++n) check(base->substr(0, n));

    // The standard fixes the output of this generator, and plain remainders are used instead of
    // distribution classes, whose results differ between libraries. A failing round can therefore
    // be repeated anywhere.
    std::mt19937 rng(20261227);
    // Mostly characters that mean something in markup, so that edits often hit the parser's
    // decisions. The - 1 where it is indexed leaves out the terminating zero.
    const char alphabet[] = "<>/!?[]-&#;x\"'= \n\tabAB01";
    for (int round = 0; round < 3000; ++round) {
        std::string doc = (round % 2) ? seedDoc : plist;
        int edits = 1 + static_cast<int>(rng() % 8);
        // Erasing can empty the document, and a remainder by size 0 is undefined, so the loop
        // stops there.
        for (int e = 0; e < edits && !doc.empty(); ++e) {
            size_t pos = rng() % doc.size();
            switch (rng() % 4) {
                case 0:
                    doc[pos] = alphabet[rng() % (sizeof alphabet - 1)];
                    break;
                case 1:
                    doc.insert(pos, 1, alphabet[rng() % (sizeof alphabet - 1)]);
                    break;
                case 2:
                    // Removes 1 to 6 characters; near the end erase() takes only what is left.
                    doc.erase(pos, 1 + rng() % 6);
                    break;
                default:
                    doc[pos] = static_cast<char>(rng() & 0xFF);
                    break;
            }
        }
        check(doc);
    }
    for (int round = 0; round < 500; ++round) {
        // Lengths from 0 to 63, made of the alphabet alone: short inputs with no valid document
        // underneath.
        std::string doc(rng() % 64, '\0');
        for (char& c : doc) c = alphabet[rng() % (sizeof alphabet - 1)];
        check(doc);
    }
}

}  // namespace
