// The one-pass layout reader gives TinyXML's document for the plain form,
// and refuses anything else so that TinyXML parses it.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "Common/LayoutDocumentReader.h"
#include "DataCtrl/PackFixture.h"

namespace {

// Serialises through TinyXML's own printer, so two documents compare as text: node order, names,
// attribute order and values all count, while spacing inside the source tags does not.
std::string printed(const TiXmlDocument& doc) {
    TiXmlPrinter printer;
    doc.Accept(&printer);
    return printer.Str();
}

// Gives the expected side of a comparison. A parse error is reported without stopping, so the
// caller still goes on to compare whatever was parsed.
std::string tinyPrinted(const std::string& text) {
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    EXPECT_FALSE(doc.Error()) << text;
    return printed(doc);
}

}  // namespace

TEST(LayoutDocumentReader, ReadsEveryLayoutOfTheAssetsAsTinyXmlDoes) {
    int layouts = 0;
    for (const auto& f : packfixture::assetFiles()) {
        // The length test has to come first: for a three-character name, size() - 4 would wrap
        // round to a huge position and compare() would throw.
        if (f.first.size() < 4 || f.first.compare(f.first.size() - 4, 4, ".xml") != 0) continue;
        SCOPED_TRACE(f.first);
        TiXmlDocument tiny;
        tiny.Parse(f.second.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        TiXmlDocument ours;
        const bool read = LayoutDocumentReader::read(f.second.c_str(), ours);
        // rfind with position 0 is a "starts with" test. Files outside this folder may be refused,
        // but must then leave the document empty.
        if (f.first.rfind("xml/UI/", 0) == 0) {
            EXPECT_TRUE(read);  // layouts and action files are all of the plain form
            ++layouts;
        }
        if (read) {
            EXPECT_FALSE(tiny.Error());
            EXPECT_EQ(printed(ours), printed(tiny));
        } else {
            EXPECT_EQ(ours.FirstChild(), nullptr);
        }
    }
    // Keeps the loop from passing on nothing, should the asset list come back empty or the folder
    // be renamed.
    EXPECT_GT(layouts, 100);
}

TEST(LayoutDocumentReader, PlainFormsMatchTinyXml) {
    // The last two cases have no root element: a lone declaration and a comment that never closes
    // both count as read, because TinyXML reports no error for them.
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
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        TiXmlDocument ours;
        ASSERT_TRUE(LayoutDocumentReader::read(text, ours));
        EXPECT_FALSE(ours.Error());
        EXPECT_EQ(printed(ours), tinyPrinted(text));
    }
    // Printing escapes the entities again, so the decoded values are read directly here:
    // "x&amp;y&lt;" has to be held as "x&y<", and an empty value as "" rather than as a missing
    // attribute.
    TiXmlDocument doc;
    ASSERT_TRUE(LayoutDocumentReader::read("<A a=\"x&amp;y&lt;\" b=''/>", doc));
    EXPECT_STREQ(doc.RootElement()->Attribute("a"), "x&y<");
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
        // The old child shows that a refusal also clears what the document held before.
        // LinkEndChild takes ownership, so the element is not deleted here.
        ours.LinkEndChild(new TiXmlElement("Old"));
        EXPECT_FALSE(LayoutDocumentReader::read(text, ours));
        EXPECT_EQ(ours.FirstChild(), nullptr);
        // Refusal is told by the return value alone. The document carries no error state, so it
        // can go straight to TinyXML's parser.
        EXPECT_FALSE(ours.Error());
    }
    TiXmlDocument none;
    EXPECT_FALSE(LayoutDocumentReader::read(nullptr, none));
}
