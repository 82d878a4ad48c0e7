// The sample base as shipped: the local game server's login building list
// (devserver::LoginScript) laid out on the project's building table by the
// home view, each building on a spot of its own, each with the enter button
// its box type gives, and one building of every kind whose menu opens a
// screen, whose enter button opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Home/HomeBarTestSupport.h"
#include "LoginScript.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

namespace {

class SampleBaseTest : public homebar::HomeBarTest {
protected:
    // The login-time building list of the local game server, as stored.
    std::vector<MSG_RESP_BUILDINFO_TEMP> loginBuildings() const {
        devserver::LoginScript script;
        const std::vector<uint8_t> r = script.loginTimeRecord(1203);
        int32_t count = 0;
        std::memcpy(&count, r.data() + 16, 4);
        std::vector<MSG_RESP_BUILDINFO_TEMP> list;
        for (int i = 0; i < count && 20 + 12 * static_cast<size_t>(i + 1) <= r.size(); ++i) {
            MSG_RESP_BUILDINFO_TEMP e;
            std::memcpy(&e, r.data() + 20 + 12 * i, sizeof(e));
            list.push_back(e);
        }
        return list;
    }
    static std::string table(int type, const char* key) {
        return SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, type, key);
    }
};

TEST_F(SampleBaseTest, EveryLoginBuildingStandsOnItsOwnSpotAndEnterOpensItsScreen) {
    const std::vector<MSG_RESP_BUILDINFO_TEMP> list = loginBuildings();
    ASSERT_FALSE(list.empty());
    store(list);
    enter();

    // Every home building shown, on a spot of its own that no other one covers
    // (the map's own overlap rule: |dx| + 2 |dy| within the two footprints).
    std::vector<Kv2Build*> shown;
    std::set<int> types;
    for (const MSG_RESP_BUILDINFO_TEMP& e : list) {
        if (table(e.type, "BuildingClass") != "0") continue;
        Kv2Build* b = home->getBuildByIndexID(e.index);
        ASSERT_NE(b, nullptr) << "type " << int(e.type);
        shown.push_back(b);
        types.insert(e.type);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Kv2Build* a = shown[i];
            const Kv2Build* b = shown[j];
            const float reach = std::abs(a->getPositionX() - b->getPositionX()) +
                                2 * std::abs(a->getPositionY() - b->getPositionY());
            EXPECT_GT(reach, std::min(a->getBGSize().width + b->getBGSize().width,
                                      a->getBGSize().height + b->getBGSize().height))
                << "types " << int(a->getBuildType()) << " and " << int(b->getBuildType()) << " at ("
                << a->getPositionX() << ", " << a->getPositionY() << ") and (" << b->getPositionX() << ", "
                << b->getPositionY() << ")";
        }

    // No picture covers another, the offered buildings' included, and each
    // lies on the window the view opens on.
    auto pictureRect = [](const Kv2Build* b) {
        const engine::Sprite* s = b->getBuildingSprite();
        const engine::Vec2 lo = s->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 hi =
            s->convertToWorldSpace(engine::Vec2(s->getContentSize().width, s->getContentSize().height));
        return engine::Rect2(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::abs(hi.x - lo.x),
                             std::abs(hi.y - lo.y));
    };
    const std::vector<Kv2Build*>& all = home->getBuildingList();
    const engine::Size2 win = engine::Stage::get().winSize();
    for (size_t i = 0; i < all.size(); ++i) {
        ASSERT_NE(all[i]->getBuildingSprite(), nullptr);
        const engine::Rect2 a = pictureRect(all[i]);
        EXPECT_GT(a.size.width, 0.f);
        EXPECT_TRUE(a.getMinX() >= 0 && a.getMinY() >= 0 && a.getMaxX() <= win.width && a.getMaxY() <= win.height)
            << "type " << int(all[i]->getBuildType()) << " off the window";
        for (size_t j = i + 1; j < all.size(); ++j) {
            const engine::Rect2 b = pictureRect(all[j]);
            const bool apart = a.getMaxX() <= b.getMinX() + 1 || b.getMaxX() <= a.getMinX() + 1 ||
                               a.getMaxY() <= b.getMinY() + 1 || b.getMaxY() <= a.getMinY() + 1;
            EXPECT_TRUE(apart) << "types " << int(all[i]->getBuildType()) << " and " << int(all[j]->getBuildType());
        }
    }

    // One of every kind whose menu opens a screen: the dialog (or the rival
    // search) its enter button opens.
    const std::map<int, unsigned> kScreens = {{5, 23},  {6, 50},  {7, 70}, {8, 27},  {9, 3},  {10, 81},
                                              {11, 66}, {12, 72}, {14, 0}, {31, 79}, {32, 73}};
    for (const auto& kind : kScreens) {
        SCOPED_TRACE("type " + std::to_string(kind.first));
        EXPECT_EQ(types.count(kind.first), 1u);
    }
    for (const MSG_RESP_BUILDINFO_TEMP& e : list) {
        if (table(e.type, "BuildingClass") != "0") continue;
        SCOPED_TRACE("type " + std::to_string(e.type));
        hud->hideDialog();
        hud->hideBuildingButtons(true);
        stepFor(0.3f);
        ASSERT_NE(select(e.index), nullptr);
        stepFor(0.5f);
        const int box = std::atoi(table(e.type, "InteractiveBoxType").c_str());
        const bool enters = e.level >= 0 && (box == 2 || box == 5 || box == 13);
        const std::vector<int> buttons = shownValues();
        EXPECT_EQ(std::count(buttons.begin(), buttons.end(), int(kPopupBtnEnter)), enters ? 1 : 0);
        auto screen = kScreens.find(e.type);
        if (screen == kScreens.end()) continue;
        ASSERT_TRUE(enters) << "no enter button";
        const int searches = RadarUI_GetPVPSearchCount();
        ASSERT_TRUE(layouttouch::tapNode(bar->getButton(kPopupBtnEnter)));
        stepFor(0.5f);
        if (screen->second == 0)
            EXPECT_TRUE(RadarUI_GetPVPSearchCount() == searches + 1 ||
                        engine::Log::contains("RadarUI_ShowPVPSearchRival() no usable ships and fleets"));
        else {
            EXPECT_EQ(hud->getCurrentDialogID(), screen->second);
            // The dialog puts the building's menu away and lets the building go.
            EXPECT_FALSE(hud->isPopUp());
            EXPECT_EQ(home->getCurrentBuild(), nullptr);
        }
    }
    hud->hideDialog();
}

}  // namespace
