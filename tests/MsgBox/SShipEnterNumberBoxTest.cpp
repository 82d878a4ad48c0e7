// The ship quantity box: build, recycle, count-only and repair modes over
// the ship bodies, shipyard, recycler and technology rows of
// tests/fixtures/spendbox; costs and colours, the hand-off to the
// buy-resources box, the requests it queues, and recycling delivered to
// tools/devserver.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/SMessage.h"
#include "DevServer.h"
#include "support/BoxPlacement.h"
#include "support/GameServerSession.h"
#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/ShipRD/SShipBigIconFactory.h"
#include "engine/EditDialog.h"

using namespace spendboxtest;

namespace {
constexpr long long kCorvette = 501;  // body 1101: metal 100, He3 50, money 20
constexpr long long kFrigate = 502;   // body 1201: metal 300, He3 40
constexpr long long kDrone = 503;     // body 1301: metal 1, He3 3, money 1

// Records what the box calls back, in order. The count arrives as a pointer to an int and its
// value is copied out at once; a null pointer is noted as -999, which no test uses as a count.
struct Counts : engine::Object {
    void onCount(engine::Node* sender, void* data) {
        senders.push_back(sender);
        counts.push_back(data ? *static_cast<int*>(data) : -999);
    }
    void onClose(engine::Node* sender, void*) { closes.push_back(sender); }
    void onInfo(engine::Node* sender, void*) { infos.push_back(sender); }
    std::vector<engine::Node*> senders;
    std::vector<int> counts;
    std::vector<engine::Node*> closes;
    std::vector<engine::Node*> infos;
};
}  // namespace

class SShipEnterNumberBoxTest : public SpendBoxTest {
protected:
    // Factories, picture frames and ship models are all in place before a test first shows the
    // box. The storage is set far above what most tests hold.
    void SetUp() override {
        SpendBoxTest::SetUp();
        ArcSliderFactory::registerFactory();
        SShipBigIconFactory::registerFactory();
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            dialogtest::addFrame(f, 160, 374);
        dialogtest::addFrame("arcslider_marker.png", 20, 10);
        dialogtest::addFrame("arcslider_knob.png", 40, 40);
        for (const char* f : {"ship_big_bg.png", "ship_corvette.png", "ship_frigate.png", "ship_drone.png"})
            dialogtest::addFrame(f, 300, 300);
        ships = hub->GetShipInfoCtrl();
        addModel(kCorvette, 1101);
        addModel(kFrigate, 1201);
        addModel(kDrone, 1301);
        buildings({{7, 0}, {32, 0}});
        setStorage(100000, 100000, 100000, 0);
    }
    // Gives back the reference that the fixture's new created, then releases both boxes, since a
    // build test can leave the buy-resources box behind the quantity box.
    void TearDown() override {
        counts->release();
        SShipEnterNumberBox::releaseInstance();
        SBuyResourceBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
    // Models are kept under their id as decimal text, and looking up a missing key creates the
    // entry. The body id decides the costs and the picture.
    void addModel(long long id, int body) {
        ShipModelInfoEx& m = ships->GetAllShipModelInfo()[std::to_string(id)];
        m.modelId = id;
        m.design.bodyId = static_cast<int16_t>(body);
    }
    // Builds the player's own building list, one entry for each pair of type and level, with its
    // position as the index. The pairs must fit the record's fixed array.
    void buildings(const std::vector<std::pair<int, int>>& typeLevels) {
        auto rec = std::make_unique<MSG_RESP_BUILDINFO>();
        rec->ownerId = static_cast<uint64_t>(hub->getPlayerRoleInfo()->homeId);
        rec->count = static_cast<int32_t>(typeLevels.size());
        for (size_t i = 0; i < typeLevels.size(); ++i) {
            rec->entries[i] = MSG_RESP_BUILDINFO_TEMP();
            rec->entries[i].index = static_cast<uint16_t>(i);
            rec->entries[i].type = static_cast<uint8_t>(typeLevels[i].first);
            rec->entries[i].level = static_cast<int8_t>(typeLevels[i].second);
        }
        // The record is only lent for this call and is freed when the helper returns.
        hub->GetBulidInfoCtrl()->SetBuildInfo(rec.get());
    }
    // The production record: the order capacity and `queued` orders.
    void production(int capacity, int queued) {
        // Twelve bytes of head and twenty for each order, so two queued orders make 52 bytes.
        std::vector<uint8_t> b(12 + 20 * queued, 0);
        auto put = [&b](size_t at, int64_t v, int width) {
            for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
        };
        // Size, message id, order capacity and the number of orders. The two bytes before the
        // number stay zero.
        put(0, static_cast<int64_t>(b.size()), 2);
        put(2, 1314, 2);
        put(4, capacity, 4);
        put(10, queued, 2);
        for (int i = 0; i < queued; ++i) {
            // Each order starts with its model id and has a 1 twelve bytes in. For the second
            // order these land at offsets 32 and 44.
            put(12 + 20 * i, kCorvette, 8);
            put(12 + 20 * i + 12, 1, 4);
        }
        SMessage* msg = SMessage::createWithData(1314, b.data(), static_cast<int>(b.size()));
        // Given straight to the ship control, so capacity and queue are in force when the helper
        // returns. The box must be shown after it to pick them up.
        ships->DealMsg(msg);
    }
    // Metal, He3 and money, in the order in which the box numbers its costs 0, 1 and 2.
    void hold(int metal, int he3, int money) {
        resources()->metal = metal;
        resources()->helium = he3;
        resources()->gold = money;
    }
    // Mode 0 builds, 1 recycles, 2 only asks for a count and 3 repairs. The box is one shared
    // instance, so a second show in a test sets it up anew. The last argument matters to repair,
    // where it is the number of damaged ships.
    SShipEnterNumberBox* show(int mode, long long model, int maxShips = -1) {
        SShipEnterNumberBox::show(mode, model, counts, ENGINE_CALLND(Counts::onCount), maxShips);
        frames(40);
        return SShipEnterNumberBox::getInstance();
    }
    // A missing label gives a text that no expectation uses, so a wrong path fails the comparison
    // instead of crashing. Under 7/6, labels 1 to 3 are metal, He3 and money.
    static std::string label(SShipEnterNumberBox* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    // The fallback colour is none of the green, red or white the box uses, so a missing label
    // fails here too.
    static engine::Color3B colour(SShipEnterNumberBox* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getColor() : engine::Color3B(1, 2, 3);
    }
    // False for a hidden node and for a missing one alike.
    static bool shown(SShipEnterNumberBox* box, const char* path) {
        engine::Node* n = box->FindControl(path);
        return n && n->isVisible();
    }
    // Taps the field to open the edit dialog, answers it and runs one frame so the box takes the
    // text. A failed assertion leaves only this helper; the calling test goes on.
    static void type(SShipEnterNumberBox* box, const char* text) {
        ASSERT_TRUE(tapNode(box->getField()));
        engine::EditDialog::answer(text);
        frame();
    }

    ShipInfoCtrl* ships = nullptr;
    Counts* counts = new Counts();
};

// The slider has two limits. The hard maximum is the number one order may hold; the second is what
// resources and order capacity cover now.
TEST_F(SShipEnterNumberBoxTest, BuildModeRangesCostsAndColours) {
    production(8, 0);
    hold(1000, 1000, 1000);  // 10 corvettes by metal, 20 by He3, 50 by money
    SShipEnterNumberBox* box = show(0, kCorvette);
    ASSERT_NE(box, nullptr);
    boxplacement::expectPlaced(box, "SShipEnterNumberBox");
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_EQ(box->getPriority(), -200);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_TRUE(box->getPanel()->isVisible());
    EXPECT_EQ(box->getField()->getAcceptTextMask(), 1);
    EXPECT_EQ(box->getSlider()->getMinValue(), 1);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 20);  // ShipProduceNumberOnce
    EXPECT_EQ(box->getMaxShipsNum(), 20);
    // The second limit is the least of 10 by metal, 20 by He3, 50 by money and the capacity of 8.
    EXPECT_EQ(box->getSlider()->get2ndMaxValue(), 8);  // the order capacity is the least
    EXPECT_EQ(box->getCurrentValue(), 8);              // no order recorded yet
    EXPECT_EQ(box->getField()->getString(), "8");
    // Eight ships at 100, 50 and 20 each; green means the amount held covers the cost.
    EXPECT_EQ(label(box, "7/6/1"), "800");
    EXPECT_EQ(label(box, "7/6/2"), "400");
    EXPECT_EQ(label(box, "7/6/3"), "160");
    EXPECT_EQ(colour(box, "7/6/1"), engine::Color3B(0, 255, 0));
    EXPECT_EQ(label(box, "7/8"), "Most 20");
    EXPECT_FALSE(shown(box, "7/10"));
    SShipBigIcon* picture = nullptr;
    ASSERT_TRUE(box->FindControl(&picture, "7/9"));
    EXPECT_EQ(picture->getBodyId(), 1101);
    EXPECT_EQ(picture->getImageFileName(), "ship_corvette.png");

    // Typing: clamped to the range; more than the metal covers turns metal red.
    type(box, "0");
    // Below the minimum the value is raised to 1, and the field's text is rewritten to match.
    EXPECT_EQ(box->getField()->getString(), "1");
    EXPECT_EQ(box->getCurrentValue(), 1);
    type(box, "15");
    // Fifteen is above the second limit of 8 but stays, because only the hard maximum clamps. The
    // metal cost of 1500 exceeds the 1000 held, while 750 He3 is covered, so each label is
    // coloured by itself.
    EXPECT_EQ(box->getCurrentValue(), 15);
    EXPECT_EQ(label(box, "7/6/1"), "1.5K");
    EXPECT_EQ(colour(box, "7/6/1"), engine::Color3B(255, 0, 0));
    EXPECT_EQ(colour(box, "7/6/2"), engine::Color3B(0, 255, 0));
    type(box, "99");
    EXPECT_EQ(box->getField()->getString(), "20");

    // A model without money: the money label and icon go; money does not limit the count.
    production(8, 0);
    // The last amount is recorded for the corvette but is used as the start for the frigate below
    // as well.
    ships->setLastBuildInfo(kCorvette, 5);
    hold(900, 1000, 0);
    box = show(0, kFrigate);
    // 900 metal at 300 a ship gives 3, below the 25 by He3 and the capacity of 8. With no money
    // held, counting money in would have given 0.
    EXPECT_EQ(box->getSlider()->get2ndMaxValue(), 3);
    EXPECT_EQ(box->getCurrentValue(), 5);  // the last order's amount
    EXPECT_FALSE(shown(box, "7/6/3"));
    EXPECT_FALSE(shown(box, "7/6/6"));
    EXPECT_TRUE(shown(box, "7/6/1"));

    // Technology 104 at level 1: 10 %, 20 % and 50 % off, rounded up per ship.
    CLIENT_TECHINFO tech{};
    // One technology entry is filled in and the rest of the record is zero.
    tech.techCount = 1;
    tech.techs[0].techId = 104;
    tech.techs[0].level = 1;
    hub->GetTechInfoCtrl()->setTechInfo(&tech);
    box = show(0, kDrone);
    // Index 0 is metal. Rounding up happens for each ship, before the count is applied, so a
    // discount cannot bring a cost of 1 down to 0.
    EXPECT_EQ(box->discount(0), 10);
    EXPECT_EQ(box->costPerShip(0), 1);  // ceil(0.9)
    EXPECT_EQ(box->costPerShip(1), 3);  // ceil(2.4)
    EXPECT_EQ(box->costPerShip(2), 1);  // ceil(0.5)
}

// Three ways out of the same button: order directly, pass a shortage on to the other box, or order
// directly although the count is above the second limit.
TEST_F(SShipEnterNumberBoxTest, BuildConfirmSendsOrHandsOverToTheBuyResourcesBox) {
    production(8, 0);
    hold(1000, 1000, 1000);
    SShipEnterNumberBox* box = show(0, kCorvette);
    // Drops the opening sound, so the list checked below holds only what the confirm plays.
    engine::AudioRecorder::get().clearCalls();
    type(box, "6");
    CMScale9Button* ok = box->getOkButton();
    ASSERT_TRUE(tapNode(ok));
    ASSERT_EQ(sentIds(), std::vector<int>{1309});
    // The model id takes eight bytes from offset 4, so the count comes at 12 and a zero at 16.
    const std::vector<char> rec = net->peekSendData(0);
    EXPECT_EQ(rec.size(), 20u);
    EXPECT_EQ(i64At(rec, 4), kCorvette);
    EXPECT_EQ(i32At(rec, 12), 6);
    EXPECT_EQ(i32At(rec, 16), 0);
    EXPECT_EQ(counts->counts, std::vector<int>{6});
    // In build mode the sender is the button that was tapped, not the box.
    EXPECT_EQ(counts->senders, std::vector<engine::Node*>{ok});
    EXPECT_EQ(sounds(), std::vector<std::string>{"EProduceShipStart"});
    // The amount is remembered at the confirm, and the next show in build mode can start from it.
    EXPECT_EQ(ships->getLastBuildAmount(), 6);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getField()->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // nothing stale
    frames(60);
    EXPECT_TRUE(counts->closes.empty());

    // Above the second limit with resources short: the buy-resources box with the totals.
    net->clearSendPool();
    // Enough credits to pay for the missing metal, so the purchase below goes straight through.
    resources()->credits = 1000;
    box = show(0, kCorvette);
    type(box, "12");  // 1200 metal against 1000
    ASSERT_TRUE(tapNode(box->getOkButton()));
    // The confirm hides the quantity box and reports the count, but the order itself waits until
    // the resources are bought.
    EXPECT_TRUE(sentIds().empty());
    SBuyResourceBox* buy = SBuyResourceBox::getInstance();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_EQ(buy->getPrice(), 2);  // 200 metal short
    EXPECT_EQ(buy->getText(), "Buy the missing resources for 2 credits?");
    EXPECT_EQ(counts->counts.back(), 12);
    EXPECT_FALSE(box->isVisible());
    ASSERT_TRUE(tapNode(buy->getBuyButton()));
    ASSERT_EQ(sentIds(), std::vector<int>{1309});
    // Buying sends the order with the full count of 12, not just the part that was short.
    EXPECT_EQ(i32At(net->peekSendData(0), 12), 12);

    // Above the second limit only by the order capacity: nothing to buy, the box orders itself.
    net->clearSendPool();
    production(4, 0);
    hold(100000, 100000, 100000);
    box = show(0, kCorvette);
    // 100000 metal would do for 1000 corvettes, so the limit of 4 comes from the capacity alone.
    EXPECT_EQ(box->getSlider()->get2ndMaxValue(), 4);
    // Nine ships need 900 metal, 450 He3 and 180 money, all held. With no shortage the
    // buy-resources box is passed over, and the order carries all nine.
    type(box, "9");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    ASSERT_EQ(sentIds(), std::vector<int>{1309});
    EXPECT_EQ(i32At(net->peekSendData(0), 12), 9);
}

TEST_F(SShipEnterNumberBoxTest, FullProductionQueueToastsAndSendsNothing) {
    // Both places are taken, so the next order has to be refused whatever the resources.
    production(8, 2);  // the shipyard row allows two orders
    hold(1000, 1000, 1000);
    SShipEnterNumberBox* box = show(0, kCorvette);
    ASSERT_TRUE(tapNode(box->getOkButton()));
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "The production queue is full.");
    EXPECT_TRUE(sentIds().empty());
    // A refusal must not look like a confirm to the caller: no count is reported and the box stays
    // open.
    EXPECT_TRUE(counts->counts.empty());
    EXPECT_TRUE(box->isVisible());
}

// Goes through the other three modes on the one shared box, which also shows that each show undoes
// what the mode before it hid or limited.
TEST_F(SShipEnterNumberBoxTest, RecycleRepairAndCountOnly) {
    ships->setShipNum(kCorvette, 3);
    SShipEnterNumberBox* box = show(1, kCorvette);
    EXPECT_EQ(box->getSlider()->getMinValue(), 1);
    // The ships held set the maximum, and recycling starts at 1 instead of at the limit.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 3);
    EXPECT_EQ(box->getCurrentValue(), 1);
    // Half of the building cost comes back: 100, 50 and 20 become 50, 25 and 10 for one ship.
    EXPECT_FLOAT_EQ(box->getResourceRatio(), 0.5f);
    EXPECT_EQ(label(box, "7/6/1"), "50");
    EXPECT_EQ(label(box, "7/6/2"), "25");
    EXPECT_EQ(label(box, "7/6/3"), "10");
    // White, because these are gains and there is nothing to cover.
    EXPECT_EQ(colour(box, "7/6/1"), engine::Color3B(255, 255, 255));
    type(box, "2");
    EXPECT_EQ(label(box, "7/6/1"), "100");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    ASSERT_EQ(sentIds(), std::vector<int>{1364});
    const std::vector<char> rec = net->peekSendData(0);
    // One entry follows: the model id in eight bytes, then the number of ships.
    EXPECT_EQ(i32At(rec, 4), 1);
    EXPECT_EQ(i64At(rec, 8), kCorvette);
    EXPECT_EQ(i32At(rec, 16), 2);
    // The held number drops from 3 to 1 with the confirm itself, before any answer from the
    // server.
    EXPECT_EQ(ships->getShipNum(kCorvette), 1);
    EXPECT_EQ(ships->getLastDestroyShipNum(), 2);

    // A gain below 1 per ship shows 1.
    ships->setShipNum(kDrone, 5);
    box = show(1, kDrone);
    // Half of 1 metal is 0.5 and is raised to 1. Half of 3 He3 is 1.5 and is rounded down, which
    // also shows 1.
    EXPECT_EQ(label(box, "7/6/1"), "1");
    EXPECT_EQ(label(box, "7/6/2"), "1");

    // Repair: (100 + 50) / 3 = 50 money a ship; money for 40 of 120.
    net->clearSendPool();
    hold(0, 0, 2000);
    box = show(3, kCorvette, 120);
    // Repair costs money alone, so the metal label and its neighbours are hidden while the money
    // label stays.
    EXPECT_FALSE(shown(box, "7/6/1"));
    EXPECT_FALSE(shown(box, "7/6/5"));
    EXPECT_TRUE(shown(box, "7/6/3"));
    // 2000 money at 50 a ship repairs 40, and the box starts at that maximum, not at 1.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 40);
    EXPECT_EQ(box->getCurrentValue(), 40);
    EXPECT_EQ(label(box, "7/6/3"), "2K");
    EXPECT_EQ(colour(box, "7/6/3"), engine::Color3B(0, 255, 0));
    hold(0, 0, 10);  // money for none: all 120, in red
    box = show(3, kCorvette, 120);
    // When the money does not reach even one ship, the range is not cut to 0 but goes back to the
    // number asked for.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 120);
    EXPECT_EQ(box->getCurrentValue(), 120);
    EXPECT_EQ(colour(box, "7/6/3"), engine::Color3B(255, 0, 0));
    box = show(3, kCorvette, 70000);
    // A single repair request is capped at 50000 ships, below the 70000 asked for.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 50000);
    type(box, "7");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    ASSERT_EQ(sentIds(), std::vector<int>{1422});
    // The repair request is shorter than the build one: the model id at 4 and the count at 12 end
    // it at 16 bytes.
    EXPECT_EQ(net->peekSendData(0).size(), 16u);
    EXPECT_EQ(i64At(net->peekSendData(0), 4), kCorvette);
    EXPECT_EQ(i32At(net->peekSendData(0), 12), 7);

    // Count only: no costs, the info button; the caller sets the range; the frame's close calls back.
    net->clearSendPool();
    box = show(2, kCorvette);
    // Set after the show, which has no range of its own for this mode. Here 0 is a valid lower
    // end, unlike the 1 of building and recycling.
    box->setShipEditRange(0, 6);
    box->setCloseCallBack(counts, ENGINE_CALLND(Counts::onClose));
    box->setInfoCallBack(counts, ENGINE_CALLND(Counts::onInfo));
    // Values set by code are clamped like typed ones: 9 becomes 6, in the value and in the field.
    box->setCurrentValue(9);
    EXPECT_EQ(box->getCurrentValue(), 6);
    EXPECT_EQ(box->getField()->getString(), "6");
    EXPECT_FALSE(shown(box, "7/6"));
    EXPECT_TRUE(shown(box, "7/10"));
    ASSERT_TRUE(tapNode(box->getInfoButton()));
    // The info callback names the box as sender, although the button was tapped.
    EXPECT_EQ(counts->infos, std::vector<engine::Node*>{box});
    // The close callback comes with the end of the frame's closing, so the frames have to run
    // before it is checked.
    hud->ClosePopupDialog();
    frames(90);
    EXPECT_EQ(counts->closes, std::vector<engine::Node*>{box});
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(sentIds().empty());
    // A new show clears the close callback.
    box = show(2, kCorvette);
    hud->ClosePopupDialog();
    frames(90);
    // Still the one call from before: a caller that wants to hear of the close must set its
    // callback after every show.
    EXPECT_EQ(counts->closes.size(), 1u);
}

// Recycling reaches the game server: the devserver plays it behind the login server.
class SShipEnterNumberBoxServerTest : public SShipEnterNumberBoxTest {
protected:
    // The base fixture creates scene and net, so it runs first, and net joins the scene before it
    // connects. If the connection fails, the assertion keeps the test body from running, but
    // TearDown still does its work.
    void SetUp() override {
        SShipEnterNumberBoxTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
    }
    // The connection is closed and net leaves the scene before the base class cleans up. The
    // servers stop last, when nothing on the client side uses them any more.
    void TearDown() override {
        session.disconnect();
        if (net->getParent()) net->removeFromParentAndCleanup(true);
        SShipEnterNumberBoxTest::TearDown();
        session.stopServers();
    }
    // Keeps the game running until the condition holds or the time is up, since an answer over a
    // real connection takes an unknown number of frames.
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    std::vector<devserver::Record> got(int id) const { return session.got(id); }
    testsupport::GameServerSession session;
    // Short names for the two servers inside session, valid as long as it lives.
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
};

// The same recycle request as in the fixture test above, but read from what the server received
// and not from the send queue.
TEST_F(SShipEnterNumberBoxServerTest, RecycleConfirmDeliversTheModelAndCount) {
    ships->setShipNum(kCorvette, 3);
    SShipEnterNumberBox* box = show(1, kCorvette);
    type(box, "2");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    // The tap only queues the request; it must first travel to the server, so the record is
    // awaited before it is read.
    ASSERT_TRUE(stepUntil([this] { return !got(1364).empty(); }));
    const devserver::Record r = got(1364).front();
    // The last field read ends at byte 20, so a shorter record has to stop the test before the
    // copies.
    ASSERT_GE(r.bytes.size(), 20u);
    int32_t count = 0;
    int64_t model = 0;
    int32_t ships2 = 0;
    // Copied out byte by byte, because the fields need not be aligned for their types inside the
    // record.
    std::memcpy(&count, r.bytes.data() + 4, 4);
    std::memcpy(&model, r.bytes.data() + 8, 8);
    std::memcpy(&ships2, r.bytes.data() + 16, 4);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(model, kCorvette);
    EXPECT_EQ(ships2, 2);
}
