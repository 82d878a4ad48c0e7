// Commander list, codex and big card tests: the commander test pack with
// tests/fixtures/commanderlist/pack over it, the frames of their layouts,
// and the records that store commanders (1514, 1501) as the server sends
// them.
#pragma once

#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "ForceUI/ForceUITestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/ForceUI/CommanderMetaBigItem.h"
#include "UI/ForceUI/CommanderStoryPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/LabelTTF.h"

namespace commanderlisttest {

struct Cmd {
    long long id;
    int card, type, cardLevel, level;
    int state = 0;
    long long fleetId = -1;
    long long value32 = -1;
};

// One summary (73 bytes) at `at` of a record.
inline void putSummary(hudtest::Rec& r, size_t at, const Cmd& c) {
    r.i64(at + 32, c.value32).i64(at + 40, c.id).i64(at + 48, c.fleetId).i32(at + 56, c.state);
    r.put(at + 60, static_cast<uint64_t>(c.card), 2).u8(at + 62, c.level).u8(at + 63, c.type);
    r.u8(at + 64, c.cardLevel);
}

// The commander list (1514).
inline std::vector<char> listRecord(const std::vector<Cmd>& all) {
    hudtest::Rec r(1514, 16 + 73 * all.size());
    r.i32(4, static_cast<int64_t>(all.size()));
    for (size_t i = 0; i < all.size(); ++i) putSummary(r, 16 + 73 * i, all[i]);
    return r.b;
}

// A commander created (1501), cut to `size` bytes when asked.
inline std::vector<char> createRecord(const Cmd& c, size_t size = 77) {
    hudtest::Rec r(1501, 77);
    putSummary(r, 4, c);
    r.b.resize(size);
    r.put(0, size, 2);
    return r.b;
}

class CommanderListTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/commanderlist/pack"));
        for (int i = 0; i < 5; ++i) {
            hudtest::addFrame(ZurEvadi::stringWithFormat("cmnd_type_big_frame_%d.png", i), 216, 294);
            hudtest::addFrame(ZurEvadi::stringWithFormat("mall_frame_%d.png", i + 1), 120, 110);
        }
        for (const char* f : {"icon_info.png", "SmallCmd30.png", "SmallCmd31.png", "SmallCmd32.png",
                              "SmallCmd33.png", "SmallCmd34.png", "quest_commander.png", "quest_instance.png",
                              "btn_common.png", "list_bg.png", "btn_sort.png"})
            hudtest::addFrame(f, 60, 60);
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's holder
        // The registrars ran once at start; earlier tests may have dropped the loader.
        LayoutManager* loader = LayoutManager::shareLayoutManager();
        loader->RegisterControlFactory("CommanderMetaBigItem", new CommanderMetaBigItemFactory());
        loader->RegisterControlFactory("CommanderStoryPage", new CommanderStoryPageFactory());
        net->clearSendPool();
    }
    void TearDown() override {
        SCommonMsgBox::releaseSingleton();
        Alert::releaseInstance();
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        ForceTest::TearDown();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void store(const std::vector<Cmd>& all) { hudtest::post(1514, listRecord(all)); }
    // The bag as the full item list (1054) gives it: (props id, first count) pairs.
    static void bag(const std::vector<std::pair<int, int>>& items) {
        hudtest::Rec r(1054, 8 + 12 * items.size());
        r.i32(4, static_cast<int64_t>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            const size_t at = 8 + 12 * i;
            r.put(at, static_cast<uint64_t>(items[i].first), 2).i32(at + 2, items[i].second);
        }
        hudtest::post(1054, r.b);
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    static std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label ? label->getString() : "<none>";
    }
};

}  // namespace commanderlisttest
