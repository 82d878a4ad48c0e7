// Player names: the stored name, random names from the word file, and the
// forbidden-word check.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataCtrl/HubTestSupport.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using hubtest::HubTest;

namespace {

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// "<Ann|Bob><A-Z>Lee"
bool isWordName(const std::string& n) {
    return n.size() == 7 && (n.compare(0, 3, "Ann") == 0 || n.compare(0, 3, "Bob") == 0) && isCapital(n[3]) &&
           n.compare(4, 3, "Lee") == 0;
}

// "Pilot<A-Z><4 digits>"
bool isFallbackName(const std::string& n) {
    if (n.size() != 10 || n.compare(0, 5, "Pilot") != 0 || !isCapital(n[5])) return false;
    for (size_t i = 6; i < 10; ++i)
        if (n[i] < '0' || n[i] > '9') return false;
    return true;
}

}  // namespace

TEST_F(HubTest, RegisterNameDropsSpacesAndKeeps31Bytes) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Space Pilot 7", "SpacePilot7"},
        {"  ", ""},
        {"", ""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"},
        // Spaces are removed after the cut to 31 bytes.
        {"A B C D E F G H I J K L M N O P Q R", "ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        hub->setRegisterName(c.in);
        EXPECT_STREQ(hub->getRegetstName(), c.out) << c.in;
    }
    hub->setRegisterName(nullptr);
    EXPECT_STREQ(hub->getRegetstName(), "");
    hub->setRegisterName("Kept");
    hub->clearRegisterName();
    EXPECT_STREQ(hub->getRegetstName(), "");
}

TEST_F(HubTest, RandomNamesComeFromBothSectionsOfTheWordFile) {
    // The words are trimmed of spaces and quotes; the markers stay in the list.
    const std::vector<std::string> words = {"first name", "Ann", "Bob", "second name", "Lee"};
    EXPECT_EQ(hub->randomNameWords(), words);
    std::set<std::string> firsts;
    // The generator is seeded from the clock at every draw: move it on.
    for (int i = 0; i < 64; ++i) {
        engine::Clock::advance(0.000137);
        const std::string name = hub->getRandomName();
        EXPECT_TRUE(isWordName(name)) << name;
        firsts.insert(name.substr(0, 3));
    }
    EXPECT_EQ(firsts.size(), 2u);
}

TEST_F(HubTest, ForbiddenWordsMatchAsBytes) {
    EXPECT_TRUE(hub->IsContainIllegalName("xadmx"));
    EXPECT_TRUE(hub->IsContainIllegalName("food"));
    EXPECT_FALSE(hub->IsContainIllegalName("Admiral"));
    EXPECT_FALSE(hub->IsContainIllegalName(""));
    EXPECT_FALSE(hub->IsContainIllegalName(nullptr));
}

class HubEmptyLineTest : public HubTest {
protected:
    void SetUp() override { setUpWith("emptyline"); }
};

TEST_F(HubEmptyLineTest, AFilterFileWithAnEmptyLineRejectsEveryName) {
    EXPECT_TRUE(hub->IsContainIllegalName("Admiral"));
    EXPECT_TRUE(hub->IsContainIllegalName("x"));
}

class HubNoWordsTest : public HubTest {
protected:
    void SetUp() override { setUpWith("empty"); }
};

// Missing or empty word files give a name of our own, never a bad index.
TEST_F(HubNoWordsTest, RandomNameWithoutWordsFallsBack) {
    EXPECT_TRUE(hub->randomNameWords().empty());
    const std::string name = hub->getRandomName();
    EXPECT_TRUE(isFallbackName(name)) << name;
    EXPECT_TRUE(engine::Log::contains("PlayerInfoCtrl::getRandomName() no random-name words"));
    EXPECT_FALSE(hub->IsContainIllegalName("anything"));

    engine::Files::get().setSearchPaths({hubtest::fixtureDir("missing")});
    hub->initRandName();
    hub->initFilterNameList();
    EXPECT_TRUE(isFallbackName(hub->getRandomName()));
    // A file whose first section is empty falls back too.
    engine::Files::get().setSearchPaths({hubtest::fixtureDir("onesection")});
    hub->initRandName();
    EXPECT_TRUE(isFallbackName(hub->getRandomName()));
}
