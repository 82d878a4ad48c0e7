// The upgrade dialogs, their unlock lists and the level popup on the HUD,
// from the project's layouts: the next level's texts, costs and their
// places, the requirements and what they allow, the refusal toast, the
// buildings a city-centre level adds, the blueprints of the research
// centre, and the one level popup at a time.
#include <gtest/gtest.h>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconNumber.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "Home/HomeBarTestSupport.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Home/BuildUpgradeInfo.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Home/ShipUnlockInfoItem.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"

using homebar::entry;

namespace {

const engine::Color3B kGreen{0, 255, 0};
const engine::Color3B kRed{255, 0, 0};

class BuildUpgradeInfoTest : public homebar::HomeBarTest {
protected:
    void SetUp() override {
        HomeBarTest::SetUp();
        dialogtest::addFrame("probe_big.png", 388, 226);
        dialogtest::addFrame("probe_small.png", 100, 100);
        dialogtest::addFrame("probe_400.png", 400, 300);
    }
    // The city centre's rows replaced; 50 a probe of requirements, costs and
    // pictures; 14 opened by the centre's level 3.
    void extendTable(std::string& table) override {
        const std::string centre = "<Row BuildingID=\"0\" BuildingName=\"Civic Center\" MaxLevel=\"4\" "
                                   "BuildingClass=\"0\" pos=\"1200,900\" IconScale=\"0.6\">\n" +
                                   centreLevels() + "    </Row>";
        const std::string head = "<Row BuildingID=\"0\"";
        const std::string tail = "</Row>";
        for (size_t at = table.find(head); at != std::string::npos; at = table.find(head, at + centre.size())) {
            const size_t end = table.find(tail, at);
            ASSERT_NE(end, std::string::npos);
            table.replace(at, end + tail.size() - at, centre);
        }
        table.insert(table.rfind("</Building>"),
                     "    <Row BuildingID=\"50\" BuildingName=\"Probe\" MaxLevel=\"3\" BuildingClass=\"9\">\n"
                     "        <Level LevelID=\"0\" ImageName=\"probe_small\"/>\n"
                     "        <Level LevelID=\"1\" ImageName=\"probe_big\" Time=\"3700\" CostMetal=\"100\" "
                     "Dependbuilding=\"0:2;zz;4:0\"/>\n"
                     "        <Level LevelID=\"2\" ImageName=\"probe_small\" CostMetal=\"100\" CostHelium_3=\"50\" "
                     "Dependbuilding=\"bad;0:0\"/>\n"
                     "        <Level LevelID=\"3\" ImageName=\"probe_small\"/>\n    </Row>\n"
                     "    <Row BuildingID=\"14\" BuildingName=\"Radar\" MaxLevel=\"2\" BuildingClass=\"9\" "
                     "IconScale=\"0.5\" Comment1=\"Sees fleets.\">\n"
                     "        <Level LevelID=\"0\" ImageName=\"probe_400\" Dependbuilding=\"5:1;0:3\"/>\n    </Row>\n");
    }
    static std::string centreLevels() {
        const struct {
            const char* house;
            const char* he3;
            const char* need;
        } kLevels[] = {{"2", "0", ""}, {"4", "1", "4"}, {"4", "3", ""}, {"4", "3", ""}, {"5", "3", ""}};
        std::string rows;
        for (int l = 0; l < 5; ++l)
            rows += "        <Level LevelID=\"" + std::to_string(l) + "\" ImageName=\"probe_small\" HouseNum=\"" +
                    kLevels[l].house + "\" He3ResourcesNum=\"" + kLevels[l].he3 + "\" MetalResourcesNum=\"1\"" +
                    (*kLevels[l].need ? std::string(" NeedLV=\"") + kLevels[l].need + "\"" : "") + "/>\n";
        return rows;
    }
    template <class T>
    T* open() {
        T* d = T::create();
        if (d) hud->addChild(d, 100);
        return d;
    }
    // The unlock list as {type, label}, after a frame has drawn its rows.
    std::vector<std::pair<int, std::string>> unlocks(BuildUpgradeInfoMain* d) {
        stepFor(0.5f);
        std::vector<std::pair<int, std::string>> out;
        for (SScale9Button* b : d->getUnlockList()->getButtons()) {
            auto* item = dynamic_cast<BuildUpgradeInfoItem*>(b);
            out.emplace_back(b->getTag(), item && item->getLabel() ? item->getLabel()->getString() : "?");
        }
        return out;
    }
};

TEST_F(BuildUpgradeInfoTest, NextLevelRequirementsCostsAndTheConfirm) {
    struct Case {
        std::vector<MSG_RESP_BUILDINFO_TEMP> list;
        int level;
        bool allowed;
        std::string requirements;
    };
    const Case kCases[] = {
        // The centre at level 2 meets the first; no store: the last is unmet.
        {{entry(0, 1, 2)}, 0, false,
         "Requires: " + ZurEvadi::addColorTag("Civic Center Lv 3,", kGreen) +
             ZurEvadi::addColorTag("Resource Center Lv 1<br/>", kRed)},
        {{entry(0, 1, 2), entry(4, 2, 0)}, 0, true,
         "Requires: " + ZurEvadi::addColorTag("Civic Center Lv 3,", kGreen) +
             ZurEvadi::addColorTag("Resource Center Lv 1<br/>", kGreen)},
        {{entry(0, 1, 1)}, 0, false,
         "Requires: " + ZurEvadi::addColorTag("Civic Center Lv 3,", kRed) +
             ZurEvadi::addColorTag("Resource Center Lv 1<br/>", kRed)},
        // A first element that does not split: no prefix for the next one.
        {{entry(0, 1, 0)}, 1, true, ZurEvadi::addColorTag("Civic Center Lv 1<br/>", kGreen)},
    };
    for (const Case& c : kCases) {
        store(c.list);
        BuildUpgradeInfo* d = open<BuildUpgradeInfo>();
        ASSERT_NE(d, nullptr);
        d->setIDLevel(50, c.level);
        const std::string what = c.requirements;
        EXPECT_EQ(d->getLevelTitle()->getString(), "Upgrade to level " + std::to_string(c.level + 2)) << what;
        EXPECT_EQ(d->getNameLabel()->getString(), "Probe") << what;
        EXPECT_EQ(d->getDescription()->getString(), hub->GetBulidInfoCtrl()->GetBuildComment(50, c.level, true) + c.requirements);
        EXPECT_EQ(d->canUpgrade(), c.allowed) << what;
        EXPECT_EQ(d->getConfirmButton()->getEnabled(), c.allowed) << what;
        d->DestroySelf();
    }

    // Costs: one shown in the middle, two at the markers, none at the top level.
    store({entry(0, 1, 5), entry(4, 2, 0)});
    setResources(100000, 100000, 10);
    struct Costs {
        int level;
        std::vector<bool> shown;
        std::vector<int> places;  // cost position of each shown slot
    };
    for (const Costs& c : {Costs{0, {true, false, false}, {1}}, Costs{1, {true, true, false}, {3, 4}},
                           Costs{2, {false, false, false}, {}}}) {
        BuildUpgradeInfo* d = open<BuildUpgradeInfo>();
        ASSERT_NE(d, nullptr);
        d->setIDLevel(50, c.level);
        size_t k = 0;
        for (int slot = 0; slot < 3; ++slot) {
            SIconNumber* cost = d->getCost(slot);
            ASSERT_NE(cost, nullptr);
            EXPECT_EQ(cost->isVisible(), c.shown[slot]) << c.level << "/" << slot;
            if (!c.shown[slot]) continue;
            EXPECT_EQ(cost->getPosition(), d->getCostPositions()[c.places[k++]]) << c.level << "/" << slot;
            // Metal short (10 held), He3 held.
            const engine::Color3B want = slot == 0 ? kRed : kGreen;
            EXPECT_EQ(cost->getNumberColor().r, want.r) << c.level << "/" << slot;
            EXPECT_EQ(cost->getNumberColor().g, want.g) << c.level << "/" << slot;
        }
        d->DestroySelf();
    }
}

TEST_F(BuildUpgradeInfoTest, AtTheTopLevelTheConfirmToastsTheRefusalAndTheDialogStays) {
    store({entry(0, 1, 5), entry(4, 2, 0), entry(50, 3, 3)});
    BuildUpgradeInfo* d = open<BuildUpgradeInfo>();
    ASSERT_NE(d, nullptr);
    int confirmed = 0;
    struct Target : engine::Object {
        int* n = nullptr;
        void hit(engine::Node*, void*) { ++*n; }
    };
    Target* target = new Target();
    target->n = &confirmed;
    d->setConfirmTapFunc(target, static_cast<engine::CallNDFn>(&Target::hit));
    d->setIDLevel(50, 3);
    EXPECT_EQ(d->getLevelTitle()->getString(), "Upgrade to level 4");
    EXPECT_FALSE(d->getConfirmButton()->getEnabled());
    stepFor(0.5f);
    boxplacement::expectPlaced(d, "upgrade dialog");
    ASSERT_TRUE(layouttouch::tapNode(d->getConfirmButton()));
    EXPECT_EQ(Alert::getInstance()->getText(), "The requirements for this upgrade are not met.");
    EXPECT_EQ(confirmed, 0);
    stepFor(1.f);
    EXPECT_EQ(d->getParent(), hud);
    // Below the top with every requirement met: the opener is called, the dialog closes.
    d->setIDLevel(50, 1);
    ASSERT_TRUE(d->canUpgrade());
    ASSERT_TRUE(layouttouch::tapNode(d->getConfirmButton()));
    EXPECT_EQ(confirmed, 1);
    stepFor(1.f);
    bool onHud = false;
    for (engine::Node* c : hud->getChildren()) onHud = onHud || c == d;
    EXPECT_FALSE(onHud);
    target->release();
}

TEST_F(BuildUpgradeInfoTest, IconsAreFittedToTheirBoxes) {
    store({entry(0, 1, 5)});
    BuildUpgradeInfo* d = open<BuildUpgradeInfo>();
    ASSERT_NE(d, nullptr);
    d->setIDLevel(50, 0);  // next level 1: 388 x 226 in 194 x 226
    EXPECT_FLOAT_EQ(d->getIcon()->getScale(), 0.5f);
    d->DestroySelf();
    d = open<BuildUpgradeInfo>();
    d->setIDLevel(50, 1);  // 100 x 100
    EXPECT_FLOAT_EQ(d->getIcon()->getScale(), 1.f);
    d->DestroySelf();
}

TEST_F(BuildUpgradeInfoTest, PlayerLevelRequirementOfTheCityCentre) {
    store({entry(0, 1, 0)});
    for (int player : {3, 4}) {
        hub->getPlayerResourceInfo()->level = player;
        BuildUpgradeInfoMain* d = open<BuildUpgradeInfoMain>();
        ASSERT_NE(d, nullptr);
        d->setIDLevel(0, 0);
        const std::string line = ZurEvadi::addColorTag("Commander level 5", player >= 4 ? kGreen : kRed);
        const std::string list = ZurEvadi::addColorTag("Requires: ", engine::Color3B{6, 246, 255}) + line;
        EXPECT_EQ(d->getRequirementLabel()->getString(), list) << player;
        EXPECT_EQ(d->getDescription()->getString(), hub->GetBulidInfoCtrl()->GetBuildComment(0, 0, true) + list);
        EXPECT_EQ(d->getConfirmButton()->getEnabled(), player >= 4) << player;
        EXPECT_EQ(d->getNameLabel()->getString(), "Civic Center");
        d->DestroySelf();
    }
}

TEST_F(BuildUpgradeInfoTest, CityCentreLevelsListWhatTheyAdd) {
    store({entry(0, 1, 0)});
    hub->getPlayerResourceInfo()->level = 10;
    const std::string isNew = "New";
    struct Case {
        int level;
        std::vector<std::pair<int, std::string>> items;
    };
    const Case kCases[] = {
        // He3 0 -> 1 is new; houses 2 -> 4; the hall wants the centre at level 1.
        {0, {{1, isNew}, {3, "X2"}, {5, isNew}}},
        {1, {{1, "X2"}}},              // He3 1 -> 3
        {2, {{14, isNew}}},            // the radar wants the centre at level 3
        // The top level: what it added over the one before; the research
        // centre wants the centre at level 4 (besides other pieces).
        {4, {{3, "X1"}, {10, isNew}}},
    };
    for (const Case& c : kCases) {
        BuildUpgradeInfoMain* d = open<BuildUpgradeInfoMain>();
        ASSERT_NE(d, nullptr);
        d->setIDLevel(0, c.level);
        EXPECT_EQ(unlocks(d), c.items) << c.level;
        EXPECT_EQ(d->getConfirmButton()->getEnabled(), c.level != 4) << c.level;
        d->DestroySelf();
    }
    // A row's icon: its level-0 picture at the unlocked type's own scale.
    BuildUpgradeInfoMain* d = open<BuildUpgradeInfoMain>();
    d->setIDLevel(0, 2);
    stepFor(0.5f);
    auto* radar = dynamic_cast<BuildUpgradeInfoItem*>(d->getUnlockList()->GetButtonByTag(14));
    ASSERT_NE(radar, nullptr);
    ASSERT_NE(radar->getIcon(), nullptr);
    EXPECT_FLOAT_EQ(radar->getIcon()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(radar->getIcon()->getContentSize().width, 400.f);

    // Its tap opens the radar's level popup on the HUD at z 111, over the dialog.
    ASSERT_TRUE(layouttouch::tapReaches(radar));
    BuildLevelInfoUI* popup = BuildLevelInfoUI::getInstance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), hud);
    EXPECT_EQ(popup->getZOrder(), 111);
    EXPECT_EQ(popup->getID(), 14);
    EXPECT_EQ(popup->getLevel(), 1);
    EXPECT_EQ(popup->getLevelText()->getString(), "Radar Lv 1");
    const std::string comment = hub->GetBulidInfoCtrl()->GetBuildComment(14, 0, false);
    EXPECT_EQ(popup->getCommentLabel()->getString(),
              "<font color='#FFFFFF'>Sees fleets.</font><br><font color='#00FF00'>" + comment + "</font>");
    EXPECT_EQ(popup->getBaseCommentLabel()->getString(), "");
    // 400 x 300 at scale 1.0 in 204 x 294.
    EXPECT_FLOAT_EQ(popup->getIcon()->getScale(), 0.51f);
    EXPECT_EQ(d->getParent(), hud);
}

TEST_F(BuildUpgradeInfoTest, ResearchCentreListsTheBlueprintsOfItsNextLevelATapOpensTheViewer) {
    store({entry(0, 1, 10), entry(4, 2, 5)});
    hub->GetShipInfoCtrl()->Init();  // the blueprints by research-centre level
    BuildUpgradeInfo* d = open<BuildUpgradeInfo>();
    ASSERT_NE(d, nullptr);
    d->setIDLevel(10, 0);
    ASSERT_NE(d->getShipList(), nullptr);
    EXPECT_TRUE(d->getShipList()->isVisible());
    EXPECT_TRUE(d->getShipCaption()->isVisible());
    // Level 1 opens the Lancer and the Bastion, a capital ship.
    ASSERT_EQ(d->getShipList()->count(), 2);
    SScale9Button* ship = d->getShipList()->getButtons()[0];
    EXPECT_EQ(ship->getTag(), 1001);
    ASSERT_NE(dynamic_cast<ShipUnlockInfoItem*>(ship), nullptr);
    EXPECT_EQ(dynamic_cast<ShipUnlockInfoItem*>(ship)->getShipBodyId(), 1101);
    SScale9Button* capital = d->getShipList()->getButtons()[1];
    EXPECT_EQ(capital->getTag(), 1051);
    ASSERT_NE(dynamic_cast<ShipUnlockInfoItem*>(capital), nullptr);
    EXPECT_EQ(dynamic_cast<ShipUnlockInfoItem*>(capital)->getShipBodyId(), 1301);
    stepFor(0.5f);
    d->retain();  // held to see that it left
    ASSERT_TRUE(layouttouch::tapReaches(ship));
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isModelMode());
    EXPECT_EQ(viewer->getModelId(), 1001);
    EXPECT_TRUE(viewer->isWithTechnology());
    EXPECT_EQ(d->getParent(), nullptr);  // at once, without the closing slide
    d->release();

    // At its top level: the list is emptied.
    d = open<BuildUpgradeInfo>();
    d->setIDLevel(10, 5);
    EXPECT_EQ(d->getShipList()->count(), 0);
    d->DestroySelf();
    // Another type hides the caption and the list.
    d = open<BuildUpgradeInfo>();
    d->setIDLevel(50, 0);
    EXPECT_FALSE(d->getShipList()->isVisible());
    EXPECT_FALSE(d->getShipCaption()->isVisible());
    // Resource buildings only take the resource fill.
    d->setResBuildingIDLevel(7, 50, 1);
    EXPECT_EQ(d->getLevelTitle()->getString(), "Upgrade to level 2");
    d->DestroySelf();
}

TEST_F(BuildUpgradeInfoTest, OneLevelPopupAtATimeAndNoneLeftDanglingWhenItsParentGoes) {
    BuildLevelInfoUI* first = BuildLevelInfoUI::create();
    ASSERT_NE(first, nullptr);
    first->setIconNameAndScale("probe_small.png", 0.8f);
    first->setTitle("Store");
    first->setLevel(3);
    first->setBaseComment("below");
    hud->addChild(first, 111);
    frame();
    EXPECT_EQ(first->getLevelText()->getString(), "Store Lv 3");
    EXPECT_FLOAT_EQ(first->getIcon()->getScale(), 0.8f);  // 100 x 100 fits: the asked scale
    EXPECT_EQ(first->getBaseCommentLabel()->getString(), "below");
    first->retain();
    BuildLevelInfoUI* second = BuildLevelInfoUI::create();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(BuildLevelInfoUI::getInstance(), second);
    first->release();

    // Removed with its parent's cleanup: the pointer forgets it, the next create is clean.
    engine::Node* holder = engine::Node::create();
    hud->addChild(holder);
    holder->addChild(second);
    frame();
    hud->removeChild(holder, true);
    frame();
    EXPECT_EQ(BuildLevelInfoUI::getInstance(), nullptr);
    BuildLevelInfoUI* third = BuildLevelInfoUI::create();
    ASSERT_NE(third, nullptr);
    hud->addChild(third, 111);
    frame();
    boxplacement::expectPlaced(third, "level popup", true);
    // Its frame's close slides it out and removes it.
    auto* frame = dynamic_cast<SPopupDialog*>(third->getLayoutRoot());
    ASSERT_NE(frame, nullptr);
    stepFor(0.7f);  // opened
    engine::WeakRef<BuildLevelInfoUI> closed(third);
    ASSERT_TRUE(layouttouch::tapReaches(frame->getCloseButton()));
    stepFor(1.f);
    EXPECT_EQ(BuildLevelInfoUI::getInstance(), nullptr);
    EXPECT_FALSE(closed);
}

}  // namespace
