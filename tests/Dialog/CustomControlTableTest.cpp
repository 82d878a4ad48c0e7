// The element names registered with the application object: the name list,
// first registration wins, unregistering, elements without a built control
// and a missing required attribute, all through the real layout loader.
#include <set>
#include <string>
#include <vector>

#include "Common/LayoutTestSupport.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/Log.h"

namespace {

int g_destroyed = 0;

class DoomedFactory : public CustomControlFactory {
public:
    ~DoomedFactory() override { ++g_destroyed; }
    engine::Node* createControl(int, AttributeMap&) override { return engine::Node::create(); }
};

const std::set<std::string> kNames = {
    "ChatInputBar",     "ChatMsgContPanel",  "ChatUI",         "ScienceItem",
    "SDialogBack",      "ShipChooseList",    "CommanderMetaItem", "CommanderCardBuyItem",
    "ApronPanel",       "ApronButton",       "CommanderGetCard", "FleetChooseCommander",
    "FleetListPage",    "CashButton",        "MenuButton",     "MenuUI",
    "DailyChestItem",   "QuestListItem",     "ComposeEmailDialog", "LevelUpCommanderItem",
    "SwitchButton",     "CashUI",            "ArcSlider",      "SPopupDialog",
    "LevelUpCommander", "SShipShipUI",       "FriendGamePage", "FriendFaceBookPage",
    "FriendSearchPage", "FriendAuthPage",    "EmailCommonPage", "EmailAttackPage",
    "EmailDefendPage",  "SSpaceportMapView", "BuildSpaceBuildingItem", "RankCupPage",
    "GameSettingPage",  "GameHelpPage",      "STradingUIBlackMarketPage"};

class CustomControlTableTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        RegisterCustomControl();
        engine::Log::clear();
    }
    void TearDown() override {
        RegisterCustomControl();  // whatever a case removed
        LayoutTest::TearDown();
    }
    static engine::Node* load(const std::string& body) {
        layouttest::installPack({{"xml/UI/Dialog/Test/Custom.xml", "<TestNode>" + body + "</TestNode>"}});
        LayoutManager::shareLayoutManager()->Removecache();
        return LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Custom.xml", -75);
    }
};

}  // namespace

TEST_F(CustomControlTableTest, RowsGiveTheThirtyNineNamesAllRegistered) {
    ASSERT_EQ(CustomControlTable::rowCount(), 39u);  // one row a name
    std::set<std::string> names;
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i) names.insert(CustomControlTable::rows()[i].name);
    EXPECT_EQ(names, kNames);
    ASSERT_EQ(kNames.size(), 39u);
    for (const std::string& name : kNames)
        EXPECT_NE(LayoutManager::shareLayoutManager()->GetControlFactory(name), nullptr) << name;
    EXPECT_EQ(LayoutManager::shareLayoutManager()->GetControlFactory("FaceUI"), nullptr);
}

TEST_F(CustomControlTableTest, SecondRegistrationOfANameIsRefusedAndDestroyed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    CustomControlFactory* first = lm->GetControlFactory("ChatInputBar");
    ASSERT_NE(first, nullptr);
    g_destroyed = 0;
    lm->RegisterControlFactory("ChatInputBar", new DoomedFactory());
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(lm->GetControlFactory("ChatInputBar"), first);

    // Registering the whole table again replaces none of the factories.
    CustomControlFactory* slider = lm->GetControlFactory("ArcSlider");
    CustomControlFactory* back = lm->GetControlFactory("SDialogBack");
    RegisterCustomControl();
    EXPECT_EQ(lm->GetControlFactory("ChatInputBar"), first);
    EXPECT_EQ(lm->GetControlFactory("ArcSlider"), slider);
    EXPECT_EQ(lm->GetControlFactory("SDialogBack"), back);
}

TEST_F(CustomControlTableTest, UnregisteringRemovesEveryNameAndRegisteringRestoresThem) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    UnRegisterCustomControl();
    for (const std::string& name : kNames) EXPECT_EQ(lm->GetControlFactory(name), nullptr) << name;
    UnRegisterCustomControl();  // nothing left: nothing happens
    lm->UnRegisterControlFactory("NeverRegistered");
    EXPECT_NE(lm->GetControlFactory("TestNode"), nullptr);  // other names stay
    RegisterCustomControl();
    for (const std::string& name : kNames) EXPECT_NE(lm->GetControlFactory(name), nullptr) << name;
}

TEST_F(CustomControlTableTest, ElementsWithoutControlOrRequiredAttributeBuildNothing) {
    struct Case {
        std::string element;
        std::string log;
    };
    std::vector<Case> cases = {
        {"<ChatMsgContPanel ID=\"1\" SizeX=\"100\"/>",
         "ChatMsgContPanelFactory::createControl() no SizeX and SizeY: no panel"},
        {"<DailyChestItem ID=\"1\"><TestNode ID=\"7\"/></DailyChestItem>",
         "DailyChestItemFactory::createControl() no AwardID"},
    };
    // A row whose control is not built yet, while there is one.
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i) {
        const CustomControlRow& row = CustomControlTable::rows()[i];
        if (row.make) continue;
        cases.push_back({std::string("<") + row.name + " ID=\"1\"/>",
                         std::string("PendingControlFactory::createControl() no control for \"") + row.name + "\" yet"});
        break;
    }
    for (const Case& c : cases) {
        engine::Log::clear();
        engine::Node* root = load(c.element + "<TestNode ID=\"2\"/>");
        ASSERT_NE(root, nullptr) << c.element;
        ASSERT_EQ(root->getChildrenCount(), 1u) << c.element;
        EXPECT_EQ(root->getChildren()[0]->getTag(), 2) << c.element;
        EXPECT_TRUE(engine::Log::contains(c.log)) << c.element;
    }
}
