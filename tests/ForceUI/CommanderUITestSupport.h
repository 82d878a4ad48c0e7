// Commander attributes page tests: the commander test pack with
// tests/fixtures/commanderui/pack over it, the page (tag 3) and a lone chart
// (tag 4) loaded through the real loader from one wrapper layout and placed
// on the stage, the frames of their layouts, and builders of the attribute
// record (1533) and the level-up answer (1523).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/ForceUITestSupport.h"
#include "Common/Display/RichTextLabel.h"
#include "MainViewCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/ForceUI/CommanderAttribChart.h"
#include "UI/ForceUI/CommanderAttribPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SWaitBox.h"

namespace commanderuitest {

struct Attribs {
    char grades[8] = {};
    int cardLevel = 0;
    float aim = 30.f, blench = 24.f, priority = 18.f, electron = 12.f;  // bases
    int aimBonus = 0, blenchBonus = 0, electronBonus = 0, priorityBonus = 0;
    int aimRate = 420, blenchRate = 300, priorityRate = 250, electronRate = 180;  // hundredths
};

// The attribute record as the server sends it.
inline std::vector<char> attribRecord(const Attribs& a, size_t size = 140) {
    hudtest::Rec r(1533, 140);
    std::memcpy(r.b.data() + 36, a.grades, 8);
    r.i32(56, a.cardLevel);
    const float bases[4] = {a.aim, a.blench, a.priority, a.electron};
    std::memcpy(r.b.data() + 60, bases, sizeof(bases));
    r.i32(76, a.aimBonus).i32(80, a.blenchBonus).i32(84, a.electronBonus).i32(88, a.priorityBonus);
    r.i32(124, a.aimRate).i32(128, a.blenchRate).i32(132, a.priorityRate).i32(136, a.electronRate);
    r.b.resize(size);
    r.put(0, size, 2);
    return r.b;
}

// The level-up answer: the commander, the new card level and experience.
inline std::vector<char> unionRecord(long long id, int level, int exp, size_t size = 51) {
    hudtest::Rec r(1523, size);
    r.i64(4, id);
    for (int i = 0; i < 4; ++i) r.i32(12 + 9 * i, -1);
    if (size > 48) r.u8(48, level);
    if (size >= 51) r.put(49, static_cast<uint64_t>(exp), 2);
    return r.b;
}

class CommanderUITest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderui/pack"));
        for (const char* f : {"quest_commander.png", "quest_crystal.png", "quest_buildship.png",
                              "quest_citycenter.png", "quest_cups.png", "quest_elite.png", "quest_instance.png",
                              "icon_info.png", "report_star1.png", "report_star2.png", "SmallCmd31.png",
                              "SmallCommandDefault.png"})
            hudtest::addFrame(f, 60, 60);
        for (const char* f : {"com_star_bg.png", "com_star_fg.png"}) hudtest::addFrame(f, 40, 20);
        hudtest::addFrame("com_starlight.png", 30, 150);
        for (const char* f : {"com_bar_bg.png", "com_bar_fg1.png", "com_bar_fg2.png", "com_bar_fg3.png",
                              "com_bar_fg4.png"})
            hudtest::addFrame(f, 300, 20);
        for (const char* f : {"btn_common.png", "list_bg.png"}) hudtest::addFrame(f, 200, 60);
        hudtest::addFrame("cmnd_chart_bg.png", 240, 220);
        for (int i = 0; i < 5; ++i) hudtest::addFrame(ZurEvadi::stringWithFormat("mall_frame_%d.png", i), 120, 110);
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        root = LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CommanderUI.xml", -77);
        ASSERT_NE(root, nullptr);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the wait box's holder
        scene->addChild(root);
        page = dynamic_cast<CommanderAttribPage*>(root->getChildByTag(3));
        chart = dynamic_cast<CommanderAttribChart*>(root->getChildByTag(4));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(chart, nullptr);
        frame();
        ASSERT_TRUE(page->isInited());
        ASSERT_TRUE(chart->isInited());
        net->clearSendPool();
    }
    void TearDown() override {
        if (root) root->removeFromParentAndCleanup(true);
        SWaitBox::releaseInstance();
        Alert::releaseInstance();
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        ForceTest::TearDown();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void bag(int item, int count) { hub->GetPropsInfoCtrl()->AddPropsCount(item, count, 0); }
    // The stored detail record with a card level and card experience.
    static void cardDetail(long long id, int cardId, int type, int cardLevel, int cardExp) {
        std::vector<char> d = detail(id, cardId, type, cardLevel, 10, 0, 0);
        hudtest::Rec r(1507, d.size());
        r.b = d;
        r.put(998, static_cast<uint64_t>(cardExp), 2);
        hudtest::post(1507, r.b);
    }
    // The page shows commander `id` (not read-only) and has sent its request.
    void open(long long id, bool readOnly = false) {
        page->setCommanderId(id);
        page->setReadOnly(readOnly);
        frame();
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    // A label's text; a rich label's mark-up as it was set.
    static std::string labelText(engine::Node* node) {
        if (auto* rich = dynamic_cast<RichTextLabel*>(node)) return rich->getString();
        if (auto* l = dynamic_cast<engine::LabelTTF*>(node)) return l->getString();
        return "<none>";
    }
    std::string text(const char* path) { return labelText(page->FindControl(path)); }
    std::string toast() const { return Alert::getInstance()->getText(); }

    engine::Node* root = nullptr;
    CommanderAttribPage* page = nullptr;
    CommanderAttribChart* chart = nullptr;
};

}  // namespace commanderuitest
