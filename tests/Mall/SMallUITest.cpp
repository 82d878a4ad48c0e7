// The mall dialog: opened on a page through SIncreaseQuantityUI, the shop
// list asked for only when none is stored, the paid refresh and its
// cool-down, the credits and shield labels, support and the offer wall.
#include "DrawRenderer.h"
#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SMallUICashItem.h"
#include "engine/TextMetrics.h"

namespace {

// Texts measured in the face the desktop host draws them in, for the test.
struct FaceMetrics {
    FaceMetrics() { engine::TextMetrics::setDefaultFontRule(DrawRenderer::faceAdvances(), 1.f); }
    ~FaceMetrics() { engine::TextMetrics::clearFontRules(); }
};

using malltest::MallTest;

class MallDialogTest : public MallTest {
protected:
    void storeShopList(int goods, int refreshSecs) {
        const MSG_RESP_SHOPLIST rec = malltest::shopList(goods, refreshSecs);
        malltest::post(1043, &rec, sizeof(rec));
    }
};

}  // namespace

TEST_F(MallDialogTest, ShowWithoutAStoredShopListAsksForOneBehindTheWaitBox) {
    SMallUI* m = openMall(1, false);
    ASSERT_NE(m, nullptr);
    boxplacement::expectPlaced(m, "the mall");
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 1);
    EXPECT_EQ(m->getTabList()->getSelectedID(), SMallUI::kPageShop);
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageShop);
    EXPECT_TRUE(m->getPropList()->isVisible());
    EXPECT_FALSE(m->getTopUpList()->isVisible());
    EXPECT_EQ(malltest::queuedWithId(1042).size(), 1u);
    EXPECT_TRUE(SWaitBox::isShown());
    EXPECT_FALSE(shown(m, "10/2/2"));
    // The price of a refresh and the credits.
    EXPECT_EQ(text(m, "10/2/1/1/2"), "20");
    EXPECT_EQ(text(m, "10/3/1/1"), "1000");
    EXPECT_EQ(text(m, "10/4/1/1"), "1000");
    // The title bar's credits stand clear of every tab.
    const engine::Rect2 credits = layouttouch::worldRect(m->FindControl("10/4/1/1"));
    for (int tab = 1; tab <= 4; ++tab)
        EXPECT_FALSE(credits.intersectsRect(layouttouch::worldRect(m->getTabList()->GetButtonByTag(tab)))) << tab;
    hub->getPlayerResourceInfo()->credits = 640;
    hub->SendClientMessage(2601);
    EXPECT_EQ(text(m, "10/3/1/1"), "640");

    // The answer: the cool-down starts and counts down once a second.
    storeShopList(3, 100);
    EXPECT_EQ(m->getShopList().count, 3);
    EXPECT_TRUE(shown(m, "10/2/2"));
    stepFor(3.05f);
    EXPECT_EQ(text(m, "10/2/2").rfind("Refresh in 00:01:", 0), 0u) << text(m, "10/2/2");
    EXPECT_LT(m->getRefreshCoolDown(), 98.f);
}

TEST_F(MallDialogTest, AStoredShopListIsTakenWithoutARequestAndTheCoolDownStopsAtZero) {
    storeShopList(2, 2);
    SMallUI* m = openMall(1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(malltest::queuedWithId(1042).empty());
    EXPECT_TRUE(shown(m, "10/2/2"));
    // Shown filled, never with its bare format.
    EXPECT_EQ(text(m, "10/2/2").find('%'), std::string::npos) << text(m, "10/2/2");
    EXPECT_EQ(m->getShopList().count, 2);
    stepFor(5.f);
    EXPECT_EQ(m->getRefreshCoolDown(), 0.f);
    const std::string at = text(m, "10/2/2");
    stepFor(2.f);
    EXPECT_EQ(text(m, "10/2/2"), at);

    // A purchase answer marks its goods; an unknown id changes nothing.
    for (int32_t goods : {101, 999}) {
        unsigned char rec[8] = {8, 0, 0x11, 0x04};
        std::memcpy(rec + 4, &goods, 4);
        malltest::post(1041, rec, sizeof(rec));
    }
    EXPECT_EQ(m->getShopList().goods[0].bought, 0);
    EXPECT_EQ(m->getShopList().goods[1].bought, 1);
}

// The bottom bar of the shop page at its widest: the cool-down beside the
// refresh button, then the credits and the shield time with their icons,
// each clear of the others and inside the window, in both languages.
TEST_F(MallDialogTest, TheCoolDownKeepsClearOfTheCreditsAndTheShieldTime) {
    const FaceMetrics face;  // the texts as wide as the desktop host draws them
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        storeShopList(3, 3599);
        const MSG_RESP_TIMEQUEUE_TEMP shield{2, 86399, 86399};
        const std::vector<unsigned char> queue = malltest::timeQueue({shield}, 1);
        malltest::post(1225, queue.data(), queue.size());
        SMallUI* m = openMall(1);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(shown(m, "10/2/2"));
        EXPECT_NE(text(m, "10/2/2").find("00:59:5"), std::string::npos) << text(m, "10/2/2");
        EXPECT_EQ(text(m, "10/3/2/1"), "23:59:59");
        const char* const kParts[] = {"10/2/2", "10/2/1/1", "10/3/1/1", "10/3/1/2", "10/3/2/1", "10/3/2/2"};
        std::vector<engine::Rect2> rects;
        for (const char* path : kParts) {
            engine::Node* n = m->FindControl(path);
            ASSERT_NE(n, nullptr) << path;
            rects.push_back(layouttouch::worldRect(n));
            const engine::Rect2& r = rects.back();
            EXPECT_TRUE(r.getMinX() >= 0.f && r.getMaxX() <= 960.f && r.getMinY() >= 0.f && r.getMaxY() <= 640.f)
                << path << " at " << r.getMinX() << ".." << r.getMaxX();
        }
        // The cool-down against everything else; the refresh button's own
        // price stands below it, so only the cool-down is checked against it.
        for (size_t i = 1; i < rects.size(); ++i)
            EXPECT_FALSE(rects[0].intersectsRect(rects[i])) << kParts[0] << " over " << kParts[i];
        EXPECT_FALSE(rects[4].intersectsRect(rects[2])) << "shield time over the credits";
        hud->hideDialog();
        stepFor(1.f);
    }
}

TEST_F(MallDialogTest, RefreshWithExactCreditsSendsItOneCreditLessOffersTheTopUpPage) {
    SMallUI* m = openMall(1);
    ASSERT_NE(m, nullptr);
    hub->getPlayerResourceInfo()->credits = SMallUI::refreshCost();
    ASSERT_EQ(SMallUI::refreshCost(), 20);
    ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/2/1/1"));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 20);
    EXPECT_EQ(box->getTextLabel()->getString(), "Refresh the shop for 20 credits?");
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(malltest::queuedWithId(1044).size(), 1u);
    EXPECT_FALSE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());

    // Spent while the box is up: the confirmation finds the credits short.
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/2/1/1"));
    hub->getPlayerResourceInfo()->credits = 19;
    ASSERT_TRUE(confirmUseBox());
    EXPECT_EQ(malltest::queuedWithId(1044).size(), 1u);
    SCommonMsgBox* shortBox = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(shortBox->isShown());
    EXPECT_EQ(shortBox->getText(), localized("AuctionText31"));
    // The box's close button leaves the page; its OK opens the top-up page.
    ASSERT_TRUE(tapMsgBox(BoxButton::kClose));
    EXPECT_FALSE(shortBox->isShown());
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageShop);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 1);
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/2/1/1"));
    ASSERT_TRUE(confirmUseBox());
    ASSERT_TRUE(shortBox->isShown());
    EXPECT_FALSE(shortBox->getRightButton()->isVisible());
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_EQ(mall(), m);
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageTopUp);
}

TEST_F(MallDialogTest, ShowWithAnotherDialogOpenKeepsItOnTheBackStack) {
    hud->showDialog(88, true);
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), 88u);
    const size_t before = hud->backDialogCount();
    SMallUI* m = openMall(3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(hud->backDialogCount(), before + 1);
    EXPECT_NE(hud->getBackDialog(88), nullptr);
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageDiamond);
    EXPECT_TRUE(m->getDiamondList()->isVisible());
    EXPECT_FALSE(m->getShieldList()->isVisible());
    // A tapped tab lists its page; tabs back and forth reload it from scratch.
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(SMallUI::kPageShop)));
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageShop);
    EXPECT_TRUE(m->getPropList()->isVisible());
    m->setPageIndex(2);
    frameUntil([m] { return !m->isLoading(); });
    EXPECT_EQ(m->getShieldList()->count(), 3);
    m->setPageIndex(2);
    m->loadItems(SMallUI::kPageShield);
    frameUntil([m] { return !m->isLoading(); });
    EXPECT_EQ(m->getShieldList()->count(), 3);
    m->setPageIndex(0);
    EXPECT_EQ(m->getShieldList()->count(), 0);
}

TEST_F(MallDialogTest, TheTopUpPageMergesProductsOnlyOnceThereAreSome) {
    SMallUI* m = openMall(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getTopUpList()->count(), 0);
    EXPECT_FALSE(SIncreaseQuantityData::getSingleton()->isProductsMerged());
    ApplicationInfo::getInstance()->getVectCoins().push_back(malltest::product("11", "500", 0, "1", "USD:4.99"));
    ApplicationInfo::getInstance()->getVectCoins().push_back(malltest::product("12", "900", 0, "1", "USD:7.99"));
    m->setPageIndex(1);
    m->setPageIndex(0);
    frameUntil([m] { return !m->isLoading(); });
    frame();
    EXPECT_TRUE(SIncreaseQuantityData::getSingleton()->isProductsMerged());
    auto cash = rows<SMallUICashItem>(m->getTopUpList());
    ASSERT_EQ(cash.size(), 2u);
    EXPECT_EQ(cash[1]->getIndex(), 1);
    boxplacement::expectPlaced(m, "the mall's top-up page");
    // A shop list arriving on the top-up page leaves its rows alone.
    const MSG_RESP_SHOPLIST rec = malltest::shopList(2, 50);
    malltest::post(1043, &rec, sizeof(rec));
    EXPECT_EQ(m->getTopUpList()->count(), 2);
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageTopUp);
}

TEST_F(MallDialogTest, AnEmptyTopUpOrShopPageSaysSoAndAFilledOneDoesNot) {
    // No product from the product service.
    SMallUI* m = openMall(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getTopUpList()->count(), 0);
    EXPECT_TRUE(shown(m, "11"));
    EXPECT_EQ(text(m, "11"), localized("SMallUI_9"));
    // The shop tab, as the player taps it, lists the shop's goods without a hint.
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(SMallUI::kPageShop)));
    frameUntil([m] { return !m->isLoading(); });
    EXPECT_GT(m->getPropList()->count(), 0);
    EXPECT_FALSE(shown(m, "11"));
    // A shop list without goods says so.
    storeShopList(0, 600);
    frameUntil([m] { return !m->isLoading(); });
    EXPECT_EQ(m->getPropList()->count(), 0);
    EXPECT_TRUE(shown(m, "11"));
    EXPECT_EQ(text(m, "11"), localized("SMallUI_10"));
    // Products come: the top-up page lists them and the hint goes.
    ApplicationInfo::getInstance()->getVectCoins().push_back(malltest::product("11", "500", 0, "1", "USD:4.99"));
    ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(SMallUI::kPageTopUp)));
    frameUntil([m] { return !m->isLoading(); });
    EXPECT_EQ(m->getTopUpList()->count(), 1);
    EXPECT_FALSE(shown(m, "11"));
}

TEST_F(MallDialogTest, TheShopsRefreshShowsOnTheShopPageOnly) {
    storeShopList(3, 600);
    SMallUI* m = openMall(0);  // as the HUD's credits button opens it
    ASSERT_NE(m, nullptr);
    engine::Node* refresh = m->FindControl("10/2");
    ASSERT_NE(refresh, nullptr);
    EXPECT_FALSE(refresh->isVisible());
    // A tap where it stands on the other pages asks for no paid refresh.
    layouttouch::tap(m->getLayoutRoot(), "10/2/1/1");
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    for (int page : {SMallUI::kPageShop, SMallUI::kPageShield, SMallUI::kPageDiamond, SMallUI::kPageShop}) {
        ASSERT_TRUE(layouttouch::tapNode(m->getTabList()->GetButtonByTag(page))) << page;
        frameUntil([m] { return !m->isLoading(); });
        EXPECT_EQ(refresh->isVisible(), page == SMallUI::kPageShop) << page;
    }
    // On the shop page the player's tap asks to pay for a refresh.
    ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/2/1/1"));
    EXPECT_TRUE(SUseMoneyBox::getInstance() != nullptr && SUseMoneyBox::getInstance()->isVisible());
}

TEST_F(MallDialogTest, SupportAndOfferWallGoToTheHostByLanguage) {
    struct Case {
        int language;
        const char* call;
        const char* kind;
        bool offers;
    } const kCases[] = {{0, "LoadURL", "0", false}, {1, "LoadURL", "4", true}};
    for (const Case& c : kCases) {
        useLanguage(c.language);
        engine::HostDouble::get().clearCalls();
        SMallUI* m = openMall(0);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(layouttouch::tap(m->getLayoutRoot(), "10/1/1/2"));
        const engine::HostDouble::Call url = engine::HostDouble::get().lastCall(c.call);
        ASSERT_EQ(url.args.size(), 2u) << c.language;
        EXPECT_EQ(url.args[0], c.kind);
        EXPECT_EQ(url.args[1].rfind("http", 0), 0u) << url.args[1];
        // The address is the host's, never a log line.
        EXPECT_FALSE(engine::Log::contains(url.args[1]));
        auto* free = dynamic_cast<CMScale9Button*>(m->FindControl("10/1/1/1"));
        ASSERT_NE(free, nullptr);
        EXPECT_EQ(free->getEnabled(), c.offers);
        ASSERT_TRUE(layouttouch::tapNode(free));  // greyed without offers, yet it answers
        EXPECT_EQ(engine::HostDouble::get().hasCall("showOffers"), c.offers) << c.language;
        if (!c.offers) {
            EXPECT_EQ(toast(), localized("SBetaTips"));
        }
        hud->hideDialog();
        frame();
    }
}
