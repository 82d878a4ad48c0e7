// The portrait chooser against the devserver: the grid, owned and priced
// cells, wearing, buying, the credits-short box and the server's answers.
#include "PortraitTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Portrait/Portrait.h"
#include "UI/Portrait/PortraitChooseItem.h"
#include "UI/Portrait/PortraitChooseListPage.h"
#include "engine/LabelTTF.h"
#include "support/BoxPlacement.h"

namespace {

class PortraitChooserTest : public portraittest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A failed ASSERT in the base SetUp() leaves that function but not this one, so without
        // the check the chooser would be opened on a half-built scene.
        if (HasFatalFailure()) return;
        Portrait_PopUp(hud);
        page = PortraitChooseListPage::getPopUpPage();
        ASSERT_NE(page, nullptr);
        frames(4);  // the frame loads, opens (no action files) and shows its content
        // Opening the chooser sends record 1922. Waiting for it here means that a test starts with
        // the request already at the server.
        ASSERT_TRUE(waitFor(1922));
    }
    PortraitChooseItem* cell(int id) { return page->getItem(id); }
    engine::LabelTTF* label(const char* path) {
        // The path names nested controls separated by slashes. The cast yields null when the
        // control is not a label, so callers must pass a path that leads to one.
        return dynamic_cast<engine::LabelTTF*>(page->FindControl(path));
    }
    // The server says which portraits are owned; frames run until the client
    // posted it.
    void owned(const std::vector<int32_t>& ids, int32_t count) {
        // The payload is a zero status, the count and then the ids. The count is a separate
        // argument so that a test can claim more ids than it carries.
        std::vector<int32_t> payload = {0, count};
        payload.insert(payload.end(), ids.begin(), ids.end());
        // A test may call this helper twice; removing the old registration first keeps the
        // recorder from being registered again on top of it.
        engine::Notifier::get().removeObserver(recorder, "1923");
        recorder->observe("1923");
        // The recorder keeps earlier messages, so the wait compares with the count before sending.
        // Waiting for "at least one" would succeed at once on a second call.
        const int before = recorder->count(1923);
        ASSERT_TRUE(serverSends(1923, portraittest::i32s(payload),
                                [this, before] { return recorder->count(1923) > before; }));
        frame();
    }
    void setCredits(int credits) { hub->getPlayerResourceInfo()->credits = credits; }

    PortraitChooseListPage* page = nullptr;
};

TEST_F(PortraitChooserTest, TheGridShowsEveryPortraitWithFreeOnesOwned) {
    EXPECT_EQ(page->getParent(), hud);
    ASSERT_EQ(page->itemCount(), 6u);
    boxplacement::expectPlaced(page, "PortraitChooseListPage");
    for (int id : {1, 2, 7, 12}) {
        ASSERT_NE(cell(id), nullptr);
        EXPECT_TRUE(cell(id)->isActivated()) << id;
        cell(id)->setActivated(false);  // free ones stay owned
        EXPECT_TRUE(cell(id)->isActivated()) << id;
    }
    for (int id : {10, 11}) EXPECT_FALSE(cell(id)->isActivated()) << id;
    frame();
    // The price tag shows only on priced cells, with the price.
    EXPECT_FALSE(cell(1)->FindControl("2")->isVisible());
    ASSERT_NE(cell(10)->FindControl("2"), nullptr);
    EXPECT_TRUE(cell(10)->FindControl("2")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(cell(11)->FindControl("2/1"))->getString(), "500");
    // Cells in ascending id order on a grid of four columns (620 wide, steps of 135).
    EXPECT_FLOAT_EQ(cell(1)->getPosition().x, 107.5f);
    // Rows are 125 apart and counted from 1 below 55: the first lies at 55 - 125 = -70, the second
    // at 55 - 250 = -195.
    EXPECT_FLOAT_EQ(cell(1)->getPosition().y, -70.f);
    // Four steps of 135 fill 540 of the 620, leaving a margin of 40 on either side. The first
    // centre is half a step further in: 40 + 67.5 = 107.5.
    EXPECT_FLOAT_EQ(cell(11)->getPosition().x, 107.5f);  // index 4: second row
    EXPECT_FLOAT_EQ(cell(11)->getPosition().y, -195.f);

    // A 600-wide list: the first centre at 97.5; a list narrower than a step keeps one column.
    page->getList()->resize(600, 330);
    // The margin shrinks to (600 - 540) / 2 = 30, so the centre moves to 30 + 67.5.
    page->updateHeadItemPos(0, cell(1));
    EXPECT_FLOAT_EQ(cell(1)->getPosition().x, 97.5f);
    page->getList()->resize(100, 330);
    // No whole step of 135 fits into 100, and a column count of zero could not be divided by. With
    // one column, index 3 is the fourth row.
    page->updateHeadItemPos(3, cell(7));
    EXPECT_FLOAT_EQ(cell(7)->getPosition().y, 55.f - 4 * 125.f);
}

// On a priced cell the credit icon, drawn from its 92 px picture, sits inside
// the price tag beside the price, leaving the portrait above it uncovered.
TEST_F(PortraitChooserTest, TheCreditIconSitsInThePriceTagBesideThePrice) {
    // The set-up registered both pictures at 90 by 30. These sizes must be in place before the
    // list is loaded again, because the cells are laid out then.
    portraittest::addFrame("icon_credit_small.png", 92, 92);
    portraittest::addFrame("portrait_price_bg.png", 100, 28);
    page->loadHeadPortraitList();
    frames(2);
    const auto inside = boxplacement::lies;
    const auto overlap = boxplacement::overlap;
    for (int id : {10, 11}) {
        SCOPED_TRACE(id);
        PortraitChooseItem* c = cell(id);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->FindControl("2")->isVisible());
        // World rectangles put the icon, tag, price and cell into one coordinate space, so they
        // can be compared although they hang at different depths.
        const engine::Rect2 icon = layouttouch::worldRect(c->FindControl("2/8"));
        const engine::Rect2 tag = layouttouch::worldRect(c->FindControl("2/9"));
        const engine::Rect2 price = layouttouch::worldRect(c->FindControl("2/1"));
        EXPECT_TRUE(inside(icon, tag));
        EXPECT_TRUE(inside(price, tag));
        EXPECT_FALSE(overlap(icon, price));
        // The tag has to stay within the cell that takes the touch.
        EXPECT_TRUE(inside(tag, layouttouch::touchRect(c)));
    }
}

TEST_F(PortraitChooserTest, TappingAnOwnedCellWearsItAtOnce) {
    ASSERT_TRUE(tapNode(cell(7)));
    ASSERT_TRUE(waitFor(1924));
    const auto sent = got(1924);
    // One tap must give one request, not several.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].bytes.size(), 8u);
    // The head id is the second 32-bit value of the eight bytes.
    EXPECT_EQ(portraittest::i32At(sent[0].bytes, 4), 7);
    EXPECT_FALSE(page->getBuyPanel()->isVisible());
}

TEST_F(PortraitChooserTest, BuyingWithEnoughCreditsSendsTheHeadAndTheAnswerClosesTheChooser) {
    setCredits(150);
    ASSERT_TRUE(tapNode(cell(10)));
    ASSERT_TRUE(page->getBuyPanel()->isVisible());
    EXPECT_EQ(page->getSelectedHeadId(), 10);
    EXPECT_EQ(label("5/1/2")->getString(), "Spend 100 credits on this portrait?");
    EXPECT_EQ(label("5/2/4/1")->getString(), "100");
    // The first tap merely selects the cell and opens the panel. Nothing is sent until the panel's
    // button is tapped.
    EXPECT_TRUE(got(1924).empty());

    ASSERT_TRUE(layouttouch::tap(page->getLayoutRoot(), "5/1/4"));
    ASSERT_TRUE(waitFor(1924));
    EXPECT_EQ(portraittest::i32At(got(1924)[0].bytes, 4), 10);
    EXPECT_FALSE(page->getBuyPanel()->isVisible());

    // The answer carries status 0 and the id. The page closing is the sign to wait for, since the
    // client closes it on success.
    ASSERT_TRUE(serverSends(1925, portraittest::i32s({0, 10}),
                            [] { return PortraitChooseListPage::getPopUpPage() == nullptr; }));
    EXPECT_EQ(hub->getPlayerRoleInfo()->headId, 10);
    // Message 2640 announces the change and must be posted once, not once per handler.
    EXPECT_EQ(recorder->count(2640), 1);
}

TEST_F(PortraitChooserTest, TooFewCreditsOpensTheCreditsShortBoxAndSendsNothing) {
    // Cell 11 costs 500, so 50 credits are too few and the panel's button leads to the box instead
    // of the request.
    setCredits(50);
    ASSERT_TRUE(tapNode(cell(11)));
    ASSERT_TRUE(layouttouch::tap(page->getLayoutRoot(), "5/1/4"));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 0);
    EXPECT_EQ(box->getTitle(), "Notice");
    EXPECT_EQ(box->getText(), "Not enough credits.");
    EXPECT_EQ(box->getLeftButton()->getLabel(), "Top up");
    EXPECT_FALSE(box->getRightButton()->isVisible());
    EXPECT_TRUE(hud->hasMsgBox());
    // The condition is never true, so frames run for the full 200 ms. That gives a wrongly sent
    // request time to arrive before its absence is checked.
    stepUntil([] { return false; }, 200);
    EXPECT_TRUE(got(1924).empty());

    // Its confirmation closes the chooser and opens the mall's top-up page.
    frame();
    ASSERT_TRUE(tapNode(box->getLeftButton()));
    stepUntil([&] { return !box->isShown(); }, 500);  // the closing animation
    EXPECT_FALSE(box->isShown());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(PortraitChooseListPage::getPopUpPage(), nullptr);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_TRUE(got(1924).empty());
}

TEST_F(PortraitChooserTest, ActivationAnswersActivateOnlyTheIdsTheyCarry) {
    owned({10}, 5);  // claims five ids, carries one
    EXPECT_TRUE(cell(10)->isActivated());
    EXPECT_FALSE(cell(11)->isActivated());
    EXPECT_TRUE(engine::Log::contains("PortraitChooseListPage::onRespActivateHeadPortrait() count 5 clamped to 1"));
    // Cell 10 was activated by the previous answer; this one adds 11 and must survive the unknown
    // 99.
    owned({11, 99}, 2);  // an id without a cell is ignored
    EXPECT_TRUE(cell(11)->isActivated());

    // A short record is dropped; a failed set shows its toast and leaves the page open.
    ASSERT_TRUE(server.sendRecord(1923, portraittest::i32s({0})));
    // The short record sent just before posts nothing that could be waited for. This one follows
    // it on the same connection, so once its toast appears the short one has been handled. A
    // status other than 0, here 3, means failure.
    ASSERT_TRUE(serverSends(1925, portraittest::i32s({3, 11}), [] { return Alert::hasInstance(); }));
    // The payload was four bytes; the size in the log is four more than that.
    EXPECT_TRUE(engine::Log::contains("PortraitChooseListPage::onRespActivateHeadPortrait() record of 8 bytes"));
    EXPECT_EQ(Alert::getInstance()->getText(), "The portrait could not be changed.");
    EXPECT_EQ(PortraitChooseListPage::getPopUpPage(), page);
    EXPECT_EQ(recorder->count(2640), 0);
    ASSERT_TRUE(serverSends(1925, portraittest::i32s({0}),
                            [] { return engine::Log::contains("onRespSetHeadPortrait() record of 8 bytes"); }));
    EXPECT_EQ(PortraitChooseListPage::getPopUpPage(), page);
}

TEST_F(PortraitChooserTest, OneChooserAtATimeAndTheCloseButtonOrATouchOutsideClosesIt) {
    // A second request while the chooser is open must neither replace the page nor add another,
    // which is why the children of the HUD are counted as well.
    Portrait_PopUp(hud);
    EXPECT_EQ(PortraitChooseListPage::getPopUpPage(), page);
    size_t pages = 0;
    for (engine::Node* child : hud->getChildren()) pages += dynamic_cast<PortraitChooseListPage*>(child) ? 1 : 0;
    EXPECT_EQ(pages, 1u);

    auto* frameNode = dynamic_cast<SPopupDialog2*>(page->FindControl("2"));
    ASSERT_NE(frameNode, nullptr);
    ASSERT_TRUE(tapNode(frameNode->getCloseButton()));
    ASSERT_TRUE(stepUntil([] { return PortraitChooseListPage::getPopUpPage() == nullptr; }));

    // Opening again after the close shows that the remembered page was cleared.
    Portrait_PopUp(hud);
    ASSERT_NE(PortraitChooseListPage::getPopUpPage(), nullptr);
    frames(4);
    // This point near the corner lies outside the frame; the new page got its four frames first so
    // that it is open when the touch comes.
    engine::TouchInjector::get().tap(engine::Vec2(10, 10));
    ASSERT_TRUE(stepUntil([] { return PortraitChooseListPage::getPopUpPage() == nullptr; }));
}

}  // namespace

namespace {

using PortraitDialogTest = portraittest::ScreenTest;

TEST_F(PortraitDialogTest, ShownAsDialogTypeSeventySevenItClosesThroughTheDialogManager) {
    Portrait_Show();
    ASSERT_EQ(hud->getCurrentDialogID(), 77u);
    auto* page = dynamic_cast<PortraitChooseListPage*>(hud->getCurrentDialog());
    ASSERT_NE(page, nullptr);
    // The pop-up pointer is set by Portrait_PopUp() alone of the two ways in. As a dialog the page
    // is tracked by the HUD's current dialog.
    EXPECT_EQ(PortraitChooseListPage::getPopUpPage(), nullptr);
    ASSERT_TRUE(waitFor(1922));
    EXPECT_EQ(page->itemCount(), 6u);
    // On success the dialog id falls back to 0, where the pop-up route clears getPopUpPage().
    ASSERT_TRUE(serverSends(1925, portraittest::i32s({0, 2}), [this] { return hud->getCurrentDialogID() == 0; }));
    EXPECT_EQ(hub->getPlayerRoleInfo()->headId, 2);
    EXPECT_EQ(recorder->count(2640), 1);
}

}  // namespace
