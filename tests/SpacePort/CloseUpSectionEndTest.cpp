// The close-up fight when its section goes from under it: a section end
// (2612) from the server at any moment of the section, the skip button of a
// replay, and the fleets' list arriving again. The close-up ends with its
// section and reads nothing of it afterwards (run under the address
// sanitizer); the battle plays on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "SpacePort/BattleMapTestSupport.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/SpacePort/BattleRecordFile.h"
#include "UI/SpacePort/BattleScene.h"
#include "engine/ColorOpacity.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Notifier.h"
#include "support/LayoutTouch.h"

namespace {

using battletest::BattleMapTest;
using battletest::PostCounter;

using Records = std::vector<std::pair<int, std::vector<char>>>;

// The packaged tutorial battle's records: 1336, 1416, 1417, 1413, 1410,
// 1410, 1415.
Records tutorialRecords() {
    const std::string data = packfixture::readFile(battletest::kAssets + "BattleMap_en.data");
    Records out;
    BattleRecordFile::read(data.data(), data.size(), [&out](const BattleRecordFile::Record& r) {
        out.push_back({r.id, std::vector<char>(r.payload, r.payload + r.length)});
    });
    return out;
}

// A fleet created elsewhere in the galaxy (1317): only saved by the map.
std::vector<char> createdElsewhere() {
    hudtest::Rec r(1317, 12 + sizeof(MSG_RESP_GALAXYSHIP_TEMP));
    r.i64(4, 8);
    return r.b;
}

class CloseUpSectionEndTest : public BattleMapTest {
protected:
    void SetUp() override {
        BattleMapTest::SetUp();
        hub->initMesageFunc();  // the controllers observe their records, as after login
        records = tutorialRecords();
        ASSERT_EQ(records.size(), 7u);
        const int ids[] = {1336, 1416, 1417, 1413, 1410, 1410, 1415};
        for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i].first, ids[i]) << i;
    }

    static BattleScene* closeUp() {
        return dynamic_cast<BattleScene*>(
            DialogFactory::shareFactory()->getCachedDialog(BattleScene::kDialogType));
    }
    static bool closeUpShown() { return closeUp() && closeUp()->getParent(); }

    // A live space-port battle: the tutorial's first five records, two
    // created-fleet records, then the pump starts the first section.
    BattleMap* startLive() {
        BattleMap* map = enter(2);
        map->updateSpeedRate(1);
        for (size_t i = 0; i < 5; ++i) hudtest::post(records[i].first, records[i].second);
        hudtest::post(1317, createdElsewhere());
        hudtest::post(1317, createdElsewhere());
        stepUntil([map] { return !map->getSectionEnd(); });
        return map;
    }
    // Frames of 1/60 s until `done`, at most `seconds` of game time.
    static bool stepUntil(const std::function<bool()>& done, float seconds = 20.f) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine::Stage::get().step(1.f / 60);
        return done();
    }
    // After the section went: the close-up is closed, the map free for the
    // next record, and the rest of the battle plays to its report.
    void expectTheBattleGoesOn(BattleMap* map) {
        EXPECT_FALSE(closeUpShown());
        EXPECT_TRUE(map->getSectionEnd());
        EXPECT_EQ(map->getCurFightSection(), nullptr);
        PostCounter ends("2612");
        stepFor(2.f);
        EXPECT_EQ(ends.count, 0) << "a section end from a close-up that had ended";
        const int reports = BattleReport_GetShowCount();
        hudtest::post(records[5].first, records[5].second);
        hudtest::post(records[6].first, records[6].second);
        EXPECT_TRUE(stepUntil([reports] { return BattleReport_GetShowCount() > reports; }, 60.f));
        EXPECT_EQ(map->getBattleListSize(), 0u);
    }

    Records records;
};

}  // namespace

// The server's section end at named moments of the first section, from the
// attacker's path to the close-up's flight back.
TEST_F(CloseUpSectionEndTest, ASectionEndFromTheServerEndsTheCloseUpAtEveryStage) {
    const struct Moment {
        const char* name;
        std::function<bool()> reached;
    } moments[] = {
        {"the attacker moves", [] { return engine::Log::contains("BattleMap::runFightSection()"); }},
        {"the close-up opens", [] { return closeUpShown(); }},
        {"the first slot fires", [] { return engine::Log::contains("RunGridFight, m_curFightGrid = "); }},
        {"the targets are hit", [] { return engine::Log::contains("BattleScene::attackObjTeam()"); }},
        {"the damage comes back", [] {
             return engine::Log::count("RunGridFight, m_curFightGrid = ") >= 2;
         }},
        {"the groups fly back", [] { return engine::Log::contains("m_curFightGrid >= MAX_SHIPTEAMBODY"); }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        engine::Log::clear();
        BattleMap* map = startLive();
        ASSERT_TRUE(stepUntil(m.reached));
        ASSERT_FALSE(map->getSectionEnd());
        battletest::BattleMapTest::sectionEnd();
        expectTheBattleGoesOn(map);
        leave();
    }
}

// Every tenth of a second from the section's start to the close-up's own end.
TEST_F(CloseUpSectionEndTest, ASectionEndAtAnyTenthOfASecondLeavesNothingReadingTheSection) {
    // The undisturbed section: how long it plays and that it shows the close-up.
    BattleMap* map = startLive();
    int tenths = 0;
    bool opened = false;
    while (!map->getSectionEnd() && tenths < 300) {
        stepFor(0.1f);
        ++tenths;
        opened = opened || closeUpShown();
    }
    ASSERT_TRUE(opened);
    ASSERT_LT(tenths, 300);
    leave();

    int duringCloseUp = 0;
    for (int t = 0; t < tenths; ++t) {
        SCOPED_TRACE(t / 10.f);
        map = startLive();
        stepFor(t / 10.f);
        if (map->getSectionEnd()) continue;
        duringCloseUp += closeUpShown() ? 1 : 0;
        battletest::BattleMapTest::sectionEnd();
        expectTheBattleGoesOn(map);
        leave();
    }
    EXPECT_GT(duringCloseUp, 10);
}

// Skip in a replayed timed battle and the fleets' list arriving again both
// take the section's fleets or record away while the close-up shows them.
TEST_F(CloseUpSectionEndTest, SkipInAReplayAndANewFleetListEndTheCloseUp) {
    const struct Case {
        const char* name;
        std::function<void(BattleMap*)> take;
        bool report;  // the battle's report follows
    } cases[] = {
        {"skip", [](BattleMap* map) { ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton())); }, true},
        {"fleet list", [this](BattleMap*) { hudtest::post(records[0].first, records[0].second); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleMap* map = enter(3);
        map->updateSpeedRate(1);
        const int reports = BattleReport_GetShowCount();
        map->showGuideBattle(nullptr, "");
        ASSERT_TRUE(stepUntil([] { return closeUpShown(); }));
        stepFor(0.8f);  // the first slot fires
        ASSERT_TRUE(closeUpShown());
        c.take(map);
        frame();
        EXPECT_FALSE(closeUpShown());
        if (c.report) {
            EXPECT_TRUE(stepUntil([reports] { return BattleReport_GetShowCount() > reports; }, 60.f));
        }
        stepFor(3.f);
        leave();
    }
}

// The tutorial battle's close-up as a player meets it: the commander panels
// drawn over it hold their portraits (Rigel's is his 150-point card) inside
// the panels and the window, the titles they move over fade out with their
// labels, and the map's skip button, the close-up's way out, takes the tap.
TEST_F(CloseUpSectionEndTest, TheCloseUpKeepsItsCommandersOnTheWindowAndItsWayOut) {
    BattleMap* map = enter(3);
    map->updateSpeedRate(1);
    map->showGuideBattle(nullptr, "");
    ASSERT_TRUE(stepUntil([] { return closeUpShown(); }));
    stepFor(0.6f);  // the groups have flown in
    ASSERT_TRUE(closeUpShown());
    engine::Node* ui = map->getBattleUI();
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Rect2 window(0, 0, win.width, win.height);
    for (const char* side : {"106", "107"}) {
        SCOPED_TRACE(side);
        engine::Node* panel = LayoutManager::GetChildByID(side, ui);
        engine::Node* portrait = LayoutManager::GetChildByID(std::string(side) + "/12/1", ui);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(portrait, nullptr);
        const engine::Rect2 p = layouttouch::worldRect(portrait);
        const engine::Rect2 box = layouttouch::worldRect(panel);
        EXPECT_GE(p.getMinX(), box.getMinX());
        EXPECT_LE(p.getMaxX(), box.getMaxX());
        EXPECT_GE(p.getMinY(), box.getMinY());
        EXPECT_LE(p.getMaxY(), box.getMaxY());
        EXPECT_TRUE(window.containsPoint(engine::Vec2(p.getMaxX(), p.getMaxY())));
    }
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(LayoutManager::GetChildByID("107/12/1", ui))),
              hudtest::frameOf(engine::Sprite::createWithSpriteFrameName("Cmd32.png")));
    for (const char* label : {"101/16", "102/26", "101/12", "102/22"}) {
        auto* shown = dynamic_cast<engine::ColorOpacity*>(LayoutManager::GetChildByID(label, ui));
        ASSERT_NE(shown, nullptr) << label;
        EXPECT_EQ(shown->getDisplayedOpacity(), 0) << label << " still shows over the commander panel";
    }
    EXPECT_TRUE(layouttouch::expectInWindow(map->getSkipButton(), "skip"));
    EXPECT_TRUE(layouttouch::tapReaches(map->getSkipButton()));
    ASSERT_TRUE(layouttouch::tapNode(map->getSkipButton()));
    frame();
    EXPECT_FALSE(closeUpShown());
    stepFor(3.f);
    leave();
}
