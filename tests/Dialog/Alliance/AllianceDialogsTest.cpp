// The alliance dialogs (50, 51) and the alliance layout elements: each
// element name builds its class from a layout; the tab dialogs open over
// other dialogs and move their tabs.
#include <cstring>
#include <functional>
#include <typeinfo>

#include "Common/Controls/SScale9RadioButtonList.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsBattlePage.h"
#include "UI/Dialog/Alliance/SCorpsCreatePage.h"
#include "UI/Dialog/Alliance/SCorpsDonateBox.h"
#include "UI/Dialog/Alliance/SCorpsInfoPage.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/Alliance/SCorpsJoinPage.h"
#include "UI/Dialog/Alliance/SCorpsMallBuyBox.h"
#include "UI/Dialog/Alliance/SCorpsMallPage.h"
#include "UI/Dialog/Alliance/SCorpsMemberPage.h"
#include "UI/Dialog/Alliance/SCorpsMoreInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsNoneUI.h"
#include "UI/Dialog/Alliance/SCorpsPirateSelectBox.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"
#include "UI/Dialog/Alliance/SCorpsResourceInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPage.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPage.h"
#include "UI/Dialog/Alliance/SCorpsSendMailBox.h"
#include "UI/Dialog/Alliance/SCorpsSettingBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUIItem.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/Alliance/SCorpsUpgradeBox.h"
#include "UI/Main/CustomControlTable.h"
#include "support/BoxPlacement.h"

namespace {

constexpr int kOther = 3;  // a dialog open before the alliance one

class AllianceDialogsTest : public dialogtest::DialogTest {
protected:
    // The element names have to be registered before a layout that uses them is loaded. The layout
    // manager is shared, so later tests register the names again; a factory offered under a taken
    // name is dropped, as a test below shows.
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCustomControl();
        dialogtest::addFrame("mail_tab_01.png", 170, 60);
        dialogtest::addFrame("mail_tab_02.png", 170, 60);
        // Dialog type 3 then builds a plain probe dialog, and each one made is listed in built.
        probeType(kOther);
    }
    // Null when the current dialog is of another class, so a check on the result also checks which
    // dialog opened.
    template <class T>
    T* current() const {
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    // Reads the control's own visible flag and not its parents'. A control that cannot be found
    // counts as not shown, so a negative check says nothing about whether the control exists.
    static bool shown(SDialogBase* d, const char* path) {
        engine::Node* n = d ? d->FindControl(path) : nullptr;
        return n && n->isVisible();
    }
};

// A factory that makes nothing and reports its own destruction. The counter belongs to the test
// and must outlive it.
struct Destroyed : CustomControlFactory {
    explicit Destroyed(int* count) : count(count) {}
    ~Destroyed() override { ++*count; }
    engine::Node* createControl(int, AttributeMap&) override { return nullptr; }
    int* count;
};

}  // namespace

// The layout holds one element of each kind, tagged 1 to 22 in the order of the table, and a 23rd
// that shows a star item's defaults. A new row in the table needs an element at the same place in
// the layout, or every later kind is compared with its neighbour.
TEST_F(AllianceDialogsTest, EveryElementNameBuildsItsClassAndLoadsItsOwnLayout) {
    // The class to cast to has to be known at compile time, so each name brings a function of its
    // own that does the cast.
    const std::pair<const char*, std::function<bool(engine::Node*)>> kinds[] = {
        {"SCorpsCreatePage", [](engine::Node* n) { return dynamic_cast<SCorpsCreatePage*>(n) != nullptr; }},
        {"SCorpsJoinPage", [](engine::Node* n) { return dynamic_cast<SCorpsJoinPage*>(n) != nullptr; }},
        {"SCorpsJoinBox", [](engine::Node* n) { return dynamic_cast<SCorpsJoinBox*>(n) != nullptr; }},
        {"SCorpsInfoPage", [](engine::Node* n) { return dynamic_cast<SCorpsInfoPage*>(n) != nullptr; }},
        {"SCorpsMoreInfoBox", [](engine::Node* n) { return dynamic_cast<SCorpsMoreInfoBox*>(n) != nullptr; }},
        {"SCorpsDonateBox", [](engine::Node* n) { return dynamic_cast<SCorpsDonateBox*>(n) != nullptr; }},
        {"SCorpsSendMailBox", [](engine::Node* n) { return dynamic_cast<SCorpsSendMailBox*>(n) != nullptr; }},
        {"SCorpsUpgradeBox", [](engine::Node* n) { return dynamic_cast<SCorpsUpgradeBox*>(n) != nullptr; }},
        {"SCorpsMemberPage", [](engine::Node* n) { return dynamic_cast<SCorpsMemberPage*>(n) != nullptr; }},
        {"SCorpsSettingBox", [](engine::Node* n) { return dynamic_cast<SCorpsSettingBox*>(n) != nullptr; }},
        {"SCorpsRankPage", [](engine::Node* n) { return dynamic_cast<SCorpsRankPage*>(n) != nullptr; }},
        {"SCorpsStarUIItem", [](engine::Node* n) { return dynamic_cast<SCorpsStarUIItem*>(n) != nullptr; }},
        {"SCorpsResourceInfoBox",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourceInfoBox*>(n) != nullptr; }},
        {"SCorpsResourceRuleBox",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourceRuleBox*>(n) != nullptr; }},
        {"SCorpsResourcesUIAttackPage",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourcesUIAttackPage*>(n) != nullptr; }},
        {"SCorpsResourcesUIOwnerPage",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourcesUIOwnerPage*>(n) != nullptr; }},
        {"SCorpsResourceCallHomePage",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourceCallHomePage*>(n) != nullptr; }},
        {"SCorpsResourceDefendPage",
         [](engine::Node* n) { return dynamic_cast<SCorpsResourceDefendPage*>(n) != nullptr; }},
        {"SCorpsPirateSelectBox",
         [](engine::Node* n) { return dynamic_cast<SCorpsPirateSelectBox*>(n) != nullptr; }},
        {"SCorpsMallPage", [](engine::Node* n) { return dynamic_cast<SCorpsMallPage*>(n) != nullptr; }},
        {"SCorpsMallBuyBox", [](engine::Node* n) { return dynamic_cast<SCorpsMallBuyBox*>(n) != nullptr; }},
        {"SCorpsBattlePage", [](engine::Node* n) { return dynamic_cast<SCorpsBattlePage*>(n) != nullptr; }},
    };
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/AllianceElements.xml", -90);
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    frame();
    int tag = 0;
    for (const auto& kind : kinds) {
        // The tag is raised before the lookup, so the first row of the table meets tag 1.
        engine::Node* node = root->getChildByTag(++tag);
        ASSERT_NE(node, nullptr) << kind.first;
        EXPECT_TRUE(kind.second(node)) << kind.first;
        // Only elements with a layout file of their own go through these checks. The file is named
        // after the element, which ties the name to the class a second time.
        if (SFileNode* page = dynamic_cast<SFileNode*>(node)) {
            EXPECT_EQ(page->getPriority(), -91) << kind.first;  // the loader hands children one lower
            EXPECT_EQ(page->getXmlFilePath(), std::string("xml/UI/Dialog/") + kind.first + ".xml");
            // A hidden page is not required to have loaded its content yet, so only visible ones
            // are checked for it.
            if (page->isVisible()) {
                EXPECT_TRUE(page->isInited()) << kind.first;
                EXPECT_NE(page->GetContent(), nullptr) << kind.first;
            }
        }
    }
    // Tag 12 is the star item's row in the table. It is checked apart because its owner and type
    // come from the attributes in the layout.
    auto* star = dynamic_cast<SCorpsStarUIItem*>(root->getChildByTag(12));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->getOwnerName(), "Ceres");
    EXPECT_EQ(star->getInfo().starType, 2);
    EXPECT_EQ(star->getInfo().starIndex, -1);  // a placeholder draws nothing
    EXPECT_EQ(star->getPriority(), -91);
    // The element after the table's last kind: the owner reads "Test" and the type is -1 cut to a
    // byte.
    auto* plain = dynamic_cast<SCorpsStarUIItem*>(root->getChildByTag(23));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getOwnerName(), "Test");
    EXPECT_EQ(plain->getInfo().starType, 255);  // the low byte of -1
    // The elements leave the scene with cleanup before the fixture is torn down.
    root->removeFromParentAndCleanup(true);
}

TEST_F(AllianceDialogsTest, ASecondFactoryUnderATakenNameIsDestroyed) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    CustomControlFactory* first = lm->GetControlFactory("SCorpsInfoPage");
    ASSERT_NE(dynamic_cast<SCorpsInfoPageFactory*>(first), nullptr);
    int destroyed = 0;
    // The manager takes over the new factory in either case. The name is taken, so it deletes the
    // newcomer within the call, and the counter stands at 1 right after it.
    lm->RegisterControlFactory("SCorpsInfoPage", new Destroyed(&destroyed));
    EXPECT_EQ(destroyed, 1);
    // Layouts loaded later still get the first factory, so a pointer fetched earlier stays valid.
    EXPECT_EQ(lm->GetControlFactory("SCorpsInfoPage"), first);
}

TEST_F(AllianceDialogsTest, MemberDialogOverAnOpenDialogReturnsToIt) {
    hud->showDialog(kOther, false);
    frame();
    ASSERT_EQ(built.size(), 1u);
    // Tab 4, and true keeps the open dialog to return to. It moves to the back list, which is why
    // the count becomes 1.
    SCorpsUI::show(4, true);
    SCorpsUI* corps = current<SCorpsUI>();
    ASSERT_NE(corps, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    frame();
    EXPECT_TRUE(boxplacement::expectPlaced(corps, "member dialog", true));
    ASSERT_NE(corps->getTabList(), nullptr);
    EXPECT_EQ(corps->getTabList()->getSelectedID(), 4);
    EXPECT_TRUE(shown(corps, "4/4"));  // the battle page
    EXPECT_FALSE(shown(corps, "4/1"));
    EXPECT_NE(dynamic_cast<SCorpsBattlePage*>(corps->FindControl("4/4")), nullptr);
    hud->changeBackDialog();  // the alliance dialog's return
    // The very dialog that was open before comes back, not a new one of its type.
    EXPECT_EQ(hud->getCurrentDialog(), built[0]);
    EXPECT_EQ(hud->backDialogCount(), 0u);

    // Without change it replaces the open dialog.
    SCorpsUI::show(1, false);
    ASSERT_NE(current<SCorpsUI>(), nullptr);
    EXPECT_EQ(hud->backDialogCount(), 0u);
    EXPECT_TRUE(shown(current<SCorpsUI>(), "4/1"));
}

// show(2) marks the second tab, while the create page of the first stays visible. Both pages exist
// from the start, so the two casts at the end tell a hidden page from an absent one.
TEST_F(AllianceDialogsTest, NoAllianceDialogMovesOnlyTheHighlight) {
    hud->showDialog(kOther, false);
    SCorpsNoneUI::show(2);
    SCorpsNoneUI* none = current<SCorpsNoneUI>();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    frame();
    EXPECT_TRUE(boxplacement::expectPlaced(none, "no-alliance dialog", true));
    ASSERT_NE(none->getTabList(), nullptr);
    EXPECT_EQ(none->getTabList()->getSelectedID(), 2);
    EXPECT_TRUE(shown(none, "3/1"));  // the create page stays
    EXPECT_FALSE(shown(none, "3/2"));
    EXPECT_NE(dynamic_cast<SCorpsCreatePage*>(none->FindControl("3/1")), nullptr);
    EXPECT_NE(dynamic_cast<SCorpsJoinPage*>(none->FindControl("3/2")), nullptr);
}

TEST_F(AllianceDialogsTest, EveryAllianceDialogTypeBuildsItsDialog) {
    for (int type = 50; type <= 56; ++type) {
        // Built straight by the factory and not through the hud, so no dialog is shown and the
        // back list plays no part.
        SDialogBase* dialog = DialogFactory::shareFactory()->getDialog(type, false);
        ASSERT_NE(dialog, nullptr) << type;
        EXPECT_FALSE(dialog->hasError()) << type;
        // Where typeid gives a mangled name, it puts a length before the class name, as in
        // "8SCorpsUI". The pointer therefore skips to the last characters: 9 in all less the 8 of
        // the class name leaves 1 to skip. This works for classes outside a namespace, whose
        // mangled name ends with the class name.
        EXPECT_STREQ(DialogFactory::className(type), typeid(*dialog).name() + std::strlen(typeid(*dialog).name()) -
                                                         std::strlen(DialogFactory::className(type)))
            << type;
    }
    NetCtrl::releaseNetCtrl();  // the lists asked for their first pages
}
