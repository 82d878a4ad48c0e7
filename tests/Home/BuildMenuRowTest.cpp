// The space port's build menu row and the detail popup it opens, and the
// HUD's two tooltips: the SP timer panel and the resource panel that waits
// for the alliance record.
#include <gtest/gtest.h>

#include "Common/Controls/SButton.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconNumber.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "Home/HomeBarTestSupport.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildSpaceBuildingItem.h"
#include "UI/Home/ResourceInfoLayer.h"
#include "UI/Home/SSPTime.h"
#include "UI/Main/CashUI.h"
#include "engine/LabelTTF.h"
#include "engine/ProgramStore.h"
#include "engine/Sprite.h"
#include "engine/DrawRecorder.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

using homebar::entry;

namespace {

class BuildMenuRowTest : public homebar::HomeBarTest {
protected:
    void SetUp() override {
        HomeBarTest::SetUp();
        dialogtest::addFrame("probe_wide.png", 424, 71);
        dialogtest::addFrame("probe_fits.png", 100, 100);
        for (const char* f : {"HighlaserMc.png", "AeroliteMc0.png", "building_info.png", "hud_build_item.png",
                              "resource_metal.png", "resource_he3.png", "resource_gold.png"})
            dialogtest::addFrame(f, 40, 40);
    }
    void TearDown() override {
        // Clean-up of a popup a test left open, not a tap.
        if (BuildDetailUI* popup = BuildDetailUI::getInstance()) popup->onUIClose();
        HomeBarTest::TearDown();
    }
    // 60 costs He3 only; 61 metal and money, with a picture that fits.
    void extendTable(std::string& table) override {
        table.insert(table.rfind("</Building>"),
                     "    <Row BuildingID=\"60\" BuildingName=\"Probe Tower\" MaxLevel=\"3\" BuildingClass=\"1\" "
                     "Comment1=\"A second line.\">\n"
                     "        <Level LevelID=\"0\" ImageName=\"probe_wide\" CostHelium_3=\"500\"/>\n    </Row>\n"
                     "    <Row BuildingID=\"61\" BuildingName=\"Probe Gun\" MaxLevel=\"3\" BuildingClass=\"1\">\n"
                     "        <Level LevelID=\"0\" ImageName=\"probe_fits\" CostMetal=\"100\" CostHelium_3=\"0\" "
                     "CostFunds=\"900\"/>\n    </Row>\n");
    }
    // A row inside a holder on the HUD (a row draws only with a grandparent), drawn once.
    BuildSpaceBuildingItem* row(int type) {
        holder = engine::Node::create();
        hud->addChild(holder, 50);
        BuildSpaceBuildingItem* item = BuildSpaceBuildingItem::create(type);
        holder->addChild(item);
        item->setPosition(300, 300);
        frame();
        frame();
        return item;
    }
    static bool grey(engine::Node* node) {
        engine::ShaderProgram* effect = engine::ProgramStore::get().programForKey("GrayEffect");
        return node && effect && node->getShaderProgram() == effect;
    }

    engine::Node* holder = nullptr;
};

TEST_F(BuildMenuRowTest, RowAtItsLimitIsGreyAndDisabledItsInformationStillOpens) {
    store({entry(13, 1, 0), entry(16, 2, 0), entry(16, 3, 0)});
    BuildSpaceBuildingItem* item = row(16);
    ASSERT_NE(item->getCountLabel(), nullptr);
    EXPECT_EQ(item->getCountLabel()->getString(), "2/2");
    EXPECT_EQ(item->getCurrNum(), 2);
    EXPECT_EQ(item->getMaxNum(), 2);
    EXPECT_EQ(item->getBuildingName(), "Laser Tower");
    EXPECT_FALSE(item->isEnabled());
    EXPECT_TRUE(grey(item->getIcon()));
    EXPECT_EQ(hudtest::frameOf(item->getIcon()), "HighlaserMc.png");
    engine::Node* info = item->FindControl("3/2");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(grey(info));
    EXPECT_FLOAT_EQ(item->getContentSize().width, 168.f);

    ASSERT_TRUE(layouttouch::tapNode(info));
    ASSERT_NE(BuildDetailUI::getInstance(), nullptr);
    EXPECT_EQ(BuildDetailUI::getInstance()->getBuildingId(), 16);

    // Another owner's finished build, or an index not stored: no refresh.
    hudtest::Rec finished(1204, 16);
    finished.i64(4, hub->getPlayerRoleInfo()->homeId + 1).i32(12, 1);
    hudtest::post(1204, finished.b);
    EXPECT_FALSE(item->isDataDirty());
    finished.i64(4, hub->getPlayerRoleInfo()->homeId).i32(12, 99);
    hudtest::post(1204, finished.b);
    EXPECT_FALSE(item->isDataDirty());
    // The station's own finish marks every row.
    finished.i32(12, 1);
    hudtest::post(1204, finished.b);
    EXPECT_TRUE(item->isDataDirty());
    frame();
    EXPECT_FALSE(item->isDataDirty());
}

TEST_F(BuildMenuRowTest, CreationsOfItsTypeOrTheStationRefreshItOnlyWhileInTheScene) {
    store({entry(13, 1, 1), entry(15, 2, 0)});
    BuildSpaceBuildingItem* item = row(15);
    EXPECT_EQ(item->getCountLabel()->getString(), "1/1");
    EXPECT_EQ(item->getCostLabel()->getString(), "40");
    EXPECT_EQ(hudtest::frameOf(item->getIcon()), "AeroliteMc0.png");
    struct Case {
        int type;
        bool dirty;
    };
    for (const Case& c : {Case{16, false}, Case{15, true}, Case{13, true}}) {
        frame();
        hudtest::post(1201, hudtest::Rec(1201, 20).i32(4, c.type).b);
        EXPECT_EQ(item->isDataDirty(), c.dirty) << c.type;
    }
    hudtest::post(1201, hudtest::Rec(1201, 6).b);  // short: logged, ignored
    EXPECT_TRUE(engine::Log::contains("BuildSpaceBuildingItem::handleBuildingCreate"));

    frame();
    item->retain();
    holder->removeChild(item, false);
    hudtest::post(1201, hudtest::Rec(1201, 20).i32(4, 15).b);
    EXPECT_FALSE(item->isDataDirty());
    item->release();

    // A type outside the towers shows the empty frame.
    BuildSpaceBuildingItem* other = row(13);
    EXPECT_EQ(hudtest::frameOf(other->getIcon()), "NullFrame.png");
}

TEST_F(BuildMenuRowTest, DetailPopupFillsCostsFromTheFirstSlotAndStaysSingle) {
    setResources(800, 500, 100);  // money, He3, metal
    BuildDetailUI_Show(60);
    BuildDetailUI* popup = BuildDetailUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hud);
    EXPECT_EQ(popup->getZOrder(), 199);
    EXPECT_EQ(popup->getNameLabel()->getString(), "Probe Tower");
    EXPECT_EQ(popup->getSecondDescription()->getString(), "A second line.");
    EXPECT_EQ(popup->getDescription()->getString(), hub->GetBulidInfoCtrl()->GetBuildComment(60, 0, false));
    EXPECT_FLOAT_EQ(popup->getPicture()->getScale(), 0.5f);
    const auto& icons = popup->getCostIcons();
    ASSERT_EQ(icons.size(), 3u);
    // He3 only: the first slot, white at an amount equal to the one owned.
    EXPECT_TRUE(icons[0]->isVisible());
    EXPECT_EQ(hudtest::frameOf(icons[0]), "resource_he3.png");
    EXPECT_EQ(icons[0]->NumberLabel()->getString(), "500");
    EXPECT_EQ(icons[0]->getNumberColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(icons[1]->isVisible());
    EXPECT_FALSE(icons[2]->isVisible());

    // A second type while it is shown leaves the first.
    BuildDetailUI_Show(61);
    EXPECT_EQ(BuildDetailUI::getInstance(), popup);
    EXPECT_EQ(popup->getBuildingId(), 60);

    // Taken down by its parent: the next show makes a new one.
    hud->removeChild(popup, true);
    frame();  // the last reference goes with the step's release pool
    EXPECT_EQ(BuildDetailUI::getInstance(), nullptr);
    BuildDetailUI_Show(61);
    popup = BuildDetailUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->getPicture()->getScale(), 1.f);
    const auto& two = popup->getCostIcons();
    EXPECT_EQ(hudtest::frameOf(two[0]), "resource_metal.png");
    EXPECT_EQ(two[0]->getNumberColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(hudtest::frameOf(two[1]), "resource_gold.png");
    EXPECT_EQ(two[1]->NumberLabel()->getString(), "900");
    EXPECT_EQ(two[1]->getNumberColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(two[2]->isVisible());

    // The frame's close slides it out, takes it down and forgets it.
    auto* frame = dynamic_cast<SPopupDialog*>(popup->getLayoutRoot());
    ASSERT_NE(frame, nullptr);
    stepFor(0.7f);  // opened
    engine::WeakRef<BuildDetailUI> closed(popup);
    ASSERT_TRUE(layouttouch::tapReaches(frame->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(BuildDetailUI::getInstance(), nullptr);
    EXPECT_FALSE(closed);
    BuildDetailUI_Show(-1);  // a popup with its layout's texts
    ASSERT_NE(BuildDetailUI::getInstance(), nullptr);
    EXPECT_FALSE(BuildDetailUI::getInstance()->getCostIcons()[0]->isVisible());
}

// The space port's Meteor Launcher as its build bar shows it, with the cost
// icons at their atlas size: the name on the frame's header strip, the costs
// small beside each other below the picture, the level text of the table shown.
TEST_F(BuildMenuRowTest, DetailPopupNamesItsBuildingOnTheStripAndShowsItsLevelTextAndSmallCosts) {
    for (const char* f : {"resource_metal.png", "resource_he3.png", "resource_gold.png"})
        dialogtest::addFrame(f, 92, 92);
    dialogtest::addFrame("AeroliteMc0.png", 160, 140);
    BuildDetailUI_Show(15);
    BuildDetailUI* popup = BuildDetailUI::getInstance();
    ASSERT_NE(popup, nullptr);
    stepFor(0.7f);  // opened
    engine::DrawRecorder::get().setEnabled(true);
    engine::DrawRecorder::get().clear();
    frame();
    EXPECT_EQ(popup->getNameLabel()->getString(), "Meteor Launcher");
    boxplacement::expectTitleOnStrip(popup, "BuildDetailUI");

    // The level text: its lines drawn.
    EXPECT_NE(popup->getDescription()->getString().find("Attack"), std::string::npos);
    bool drawn = false;
    for (const engine::DrawRecord& r : engine::DrawRecorder::get().records()) {
        const engine::Node* n = r.node.get();
        for (; n && n != popup->getDescription(); n = n->getParent()) {
        }
        if (n && r.kind == "label" && !r.lines.empty()) drawn = true;
    }
    EXPECT_TRUE(drawn);

    // Costs: metal and money, each icon no taller than a line of text, none over the picture.
    const engine::Rect2 picture = boxplacement::worldRect(popup->getPicture());
    int shownIcons = 0;
    for (SIconNumber* icon : popup->getCostIcons()) {
        if (!icon->isVisible()) continue;
        ++shownIcons;
        const engine::Rect2 r = boxplacement::worldRect(icon);
        SCOPED_TRACE(hudtest::frameOf(icon));
        EXPECT_LE(r.size.height, 40.f);
        EXPECT_FALSE(boxplacement::overlap(r, picture));
    }
    EXPECT_EQ(shownIcons, 2);
    engine::DrawRecorder::get().setEnabled(false);
}

class TooltipTest : public homebar::HomeBarTest {
protected:
    SSPTime* open(int sp, int ceiling, int secondsToNext) {
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->sp = sp;
        res->spMax = ceiling;
        res->spBuyToday = 3;
        PlayerInfo* info = hub->getPlayerInfo();
        info->spSeconds = static_cast<uint16_t>(secondsToNext);
        info->spReceiptSec = engine::Clock::seconds();
        SSPTime* panel = SSPTime::createSP();
        hud->addChild(panel, 50);
        frame();
        return panel;
    }
    static std::string text(SSPTime* panel, const char* path) {
        auto* label = dynamic_cast<engine::LabelTTF*>(panel->FindControl(path));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(TooltipTest, CountsToTheNextPointAndToFullThenGainsAPoint) {
    SSPTime* panel = open(10, 12, 100);
    ASSERT_NE(panel->GetContent(), nullptr);
    EXPECT_EQ(text(panel, "8"), "00:01:40");
    EXPECT_EQ(text(panel, "9"), "00:11:16");  // 2 x 288 + 100
    EXPECT_EQ(text(panel, "7"), "3");
    stepFor(101.f);
    EXPECT_EQ(panel->getSP(), 11);
    EXPECT_GT(panel->getNextIn(), 280.f);
    EXPECT_LE(panel->getNextIn(), 288.f);

    // The close button removes it.
    panel->retain();
    ASSERT_TRUE(layouttouch::tap(panel->GetContent(), "12"));
    EXPECT_EQ(panel->getParent(), nullptr);
    panel->release();
}

TEST_F(TooltipTest, AtTheCeilingBothCountdownsReadZeroAndTheCounterStays) {
    SSPTime* panel = open(12, 12, 0);
    EXPECT_EQ(text(panel, "8"), "00:00:00");
    EXPECT_EQ(text(panel, "9"), "00:00:00");
    stepFor(600.f);
    EXPECT_EQ(panel->getSP(), 12);
    EXPECT_EQ(text(panel, "8"), "00:00:00");
    EXPECT_EQ(text(panel, "9"), "00:00:00");
}

TEST_F(TooltipTest, ResourcePanelOfAnAlliancePlayerWaitsForTheAllianceRecord) {
    setStore(0);
    // The panel's He3 figure is the int32 at byte 28 of the resource record.
    const int32_t shown = 1500;
    std::memcpy(reinterpret_cast<char*>(hub->getPlayerResourceInfo()) + 28, &shown, sizeof(shown));
    hub->getPlayerRoleInfo()->consortiaId = 31;
    CashUI* cash = CashUI::create(-64);
    ASSERT_NE(cash, nullptr);
    cash->setPosition(engine::Vec2(100, 500));
    hud->addChild(cash, 60);
    frame();
    frame();
    ResourceInfoLayer* panel = cash->getResourceInfo();
    ASSERT_NE(panel, nullptr);
    const int before = engine::Notifier::get().observerCount("1557");

    // The He3 board's tap shows the panel for kind 1.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(cash->GetContent(), "5/11"));
    EXPECT_EQ(panel->getKind(), 1);
    EXPECT_EQ(queuedWithId(1556).size(), 1u);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(panel->isVisible()) << "frame " << i;
    }
    // The request cleared the stored alliance id; a second tap still waits.
    ASSERT_TRUE(layouttouch::tap(cash->GetContent(), "5/11"));
    EXPECT_EQ(engine::Notifier::get().observerCount("1557"), before + 1);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_FALSE(panel->isVisible()) << "frame " << i;
    }
    EXPECT_EQ(panel->GetContent(), nullptr);

    hudtest::post(1557, hudtest::Rec(1557, 711).i64(4, 31).b);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(engine::Notifier::get().observerCount("1557"), before);
    frame();
    frame();
    ASSERT_NE(panel->GetContent(), nullptr);
    auto* title = dynamic_cast<engine::LabelTTF*>(panel->FindControl("1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "He3");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(panel->FindControl("2"))->getString(), "1500");
}

}  // namespace
