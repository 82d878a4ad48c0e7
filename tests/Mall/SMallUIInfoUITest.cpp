// The buy-item info list and its cards: which Props rows give which cards in
// which order, the currency panels, prices and their colour, the guide
// arrow, the mall's diamond page built from the same cards, and a show whose
// dialog did not open.
#include <memory>

#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUIItem.h"
#include "UI/MsgBox/SMallBuyBox.h"
#include "engine/SortedObjectArray.h"

namespace {

using malltest::MallTest;

// Rows in table order; 11 shares the OrderID of 10 and comes later.
const char* kProps =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<Props>"
    "<Row ID=\"1\" PackID=\"9\" Name=\"Shop\">"
    "<Item PropsId=\"10\" Name=\"Crate\" Cash=\"30\" OrderID=\"5\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"11\" Name=\"Box\" Cash=\"40\" OrderID=\"5\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"12\" Name=\"Token\" Cash=\"15\" BuyBadge=\"25\" OrderID=\"2\" AssortID=\"1\" "
    "ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"13\" Name=\"Medal\" BuyBadge=\"9\" BuyHonor=\"7\" OrderID=\"3\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"14\" Name=\"Free\" Cash=\"0\" OrderID=\"1\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"15\" Name=\"Shield\" Cash=\"100\" OrderID=\"1\" Shield=\"1\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"17\" Name=\"Kit\" Cash=\"5\" OrderID=\"6\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"18\" Name=\"Pack\" Cash=\"5\" OrderID=\"7\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"19\" Name=\"Case\" Cash=\"5\" OrderID=\"8\" AssortID=\"0\" ImageFileName=\"Props1001\"/>"
    "<Item PropsId=\"16\" Name=\"Gem\" Cash=\"20\" OrderID=\"4\" AssortID=\"3\" ImageFileName=\"Props1001\"/>"
    "</Row>"
    "<Row ID=\"2\" PackID=\"9\" Name=\"Reserved\">"
    "<Item PropsId=\"900\" Name=\"Never\" Cash=\"10\" OrderID=\"1\" AssortID=\"0\" BuyHonor=\"1\"/>"
    "</Row>"
    "</Props>";

// Each test runs against a pack holding the kProps table, with the mall already open beneath the
// list. The cards are read from the dialog's list or from the mall's diamond page.
class BuyItemListTest : public MallTest {
protected:
    void SetUp() override {
        MallTest::SetUp();
        // The table must be in the pack before the mall or the list opens, since both build cards
        // from it.
        install({{"xml/base/Props.xml", kProps}});
        // Honour 77 and badge 12 differ from each other and from the credits, so a panel showing
        // the wrong currency is noticed.
        hub->getPlayerRoleInfo()->honour = 77;
        hub->getPlayerRoleInfo()->badge = 12;
        hud->showDialog(SMallUI::kDialogType);  // something to return to
        answerShopList();                          // the mall asked for it behind the wait box
        // Reset last, so that a request recorded during set-up cannot pass for one made by the
        // test.
        SMallUIInfoUI::resetRequests();
    }
    // Builds a whole new pack: the standard dialog files, then the given files over them by path.
    // The source singleton is released and made anew to read that pack, and the layout cache is
    // emptied, as a layout cached earlier would hide a dropped file.
    void install(const std::map<std::string, std::string>& files, const char* dropped = nullptr) {
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        for (const auto& f : files) pack[f.first] = f.second;
        // Erased after the overrides are in, so a dropped path stays absent even if the files also
        // name it.
        if (dropped) pack.erase(dropped);
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }
    void TearDown() override {
        // The purchase box is a singleton outside the list dialog, so it is released here, while
        // the base fixture still stands.
        SMallBuyBox::releaseInstance();
        MallTest::TearDown();
    }
    // Returns null when the dialog now on top is not the buy-item list, so a failed show ends in
    // the caller's ASSERT rather than in reads from the mall.
    SMallUIInfoUI* open(int listType, int guide = -1) {
        SMallUIInfoUI::show(listType, "Goods", false, guide);
        auto* d = dynamic_cast<SMallUIInfoUI*>(hud->getCurrentDialog());
        // The condition is false each time, so this simply runs the three frames allowed, giving
        // the new list time to settle.
        if (d) frameUntil([] { return false; }, 3);
        return d;
    }
    // A PropsId alone does not identify a card: row 12 makes two. The flag tells the credit twin
    // from the badge card.
    static std::vector<std::pair<int, bool>> listed(SMallUIInfoUI* d) {
        std::vector<std::pair<int, bool>> out;
        for (auto* card : rows<SMallUIInfoUIItem>(d->getList()))
            out.emplace_back(card->getPropsId(), card->isCashVariant());
        return out;
    }
};

}  // namespace

TEST_F(BuyItemListTest, EachListTypeShowsItsCardsInSortOrderWithItsPanels) {
    using Cards = std::vector<std::pair<int, bool>>;
    // AssortID n lands in list n + 1: 0 in list 1, 1 in list 2, 3 in list 4; no row has 2, so list
    // 3 is empty. Badge goods go to list 5 and honour goods to list 6. Row 12 has Cash 15 and
    // BuyBadge 25, so it stands in list 2 as the twin and in list 5 as the badge card. Row 13 has
    // both prices but appears in list 6 alone.
    const struct {
        int listType;
        Cards cards;
        bool honourPanel, badgePanel;
    } kCases[] = {
        {1, {{11, false}, {10, false}, {17, false}, {18, false}, {19, false}}, false, false},  // equal OrderID: the later row first
        {2, {{12, true}}, false, false},                 // the credit twin of a badge row
        {4, {{16, false}}, false, false},
        {5, {{12, false}}, false, true},
        {6, {{13, false}}, true, false},  // honour wins over the badge price
        {3, {}, false, false},
    };
    for (const auto& c : kCases) {
        SMallUIInfoUI* d = open(c.listType);
        ASSERT_NE(d, nullptr) << c.listType;
        EXPECT_EQ(listed(d), c.cards) << "list " << c.listType;
        EXPECT_EQ(shown(d, "20/1"), c.honourPanel) << c.listType;
        EXPECT_EQ(shown(d, "20/2"), c.badgePanel) << c.listType;
        // The three amounts are filled for each list type, also in panels that stay hidden.
        EXPECT_EQ(text(d, "20/3/1"), "1000");
        EXPECT_EQ(text(d, "20/1/1"), "77");
        EXPECT_EQ(text(d, "20/2/1"), "12");
        // Rows 14 (no price), 15 (a shield) and 900 never make a card.
        for (size_t i = 0; i < d->getCardSet()->count(); ++i) {
            auto* card = dynamic_cast<SMallUIInfoUIItem*>(d->getCardSet()->at(i));
            ASSERT_NE(card, nullptr);
            EXPECT_TRUE(card->getPropsId() != 14 && card->getPropsId() != 15 && card->getPropsId() != 900);
        }
        // The set holds the cards of all list types, whichever is shown: five for list 1, two for
        // row 12, and one each for rows 13 and 16.
        EXPECT_EQ(d->getCardSet()->count(), 9u);
    }
}

TEST_F(BuyItemListTest, CardsShowNamePriceCurrencyAndTheShortCreditsColour) {
    // With 30 credits the Box at 40 is short and the Crate at 30 is exactly covered, which tests
    // both sides of the comparison.
    hub->getPlayerResourceInfo()->credits = 30;
    SMallUIInfoUI* d = open(1);
    ASSERT_NE(d, nullptr);
    auto cards = rows<SMallUIInfoUIItem>(d->getList());
    ASSERT_EQ(cards.size(), 5u);
    // A card's price label may not exist right after the list opens, so frames run until it does,
    // at most ten.
    frameUntil([&] { return cards[1]->FindControl("4") != nullptr; }, 10);
    const struct {
        SMallUIInfoUIItem* card;
        const char* name;
        const char* price;
        bool red;
    } kCases[] = {{cards[0], "Box", "40", true}, {cards[1], "Crate", "30", false}};  // exact credits suffice
    for (const auto& c : kCases) {
        EXPECT_EQ(text(c.card, "1"), c.name);
        EXPECT_EQ(text(c.card, "4"), c.price);
        auto* price = dynamic_cast<engine::LabelTTF*>(c.card->FindControl("4"));
        ASSERT_NE(price, nullptr);
        // Red means 245 in the red channel and 12 in the green. The affordable price is told by
        // its green value of 254.
        EXPECT_EQ(price->getColor().r == 245 && price->getColor().g == 12, c.red) << c.name;
        if (!c.red) {
            EXPECT_EQ(price->getColor().g, 254);
        }
        // An ASSERT, because the next line reads the first child.
        ASSERT_EQ(price->getChildren().size(), 1u) << "the currency sprite";
        EXPECT_FLOAT_EQ(price->getChildren()[0]->getScale(), 0.5f);
        EXPECT_FALSE(shown(c.card, "5"));
    }
    // Badge cards carry the badge sprite and are never red.
    hub->getPlayerResourceInfo()->credits = 0;
    d = open(5);
    ASSERT_NE(d, nullptr);
    cards = rows<SMallUIInfoUIItem>(d->getList());
    ASSERT_EQ(cards.size(), 1u);
    frameUntil([&] { return cards[0]->FindControl("4") != nullptr; }, 10);
    auto* price = dynamic_cast<engine::LabelTTF*>(cards[0]->FindControl("4"));
    ASSERT_NE(price, nullptr);
    // The price is the BuyBadge 25, not the row's Cash of 15.
    EXPECT_EQ(text(cards[0], "4"), "25");
    // The player has 12 badges and no credits, less than either price, yet the label keeps the
    // normal colour.
    EXPECT_EQ(price->getColor().g, 254);
    EXPECT_EQ(cards[0]->getType(), SMallUIInfoUIItem::kTypeBadge);
}

TEST_F(BuyItemListTest, TheGuideArrowPointsAtItsCardUntilTheListScrolls) {
    // PropsId 19 is the last of the five cards in list 1.
    SMallUIInfoUI* d = open(1, 19);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->getGuideArrow(), nullptr);
    EXPECT_TRUE(d->getGuideArrow()->isVisible());
    EXPECT_EQ(SMallUIInfoUI::getRequestedPropsId(), 19);
    const float at = d->getList()->getRealPoint();
    d->getList()->scrollTo(40.f, false, true);
    // Makes sure the list really moved; without a change of position the hidden arrow would prove
    // nothing about scrolling.
    ASSERT_NE(d->getList()->getRealPoint(), at);
    EXPECT_FALSE(d->getGuideArrow()->isVisible());
    // A PropsId no listed card has leaves it hidden.
    d = open(1, 12);
    ASSERT_NE(d, nullptr);
    // Row 12 does have cards, in lists 2 and 5, but none in list 1, so there is nothing here to
    // point at.
    EXPECT_FALSE(d->getGuideArrow()->isVisible());
}

TEST_F(BuyItemListTest, ATapOnACardOpensThePurchaseBox) {
    SMallUIInfoUI* d = open(1);
    ASSERT_NE(d, nullptr);
    auto cards = rows<SMallUIInfoUIItem>(d->getList());
    ASSERT_FALSE(cards.empty());
    // The first card is the Box at 40, well within the 1000 credits, so the tap leads straight to
    // the purchase box with no toast.
    ASSERT_TRUE(layouttouch::tapReaches(cards[0]));
    ASSERT_NE(SMallBuyBox::getInstance(), nullptr);
    EXPECT_TRUE(SMallBuyBox::getInstance()->isVisible());
    EXPECT_EQ(toast(), "");
}

TEST_F(BuyItemListTest, AShowWhoseDialogDidNotOpenFillsNoOtherDialog) {
    // The table stays and just the dialog's layout is taken out, so the show has cards to build
    // but no dialog to put them in.
    install({{"xml/base/Props.xml", kProps}}, "xml/UI/Dialog/SMallUIInfoUI.xml");
    SDialog* before = hud->getCurrentDialog();
    // Called directly rather than through open, which would hide what the current dialog is after
    // the failure.
    SMallUIInfoUI::show(5, "Goods", false, -1);
    EXPECT_EQ(dynamic_cast<SMallUIInfoUI*>(hud->getCurrentDialog()), nullptr);
    // The mall opened in SetUp must still be current: list type 5 must not be filled into it by
    // mistake.
    EXPECT_EQ(hud->getCurrentDialog(), before);
    EXPECT_TRUE(engine::Log::contains("the buy-item list did not open"));
}

TEST_F(BuyItemListTest, TheMallsDiamondCardsStandSideBySideInsideThePage) {
    std::string props = kProps;
    // Replaces the first closing Row tag, six characters long, so the new items join the Shop row
    // and not the Reserved one, whose items make no cards. With row 16 this gives three goods of
    // AssortID 3.
    props.replace(props.find("</Row>"), 6,
                  "<Item PropsId=\"20\" Name=\"Gift\" Cash=\"25\" OrderID=\"9\" AssortID=\"3\" "
                  "ImageFileName=\"Props1001\"/>"
                  "<Item PropsId=\"21\" Name=\"Chest\" Cash=\"35\" OrderID=\"10\" AssortID=\"3\" "
                  "ImageFileName=\"Props1001\"/></Row>");
    install({{"xml/base/Props.xml", props}});
    SMallUI* m = openMall(3);
    ASSERT_NE(m, nullptr);
    auto cards = rows<SMallUIInfoUIItem>(m->getDiamondList());
    ASSERT_EQ(cards.size(), 3u);
    // Runs a frame before the rectangles are measured.
    frame();
    const engine::Rect2 page = layouttouch::touchRect(m->getDiamondList());
    for (size_t i = 0; i < cards.size(); ++i) {
        const engine::Rect2 card = layouttouch::touchRect(cards[i]);
        // Each card whole inside the page, its icon inside the card and centred on it.
        EXPECT_TRUE(page.containsPoint(card.origin) && page.containsPoint({card.getMaxX(), card.getMaxY()})) << i;
        engine::Node* icon = cards[i]->FindControl("2");
        ASSERT_NE(icon, nullptr);
        const engine::Rect2 iconBox = layouttouch::worldRect(icon);
        // Two units of slack are allowed between the centres of icon and card.
        EXPECT_NEAR(iconBox.getMidX(), card.getMidX(), 2.f) << i;
        // The first card has no neighbour on its left to compare with.
        if (i == 0) continue;
        // The next card beside the one before, on the same line.
        const engine::Rect2 before = layouttouch::touchRect(cards[i - 1]);
        // A gap between neighbours is allowed, an overlap is not.
        EXPECT_GE(card.getMinX(), before.getMaxX()) << i;
        EXPECT_FLOAT_EQ(card.getMinY(), before.getMinY()) << i;
    }
}

TEST_F(BuyItemListTest, TheMallsDiamondPageListsTheCreditGoodsOfAssortThreeOnce) {
    SMallUI* m = openMall(3);
    ASSERT_NE(m, nullptr);
    auto cards = rows<SMallUIInfoUIItem>(m->getDiamondList());
    // Row 16 is the one item with AssortID 3 in the unchanged table.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0]->getPropsId(), 16);
    // Leaving the page and coming back builds nothing again.
    m->setPageIndex(1);
    m->setPageIndex(3);
    // The page still has one card after the return; a second build would have doubled it. The card
    // set likewise stays at nine, the same count as in the list dialog, since it covers all the
    // rows.
    EXPECT_EQ(m->getDiamondList()->count(), 1);
    EXPECT_EQ(m->getDiamondCards()->count(), 9u);
    // Short credits: the message box, not the purchase box.
    hub->getPlayerResourceInfo()->credits = 19;
    // The Gem costs 20, so 19 credits are one short.
    ASSERT_TRUE(layouttouch::tapNode(cards[0]));
    // The test for an existing box comes first, so getSingleton is not reached when there is none.
    EXPECT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown() &&
                SCommonMsgBox::getSingleton()->getText() == localized("AuctionText31"));
    EXPECT_EQ(SMallBuyBox::getInstance(), nullptr);
}
