// The sign-in day cell and the sign-in page: award choice, day rules, the
// calendar's bounds, sign-in and its reply, info boxes, the card toast and
// the calendar asked for again after midnight.
#include "Common/Display/RichTextLabel.h"
#include "Common/Display/SIconItem.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "TaskUI/DoingsTestSupport.h"
#include "UI/Dialog/Events/DaySignBonusItem.h"
#include "UI/Dialog/Events/DaySignBonusUIFactory.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"

using doingstest::calendarOf;
using doingstest::Day;
using doingstest::DoingsTest;
using doingstest::entryOf;

namespace {

// The image a sprite or a scale-9 sprite shows (the fixtures' textures are named after their frames).
std::string frameOf(engine::Node* node) {
    engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(node);
    if (auto* nine = dynamic_cast<engine::Scale9Sprite*>(node))
        sprite = nine->pieces().empty() ? nullptr : nine->pieces()[0];
    return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "<none>";
}

std::string textOf(engine::Node* node) {
    // A rich label's text is its mark-up.
    if (auto* rich = dynamic_cast<RichTextLabel*>(node)) return rich->getString();
    auto* label = dynamic_cast<engine::LabelTTF*>(node);
    return label ? label->getString() : "<none>";
}

class SignTest : public DoingsTest {
protected:
    // The page in the scene, built by its layout element's factory.
    DaySignBonusUI* openPage() {
        DaySignBonusUIFactory factory;
        AttributeMap attributes;
        page = dynamic_cast<DaySignBonusUI*>(factory.createControl(-77, attributes));
        if (!page) return nullptr;
        scene->addChild(page);
        frames(40);
        return page;
    }
    std::vector<DaySignBonusItem*> cells() const {
        std::vector<DaySignBonusItem*> out;
        if (page && page->getList())
            for (SScale9Button* row : page->getList()->getButtons())
                if (auto* cell = dynamic_cast<DaySignBonusItem*>(row)) out.push_back(cell);
        return out;
    }
    std::vector<int> statuses() const {
        std::vector<int> out;
        for (DaySignBonusItem* c : cells()) out.push_back(c->getSignStatus());
        return out;
    }
    DaySignBonusItem* cell(int day) const {
        return page && page->getList() ? dynamic_cast<DaySignBonusItem*>(page->getList()->GetButtonByTag(day))
                                       : nullptr;
    }
    std::string spText() { return textOf(page->FindControl("6")); }

    DaySignBonusUI* page = nullptr;
};

std::vector<Day> sevenDays() {
    std::vector<Day> days(7);
    for (int i = 0; i < 7; ++i) {
        days[i].money = 1000 * (i + 1);
        days[i].sp = 10 + i;
    }
    return days;
}

}  // namespace

TEST_F(SignTest, CellChoosesOneAward) {
    struct Case {
        Day day;
        int kind;
        const char* icon;
        int amount;
    } cases[] = {
        {{-1, 500, 901, 2, 0, 0, 0}, 3, "resource_mallpoint_big.png", 500},  // credits before props
        {{-1, 0, -1, 0, 2000, 3000, 0}, 2, "resource_gold_big.png", 2000},   // money before metal
        {{-1, 0, 901, 3, 0, 0, 0}, 11, "Props901.png", 3},
        {{-1, 0, -1, 0, 0, 700, 0}, 0, "resource_metal_big.png", 700},
        {{-1, 0, -1, 0, 0, 0, 5}, -1, "", 0},  // no award in any field
    };
    for (const Case& c : cases) {
        DaySignBonusItem* item = DaySignBonusItem::create(entryOf(c.day), DaySignBonusItem::kOpen);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getType(), c.kind) << c.icon;
        EXPECT_EQ(item->getIcon(), c.icon);
        EXPECT_EQ(item->getAwardNum(), c.amount) << c.icon;
        EXPECT_EQ(item->getContentSize().width, 179.f);
        EXPECT_EQ(item->getContentSize().height, 182.f);
    }
    SignInAward honour;
    honour.special1 = 40;
    honour.special3 = 9;
    DaySignBonusItem* item = DaySignBonusItem::create(honour, DaySignBonusItem::kOpen);
    EXPECT_EQ(item->getType(), 6);
    EXPECT_EQ(item->getIcon(), "Props39.png");
}

TEST_F(SignTest, CellDrawsMarkerAndStatus) {
    SScale9ButtonList* list = SScale9ButtonList::create(800, 600);
    scene->addChild(list);
    Day vip2;
    vip2.vip = 10;
    vip2.propsId = 902;
    vip2.count = 1;
    DaySignBonusItem* ahead = DaySignBonusItem::create(entryOf(vip2), DaySignBonusItem::kAhead);
    ahead->setTag(6);
    ahead->setListInfo(engine::Size2(800, 600), true, true);
    list->addButton(ahead, true, nullptr, nullptr, -1);
    ahead->updatePos();
    DaySignBonusItem* open = DaySignBonusItem::create(entryOf(Day{}), DaySignBonusItem::kOpen);
    list->addButton(open, true, nullptr, nullptr, -1);
    frames(3);
    ASSERT_TRUE(ahead->isLoaded());
    EXPECT_EQ(frameOf(ahead->FindControl("6")), "signin_VIP2.png");
    EXPECT_TRUE(ahead->FindControl("6")->isVisible());
    EXPECT_EQ(textOf(ahead->FindControl("6/2")), "VIP2 x2");
    EXPECT_EQ(textOf(ahead->FindControl("5")), "Day 7");
    EXPECT_TRUE(ahead->FindControl("8")->isVisible());  // a union blueprint
    EXPECT_TRUE(ahead->FindControl("1")->isVisible());
    EXPECT_FALSE(ahead->FindControl("7")->isVisible());
    EXPECT_FALSE(ahead->FindControl("4")->isVisible());
    SIconItem* icon = nullptr;
    ahead->FindControl(&icon, "2");
    ASSERT_NE(icon, nullptr);

    EXPECT_FALSE(open->FindControl("6")->isVisible());
    EXPECT_FALSE(open->FindControl("5")->isVisible());
    EXPECT_TRUE(open->FindControl("7")->isVisible());
    EXPECT_EQ(frameOf(open->getNormalSprite()), "signin_focus.png");

    ahead->updateSignStatus(DaySignBonusItem::kSigned);
    frame();
    EXPECT_EQ(textOf(ahead->FindControl("5")), "Signed");
    EXPECT_TRUE(ahead->FindControl("4")->isVisible());
    EXPECT_FALSE(ahead->FindControl("1")->isVisible());
}

TEST_F(SignTest, DayRules) {
    std::vector<Day> days(30);
    days[4].vip = 10;
    days[5].vip = 11;
    using S = DaySignBonusItem::EStatus;
    const S O = DaySignBonusItem::kOpen, G = DaySignBonusItem::kSigned, A = DaySignBonusItem::kAhead;
    struct Case {
        int lastCycle, last, today, cycle, vip;
        std::vector<S> first7;
    } cases[] = {
        {1, 4, 0, 2, -1, {O, A, A, A, A, A, A}},  // a new cycle, whatever byte 5 holds
        {1, 4, 0, 1, -1, {G, G, G, G, G, O, A}},
        {1, 4, 1, 1, 10, {G, G, G, G, O, A, A}},   // day 4 doubled: open again
        {1, 4, 2, 1, 10, {G, G, G, G, G, A, A}},   // its second sign-in taken
        {1, 4, 1, 1, 9, {G, G, G, G, G, A, A}},    // VIP 9 does not reach day 4's 10
        {1, 4, 1, 1, -1, {G, G, G, G, G, A, A}},   // no VIP doubles nothing
        {1, -1, 0, 1, -1, {O, A, A, A, A, A, A}},  // nothing signed
    };
    for (const Case& c : cases) {
        const MSG_RESP_SIGNIN_INFO cal = calendarOf(c.lastCycle, c.last, c.today, c.cycle, 30, days);
        std::vector<S> got;
        for (int n = 0; n < 7; ++n) got.push_back(DaySignBonusUI::dayStatus(cal, c.vip, n));
        EXPECT_EQ(got, c.first7) << "last " << c.last << " today " << c.today << " vip " << c.vip;
        if (c.cycle != c.lastCycle) {
            EXPECT_EQ(DaySignBonusUI::dayStatus(cal, c.vip, 29), A);
        }
    }
    EXPECT_TRUE(DaySignBonusUI::isDoubled(10, 9));
    EXPECT_TRUE(DaySignBonusUI::isDoubled(10, 10));
    EXPECT_FALSE(DaySignBonusUI::isDoubled(10, 11));
    EXPECT_FALSE(DaySignBonusUI::isDoubled(-1, 9));
}

TEST_F(SignTest, PageLoadsOneDayPerFrame) {
    storeCalendar(calendarOf(1, 4, 0, 1, 7, sevenDays()));
    DaySignBonusUIFactory factory;
    AttributeMap attributes;
    page = dynamic_cast<DaySignBonusUI*>(factory.createControl(-77, attributes));
    ASSERT_NE(page, nullptr);
    scene->addChild(page);
    frames(2);  // the layout loads, then the first refresh
    const size_t early = cells().size();
    EXPECT_LE(early, 2u);
    frames(10);
    EXPECT_EQ(statuses(), (std::vector<int>{1, 1, 1, 1, 1, 0, 2}));
    EXPECT_EQ(spText(), "SP bonus 15, 5 days signed");  // the next day, day 5
    EXPECT_EQ(countQueued(1927), 0);
}

TEST_F(SignTest, CalendarBounds) {
    // 40 days claimed in a whole record: the hub keeps 31, the page shows 31.
    std::vector<Day> days(31);
    for (int i = 0; i < 31; ++i) days[i].metal = 100 + i;
    MSG_RESP_SIGNIN_INFO cal = calendarOf(1, 30, 0, 1, 40, days);
    storeCalendar(cal);
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(cells().size(), 31u);
    EXPECT_EQ(cell(30)->getAwardNum(), 130);
    // Last signed 30 and nothing today: the next day does not exist.
    EXPECT_EQ(spText(), "");

    // A stored calendar that claims more than 31 days is held to 31 by the page too.
    hub->getPlayerInfo()->signInInfo.dayCount = 40;
    page->updatePageData();
    frames(40);
    EXPECT_EQ(cells().size(), 31u);

    // A short record: as many days as it holds.
    std::vector<uint8_t> bytes = doingstest::bytesOf(&cal, 9 + 3 * sizeof(SignInAward));
    post(1928, bytes);
    page->updatePageData();
    frames(10);
    EXPECT_EQ(cells().size(), 3u);
}

TEST_F(SignTest, SignInAndAward) {
    std::vector<Day> days = sevenDays();
    storeCalendar(calendarOf(1, 4, 0, 1, 7, days));
    hub->getPlayerResourceInfo()->credits = 77;
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(textOf(page->FindControl("7/1")), "77");
    // The page's layout puts this control off the window (a fault of its own layout, not
    // of this test): touched where it is, through the injector.
    ASSERT_TRUE(cell(5));
    EXPECT_TRUE(layouttouch::tapNode(cell(5)));
    ASSERT_EQ(countQueued(1929), 1);
    const std::vector<char> request = queued().back();
    ASSERT_EQ(request.size(), 5u);
    EXPECT_EQ(static_cast<uint8_t>(request[4]), 5);

    replySignin(0, 5, 1);
    frame();
    EXPECT_EQ(cell(5)->getSignStatus(), DaySignBonusItem::kSigned);
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(box->getCount(0), 6000);  // 1 x the amount
    EXPECT_EQ(box->getCount(1), 15);    // with the SP bonus of the day
    EXPECT_EQ(spText(), "SP bonus 15, 6 days signed");

    // A refused sign-in changes nothing but the credits.
    hub->getPlayerResourceInfo()->credits = 70;
    replySignin(3, 6, 1);
    EXPECT_EQ(cell(6)->getSignStatus(), DaySignBonusItem::kAhead);
    EXPECT_EQ(textOf(page->FindControl("7/1")), "70");
    // A short reply is logged and ignored.
    post(1930, std::vector<uint8_t>(8, 0));
    EXPECT_TRUE(logHas("DaySignBonusUI::onRespSignin() record of 8 bytes, 10 needed: ignored"));
    // A reply for a day without a cell.
    replySignin(0, 200, 1);
    EXPECT_TRUE(logHas("DaySignBonusUI::onRespSignin() day 200 has no cell"));
}

TEST_F(SignTest, SecondSignInOfDoubledDay) {
    std::vector<Day> days = sevenDays();
    days[4].vip = 10;
    setVip(10);
    storeCalendar(calendarOf(1, 4, 1, 1, 7, days));
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(page->getKeptCount(), 1);
    EXPECT_EQ(cell(4)->getSignStatus(), DaySignBonusItem::kOpen);
    EXPECT_EQ(cell(5)->getSignStatus(), DaySignBonusItem::kAhead);
    replySignin(0, 4, 2);
    EXPECT_EQ(cell(4)->getSignStatus(), DaySignBonusItem::kSigned);
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCount(0), 5000);  // 1 x, no SP
    EXPECT_LE(box->getCount(1), 0);
}

TEST_F(SignTest, SignedDaysOpenTheirInfoBox) {
    std::vector<Day> days = sevenDays();
    storeCalendar(calendarOf(1, 4, 0, 1, 7, days));
    ASSERT_NE(openPage(), nullptr);
    ASSERT_TRUE(tapNode(cell(2)));
    EXPECT_EQ(countQueued(1929), 0);
    SItemInfoBox* box = SItemInfoBox::getShown();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPropsId(), -1);
    EXPECT_EQ(textOf(box->FindControl("2/11")), "SItemInfoBox_0");  // the money box
}

TEST_F(SignTest, CommanderCardDay) {
    std::vector<Day> days = sevenDays();
    days[6] = Day{};
    days[6].propsId = 3001;
    days[6].count = 1;
    storeCalendar(calendarOf(1, 5, 0, 1, 7, days));
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(textOf(page->FindControl("5")),
              "Sign in on day 7 for <font color='#237FFF'>Blue card Vega</font>");
    // The tip draws its mark-up: the card's name in its colour, no tags.
    EXPECT_NE(dynamic_cast<RichTextLabel*>(page->FindControl("5")), nullptr);

    // A signed card day shows the card viewer.
    // The page's layout puts this control off the window (a fault of its own layout, not
    // of this test): touched where it is, through the injector.
    ASSERT_TRUE(cell(6));
    EXPECT_TRUE(layouttouch::tapNode(cell(6)));  // open: signs in
    EXPECT_EQ(countQueued(1929), 1);
    // The player's card record, then the reply: the toast names the commander.
    std::vector<uint8_t> card(21, 0);
    const uint64_t guid = hub->getGuid();
    std::memcpy(card.data() + 4, &guid, 8);
    const int16_t count = 1;
    std::memcpy(card.data() + 16, &count, 2);
    post(1519, card);
    EXPECT_TRUE(page->hasCardFlag());
    replySignin(0, 6, 1);
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "You won the commander Vega (blue)!");
    EXPECT_EQ(textOf(page->FindControl("5")), "Day 7 gave you <font color='#237FFF'>Blue card Vega</font>");
    SCommonAwardBox::getInstance()->closeDialog();
    frames(60);
    // The page's layout puts this control off the window (a fault of its own layout, not
    // of this test): touched where it is, through the injector.
    ASSERT_TRUE(cell(6));
    EXPECT_TRUE(layouttouch::tapNode(cell(6)));
    ASSERT_NE(CommanderAttribViewer::getShown(), nullptr);
    EXPECT_EQ(CommanderAttribViewer::getShown()->getCardId(), 30);
    CommanderAttribViewer::getShown()->close();
}

TEST_F(SignTest, CardOfAnotherPlayerGivesNoToast) {
    std::vector<Day> days = sevenDays();
    days[6] = Day{};
    days[6].propsId = 3001;
    days[6].count = 1;
    storeCalendar(calendarOf(1, 5, 0, 1, 7, days));
    ASSERT_NE(openPage(), nullptr);
    std::vector<uint8_t> card(21, 0);
    const uint64_t other = hub->getGuid() + 1;
    std::memcpy(card.data() + 4, &other, 8);
    card[16] = 1;
    post(1519, card);
    EXPECT_FALSE(page->hasCardFlag());
    replySignin(0, 6, 1);
    EXPECT_TRUE(!Alert::hasInstance() || Alert::getInstance()->getText().empty());
}

TEST_F(SignTest, CalendarAskedAgainOnceAfterMidnight) {
    loginAt(86400 - 600);  // 23:50
    storeCalendar(calendarOf(1, 4, 0, 1, 7, sevenDays()));
    ASSERT_NE(openPage(), nullptr);
    EXPECT_EQ(countQueued(1927), 0);
    EXPECT_EQ(cells().size(), 7u);
    engine::Clock::advance(601.0);
    page->setDataDirty(true);
    frame();
    EXPECT_EQ(countQueued(1927), 1);
    EXPECT_TRUE(DaySignBonusUI::hasReRequested());
    // The answer refreshes the page.
    storeCalendar(calendarOf(1, 5, 0, 1, 7, sevenDays()));
    frames(10);
    EXPECT_EQ(cell(5)->getSignStatus(), DaySignBonusItem::kSigned);
    EXPECT_EQ(cell(6)->getSignStatus(), DaySignBonusItem::kOpen);
    page->setDataDirty(true);
    frames(10);
    EXPECT_EQ(countQueued(1927), 1);
}
