// The scrolling space background and the robot node, from the resource
// root's layouts and atlas lists.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PackFixture.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/MainUIAnimate.h"
#include "UI/Home/RobotNPC.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

namespace {

// Builds MainUIAnimate and RobotNPC from layout files and checks how they change over time. The
// fixture first sets the file paths, then writes a pack and recreates the loaders, and only after
// that runs an empty scene. A test that needs a different layout writes another pack before it
// calls create(), because a cached layout would hide the change. Time passes either through
// stepFor on the stage, which drives the timers, or through direct calls to an update method when
// one exact tick matters.
const std::string kRoot = std::string(VOSTREL_RESOURCE_ROOT) + "/";

class BackgroundNodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files& files = engine::Files::get();
        files.setResourceRoot(kRoot);
        // The writable path is listed ahead of the resource root.
        files.setSearchPaths({files.writablePath(), kRoot});
        installPack({});
        rootframes::addAtlasFrames({"UIImg/UI4.plist"});
        scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
    }
    // Runs while guard is still alive, since the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override {
        LayoutManager::shareLayoutManager()->Removecache();
        SourceCtrl::releaseSourceCtrl();
    }

    // The client's pack (assets/xml/) with these files put over it.
    static void installPack(const std::map<std::string, std::string>& over) {
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        // An entry with the same path replaces the client's file and the others stay, so this can
        // override a file but not remove one.
        for (const auto& f : over) pack[f.first] = f.second;
        packfixture::writePack(pack);
        LocalizedStrings::resetForTest();
        // Released and created again after the pack is written, so that the new instance starts
        // from the new files; the layout cache is emptied for the same reason.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }

    engine::testing::EngineGuard guard;
    engine::Scene* scene = nullptr;
};

// The root layout's scroll line: through tile 1 at (0, 100), 15 degrees.
float lineY(float x) { return std::tan(static_cast<float>(15.0 * M_PI / 180.0)) * x + 100.f; }

}  // namespace

TEST_F(BackgroundNodesTest, TilesSlideDownTheirLineAndWrapBehindTheTileBefore) {
    MainUIAnimate* bg = MainUIAnimate::create();
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->getTiles().size(), 4u);
    EXPECT_EQ(bg->getPriority(), -75);
    // Tiles of 300 points at a slope of 15 degrees.
    const double angle = 15.0 * M_PI / 180.0;
    // (0.9659 + 0.2588) * 300 is 367.4, and the cast cuts it to 367.
    EXPECT_EQ(bg->getWrapWidth(), static_cast<int>((std::cos(static_cast<float>(angle)) +
                                                    std::sin(static_cast<float>(angle))) * 300));
    scene->addChild(bg);
    const float before = bg->getTiles()[0]->getPositionX();
    engine::Stage::get().stepFor(1.05);
    for (engine::Sprite* tile : bg->getTiles())
        EXPECT_NEAR(tile->getPositionY(), lineY(tile->getPositionX()), 0.01f);
    const float moved = before - bg->getTiles()[0]->getPositionX();
    // The expected shift is 4.0; the bounds 3.51 and 4.51 leave room for one tick more or less.
    EXPECT_GT(moved, 0.39f * 9);  // ten ticks of 0.4 in a second
    EXPECT_LT(moved, 0.41f * 11);

    // Tile 1 past the wrap width reappears behind tile 4 (not yet moved this tick).
    engine::Sprite* first = bg->getTiles()[0];
    engine::Sprite* last = bg->getTiles()[3];
    // The y of 0 is deliberately off the line: the check below shows that y is worked out again
    // from the new x.
    first->setPosition(static_cast<float>(-bg->getWrapWidth()), 0.f);
    const float lastX = last->getPositionX();
    bg->updateBkgPos(0.1f);
    // One tile length along the slope is 289.78 points in x. The wrapped tile is placed that far
    // from tile 4's old x and then takes this tick's 0.4 step; tile 4 takes the same step, so the
    // gap between them stays 289.78.
    const float expected = lastX + std::cos(static_cast<float>(angle)) * 300.f - 0.4f;
    EXPECT_NEAR(first->getPositionX(), expected, 0.01f);
    EXPECT_NEAR(first->getPositionY(), lineY(expected), 0.01f);
    EXPECT_NEAR(last->getPositionX(), lastX - 0.4f, 0.01f);
    // A tile just short of the wrap width only moves on.
    engine::Sprite* second = bg->getTiles()[1];
    // From -366 one tick leads to -366.4, which is -367 + 0.6.
    second->setPosition(static_cast<float>(-bg->getWrapWidth()) + 1.f, 0.f);
    bg->updateBkgPos(0.1f);
    EXPECT_NEAR(second->getPositionX(), -bg->getWrapWidth() + 0.6f, 0.01f);
}

TEST_F(BackgroundNodesTest, BackgroundWithThreeTilesNeverMoves) {
    installPack({{"xml/UI/Dialog/MainUIAnimate.xml",
                "<CCNode ID=\"-1\"><CCNode ID=\"4\"><CCNode ID=\"1\">"
                "<CCSprite ID=\"1\" FrameName=\"home_deco_light.png\" Position=\"{0,100}\" Rotation=\"-15\"/>"
                "<CCSprite ID=\"2\" FrameName=\"home_deco_light.png\" Position=\"{290,178}\" Rotation=\"-15\"/>"
                "<CCSprite ID=\"3\" FrameName=\"home_deco_light.png\" Position=\"{580,255}\" Rotation=\"-15\"/>"
                "</CCNode></CCNode></CCNode>"}});
    MainUIAnimate* bg = MainUIAnimate::create();
    ASSERT_NE(bg, nullptr);
    ASSERT_EQ(bg->getTiles().size(), 3u);
    // The replacement layout has no node for the stars, and create() still succeeds.
    EXPECT_EQ(bg->getStarLayer(), nullptr);
    scene->addChild(bg);
    // Long enough for about twenty ticks, or 8 points of movement, if the tiles did slide.
    engine::Stage::get().stepFor(2.0);
    const float xs[] = {0.f, 290.f, 580.f};
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(bg->getTiles()[i]->getPositionX(), xs[i]) << i;
}

TEST_F(BackgroundNodesTest, StarsFadeInAndOutThenLeave) {
    MainUIAnimate* bg = MainUIAnimate::create();
    ASSERT_NE(bg, nullptr);
    engine::Node* stars = bg->getStarLayer();
    ASSERT_NE(stars, nullptr);
    scene->addChild(bg);
    // With the timer off, stars come only from the direct calls below, and none can be added
    // during the later wait for an empty layer.
    bg->unschedule(ENGINE_TIMER(MainUIAnimate::updateRandBlinkStar));
    // A call may add no star, so it is repeated up to 60 times and stops at the first call that
    // adds some.
    for (int i = 0; i < 60 && stars->getChildrenCount() == 0; ++i) bg->updateRandBlinkStar(0.2f);
    ASSERT_GT(stars->getChildrenCount(), 0u);
    EXPECT_LT(stars->getChildrenCount(), 10u);
    engine::SpriteFrame* frame = engine::FrameStore::get().frameByName("blink_star.png");
    const engine::Size2 win = engine::Stage::get().winSize();
    for (engine::Node* child : stars->getChildren()) {
        auto* star = dynamic_cast<engine::Sprite*>(child);
        ASSERT_NE(star, nullptr);
        EXPECT_TRUE(star->isFrameDisplayed(frame));
        EXPECT_FLOAT_EQ(star->getScale(), 0.5f);
        // No stage step has run since the stars were added, so the fade has not begun.
        EXPECT_EQ(star->getOpacity(), 0);
        EXPECT_GE(star->getPositionX(), 0.f);
        EXPECT_LT(star->getPositionX(), win.width);
        EXPECT_LT(star->getPositionY(), win.height);
    }
    engine::Stage::get().stepFor(2.2);
    EXPECT_EQ(stars->getChildrenCount(), 0u);
}

TEST_F(BackgroundNodesTest, RobotReloadsItsLayoutEveryFifteenAndAHalfSeconds) {
    RobotNPC* robot = RobotNPC::create();
    ASSERT_NE(robot, nullptr);
    EXPECT_EQ(robot->getPriority(), -75);
    scene->addChild(robot);
    engine::Node* first = robot->GetContent();
    ASSERT_NE(first, nullptr);
    // Holding the old content keeps the pointer valid after the reload and its address from being
    // reused, which could make the comparison with the new content fail by chance.
    first->retain();
    engine::Stage::get().stepFor(15.0);
    EXPECT_EQ(robot->GetContent(), first);
    // Brings the total to 15.6 s, just past the 15.5 s reload.
    engine::Stage::get().stepFor(0.6);
    engine::Node* second = robot->GetContent();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), robot);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(robot->getChildrenCount(), 1u);
    first->release();
    // The reload set the timer again: the next one is 15.5 s later, once.
    second->retain();
    // The total is now 31.2 s, past the second reload at 31.0 s and well before a third at 46.5 s.
    engine::Stage::get().stepFor(15.6);
    EXPECT_NE(robot->GetContent(), second);
    EXPECT_EQ(robot->getChildrenCount(), 1u);
    second->release();
}

TEST_F(BackgroundNodesTest, CreateGivesNullWithoutItsLayout) {
    engine::Files& files = engine::Files::get();
    std::map<std::string, std::string> pack = packfixture::assetFiles();
    pack.erase("xml/UI/Dialog/MainUIAnimate.xml");
    pack.erase("xml/UI/Dialog/RobotNPC.xml");
    // Erasing the two layouts from the pack is not enough, because SetUp left the resource root in
    // the search paths; both settings now point only to the writable path.
    files.setResourceRoot(files.writablePath());
    files.setSearchPaths({files.writablePath()});
    packfixture::writePack(pack);
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
    LayoutManager::shareLayoutManager()->Removecache();
    EXPECT_EQ(MainUIAnimate::create(), nullptr);
    EXPECT_EQ(RobotNPC::create(), nullptr);
}
