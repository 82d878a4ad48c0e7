// The HUD menu on its own layout (assets MenuUI.xml, MenuButton.xml): open
// and close state and timing, reopening during a close, the buttons' taps
// and tutorial targets, the friends button's images and red point.
#include "Dialog/DialogTestSupport.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/Main/MenuButton.h"
#include "UI/Main/MenuUI.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using dialogtest::addFrame;

namespace {

// Builds one MenuUI on the HUD for each test and drives it with the stage clock and injected
// touches. The fixture supplies the picture frames, registers the custom controls and steps two
// frames, so a test starts with the menu laid out and open. Animation tests compare node
// positions, scales and visibility at chosen times around the menu's delayed calls. Tap tests read
// what a tap left behind: the HUD's current dialog id, the last ForceUI request or the requested
// bag page.
class MenuUITest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCustomControl();
        // The frames are added before the menu is created, because its layout names these
        // pictures.
        for (const char* f : {"menu_btn_commander.png", "menu_btn_fleet.png", "menu_btn_bag.png",
                              "menu_btn_friends.png", "menu_btn_rank.png", "menu_btn_setting.png",
                              "menu_icon_friends.png", "menu_text_friends.png", "red_point.png", "NullFrame.png",
                              "icon_close.png", "friend_icon_new.png"})
            addFrame(f, 70, 70);
        addFrame("menu_piece_1.png", 40, 120);
        addFrame("menu_piece_2.png", 100, 120);
        addFrame("menu_piece_3.png", 40, 120);
        // ForceUI keeps its last request outside the fixture, so it is cleared before a tap test
        // reads it.
        ForceUI_ResetRequests();
        menu = MenuUI::create(-63);
        menu->setPosition(engine::Vec2(200, 100));
        hud->addChild(menu);
        frame();
        frame();
    }
    void TearDown() override {
        // The injector is shared by the whole process; a touch left down here would carry over
        // into the next test.
        engine::TouchInjector::get().resetForTest();
        DialogTest::TearDown();
    }
    static void stepFor(float seconds) { engine::Stage::get().stepFor(seconds); }
    // The buttons carry their new tags, so they are tapped by node.
    void tapButton(int index) {
        // The centre is worked out at the moment of the tap, so it follows wherever the button
        // stands then.
        const engine::Vec2 at = layouttouch::worldCentre(menu->getButton(index));
        engine::TouchInjector::get().began(1, at);
        engine::TouchInjector::get().ended(1, at);
    }

    MenuUI* menu = nullptr;
};

// The array index is what getButton takes; the pair holds the layout path and the expected tag.
// Tags do not follow the path numbers: "4/9" carries 7 and "4/10" carries 9. The path serves as
// the failure message.
const std::pair<const char*, int> kButtons[] = {{"4/4", 4}, {"4/5", 5}, {"4/6", 6},
                                                {"4/8", 8}, {"4/9", 7}, {"4/10", 9}};

}  // namespace

TEST_F(MenuUITest, LayoutGivesTaggedButtonsAndTutorialTargets) {
    ASSERT_NE(menu->GetContent(), nullptr);
    EXPECT_EQ(menu->getContentSize(), engine::Size2(520, 120));
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(menu->getButton(i), nullptr) << kButtons[i].first;
        EXPECT_EQ(menu->getButton(i)->getParent(), menu->getButtonPanel());
        EXPECT_EQ(menu->getButton(i)->getTag(), kButtons[i].second);
        // Each button registers its own tutorial target, ids 32 to 37 in button order.
        EXPECT_NE(STaskGuideUI::getInstance()->getGuideEvent(32 + i), nullptr) << 32 + i;
    }
    EXPECT_NE(dynamic_cast<MenuButton*>(menu->getButton(3)), nullptr);
    EXPECT_TRUE(menu->isShowed());
}

TEST_F(MenuUITest, OpensAndClosesOnlyAcrossStatesAndHidesThePanelAQuarterSecondIn) {
    engine::Node* panel = menu->getButtonPanel();
    engine::Node* piece1 = menu->FindControl("1");
    engine::Node* piece2 = menu->FindControl("2");
    ASSERT_TRUE(panel && piece1 && piece2);
    // The open position is saved before anything moves, to prove later that reopening brings the
    // button back exactly.
    const engine::Vec2 home = menu->getButton(0)->getPosition();

    menu->onEnterAnimation();  // open already: nothing
    EXPECT_EQ(menu->getButton(0)->numberOfRunningActions(), 0);
    EXPECT_EQ(piece1->numberOfRunningActions(), 0);

    menu->onExitAnimation();
    EXPECT_FALSE(menu->isShowed());
    // 0.2 s and then 0.27 s bracket the hide at 0.25 s: the panel must be there before it and gone
    // after it.
    stepFor(0.2f);
    EXPECT_TRUE(panel->isVisible());
    stepFor(0.07f);  // 0.27 s
    EXPECT_FALSE(panel->isVisible());
    EXPECT_GT(piece1->getScaleX(), 0.f);  // still shrinking until 0.31 s
    // Now 0.57 s into the close, beyond both the shrinking and the later delayed call at 0.5 s.
    stepFor(0.3f);
    EXPECT_FLOAT_EQ(piece1->getScaleX(), 0.f);
    EXPECT_EQ(menu->getButton(0)->getPosition(), engine::Vec2(60, 53));

    menu->onExitAnimation();  // closed already: nothing
    // Since those delayed calls have already run, an action found here could only come from the
    // second onExitAnimation.
    EXPECT_EQ(menu->numberOfRunningActions(), 0);
    EXPECT_EQ(piece1->numberOfRunningActions(), 0);

    menu->onEnterAnimation();
    EXPECT_TRUE(menu->isShowed());
    // The panel shows at once, before any time passes; only the movement takes time.
    EXPECT_TRUE(panel->isVisible());
    stepFor(0.4f);
    EXPECT_EQ(menu->getButton(0)->getPosition(), home);
    // The middle piece is stretched when open: its 100 point frame at 4.5 covers 450 points.
    EXPECT_FLOAT_EQ(piece2->getScaleX(), 4.5f);
    EXPECT_FLOAT_EQ(piece1->getScaleX(), 1.f);
}

TEST_F(MenuUITest, OpenDuringTheCloseCancelsThePendingPanelHide) {
    engine::Node* panel = menu->getButtonPanel();
    const engine::Vec2 home = menu->getButton(5)->getPosition();
    menu->onExitAnimation();
    // Stops before 0.25 s, so the close's call that hides the panel is still waiting when the menu
    // opens again.
    stepFor(0.1f);
    menu->onEnterAnimation();
    EXPECT_TRUE(menu->isShowed());
    stepFor(0.6f);  // past the close's 0.25 s and 0.5 s calls
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(menu->getButton(5)->getPosition(), home);
    // A count of zero shows that neither the cancelled close nor the finished opening leaves an
    // action on the menu.
    EXPECT_EQ(menu->numberOfRunningActions(), 0);
}

TEST_F(MenuUITest, TapsOpenTheirScreens) {
    for (int type : {11, 39, 14}) probeType(type);
    // Settings ("4/10", tag 9), ranking ("4/9", tag 7), friends ("4/8").
    const std::pair<int, unsigned> dialogs[] = {{5, 14}, {4, 39}, {3, 11}};
    for (const auto& d : dialogs) {
        // Hiding the previous dialog first makes sure that the id read below comes from this tap.
        hud->hideDialog();
        tapButton(d.first);
        EXPECT_EQ(hud->getCurrentDialogID(), d.second) << d.first;
    }
    hud->hideDialog();
    // The commander button goes through ForceUI as type 19 with value 0, and the resulting page
    // must be in browsing mode.
    tapButton(0);
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 19);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 0);
    auto* commanders = dynamic_cast<CommanderListPage*>(hud->getCurrentDialog());
    ASSERT_NE(commanders, nullptr);
    EXPECT_EQ(commanders->getCommanderOperatorType(), CommanderListPage::kOPBrowse);
    hud->hideDialog();
    tapButton(1);  // the fleet dialog on its fleet list
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 15);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 1);
    EXPECT_EQ(hud->getCurrentDialogID(), 15u);
    tapButton(2);
    // The bag button is checked by the page it asks for, 0, rather than by a dialog id.
    EXPECT_EQ(SItemUIInfoUI::getRequestedPage(), 0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(menu->getButton(i)->getAudioEffect(), -1);  // no click sound
    menu->uiButtonCallback(nullptr, nullptr);  // ignored
}

TEST_F(MenuUITest, FriendsButtonImagesAndRedPoint) {
    auto* friends = dynamic_cast<MenuButton*>(menu->getButton(3));
    ASSERT_NE(friends, nullptr);
    auto* icon = dynamic_cast<engine::Sprite*>(friends->FindControl("1"));
    auto* label = dynamic_cast<engine::Sprite*>(friends->FindControl("2"));
    engine::Node* red = friends->FindControl("3");
    ASSERT_TRUE(icon && label && red);
    engine::FrameStore& frames = engine::FrameStore::get();
    EXPECT_TRUE(label->isFrameDisplayed(frames.frameByName("menu_text_friends.png")));
    EXPECT_TRUE(icon->isFrameDisplayed(frames.frameByName("menu_icon_friends.png")));  // no icon name: layout's
    EXPECT_FALSE(red->isVisible());
    menu->setSocicalBtnRedPointVisible(true);
    EXPECT_TRUE(red->isVisible());
    EXPECT_TRUE(friends->isRedPointVisible());
    // A null name is replaced by "NullFrame.png", which blanks the icon at once, without a frame
    // step.
    friends->setIcon(nullptr);
    EXPECT_EQ(friends->getIcon(), "NullFrame.png");
    EXPECT_TRUE(icon->isFrameDisplayed(frames.frameByName("NullFrame.png")));
    friends->setIcon("friend_icon_new.png");
    // Marking the data dirty makes the next frame refresh the button; the refresh must keep the
    // red point that was switched on earlier.
    friends->setDataDirty(true);
    frame();
    EXPECT_TRUE(icon->isFrameDisplayed(frames.frameByName("friend_icon_new.png")));
    EXPECT_TRUE(red->isVisible());
}

TEST_F(MenuUITest, MenuButtonFactoryNeedsFrameName) {
    CustomControlFactory* factory = LayoutManager::shareLayoutManager()->GetControlFactory("MenuButton");
    ASSERT_NE(factory, nullptr);
    AttributeMap none;
    // Without a "FrameName" the factory makes no control and returns null.
    EXPECT_EQ(factory->createControl(-70, none), nullptr);
    AttributeMap framed = {{"FrameName", "menu_btn_friends.png"}, {"IconFrameName", "friend_icon_new.png"}};
    auto* button = dynamic_cast<MenuButton*>(factory->createControl(-70, framed));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getIcon(), "friend_icon_new.png");
    // A label frame that the attributes leave out reads as an empty string, not as null.
    EXPECT_EQ(button->getLabelFrame(), "");
}
