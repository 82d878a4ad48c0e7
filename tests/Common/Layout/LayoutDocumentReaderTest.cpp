// The one-pass layout reader gives TinyXML's document for the plain form,
// and refuses anything else so that TinyXML parses it.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/Layout/LayoutDocumentReader.h"
#include "DataCtrl/PackFixture.h"

namespace {

// Turns the document into one string, so that nodes, attributes and their order are compared at
// once and a failure shows both texts.
std::string printed(const TiXmlDocument& doc) {
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

// The reference to compare with: the text as TinyXML parses it, the encoding left for it to find
// out. EXPECT is used because ASSERT cannot stand in a function that returns a value.
std::string tinyPrinted(const std::string& text) {
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    EXPECT_FALSE(doc.Error()) << text;
    return printed(doc);
}

}  // namespace

// Parses every .xml file both ways. Files under xml/UI/ must be taken by the reader; others may be
// refused, but what is taken must print the same as TinyXML's document.
TEST(LayoutDocumentReader, ReadsEveryLayoutOfTheAssetsAsTinyXmlDoes) {
    int layouts = 0;
    for (const auto& f : packfixture::assetFiles()) {
        // The length is tested first because size() - 4 is unsigned and would wrap round for a
        // shorter name.
        if (f.first.size() < 4 || f.first.compare(f.first.size() - 4, 4, ".xml") != 0) continue;
        SCOPED_TRACE(f.first);
        TiXmlDocument tiny;
        tiny.Parse(f.second.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        TiXmlDocument ours;
        const bool read = LayoutDocumentReader::read(f.second.c_str(), ours);
        if (f.first.rfind("xml/UI/", 0) == 0) {
            EXPECT_TRUE(read);  // layouts and action files are all of the plain form
            ++layouts;
        }
        if (read) {
            // Taking a text that TinyXML rejects would be as wrong as reading it differently.
            EXPECT_FALSE(tiny.Error());
            EXPECT_EQ(printed(ours), printed(tiny));
        } else {
            // After a refusal the document must hold nothing, so that TinyXML can parse into the
            // same one.
            EXPECT_EQ(ours.FirstChild(), nullptr);
        }
    }
    // Without a lower bound the test would pass with no files found at all.
    EXPECT_GT(layouts, 100);
}

// The static tables are read by the same reader and parsed by TinyXML as
// UTF-8 when it refuses them: for every table file of the assets the reader
// gives the document TinyXML gives that way.
TEST(LayoutDocumentReader, ReadsEveryTableOfTheAssetsAsTinyXmlParsesItAsUtf8) {
    int tables = 0;
    for (const auto& f : packfixture::assetFiles(false)) {
        // Keeps only names that start with xml/base/ and end in .xml; the length is again checked
        // before the subtraction.
        if (f.first.rfind("xml/base/", 0) != 0 || f.first.size() < 4 ||
            f.first.compare(f.first.size() - 4, 4, ".xml") != 0)
            continue;
        SCOPED_TRACE(f.first);
        TiXmlDocument tiny;
        // A tab size of 0 turns off TinyXML's tracking of rows and columns, which the comparison
        // has no use for.
        tiny.SetTabSize(0);
        tiny.Parse(f.second.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
        TiXmlDocument ours;
        if (LayoutDocumentReader::read(f.second.c_str(), ours)) {
            // Only tables the reader takes are counted. A single refusal is allowed here, unlike
            // for the layouts, and the bound at the end catches a reader that refuses most of
            // them.
            ++tables;
            EXPECT_FALSE(tiny.Error());
            EXPECT_EQ(printed(ours), printed(tiny));
        } else {
            EXPECT_EQ(ours.FirstChild(), nullptr);
        }
    }
    EXPECT_GT(tables, 40);  // the tables are of the plain form
}

TEST(LayoutDocumentReader, PlainFormsMatchTinyXml) {
    // Not all of these are well formed: a comment left open, a declaration closed by a bare > and
    // a document without a root are here too, because TinyXML reads them without an error and the
    // reader has to agree.
    const char* const cases[] = {
        "<A/>",
        "  <?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c --><A x='1' y = \"2\"/><!-- after -->",
        "<?XML version=\"1.0\"?><A/>",
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A t=\"caf\xC3\xA9\"/>",
        "<A><B a=\"&amp;&lt;&gt;&quot;&apos;\" b='say \"hi\"' c=\"it's\"/>\n\t<C></C  ></A>",
        "<A a=\"<>\n\t/\"b=\"2\"><!-- in --><B_1.x-y:z/></A>",
        "<A t=\"\xE4\xB8\xAD\xF0\x9F\x98\x80\"/>",
        "<A><B><C><D/></C></B></A>",
        "<?xml version=\"1.0\"?>",
        "<!-- open",
        "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><A/>",
        "<?xml version = \"1.0\"  ?>\n<!-- a &amp; b --><A/>",
        "<?xml version=\"1.&amp;0\" encoding=\"utf-8\"?><A/>",
        "<?xml version=\"1.0\" other=\"x\"?><A/>",
        "<?xml version=\"1.0\">\n<A/>",
        "<?xml version=\"1.0\" encoding=\"\xC3\"?><A/>",
        "<!-- caf\xC3\xA9 -- - --><A><!----><!--\xC3--></A>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TiXmlDocument ours;
        // The reader itself must take each case; a refusal would still give the right document
        // through TinyXML elsewhere and hide the loss.
        ASSERT_TRUE(LayoutDocumentReader::read(text, ours));
        EXPECT_FALSE(ours.Error());
        EXPECT_EQ(printed(ours), tinyPrinted(text));
    }
    TiXmlDocument doc;
    // Printing escapes the entities again, so the decoded values are checked directly here:
    // x&amp;y&lt; must arrive as x&y<.
    ASSERT_TRUE(LayoutDocumentReader::read("<A a=\"x&amp;y&lt;\" b=''/>", doc));
    EXPECT_STREQ(doc.RootElement()->Attribute("a"), "x&y<");
    // An attribute with an empty value is present and gives an empty string; a null pointer would
    // mean there is no such attribute.
    EXPECT_STREQ(doc.RootElement()->Attribute("b"), "");
}

TEST(LayoutDocumentReader, RefusesAnythingElseAndLeavesTheDocumentEmpty) {
    const char* const cases[] = {
        "",
        "   ",
        "\xEF\xBB\xBF<A/>",                      // byte-order mark
        "<A a=\"&#65;\"/>",                      // numeric entity
        "<A a=\"&nbsp;\"/>",                     // unknown entity
        "<A a=1/>",                              // unquoted
        "<A a=\"1\" a=\"2\"/>",                  // repeated
        "<A>text</A>",                           // text
        "<A><![CDATA[x]]></A>",                  // CDATA
        "<!DOCTYPE A><A/>",                      // other nodes
        "<A><?pi?></A>",
        "<A></B>",                               // mismatched end
        "<A></AB>",
        "<A><B></A>",
        "<A a=\"1\"",                            // cut short
        "<A a=\"1",
        "<A>",
        "<A/>trailing",                          // text after the root
        "<A t=\"\xC3\"/>",                       // broken UTF-8
        "<A t=\"\x80\"/>",
        "<A\xC3\xA9/>",                          // name beyond ASCII
        "< A/>",
        "<A a/>",
        "<A =\"1\"/>",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TiXmlDocument ours;
        // Old content shows that a refusal clears the document and does not merely leave it alone.
        // The document owns the linked element and deletes it.
        ours.LinkEndChild(new TiXmlElement("Old"));
        EXPECT_FALSE(LayoutDocumentReader::read(text, ours));
        EXPECT_EQ(ours.FirstChild(), nullptr);
        // A refusal is no parse error. The return value alone reports it, and the error state
        // stays unset for the parse that may follow.
        EXPECT_FALSE(ours.Error());
    }
    TiXmlDocument none;
    EXPECT_FALSE(LayoutDocumentReader::read(nullptr, none));
}

namespace {

// The same nodes, values and attributes, in the same order.
void expectSameTree(const TiXmlNode* ours, const TiXmlNode* tiny) {
    // Compares node by node where printing would not do: the printer adds line breaks and indents
    // of its own, which would blur differences in white space. Either both nodes are there or
    // neither is.
    ASSERT_EQ(ours == nullptr, tiny == nullptr);
    if (!ours) return;
    EXPECT_EQ(ours->Type(), tiny->Type());
    // The value is the tag name of an element, and the content of a text or comment.
    EXPECT_EQ(ours->ValueStr(), tiny->ValueStr());
    if (const TiXmlElement* e = ours->ToElement()) {
        const TiXmlAttribute* a = e->FirstAttribute();
        const TiXmlAttribute* b = tiny->ToElement()->FirstAttribute();
        // Walks both lists in step and stops at the shorter one; the check after the loop finds
        // attributes left over on either side.
        for (; a && b; a = a->Next(), b = b->Next()) {
            EXPECT_EQ(a->NameTStr(), b->NameTStr());
            EXPECT_EQ(a->ValueStr(), b->ValueStr());
        }
        EXPECT_EQ(a == nullptr, b == nullptr);
    }
    const TiXmlNode* c = ours->FirstChild();
    const TiXmlNode* d = tiny->FirstChild();
    // Children are paired by position, so one node too many shows up as a difference at that place
    // or in the count below.
    for (; c && d; c = c->NextSibling(), d = d->NextSibling()) expectSameTree(c, d);
    EXPECT_EQ(c == nullptr, d == nullptr) << "child counts differ under " << ours->ValueStr();
}

// White space kept for the scope, as the mark-up label parses.
struct KeptWhiteSpace {
    // The switch is static in TinyXML and so holds for the whole process. The destructor sets it
    // to true, TinyXML's default, and not to the value found before, so these guards must not be
    // nested: the inner one would end the outer one's effect.
    KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeptWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(true); }
};

}  // namespace

TEST(LayoutDocumentReader, ReadsMarkUpTextAsTinyXmlKeepingWhiteSpace) {
    // Must stand before both parses, since the reader refuses texts while white space is
    // condensed.
    KeptWhiteSpace keep;
    const char* const cases[] = {
        "<root>plain words</root>",
        "<root>  leading and trailing  </root>",
        "<root>a <font color='#FFCC00' size='24'>\xE8\x88\xB0\xE9\x98\x9F</font> b<br/>c</root>",
        "<root> <br/> <br/>\t</root>",                        // blank runs between tags go
        "<root><font size='18'> x <font color='#FF0000'>y</font>z </font>  w</root>",
        "<root>a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;</root>",
        "<root>x > y, 100%</root>",
        "<root>one<!-- note -->two</root>",
        "<root><img src='icon.png'/>after</root>",
        "<root>\xF0\x9F\x98\x80 \xE2\x80\x94</root>",
        "<root>x \xEF\xBB\xBF y</root>",                      // a mark inside a run stays
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TiXmlDocument tiny;
        tiny.Parse(text, nullptr, TIXML_ENCODING_UTF8);
        ASSERT_FALSE(tiny.Error());
        TiXmlDocument ours;
        ASSERT_TRUE(LayoutDocumentReader::read(text, ours));
        // Starts at the documents themselves, so nodes beside the root are compared as well.
        expectSameTree(&ours, &tiny);
    }
}

TEST(LayoutDocumentReader, RefusesMarkUpOutsideThePlainForm) {
    const char* const kept[] = {
        "<root>&#65; numeric</root>",
        "<root>AT&T</root>",                 // an ampersand TinyXML keeps as it is
        "<root>x\xC3</root>",                // broken UTF-8
        "<root> \xEF\xBB\xBF<br/></root>",   // a mark TinyXML skips as white space
        "<root>cut short",
        "<root><![CDATA[x]]></root>",
        "text<root/>",
    };
    {
        // This guard ends with the inner block, so that the last check of the test runs with
        // condensing switched on again.
        KeptWhiteSpace keep;
        for (const char* text : kept) {
            SCOPED_TRACE(text);
            TiXmlDocument ours;
            EXPECT_FALSE(LayoutDocumentReader::read(text, ours));
            EXPECT_EQ(ours.FirstChild(), nullptr);
        }
    }
    // Condensed white space (the default) is TinyXML's to read.
    TiXmlDocument ours;
    // TinyXML would make "a b" of this text. The reader keeps runs as they are, so it has to
    // refuse instead of giving a different value.
    EXPECT_FALSE(LayoutDocumentReader::read("<root>a  b</root>", ours));
}

// Mark-up pieced together at random: whatever the reader takes, TinyXML
// reads the same.
TEST(LayoutDocumentReader, PiecedMarkUpReadsAsTinyXmlWhenTaken) {
    KeptWhiteSpace keep;
    const char* const pieces[] = {
        " ", "  ", "\t", "\n", "\r", "\r\n", "\v", "word", "&amp;", "&lt;", "&#66;", "&", ">",
        "\xE4\xB8\xAD", "\xEF\xBB\xBF",
        "<br/>", "<br>", "</br>", "<font size='20'>", "<font color=\"#FF0000\">", "</font>", "<!-- c -->",
        "<img src='a.png'/>", "'", "\"", "=", "<", "/",
    };
    // The table holds 28 pieces; the size is computed so that adding one needs no other change.
    const size_t kinds = sizeof(pieces) / sizeof(pieces[0]);
    // A fixed seed makes the same 4000 texts on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    int taken = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string text = "<root>";
        // Between 1 and 9 pieces, going round with the loop counter.
        const int count = 1 + round % 9;
        for (int i = 0; i < count; ++i) {
            // Unsigned arithmetic wraps at 32 bits by definition, which is the modulus this
            // generator relies on.
            seed = seed * 1664525u + 1013904223u;
            // The lowest bits of such a generator repeat after a few steps: the last two have a
            // period of at most 4, and with 28 kinds they would decide the index modulo 4. The
            // shift drops the lowest eight.
            text += pieces[(seed >> 8) % kinds];
        }
        text += "</root>";
        TiXmlDocument ours;
        // Most random texts are not plain, and a refusal proves nothing either way, so it is
        // passed over.
        if (!LayoutDocumentReader::read(text.c_str(), ours)) continue;
        ++taken;
        SCOPED_TRACE(text);
        TiXmlDocument tiny;
        tiny.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        ASSERT_FALSE(tiny.Error());
        expectSameTree(&ours, &tiny);
    }
    // Makes sure the comparison above has really run on a fair share of the texts.
    EXPECT_GT(taken, 500);
}

// Mark-up goes through the reader when plain and through TinyXML otherwise,
// white space kept for the parse and the switch as before afterwards.
TEST(LayoutDocumentReader, ParsesMarkUpEitherWayAndRestoresTheSwitch) {
    for (bool condensed : {true, false}) {
        // Both settings are tried, because putting back a fixed value would pass for one of them
        // and fail for the other.
        TiXmlBase::SetCondenseWhiteSpace(condensed);
        TiXmlDocument plain;
        LayoutDocumentReader::parseMarkUp("<root> a <b>c</b></root>", plain);
        EXPECT_EQ(TiXmlBase::IsWhiteSpaceCondensed(), condensed);
        ASSERT_FALSE(plain.Error());
        // The blanks around the "a" are kept in both rounds, also when the caller had condensing
        // on.
        EXPECT_EQ(plain.RootElement()->FirstChild()->ValueStr(), " a ");

        TiXmlDocument numeric;  // TinyXML's to read
        LayoutDocumentReader::parseMarkUp("<root>&#65;  x</root>", numeric);
        ASSERT_FALSE(numeric.Error());
        // The reader refuses numeric entities, so this goes the other way: &#65; becomes A and the
        // two blanks stay, which shows the switch covers TinyXML's parse as well.
        EXPECT_EQ(numeric.RootElement()->FirstChild()->ValueStr(), "A  x");

        TiXmlDocument broken;
        LayoutDocumentReader::parseMarkUp("<root><b></root>", broken);
        // Text that neither way can read leaves TinyXML's error in the document, and that is how a
        // caller learns of the failure.
        EXPECT_TRUE(broken.Error());
        TiXmlDocument none;
        LayoutDocumentReader::parseMarkUp(nullptr, none);
        // A null text ends in the same error state, so callers need no check of their own.
        EXPECT_TRUE(none.Error());
    }
    // The last round leaves the switch off; later tests expect the default.
    TiXmlBase::SetCondenseWhiteSpace(true);
}

namespace {

// The elements a scan reports, one a line: depth, name, attributes in order.
class PrintingSink : public LayoutDocumentReader::Sink {
public:
    // The name is given as a start and a length, and copied at once.
    void open(int depth, const char* name, size_t length) override {
        out += "\n" + std::to_string(depth) + " " + std::string(name, length);
        // Repeats count within one element only, so the set starts empty for each.
        m_names.clear();
    }
    // Called before the value is known: gives the scan a place to write it, or null when only the
    // checks are wanted. value() follows with the length that counts.
    char* room(const char* name, size_t nameLength, size_t length) override {
        out += " " + std::string(name, nameLength) + "=";
        // insert() reports false for a name already there. The verdict is kept until value(), as
        // this method has no way to refuse.
        m_repeated = !m_names.insert(std::string(name, nameLength)).second;  // the sink's to refuse
        // One more than the length, so there is an element to point to even for an empty value.
        // The filler is a character that would stand out in the output if less was written than
        // reported.
        m_room.assign(length + 1, '\x7F');
        return checkOnly ? nullptr : &m_room[0];
    }
    bool value(size_t length) override {
        if (!checkOnly) out += m_room.substr(0, length);
        // Returning false ends the scan as a refusal. For <A a="1" a="2"/> the second "a" does
        // this, matching read(), which refuses the same text.
        return !m_repeated;
    }
    // Comes after an element's last attribute and before its children; the semicolon fixes that
    // order in the output.
    void started() override { out += ";"; }

    // To be set before the scan. Names are still recorded, values are left out, so such a sink
    // serves to compare verdicts and not output.
    bool checkOnly = false;
    std::string out;

private:
    // The scan writes into this through the pointer from room(), so it must not be resized until
    // value() has been called.
    std::string m_room;
    std::set<std::string> m_names;
    bool m_repeated = false;
};

// The same lines from a document's elements.
void printElements(const TiXmlNode* node, int depth, std::string& out) {
    // Goes depth first, parents before children, as a scan meets the elements. <A x='1' y = "2"/>
    // at the top gives the line "0 A x=1 y=2;". Comments and declarations are passed over because
    // a sink is not told of them.
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement()) {
        out += "\n" + std::to_string(depth) + " " + e->ValueStr();
        for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) out += " " + a->NameTStr() + "=" + a->ValueStr();
        out += ";";
        printElements(e, depth + 1, out);
    }
}

}  // namespace

// A scan takes only what read() takes, less texts and TinyXML's own nodes,
// and reports read()'s elements: for every file of the assets, the cases
// read() refuses and the plain forms.
TEST(LayoutDocumentReader, ScansWhatItReadsElementByElement) {
    std::vector<std::string> texts;
    for (const auto& f : packfixture::assetFiles())
        if (f.first.size() > 4 && f.first.compare(f.first.size() - 4, 4, ".xml") == 0) texts.push_back(f.second);
    for (const char* text : {"", "   ", "\xEF\xBB\xBF<A/>", "<A a=\"&#65;\"/>", "<A a=\"1\" a=\"2\"/>", "<A>text</A>",
                             "<A><![CDATA[x]]></A>", "<A></AB>", "<A a=\"1\"", "<A/>trailing", "<A t=\"\xC3\"/>",
                             "<A a/>", "<A a=\"&nbsp;\"/>", "<A t=\"a\x80\"/>", "<A t=\"&amp\"/>",
                             "<?xml version=\"1.0\" other=\"x\"?><A/>", "<!-- open", "<A><!-- a & b --></A>",
                             "<?xml version=\"1.0\"?>", "<!-- c --><A x='1' y = \"2\"/><!-- after -->",
                             "<A><B a=\"&amp;&lt;&gt;&quot;&apos;\" b='say \"hi\"' c=\"it's\"/>\n\t<C></C  ></A><D/>",
                             "<A t=\"\xE4\xB8\xAD\xF0\x9F\x98\x80\" u=''/>"})
        texts.push_back(text);
    int scanned = 0;
    for (const std::string& text : texts) {
        // Whole asset files would flood a failure message, so the trace shows the first 200
        // characters.
        SCOPED_TRACE(text.substr(0, 200));
        TiXmlDocument doc;
        const bool read = LayoutDocumentReader::read(text.c_str(), doc);
        PrintingSink sink;
        const bool scan = LayoutDocumentReader::scan(text.c_str(), sink);
        PrintingSink checking;
        checking.checkOnly = true;
        // Without room for the values the verdict must be the same, so a broken entity or bad
        // UTF-8 inside a value has to be noticed even when nothing is written.
        EXPECT_EQ(LayoutDocumentReader::scan(text.c_str(), checking), scan);
        // A refused scan says nothing about read(), which may still take the text; only the
        // opposite direction is a rule.
        if (!scan) continue;
        ++scanned;
        ASSERT_TRUE(read);
        std::string expected;
        // The document counts as the parent of depth 0, so several elements side by side at the
        // top, as in the case ending in <D/>, are all listed at that depth.
        printElements(&doc, 0, expected);
        EXPECT_EQ(sink.out, expected);
    }
    EXPECT_GT(scanned, 100);
    PrintingSink sink;
    EXPECT_FALSE(LayoutDocumentReader::scan(nullptr, sink));
}
