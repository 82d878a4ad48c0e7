// Merge centre tests: the project's assets with tests/fixtures/mergecenter
// over them, the frames of the merge layouts, and the records that store
// commanders (1514, 1507) and the bag (1054) as the server sends them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/CommanderListTestSupport.h"
#include "ForceUI/ForceUITestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MergeCenter/LevelUpCommander.h"
#include "UI/MergeCenter/LevelUpCommanderItem.h"
#include "UI/MergeCenter/MergeCenterMainUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"
#include "engine/LabelTTF.h"
#include "support/LayoutTouch.h"

namespace mergetest {

using commanderlisttest::Cmd;

// Fixture for the merge page: it puts the fixture pack over the assets, registers the frames its
// layouts name and hands the tests static helpers. State goes in as the server would send it:
// store, storeDetail and bag post records, while unionReply and recycleReply only build theirs for
// the test to post. The page is reached through the HUD's current dialog, so centre, page and rows
// give null or nothing until the merge centre is open, whereas slot, at, button, put and remove
// need it open. put and remove call the page's own handlers and then let time pass, after which
// slots and texts can be read.
class MergeTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        installPack(packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/mergecenter/pack"));
        for (const char* f : {"ship_empty.png", "mall_frame_1.png", "mall_frame_2.png", "mall_frame_3.png",
                              "mall_frame_4.png", "mall_frame_5.png", "icon_info.png", "quest_commander.png",
                              "report_star1.png", "SmallCommandDefault.png", "Cmd40.png", "Cmd41.png",
                              "Props72.png", "Props81.png", "Props979.png", "chip_icon.png"})
            hudtest::addFrame(f, 60, 60);
        for (const char* f :
             {"btn_common.png", "btn_gray.png", "list_bg.png", "mail_tab_01.png", "mail_tab_02.png"})
            hudtest::addFrame(f, 180, 60);
        // The requests recorded by these two windows are kept outside the fixture, so they are
        // emptied here and again in TearDown to keep tests apart.
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the boxes' holder
        hub->getPlayerRoleInfo()->propsPack = 200;
        // Cleared last, so a request queued during the set-up is not counted as one made by the
        // test.
        net->clearSendPool();
    }
    // The boxes and the alert are singletons that would outlive the test; they go before the base
    // takes down the stage they stand on.
    void TearDown() override {
        SMallQuickUseBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        Alert::releaseInstance();
        SBattleSelectUI::resetRequests();
        ForceUI_ResetRequests();
        ForceTest::TearDown();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static void store(const std::vector<Cmd>& all) {
        hudtest::post(1514, commanderlisttest::listRecord(all));
    }
    // The detail record of a commander with its card experience.
    static void storeDetail(const Cmd& c, int cardExp) {
        hudtest::Rec r(1507, 1000);
        // The bytes from detail replace the whole buffer of r, so the experience must be written
        // afterwards. It takes two bytes at 998, which needs a detail record of at least 1000
        // bytes.
        r.b = detail(c.id, c.card, c.type, c.cardLevel, c.level, 0, 0);
        r.put(998, static_cast<uint64_t>(cardExp), 2);
        hudtest::post(1507, r.b);
    }
    // The bag as the full item list (1054) gives it: (props id, first count).
    static void bag(const std::vector<std::pair<int, int>>& items) {
        // An 8 byte head with the item count at 4, then 12 bytes an item: id in two bytes, count
        // in the next four. Two items make 32 bytes, the second starting at 20 with its count at
        // 22.
        hudtest::Rec r(1054, 8 + 12 * items.size());
        r.i32(4, static_cast<int64_t>(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            const size_t at = 8 + 12 * i;
            r.put(at, static_cast<uint64_t>(items[i].first), 2).i32(at + 2, items[i].second);
        }
        hudtest::post(1054, r.b);
    }
    // The merge reply: commander, new card level and experience, cut to `size`.
    static std::vector<char> unionReply(long long id, int level, int exp, size_t size = 51) {
        // Built at its full 51 bytes first, so the fixed offsets fit whatever `size` the test asks
        // for.
        hudtest::Rec r(1523, 51);
        r.i64(4, id);
        // Four entries 9 bytes apart, at 12, 21, 30 and 39, each get -1; the last ends before the
        // level at 48.
        for (int i = 0; i < 4; ++i) r.i32(12 + 9 * i, -1);
        r.u8(48, level);
        r.put(49, static_cast<uint64_t>(exp), 2);
        r.b.resize(size);
        // Written after the cut, so a shortened reply still states its true length.
        r.put(0, size, 2);
        return r.b;
    }
    // The recycle reply: result, five ids, amount, cut to `size`.
    static std::vector<char> recycleReply(int result, const std::vector<long long>& ids, int amount,
                                          size_t size = 52) {
        hudtest::Rec r(1936, 52);
        r.i32(4, result);
        // Ids stand at 8, 16, 24, 32 and 40. With two ids given the last three places hold -1; ids
        // past the fifth are left out.
        for (int i = 0; i < 5; ++i) r.i64(8 + 8 * i, i < static_cast<int>(ids.size()) ? ids[i] : -1);
        r.i32(48, amount);
        r.b.resize(size);
        r.put(0, size, 2);
        return r.b;
    }

    static MainUICtrl* hud() { return MainUICtrl::shareMainUICtrl(); }
    static MergeCenterMainUI* centre() { return dynamic_cast<MergeCenterMainUI*>(hud()->getCurrentDialog()); }
    static LevelUpCommander* page() { return centre() ? centre()->getPage() : nullptr; }
    // Entries of another type are skipped, so an index here can differ from the index in the list
    // itself.
    static std::vector<LevelUpCommanderItem*> rows() {
        std::vector<LevelUpCommanderItem*> out;
        SScale9ButtonList* list = page() ? page()->getCardList() : nullptr;
        for (int i = 0; list && i < list->count(); ++i)
            if (auto* row = dynamic_cast<LevelUpCommanderItem*>(list->GetButtonAtIndex(i)))
                out.push_back(row);
        return out;
    }
    static LevelUpCommanderItem* slot(int i) { return page()->getSlots().at(i); }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
    // A null node or one of another type gives a marker text instead of an empty string, so a
    // wrong path can be told from an empty label.
    static std::string textOf(engine::Node* node) {
        if (auto* rich = dynamic_cast<RichTextLabel*>(node)) return rich->getString();
        auto* label = dynamic_cast<engine::LabelTTF*>(node);
        return label ? label->getString() : "<none>";
    }
    static std::string at(const char* path) { return textOf(page()->FindControl(path)); }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    static CMScale9Button* button(const char* path) {
        return dynamic_cast<CMScale9Button*>(page()->FindControl(path));
    }
    // Puts a list row by its tap: a single card or commander flies at once;
    // a stack opens the quantity box, answered with `count`.
    static void put(LevelUpCommanderItem* row, int count = 1) {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_NE(row, nullptr);
        page()->onPutShowNumBox(row, nullptr);
        // The row's own number picks the path. For a row of 3 and a count of 2 the confirm handler
        // gets a pointer to 2; for a row of 1 the count is unused.
        if (row->getNum() >= 2) {
            ASSERT_NE(SMallQuickUseBox::getInstance(), nullptr);
            EXPECT_TRUE(SMallQuickUseBox::getInstance()->isDecompCardMode());
            page()->onPutConfirmNumBox(nullptr, &count);
        }
        stepFor(0.3f);
    }
    static void remove(LevelUpCommanderItem* slot, int count = 1) {
        page()->onRemShowNumBox(slot, nullptr);
        // As in put, a slot holding one is emptied by the first call alone and `count` is ignored.
        if (slot->getNum() >= 2) page()->onRemConfirmNumBox(nullptr, &count);
        stepFor(0.3f);
    }
};

}  // namespace mergetest
