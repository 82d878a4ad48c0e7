// The battle hub's star background: its layout attributes and their
// defaults, the stars made once on the first enter from an injected random
// source, and the twinkle that starts each star invisible.
#include <deque>

#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/BattleHub/SBattleUIStarBack.h"

using dialogtest::addFrame;

namespace {

// Feeds the control a scripted queue of random numbers, so a test can say exactly where each star
// lands. A test fills draws before it adds the control to hud, because entering the stage is what
// makes the stars and uses up the numbers. Once the queue is empty the source answers 0.5, the
// middle of every range.
class BattleUIStarBackTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        addFrame("star_dot.png", 8, 8);
        addFrame("NullFrame.png", 4, 4);
        // The lambda keeps a pointer to this fixture, so it must not stay installed longer than
        // the fixture lives; TearDown takes it out again.
        SBattleUIStarBack::setRandomSource([this] {
            if (draws.empty()) return 0.5;
            double r = draws.front();
            draws.pop_front();
            return r;
        });
    }
    void TearDown() override {
        SBattleUIStarBack::setRandomSource(nullptr);
        DialogTest::TearDown();
    }
    // Goes through the factory registered under the control's name, so the attributes are parsed
    // on the way. The result is null when no factory is registered or it makes another type, which
    // is why callers assert on it first.
    static SBattleUIStarBack* make(AttributeMap attributes) {
        CustomControlFactory* f = LayoutManager::shareLayoutManager()->GetControlFactory("SBattleUIStarBack");
        return f ? dynamic_cast<SBattleUIStarBack*>(f->createControl(-1, attributes)) : nullptr;
    }
    // Advances in tenths of a second, not in one jump, so delays and fades run through their
    // intermediate frames. The time is rounded up to a whole step.
    static void stepFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) engine::Stage::get().step(0.1f);
    }
    static engine::Sprite* star(SBattleUIStarBack* back, size_t i) {
        return dynamic_cast<engine::Sprite*>(back->getChildren().at(i));
    }
    std::deque<double> draws;
};

TEST_F(BattleUIStarBackTest, AttributesAndTheirDefaults) {
    SBattleUIStarBack* plain = make({});
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getFrameName(), "NullFrame.png");
    EXPECT_EQ(plain->getNumber(), 1);
    EXPECT_TRUE(plain->getBlink());
    EXPECT_EQ(plain->getRandomScale(), engine::Vec2(1, 2));
    EXPECT_EQ(plain->getStarColor(), engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(plain->getAlpha(), 1.f);
    EXPECT_FALSE(plain->isDone());

    // The attribute key is spelled Bink although the getter is getBlink; a layout has to use the
    // key's spelling.
    SBattleUIStarBack* set = make({{"FrameName", "star_dot.png"},
                                   {"Number", "7"},
                                   {"Bink", "false"},
                                   {"RandomScale", "{0.5, 1.5}"},
                                   {"Color", "#102030"},
                                   {"Alpha", "0.4"}});
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->getNumber(), 7);
    EXPECT_EQ(set->getCapacity(), 7u);
    EXPECT_FALSE(set->getBlink());
    EXPECT_EQ(set->getRandomScale(), engine::Vec2(0.5f, 1.5f));
    EXPECT_EQ(set->getStarColor(), engine::Color3B(0x10, 0x20, 0x30));
    EXPECT_FLOAT_EQ(set->getAlpha(), 0.4f);

    // Only the exact text "true" twinkles; an empty value takes the default.
    const struct {
        const char* value;
        bool blink;
    } binks[] = {{"true", true}, {"True", false}, {"1", false}, {"TRUE", false}, {"", true}};
    for (const auto& b : binks) {
        SBattleUIStarBack* back = make({{"FrameName", "star_dot.png"}, {"Bink", b.value}});
        ASSERT_NE(back, nullptr) << b.value;
        EXPECT_EQ(back->getBlink(), b.blink) << b.value;
    }

    // A short or malformed colour falls back to white.
    for (const char* c : {"#fff", "red", "#12345", "#gg0000", "102030#", "#1020304"}) {
        // "#gg0000" and "102030#" have the right length, so a length check alone would let them
        // through; the others are too short or too long.
        SBattleUIStarBack* back = make({{"FrameName", "star_dot.png"}, {"Color", c}});
        ASSERT_NE(back, nullptr) << c;
        EXPECT_EQ(back->getStarColor(), engine::Color3B(255, 255, 255)) << c;
    }
}

TEST_F(BattleUIStarBackTest, StarsAreMadeOnceFromTheRandomDraws) {
    SBattleUIStarBack* back = make({{"FrameName", "star_dot.png"},
                                    {"Number", "2"},
                                    {"Bink", "false"},
                                    {"RandomScale", "{1, 3}"},
                                    {"Color", "#ff8000"},
                                    {"Alpha", "0.5"}});
    ASSERT_NE(back, nullptr);
    // The size must be set before the control enters, since the positions are worked out from it
    // at that moment.
    back->setContentSize(engine::Size2(100, 50));
    // x, y, scale, rotation for each star.
    draws = {0.75, 0.25, 0.5, 0.25, 0.0, 0.9, 0.0, 0.5};
    hud->addChild(back);
    ASSERT_TRUE(back->isDone());
    ASSERT_EQ(back->getChildren().size(), 2u);

    engine::Sprite* first = star(back, 0);
    ASSERT_NE(first, nullptr);
    // A draw r spans the full size to both sides of the origin: x = 0.75 * 200 - 100 = 50 and y =
    // 0.25 * 100 - 50 = -25.
    EXPECT_EQ(first->getPosition(), engine::Vec2(50, -25));
    // The scale runs between the two ends of RandomScale: 1 + 0.5 * (3 - 1) = 2. The rotation is
    // the draw times 360, so 0.25 gives 90.
    EXPECT_FLOAT_EQ(first->getScale(), 2.f);
    EXPECT_FLOAT_EQ(first->getRotation(), 90.f);
    // 0.5 * 255 = 127.5 is cut to 127. The plus turns the byte into an int, so a failure prints a
    // number and not a character.
    EXPECT_EQ(+first->getOpacity(), 127);
    EXPECT_EQ(first->getColor(), engine::Color3B(255, 128, 0));

    engine::Sprite* second = star(back, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPosition(), engine::Vec2(-100, 40));
    EXPECT_FLOAT_EQ(second->getScale(), 1.f);
    EXPECT_FLOAT_EQ(second->getRotation(), 180.f);

    // Leaving and entering again keeps the same stars.
    back->retain();
    // The reference taken above keeps the control alive while it has no parent. All eight draws
    // are used by now, so stars made anew would get 0.5 and stand at (0, 0).
    back->removeFromParent();
    hud->addChild(back);
    back->release();
    ASSERT_EQ(back->getChildren().size(), 2u);
    EXPECT_EQ(star(back, 0), first);
    EXPECT_EQ(star(back, 0)->getPosition(), engine::Vec2(50, -25));
}

TEST_F(BattleUIStarBackTest, NoStarsAndZeroSizeEdges) {
    SBattleUIStarBack* none = make({{"FrameName", "star_dot.png"}, {"Number", "0"}});
    ASSERT_NE(none, nullptr);
    none->setContentSize(engine::Size2(100, 100));
    hud->addChild(none);
    EXPECT_TRUE(none->isDone());
    EXPECT_TRUE(none->getChildren().empty());

    SBattleUIStarBack* flat = make({{"FrameName", "star_dot.png"}, {"Number", "3"}, {"Bink", "false"}});
    ASSERT_NE(flat, nullptr);
    // Three stars need twelve draws, so the last six come out as 0.5. No content size is set, so
    // whatever x and y are drawn, the position is zero.
    draws = {0.9, 0.1, 0.5, 0.5, 0.3, 0.7};
    hud->addChild(flat);
    ASSERT_EQ(flat->getChildren().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(star(flat, i)->getPosition(), engine::Vec2(0, 0)) << i;
}

TEST_F(BattleUIStarBackTest, BlinkingStarsStartInvisibleAndAppearAfterTheirDelay) {
    SBattleUIStarBack* back = make({{"FrameName", "star_dot.png"}, {"Number", "2"}, {"Alpha", "0.5"}});
    ASSERT_NE(back, nullptr);
    back->setContentSize(engine::Size2(10, 10));
    // x, y, scale, rotation, delay per star: delays 1 s and 5 s (r -> 1).
    draws = {0.5, 0.5, 0.5, 0.5, 0.0, 0.5, 0.5, 0.5, 0.5, 0.999};
    hud->addChild(back);
    ASSERT_EQ(back->getChildren().size(), 2u);
    engine::Sprite* early = star(back, 0);
    engine::Sprite* late = star(back, 1);
    EXPECT_EQ(+early->getOpacity(), 0);
    EXPECT_EQ(+late->getOpacity(), 0);

    stepFor(0.8f);
    EXPECT_EQ(+early->getOpacity(), 0);
    stepFor(1.2f);  // 2 s: the first has faded in fully, to the fade's full opacity
    // Alpha 0.5 would mean about 127; more than 200 shows that the fade does not stop at the
    // star's alpha.
    EXPECT_GT(+early->getOpacity(), 200);
    EXPECT_EQ(+late->getOpacity(), 0);
    stepFor(2.8f);  // 4.8 s
    EXPECT_EQ(+late->getOpacity(), 0);
    stepFor(0.8f);  // 5.6 s
    EXPECT_GT(+late->getOpacity(), 0);
}

}  // namespace
