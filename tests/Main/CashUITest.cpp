// The HUD resource bar on its own layout (assets CashUIItem.xml) and the
// currency button of layouts: shown amounts against the store's caps, the
// animated rows of a notification, the mall and detail-panel buttons.
#include "Common/Display/SProgressBar.h"
#include "Main/HudTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Home/ResourceInfoLayer.h"
#include "UI/Main/CashButton.h"
#include "UI/Main/CashUI.h"

using hudtest::HudTest;

namespace {

// Runs the HUD resource bar inside a real HUD node and reads back its labels, bars and icons. A
// test first writes the store level and the amounts into the player hub, then calls enter(), and
// later changes the hub again and posts a message id so that the bar notices. Messages carry no
// payload here, so what the bar shows comes from the hub. Rows 0, 1 and 2 are money, helium and
// metal, in the order setResources() takes them.
class CashUITest : public HudTest {
protected:
    // Must run before text() or running(), which use the bar without a null check. The hub has to
    // be filled earlier, because the bar takes its first amounts on entering the stage. The HUD
    // node owns the bar after addChild(), so the member is only a borrowed pointer.
    CashUI* enter() {
        bar = CashUI::create(-64);
        if (!bar) return nullptr;
        bar->setPosition(engine::Vec2(100, 300));
        hud->addChild(bar);
        frame();
        frame();
        return bar;
    }
    std::string text(int row) const { return bar->getCountLabel(row)->getString(); }
    // Adds the actions of the count label and of the icon, so 0 means that both are at rest; a
    // positive sum does not tell which of the two moves.
    int running(int row) const {
        return bar->getCountLabel(row)->numberOfRunningActions() + bar->getIcon(row)->numberOfRunningActions();
    }

    CashUI* bar = nullptr;
};

}  // namespace

// The first display must be final: with no message posted, each row already has its text, cap and
// fill, and no action runs.
TEST_F(CashUITest, EnteringShowsTheAmountsAgainstTheStoreCaps) {
    setStore(1);
    setResources(500, 1500, 2600);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(bar->getContentSize(), engine::Size2(330, 64));
    for (int row = 0; row < CashUI::kRows; ++row) {
        ASSERT_NE(bar->getCountLabel(row), nullptr) << row;
        ASSERT_NE(bar->getIcon(row), nullptr) << row;
        ASSERT_NE(bar->getBar(row), nullptr) << row;
        EXPECT_EQ(running(row), 0) << row;
    }
    EXPECT_EQ(text(0), "500");
    // From a thousand on the label uses a short form, 1500 as 1.5K and 2600 as 2.6K, while 500
    // stays plain.
    EXPECT_EQ(text(1), "1.5K");
    EXPECT_EQ(text(2), "2.6K");
    // Caps that belong to store level 1. Level 0 gives 1000, 2000 and 3000 instead, so a bar that
    // ignored the level would fail here.
    const int caps[] = {5000, 6000, 7000};
    const int values[] = {500, 1500, 2600};
    for (int row = 0; row < CashUI::kRows; ++row) {
        EXPECT_EQ(bar->getBar(row)->getMaxValue(), caps[row]) << row;
        EXPECT_EQ(bar->getBar(row)->getValue(), values[row]) << row;
        // Expected fills are 500 of 5000 = 10 percent, 1500 of 6000 = 25 percent and 2600 of 7000
        // = about 37.1 percent; the tolerance leaves room for rounding.
        EXPECT_NEAR(bar->getBar(row)->getShownPercent(), 100.f * values[row] / caps[row], 0.5f) << row;
    }
    EXPECT_EQ(bar->getShown().money, 500);
    EXPECT_EQ(bar->getShown().metal, 2600);
    EXPECT_NE(bar->getResourceInfo(), nullptr);
    // The detail panel is created together with the bar but waits hidden until a tap asks for it.
    EXPECT_FALSE(bar->getResourceInfo()->isVisible());
}

TEST_F(CashUITest, AChangeOfHeliumAloneCountsAndBouncesThatRowOnly) {
    setStore(0);
    setResources(500, 1500, 2600);
    ASSERT_NE(enter(), nullptr);
    // Only helium differs from the amounts shown on entering, 1500 against 2600, so rows 0 and 2
    // have no reason to move.
    setResources(500, 2600, 2600);
    // Credits have no row of their own: the new value must reach getShown() without starting an
    // action in another row.
    hub->getPlayerResourceInfo()->credits = 77;
    hudtest::post(2601, {});
    EXPECT_GT(bar->getCountLabel(1)->numberOfRunningActions(), 0);
    EXPECT_GT(bar->getIcon(1)->numberOfRunningActions(), 0);
    EXPECT_EQ(running(0), 0);
    EXPECT_EQ(running(2), 0);
    // The progress bar and the shown record jump to the new amount at once; only the label takes
    // time to count up.
    EXPECT_EQ(bar->getBar(1)->getValue(), 2600);
    EXPECT_EQ(bar->getShown().helium, 2600);
    EXPECT_EQ(bar->getShown().credits, 77);
    EXPECT_EQ(bar->getShown().second, 0);
    stepFor(1.f);
    EXPECT_NE(text(1), "2.6K");  // still counting
    // Brings the total to 2.1 s, by which time the count has ended on the exact amount.
    stepFor(1.1f);
    EXPECT_EQ(text(1), "2.6K");
    EXPECT_EQ(text(0), "500");
    stepFor(2.f);  // the bounce lasts 3.9 s and ends at rest
    EXPECT_EQ(bar->getIcon(1)->numberOfRunningActions(), 0);
    // A bounce that stopped halfway would leave the icon enlarged or shrunk, and the next bounce
    // would start from there.
    EXPECT_FLOAT_EQ(bar->getIcon(1)->getScale(), CashUI::kIconScale);

    // The other notifications animate as well; one that changes nothing runs nothing.
    setResources(800, 2600, 2600);
    hudtest::post(1201, {});
    EXPECT_GT(running(0), 0);
    // Outlasts the 3.9 s bounce; otherwise leftovers from 1201 would be counted against 2604
    // below.
    stepFor(4.f);
    hudtest::post(2604, {});
    for (int row = 0; row < CashUI::kRows; ++row) EXPECT_EQ(running(row), 0) << row;
}

// Two behaviours meet when the player has no store: entering still fills the rows, using the caps
// of level 0, but a later message leaves the display alone.
TEST_F(CashUITest, WithoutAStoreEntryUsesLevelZeroCapsAndNotificationsChangeNothing) {
    setStore(-1);
    setResources(500, 1500, 2600);
    ASSERT_NE(enter(), nullptr);
    EXPECT_EQ(bar->getBar(0)->getMaxValue(), 1000);
    EXPECT_EQ(bar->getBar(1)->getMaxValue(), 2000);
    EXPECT_EQ(bar->getBar(2)->getMaxValue(), 3000);
    // Each amount changes, so an update that slipped through would show in the row texts, for
    // example 2.9K in place of 2.6K.
    setResources(900, 1900, 2900);
    hudtest::post(2601, {});
    for (int row = 0; row < CashUI::kRows; ++row) EXPECT_EQ(running(row), 0) << row;
    EXPECT_EQ(text(2), "2.6K");
    EXPECT_EQ(bar->getShown().metal, 2600);
    EXPECT_EQ(bar->getBar(2)->getValue(), 2600);
}

TEST_F(CashUITest, LeavingTheStageStopsObserving) {
    setStore(0);
    ASSERT_NE(enter(), nullptr);
    // Keeps the bar alive between the two parents; without this reference removeFromParent() could
    // destroy it and the reads below would touch freed memory.
    bar->retain();
    bar->removeFromParent();
    setResources(10, 20, 30);
    hudtest::post(2601, {});
    // The fresh hub held no money when the bar entered, and the message posted off stage must not
    // replace that 0 with 10.
    EXPECT_EQ(bar->getShown().money, 0);
    hud->addChild(bar);  // entering again shows the new amounts at once
    // Balances the retain() above, and only after the HUD node holds the bar again.
    bar->release();
    EXPECT_EQ(bar->getShown().money, 10);
    EXPECT_EQ(text(2), "30");
    // Entering again sets the amounts directly, as the first time, with no counting up from the
    // old ones.
    EXPECT_EQ(running(2), 0);
}

TEST_F(CashUITest, ButtonsOpenTheResourceMallAndTheDetailPanel) {
    setStore(0);
    setResources(500, 1500, 2600);
    ASSERT_NE(enter(), nullptr);
    // Each path is a chain of child tags from the layout's content, paired with the mall kind its
    // tap must request. Rows 1 to 3 request 3, 2 and 1, whereas the buttons 13 to 15 under node 5
    // run the other way, 1, 2 and 3.
    const std::pair<const char*, int> malls[] = {{"1/7", 3}, {"2/8", 2}, {"3/9", 1},
                                                 {"5/13", 1}, {"5/14", 2}, {"5/15", 3}};
    for (const auto& m : malls) {
        // Puts away the mall that the previous tap opened, so that each tap starts from the bare
        // HUD.
        hud->hideDialog();
        ASSERT_TRUE(layouttouch::tap(bar->GetContent(), m.first)) << m.first;
        EXPECT_EQ(SIncreaseQuantityUI::getRequestedResourceKind(), m.second) << m.first;
    }
    hud->hideDialog();  // the resource mall the last tap opened

    // Tag 11: the detail panel for kind 1 (helium-3), below the button.
    engine::Node* board = bar->FindControl("5/11");
    ASSERT_TRUE(layouttouch::tap(bar->GetContent(), "5/11"));
    ResourceInfoLayer* info = bar->getResourceInfo();
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getKind(), 1);
    EXPECT_EQ(info->getAnchor(), board);
    // The panel gets its layout only in the frames after it is shown, so its content is read after
    // two of them.
    frame();
    frame();
    ASSERT_NE(info->GetContent(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(info->FindControl("1"))->getString(), "ResourceInfoLayerHe3");
    // This is not the amount held, since 1500 would read 1.5K.
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(info->FindControl("7"))->getString(), "2K");
    EXPECT_LT(info->getPosition().y, -40.f - 240.f);
}

// A finger on a row's count opens that row's detail panel, on its icon or
// its plus that row's resource mall: the board lies under the rows it names.
TEST_F(CashUITest, EachRowsCountIconAndPlusOpenItsOwnResource) {
    setStore(0);
    setResources(500, 1500, 2600);
    ASSERT_NE(enter(), nullptr);
    // (row, detail kind: 0 metal, 1 He3, 2 money; mall kind: 1 metal, 2 He3, 3 money)
    const struct {
        // The detail panel and the mall count the kinds differently: in each row the mall kind is
        // the detail kind plus one, such as 2 and 3 for money.
        int row, detailKind, mallKind;
    } rows[] = {{1, 2, 3}, {2, 1, 2}, {3, 0, 1}};
    ResourceInfoLayer* info = bar->getResourceInfo();
    for (const auto& r : rows) {
        const std::string row = std::to_string(r.row);
        // Hides what the previous row opened, so that a visible panel can only come from the tap
        // that follows.
        info->setVisible(false);
        ASSERT_TRUE(layouttouch::tap(bar->GetContent(), row + "/5")) << row;
        EXPECT_TRUE(info->isVisible()) << row;
        EXPECT_EQ(info->getKind(), r.detailKind) << row;
        info->setVisible(false);
        // The plus carries tag 6 plus the row number, giving 1/7, 2/8 and 3/9, while the icon has
        // tag 3 in each row.
        for (const std::string& part : {row + "/3", row + "/" + std::to_string(6 + r.row)}) {
            hud->hideDialog();
            ASSERT_TRUE(layouttouch::tap(bar->GetContent(), part)) << part;
            EXPECT_EQ(SIncreaseQuantityUI::getRequestedResourceKind(), r.mallKind) << part;
            // A tap that opens the mall must not reach the count's button as well, which would
            // show the detail panel with it.
            EXPECT_FALSE(info->isVisible()) << part;
        }
        hud->hideDialog();
    }
}

// The callback chooses by the sender's tag alone, so a loose button that was never added to a
// layout is enough to drive it.
TEST_F(CashUITest, UnusedMallCallbackOpensTheMallByTag) {
    ASSERT_NE(enter(), nullptr);
    probeType(SIncreaseQuantityUI::kDialogType);
    // Nothing binds this callback to a button, so it is called straight.
    SButton* button = SButton::createWithFrameName("mainui_add.png");
    button->setTag(0);
    bar->buttonCallback(button, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 64u);
    // The tag is not the page number: tag 2 asks for page 0.
    button->setTag(2);
    bar->buttonCallback(button, nullptr);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
}

// Loads elements through the layout manager, so the registered custom controls must already be in
// place. An element becomes a button with a title or one with an icon, never both at once in the
// two forms checked here.
TEST_F(CashUITest, CashButtonElementsTakeTheTitleOrTheIconForm) {
    engine::Node* root =
        LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/CashButtons.xml", -70);
    ASSERT_NE(root, nullptr);
    // The cast gives null when the loader built another class for the element, which the checks
    // below turn into a failure instead of a crash.
    CashButton* title = dynamic_cast<CashButton*>(root->getChildByTag(1));
    CashButton* icon = dynamic_cast<CashButton*>(root->getChildByTag(2));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(root->getChildByTag(3), nullptr);  // neither icon nor title: no control
    EXPECT_NE(root->getChildByTag(5), nullptr);

    ASSERT_NE(title->getTitleLabel(), nullptr);
    EXPECT_EQ(title->getTitleLabel()->getString(), "SP");
    EXPECT_EQ(title->getIcon(), nullptr);
    EXPECT_EQ(title->getCountLabel()->getString(), "12/40");
    EXPECT_EQ(title->getCountLabel()->getColor(), engine::Color3B(0xFF, 0x80, 0x00));
    EXPECT_EQ(hudtest::frameOf(title), "resource_bg.png");  // the default background

    EXPECT_EQ(icon->getTitleLabel(), nullptr);
    ASSERT_NE(icon->getIcon(), nullptr);
    EXPECT_EQ(hudtest::frameOf(icon->getIcon()), "mainui_icon_money.png");
    EXPECT_EQ(icon->getCountLabel()->getString(), "300");
    EXPECT_EQ(icon->getIcon()->getPosition(), engine::Vec2(40, 23));

    ASSERT_NE(icon->getPlus(), nullptr);
    EXPECT_TRUE(icon->getPlus()->isVisible());
    // The plus follows the touch state: a button that cannot be pressed does not offer a purchase,
    // and enabling it brings the plus back.
    icon->setTouchEnabled(false);
    EXPECT_FALSE(icon->getPlus()->isVisible());
    icon->setTouchEnabled(true);
    EXPECT_TRUE(icon->getPlus()->isVisible());
    // A null text is ignored, so the count shown before stays.
    icon->setLabel(nullptr);  // nothing
    EXPECT_EQ(icon->getCountLabel()->getString(), "300");
}
