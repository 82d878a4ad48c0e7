#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "Common/Helpers/AttributeMap.h"

namespace {

using Reference = std::map<std::string, std::string, std::less<>>;

void expectSame(const AttributeMap& ours, const Reference& ref) {
    ASSERT_EQ(ours.size(), ref.size());
    auto r = ref.begin();
    for (const auto& [name, value] : ours) {
        EXPECT_EQ(name, r->first);
        EXPECT_EQ(value, r->second);
        ++r;
    }
}

// Random adds, reads, erases, overwrites, clears and copies, checked against std::map after
// each step: the order of iteration, what find and count answer and which
// add wins. Names range over more than the small-map scan holds, so both the
// scan and the ordered search are taken; some names share a prefix or are a
// prefix of another.
TEST(AttributeMapTest, BehavesAsStdMapUnderRandomOperations) {
    std::mt19937 rng(7);
    const char* stems[] = {"Pos", "Position", "PositionX", "", "ID", "Id", "Z", "\xC3\xA9t\xC3\xA9", "Size"};
    auto randomName = [&] {
        std::string s = stems[rng() % 9];
        if (rng() % 2) s += std::to_string(rng() % 9);
        return s;
    };
    for (int round = 0; round < 200; ++round) {
        AttributeMap ours;
        Reference ref;
        for (int step = 0; step < 60; ++step) {
            const std::string name = randomName();
            const std::string value = std::to_string(rng() % 1000);
            switch (rng() % 8) {
            case 0: {
                auto [it, added] = ours.emplace(name, value);
                auto [rit, radded] = ref.emplace(name, value);
                EXPECT_EQ(added, radded);
                EXPECT_EQ(it->second, rit->second);
                break;
            }
            case 1:
                ours.emplace_hint(ours.end(), name, value);
                ref.emplace_hint(ref.end(), name, value);
                break;
            case 2:
                ours[name] = value;
                ref[name] = value;
                break;
            case 3:
                EXPECT_EQ(ours.erase(name), ref.erase(name));
                break;
            case 4:
                ours.insert_or_assign(name, value);
                ref.insert_or_assign(name, value);
                break;
            case 5:
                if (rng() % 8 == 0) {
                    ours.clear();
                    ref.clear();
                } else {
                    const AttributeMap copy = ours;  // copies, then lookups in the copy
                    ours = AttributeMap();
                    ours = copy;
                }
                break;
            default: {
                auto it = ours.find(name.c_str());
                auto rit = ref.find(name);
                ASSERT_EQ(it == ours.end(), rit == ref.end()) << name;
                if (rit != ref.end()) {
                    EXPECT_EQ(it->second, rit->second);
                }
                EXPECT_EQ(ours.count(std::string_view(name)), ref.count(name));
            }
            }
            expectSame(ours, ref);
        }
    }
}

TEST(AttributeMapTest, LookupsByAnyTextAndMissingNames) {
    AttributeMap m{{"Text", "hello"}, {"FrameName", "a.png"}, {"ID", "3"}};
    EXPECT_EQ(m.begin()->first, "FrameName");
    EXPECT_EQ(m.at("ID"), "3");
    EXPECT_EQ(m.at(std::string("Text")), "hello");
    EXPECT_THROW(m.at("Missing"), std::out_of_range);
    EXPECT_EQ(m.find("Tex"), m.end());
    EXPECT_EQ(m.find("TextX"), m.end());
    EXPECT_EQ(m.find(std::string_view("IDx", 2))->second, "3");
    // A name with a NUL inside is its own name, not its prefix.
    m.emplace(std::string("A\0B", 3), "nul");
    EXPECT_EQ(m.find("A"), m.end());
    EXPECT_EQ(m.find(std::string_view("A\0B", 3))->second, "nul");
    // The first add of a name wins; [] reaches it.
    EXPECT_FALSE(m.emplace("ID", "4").second);
    EXPECT_EQ(m["ID"], "3");
    AttributeMap copy = m;
    EXPECT_EQ(copy, m);
    copy["ID"] = "5";
    EXPECT_NE(copy, m);
}

}  // namespace
