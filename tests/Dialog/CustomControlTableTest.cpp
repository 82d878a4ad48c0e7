// The element names registered with the application object: the name list,
// first registration wins, unregistering, every row building its control and
// a missing required attribute, all through the real layout loader.
#include <set>
#include <string>
#include <vector>

#include "Common/LayoutTestSupport.h"
#include "DataCtrl/PackFixture.h"
#include "UI/Chat/ChatInputBar.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Rank/RankCupPage.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/Ships/SShipShipUI.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "UI/ForceUI/ApronButton.h"
#include "UI/ForceUI/ApronPanel.h"
#include "UI/ForceUI/CommanderCardBuyItem.h"
#include "UI/ForceUI/CommanderGetCard.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetListPage.h"
#include "UI/ForceUI/ShipChooseList.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Friend/FriendFaceBookPage.h"
#include "UI/Friend/FriendGamePage.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Home/BuildSpaceBuildingItem.h"
#include "UI/Mail/ComposeEmailDialog.h"
#include "UI/Mail/EmailAttackPage.h"
#include "UI/Mail/EmailCommonPage.h"
#include "UI/Mail/EmailDefendPage.h"
#include "UI/Main/CashButton.h"
#include "UI/Main/CashUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/GameHelpPage.h"
#include "UI/Main/GameSettingPage.h"
#include "UI/Main/MenuButton.h"
#include "UI/Main/MenuUI.h"
#include "UI/Main/SwitchButton.h"
#include "UI/MergeCenter/LevelUpCommander.h"
#include "UI/MergeCenter/LevelUpCommanderItem.h"
#include "UI/ShipRD/SScienceItem.h"
#include "UI/TaskUI/DailyChestItem.h"
#include "UI/TaskUI/QuestListItem.h"
#include "engine/Log.h"
#include "support/RootFrames.h"

namespace {

// Counts destroyed DoomedFactory objects. It lives outside the class because the object is already
// gone when the test asks. A test sets it to 0 before use.
int g_destroyed = 0;

// A factory that reports its own end, which makes visible what the layout manager does with one it
// refuses. Its createControl only has to exist, and gives a plain node.
class DoomedFactory : public CustomControlFactory {
public:
    ~DoomedFactory() override { ++g_destroyed; }
    engine::Node* createControl(int, AttributeMap&) override { return engine::Node::create(); }
};

// Written out by hand and not taken from the table, so that the two can be compared. A name added
// to or dropped from the table has to be changed here too, along with the count of 39 and, for a
// new name, the list in EveryRowBuildsItsControl.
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

// Starts each test with the whole table registered and an empty log, and registers again
// afterwards. The repeat is harmless for names still present, because a second registration is
// refused.
class CustomControlTableTest : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        RegisterCustomControl();
        // Cleared after registering, so that log checks do not match anything registration wrote.
        engine::Log::clear();
    }
    void TearDown() override {
        RegisterCustomControl();  // whatever a case removed
        LayoutTest::TearDown();
    }
    // Puts the given elements inside one TestNode, installs that as the layout and loads it. What
    // the elements build is then found among the children of the returned node.
    static engine::Node* load(const std::string& body) {
        layouttest::installPack({{"xml/UI/Dialog/Test/Custom.xml", "<TestNode>" + body + "</TestNode>"}});
        // The path is the same in each call, so a cached layout would hide the text just
        // installed.
        LayoutManager::shareLayoutManager()->Removecache();
        return LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Custom.xml", -75);
    }
};

}  // namespace

TEST_F(CustomControlTableTest, RowsGiveTheThirtyNineNamesAllRegistered) {
    // The count is needed beside the set comparison below: a set swallows duplicates, so a name
    // listed twice in the table would otherwise go unseen.
    ASSERT_EQ(CustomControlTable::rowCount(), 39u);  // one row a name
    std::set<std::string> names;
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i) names.insert(CustomControlTable::rows()[i].name);
    EXPECT_EQ(names, kNames);
    ASSERT_EQ(kNames.size(), 39u);
    for (const std::string& name : kNames)
        EXPECT_NE(LayoutManager::shareLayoutManager()->GetControlFactory(name), nullptr) << name;
    // A name outside the table gives null, which shows that the lookups above can fail at all.
    EXPECT_EQ(LayoutManager::shareLayoutManager()->GetControlFactory("FaceUI"), nullptr);
}

TEST_F(CustomControlTableTest, SecondRegistrationOfANameIsRefusedAndDestroyed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    // Kept to compare addresses later: the same pointer means that the first factory is still the
    // one in use.
    CustomControlFactory* first = lm->GetControlFactory("ChatInputBar");
    ASSERT_NE(first, nullptr);
    g_destroyed = 0;
    // The manager takes over the object even when it refuses it, and destroys it at once. The
    // caller must neither delete it nor keep a pointer to it.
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
    // Pointers taken from GetControlFactory before this call must not be used after it, so the
    // loops below look each name up afresh.
    UnRegisterCustomControl();
    for (const std::string& name : kNames) EXPECT_EQ(lm->GetControlFactory(name), nullptr) << name;
    UnRegisterCustomControl();  // nothing left: nothing happens
    // Removing a name that was never there must pass quietly as well.
    lm->UnRegisterControlFactory("NeverRegistered");
    // TestNode is not one of the table's names, so clearing the table has to leave it in place.
    EXPECT_NE(lm->GetControlFactory("TestNode"), nullptr);  // other names stay
    RegisterCustomControl();
    for (const std::string& name : kNames) EXPECT_NE(lm->GetControlFactory(name), nullptr) << name;
}

TEST_F(CustomControlTableTest, ElementsWithoutControlOrRequiredAttributeBuildNothing) {
    struct Case {
        std::string element;
        std::string log;
    };
    // The first element has SizeX but no SizeY, as one of the two is not enough. The second has a
    // child of its own, to show that this is not built into the parent instead.
    const Case cases[] = {
        {"<ChatMsgContPanel ID=\"1\" SizeX=\"100\"/>",
         "ChatMsgContPanelFactory::createControl() no SizeX and SizeY: no panel"},
        {"<DailyChestItem ID=\"1\"><TestNode ID=\"7\"/></DailyChestItem>",
         "DailyChestItemFactory::createControl() no AwardID"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the expected line must come from this load.
        engine::Log::clear();
        // The sound element after the bad one proves that loading goes on.
        engine::Node* root = load(c.element + "<TestNode ID=\"2\"/>");
        ASSERT_NE(root, nullptr) << c.element;
        // Exactly one child may be left, the one with ID 2. Had the chest's inner node with ID 7
        // slipped through, there would be two.
        ASSERT_EQ(root->getChildrenCount(), 1u) << c.element;
        EXPECT_EQ(root->getChildren()[0]->getTag(), 2) << c.element;
        EXPECT_TRUE(engine::Log::contains(c.log)) << c.element;
    }
}

namespace {

// Turns a type check into a plain function, so that a table row can hold it as a pointer. A
// subclass of T passes too, and null gives false.
template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

}  // namespace

TEST_F(CustomControlTableTest, EveryRowBuildsItsControl) {
    // Ties an element name to the attributes it cannot do without and to the check for the
    // control's type. Rows are found by name, so their order need not follow the table's.
    struct Built {
        const char* name;
        const char* attributes;  // the required ones
        bool (*is)(engine::Node*);
    };
    const Built kBuilt[] = {
        {"ChatInputBar", "", &is<ChatInputBar>},
        {"ChatMsgContPanel", "SizeX=\"100\" SizeY=\"50\"", &is<ChatMsgContPanel>},
        {"ChatUI", "", &is<ChatUI>},
        {"ScienceItem", "", &is<SScienceItem>},
        {"SDialogBack", "", &is<SDialogBack>},
        {"ShipChooseList", "", &is<ShipChooseList>},
        {"CommanderMetaItem", "", &is<CommanderMetaItem>},
        {"CommanderCardBuyItem", "", &is<CommanderCardBuyItem>},
        {"ApronPanel", "", &is<ApronPanel>},
        {"ApronButton", "", &is<ApronButton>},
        {"CommanderGetCard", "", &is<CommanderGetCard>},
        {"FleetChooseCommander", "", &is<FleetChooseCommander>},
        {"FleetListPage", "", &is<FleetListPage>},
        {"CashButton", "Title=\"MainUI_1\"", &is<CashButton>},
        {"MenuButton", "FrameName=\"NullFrame.png\"", &is<MenuButton>},
        {"MenuUI", "", &is<MenuUI>},
        {"DailyChestItem", "AwardID=\"1\"", &is<DailyChestItem>},
        {"QuestListItem", "", &is<QuestListItem>},
        {"ComposeEmailDialog", "", &is<ComposeEmailDialog>},
        {"LevelUpCommanderItem", "", &is<LevelUpCommanderItem>},
        {"SwitchButton", "", &is<SwitchButton>},
        {"CashUI", "", &is<CashUI>},
        {"ArcSlider", "MinValue=\"1\" MaxVlaue=\"9\"", &is<ArcSlider>},
        {"SPopupDialog", "", &is<SPopupDialog>},
        {"LevelUpCommander", "", &is<LevelUpCommander>},
        {"SShipShipUI", "", &is<SShipShipUI>},
        {"FriendGamePage", "", &is<FriendGamePage>},
        {"FriendFaceBookPage", "", &is<FriendFaceBookPage>},
        {"FriendSearchPage", "", &is<FriendSearchPage>},
        {"FriendAuthPage", "", &is<FriendAuthPage>},
        {"EmailCommonPage", "", &is<EmailCommonPage>},
        {"EmailAttackPage", "", &is<EmailAttackPage>},
        {"EmailDefendPage", "", &is<EmailDefendPage>},
        {"SSpaceportMapView", "", &is<SSpaceportMapView>},
        {"BuildSpaceBuildingItem", "BuildingId=\"15\"", &is<BuildSpaceBuildingItem>},
        {"RankCupPage", "", &is<RankCupPage>},
        {"GameSettingPage", "", &is<GameSettingPage>},
        {"GameHelpPage", "", &is<GameHelpPage>},
        {"STradingUIBlackMarketPage", "", &is<STradingUIBlackMarketPage>},
    };
    // The project's own layouts, for the controls that load theirs at once,
    // and the pictures a control needs to exist.
    std::map<std::string, std::string> pack = packfixture::assetFiles();
    rootframes::addFrame("resource_bg.png", 120, 40);
    rootframes::addFrame("progbar3_bg.png", 154, 40);
    // The loop follows the registered table and not kBuilt, so a row that nobody described here is
    // noticed.
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i) {
        const std::string name = CustomControlTable::rows()[i].name;
        const Built* built = nullptr;
        for (const Built& b : kBuilt)
            if (name == b.name) built = &b;
        // Stops the test at a table row without an entry above. A new control therefore needs its
        // line in kBuilt, with any required attributes.
        ASSERT_NE(built, nullptr) << name;
        // For DailyChestItem this makes one element with ID 1 and AwardID 1 inside a TestNode.
        pack["xml/UI/Dialog/Test/Custom.xml"] =
            "<TestNode><" + name + " ID=\"1\" " + built->attributes + "/></TestNode>";
        // The order matters: the pack is written first, then the source control is released and
        // created again to work from the new pack, and the layout cache is emptied. A layout left
        // from the row before would build the wrong control.
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        engine::Node* root =
            LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Custom.xml", -75);
        ASSERT_NE(root, nullptr) << name;
        EXPECT_EQ(root->getChildrenCount(), 1u) << name;
        // The count is tested again before the first child is touched, because the expectation
        // above does not stop the test when there are no children.
        EXPECT_TRUE(root->getChildrenCount() == 1 && built->is(root->getChildren()[0])) << name;
    }
}
