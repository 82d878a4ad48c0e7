// The fleet summary panel on the root view: its own layout (assets), the
// commanders of tests/fixtures/netbox, records from the ship controller, from
// a devserver (1371 / 1372) and from a fleet node's fight set-up record; the
// styles; the touch that hides the panel and goes on to the map below.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MsgBox/NetBoxTestSupport.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/SpacePortCtrl.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "support/BoxPlacement.h"

using namespace msgboxtest;

namespace {
using Panel = ShipTeamInfoOverview;

// A touch layer standing for a map or a control: counts the touches it is
// offered and claims them when told to.
class TouchRecorder : public engine::Layer {
public:
    // Mode and priority are set before touches are enabled, so that the layer registers with the
    // right values. The result is autoreleased: the caller has to add it to a parent to keep it.
    static TouchRecorder* make(int priority, bool claims) {
        TouchRecorder* r = new TouchRecorder();
        r->init();
        r->setTouchMode(engine::Layer::TouchMode::OneByOne);
        r->setTouchPriority(priority);
        r->m_claims = claims;
        r->setTouchEnabled(true);
        r->autorelease();
        return r;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        // Runs before the touch is answered, so a test can look at the state of other nodes at the
        // very moment this layer is asked.
        if (onBegan) onBegan();
        return m_claims;
    }
    int began = 0;
    // Optional; while it is empty the touch is merely counted.
    std::function<void()> onBegan;

private:
    bool m_claims = false;
};

// Builds the record most tests start from. Both levels are 0, which the panel shows as 1. Range 1
// gives the text FleetModify_10 (9 + 1) and target 3 gives FleetModify_14 (11 + 3). The negative
// cargo must come out with its sign.
MSG_RESP_SHIPTEAMINFO record(int64_t id, int16_t commander) {
    MSG_RESP_SHIPTEAMINFO r;
    r.fleetId = id;
    r.cargo = -42;
    std::strcpy(r.fleetName, "First Fleet");
    std::strcpy(r.ownerName, "Admiral Kell");
    // All white space and no visible character: the panel treats such a name as missing and shows
    // the text NewText70 instead.
    std::strcpy(r.fourthName, " \t\r\n\v\f ");
    r.value304 = commander;
    r.extra306[0] = 1;  // attack range
    r.extra306[1] = 3;  // attack target
    r.extra306[2] = 0;  // commander level
    r.extra306[3] = 0;  // card level
    return r;
}

// Copies the record as it lies in memory, header included, so the result starts with the length
// field that the tests below overwrite at offset 0.
std::vector<uint8_t> bytesOf(const MSG_RESP_SHIPTEAMINFO& r) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(&r);
    return std::vector<uint8_t>(p, p + sizeof(r));
}
}  // namespace

class ShipTeamInfoOverviewTest : public NetBoxTest {
protected:
    // The frames need to exist under these names, because the tests compare a sprite with the
    // frame found by name; their common size is a placeholder. The request log is emptied so that
    // its entries come from the running test.
    void SetUp() override {
        NetBoxTest::SetUp();
        for (const char* f : {"mall_frame_1.png", "mall_frame_4.png", "mall_frame_5.png", "Cmd30.png",
                              "Cmd31.png", "SmallCommandDefault.png", "icon_close.png"})
            dialogtest::addFrame(f, 110, 130);
        dialogtest::addFrame("btn_green.png", 180, 56);
        ForceUI_ResetRequests();
    }
    // The panel and the three controllers are shared instances. They are released before the base
    // class cleans up, so that no fleet or panel state gets into the next test.
    void TearDown() override {
        Panel::releaseInstance();
        BattleMap::releaseBattleMap();
        SpacePortCtrl::releaseSpacePortCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        NetBoxTest::TearDown();
    }
    static ShipInfoCtrl* ships() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl(); }
    // Stores a copy under the decimal id, replacing an earlier one. A fleet held here is shown at
    // once, without asking the server through 1371.
    static void hold(const MSG_RESP_SHIPTEAMINFO& r) {
        ships()->GetAllShipTeamInfo()[ZurEvadi::i64toa(r.fleetId)] = r;
    }
    static std::string label(Panel* p, const char* path) {
        engine::LabelTTF* l = nullptr;
        return p->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static bool shows(Panel* p, const char* path, const char* frame) {
        engine::Sprite* s = nullptr;
        return p->FindControl(&s, path) && s->isFrameDisplayed(engine::FrameStore::get().frameByName(frame));
    }
};

TEST_F(ShipTeamInfoOverviewTest, StylesSetHeightSectionsAndRows) {
    hold(record(501, 30));
    struct Case {
        Panel::EShowStyle style;
        float height;
        // Whether "2/3", "2/4" and "2/5" are visible, in this order.
        bool a, b, detail;
        float y;  // of the children of "2"
    };
    const Case cases[] = {
        {Panel::kStyleSectionA, 338, true, false, false, 380},
        {Panel::kStyleSectionB, 285, false, true, true, 355},
        {Panel::kStyleFull, 410, true, false, true, 410},
    };
    const engine::Size2 win = engine::Stage::get().winSize();
    // The same panel goes through all the styles, so each show also has to undo what the one
    // before it set: heights, hidden sections and moved rows.
    for (const Case& c : cases) {
        Panel::show(501, c.style, nullptr);
        frames(10);
        Panel* p = Panel::getInstance();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getParent(), view);
        EXPECT_EQ(p->getZOrder(), 202);
        EXPECT_TRUE(p->isVisible());
        EXPECT_FLOAT_EQ(p->getPanelSize().height, c.height);
        EXPECT_FLOAT_EQ(p->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(p->getFrame()->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(p->getPosition().x, win.width * 0.5f - 180);
        // Centred by the style's own height: the 338 of section A puts the lower edge 169 below
        // the middle of the window.
        EXPECT_FLOAT_EQ(p->getPosition().y, win.height * 0.5f - c.height * 0.5f);
        boxplacement::expectPlaced(p, "ShipTeamInfoOverview style " + std::to_string(c.style), !c.detail);
        EXPECT_EQ(p->FindControl("2/3")->isVisible(), c.a);
        EXPECT_EQ(p->FindControl("2/4")->isVisible(), c.b);
        EXPECT_EQ(p->FindControl("2/5")->isVisible(), c.detail);
        EXPECT_FLOAT_EQ(p->FindControl("2/2")->getPosition().y, c.y);
        EXPECT_FLOAT_EQ(p->FindControl("2/3")->getPosition().y, c.y);
        // In section B the detail part is raised by 116 against the other rows, to 355 + 116 =
        // 471; the other styles leave it level with them.
        EXPECT_FLOAT_EQ(p->FindControl("2/5")->getPosition().y,
                        c.y + (c.style == Panel::kStyleSectionB ? 116.f : 0.f));
        if (c.b) {
            EXPECT_EQ(label(p, "2/4/1"), "FleetModify_14");
            EXPECT_EQ(label(p, "2/4/2"), "FleetModify_10");
        }
    }
    // The panel is no message box: it opens silently and counts neither as a box nor as a pop-up.
    // With the record at hand there is no request either.
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_TRUE(got(1371).empty());

    // Style 2 at a given point, with the commander's card and the fleet's texts.
    const engine::Vec2 at(40, 50);
    Panel::show(501, Panel::kStyleFull, &at);
    // A given point is used as it is, without the centring checked above.
    frames(5);
    Panel* p = Panel::getInstance();
    EXPECT_FLOAT_EQ(p->getPosition().x, 40);
    EXPECT_FLOAT_EQ(p->getPosition().y, 50);
    EXPECT_TRUE(shows(p, "2/2/1", "mall_frame_4.png"));
    EXPECT_TRUE(shows(p, "2/2/1/1", "Cmd30.png"));
    EXPECT_EQ(label(p, "2/2/1/2"), "Lv.1");
    EXPECT_EQ(label(p, "2/2/1/3/1"), "1");
    EXPECT_EQ(label(p, "2/2/2/1"), "First Fleet");
    EXPECT_EQ(label(p, "2/3/1"), "Admiral Kell");
    EXPECT_EQ(label(p, "2/3/2"), "NewText70");
    EXPECT_EQ(label(p, "2/3/3"), "FleetModify_14");
    EXPECT_EQ(label(p, "2/3/4"), "FleetModify_10");
    EXPECT_EQ(label(p, "2/3/5"), "-42");

    // No commander: the default portrait in the type-1 frame; levels counted from 1;
    // a 32-byte text without its terminator is read no further than its field.
    MSG_RESP_SHIPTEAMINFO none = record(502, -1);
    // Levels 9 and 2 must read 10 and 3.
    none.extra306[2] = 9;
    none.extra306[3] = 2;
    // Fills the field to its last byte, so no terminator remains. Reading it as an ordinary C
    // string would run on into the fields behind it.
    std::memset(none.fleetName, 'F', sizeof(none.fleetName));
    std::strcpy(none.fourthName, "Escort");
    hold(none);
    Panel::show(502, Panel::kStyleFull, nullptr);
    frames(5);
    EXPECT_TRUE(shows(p, "2/2/1", "mall_frame_1.png"));
    EXPECT_TRUE(shows(p, "2/2/1/1", "SmallCommandDefault.png"));
    EXPECT_EQ(label(p, "2/2/1/2"), "Lv.10");
    EXPECT_EQ(label(p, "2/2/1/3/1"), "3");
    EXPECT_EQ(label(p, "2/2/2/1"), std::string(32, 'F'));
    EXPECT_EQ(label(p, "2/3/2"), "Escort");

    // A commander kind without a row keeps the card and the texts as they were;
    // a type beyond 5 takes the type-5 frame.
    hold(record(503, 77));
    Panel::show(503, Panel::kStyleFull, nullptr);
    frames(5);
    EXPECT_TRUE(shows(p, "2/2/1/1", "SmallCommandDefault.png"));
    // The new record's own fourth name is blank and would have given NewText70, so "Escort" proves
    // that the texts of fleet 502 were left alone.
    EXPECT_EQ(label(p, "2/3/2"), "Escort");
    hold(record(504, 31));
    Panel::show(504, Panel::kStyleFull, nullptr);
    frames(5);
    EXPECT_TRUE(shows(p, "2/2/1", "mall_frame_5.png"));
    EXPECT_TRUE(shows(p, "2/2/1/1", "Cmd31.png"));

    engine::Notifier::get().post("2647");
    EXPECT_EQ(Panel::getInstance(), nullptr);
}

TEST_F(ShipTeamInfoOverviewTest, WaitsForTheFleetsRecordFromTheServer) {
    // Too large for 32 bits, so an id cut short anywhere on the way to the server or back would no
    // longer match. In decimal it is 78187493530, the awaited id in the log line below.
    const int64_t id = 0x123456789ALL;
    Panel::show(id, Panel::kStyleFull, nullptr);
    ASSERT_TRUE(waitFor(1371));
    Panel* p = Panel::getInstance();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isWaiting());
    EXPECT_EQ(p->getShipTeamID(), id);

    // Another fleet's record and a short one are ignored; the panel keeps waiting.
    ASSERT_TRUE(serverSendsBytes(1372, bytesOf(record(id + 1, 30))));
    // This one has the right id, so nothing but its length can be the reason for ignoring it.
    std::vector<uint8_t> shortOne = bytesOf(record(id, 30));
    shortOne.resize(300);
    // The length field must agree with the 300 bytes really sent, so that the message arrives
    // whole and is judged by the panel.
    put(shortOne, 0, 300, 2);
    ASSERT_TRUE(serverSendsBytes(1372, shortOne));
    EXPECT_TRUE(p->isWaiting());
    EXPECT_EQ(label(p, "2/2/2/1"), "");
    // The first number is the id that came in, the second the one being waited for.
    EXPECT_TRUE(engine::Log::contains("pShipInfo->ShipTeamId(78187493531), m_nShipTeamID(78187493530)"));

    // Hidden, the panel still takes the awaited record: a 500-byte one is read as 311 bytes.
    Panel::hide();
    // Hiding does not end the wait: the record that comes in next is still stored and its texts
    // are set.
    EXPECT_FALSE(p->isVisible());
    std::vector<uint8_t> longOne = bytesOf(record(id, 30));
    // The record is followed by 189 bytes of 0xEE, so that anything read from beyond it would
    // show.
    longOne.resize(500, 0xEE);
    put(longOne, 0, 500, 2);
    ASSERT_TRUE(serverSendsBytes(1372, longOne));
    EXPECT_FALSE(p->isWaiting());
    // The unary plus passes a copy of the value. The record is packed, as its odd size of 311
    // shows, and the macro's reference parameters must not be bound to its fields.
    EXPECT_EQ(+p->getRecord().fleetId, id);
    EXPECT_EQ(+p->getRecord().actFlag, 0);
    EXPECT_EQ(label(p, "2/2/2/1"), "First Fleet");

    // A record exactly 311 bytes long whose length field says more: nothing is read past its end.
    Panel::show(id + 7, Panel::kStyleFull, nullptr);
    // The record kept from the previous fleet does not count for this id, so the panel waits anew.
    EXPECT_TRUE(p->isWaiting());
    MSG_RESP_SHIPTEAMINFO lying = record(id + 7, 30);
    lying.head.usSize = 500;
    std::strcpy(lying.fleetName, "Liar");
    SMessage* msg = SMessage::createWithData(1372, &lying, sizeof(lying));
    // Posted directly to the notifier, because the header claims 500 bytes while only 311 exist.
    // The panel has to go by the real size. It is handled within the call, so the checks follow
    // without a frame.
    engine::Notifier::get().post("1372", msg);
    EXPECT_FALSE(p->isWaiting());
    EXPECT_EQ(label(p, "2/2/2/1"), "Liar");
}

TEST_F(ShipTeamInfoOverviewTest, TouchOutsideHidesThePanelAndReachesTheMap) {
    // The record is held beforehand, so the panel is complete at once and the touches are the only
    // thing that changes it.
    hold(record(601, 30));
    // Priority -61 comes after the panel's -200, so the map gets a touch only if the panel does
    // not keep it.
    TouchRecorder* map = TouchRecorder::make(-61, true);
    scene->addChild(map);
    Panel::show(601, Panel::kStyleFull, nullptr);
    frames(10);
    Panel* p = Panel::getInstance();
    ASSERT_TRUE(p->isVisible());
    EXPECT_EQ(engine::TouchDispatcher::get().priorityOf(p), -200);

    // A touch on the panel's label, away from the detail button.
    const std::vector<engine::TouchDelegate*> claimed =
        engine::TouchInjector::get().tap(layouttouch::worldCentre(p->FindControl("2/2/2/1")));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(map->began, 1);
    // The panel reacts to the touch without claiming it: it hides, and the map is the one delegate
    // that goes on to receive the rest of the touch.
    EXPECT_EQ(claimed, std::vector<engine::TouchDelegate*>{map});

    // Equal priorities: a handler registered after the panel at -200 is asked first.
    Panel::show(601, Panel::kStyleFull, nullptr);
    frames(3);
    bool panelVisibleWhenAsked = false;
    TouchRecorder* control = TouchRecorder::make(-200, true);
    // Records whether the panel was still visible when this control was asked, which shows the
    // order of the two. The lambda refers to local variables, so the control must be gone before
    // they are.
    control->onBegan = [&] { panelVisibleWhenAsked = p->isVisible(); };
    scene->addChild(control);
    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    EXPECT_EQ(control->began, 1);
    EXPECT_TRUE(panelVisibleWhenAsked);
    // The control claimed the touch, so the panel was not asked at all and stays open; the map's
    // count stays at 1 for the same reason.
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(map->began, 1);
    // At the panel's priority and claiming whatever it is offered, it would otherwise also compete
    // for the tap on the detail button.
    control->removeFromParentAndCleanup(true);

    // The detail button takes its own touch: the panel hides and the fleet opens from the battle map.
    BattleMap* battle = BattleMap::sharedBattleMap();
    scene->addChild(battle);
    MSG_RESP_GALAXYSHIP_TEMP onMap;
    onMap.fleetId = 601;
    // The battle map makes its fleet nodes from this list when 1336 is announced, so the entry has
    // to be there before the post. The message itself carries no data.
    ships()->GetGlaxyShipInfo()["601"] = onMap;
    engine::Notifier::get().post("1336", SMessage::createWithData(1336, nullptr, 0));
    ASSERT_NE(battle->getTeamByID(601), nullptr);
    frames(2);
    ASSERT_NE(p->getDetailButton(), nullptr);
    // The button looks for the fleet's node by id, hides the panel and asks for dialog 25 with
    // that fleet. The map's count stays at 1, since the button uses up the touch.
    ASSERT_TRUE(tapNode(p->getDetailButton()));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(map->began, 1);
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 25);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 601);

    // Without a fleet node anywhere the detail button only hides the panel.
    ForceUI_ResetRequests();
    hold(record(602, 30));
    Panel::show(602, Panel::kStyleSectionB, nullptr);
    frames(3);
    // The controller now exists but has been given no fleet, and the battle map above has a node
    // for 601 alone, so the search for 602 ends empty in both places.
    SpacePortCtrl::sharedSpacePortCtrl();
    ASSERT_TRUE(tapNode(p->getDetailButton()));
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 0);
}

// A node brings a fight set-up record with a different layout. The panel rewrites it as a 1372
// record and shows that, without asking the server as long as the team id is not 0.
TEST_F(ShipTeamInfoOverviewTest, FleetNodeShowsItsFightSetUpRecord) {
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP fight;
    std::strcpy(fight.fleetName, "Raiders");
    std::strcpy(fight.commanderName, "Cmd");
    std::strcpy(fight.ownerName, "Pirate");
    std::strcpy(fight.fourthName, "Vanguard");
    fight.fleetId = 7001;
    fight.cargo = 250;
    fight.slots[4].modelId = 99;
    fight.slots[4].shipCount = 12;
    // The commander kind goes to value304 and the four bytes of extra444 to extra306 in the same
    // order.
    fight.value440 = 30;
    fight.extra444[0] = 0;
    fight.extra444[1] = 6;
    fight.extra444[2] = 4;
    fight.extra444[3] = 1;
    ShipTeam* node = ShipTeam::create(fight);
    // The node is not added to any parent, so the test holds it itself until the release at the
    // end.
    node->retain();
    Panel::show(node, Panel::kStyleFull, nullptr);
    frames(5);
    Panel* p = Panel::getInstance();
    ASSERT_NE(p, nullptr);
    const MSG_RESP_SHIPTEAMINFO& r = p->getRecord();
    // The header is filled in as if the record had come from the server, with the length and type
    // of 1372 and not those of the set-up message.
    EXPECT_EQ(+r.head.usSize, 311);
    EXPECT_EQ(+r.head.usType, 1372);
    EXPECT_EQ(+r.fleetId, 7001);
    EXPECT_EQ(+r.cargo, 250);
    EXPECT_STREQ(r.commanderName, "Cmd");
    EXPECT_EQ(+r.slots[4].modelId, 99);
    EXPECT_EQ(+r.slots[4].shipCount, 12);
    // Slot 4 was the one filled in; a slot left alone keeps -1 as its model, meaning that it is
    // empty.
    EXPECT_EQ(+r.slots[0].modelId, -1);
    EXPECT_EQ(+r.value304, 30);
    EXPECT_EQ(+r.extra306[1], 6);
    EXPECT_EQ(label(p, "2/2/2/1"), "Raiders");
    EXPECT_EQ(label(p, "2/3/2"), "Vanguard");
    // Target 6 gives 11 + 6 = 17 and range 0 gives 9 + 0 = 9, the same rule as for a record from
    // the server. Level 4 reads Lv.5.
    EXPECT_EQ(label(p, "2/3/3"), "FleetModify_17");
    EXPECT_EQ(label(p, "2/3/4"), "FleetModify_9");
    EXPECT_EQ(label(p, "2/2/1/2"), "Lv.5");
    EXPECT_FALSE(p->isWaiting());
    EXPECT_TRUE(got(1371).empty());

    // A node whose set-up record has team id 0 is shown through its own team id.
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP empty;
    ShipTeam* bare = ShipTeam::create(empty);
    bare->retain();
    // The node's own id is set separately and is the one the panel falls back on. No record is
    // held for 7002, so this time the server is asked.
    bare->setTeamID(7002);
    Panel::show(bare, Panel::kStyleSectionA, nullptr);
    ASSERT_TRUE(waitFor(1371));
    EXPECT_TRUE(p->isWaiting());
    EXPECT_EQ(p->getShipTeamID(), 7002);
    node->release();
    bare->release();
}

// Compares touch areas with the window's picture, so that no part of the card or the button takes
// touches outside what the player sees as the panel.
TEST_F(ShipTeamInfoOverviewTest, TheWindowStandsBehindTheCardAndTheFleetButton) {
    hold(record(501, 30));
    Panel::show(501, Panel::kStyleFull, nullptr);
    frames(10);
    Panel* p = Panel::getInstance();
    ASSERT_NE(p, nullptr);
    engine::Node* background = p->FindControl("10");
    ASSERT_NE(background, nullptr);
    const engine::Rect2 window = layouttouch::worldRect(background);
    for (const char* path : {"2/2/1", "2/5/1"}) {
        const engine::Rect2 r = layouttouch::touchRect(p->FindControl(path));
        EXPECT_TRUE(window.containsPoint(r.origin) && window.containsPoint({r.getMaxX(), r.getMaxY()}))
            << path;
    }
}

TEST_F(ShipTeamInfoOverviewTest, EachStylesRowsLieInItsWindowAndThePortraitInItsFrame) {
    // The atlas sizes: a 150-point portrait in a 92-point card frame.
    dialogtest::addFrame("mall_frame_4.png", 92, 92);
    // Both sizes replace the 110 by 130 placeholders of the set-up and must be in place before the
    // panel is shown. To fit, the portrait has to shrink to at most 92 / 150, about 0.61 of its
    // size.
    dialogtest::addFrame("Cmd30.png", 150, 150);
    MSG_RESP_SHIPTEAMINFO r = record(501, 30);
    // Shown as Lv.13: two digits make the label wider, a harder case for the checks on overlap
    // below.
    r.extra306[2] = 12;
    hold(r);
    // Two opposite corners are enough for upright rectangles.
    auto inside = [](const engine::Rect2& outer, const engine::Rect2& inner) {
        return outer.containsPoint(inner.origin) && outer.containsPoint({inner.getMaxX(), inner.getMaxY()});
    };
    for (Panel::EShowStyle style : {Panel::kStyleSectionA, Panel::kStyleSectionB, Panel::kStyleFull}) {
        SCOPED_TRACE("style " + std::to_string(style));
        Panel::show(501, style, nullptr);
        frames(5);
        Panel* p = Panel::getInstance();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(shows(p, "2/2/1/1", "Cmd30.png"));
        // The window is the panel, whatever its height.
        const engine::Rect2 window = layouttouch::worldRect(p->FindControl("10"));
        const engine::Vec2 origin = p->convertToWorldSpace(engine::Vec2(0, 0));
        // The background has to follow the height of the style: the same lower edge as the panel
        // and the same height, otherwise rows could lie outside the picture though inside the
        // panel.
        EXPECT_FLOAT_EQ(window.origin.y, origin.y);
        EXPECT_FLOAT_EQ(window.size.height, p->getPanelSize().height);
        const engine::Rect2 frame = layouttouch::worldRect(p->FindControl("2/2/1"));
        const engine::Rect2 portrait = layouttouch::worldRect(p->FindControl("2/2/1/1"));
        EXPECT_TRUE(inside(frame, portrait));
        for (const char* path : {"2/2/1/2", "2/2/1/3/1"})
            EXPECT_FALSE(portrait.intersectsRect(layouttouch::worldRect(p->FindControl(path)))) << path;
        EXPECT_TRUE(inside(window, frame));
        // The list covers the rows of all the styles; those that the current style hides are
        // sorted out below.
        for (const char* path : {"2/2/1/2", "2/2/1/3/1", "2/2/2/1", "2/3/1", "2/3/2", "2/3/3", "2/3/4", "2/3/5",
                                 "2/3/6", "2/3/7", "2/3/8", "2/4/1", "2/4/2", "2/5/1"}) {
            engine::Node* n = p->FindControl(path);
            ASSERT_NE(n, nullptr) << path;
            bool shown = true;
            // A row in a hidden section can still have its own visible flag set, so the parents up
            // to the panel are asked as well. For section A this leaves out "2/4/1", "2/4/2" and
            // "2/5/1", whose parents are hidden.
            for (engine::Node* a = n; a != nullptr && a != p; a = a->getParent()) shown = shown && a->isVisible();
            if (shown) EXPECT_TRUE(inside(window, layouttouch::worldRect(n))) << path;
        }
    }
}
