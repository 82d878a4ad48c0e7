// The codex and its card detail dialog: every shown card with the owned
// ones, the counts and the type filter, the fill one cell per frame, the
// create reply (a short one ignored), and the detail's previous and next
// under the filter, through a codex that may be gone.
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/CommanderListTestSupport.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "UI/ForceUI/CommanderMetaBigItem.h"
#include "UI/Main/MainUICtrl.h"
#include "support/LayoutTouch.h"

namespace {

using commanderlisttest::Cmd;

class CommanderIllustrationsTest : public commanderlisttest::CommanderListTest {
protected:
    void SetUp() override {
        CommanderListTest::SetUp();
        LayoutManager::shareLayoutManager()->RegisterControlFactory("CommanderIllustrations",
                                                                    new CommanderIllustrationsFactory());
        for (const char* f : {"btn_arrow_left.png", "btn_arrow_right.png"}) hudtest::addFrame(f, 60, 60);
    }
    void TearDown() override {
        if (root) root->removeFromParentAndCleanup(true);
        if (MainUICtrl::hasInstance()) hud->hideDialog();
        CommanderListTest::TearDown();
    }
    // Twelve commanders of the cards 30 to 41, and one of the hidden card.
    static void twelveOwned() {
        std::vector<Cmd> all;
        for (int i = 0; i < 12; ++i) all.push_back({300 + i, 30 + i, i % 5 + 1, 0, 2});
        all.push_back({399, 70, 3, 0, 2});
        store(all);
    }
    CommanderIllustrations* place() {
        root =
            LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CommanderCodex.xml", -75);
        if (!root) return nullptr;
        scene->addChild(root);
        codex = dynamic_cast<CommanderIllustrations*>(root->getChildByTag(1));
        return codex;
    }
    void fill() {
        for (int i = 0; i < 100 && (codex->getCount() < codex->getShownCount() || codex->getCount() == 0);
             ++i)
            frame();
        frame();
    }
    CommanderInfoItem* cellOf(int cardId) const {
        for (SScale9Button* row : codex->getList()->getButtons())
            if (auto* cell = dynamic_cast<CommanderInfoItem*>(row))
                if (cell->getSkillID() == cardId) return cell;
        return nullptr;
    }
    std::string count() { return textOf(codex->FindControl("8")); }
    // The count label as the player reads it: owned of shown, captioned.
    static std::string counts(int owned, int shown) { return "Collected: " + std::to_string(owned) + "/" + std::to_string(shown); }
    CommanderIllustrationAttrib* detail() const {
        return dynamic_cast<CommanderIllustrationAttrib*>(hud->getCurrentDialog());
    }
    static bool parentShown(engine::Node* button) {
        return button && button->getParent() && button->getParent()->isVisible();
    }

    engine::Node* root = nullptr;
    CommanderIllustrations* codex = nullptr;
};

}  // namespace

TEST_F(CommanderIllustrationsTest, EveryShownCardOwnedOrGreyWithTheCounts) {
    twelveOwned();
    ASSERT_NE(place(), nullptr);
    frames(2);  // the layout, then the build
    ASSERT_TRUE(codex->isInited());
    EXPECT_EQ(count(), counts(12, 40));
    const int first = codex->getCount();
    frame();
    EXPECT_EQ(codex->getCount(), first + 1);  // one cell per frame
    fill();
    EXPECT_EQ(codex->getCount(), 40);
    EXPECT_EQ(cellOf(70), nullptr);  // hidden, though owned
    ASSERT_NE(cellOf(31), nullptr);
    EXPECT_EQ(cellOf(31)->getCommanderID(), 301);
    EXPECT_EQ(cellOf(31)->getKind(), CommanderInfoItem::kKindIllustrationGot);
    ASSERT_NE(cellOf(50), nullptr);
    EXPECT_EQ(cellOf(50)->getCommanderID(), -1);
    EXPECT_EQ(cellOf(50)->getKind(), CommanderInfoItem::kKindIllustration);

    // A new commander turns its grey cell into an owned one.
    hudtest::post(1501, commanderlisttest::createRecord({450, 50, 1, 0, 3}));
    EXPECT_EQ(cellOf(50)->getCommanderID(), 450);
    EXPECT_EQ(cellOf(50)->getKind(), CommanderInfoItem::kKindOwned);
    EXPECT_EQ(count(), counts(13, 40));
    // A reply too short for the card and level is logged and ignored.
    engine::Log::clear();
    hudtest::post(1501, commanderlisttest::createRecord({451, 51, 2, 0, 3}, 66));
    EXPECT_TRUE(engine::Log::contains("CommanderIllustrations::onRespCreateCommander"));
    EXPECT_EQ(cellOf(51)->getCommanderID(), -1);
    EXPECT_EQ(count(), counts(13, 40));
}

TEST_F(CommanderIllustrationsTest, TheFilterCyclesThroughTheCardTypes) {
    twelveOwned();
    ASSERT_NE(place(), nullptr);
    fill();
    EXPECT_EQ(textOf(codex->FindControl("9/2")), L("CommanderIllustrations_0"));
    const char* tips[] = {"CommanderText117", "CommanderText118", "CommanderText119", "CommanderText120"};
    for (int f = 1; f <= 4; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(layouttouch::tap(codex->GetContent(), "9/1"));
        EXPECT_EQ(codex->getFilter(), f);
        EXPECT_EQ(codex->getAccepyType(), f + 1);
        EXPECT_EQ(textOf(codex->FindControl("9/2")), L(tips[f - 1]));
        EXPECT_EQ(codex->getCount(), 8);
        for (SScale9Button* row : codex->getList()->getButtons())
            EXPECT_EQ(dynamic_cast<CommanderInfoItem*>(row)->getType(), f + 1);
        // Cards 30 to 41 owned: two or three of each type.
        EXPECT_EQ(count(), counts(f == 1 ? 3 : 2, 8));
    }
    ASSERT_TRUE(layouttouch::tap(codex->GetContent(), "9/1"));
    EXPECT_EQ(codex->getFilter(), 0);
    EXPECT_EQ(codex->getCount(), 40);
    EXPECT_EQ(count(), counts(12, 40));
}

TEST_F(CommanderIllustrationsTest, DetailStepsThroughTheFilteredCodex) {
    store({{131, 31, 2, 1, 4}, {133, 33, 4, 0, 2}});
    ASSERT_NE(place(), nullptr);
    fill();
    ASSERT_TRUE(layouttouch::tap(codex->GetContent(), "9/1"));  // type 2: 31, 36, ..., 66
    frames(10);
    ASSERT_TRUE(layouttouch::tapNode(cellOf(31)));
    CommanderIllustrationAttrib* page = detail();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getCommanderId(), 131);
    EXPECT_EQ(page->getSkillId(), 31);
    EXPECT_FALSE(parentShown(page->FindControl("7/1")));
    EXPECT_TRUE(parentShown(page->FindControl("8/1")));
    EXPECT_EQ(textOf(page->FindControl("6/2")), "Note 31");
    frames(30);
    ASSERT_TRUE(layouttouch::tap(page->getLayoutRoot(), "8/1"));
    EXPECT_EQ(page->getCommanderId(), -1);  // a card nobody holds: by card id
    EXPECT_EQ(page->getSkillId(), 36);
    auto* card = dynamic_cast<CommanderMetaBigItem*>(page->FindControl("5/1"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getSkillID(), 36);
    EXPECT_EQ(card->getName(), "Card36");
    EXPECT_EQ(textOf(page->FindControl("5/2/2")), "Story of card 36.");
    EXPECT_TRUE(parentShown(page->FindControl("7/1")));
    // The last card of the filter has no next.
    page->setSkillId(66);
    EXPECT_FALSE(parentShown(page->FindControl("8/1")));
    bool isCommander = true;
    EXPECT_EQ(codex->getPreviousCommanderId(36, isCommander), 131);
    EXPECT_TRUE(isCommander);
    EXPECT_EQ(codex->getNextCommanderId(31, isCommander), 36);
    EXPECT_FALSE(isCommander);
    EXPECT_EQ(codex->getNextCommanderId(33, isCommander), -1);  // filtered out

    // A type-4 card's skill name in its colour.
    page->setCommanderId(133);
    auto* skill = dynamic_cast<engine::LabelTTF*>(page->FindControl("6/1"));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getString(), "Storm Call");
    const engine::Color3B purple = ZurEvadi::GetTextColor("#F800F8");
    EXPECT_EQ(skill->getColor().r, purple.r);
    EXPECT_EQ(skill->getColor().g, purple.g);
    EXPECT_EQ(skill->getColor().b, purple.b);

    // The codex gone: no buttons and no steps, nothing called on it.
    page->setSkillId(36);
    root->removeFromParentAndCleanup(true);
    root = nullptr;
    frames(2);
    EXPECT_EQ(page->getIllustrationsListPage(), nullptr);
    page->updatePrevNextBtnStatus();
    EXPECT_FALSE(parentShown(page->FindControl("7/1")));
    EXPECT_FALSE(parentShown(page->FindControl("8/1")));
    ASSERT_TRUE(layouttouch::tapNode(page->FindControl("8/1")));  // where the hidden button lies
    EXPECT_EQ(page->getSkillId(), 36);
}

TEST_F(CommanderIllustrationsTest, DetailWithoutACodexShowsNoSteps) {
    store({});
    CommanderIllustrationAttrib_ShowWithSkillID(34, nullptr);
    CommanderIllustrationAttrib* page = detail();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSkillId(), 34);
    EXPECT_FALSE(parentShown(page->FindControl("7/1")));
    EXPECT_FALSE(parentShown(page->FindControl("8/1")));
    // An unknown commander leaves the dialog as it was.
    page->setCommanderId(999);
    EXPECT_EQ(textOf(page->FindControl("6/1")), "Star Crown");
}
