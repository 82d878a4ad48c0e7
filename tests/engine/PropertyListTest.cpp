#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ObjectArray.h"
#include "engine/ObjectDict.h"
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
        engine::Log::clear();
    }
};

std::string text(ObjectDict* d, const char* key) {
    TextValue* t = d ? d->getText(key) : nullptr;
    return t ? t->getText() : "<null>";
}

TEST_F(PropertyListTest, ScalarsBecomeTextsAsWrittenInsideNestedContainers) {
    ObjectDict* d = Files::get().readDictionary("sample.plist");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getReferenceCount(), 1);
    EXPECT_EQ(d->keys(),
              (std::vector<std::string>{"name", "count", "ratio", "on", "off", "empty", "sounds"}));
    EXPECT_EQ(text(d, "name"), "Tom & Jerry \xE4\xB8\xAD");
    EXPECT_EQ(text(d, "count"), "42");
    EXPECT_EQ(text(d, "ratio"), "0.75");
    EXPECT_EQ(text(d, "on"), "true");
    EXPECT_EQ(text(d, "off"), "false");
    EXPECT_EQ(text(d, "empty"), "");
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
    EXPECT_EQ(Files::get().readDictionary(path), nullptr);
    EXPECT_TRUE(engine::Log::contains("Files::readDictionary()"));
    ObjectArray* a = Files::get().readArray(path);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->count(), 2u);
    EXPECT_EQ(static_cast<TextValue*>(a->at(1))->getText(), "true");
    a->release();
}

TEST_F(PropertyListTest, ReadsFromWorkerThreadsAgree) {
    std::vector<size_t> counts(4, 0);
    std::vector<std::thread> workers;
    for (size_t i = 0; i < counts.size(); ++i)
        workers.emplace_back([&counts, i] {
            for (int n = 0; n < 20; ++n) {
                ObjectDict* d = Files::get().readDictionary("atlas.plist");
                if (d) {
                    counts[i] += d->getDict("frames") ? d->getDict("frames")->count() : 0;
                    d->release();
                }
            }
        });
    for (auto& t : workers) t.join();
    for (size_t c : counts) EXPECT_EQ(c, 60u);
}

}  // namespace
