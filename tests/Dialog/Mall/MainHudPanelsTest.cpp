// The HUD's pop panels on the project's own "MainUINew.xml": one transient
// panel at a time and the restore of the remembered ones, the building
// pop-up menu and its refusal rule, the space-port build bar, and what the
// HUD's buttons do by tag: the build-bar items, the resource centre's
// upgrade shortcut, the mail button's page and the game's own screens the
// buttons open.
#include <cstring>
#include <deque>

#include "Common/Layout/SFileNode.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/Home/BuildSpaceBuildingItem.h"
#include "UI/Home/BuildSpaceBuildingItemFactory.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "UI/Mail/EmailCommonPage.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/MenuUI.h"
#include "UI/Main/SettingDialog.h"
#include "UI/Main/VIPUI.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "UI/SpacePort/SpacePortFleetMenu.h"
#include "UI/TaskUI/DoingsMainUI.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

using dialogtest::addFrame;

namespace {

// The building table's resource centre: three levels above level 0.
const char* const kBuildingTable =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Building>\n"
    "  <Row BuildingID=\"4\" BuildingName=\"Store\" MaxLevel=\"3\"/>\n</Building>\n";

// Every test gets a HUD built afresh from its own pack and pictures, with hud, menu, chat and
// popup set for it. The tests find controls by slash-separated id paths and mostly press them
// through injected touches, so what is checked is the way from touch to handler as well as the
// handler.
class MainHudPanelsTest : public dialogtest::DialogTest {
protected:
    // The order matters. The old singletons go first, then the pack and the pictures are put in
    // place, and the HUD is made after that, because it takes its layout and button pictures while
    // it is built.
    void SetUp() override {
        DialogTest::SetUp();
        MainUICtrl::releaseMainUICtrl();
        STaskGuideUI::releaseInstance();
        // The dialog pack again, with the building table.
        std::map<std::string, std::string> pack = dialogtest::dialogPack(false);
        // Adds the table to the standard dialog pack. It has one row, type 4 with top level 3,
        // which the upgrade tests rely on: any other type has no MaxLevel here.
        pack["xml/base/Building.xml"] = kBuildingTable;
        packfixture::writePack(pack);
        // Released and shared again after the pack is written, so that a new instance meets the
        // new pack and not one set up for the earlier pack. The layout cache is emptied for the
        // same reason.
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        RegisterCustomControl();
        dialogtest::addHudFrames();
        addFrame("mail_tab_01.png", 60, 60);
        addFrame("mail_tab_02.png", 60, 60);
        // The pop-up menu's pictures, so that its buttons exist.
        for (const char* f : {"menu_btn_commander.png", "menu_btn_fleet.png", "menu_btn_bag.png",
                              "menu_btn_friends.png", "menu_btn_rank.png", "menu_btn_setting.png",
                              "menu_icon_friends.png", "menu_text_friends.png", "NullFrame.png"})
            addFrame(f, 70, 70);
        addFrame("menu_piece_1.png", 40, 120);
        addFrame("menu_piece_2.png", 100, 120);
        addFrame("menu_piece_3.png", 40, 120);
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        // The casts give null when the layout lacks the control or holds another class there,
        // which is why tests that need menu or chat assert on them first.
        menu = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
        chat = dynamic_cast<ChatUI*>(hud->getHudControl("11"));
        popup = BuildingPopupMenu::sharedBuildingPopupMenu();
        // Cleared last, so that messages written while the HUD was being built cannot satisfy a
        // later check for a log line.
        engine::Log::clear();
    }
    // The singletons that the tests create on demand, as well as the touch state and the HUD call
    // counts, are reset here before the base class takes down the scene. Without this they would
    // carry over into the next test.
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        SpacePortFleetMenu::releaseInstance();
        SpacePortCtrl::releaseSpacePortCtrl();
        HomeCtrl::releaseHomeCtrl();
        TaskUI_ResetHudCalls();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        DialogTest::TearDown();
    }
    // Finds the control by its path and touches it. The fatal assertion returns from this helper
    // alone: the calling test runs on after a missing control, with the key printed in the
    // failure.
    void tap(const char* key) {
        engine::Node* node = hud->getHudControl(key);
        ASSERT_NE(node, nullptr) << key;
        EXPECT_TRUE(layouttouch::tapReaches(node)) << key;
    }
    static void stepFor(float seconds) { engine::Stage::get().stepFor(seconds); }
    // True only if the arrow exists and is mirrored. A missing arrow reads as not flipped.
    bool arrowFlipped() const {
        auto* arrow = dynamic_cast<engine::Sprite*>(hud->getHudControl("201/104/17"));
        return arrow != nullptr && arrow->isFlipX();
    }

    // Looks through the HUD's direct children and returns the first upgrade dialog, or null if
    // there is none.
    BuildUpgradeInfo* upgradeDialog() const {
        for (engine::Node* child : hud->getChildren())
            if (auto* d = dynamic_cast<BuildUpgradeInfo*>(child)) return d;
        return nullptr;
    }
    // Searches again from the start after every removal, so no iterator into the child list
    // outlives a change to it. The loop ends only because DestroySelf takes the dialog out of the
    // HUD's children at once.
    void closeUpgradeDialogs() {
        while (BuildUpgradeInfo* d = upgradeDialog()) d->DestroySelf();
    }

    MenuUI* menu = nullptr;
    ChatUI* chat = nullptr;
    BuildingPopupMenu* popup = nullptr;
    // The fields that matter here are the first, the seconds of construction left (0, so it is
    // finished), then index 7, type 4 and level 2 at the end.
    MSG_RESP_BUILDINFO_TEMP entry = {0, 3, 4, 7, 4, 2};
};

// A class check with a plain function's signature, so that &is<SMallUI> can stand in a case table
// as a function pointer. A null node gives false, as dynamic_cast of null is null.
template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

}  // namespace

// The HUD with the pictures at the atlas lists' sizes.
class MainHudAtlasTest : public MainHudPanelsTest {
protected:
    // The base class has already built a HUD on the small test pictures. That one is detached and
    // released, and a second is made once the atlas sizes are in force, since sizes are taken
    // while building. Tests on this fixture work through hud, which is set again here.
    void SetUp() override {
        MainHudPanelsTest::SetUp();
        hud->removeFromParentAndCleanup(true);
        MainUICtrl::releaseMainUICtrl();
        rootframes::useAtlasFrames();
        hud = MainUICtrl::shareMainUICtrl();
        scene->addChild(hud);
        frame();
        frame();
    }
};

TEST_F(MainHudAtlasTest, TheResourceBarLiesOnTheWindowBesideTheMallAndCreditsButtons) {
    for (int type : {14, 64}) probeType(type);
    hud->setUIMode(0);
    frame();
    // The bar is a node with a layout of its own, so the paths searched below are relative to its
    // content and not to the HUD.
    auto* bar = dynamic_cast<SFileNode*>(layouttouch::find(hud, "99/101/13"));
    ASSERT_NE(bar, nullptr);
    for (const char* path : {"1/7", "2/8", "3/9", "5/10", "5/11", "5/12", "5/13", "5/14", "5/15"})
        layouttouch::expectInWindow(layouttouch::find(bar->GetContent(), path),
                                    std::string("resource bar ") + path);
    // Both buttons lead to dialog 64. The first dialog is hidden before the second tap, otherwise
    // its id would still be current and the second check would prove nothing.
    for (const char* path : {"103/15", "103/16"}) {
        EXPECT_TRUE(layouttouch::tapReaches(hud->getHudControl(path))) << path;
        EXPECT_EQ(hud->getCurrentDialogID(), 64u) << path;
        hud->hideDialog();
        frame();
    }
    // A board of the bar: the resource mall of its kind.
    EXPECT_TRUE(layouttouch::tapReaches(layouttouch::find(bar->GetContent(), "5/15")));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedResourceKind(), 3);
    hud->hideDialog();
    frame();
    // The SP plus beside the bar.
    EXPECT_TRUE(layouttouch::tapReaches(hud->getHudControl("101/16/20")));
}

namespace {

// Whether the two rectangles share more than an edge.
bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    // The comparisons are strict: a rectangle ending at x = 10 and one starting at x = 10 touch
    // but do not overlap.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// Visibility as the player has it: a node whose own flag is set still counts as hidden when an
// ancestor is hidden. A null node gives true, because the loop never runs, so callers assert that
// the node exists first.
bool shown(const engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The shown labels with a text below `root`.
void shownLabels(engine::Node* root, std::vector<engine::LabelTTF*>& out) {
    // A hidden node ends the descent, which drops its whole subtree, in line with shown(). Labels
    // without text are skipped because nothing could be covered there. Results are appended, so
    // the caller passes in an empty vector.
    if (!root->isVisible()) return;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(root))
        if (!label->getString().empty()) out.push_back(label);
    for (engine::Node* child : root->getChildren()) shownLabels(child, out);
}

}  // namespace

TEST_F(MainHudAtlasTest, TheEventButtonLiesClearOfTheHudsLabelsAndPanels) {
    hud->setUIMode(0);
    // A task record with no first top-up task: the event button takes that button's place.
    std::vector<unsigned char> tasks(32, 0);
    // The record starts with two 16-bit values: its length, 32, at byte 0 and the message id,
    // 1065, at byte 2. The rest stays zero. They are copied with memcpy because a byte buffer
    // should not be written through a uint16_t pointer.
    const uint16_t length = static_cast<uint16_t>(tasks.size()), msg = 1065;
    std::memcpy(&tasks[0], &length, 2);
    std::memcpy(&tasks[2], &msg, 2);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetTaskInfoCtrl()->do_MSG_RESP_TASKINFO(
        tasks.data(), static_cast<int>(tasks.size()));
    // Called after the record is stored, since the HUD gets no record as argument here. The frame
    // that follows lets the change settle before positions are read.
    hud->updateTaskInfo(nullptr);
    frame();
    engine::Node* event = hud->getHudControl("101/19");
    engine::Node* punch = hud->getHudControl("101/18");
    ASSERT_NE(event, nullptr);
    ASSERT_NE(punch, nullptr);
    ASSERT_TRUE(shown(event));
    EXPECT_FALSE(shown(punch));
    // Equal positions, together with one button shown and the other hidden, are what proves that
    // the event button has taken the other's place.
    EXPECT_EQ(event->getPosition(), punch->getPosition());
    layouttouch::expectInWindow(event, "event button");
    const engine::Rect2 box = layouttouch::worldRect(event);
    std::vector<engine::LabelTTF*> labels;
    shownLabels(hud, labels);
    ASSERT_FALSE(labels.empty());
    for (engine::LabelTTF* label : labels) {
        // The event button's own caption lies on the button and would count as an overlap, so its
        // direct child labels are left out.
        if (label->getParent() == event) continue;
        EXPECT_FALSE(overlap(box, layouttouch::worldRect(label)))
            << "over " << layouttouch::idPath(label) << " \"" << label->getString() << "\"";
    }
    // Panels are compared by the area that takes touches, labels by the area they cover, because a
    // panel matters here for the taps it could take from the button.
    for (const char* panel : {"101/16/16", "101/15/15", "101/15/15/3", "101/16/20", "101/17"})
        EXPECT_FALSE(overlap(box, layouttouch::touchRect(hud->getHudControl(panel)))) << "over " << panel;
    EXPECT_TRUE(layouttouch::tapReaches(event));
}

TEST_F(MainHudPanelsTest, BuildingMenuCoversThePopupMenuWhichComesBackLater) {
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(chat, nullptr);
    hud->setUIMode(0);
    ASSERT_TRUE(menu->isShowed());
    // The status is a set of bits. As the steps below show, 0x1 stands for the building menu, 0x10
    // for the chat and 0x100 for the pop-up menu.
    ASSERT_EQ(hud->getMainPopPanelStatus(), 0x1110);

    hud->showBuildingButtons(entry);
    EXPECT_TRUE(popup->isShown());
    const int index = popup->getBuildingInfo().index;
    EXPECT_EQ(index, 7);
    EXPECT_FALSE(menu->isShowed());  // its exit animation runs
    EXPECT_TRUE(arrowFlipped());
    // A bit says that a panel is remembered, not that it is on screen: the pop-up menu and the
    // chat panel are both hidden now, yet 0x100 and 0x10 are still set. The restore depends on
    // that.
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1111);  // 0x100 kept
    EXPECT_TRUE(chat->isPanelHidden());

    // Closing the building menu brings the pop-up menu back 0.2 s later.
    hud->hideButtonsOnly(false);
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1110);
    EXPECT_TRUE(hud->isRestorePending());
    // Checks both sides of the delay: at 0.1 s the menu must still be away, and at 0.1 + 0.15 =
    // 0.25 s it must be back with nothing pending.
    stepFor(0.1f);
    EXPECT_FALSE(menu->isShowed());
    stepFor(0.15f);
    EXPECT_TRUE(menu->isShowed());
    EXPECT_FALSE(arrowFlipped());
    EXPECT_FALSE(hud->isRestorePending());

    // Clearing the chat bit restores at once.
    hud->showBuildingButtons(entry);
    ASSERT_FALSE(menu->isShowed());
    // From 0x1111 the call takes away 0x10, which leaves 0x1101. The pop-up menu then opens
    // without delay and closes the building menu, whose 0x1 goes too, so the end value is 0x1100.
    hud->clearMainPopPanelStatus(MainUICtrl::kPanelChat);
    EXPECT_TRUE(menu->isShowed());
    // The menu's opening hid the chat strip and the building menu.
    EXPECT_TRUE(chat->isPanelHidden());
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1100);
}

TEST_F(MainHudPanelsTest, ClearingRulesAndTheMenuButton) {
    hud->setUIMode(0);
    // A bit that is not set while others are: nothing, not even the restore.
    hud->clearMainPopPanelStatus(MainUICtrl::kPanelBuildingMenu);
    EXPECT_FALSE(hud->isRestorePending());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1110);
    // All flags 0: nothing closes and the restore step runs.
    hud->setMainPopPanelFlags(0);
    // The same call as before with a different outcome: the early exit applies only while some
    // other bit is set, so with a status of 0 the restore is scheduled.
    hud->clearMainPopPanelStatus(MainUICtrl::kPanelBuildingMenu);
    EXPECT_TRUE(hud->isRestorePending());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0);
    // Longer than the 0.2 s delay, so the pending restore has run out before the menu button is
    // tried and cannot disturb it.
    stepFor(0.3f);

    // The menu button toggles the pop-up menu's bit.
    hud->setMainPopPanelFlags(0x1110);
    ASSERT_TRUE(menu->isShowed());
    tap("201/104/10");
    EXPECT_FALSE(menu->isShowed());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1010);
    // Leaves time for the menu's exit animation before the button is tapped again.
    stepFor(0.6f);
    tap("201/104/10");
    EXPECT_TRUE(menu->isShowed());
    EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1110);
}

// On a visited planet the building menu opens under conditions, taken from the player's role and
// the galaxy map's view of the planet. Away from a visit the same request is not refused.
TEST_F(MainHudPanelsTest, BuildingMenuOnAnotherPlanet) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    struct Case {
        int relation;  // view kind, 1 an alliance planet
        int job;
        int peace;
        int stage;
        int starOwner;
        bool opens;
    };
    // The first row opens, and the next four each change one value and are refused. The last row
    // shows the exception: stage 3 is refused with starOwner 0 but accepted with starOwner 5, so a
    // non-zero value there makes up for the stage.
    const Case kCases[] = {
        {1, 3, 0, 4, 0, true},  {0, 3, 0, 4, 0, false}, {1, 2, 0, 4, 0, false},
        {1, 3, 1, 4, 0, false}, {1, 3, 0, 3, 0, false}, {1, 3, 0, 3, 5, true},
    };
    for (const Case& c : kCases) {
        // The role is copied, changed in one field and set again, so that its other values stay as
        // they were.
        MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
        role.consortiaJob = static_cast<uint8_t>(c.job);
        hub->setPlayerRoleInfo(&role);
        map->isVisiting = true;
        map->viewRelation = c.relation;
        map->viewState = c.peace;
        map->placeKind = static_cast<uint8_t>(c.stage);
        map->viewStarFlag = c.starOwner;
        // Closes the menu left by the previous row. The second row is a refusal straight after an
        // opening, and would otherwise still find the menu shown.
        hud->hideButtonsOnly(true);
        hud->showBuildingButtons(entry);
        // On failure the five inputs are printed without separators: the first row reads 13040.
        EXPECT_EQ(popup->isShown(), c.opens) << c.relation << c.job << c.peace << c.stage << c.starOwner;
    }
    // At home it always opens.
    map->isVisiting = false;
    // Relation 0 was refused during the visit, so the opening below shows that the rule is not
    // applied at home.
    map->viewRelation = 0;
    hud->hideButtonsOnly(true);
    hud->showBuildingButtons(entry);
    EXPECT_TRUE(hud->isPopUp());
}

TEST_F(MainHudPanelsTest, HideBuildingButtonsUnselectsOnBothMaps) {
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    // A built store (a new one would ask to confirm its placement instead).
    static MSG_RESP_BUILDINFO_TEMP stored = entry;
    // The node keeps using the entry behind this pointer, so the entry is a static that outlives
    // it.
    Kv2Build* building = Kv2Build::createWithData(engine::Vec2(), &stored);
    home->addBuilding(building);
    // Selects the building the way the scene does. The assertion after it makes the later null
    // meaningful: the selection existed and was taken away by the HUD.
    home->processEvent(BuildingScene::kEventSelect, building);
    ASSERT_EQ(home->getCurrentBuild(), building);
    hud->showBuildingButtons(entry);
    hud->hideBuildingButtons(true);
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(home->getCurrentBuild(), nullptr);
    EXPECT_EQ(hud->getMainPopPanelStatus() & MainUICtrl::kPanelBuildingMenu, 0);
    HomeCtrl::releaseHomeCtrl();
}

// The bar has two buttons: 202/14 folds it and 202/104/10 unfolds it. State flag and panel bit
// change with the tap, while sizes and positions are reached by animation and are checked after a
// second.
TEST_F(MainHudPanelsTest, SpaceBuildBarCollapsesAndExpands) {
    hud->setUIMode(1);
    frame();
    auto* bar = dynamic_cast<engine::Scale9Sprite*>(hud->getHudControl("202/41"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(hud->isSpaceBuildMenuBarExpand());
    // Kept from before the tap, because folding may change the width but not the height.
    const float height = bar->getPreferredSize().height;

    tap("202/14");
    EXPECT_FALSE(hud->isSpaceBuildMenuBarExpand());
    EXPECT_EQ(hud->getMainPopPanelStatus() & MainUICtrl::kPanelSpaceBuildBar, 0);
    stepFor(1.f);
    EXPECT_FLOAT_EQ(bar->getPreferredSize().width, 139.f);  // not 119
    EXPECT_FLOAT_EQ(bar->getPreferredSize().height, height);
    EXPECT_FALSE(bar->isVisible());
    // Folded, the four items are hidden and lie on one another at x = 225, the point from which
    // they spread out again.
    for (const char* item : {"202/1", "202/2", "202/3", "202/4"}) {
        engine::Node* node = hud->getHudControl(item);
        EXPECT_FALSE(node->isVisible()) << item;
        EXPECT_FLOAT_EQ(node->getPosition().x, 225.f) << item;
    }

    tap("202/104/10");
    EXPECT_TRUE(hud->isSpaceBuildMenuBarExpand());
    EXPECT_NE(hud->getMainPopPanelStatus() & MainUICtrl::kPanelSpaceBuildBar, 0);
    EXPECT_TRUE(bar->isVisible());
    stepFor(1.f);
    EXPECT_FLOAT_EQ(bar->getPreferredSize().width, 636.f);
    // Index i of this array belongs to index i of kItems. Item 202/1 has no entry and is checked
    // for visibility alone.
    const float kOpen[] = {366.f, 507.f, 647.f};
    const char* kItems[] = {"202/2", "202/3", "202/4"};
    for (int i = 0; i < 3; ++i) {
        engine::Node* node = hud->getHudControl(kItems[i]);
        EXPECT_TRUE(node->isVisible()) << kItems[i];
        EXPECT_FLOAT_EQ(node->getPosition().x, kOpen[i]) << kItems[i];
        EXPECT_FLOAT_EQ(node->getPosition().y, 104.f) << kItems[i];
    }
    EXPECT_TRUE(hud->getHudControl("202/1")->isVisible());

    // Already expanded: only the bit is set.
    hud->setMainPopPanelFlags(0);
    // With the flags zeroed while the bar stays unfolded, the call may add its bit but must not
    // start the unfolding again. An item without running actions shows that no animation was
    // begun.
    hud->setMainPopPanelStatus(MainUICtrl::kPanelSpaceBuildBar);
    EXPECT_EQ(hud->getMainPopPanelStatus(), MainUICtrl::kPanelSpaceBuildBar);
    EXPECT_EQ(hud->getHudControl("202/2")->numberOfRunningActions(), 0);
}

TEST_F(MainHudPanelsTest, SpTimerButtonMakesOnePopup) {
    hud->setUIMode(0);
    frame();
    engine::Node* button = hud->getHudControl("101/16/16");
    ASSERT_NE(button, nullptr);
    tap("101/16/16");
    frame();
    tap("101/16/16");
    int popups = 0;
    // Counted by hand, since getChildByTag returns the first match and would not reveal a second
    // popup.
    for (engine::Node* child : button->getChildren()) popups += child->getTag() == 119 ? 1 : 0;
    EXPECT_EQ(popups, 1);
    engine::Node* timer = button->getChildByTag(119);
    ASSERT_NE(timer, nullptr);
    // The popup is a child of the button, so these are button coordinates: centred on its width
    // and 154 below its origin.
    EXPECT_FLOAT_EQ(timer->getPosition().x, button->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(timer->getPosition().y, -154.f);
    hud->closeFrameWhenTouchOnScene();
    EXPECT_EQ(button->getChildByTag(119), nullptr);
}

TEST_F(MainHudPanelsTest, ButtonsOpenTheDialogsOfTheirTags) {
    // Covers the dialog ids that the taps below are expected to open, among others.
    for (int type : {7, 14, 39, 64, 76, 87, 88}) probeType(type);
    hud->setUIMode(0);
    frame();
    // By injected touch: the mall (106) and the mail (101) buttons.
    const std::pair<const char*, unsigned> kTaps[] = {{"103/15", 64}, {"101/17", 7}, {"103/16", 64}};
    for (const auto& t : kTaps) {
        tap(t.first);
        EXPECT_EQ(hud->getCurrentDialogID(), t.second) << t.first;
        hud->hideDialog();
        frame();
    }

    // The first top-up button, once the task list shows it.
    engine::Node* punch = hud->getHudControl("101/18");
    ASSERT_NE(punch, nullptr);
    // Shown by hand, so that the tap can be tried without a task list.
    punch->setVisible(true);
    ASSERT_TRUE(layouttouch::tapReaches(punch));
    EXPECT_EQ(hud->getCurrentDialogID(), 88u);
    hud->hideDialog();
}

TEST_F(MainHudPanelsTest, OtherButtonsHideTheFleetMenu) {
    hud->setUIMode(1);
    MSG_RESP_GALAXYSHIP_TEMP record;
    record.fleetId = 41;
    record.owner = 3;
    ShipTeam* team = ShipTeam::createWithData(record);
    ASSERT_NE(team, nullptr);
    scene->addChild(team, -1);  // on the map, as the port holds its fleets
    SpacePortFleetMenu::show(team);
    SpacePortFleetMenu* fleet = SpacePortFleetMenu::sharedSpacePortFleetMenu();
    EXPECT_TRUE(fleet->isShown());
    EXPECT_NE(hud->getMainPopPanelStatus() & MainUICtrl::kPanelFleetMenu, 0);

    // A finger on a HUD button outside it (the stamina timer) closes it and its panel bit.
    frame();
    tap("101/16/16");
    // The touch does two things: it closes the fleet menu and still reaches the button below the
    // finger. The recorded tag proves the second.
    EXPECT_EQ(hud->lastHudTap().tag, MainUICtrl::kTagSpTimer);
    EXPECT_FALSE(fleet->isShown());
    EXPECT_EQ(hud->getMainPopPanelStatus() & MainUICtrl::kPanelFleetMenu, 0);

    // Opening another panel closes the fleet menu without its own clear.
    SpacePortFleetMenu::show(team);
    // The other way to close it: opening the building menu shuts the fleet menu and drops its bit,
    // and the new menu must remain open.
    hud->showBuildingButtons(entry);
    EXPECT_FALSE(fleet->isShown());
    EXPECT_EQ(hud->getMainPopPanelStatus() & MainUICtrl::kPanelFleetMenu, 0);
    EXPECT_TRUE(popup->isShown());
}

TEST_F(MainHudPanelsTest, BuildBarItemsPlaceTheirBuildingOnTheSpacePort) {
    // The layout's items are build-bar items of the four space-port buildings.
    const std::pair<const char*, int> kItems[] = {{"202/1", 15}, {"202/2", 16}, {"202/3", 17}, {"202/4", 18}};
    for (const auto& i : kItems) {
        auto* item = dynamic_cast<BuildSpaceBuildingItem*>(hud->getHudControl(i.first));
        ASSERT_NE(item, nullptr) << i.first;
        EXPECT_EQ(item->getBuildingId(), i.second) << i.first;
    }
    hud->setUIMode(1);
    frame();
    // Without the space-port map a tap places nothing and is logged.
    tap("202/2");
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::onBuildSpaceBuldingItemClick() no space-port map"));

    // Both maps exist from here on, so the checks on the home map show that the building went to
    // the port by choice and not for want of another map.
    SpacePortCtrl* port = SpacePortCtrl::sharedSpacePortCtrl();
    HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
    for (const auto& i : {kItems[1], kItems[3]}) {
        tap(i.first);
        EXPECT_EQ(hud->lastHudTap().handler, "onBuildSpaceBuldingItemClick") << i.first;
        // The port places a node of the row's building; the home map places nothing.
        Kv2Build* placed = port->getCurrentBuild();
        ASSERT_NE(placed, nullptr) << i.first;
        EXPECT_EQ(placed->getBuildType(), i.second) << i.first;
        EXPECT_EQ(port->getSelectMode(), 2) << i.first;
        // Still one on the second round: the building chosen first is replaced by the next one and
        // does not stay in the list beside it.
        EXPECT_EQ(port->getBuildingList().size(), 1u) << i.first;
        EXPECT_EQ(placed->getParent(), port->getBuildingLayer()) << i.first;
        EXPECT_EQ(home->getCurrentBuild(), nullptr) << i.first;
        EXPECT_TRUE(home->getBuildingList().empty()) << i.first;
    }
    // A sender that is no build-bar item places nothing (guards, called straight: no
    // build-bar control sends them).
    engine::Log::clear();
    // 202/14 is the button that folds the bar, a real control of the wrong class. The null sender
    // after it must be turned away as well, with the current building unchanged.
    hud->onBuildSpaceBuldingItemClick(hud->getHudControl("202/14"), nullptr);
    Kv2Build* placed = port->getCurrentBuild();
    hud->onBuildSpaceBuldingItemClick(nullptr, nullptr);
    EXPECT_EQ(port->getCurrentBuild(), placed);
    EXPECT_EQ(port->getBuildingList().size(), 1u);
    EXPECT_TRUE(engine::Log::contains("MainUICtrl::onBuildSpaceBuldingItemClick() the sender is no build-bar item"));
}

// Neither a missing attribute nor an empty one yields a control. A given id is read as a number,
// and the priority passed in is handed on to the item.
TEST_F(MainHudPanelsTest, BuildBarItemFactoryNeedsTheBuildingId) {
    BuildSpaceBuildingItemFactory* factory = new BuildSpaceBuildingItemFactory();
    AttributeMap none;
    EXPECT_EQ(factory->createControl(-90, none), nullptr);
    AttributeMap empty = {{"BuildingId", ""}};
    EXPECT_EQ(factory->createControl(-90, empty), nullptr);
    AttributeMap given = {{"BuildingId", "17"}};
    auto* item = dynamic_cast<BuildSpaceBuildingItem*>(factory->createControl(-90, given));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getBuildingId(), 17);
    EXPECT_EQ(item->getPriority(), -90);
    EXPECT_FLOAT_EQ(item->getContentSize().width, 168.f);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 202.f);
    // Engine objects are reference counted, so the factory made with new is given up by release
    // and not by delete.
    factory->release();
}

TEST_F(MainHudPanelsTest, ResourceCentreUpgradeShortcut) {
    hud->setUIMode(0);
    frame();
    // Without the home map, the building or its entry: nothing but a log line.
    const char* kMissing[] = {"no home map", "no resource centre on the home map", "the resource centre has no entry"};
    // The steps build on one another: first no home map, then one with just a building of type 7,
    // then one that also has type 4, but without an entry. Each gets one condition further and
    // must stop at its own message.
    for (int step = 0; step < 3; ++step) {
        if (step == 1) HomeCtrl::sharedHomeCtrl()->addBuilding(Kv2Build::createBuilding(7));
        if (step == 2) HomeCtrl::sharedHomeCtrl()->addBuilding(Kv2Build::createBuilding(4));
        engine::Log::clear();
        hud->showLevelUpResourceCenter();
        EXPECT_TRUE(engine::Log::contains(std::string("MainUICtrl::showLevelUpResourceCenter() ") + kMissing[step]))
            << step;
        EXPECT_FALSE(popup->isShown()) << step;
        EXPECT_EQ(upgradeDialog(), nullptr) << step;
        EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1110) << step;
        // Asking for the home map creates it if there is none, so in the first step this has to
        // come after the check for the message.
        EXPECT_EQ(HomeCtrl::sharedHomeCtrl()->getCurrentBuild(), nullptr) << step;
    }
    HomeCtrl::releaseHomeCtrl();

    struct Case {
        int secondsLeft;
        int level;
        bool box;
    };
    // Level 1 below the top level 3 opens the box; under construction, or at
    // the top level, only the menu opens.
    const Case kCases[] = {{0, 1, true}, {40, 1, false}, {0, 3, false}};
    // A deque, because push_back leaves the addresses of earlier elements valid, and the nodes are
    // given such addresses. A growing vector would move its elements.
    std::deque<MSG_RESP_BUILDINFO_TEMP> entries;  // outlive the nodes
    for (const Case& c : kCases) {
        HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
        home->addBuilding(Kv2Build::createBuilding(7));
        // Seconds left come first, then index 12 and type 4, with the level last. The cast is
        // needed because braces do not allow narrowing a runtime int to int8_t.
        entries.push_back({c.secondsLeft, 5, 6, 12, 4, static_cast<int8_t>(c.level)});
        Kv2Build* centre = Kv2Build::createWithData(engine::Vec2(), &entries.back());
        home->addBuilding(centre);
        // A dialog left from the previous round would be found by upgradeDialog() and taken for
        // the result of this one.
        closeUpgradeDialogs();
        engine::Log::clear();
        // The task screens' shortcut reaches the HUD.
        TaskUI_ShowLevelUpResourceCenter();
        EXPECT_EQ(home->getCurrentBuild(), centre) << c.secondsLeft << "/" << c.level;
        EXPECT_TRUE(popup->isShown());
        const int shownIndex = popup->getBuildingInfo().index;
        EXPECT_EQ(shownIndex, 12);
        EXPECT_EQ(hud->getMainPopPanelStatus(), 0x1111);  // the pop-up menu is covered, its bit kept
        EXPECT_FALSE(menu->isShowed());
        // The resource centre's own upgrade dialog, filled for its next level.
        BuildUpgradeInfo* dialog = upgradeDialog();
        EXPECT_EQ(dialog != nullptr, c.box) << c.secondsLeft << "/" << c.level;
        if (dialog) {
            EXPECT_EQ(dialog->getZOrder(), 100);
            ASSERT_NE(dialog->getNameLabel(), nullptr);
            EXPECT_EQ(dialog->getNameLabel()->getString(), "Store");
            EXPECT_TRUE(dialog->canUpgrade());
        }
        // Tells the two refusals apart: level 3 of 3 is reported as the top level, while the
        // building with 40 seconds left is refused without that message.
        EXPECT_EQ(engine::Log::contains("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building 12 is at its top level"),
                  c.level == 3);
        hud->hideButtonsOnly(true);
        // 0.3 s covers the 0.2 s restore delay, so the pop-up menu is back for the next round,
        // which again expects its bit in 0x1111.
        stepFor(0.3f);
        HomeCtrl::releaseHomeCtrl();
    }
    // One call for each of the three cases. The calls in the first part went straight to the HUD
    // and are not counted here.
    EXPECT_EQ(TaskUI_GetHudCallCount(kTaskUIHudLevelUpResourceCenter), 3);

    // A type without "MaxLevel" gets no box.
    closeUpgradeDialogs();
    // Set directly on the menu, with type 9, for which the building table has no row.
    popup->setBuildingInfo(MSG_RESP_BUILDINFO_TEMP{0, 1, 1, 3, 9, 0});
    popup->showUpgradBoxOnUserPlanet();
    EXPECT_EQ(upgradeDialog(), nullptr);
    EXPECT_TRUE(engine::Log::contains("BuildingPopupMenu::showUpgradBoxOnUserPlanet() building type 9 has no MaxLevel"));
}

TEST_F(MainHudPanelsTest, MailButtonOpensTheOrdinaryMailPage) {
    hud->setUIMode(0);
    frame();
    tap("101/17");
    ASSERT_EQ(hud->getCurrentDialogID(), 7u);
    auto* mail = dynamic_cast<EmailListDialog*>(hud->getCurrentDialog());
    ASSERT_NE(mail, nullptr);
    ASSERT_NE(mail->getTabList(), nullptr);
    EXPECT_EQ(mail->getTabList()->getSelectedID(), EmailListDialog::kTabCommon);
    ASSERT_NE(mail->getCommonPage(), nullptr);
    EXPECT_TRUE(mail->getCommonPage()->isVisible());
    // The other pages (not built yet, or hidden).
    for (const char* other : {"3/1", "3/2", "3/4"}) {
        engine::Node* page = mail->FindControl(other);
        // Both states are accepted: a page may not have been made yet, or may exist and be hidden.
        EXPECT_TRUE(page == nullptr || !page->isVisible()) << other;
    }
    hud->hideDialog();
}

// No type is probed here, so the real dialogs open and can be checked by class and not by id
// alone.
TEST_F(MainHudPanelsTest, HudButtonsOpenTheGamesOwnScreens) {
    hud->setUIMode(0);
    frame();
    auto frames = [](int n) {
        for (int i = 0; i < n; ++i) frame();
    };
    struct Case {
        const char* key;
        unsigned type;
        bool (*is)(engine::Node*);
    };
    const Case kCases[] = {{"103/15", 64, &is<SMallUI>},      {"103/16", 64, &is<SMallUI>},
                           {"103/14", 76, &is<DoingsMainUI>}, {"103/17", 79, &is<TaskMainUI>},
                           {"12/1", 85, &is<VIPUI>},          {"101/17", 7, &is<EmailListDialog>}};
    for (const Case& c : kCases) {
        tap(c.key);
        frames(2);
        EXPECT_EQ(hud->getCurrentDialogID(), c.type) << c.key;
        engine::Node* dialog = hud->getCurrentDialog();
        // With no dialog open the check gives false, so the case fails with its key and nothing is
        // dereferenced.
        EXPECT_TRUE(c.is(dialog)) << c.key;
        // Built from its layout.
        EXPECT_TRUE(dialog != nullptr && dialog->getChildrenCount() > 0) << c.key;
        hud->hideDialog();
        // Frames for the closed dialog to go away, so that the next tap meets the HUD's button
        // again.
        frames(30);
    }
    tap("103/17");
    frames(2);
    auto* tasks = dynamic_cast<TaskMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(tasks, nullptr);
    // Opens the dialog a second time to see which page the button asks for, not just which class
    // it opens.
    EXPECT_EQ(tasks->getCurrentPage(), 2);  // the quests
    hud->hideDialog();
    frames(30);
    tap("103/14");
    frames(2);
    auto* doings = dynamic_cast<DoingsMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(doings, nullptr);
    EXPECT_EQ(doings->getStartPage(), DoingsMainUI::kPageEvents);
    hud->hideDialog();
}

TEST_F(MainHudPanelsTest, PopupMenuButtonsOpenTheGamesOwnScreens) {
    hud->setUIMode(0);
    frame();
    ASSERT_NE(menu, nullptr);
    // The menu button is a toggle, so the loop must start with the menu closed. If it were open,
    // the first tap would close it.
    if (menu->isShowed()) {
        tap("201/104/10");
        stepFor(0.5f);
    }
    struct Case {
        int button;
        unsigned type;
        bool (*is)(engine::Node*);
    };
    // Commanders, fleets, item bag, friends, rankings, settings.
    const Case kCases[] = {{0, 19, &is<CommanderListPage>}, {1, 15, &is<FleetMainUI>},
                           {2, 63, &is<SItemUIInfoUI>},     {3, 11, &is<SFriendDialog>},
                           {4, 39, &is<RankDialog>},        {5, 14, &is<SettingDialog>}};
    for (const Case& c : kCases) {
        tap("201/104/10");  // the menu button opens the pop-up menu
        stepFor(0.5f);
        ASSERT_TRUE(menu->isShowed()) << c.button;
        ASSERT_NE(menu->getButton(c.button), nullptr) << c.button;
        // Fatal, as are the checks before it: after a missed button the open and closed states
        // would no longer match the toggling below.
        ASSERT_TRUE(layouttouch::tapNode(menu->getButton(c.button))) << c.button;
        stepFor(0.1f);
        EXPECT_EQ(hud->getCurrentDialogID(), c.type) << c.button;
        EXPECT_TRUE(c.is(hud->getCurrentDialog())) << c.button;
        hud->hideDialog();
        stepFor(0.5f);
        // The menu may be open again once the dialog is hidden. It is closed here so that the tap
        // at the start of the next round opens it.
        if (menu->isShowed()) {
            tap("201/104/10");
            stepFor(0.5f);
        }
    }
}
