// The card viewer on the HUD through its three openers: the content of a
// card, of a card item, of the default card and of an owned commander whose
// stars follow its detail record; one viewer at a time; closing by its frame.
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"
#include "engine/DrawRecorder.h"

namespace {

class CommanderAttribViewerTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        for (int i = 0; i < 5; ++i)
            hudtest::addFrame(ZurEvadi::stringWithFormat("cmnd_type_big_frame_%d.png", i), 240, 300);
        hudtest::addFrame("popup_dlg_bg.png", 64, 64);
    }
    void TearDown() override {
        if (CommanderAttribViewer::getShown()) CommanderAttribViewer::getShown()->close();
        ForceTest::TearDown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static CommanderAttribViewer* shown() { return CommanderAttribViewer::getShown(); }
    static std::string label(const char* path) {
        RichTextLabel* rich = nullptr;
        if (shown()->FindControl(path) && dynamic_cast<RichTextLabel*>(shown()->FindControl(path)))
            return shown()->FindControl(&rich, path)->getString();
        engine::LabelTTF* l = nullptr;
        shown()->FindControl(&l, path);
        return l ? l->getString() : std::string("<none>");
    }
    static std::string sprite(const char* path) {
        engine::Sprite* s = nullptr;
        shown()->FindControl(&s, path);
        return hudtest::frameOf(s);
    }
    static std::string L(const char* key) { return CCLocalizedString(key, key); }
};

}  // namespace

TEST_F(CommanderAttribViewerTest, ACardShowsItsRowWithTheDefaultTitle) {
    CommanderAttribViewer_ShowWithSkillID(31, 2, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getParent(), hud);
    EXPECT_EQ(shown()->getZOrder(), CommanderAttribViewer::kZOrder);
    EXPECT_EQ(label("2/6"), "Vega");
    EXPECT_EQ(label("2/2"), L("CommanderAttribViewer_0") + ": Vega");
    EXPECT_EQ(label("2/7"), "3");
    EXPECT_EQ(label("2/10"), "Quick Step");
    EXPECT_EQ(label("2/20/1"), "Quick Step");
    engine::LabelTTF* skill = nullptr;
    shown()->FindControl(&skill, "2/10");
    EXPECT_EQ(skill->getColor(), ZurEvadi::GetTextColor("#7AD201"));
    EXPECT_EQ(sprite("2/4"), "Cmd31.png");
    EXPECT_EQ(sprite("2/3"), "cmnd_type_big_frame_1.png");
    EXPECT_EQ(sprite("2/5"), "card_type_title_bg_1.png");
    EXPECT_EQ(label("2/22/1"),
              ZurEvadi::stringWithFormat(L("CommanderAttribViewer_1").c_str(), "A fast raider."));
    frame();
    // Its one button, the frame's close button, is a stand-in in this pack.
    ASSERT_TRUE(boxplacement::expectPlaced(shown(), "card viewer", true));
    // Opened, its frame shows: the backdrop under the card and the close
    // button, whose tap closes the viewer.
    frames(30);
    SPopupDialog2* popup = dynamic_cast<SPopupDialog2*>(shown()->getLayoutRoot());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    const engine::Node* backdrop = shown()->FindControl("2/1");
    ASSERT_NE(backdrop, nullptr);
    bool drawn = false;
    for (const engine::Node* n : engine::DrawRecorder::get().drawOrder())
        for (const engine::Node* up = n; up != nullptr && !drawn; up = up->getParent()) drawn = up == backdrop;
    EXPECT_TRUE(drawn);
    ASSERT_NE(popup->getCloseButton(), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(popup->getCloseButton()));
    frames(30);
    EXPECT_EQ(shown(), nullptr);
    CommanderAttribViewer_ShowWithSkillID(31, 2, nullptr);
    ASSERT_NE(shown(), nullptr);

    // Levels 0 and 8 show 1 and 9 stars; a given title stands as it is.
    struct Case {
        int level;
        const char* title;
        const char* stars;
        std::string shownTitle;
    };
    for (const Case& c : {Case{0, nullptr, "1", L("CommanderAttribViewer_0") + ": Vega"},
                          Case{8, "Best of the fleet", "9", "Best of the fleet"}}) {
        shown()->close();
        CommanderAttribViewer_ShowWithSkillID(31, c.level, c.title);
        ASSERT_NE(shown(), nullptr);
        EXPECT_EQ(label("2/7"), c.stars);
        EXPECT_EQ(label("2/2"), c.shownTitle);
    }
}

TEST_F(CommanderAttribViewerTest, ItemsTheDefaultCardAndAMissingRow) {
    // Item 45 names card 32 (Rigel) and shows its own star level.
    CommanderAttribViewer_ShowWithPropsID(45, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getCardId(), 32);
    EXPECT_EQ(label("2/6"), "Rigel");
    EXPECT_EQ(label("2/7"), std::to_string(SourceCtrl::getStarLevel(45)));
    shown()->close();

    // Card -1: the default card.
    CommanderAttribViewer_ShowWithSkillID(-1, 0, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(sprite("2/4"), "CommandDefault.png");
    EXPECT_EQ(label("2/6"), L("CommanderText100"));
    EXPECT_EQ(label("2/22/1"), L("NewText3"));
    EXPECT_EQ(label("2/10"), L("NewText46"));
    EXPECT_EQ(sprite("2/3"), "cmnd_type_big_frame_0.png");
    shown()->close();

    // An item without a Props row: the layout's own content, the default title.
    CommanderAttribViewer_ShowWithPropsID(99999, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getCardId(), -1);
    EXPECT_EQ(label("2/6"), "");
    EXPECT_EQ(label("2/7"), "1");
    EXPECT_EQ(sprite("2/4"), "CommandDefault.png");
    EXPECT_EQ(label("2/2"), L("CommanderAttribViewer_0") + ": ");
}

TEST_F(CommanderAttribViewerTest, OneViewerAtATimeAndTheTutorialAdvancesOnce) {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(3);
    const int step = guide->getCurrentStep();
    ASSERT_GE(step, 0);
    engine::AudioRecorder::get().clearCalls();
    CommanderAttribViewer_ShowWithPropsID(36, nullptr);
    EXPECT_FALSE(sounds().empty());
    CommanderAttribViewer* first = shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(guide->getCurrentStep(), step + 1);
    engine::AudioRecorder::get().clearCalls();
    // Each form refuses a second viewer and leaves the tutorial where it is.
    CommanderAttribViewer_ShowWithPropsID(45, nullptr);
    CommanderAttribViewer_ShowWithSkillID(32, 1, nullptr);
    CommanderAttribViewer_ShowWithCommanderID(5, 32, nullptr);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(first->getCardId(), 31);
    EXPECT_EQ(guide->getCurrentStep(), step + 1);
    EXPECT_TRUE(sounds().empty());

    // The frame closes; after that the viewer is gone. No control closes it
    // here: its untitled frame shows no close button once open, and the back
    // key waits while the tutorial shows. So its closing is called straight.
    SPopupDialog2* frameNode = dynamic_cast<SPopupDialog2*>(first->getLayoutRoot());
    ASSERT_NE(frameNode, nullptr);
    frameNode->RunCloseAcion();
    frames(10);
    EXPECT_EQ(shown(), nullptr);
    CommanderAttribViewer_ShowWithSkillID(32, 1, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getCardId(), 32);
}

TEST_F(CommanderAttribViewerTest, AnOwnedCommandersStarsFollowItsDetail) {
    summary(5, 32, 3, 0, 10);
    net->clearSendPool();
    CommanderAttribViewer_ShowWithCommanderID(5, 32, nullptr);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getZOrder(), CommanderAttribViewer::kCommanderZOrder);
    EXPECT_EQ(shown()->getCommanderId(), 5);
    EXPECT_EQ(label("2/7"), "0");  // until the detail is there
    EXPECT_EQ(queuedWithId(1506).size(), 1u);
    hudtest::post(1507, detail(5, 32, 3, 4, 10, 0, 0));
    EXPECT_EQ(label("2/7"), "5");
}
