// The commander card widget on its own layout: showing a card or an owned
// commander, the flags, the experience bar, the mask, the photo loaded a
// frame later, the detail record awaited through 2611, and heal and revive
// against the devserver.
#include <cstring>

#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/ForceUITestSupport.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "engine/ActionFadeTo.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrame.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

namespace {

using hudtest::frameOf;

// Counts the state-changed callbacks.
struct Owner : engine::Object {
    int changes = 0;
    engine::Node* sender = nullptr;
    void onChanged(engine::Node* node, void*) {
        ++changes;
        sender = node;
    }
};

class CommanderMetaItemTest : public forcetest::ForceTest {
protected:
    void SetUp() override {
        ForceTest::SetUp();
        scene->addChild(net);
    }
    void TearDown() override {
        SQuickPayDialog::releaseInstance();
        net->removeFromParentAndCleanup(true);
        ForceTest::TearDown();
    }
    // A widget from a layout that names the element, on the stage.
    CommanderMetaItem* fromLayout() {
        installPack({{"xml/UI/Dialog/Test/Card.xml",
                      "<CCNode ID=\"-1\"><CommanderMetaItem ID=\"1\" Position=\"{300,200}\"/></CCNode>"}});
        engine::Node* root =
            LayoutManager::shareLayoutManager()->LoadFromFile("xml/UI/Dialog/Test/Card.xml", -75);
        EXPECT_NE(root, nullptr);
        if (!root) return nullptr;
        scene->addChild(root);
        auto* item = dynamic_cast<CommanderMetaItem*>(root->getChildByTag(1));
        EXPECT_NE(item, nullptr);
        return item;
    }
    CommanderMetaItem* placed() {
        CommanderMetaItem* item = CommanderMetaItem::create(-80);
        item->setPosition(engine::Vec2(300, 200));
        scene->addChild(item);
        return item;
    }
    static bool shown(CommanderMetaItem* item, const char* path) {
        engine::Node* n = item->FindControl(path);
        return n && n->isVisible();
    }
    static std::string text(CommanderMetaItem* item, const char* path) {
        engine::LabelTTF* l = nullptr;
        return item->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static std::string sprite(CommanderMetaItem* item, const char* path) {
        engine::Sprite* s = nullptr;
        return item->FindControl(&s, path) ? frameOf(s) : "<none>";
    }
    static std::string upFrame(CommanderMetaItem* item, const char* path) {
        SButton* b = nullptr;
        return item->FindControl(&b, path) && b->getUpFrame() && b->getUpFrame()->getTexture()
                   ? b->getUpFrame()->getTexture()->getKey()
                   : "<none>";
    }
    static void bag(int propsId, int count) {
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->AddPropsCount(propsId, count, 0);
    }
};

}  // namespace

TEST_F(CommanderMetaItemTest, ShowsACardByItsIdAndNothingButTheEmptyCardWithoutOne) {
    CommanderMetaItem* item = placed();
    item->setTypeIconNodeVisible(true);
    item->setDetailBtnVisible(true);
    item->setExpNodeVisible(true);
    frame();  // loads the layout
    frame();
    // Neither id: only the empty card, whatever the flags.
    EXPECT_TRUE(shown(item, "2/13"));
    EXPECT_EQ(text(item, "2/13"), "No card");
    EXPECT_EQ(sprite(item, "2/7"), "card_draw2.png");
    for (const char* path : {"1", "6", "5", "2/8", "2/9", "2/11", "2/10", "2/5", "2/6", "4", "2/2", "2/12"})
        EXPECT_FALSE(shown(item, path)) << path;

    // Card 33 (Deneb, type 4): title at the bottom, badge, middle frame, photo a frame later.
    item->setSkillID(33);
    item->setCardLevel(2);
    item->setExpNodeVisible(false);
    item->setLevelShowOnBottomRight(true);
    item->setLevel(4);
    item->setDataDirty(true);
    frame();
    EXPECT_FALSE(shown(item, "2/13"));
    EXPECT_EQ(item->getName(), "Deneb");
    EXPECT_EQ(item->getPhoto(), "Cmd33.png");
    EXPECT_EQ(item->getType(), 4);
    EXPECT_TRUE(shown(item, "6"));
    EXPECT_FALSE(shown(item, "1"));
    EXPECT_EQ(text(item, "6"), "Deneb");
    EXPECT_TRUE(shown(item, "2/11"));
    EXPECT_EQ(sprite(item, "2/11"), "card_type_title_bg_3.png");
    EXPECT_EQ(text(item, "2/11/1"), "Purple");
    engine::LabelTTF* badge = nullptr;
    ASSERT_NE(item->FindControl(&badge, "2/11/1"), nullptr);
    EXPECT_EQ(badge->getColor(), (engine::Color3B{248, 0, 248}));
    EXPECT_FALSE(shown(item, "2/8"));  // the badge replaces the gem count
    EXPECT_EQ(sprite(item, "2/0"), "cmnd_type_mid_frame_3.png");
    EXPECT_TRUE(shown(item, "2/6"));
    EXPECT_TRUE(shown(item, "2/9"));
    EXPECT_EQ(text(item, "2/9"), "Lv.5");
    EXPECT_TRUE(shown(item, "2/2"));
    EXPECT_EQ(text(item, "2/2/1"), "3");
    EXPECT_EQ(sprite(item, "2/7"), "card_draw2.png");  // the photo is still loading
    const int held = item->getReferenceCount();
    frame();
    EXPECT_EQ(sprite(item, "2/7"), "Cmd33.png");
    EXPECT_EQ(item->getReferenceCount(), held - 1);  // its own reference dropped

    // A card without a row keeps what was shown; a negative card is the unknown one.
    item->setSkillID(999);
    EXPECT_EQ(item->getPhoto(), "Cmd33.png");
    EXPECT_EQ(item->getType(), 4);
    item->setTitle(nullptr);
    item->setSkillID(-1);
    EXPECT_EQ(item->getPhoto(), "CommandDefault.png");
    EXPECT_EQ(item->getName(), "Unknown commander");
    EXPECT_EQ(item->getType(), 1);
}

TEST_F(CommanderMetaItemTest, FlagsExperienceBarAndMask) {
    CommanderMetaItem* item = placed();
    frame();
    item->setSkillID(31);  // type 2

    // Badge and gem count.
    item->setTypeIconNodeVisible(false);
    item->setGemsNumNodeVisible(false);
    frame();
    EXPECT_FALSE(shown(item, "2/11"));
    EXPECT_FALSE(shown(item, "2/8"));
    item->setTypeIconNodeVisible(false);
    frame();
    EXPECT_TRUE(shown(item, "2/8"));

    // The experience group clears both level placements.
    item->setLevelShowOnTopLeft(true);
    item->setExpNodeVisible(true);
    EXPECT_FALSE(item->isLevelShowOnTopLeft());
    EXPECT_FALSE(item->isLevelShowOnBottomRight());
    item->setLevel(1);
    item->setExp(95);
    item->setDataDirty(true);
    frame();
    EXPECT_FALSE(shown(item, "5"));
    EXPECT_FALSE(shown(item, "2/9"));
    EXPECT_TRUE(shown(item, "4"));
    EXPECT_EQ(text(item, "4/1"), "Lv.2");
    SProgressBar* bar = nullptr;
    ASSERT_NE(item->FindControl(&bar, "4/2"), nullptr);
    EXPECT_EQ(bar->getMaxValue(), 160);  // "Exp1" of level 1 for type 2
    EXPECT_EQ(bar->getValue(), 95);

    // A stored level of 49: the experience becomes 0 and the maximum stays 0,
    // which draws an empty bar.
    CommanderMetaItem* high = placed();
    frame();
    high->setSkillID(31);
    high->setExpNodeVisible(true);
    high->setLevel(49);
    high->setExp(70);
    high->setDataDirty(true);
    frame();
    SProgressBar* empty = nullptr;
    ASSERT_NE(high->FindControl(&empty, "4/2"), nullptr);
    EXPECT_EQ(high->getExp(), 0);
    EXPECT_EQ(empty->getMaxValue(), 0);
    empty->setValue(40);
    empty->UpdateBar(true);
    EXPECT_EQ(empty->getTargetPercent(), 0.f);

    // Gray layer tints frame and photo; gray draws the photo grey.
    item->setGrayLayerMaskVisible(true);
    frame();
    frame();
    engine::Sprite* photo = nullptr;
    engine::Sprite* typeFrame = nullptr;
    ASSERT_NE(item->FindControl(&photo, "2/7"), nullptr);
    ASSERT_NE(item->FindControl(&typeFrame, "2/0"), nullptr);
    EXPECT_EQ(photo->getColor(), CommanderMetaItem::kGrayLayerColor);
    EXPECT_EQ(typeFrame->getColor(), CommanderMetaItem::kGrayLayerColor);
    item->setGrayLayerMaskVisible(false);
    frame();
    frame();
    EXPECT_EQ(photo->getColor(), (engine::Color3B{255, 255, 255}));

    // The mask: null shows "NullFrame.png"; an action given before the layout waits for it.
    item->setMaskFrame(nullptr, engine::ActionFadeTo::create(0.5f, 10));
    EXPECT_EQ(sprite(item, "2/10"), "NullFrame.png");
    CommanderMetaItem* early = CommanderMetaItem::create(-80);
    early->setSkillID(32);
    early->setMaskFrame("hurt_frame.png", engine::ActionFadeTo::create(0.5f, 10));
    early->setPosition(engine::Vec2(300, 200));
    scene->addChild(early);
    frame();
    frame();
    EXPECT_EQ(sprite(early, "2/10"), "hurt_frame.png");
    EXPECT_EQ(early->FindControl("2/10")->numberOfRunningActions(), 1);
}

TEST_F(CommanderMetaItemTest, FromTheLayoutItAwaitsTheDetailRecordOnceAndLetsGoOnLeaving) {
    summary(5, 31, 2, 1, 3);
    CommanderMetaItem* item = fromLayout();
    ASSERT_NE(item, nullptr);
    item->setCardLevelNodeVisible(true);
    item->setCommanderID(5);
    EXPECT_EQ(queuedWithId(1506).size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1506)[0], 4), 5);
    EXPECT_TRUE(engine::Notifier::get().isObserving(item, "2611"));
    frame();
    frame();
    EXPECT_EQ(text(item, "2/2/1"), "2");  // the summary's card level

    // A record of another commander leaves it waiting.
    hudtest::post(1507, detail(6, 32, 3, 0, 0, 0, 0));
    EXPECT_TRUE(engine::Notifier::get().isObserving(item, "2611"));
    EXPECT_EQ(queuedWithId(1506).size(), 1u);

    hudtest::post(1507, detail(5, 31, 2, 4, 3, 1, 60));
    EXPECT_FALSE(engine::Notifier::get().isObserving(item, "2611"));
    EXPECT_EQ(item->getCardLevel(), 4);
    EXPECT_EQ(item->getCommanderState(), 1);
    EXPECT_EQ(item->getExp(), 60);
    frame();
    EXPECT_EQ(text(item, "2/2/1"), "5");
    EXPECT_EQ(queuedWithId(1506).size(), 1u);

    // Leaving the stage ends all three observations.
    summary(7, 33, 4, 0, 0);
    item->setCommanderID(7);
    // An answer without an item (no control gives one): nothing observed.
    item->onQuickUseCardFinishd(nullptr, nullptr);
    EXPECT_FALSE(engine::Notifier::get().isObserving(item, "1509"));
    EXPECT_FALSE(engine::Notifier::get().isObserving(item, "1511"));
    // The state button with a kit in the bag: injured heals, dead revives.
    item->setStateBtnVisible(true);
    bag(CommanderMetaItem::kHealPropsId, 1);
    bag(CommanderMetaItem::kRevivePropsId, 1);
    net->clearSendPool();
    for (int state : {1, 2}) {
        item->setCommanderState(state);
        item->setDataDirty(true);
        frame();
        ASSERT_TRUE(layouttouch::tapReaches(item->FindControl("2/5"))) << state;
    }
    ASSERT_EQ(queuedWithId(1510).size(), 1u);
    ASSERT_EQ(queuedWithId(1508).size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1510)[0], 4), 7);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1508)[0], 4), 7);
    for (const char* id : {"2611", "1509", "1511"})
        EXPECT_TRUE(engine::Notifier::get().isObserving(item, id)) << id;
    item->retain();
    item->getParent()->removeChild(item, true);
    for (const char* id : {"2611", "1509", "1511"})
        EXPECT_FALSE(engine::Notifier::get().isObserving(item, id)) << id;
    item->release();
}

TEST_F(CommanderMetaItemTest, AnOwnedCommanderIsNamedByItsSummaryAtOnce) {
    // Card 30 is "Nova" in the table; the commander holding it is "Kira".
    std::strcpy(summary(12, 30, 1, 0, 2).name, "Kira");
    summary(13, 30, 1, 0, 2);  // no name of its own
    CommanderMetaItem* item = placed();
    item->setTitleNodeVisible(true);
    item->setCommanderID(12);
    EXPECT_EQ(item->getName(), "Kira");
    EXPECT_EQ(item->getPhoto(), "Cmd30.png");
    frame();
    frame();
    EXPECT_EQ(text(item, "6"), "Kira");
    // The detail record keeps the name.
    hudtest::post(1507, detail(12, 30, 1, 1, 2, 0, 0));
    EXPECT_EQ(item->getName(), "Kira");

    item->setCommanderID(13);
    EXPECT_EQ(item->getName(), "Nova");
}

TEST_F(CommanderMetaItemTest, StateButtonHealsOrRevivesWithAnItemOrThroughTheQuickPayBox) {
    summary(8, 31, 2, 0, 0, 1);
    CommanderMetaItem* item = placed();
    item->setStateBtnVisible(true);
    frame();
    item->setCommanderID(8);
    item->setCommanderState(1);  // injured, no heal kit
    item->setDataDirty(true);
    frame();
    EXPECT_EQ(upFrame(item, "2/5"), "healing_commander.png");
    ASSERT_TRUE(layouttouch::tap(item->GetContent(), "2/5"));
    ASSERT_NE(SQuickPayDialog::getInstance(), nullptr);
    EXPECT_EQ(SQuickPayDialog::getInstance()->getPropsId(), 904);
    EXPECT_EQ(SQuickPayDialog::getInstance()->getText().rfind("Heal the commander for ", 0), 0u);
    EXPECT_TRUE(queuedWithId(1510).empty());
    // 1,000 credits and a full bag: the price on the buy button confirms at once and the heal goes out.
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->credits = 1000;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerRoleInfo()->propsPack = 0;
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapAt(layouttouch::worldCentre(SQuickPayDialog::getInstance()->getPriceLabel()),
                                   "the price"));
    EXPECT_FALSE(SQuickPayDialog::getInstance()->isVisible());
    ASSERT_EQ(queuedWithId(1510).size(), 1u);
    net->clearSendPool();

    // With a kit in the bag: no box, the request at once.
    SQuickPayDialog::releaseInstance();
    bag(904, 1);
    ASSERT_TRUE(layouttouch::tap(item->GetContent(), "2/5"));
    EXPECT_EQ(SQuickPayDialog::getInstance(), nullptr);
    ASSERT_EQ(queuedWithId(1510).size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(queuedWithId(1510)[0], 4), 8);
    EXPECT_TRUE(engine::Notifier::get().isObserving(item, "1511"));

    // A ready commander's button does nothing.
    item->setCommanderState(0);
    item->setDataDirty(true);
    frame();
    EXPECT_EQ(upFrame(item, "2/5"), "NullFrame.png");
    const size_t before = net->getSendPoolSize();
    ASSERT_TRUE(layouttouch::tapNode(item->FindControl("2/5")));
    EXPECT_EQ(net->getSendPoolSize(), before);
    EXPECT_EQ(SQuickPayDialog::getInstance(), nullptr);
}

TEST_F(CommanderMetaItemTest, ReviveAgainstTheDevserverAsksForTheCommanderAndTellsTheOwnerOnce) {
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    // The server answers a revive (1508) with 1509.
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1508) return;
        std::vector<uint8_t> payload(12, 0);
        std::copy(r.bytes.begin() + 4, r.bytes.begin() + 8, payload.begin());
        for (int i = 8; i < 12; ++i) payload[static_cast<size_t>(i)] = 0xFF;  // no item taken
        s.sendRecord(1509, payload);
    });
    summary(9, 32, 3, 0, 5, 2);
    bag(903, 1);
    Owner* owner = new Owner();
    CommanderMetaItem* item = placed();
    item->setStateBtnVisible(true);
    item->setStateChangedCallback(owner, ENGINE_CALLND(Owner::onChanged));
    frame();
    item->setCommanderID(9);
    item->setCommanderState(2);
    item->setDataDirty(true);
    frame();
    EXPECT_EQ(upFrame(item, "2/5"), "revival_commander.png");
    ASSERT_TRUE(layouttouch::tap(item->GetContent(), "2/5"));
    EXPECT_EQ(SQuickPayDialog::getInstance(), nullptr);
    ASSERT_TRUE(session.waitFor(1508));
    EXPECT_EQ(session.got(1508)[0].bytes.size(), 12u);
    ASSERT_TRUE(session.stepUntil([&] { return owner->changes > 0; }));
    EXPECT_EQ(owner->sender, item);
    ASSERT_TRUE(session.waitFor(1506, 2));  // the widget's first ask, then the refresh
    EXPECT_FALSE(engine::Notifier::get().isObserving(item, "1509"));
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(owner->changes, 1);
    EXPECT_EQ(commanders()->GetBaseInfoById(9)->state, 0);  // the controller's own handler
    session.disconnect();
    owner->release();
}
