/*
 * Checks how property list files become dictionaries, arrays and texts, and that two readers agree
 * on the result. The one-pass reader handles a plain form of the format and refuses the rest,
 * which the SAX reader then handles. To compare them, bothWays() runs both on one document and
 * dump() turns each result into a string. That comparison is made on the shipped lists, on a table
 * of special cases and on randomly edited documents. Objects returned by the readers belong to the
 * caller, who must release them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
#include "engine/PlistReader.h"
#include "engine/TextValue.h"

using engine::Files;
using engine::ObjectArray;
using engine::ObjectDict;
using engine::TextValue;

namespace {

const std::string kRoot = std::string(VOSTREL_FIXTURES) + "/engine/";

class PropertyListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::get().resetForTest();
        Files::get().setResourceRoot(kRoot);
        // Tests below count log lines, so each one has to start from an empty log.
        engine::Log::clear();
    }
};

// A null dictionary or a missing text gives "<null>", which keeps a missing value apart from a key
// with an empty text. Accepting null also lets callers pass the result of a failed cast directly.
std::string text(ObjectDict* d, const char* key) {
    TextValue* t = d ? d->getText(key) : nullptr;
    return t ? t->getText() : "<null>";
}

TEST_F(PropertyListTest, ScalarsBecomeTextsAsWrittenInsideNestedContainers) {
    ObjectDict* d = Files::get().readDictionary("sample.plist");
    ASSERT_NE(d, nullptr);
    // The caller holds the only reference, which the release() at the end gives back.
    EXPECT_EQ(d->getReferenceCount(), 1);
    // The order is compared too, and it is not alphabetical, so a container that sorts its keys
    // would fail here.
    EXPECT_EQ(d->keys(),
              (std::vector<std::string>{"name", "count", "ratio", "on", "off", "empty", "sounds"}));
    EXPECT_EQ(text(d, "name"), "Tom & Jerry \xE4\xB8\xAD");
    EXPECT_EQ(text(d, "count"), "42");
    EXPECT_EQ(text(d, "ratio"), "0.75");
    EXPECT_EQ(text(d, "on"), "true");
    EXPECT_EQ(text(d, "off"), "false");
    EXPECT_EQ(text(d, "empty"), "");
    // dynamic_cast passes null through, so the next check catches both a missing key and a value
    // of another type.
    ObjectArray* sounds = dynamic_cast<ObjectArray*>(d->get("sounds"));
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->count(), 3u);
    EXPECT_EQ(static_cast<TextValue*>(sounds->at(0))->getText(), "click.mp3");
    EXPECT_EQ(text(dynamic_cast<ObjectDict*>(sounds->at(1)), "file"), "boom.mp3");
    ObjectArray* inner = dynamic_cast<ObjectArray*>(sounds->at(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->count(), 2u);
    EXPECT_EQ(sounds->getReferenceCount(), 1);  // held by the dictionary only
    d->release();
}

TEST_F(PropertyListTest, UnreadableOrMalformedGivesNullAndOneLogLine) {
    EXPECT_EQ(Files::get().readDictionary("missing.plist"), nullptr);
    EXPECT_EQ(engine::Log::count("missing.plist"), 1u);

    const struct {
        const char* doc;
        const char* why;
    } cases[] = {
        {"<plist><dict><key>a</key><string>1</string>", "malformed"},  // truncated
        {"<plist><dict><string>1</string></dict></plist>", "value without a key"},
        {"<plist><dict><key>a</key><key>b</key></dict></plist>", "misplaced key"},
        {"<plist><array><key>a</key></array></plist>", "misplaced key"},
        {"<plist><dict/><dict/></plist>", "more than one top-level value"},
        {"<plist><blob/></plist>", "unknown element blob"},
    };
    // The log is cleared for each document, so the size check shows that one failure writes
    // exactly one line.
    for (const auto& c : cases) {
        engine::Log::clear();
        EXPECT_EQ(Files::parsePropertyList(c.doc, "doc"), nullptr) << c.doc;
        EXPECT_EQ(engine::Log::texts().size(), 1u) << c.doc;
        EXPECT_TRUE(engine::Log::contains(c.why)) << c.doc;
    }
}

TEST_F(PropertyListTest, DictionaryAndArrayReadersRefuseTheOtherShape) {
    std::string path = Files::get().writablePath() + "list.plist";
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("<plist><array><string>a</string><true/></array></plist>", f);
    std::fclose(f);
    // The top-level value is an array, so the dictionary reader returns null and logs it, while
    // readArray() accepts the same file.
    EXPECT_EQ(Files::get().readDictionary(path), nullptr);
    EXPECT_TRUE(engine::Log::contains("Files::readDictionary()"));
    ObjectArray* a = Files::get().readArray(path);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(static_cast<TextValue*>(a->at(1))->getText(), "true");
    a->release();
}

TEST_F(PropertyListTest, ReadsFromWorkerThreadsAgree) {
    // Each worker writes only to its own element and the vector is not resized while they run, so
    // no lock is needed. The sums are read after the joins.
    std::vector<size_t> counts(4, 0);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < counts.size(); ++i)
        workers.emplace_back([&counts, i] {
            for (int n = 0; n < 20; ++n) {
                ObjectDict* d = Files::get().readDictionary("atlas.plist");
                if (d) {
                    // Twenty reads of three frames each add up to the expected 60; a failed read
                    // adds nothing and leaves the sum short.
                    counts[i] += d->getDict("frames") ? d->getDict("frames")->count() : 0;
                    d->release();
                }
            }
        });
    for (auto& t : workers) t.join();
    for (size_t c : counts) EXPECT_EQ(c, 60u);
}

// The containers as one text: dictionaries with their keys in order, arrays,
// texts quoted; "null" for no value.
std::string dump(const engine::Object* o) {
    if (!o) return "null";
    if (auto* t = dynamic_cast<const TextValue*>(o)) return "\"" + t->getText() + "\"";
    std::string out;
    // Entries are written in the order the dictionary keeps them, each followed by a comma: a text
    // 1 under a and an empty array under b give {a:"1",b:[],}. Two dumps are therefore equal only
    // if the key order is equal too.
    if (auto* d = dynamic_cast<const ObjectDict*>(o)) {
        out = "{";
        for (const auto& e : d->entries()) out += e.first + ":" + dump(e.second) + ",";
        return out + "}";
    }
    if (auto* a = dynamic_cast<const ObjectArray*>(o)) {
        out = "[";
        for (size_t i = 0; i < a->count(); ++i) out += dump(a->at(i)) + ",";
        return out + "]";
    }
    // An object of some other type still gives a visible mark instead of an empty string.
    return "?";
}

// What the one-pass reader gives (or "refused"), and what the SAX reader gives.
std::pair<std::string, std::string> bothWays(const std::string& doc) {
    bool refused = false;
    engine::Object* plain = engine::PlistReader::parsePlain(doc.data(), doc.size(), &refused);
    engine::Object* events = engine::PlistReader::parseEvents(doc, "doc");
    // The flag is checked first, since a refusal must not look like "null", the dump of a missing
    // result. Both dumps are made before the objects are released below.
    std::pair<std::string, std::string> out(refused ? "refused" : dump(plain), dump(events));
    if (plain) plain->release();
    if (events) events->release();
    return out;
}

TEST_F(PropertyListTest, EveryShippedListReadsInOnePassAsTheSaxReaderReadsIt) {
    size_t lists = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(VOSTREL_FIXTURES) + "/../../assets")) {
        if (entry.path().extension() != ".plist") continue;
        std::string doc;
        ASSERT_TRUE(Files::get().read(entry.path().string(), doc));
        const auto got = bothWays(doc);
        // Without this check, two readers that both fail could pass as agreeing. A refusal fails
        // the next check, because "refused" never equals a dump, so every list found here must be
        // in the plain form.
        EXPECT_NE(got.second, "null") << entry.path();
        EXPECT_EQ(got.first, got.second) << entry.path();
        ++lists;
    }
    // Guards against a walk that finds no lists and so compares nothing.
    EXPECT_GT(lists, 0u);
}

// The plain form is read in one pass; anything else is refused and read by the
// SAX reader, so a caller gets the same containers or the same failure.
TEST_F(PropertyListTest, WhatTheOnePassReaderTakesItReadsAsTheSaxReaderDoes) {
    // A document marked false is not always malformed: entities and CDATA are proper XML that the
    // one-pass reader leaves to the SAX reader. Among the documents marked true, the first has a
    // ">" inside a quoted identifier and uses the key a twice, so both readers must treat a
    // repeated key alike.
    const struct {
        const char* doc;
        bool plain;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//A//B\" \"x>y.dtd\">\n<plist version='1.0'>"
         "<dict><key>a</key><string> two  words </string><key>b</key><dict/><key>c</key><array/>"
         "<key>d</key><true/><key>e</key><false></false><key>f</key><string/><key>a</key><integer>3</integer>"
         "</dict></plist>\n",
         true},
        {"\xEF\xBB\xBF<array><real>1.5</real><date>x</date><data>AAA=</data><!-- c --><?pi x?></array>", true},
        {"<string>top</string>", true},
        {"<plist><dict><key>k</key></dict ></plist >", true},
        {"<dict><key>k</key><string>Tom &amp; Jerry</string></dict>", false},
        {"<dict><key>k</key><string><![CDATA[<b>]]></string></dict>", false},
        {"<dict><key>k</key><string>a<!-- c -->b</string></dict>", false},
        {"<dict><key a='1'>k</key><string>v</string></dict>", false},
        {"<dict >text<key>k</key><string>v</string></dict>", false},
        {"<!DOCTYPE plist [ <!ENTITY e 'x'> ]><plist><string>v</string></plist>", false},
        {"<plist><dict><key>a</key><string>1</string>", false},
        {"<plist><dict><string>1</string></dict></plist>", false},
        {"<plist><dict><key>a</key><key>b</key></dict></plist>", false},
        {"<plist><array><key>a</key></array></plist>", false},
        {"<plist><dict/><dict/></plist>", false},
        {"<plist><blob/></plist>", false},
        {"<dict></array>", false},
        {"<dict><key>a</key><string>1</strin></dict>", false},
        {"<plist/>", false},
        {"", false},
        {"<dict/>trailing", false},
        {"<dict/><dict/>", false},
        {"<true>yes</true>", false},
    };
    for (const auto& c : cases) {
        const auto got = bothWays(c.doc);
        if (c.plain) {
            EXPECT_NE(got.first, "refused") << c.doc;
            EXPECT_EQ(got.first, got.second) << c.doc;
        } else {
            EXPECT_EQ(got.first, "refused") << c.doc;
        }
        // The public entry point must match the SAX reader in both cases. For refused documents
        // this shows that the fallback ran; if the SAX reader fails as well, both sides are
        // "null".
        engine::Object* parsed = Files::parsePropertyList(c.doc, "doc");
        EXPECT_EQ(dump(parsed), got.second) << c.doc;
        if (parsed) parsed->release();
    }
}

// Random edits of a list with every kind of element: whatever the one-pass
// reader does not refuse, it reads as the SAX reader does.
TEST_F(PropertyListTest, EditedListsReadAlikeBothWays) {
    const std::string base =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist PUBLIC \"-//A//B\" \"p.dtd\">\n<plist version=\"1.0\">\n"
        "<dict>\n\t<key>frames</key>\n\t<dict>\n\t\t<key>a.png</key>\n\t\t<dict>\n\t\t\t<key>frame</key>"
        "<string>{{1,2},{3,4}}</string>\n\t\t\t<key>rotated</key><false/>\n\t\t</dict>\n\t</dict>\n"
        "\t<key>list</key><array><integer>1</integer><real>2.5</real><true/><dict/><array/></array>\n"
        "</dict>\n</plist>\n";
    const char alphabet[] = "<>/!?&;=\"' \tkeydictarraystring-[]";
    // The seed is fixed and the standard defines the sequence of mt19937, so every run makes the
    // same edits and a failure can be repeated.
    std::mt19937 rng(20261231);
    size_t agreed = 0;
    for (int n = 0; n < 3000; ++n) {
        std::string doc = base;
        const int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            // Three edits remove at most 12 characters from a much longer text, so the size never
            // reaches zero and the modulo is valid.
            const size_t at = rng() % doc.size();
            // The 1 taken off keeps the terminating null of the array from being chosen.
            const char c = alphabet[rng() % (sizeof alphabet - 1)];
            switch (rng() % 3) {
                // erase() stops at the end of the string, so a count that reaches past it does no
                // harm.
                case 0: doc.erase(at, 1 + rng() % 4); break;
                case 1: doc.insert(at, 1, c); break;
                default: doc[at] = c;
            }
        }
        const auto got = bothWays(doc);
        // A refusal leaves nothing to compare. The count of agreeing documents is checked after
        // the loop, because a reader that refused everything would otherwise pass.
        if (got.first == "refused") continue;
        ASSERT_EQ(got.first, got.second) << doc;
        ++agreed;
    }
    EXPECT_GT(agreed, 100u);  // the edits leave many lists in the plain form
}

}  // namespace
