// The player's profile on its own layout (assets SPlayerInfoUI.xml,
// SPlayerInfoUIItem.xml): the fields from the player records, the VIP and
// shield rows, SP prices, the rename flow and the answers it shows.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/Scale9ButtonBase.h"
#include "Common/Display/Alert.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Display/SProgressBar.h"
#include "Main/HudTestSupport.h"
#include "MainViewCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/SPlayerInfoUI.h"
#include "UI/Main/SPlayerInfoUIItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "support/BoxPlacement.h"

using hudtest::HudTest;
using hudtest::Rec;

namespace {

// Holds -1 as long as no pay box was requested, a value no price check can confuse with a real
// cost.
int s_boxCost = -1;
// Takes the place of the pay box: it notes the price, shows nothing and never calls the answer
// function, so a purchase stops here.
void recordUseBox(const char*, const char*, engine::Object*, engine::CallNDFn, int cost) {
    s_boxCost = cost;
}

// Opens the player's profile as a dialog and checks it from three sides: what it shows of the
// hub's records, which boxes and toasts it raises, and which requests reach the send queue.
// SetUp() chooses amounts that sit on an edge, with SP above its cap and credits one below the
// price of a new name. Purchases meet a recorder in place of the pay box until a test restores the
// real one. The message boxes, the toast and the main view are shared objects, so tests must
// release or reset them between steps.
class SPlayerInfoUITest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        for (const char* f : {"profile_bar_exp.png", "profile_bar_sp.png", "profile_bar_bg.png"})
            hudtest::addFrame(f, 260, 12);
        for (const char* f : {"profile_btn_sp.png", "profile_btn_head.png", "profile_btn_use.png", "btn_gray.png",
                              "mall_vip1.png", "mall_vip2.png", "mall_vip3.png", "mall_shield_1w.png",
                              "profile_active.png", "head_2.png"})
            hudtest::addFrame(f, 50, 50);
        s_boxCost = -1;
        SPlayerInfoUI::setUseBoxOpener(&recordUseBox);
        std::strcpy(hub->getPlayerRoleInfo()->name, "Rigel");
        hub->getPlayerRoleInfo()->headId = 2;
        MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
        res->level = 0;
        res->exp = 40;
        // SP above its maximum is a valid state, and the bar has to cope with 150 of 100.
        res->sp = 150;
        res->spMax = 100;
        res->metal = 2600;
        res->honour = 7;
        // One short of the 100 credits that let a rename through, so the first attempt must fail.
        res->credits = 99;
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent
    }
    void TearDown() override {
        // A null opener brings back the real pay box, so the recorder does not stay set for other
        // tests.
        SPlayerInfoUI::setUseBoxOpener(nullptr);
        // The boxes go before the main view that is their parent, and the base class's TearDown()
        // comes last because it releases the hub.
        SUseMoneyBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        MainViewCtrl::releaseMainViewCtrl();
        HudTest::TearDown();
    }
    // Builds a 1225 record: the number of entries at offset 4, then 12 bytes for each from offset
    // 8, with the entry's type first and its seconds next. Two entries take 32 bytes and start at
    // 8 and 20. Types 10 and 1 are the ones the tests read back as VIP and shield time. Call it
    // before open(), so that the dialog finds the times in the hub.
    void setQueue(std::initializer_list<std::pair<int, int>> entries) {
        Rec r(1225, 8 + 12 * entries.size());
        r.i32(4, static_cast<int64_t>(entries.size()));
        size_t at = 8;
        for (const auto& e : entries) {
            r.i32(at, e.first).i32(at + 4, e.second);
            at += 12;
        }
        hub->do_MSG_RESP_TIMEQUEUE(reinterpret_cast<const unsigned char*>(r.b.data()), static_cast<int>(r.b.size()));
    }
    // Two frames pass so that the layout and its controls exist before a test looks for them. The
    // result is null when the current dialog is of another class, hence the check after each call.
    SPlayerInfoUI* open() {
        hud->showDialog(SPlayerInfoUI::kDialogType, true);
        frame();
        frame();
        return dynamic_cast<SPlayerInfoUI*>(hud->getCurrentDialog());
    }
    static std::string text(SPlayerInfoUI* d, const char* path) {
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(d->FindControl(path));
        // A missing label gives a text no real label has, so it cannot be mistaken for a label
        // that is empty.
        return label ? label->getString() : "<none>";
    }
    static CursorTextField* field(SPlayerInfoUI* d) { return dynamic_cast<CursorTextField*>(d->FindControl("4/1/1")); }
    // Keeps the order of the list, so index 0 is the upper row. Buttons of other classes are
    // skipped.
    static std::vector<SPlayerInfoUIItem*> rows(SPlayerInfoUI* d) {
        std::vector<SPlayerInfoUIItem*> out;
        for (SScale9Button* b : d->getBuffList()->getButtons())
            if (auto* row = dynamic_cast<SPlayerInfoUIItem*>(b)) out.push_back(row);
        return out;
    }
    static std::string toastText() { return Alert::getInstance()->getText(); }
};

}  // namespace

TEST_F(SPlayerInfoUITest, FieldsShowThePlayerRecords) {
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    boxplacement::expectPlaced(d, "SPlayerInfoUI");
    ASSERT_NE(field(d), nullptr);
    EXPECT_EQ(field(d)->getString(), "Rigel");
    EXPECT_TRUE(field(d)->isReadOnly());
    // Level and experience come from the same record: stored level 0 shows as Lv.1 and needs 100
    // points, of which 40 are there.
    EXPECT_EQ(text(d, "4/5"), "Lv.1");
    EXPECT_EQ(text(d, "4/16"), "40/100");
    EXPECT_EQ(text(d, "4/6"), "150");
    EXPECT_EQ(text(d, "4/15"), "150/100");
    SProgressBar* sp = dynamic_cast<SProgressBar*>(d->FindControl("4/8"));
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->getMaxValue(), 150);  // SP above the cap fills the bar
    EXPECT_EQ(sp->getValue(), 150);
    EXPECT_EQ(text(d, "6/1/1"), "2.6K");
    EXPECT_EQ(text(d, "6/4/1"), "7");
    EXPECT_EQ(text(d, "6/6/1"), "99");
    EXPECT_EQ(queuedWithId(1556).size(), 1u);  // no alliance members stored: asked for

    hub->getPlayerResourceInfo()->level = 9;  // a level without "Exp"
    // An empty 1225 makes the open dialog read the hub again, so no new dialog is needed to see
    // the changed level.
    hudtest::post(1225, {});
    EXPECT_EQ(text(d, "4/5"), "Lv.10");
    // With no experience figure for the level, the dialog shows a full bar of 1 out of 1, which
    // also keeps the maximum from being 0.
    EXPECT_EQ(text(d, "4/16"), "1/1");
    SProgressBar* exp = dynamic_cast<SProgressBar*>(d->FindControl("4/7"));
    EXPECT_EQ(exp->getMaxValue(), 1);
    EXPECT_EQ(exp->getValue(), 1);
}

TEST_F(SPlayerInfoUITest, VipAndShieldRowsShowTheirTextsAndCountdowns) {
    setQueue({{10, 5000}, {1, 100}});
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    // The VIP index counts from 0: index 1 goes with the text VIP two and the picture
    // mall_vip2.png below.
    EXPECT_EQ(d->getVipIndex(), 1);
    EXPECT_EQ(d->getVipSeconds(), 5000);
    EXPECT_EQ(d->getShieldSeconds(), 100);
    // The rows load their own layouts after the dialog's, so one more frame runs before their
    // labels are looked up.
    frame();
    std::vector<SPlayerInfoUIItem*> list = rows(d);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->getKind(), 1);
    EXPECT_EQ(list[1]->getKind(), 2);
    ASSERT_NE(list[0]->getLayoutRoot(), nullptr);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(list[0]->FindControl("18/3"))->getString(), "VIP two");
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(list[0]->FindControl("18/1"))), "mall_vip2.png");
    engine::LabelTTF* shieldTime = dynamic_cast<engine::LabelTTF*>(list[1]->FindControl("18/2"));
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(list[1]->FindControl("18/3"))->getString(), "Shield");
    EXPECT_TRUE(shieldTime->isVisible());
    EXPECT_FALSE(list[1]->FindControl("18/6")->isVisible());

    // The shield row's button opens the mall's shield page.
    CMScale9Button* use = dynamic_cast<CMScale9Button*>(list[1]->FindControl("18/4"));
    ASSERT_NE(use, nullptr);
    tapNode(use);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 2);

    // Without VIP the row reads "BuffItemText7" with the first VIP icon.
    hud->hideDialog();
    setQueue({});
    d = open();
    ASSERT_NE(d, nullptr);
    frame();
    list = rows(d);
    ASSERT_EQ(list.size(), 2u);
    // Index -1 stands for no VIP. It must not be used to pick a picture, so the row falls back to
    // the first one and hides its countdown.
    EXPECT_EQ(list[0]->getIndex(), -1);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(list[0]->FindControl("18/3"))->getString(), "No VIP");
    EXPECT_EQ(hudtest::frameOf(dynamic_cast<engine::Sprite*>(list[0]->FindControl("18/1"))), "mall_vip1.png");
    EXPECT_FALSE(list[0]->FindControl("18/2")->isVisible());
}

TEST_F(SPlayerInfoUITest, BuffRowsStandOneBelowTheOtherInsideTheList) {
    setQueue({{10, 5000}, {1, 100}});
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    frame();
    std::vector<SPlayerInfoUIItem*> list = rows(d);
    ASSERT_EQ(list.size(), 2u);
    // The y axis points up, so the lower row is the one whose top edge is not above the bottom
    // edge of the other.
    const engine::Rect2 first = layouttouch::touchRect(list[0]), second = layouttouch::touchRect(list[1]);
    EXPECT_LE(second.getMaxY(), first.getMinY()) << "the shield row lies under the VIP row";
    // The list's view hangs below its origin: the rows must stand in the
    // list's own frame, not below it over the resource cells.
    const engine::Rect2 view = layouttouch::touchRect(d->getBuffList());
    // This name hides the fixture's frame() for the rest of the test, so any frames needed must
    // run before it.
    const engine::Rect2 frame = layouttouch::worldRect(d->FindControl("5"));
    const engine::Rect2 cells = layouttouch::worldRect(d->FindControl("6"));
    for (SPlayerInfoUIItem* row : list) {
        const engine::Rect2 r = layouttouch::touchRect(row);
        // Each row is held against two boxes, the list's touch area and the panel behind it;
        // fitting one of them alone could still leave a row visibly out of place.
        for (const engine::Rect2& box : {view, frame}) {
            EXPECT_GE(r.getMinY(), box.getMinY()) << row->getKind();
            EXPECT_LE(r.getMaxY(), box.getMaxY()) << row->getKind();
            EXPECT_GE(r.getMinX(), box.getMinX()) << row->getKind();
            EXPECT_LE(r.getMaxX(), box.getMaxX()) << row->getKind();
        }
        EXPECT_GE(r.getMinY(), cells.getMaxY()) << row->getKind() << " over the resource cells";
    }
    // Each row's own button takes its tap: the shield row's opens the mall's shield page.
    EXPECT_TRUE(layouttouch::tapReaches(list[1]->FindControl("18/4")));
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 2);
}

TEST_F(SPlayerInfoUITest, SpPricesFollowThePurchasesMadeToday) {
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    // The price follows the number of purchases already made today: 10, then 20, then 50. Counts
    // past the end of the table keep the last price, as 7 shows, and a negative count takes the
    // first.
    const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {2, 50}, {7, 50}, {-1, 10}};
    for (const auto& c : cases) EXPECT_EQ(d->getSpBuyPrice(c.first), c.second) << c.first;

    hub->getPlayerResourceInfo()->spBuyToday = 1;
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/10"));
    // One purchase today leads to the second price, 20; the recorder gets it instead of a box
    // opening.
    EXPECT_EQ(s_boxCost, 20);
    // The pay box weighs the credits when it opens; spent while it stands open,
    // its confirm meets the dialog's own check: the short-credits box, no request.
    SPlayerInfoUI::setUseBoxOpener(nullptr);  // the real pay box
    // Exactly the price, so the pay box itself finds enough credits and opens.
    hub->getPlayerResourceInfo()->credits = 20;
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/10"));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    // Falls below the price only now, with the box already open, so the box's own earlier check
    // can no longer help.
    hub->getPlayerResourceInfo()->credits = 5;
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    EXPECT_TRUE(queuedWithId(1943).empty());
    EXPECT_TRUE(SCommonMsgBox::getSingleton()->isShown());
    // Style 0 is the notice about missing credits; the question before a rename uses style 2.
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getStyle(), 0);
    // Back to exactly 20: a balance equal to the price is enough, and this time the request goes
    // out.
    hub->getPlayerResourceInfo()->credits = 20;
    SCommonMsgBox::releaseSingleton();  // the short-credits box, left unanswered
    stepFor(0.7f);                      // the pay box closes
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/10"));
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    EXPECT_EQ(SUseMoneyBox::getInstance()->getCost(), 20);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(SUseMoneyBox::getInstance()->getConfirmButton()));
    EXPECT_EQ(queuedWithId(1943).size(), 1u);
    // The answer 1944 is posted without data, so the new SP figure must come from the hub.
    hub->getPlayerResourceInfo()->sp = 160;
    hudtest::post(1944, {});
    EXPECT_EQ(text(d, "4/6"), "160");
}

TEST_F(SPlayerInfoUITest, WithoutSpPricesNoPurchaseIsOffered) {
    // The replaced table still has the purchase limit but no prices. It has to be installed before
    // open(), as the dialog must meet it in place of the usual one.
    installPack({{"xml/base/SysParam.xml", "<SysParam><Row ID=\"3\"><Param MaxBuySpCount=\"5\"/></Row></SysParam>"}});
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    // With no price known the answer is -1, which the dialog must treat as no offer and never pass
    // on as a cost.
    EXPECT_EQ(d->getSpBuyPrice(0), -1);
    ASSERT_TRUE(layouttouch::tap(d->getLayoutRoot(), "4/10"));
    // Still the value from SetUp(): the tap landed, but no pay box was requested.
    EXPECT_EQ(s_boxCost, -1);
    d->onBuySpConfirm(nullptr, nullptr);  // no box offered: a stale answer sends nothing
    EXPECT_TRUE(queuedWithId(1943).empty());
}

TEST_F(SPlayerInfoUITest, RenameIsCheckedAskedAndPaid) {
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    CursorTextField* name = field(d);
    ASSERT_NE(name, nullptr);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    // The name field is read-only, so no player's edit ends in it: its
    // edit-complete callback is called as the field would call it.

    name->setString("   ");
    d->onChangeName(nullptr, nullptr);
    EXPECT_EQ(toastText(), "Empty name");
    EXPECT_EQ(name->getString(), "Rigel");

    // Equal to the current name once the spaces are cut, so neither a question nor a toast
    // follows.
    name->setString("  Rigel ");
    d->onChangeName(nullptr, nullptr);  // the same name: nothing
    EXPECT_FALSE(box->isShown());

    name->setString(std::string(32, 'x').c_str());  // over the request's 31 bytes
    d->onChangeName(nullptr, nullptr);
    EXPECT_EQ(toastText(), "Name too long");
    EXPECT_EQ(name->getString(), "Rigel");
    EXPECT_FALSE(box->isShown());

    name->setString(" Vega ");
    d->onChangeName(nullptr, nullptr);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 2);
    // The name waiting for confirmation is the trimmed one, and it is what the request carries
    // later.
    EXPECT_EQ(d->getPendingName(), "Vega");
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // confirm; 99 credits: short
    EXPECT_TRUE(queuedWithId(1024).empty());
    // The same box object now shows the notice about missing credits in place of the question, and
    // the field has gone back to the old name.
    EXPECT_EQ(box->getStyle(), 0);
    EXPECT_EQ(name->getString(), "Rigel");
    stepFor(0.7f);

    // Exactly the price, the smallest balance with which the rename goes through.
    hub->getPlayerResourceInfo()->credits = 100;
    name->setString(" Vega ");
    d->onChangeName(nullptr, nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // cancel
    EXPECT_TRUE(queuedWithId(1024).empty());
    // The attempt starts over after the cancel, with the name typed in again and the question
    // asked again.
    name->setString(" Vega ");
    d->onChangeName(nullptr, nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));
    auto sent = queuedWithId(1024);
    ASSERT_EQ(sent.size(), 1u);
    // The name starts after the 4-byte id and is read up to its zero byte, so this also shows that
    // it is terminated and trimmed.
    EXPECT_EQ(std::string(sent[0].data() + 4), "Vega");
}

TEST_F(SPlayerInfoUITest, RenameAnswersAndItemUseAnswersShowTheirToasts) {
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    field(d)->setString("Vega");
    Rec refused(1025, 37);
    // The result sits in byte 4: 2 means that the name is taken, and the field returns to the
    // stored name. The accepted record below leaves the byte at 0.
    refused.u8(4, 2);
    hudtest::post(1025, refused.b);
    EXPECT_EQ(toastText(), "Name taken");
    EXPECT_EQ(field(d)->getString(), "Rigel");
    Rec accepted(1025, 37);
    hudtest::post(1025, accepted.b);
    EXPECT_EQ(toastText(), "Renamed");

    struct Case {
        int propsId;
        int result;
        const char* toast;
    };
    // The text depends on the item as well as on the result: result 1 reads differently for 900,
    // 923 and an item with no text of its own such as 1001, and 923 has another text for result 2.
    const Case cases[] = {{900, 1, "No room"},
                          {923, 1, "Star full"},
                          {1001, 1, "Cannot use"},
                          {923, 2, "Star busy"}};
    for (const Case& c : cases) {
        // The toast is shared and keeps its last text, so it is emptied first; otherwise a case
        // without a toast could pass on the text before it.
        Alert::getInstance()->show("", 1.f);
        Rec r(1056, 10);
        r.i32(4, c.propsId).u8(9, c.result);
        hudtest::post(1056, r.b);
        EXPECT_EQ(toastText(), c.toast) << c.propsId << "/" << c.result;
    }
    Alert::getInstance()->show("", 1.f);
    // The result would be byte 9, the first one missing from a record of 9 bytes.
    Rec cut(1056, 9);
    cut.i32(4, 900);
    hudtest::post(1056, cut.b);  // short: nothing
    EXPECT_EQ(toastText(), "");
    hub->getPlayerResourceInfo()->sp = 80;
    Rec used(1056, 10);
    used.i32(4, 927).u8(9, 0);
    // A successful use makes the dialog read SP from the hub again.
    hudtest::post(1056, used.b);
    EXPECT_EQ(text(d, "4/6"), "80");
    // With SP at 80, below the cap, the bar measures against the cap of 100 again; at 150 the
    // maximum had risen to the amount itself.
    EXPECT_EQ(dynamic_cast<SProgressBar*>(d->FindControl("4/8"))->getMaxValue(), 100);
}

// Each figure of the left panel reads with its caption: the SP count on the
// stamina caption's line, the experience caption over its bar, the portrait
// button under the level; no text, bar or button over another.
TEST_F(SPlayerInfoUITest, EveryFigureStandsBesideItsCaptionAndClearOfTheOthers) {
    SPlayerInfoUI* d = open();
    ASSERT_NE(d, nullptr);
    auto node = [&](const char* path) { return d->FindControl(path); };
    for (const char* caption : {"4/17", "4/18"}) {
        ASSERT_NE(dynamic_cast<engine::LabelTTF*>(node(caption)), nullptr) << caption;
        EXPECT_NE(text(d, caption), "") << caption;
    }
    const engine::Rect2 spCaption = layouttouch::worldRect(node("4/18"));
    const engine::Rect2 spCount = layouttouch::worldRect(node("4/6"));
    // Middles within 4 units count as the same line; the check below puts the caption on the left.
    EXPECT_NEAR(spCaption.getMidY(), spCount.getMidY(), 4.f);
    EXPECT_LT(spCaption.getMaxX(), spCount.getMinX());
    const engine::Rect2 expCaption = layouttouch::worldRect(node("4/17"));
    const engine::Rect2 expBar = layouttouch::worldRect(node("4/7"));
    // Checked from both sides: the caption must not dip into the bar, yet has to stay within 20
    // units of it to read as belonging to it.
    EXPECT_GE(expCaption.getMinY(), expBar.getMaxY());
    EXPECT_LT(expCaption.getMinY() - expBar.getMaxY(), 20.f);

    struct Part {
        const char* path;
        // Marks the parts whose touch area is measured when they have no drawn face to go by.
        bool button;
    };
    const Part parts[] = {{"4/2", false},  {"4/5", false},  {"4/17", false}, {"4/7", false},  {"4/18", false},
                          {"4/6", false},  {"4/8", false},  {"4/10", true},  {"4/11", true},  {"4/12", true}};
    std::vector<std::pair<const char*, engine::Rect2>> rects;
    for (const Part& p : parts) {
        engine::Node* n = node(p.path);
        ASSERT_NE(n, nullptr) << p.path;
        // A button as drawn: its face, not its finger-sized touch area.
        auto* face = dynamic_cast<Scale9ButtonBase*>(n);
        // Three cases: a button with a normal sprite is measured by that sprite, another button by
        // its touch area, and the rest by the node's own box. The touch area of a small button is
        // larger than its picture and could report an overlap nobody sees.
        const engine::Node* drawn = face != nullptr && face->getNormalSprite() ? face->getNormalSprite() : n;
        rects.push_back({p.path, p.button && face == nullptr ? layouttouch::touchRect(n) : layouttouch::worldRect(drawn)});
    }
    // Starting j after i compares each pair once and no part with itself, which makes 45 pairs for
    // the ten parts.
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_FALSE(rects[i].second.intersectsRect(rects[j].second))
                << rects[i].first << " over " << rects[j].first;
}
