// The resource-star screens on the project's layouts: the star map (57) and
// its stars, the information box, the entry dialog (58) and the fleet
// dialog (59) with its two pages. The player is in alliance 77 (role record
// and its 1557 posted); replies are posted as the connection posts them,
// and one test plays the star list through a loopback game server.
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SButton.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetItem.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Dialog/Alliance/SCorpsResourceInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUIItem.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Clock.h"
#include "engine/TouchInjector.h"
#include "LoginScript.h"
#include "support/BoxPlacement.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

namespace {

// A finger on the open message box's answer (left confirms, right cancels), once it has opened.
bool answerBox(bool confirm) {
    engine::Stage::get().stepFor(1.0);
    // The singleton is asked for only after hasSingleton(), so a box that was never opened ends in
    // a reported failure and false instead of a tap on nothing.
    if (!SCommonMsgBox::hasSingleton() || !SCommonMsgBox::getSingleton()->isShown()) {
        ADD_FAILURE() << "no message box to answer";
        return false;
    }
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    return layouttouch::tapReaches(confirm ? box->getLeftButton() : box->getRightButton());
}

constexpr int64_t kAlliance = 77;
constexpr int kOther = 3;  // a dialog open before the resource-star ones

// Builds a star whose id follows from its index: index 31 gives 500031, which the tests later look
// for in requests and in the visited galaxy. Two of five fleets are stationed, and an owner of -1
// stands for a free star, which gets an empty name.
RESSTAR_INFO star(int index, int64_t owner, uint8_t state, int seconds, uint8_t type = 0, uint8_t level = 0) {
    RESSTAR_INFO s;
    // Fields not set below, such as highlight, count as zero. The star reply test relies on it:
    // its first foreign star must come without highlight.
    std::memset(&s, 0, sizeof(s));
    s.starIndex = index;
    s.starId = 500000 + index;
    s.starType = type;
    s.starLevel = level;
    s.state = state;
    s.secondsLeft = seconds;
    s.fleetLimit = 5;
    s.fleetCount = 2;
    s.ownerId = owner;
    std::strncpy(s.ownerName, owner == -1 ? "" : "Vanguard", sizeof(s.ownerName));
    s.ownerNumber = 7;
    s.ownerFlag = 3;
    return s;
}

// Writes the value's raw bytes at a byte offset and lengthens the buffer if it ends too early.
// Copying with memcpy spares the offset any alignment, and writing at b.size() appends.
template <class T>
void put(std::vector<uint8_t>& b, size_t at, const T& v) {
    if (b.size() < at + sizeof(T)) b.resize(at + sizeof(T));
    std::memcpy(b.data() + at, &v, sizeof(T));
}

// A star list: head, area, number of areas, announced count, then the records.
std::vector<uint8_t> starList(int area, int areas, int announced, const std::vector<RESSTAR_INFO>& stars) {
    // The first four bytes stay zero as room for the head, which post() fills in. Area, number of
    // areas and count follow at 4, 8 and 12, so the first star record begins at byte 16.
    std::vector<uint8_t> b(16, 0);
    put(b, 4, int32_t(area));
    put(b, 8, int32_t(areas));
    // The count is the caller's and not stars.size(), so a test can announce 100 stars and carry
    // 3.
    put(b, 12, int32_t(announced));
    for (const RESSTAR_INFO& s : stars) put(b, b.size(), s);
    return b;
}

// Gives each test fresh controllers, strings and layouts, a manual clock and an empty send queue.
// A test feeds replies in with post(), runs frames, and reads the requests back with queued() and
// at(). Without a connection in the scene the requests stay in the queue, where they can be
// counted.
class ResourceStarTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        packfixture::writePack(dialogtest::dialogPack(false, {"/resstar/pack"}));
        packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                               packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_en/Localized_en"));
        // Strings, SourceCtrl and cached layouts are dropped after the pack and the string file
        // are written, so that nothing kept from an earlier test is used in their place.
        LocalizedStrings::resetForTest();
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        RegisterCustomControl();
        rootframes::addAtlasFrames();
        engine::Clock::useManual();
        // The controllers hear the replies before the screens.
        PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
        player->initMesageFunc();  // the controllers observe their records, as after login
        player->getPlayerRoleInfo()->consortiaId = kAlliance;
        // The value 4242 turns up again as the home galaxy the player returns to and at byte 4 of
        // the fleet detail requests.
        player->getPlayerRoleInfo()->homeId = 4242;
        // One star held of two allowed leaves the alliance below its cap, so an attack goes ahead
        // without a question unless a test sets other numbers.
        setAlliance(1, 2);
        GalaxyMapCtrl::shareGalaxyMapCtrl();
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        probeType(kOther);
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent, as in the game
        // Log lines written during the setup are dropped, so a later Log::contains() can only find
        // what the test itself caused.
        engine::Log::clear();
    }
    void TearDown() override {
        // Touches, boxes and controllers are singletons that outlive the test, so they are
        // released here by hand. They go before the base class teardown, and the real clock
        // returns only after it.
        engine::TouchInjector::get().resetForTest();
        SCommonMsgBox::releaseSingleton();
        SBuyResourceBox::releaseInstance();
        SWaitBox::releaseInstance();
        // hasInstance() is asked first so that hiding does not depend on an alert having been
        // created in this test.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        NetCtrl::releaseNetCtrl();
        DialogTest::TearDown();
        engine::Clock::useReal();
        LocalizedStrings::resetForTest();
    }

    // The player's alliance record as reply 1557 brings it.
    static void setAlliance(int held, int cap) {
        MSG_RESP_CONSORTIAMYSELF me;
        me.consortiaId = kAlliance;
        std::strncpy(me.name, "Vanguard", sizeof(me.name));
        me.wealth = 1234;
        me.badge = 2;
        // The counts travel as single bytes, so only values from 0 to 255 come through unchanged.
        me.starsHeld = static_cast<uint8_t>(held);
        me.starCapacity = static_cast<uint8_t>(cap);
        post(1557, &me, sizeof(me));
    }
    // Copies the bytes, stamps length and id over the first four, and posts the message under the
    // id's decimal text. Listeners have handled it when the call returns: several tests compare
    // labels directly afterwards, without a frame. Callers may therefore leave the head empty.
    static void post(int id, const void* bytes, size_t length) {
        std::vector<uint8_t> b(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + length);
        // The head takes two bytes of length and two of id, so a shorter buffer is padded to 4
        // before they are written.
        if (b.size() < 4) b.resize(4);
        const uint16_t size = static_cast<uint16_t>(b.size());
        const uint16_t msgId = static_cast<uint16_t>(id);
        std::memcpy(b.data(), &size, 2);
        std::memcpy(b.data() + 2, &msgId, 2);
        SMessage* msg = SMessage::createWithData(id, b.data(), static_cast<int>(b.size()));
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    static void post(int id, const std::vector<uint8_t>& b) { post(id, b.data(), b.size()); }

    // Records queued on the connection with that id, oldest first.
    std::vector<std::vector<char>> queued(int wanted) const {
        std::vector<std::vector<char>> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            // The id stands at byte 2, after the length. A record shorter than its head keeps id 0
            // and so matches no message asked for here. The records are only peeked at, so the
            // same queue can be searched again for another id.
            std::vector<char> rec = net->peekSendData(i);
            uint16_t id = 0;
            if (rec.size() >= 4) std::memcpy(&id, rec.data() + 2, 2);
            if (id == wanted) out.push_back(rec);
        }
        return out;
    }
    // Reads a value at a byte offset of a queued record. A record that ends too early gives zero,
    // so a check that expects zero also holds past the end of the record.
    template <class T>
    static T at(const std::vector<char>& rec, size_t offset) {
        T v{};
        if (rec.size() >= offset + sizeof(T)) std::memcpy(&v, rec.data() + offset, sizeof(T));
        return v;
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    static std::string text(const char* key) { return CCLocalizedString(key); }
    // The layout root of a row, a layout node or a dialog; else the node.
    static engine::Node* rootOf(engine::Node* n) {
        if (auto* row = dynamic_cast<SScale9ButtonItemBase*>(n)) return row->getLayoutRoot();
        if (auto* file = dynamic_cast<SFileNode*>(n)) return file->GetContent();
        if (auto* dialog = dynamic_cast<SDialogBase*>(n)) return dialog->getLayoutRoot();
        return n;
    }
    // Paths count from the layout root that rootOf() picks, so a row, a layout node, a dialog or a
    // plain node can be passed. A missing label returns a text that names the path, which then
    // shows in the failed comparison.
    static std::string labelText(engine::Node* node, const char* path) {
        engine::Node* root = rootOf(node);
        engine::LabelTTF* label = dynamic_cast<engine::LabelTTF*>(layouttouch::find(root, path));
        return label ? label->getString() : "<no label " + std::string(path) + ">";
    }
    // False covers two cases, a node that is not there and one that is hidden. Tests that expect
    // false often check a sibling or another star for true beside it.
    static bool shown(engine::Node* node, const char* path) {
        engine::Node* n = layouttouch::find(rootOf(node), path);
        return n && boxplacement::shown(n);
    }
    // Null when no dialog is open or when the one in front is of another type, so comparing the
    // result with a known dialog also checks which screen is showing.
    template <class T>
    T* current() const {
        return dynamic_cast<T*>(hud->getCurrentDialog());
    }
    // Taps the return button of the dialog's title bar "1".
    static bool tapReturn(SDialogBase* dialog) {
        auto* bar = dialog ? dynamic_cast<SDialogBack*>(dialog->FindControl("1")) : nullptr;
        if (bar == nullptr) {
            ADD_FAILURE() << "no title bar";
            return false;
        }
        // The reach of the tap is noted first and two frames follow, so the change of dialog has
        // happened by the time the caller looks at the current one.
        const bool reached = layouttouch::tapReaches(bar->getReturnButton());
        frame();
        frame();
        return reached;
    }

    // The star map over another dialog, showing area 1 with these stars.
    SCorpsStarUI* openMap(const std::vector<RESSTAR_INFO>& stars) {
        // The other dialog goes first so that the map has one beneath it. Star 30 lies in area 30
        // / 24 = 1, the area the posted reply names, and the announced count matches the records
        // carried.
        hud->showDialog(kOther, false);
        frame();
        SCorpsStarUI::show(30, false);
        SCorpsStarUI* map = current<SCorpsStarUI>();
        // Callers assert on the result, so a map that did not open stops the test there and not in
        // this helper.
        if (!map) return nullptr;
        frame();
        post(1953, starList(1, 3, static_cast<int>(stars.size()), stars));
        frame();
        frame();
        return map;
    }

    NetCtrl* net = nullptr;
};

}  // namespace

TEST_F(ResourceStarTest, MapAsksForTheAreaOfTheStarAndFillsOnlyTheSlotsTheReplyCarries) {
    hud->showDialog(kOther, false);
    frame();
    SCorpsStarUI::show(30, false);
    SCorpsStarUI* map = current<SCorpsStarUI>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(hud->backDialogCount(), 1u);
    auto asked = queued(1952);
    ASSERT_EQ(asked.size(), 1u);
    // An area holds 24 stars, so star 30 belongs to area 30 / 24 = 1, which the request carries at
    // byte 4. Areas count from 0 in records and from 1 in titles, hence "Area 2".
    EXPECT_EQ(at<int32_t>(asked[0], 4), 1);
    frame();
    EXPECT_TRUE(boxplacement::expectPlaced(map, "star map"));
    // Before the answer the title names the area asked for, never its format.
    EXPECT_EQ(labelText(map->getLayoutRoot(), "2/1"), "Area 2");

    // 100 announced, 3 carried: index 47 lands in slot 24 and is named (2, 24).
    post(1953, starList(1, 3, 100, {star(24, kAlliance, 1, 500), star(29, -1, 0, 900), star(47, 12, 0, 60)}));
    frame();
    frame();
    EXPECT_TRUE(engine::Log::contains("100 stars announced, 3 carried"));
    for (int tag = 1; tag <= 24; ++tag) {
        // The slot is the index modulo 24, plus 1: 24 gives 1, 29 gives 6 and 47 gives 24. The
        // other 21 slots must stay hidden although 100 stars were announced.
        const bool filled = tag == 1 || tag == 6 || tag == 24;
        ASSERT_NE(map->getStar(tag), nullptr) << tag;
        EXPECT_EQ(map->getStar(tag)->isVisible(), filled) << tag;
    }
    EXPECT_EQ(labelText(map->getStar(24), "2/4"), "Star 2-24");
    // An owned star carries its name under part "2" and a free one under part "3". Star 29 has
    // owner -1, so its name is read from the second.
    EXPECT_EQ(labelText(map->getStar(6), "3/2"), "Star 2-6");
    EXPECT_EQ(labelText(map->getLayoutRoot(), "2/1"), "Area 2");
}

// The previous button needs an area above 0, the next one an area below the last. With 3 areas,
// area 1 enables both and area 2 only the previous; a single area enables neither. The lists are
// empty, so no slot may show.
TEST_F(ResourceStarTest, PagingButtonsFollowTheAreaOfTheReply) {
    struct Case {
        int area, areas;
        bool prev, next;
    } cases[] = {{0, 3, false, true}, {1, 3, true, true}, {2, 3, true, false}, {0, 1, false, false}};
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    SButton* prev = dynamic_cast<SButton*>(layouttouch::find(map->getLayoutRoot(), "2/2"));
    SButton* next = dynamic_cast<SButton*>(layouttouch::find(map->getLayoutRoot(), "2/3"));
    ASSERT_TRUE(prev && next);
    for (const Case& c : cases) {
        post(1953, starList(c.area, c.areas, 0, {}));
        EXPECT_EQ(prev->isEnabled(), c.prev) << c.area << " of " << c.areas;
        EXPECT_EQ(next->isEnabled(), c.next) << c.area << " of " << c.areas;
        for (int tag = 1; tag <= 24; ++tag) EXPECT_FALSE(map->getStar(tag)->isVisible());
    }
    // From area 1 of 3 the next button asks for area 2.
    post(1953, starList(1, 3, 0, {}));
    // Opening the map already queued a 1952, which would be counted with the one the next button
    // sends.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(map->getLayoutRoot(), "2/3"));
    auto asked = queued(1952);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(at<int32_t>(asked[0], 4), 2);
    // A record too short for its head is logged and changes nothing.
    const uint8_t cut[6] = {};
    post(1953, cut, sizeof(cut));
    EXPECT_TRUE(engine::Log::contains("SCorpsStarUI::On_MSG_RESP_RES_STAR_LIST() record of 6 bytes is too short"));
    // The last complete reply named area 1. The tap moved the map to 2 without waiting for an
    // answer, and the cut record must leave that value alone.
    EXPECT_EQ(map->getArea(), 2);
}

// Replies may name areas that do not exist. The number of areas counts as at least 1 and the area
// is held between 0 and the last one, so adding 1 for the title cannot overflow: of INT_MAX areas
// the last is INT_MAX - 1, shown as 2147483647. Negative areas become 0, shown as "Area 1".
TEST_F(ResourceStarTest, AreasAtTheEndsOfTheirRangeAreHeldToIt) {
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    SButton* prev = dynamic_cast<SButton*>(layouttouch::find(map->getLayoutRoot(), "2/2"));
    SButton* next = dynamic_cast<SButton*>(layouttouch::find(map->getLayoutRoot(), "2/3"));
    ASSERT_TRUE(prev && next);
    struct Case {
        int area, areas;
        const char* label;
        bool prev, next;
    } cases[] = {{INT_MAX, INT_MAX, "Area 2147483647", true, false},
                 {INT_MAX - 2, INT_MAX, "Area 2147483646", true, true},
                 {0, INT_MIN, "Area 1", false, false},
                 {-INT_MAX, 3, "Area 1", false, true},
                 {INT_MIN, INT_MIN, "Area 1", false, false}};
    for (const Case& c : cases) {
        post(1953, starList(c.area, c.areas, 0, {}));
        EXPECT_EQ(labelText(map->getLayoutRoot(), "2/1"), c.label) << c.area << " of " << c.areas;
        EXPECT_EQ(prev->isEnabled(), c.prev) << c.area << " of " << c.areas;
        EXPECT_EQ(next->isEnabled(), c.next) << c.area << " of " << c.areas;
    }
    // The last area of INT_MAX: the previous one is asked for.
    post(1953, starList(INT_MAX, INT_MAX, 0, {}));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tap(map->getLayoutRoot(), "2/2"));
    auto asked = queued(1952);
    ASSERT_EQ(asked.size(), 1u);
    // The reply's area INT_MAX was held to INT_MAX - 1, so the one before it is INT_MAX - 2. A map
    // that kept the raw value would ask for INT_MAX - 1.
    EXPECT_EQ(at<int32_t>(asked[0], 4), INT_MAX - 2);
}

TEST_F(ResourceStarTest, OwnAllianceMarkerAndPhaseFlipWhenTheCountdownEnds) {
    RESSTAR_INFO mine = star(26, kAlliance, 0, 2);
    // The name fills its field without a terminating zero, so the item has to stop at the field's
    // size; the label below must show these 32 characters and nothing after them.
    std::memcpy(mine.ownerName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", sizeof(mine.ownerName));  // all 32 bytes
    SCorpsStarUI* map = openMap({mine, star(27, 12, 1, 3600), star(28, -1, 1, 100)});
    ASSERT_NE(map, nullptr);
    // Indices 26, 27 and 28 fall in slots 3, 4 and 5 (26 % 24 + 1 = 3). The first star is in the
    // open phase with 2 seconds left, the second is held by another alliance, the third has no
    // owner.
    SCorpsStarUIItem* own = map->getStar(3);
    SCorpsStarUIItem* foreign = map->getStar(4);
    SCorpsStarUIItem* free = map->getStar(5);
    EXPECT_TRUE(shown(own, "2/8"));
    EXPECT_FALSE(shown(foreign, "2/8"));
    EXPECT_TRUE(shown(own, "2") && !shown(own, "3"));
    EXPECT_TRUE(shown(free, "3") && !shown(free, "2"));
    EXPECT_EQ(labelText(own, "2/3"), "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(labelText(own, "2/5"), text("SCorpsStarUIItem4"));
    EXPECT_EQ(labelText(own, "2/6"), ZurEvadi::GetTimeFormat(1));  // 2 s less the frames since
    EXPECT_EQ(labelText(foreign, "2/5"), text("SCorpsStarUIItem5"));

    // At zero the star still shows the open phase; the phase changes only once the countdown has
    // gone past it, in the next step.
    engine::Stage::get().stepFor(2.0);
    EXPECT_EQ(labelText(own, "2/6"), ZurEvadi::GetTimeFormat(0));
    EXPECT_EQ(labelText(own, "2/5"), text("SCorpsStarUIItem4"));
    engine::Stage::get().stepFor(1.5);  // past 0: the holding phase of 3 days
    EXPECT_EQ(labelText(own, "2/5"), text("SCorpsStarUIItem5"));
    // No reply was posted in between: the item changes the state in its own copy of the record and
    // starts the new countdown itself.
    EXPECT_EQ(own->getInfo().state, 1);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(layouttouch::find(rootOf(own), "2/5"))->getColor(), (engine::Color3B{0, 255, 0}));
    const std::string flipped = labelText(own, "2/6");
    // Three days are 3 * 86400 = 259200 seconds. Part of the 1.5 second step lies before the
    // change, so the first second may or may not have passed and both texts are accepted. Two
    // seconds later only 259198 is right.
    EXPECT_TRUE(flipped == ZurEvadi::GetTimeFormat(259200) || flipped == ZurEvadi::GetTimeFormat(259199)) << flipped;
    engine::Stage::get().stepFor(2.0);
    EXPECT_EQ(labelText(own, "2/6"), ZurEvadi::GetTimeFormat(259198));
}

TEST_F(ResourceStarTest, TheDecorationLiesClearOfEveryStarOfAFullArea) {
    std::vector<RESSTAR_INFO> stars;
    // Indices 24 to 47 fill all 24 slots of area 1. Odd ones belong to the player's alliance and
    // even ones to another, so the decoration is held against stars with and without the marker.
    for (int i = 24; i < 48; ++i) stars.push_back(star(i, i % 2 ? kAlliance : 12, 0, 5400));
    SCorpsStarUI* map = openMap(stars);
    ASSERT_NE(map, nullptr);
    engine::Node* decoration = layouttouch::find(map->getLayoutRoot(), "1/2/1");
    ASSERT_NE(decoration, nullptr);
    const engine::Rect2 deco = boxplacement::worldRect(decoration);
    for (int tag = 1; tag <= 24; ++tag) {
        SCorpsStarUIItem* item = map->getStar(tag);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(boxplacement::shown(item)) << tag;
        // The star's countdown and every other part of it.
        EXPECT_FALSE(deco.intersectsRect(boxplacement::worldRect(item))) << "star " << tag;
    }
}

// A touch counts as a tap while it has moved no more than 20 on either axis. The drift (20, -20)
// still opens the box though it is about 28 long, so the axes are judged separately and not by
// distance; 21 on one axis is already a drag.
TEST_F(ResourceStarTest, ADragOpensNothingATapOpensTheInformationBox) {
    SCorpsStarUI* map = openMap({star(30, 12, 0, 600)});
    ASSERT_NE(map, nullptr);
    SCorpsStarUIItem* s = map->getStar(7);
    ASSERT_TRUE(s && s->isVisible());
    SCorpsResourceInfoBox* box = map->getInfoBox();
    ASSERT_NE(box, nullptr);
    const engine::Rect2 area = layouttouch::touchRect(s);
    // Starting 20 above the middle lets the downward drifts end close to it: -20 ends on the
    // middle and -21 one below. Those cases are then decided by the length of the drift and not by
    // leaving the star.
    const engine::Vec2 from(area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2 + 20);
    struct Case {
        engine::Vec2 drift;
        bool opens;
    } cases[] = {{{25, 0}, false}, {{0, -21}, false}, {{21, 21}, false}, {{20, -20}, true}, {{0, 0}, true}};
    for (const Case& c : cases) {
        // The box is hidden before each case, or one left open by an earlier tap would count as
        // opened by this one.
        box->setVisible(false);
        ASSERT_TRUE(layouttouch::inWindow(from) && layouttouch::inWindow(from + c.drift));
        engine::TouchInjector::get().began(1, from);
        engine::TouchInjector::get().moved(1, from + c.drift);
        engine::TouchInjector::get().ended(1, from + c.drift);
        frame();
        EXPECT_EQ(box->isVisible(), c.opens) << c.drift.x << "," << c.drift.y;
    }
    // A foreign star in the open phase offers attack, not fleets.
    EXPECT_EQ(static_cast<int>(box->getInfo().starIndex), 30);
    EXPECT_TRUE(boxplacement::expectPlaced(box, "information box"));
    EXPECT_TRUE(box->getAttackButton() && boxplacement::shown(box->getAttackButton()));
    EXPECT_FALSE(box->getFleetButton()->isVisible());
    // Index 30 reads as 30 / 24 + 1 = 2 and 30 % 24 + 1 = 7. Levels are stored from 0 as well, so
    // level 0 is shown as 1.
    EXPECT_EQ(labelText(box, "1/2/10"), "Star 2-7  Level 1");
    EXPECT_EQ(labelText(box, "3/4/1"), "Output bonus +5.0%");
}

// Below the cap (1 of 2) the attack opens the dispatch dialog at once. At the cap (2 of 2) a
// message box asks first: refusing leaves map and information box as they were, and agreeing leads
// to the same dispatch with the same target as the first case.
TEST_F(ResourceStarTest, AttackAtTheCapAsksFirstAndOpensTheDispatchForTheStar) {
    struct Case {
        int held, cap;
        bool asks;
    } cases[] = {{1, 2, false}, {2, 2, true}};
    for (const Case& c : cases) {
        setAlliance(c.held, c.cap);
        SCorpsStarUI* map = openMap({star(31, 12, 0, 600)});
        ASSERT_NE(map, nullptr);
        // The box is filled directly from the star's record, so this test does not depend on how a
        // tap is told from a drag.
        map->showInfo(map->getStar(8)->getInfo());
        frame();
        SCorpsResourceInfoBox* box = map->getInfoBox();
        ASSERT_TRUE(layouttouch::tapNode(box->getAttackButton()));
        // In the first case no message box may exist yet; a null here counts as not asked in the
        // comparison below.
        SCommonMsgBox* ask = SCommonMsgBox::hasSingleton() ? SCommonMsgBox::getSingleton() : nullptr;
        EXPECT_EQ(ask && ask->isShown(), c.asks) << c.held;
        if (c.asks) {
            EXPECT_EQ(current<SCorpsStarUI>(), map);
            EXPECT_NE(ask->getText().find("Star 2-8"), std::string::npos) << ask->getText();
            ASSERT_TRUE(answerBox(false));
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(current<SCorpsStarUI>(), map);
            frame();
            ASSERT_TRUE(layouttouch::tapNode(box->getAttackButton()));
            // The pointer taken at the first question is used again: the second tap must show that
            // same box.
            ASSERT_TRUE(ask->isShown());
            ASSERT_TRUE(answerBox(true));
        }
        ASSERT_NE(current<SDispatchFleetUI>(), nullptr) << c.held;
        // The target is the star's id, 500000 + 31, and not its index. It is held in static values
        // of the dispatch dialog, so it can be read without the dialog itself.
        EXPECT_EQ(SDispatchFleetUI::getTargetGalaxy(), 500031);
        EXPECT_EQ(SDispatchFleetUI::getTargetPlayer(), -1);
        EXPECT_EQ(SDispatchFleetUI::getTargetKind(), 1);
        EXPECT_TRUE(SDispatchFleetUI::getTargetFlag());
        EXPECT_FALSE(box->isVisible());
        // The dispatch dialog is closed so that the second round can build its own map over the
        // other dialog.
        hud->hideDialog();
        frame();
    }
}

// The owner decides which button shows, fleets for the own alliance and attack for others. Owner
// and state together decide what a tap does: a refusal by toast, a question to the server, or the
// visit itself. Cases without a toast expect an empty text, so an answer too many would show.
TEST_F(ResourceStarTest, InformationBoxActionsFollowPhaseAndOwner) {
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    SCorpsResourceInfoBox* box = map->getInfoBox();
    struct Case {
        const char* what;
        RESSTAR_INFO info;
        bool useFleets;  // else enter
        const char* toast;
        bool asks;      // 1956 with the wait box
        bool visits;    // entry dialog over the star's view
    } cases[] = {
        {"foreign held: enter", star(32, 12, 1, 600), false, "SCorpsStarUIItem7", false, false},
        {"own open: fleets", star(33, kAlliance, 0, 600), true, "SCorpsStarUIItem3", false, false},
        {"open: enter asks the server", star(34, 12, 0, 600), false, nullptr, true, false},
        {"own held: enter", star(35, kAlliance, 1, 600), false, nullptr, false, true},
    };
    for (const Case& c : cases) {
        net->clearSendPool();
        // The previous case may have left its toast showing, and the third and fourth cases expect
        // none.
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        map->showInfo(c.info);
        frame();
        EXPECT_EQ(box->getFleetButton()->isVisible(), c.info.ownerId == kAlliance) << c.what;
        EXPECT_EQ(box->getAttackButton()->isVisible(), c.info.ownerId != kAlliance) << c.what;
        ASSERT_TRUE(layouttouch::tapNode(c.useFleets ? box->getFleetButton() : box->getEnterButton())) << c.what;
        EXPECT_EQ(toast(), c.toast ? text(c.toast) : "") << c.what;
        auto asked = queued(1956);
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.what;
        if (c.asks) {
            // The request names the star by its id at byte 4, and the wait box is set for the
            // matching answer, 1957.
            EXPECT_EQ(at<int64_t>(asked[0], 4), static_cast<int64_t>(c.info.starId));
            EXPECT_EQ(SWaitBox::waitingFor(), 1957);
            SWaitBox::hide();  // as its answer would
        }
        if (c.visits) {
            SCorpsEnterResourcesUI* entry = current<SCorpsEnterResourcesUI>();
            ASSERT_NE(entry, nullptr) << c.what;
            EXPECT_EQ(static_cast<int64_t>(entry->getInfo().starId), static_cast<int64_t>(c.info.starId));
            EXPECT_EQ(static_cast<int>(entry->getInfo().fleetLimit), 5);
            // A visit sets the galaxy controller as well as the dialog: the view points to the
            // star's id with no owning player (-1), and UI mode 5 is the mode that the other ways
            // to a star's view end in too.
            EXPECT_EQ(hud->getUIMode(), 5);
            GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
            EXPECT_TRUE(galaxy->isVisiting);
            EXPECT_EQ(galaxy->viewGalaxyId, static_cast<int64_t>(c.info.starId));
            EXPECT_EQ(galaxy->viewOwnerId, -1);
            EXPECT_EQ(galaxy->placeKind, 3);
            EXPECT_EQ(galaxy->viewStarFlag, 1);
            EXPECT_FALSE(box->isVisible());
        } else {
            EXPECT_EQ(current<SCorpsStarUI>(), map) << c.what;
        }
    }
}

// One tap builds a stack: the fleet dialog in front, the entry dialog behind it and the map at the
// bottom. Each step back must show the next of them, with the star record still in the entry
// dialog.
TEST_F(ResourceStarTest, FleetsOfAnOwnHeldStarOpenTheEntryAndFleetDialogs) {
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    SCorpsResourceInfoBox* box = map->getInfoBox();
    map->showInfo(star(37, kAlliance, 1, 600));
    frame();
    ASSERT_TRUE(layouttouch::tapNode(box->getFleetButton()));
    SCorpsResourceFleetUI* fleets = current<SCorpsResourceFleetUI>();
    ASSERT_NE(fleets, nullptr);
    EXPECT_EQ(fleets->getStarId(), 500037);
    EXPECT_EQ(fleets->getStarIndex(), 37);
    EXPECT_EQ(hud->getUIMode(), 5);
    EXPECT_FALSE(box->isVisible());
    ASSERT_TRUE(tapReturn(fleets));  // the fleet dialog returns to the entry dialog over the map
    SCorpsEnterResourcesUI* entry = current<SCorpsEnterResourcesUI>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(static_cast<int>(entry->getInfo().starIndex), 37);
    // Below it the map waits on the back stack (the entry's own back button goes home instead).
    hud->changeBackDialog();
    EXPECT_EQ(current<SCorpsStarUI>(), map);
}

// One box receives four replies in turn, and the current screen shows which of them had an effect.
// Index -1, a star without highlight and a short record leave the map in place; only the highlight
// flag moves the player.
TEST_F(ResourceStarTest, StarReplyDecidesOnTheMapsRecord) {
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    SCorpsResourceInfoBox* box = map->getInfoBox();
    MSG_RESP_RES_STAR_INFO reply;
    std::memset(&reply, 0, sizeof(reply));

    // No star found: nothing.
    map->showInfo(star(36, 12, 0, 600));
    frame();
    reply.info = star(-1, 12, 0, 0);
    post(1957, &reply, sizeof(reply));
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(toast(), "");
    // A foreign star without highlight: the refusal.
    reply.info = star(36, 12, 1, 0);
    post(1957, &reply, sizeof(reply));
    EXPECT_EQ(toast(), text("SCorpsStarUIItem6"));
    EXPECT_EQ(current<SCorpsStarUI>(), map);
    // A short reply is logged and ignored.
    post(1957, &reply, 40);
    EXPECT_TRUE(engine::Log::contains("SCorpsResourceInfoBox::onNetMsg() 1957 of 40 bytes is too short"));
    // The highlight flag sends the player to the star's view with no dialog open.
    reply.info.highlight = 1;
    post(1957, &reply, sizeof(reply));
    EXPECT_EQ(hud->getUIMode(), 5);
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId, 500036);
    // Gives the dialogs a second to close; only then can the absence of a current dialog be
    // checked.
    engine::Stage::get().stepFor(1.0);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

// The star's own button "4" goes straight to the star, although another alliance holds it. The
// information box refuses its enter button for such a star with a toast, so the two ways must be
// kept apart.
TEST_F(ResourceStarTest, EnterButtonOfAStarLeavesTheMapForTheStar) {
    SCorpsStarUI* map = openMap({star(40, 12, 1, 600, 2)});
    ASSERT_NE(map, nullptr);
    // Index 40 falls in slot 40 % 24 + 1 = 17 and has the id 500040. The star was built with type
    // 2, which the view must take over.
    SCorpsStarUIItem* s = map->getStar(17);
    ASSERT_TRUE(s && s->isVisible());
    ASSERT_TRUE(layouttouch::tap(rootOf(s), "4"));
    EXPECT_FALSE(map->getInfoBox()->isVisible());
    EXPECT_EQ(hud->getUIMode(), 5);
    GalaxyMapCtrl* galaxy = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_EQ(galaxy->viewGalaxyId, 500040);
    EXPECT_EQ(galaxy->viewStarType, 2);
    EXPECT_EQ(galaxy->placeKind, 3);
    EXPECT_EQ(queued(1100).size(), 1u);  // the space-port view asks for the visited place
    engine::Stage::get().stepFor(1.0);
    EXPECT_EQ(hud->getCurrentDialog(), nullptr);
}

TEST_F(ResourceStarTest, TheRulesButtonOpensTheRulesBoxATouchOutsideHidesIt) {
    SCorpsStarUI* map = openMap({});
    ASSERT_NE(map, nullptr);
    // Node "2/4" is the rules box itself and "2/5" the button that opens it. The box is part of
    // the map's layout from the start, hidden, and fills after it is first shown, hence the two
    // frames before isInited() is checked.
    auto* rules = dynamic_cast<SCorpsResourceRuleBox*>(layouttouch::find(map->getLayoutRoot(), "2/4"));
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(map->getRuleBox(), rules);
    EXPECT_FALSE(rules->isVisible());
    ASSERT_TRUE(layouttouch::tap(map->getLayoutRoot(), "2/5"));
    frame();
    frame();
    EXPECT_TRUE(rules->isVisible());
    ASSERT_TRUE(rules->isInited());
    EXPECT_EQ(labelText(rules, "3"), CCLocalizedString("SCorpsResourceRuleBox_0", ""));
    // The point is given in window coordinates, away from the box; the touch must hide the box and
    // not merely miss it.
    ASSERT_TRUE(layouttouch::tapAt(engine::Vec2(950, 20), "outside the rules"));
    EXPECT_FALSE(rules->isVisible());
}

// The dialog takes count and level from the record it was opened with and then keeps them up to
// date from single messages: a fleet more, a fleet less, an upgrade. No new star record is posted
// in between.
TEST_F(ResourceStarTest, EntryDialogKeepsItsOwnCountAndLevel) {
    EXPECT_EQ(SCorpsEnterResourcesUI::bonusPercent("0.05"), 5);
    // Percentages are rounded up: 5.3 becomes 6 while an even 5 stays 5. An empty text counts as
    // 0.
    EXPECT_EQ(SCorpsEnterResourcesUI::bonusPercent("0.053"), 6);
    EXPECT_EQ(SCorpsEnterResourcesUI::bonusPercent(""), 0);

    hud->showDialog(kOther, false);
    frame();
    SCorpsStarUI::visitStar(600001, 0, 1);
    MSG_RESP_CONSORTIAFIELD_TEMP entry = SCorpsResourceInfoBox::entryOf(star(41, kAlliance, 1, 600));
    SCorpsEnterResourcesUI::open(entry);
    SCorpsEnterResourcesUI* dialog = current<SCorpsEnterResourcesUI>();
    ASSERT_NE(dialog, nullptr);
    frame();
    EXPECT_TRUE(boxplacement::expectPlaced(dialog, "entry dialog"));
    engine::Node* root = dialog->getLayoutRoot();
    EXPECT_EQ(labelText(root, "2/1/2"), "Vanguard");
    // The wealth of 1234 comes from the alliance record posted in SetUp and not from the star; the
    // count "2/5" below it comes from the star record.
    EXPECT_EQ(labelText(root, "2/2"), "1234");
    EXPECT_EQ(labelText(root, "2/1/3"), "Star level 1");
    EXPECT_EQ(labelText(root, "2/3"), "2/5");
    // The bare numbers stand beside captions that name them.
    EXPECT_EQ(labelText(root, "2/6"), "Alliance wealth");
    EXPECT_EQ(labelText(root, "2/7"), "Fleets stationed");
    EXPECT_EQ(labelText(root, "2/4"), "Output bonus +5%");

    std::vector<uint8_t> created(20, 0);
    // The galaxy id stands at byte 4. Only a fleet created at this star raises the count, from 2
    // to 3; the same message with id 999 leaves it at 3.
    put(created, 4, int64_t(entry.starId));
    post(1317, created);
    EXPECT_EQ(labelText(root, "2/3"), "3/5");
    put(created, 4, int64_t(999));
    post(1317, created);
    EXPECT_EQ(labelText(root, "2/3"), "3/5");
    // Eight bytes end in the middle of the id, which needs bytes 4 to 11, so this message must
    // change nothing.
    post(1317, created.data(), 8);  // too short to name a galaxy
    EXPECT_EQ(labelText(root, "2/3"), "3/5");
    // This message takes one fleet off again, back from 3 to 2.
    post(1341, std::vector<uint8_t>(20, 0));
    EXPECT_EQ(labelText(root, "2/3"), "2/5");
    std::vector<uint8_t> upgrade(16, 0);
    // The value at byte 12 selects which upgrades count. With 88 the level stays, with 89 it rises
    // by one, and the bonus is looked up again for the new level.
    put(upgrade, 12, int32_t(88));
    post(1227, upgrade);
    EXPECT_EQ(labelText(root, "2/1/3"), "Star level 1");
    put(upgrade, 12, int32_t(89));
    post(1227, upgrade);
    EXPECT_EQ(labelText(root, "2/1/3"), "Star level 2");
    EXPECT_EQ(labelText(root, "2/4"), "Output bonus +6%");  // the level-1 row: 0.053

    // "3" leaves the star for home.
    ASSERT_TRUE(layouttouch::tap(root, "3"));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(hud->getCurrentDialog(), built[0]);
    EXPECT_EQ(hud->getUIMode(), 0);
    EXPECT_FALSE(GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting);
    // The view returns to the home galaxy set in the player's role record, so the star's id does
    // not linger after the visit.
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId, 4242);
}

// The button is disabled in the open phase but still takes the tap, which is how the player gets
// the reason as a toast. A button that swallowed the tap would leave no explanation.
TEST_F(ResourceStarTest, EntryDialogInTheOpenPhaseRefusesTheFleetDialog) {
    hud->showDialog(kOther, false);
    frame();
    SCorpsEnterResourcesUI::open(SCorpsResourceInfoBox::entryOf(star(42, kAlliance, 0, 600)));
    SCorpsEnterResourcesUI* dialog = current<SCorpsEnterResourcesUI>();
    ASSERT_NE(dialog, nullptr);
    frame();
    auto* fleets = dynamic_cast<CMScale9Button*>(layouttouch::find(dialog->getLayoutRoot(), "4"));
    ASSERT_NE(fleets, nullptr);
    EXPECT_FALSE(fleets->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(fleets));
    EXPECT_EQ(toast(), text("SCorpsEnterResourcesUI_1"));
    EXPECT_EQ(current<SCorpsEnterResourcesUI>(), dialog);

    // In the holding phase it opens the star's fleet dialog on the defend page.
    dialog->setInfo(SCorpsResourceInfoBox::entryOf(star(42, kAlliance, 1, 600)));
    ASSERT_TRUE(layouttouch::tapNode(fleets));
    SCorpsResourceFleetUI* fleetUI = current<SCorpsResourceFleetUI>();
    ASSERT_NE(fleetUI, nullptr);
    EXPECT_EQ(fleetUI->getStarId(), 500042);
    EXPECT_EQ(fleetUI->getFleetLimit(), 5);
    EXPECT_EQ(fleetUI->getStarIndex(), 42);
    ASSERT_NE(fleetUI->getTabList(), nullptr);
    EXPECT_EQ(fleetUI->getTabList()->getSelectedID(), 1);
    ASSERT_TRUE(tapReturn(fleetUI));
    // The return leads to the very dialog object opened above and not to a new one.
    EXPECT_EQ(current<SCorpsEnterResourcesUI>(), dialog);
}

TEST_F(ResourceStarTest, StarListAndStarRecordFromAGameServer) {
    // The connection joins the scene here, so requests leave the queue and travel to the server.
    // That is why this test waits on the server's records and does not call queued().
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler([](devserver::DevServer& server, const devserver::Record& r) {
        int32_t area = 0;
        int64_t starId = 0;
        // A request is read only when it is long enough: four bytes of head and four of area make
        // 8, and with an eight-byte star id it is 12.
        if (r.id == 1952 && r.bytes.size() >= 8) {
            std::memcpy(&area, r.bytes.data() + 4, 4);
            // Offsets 2, 9 and 20 within area 1 give the indices 26, 33 and 44, which the map
            // shows in slots 3, 10 and 21.
            const std::vector<uint8_t> list = starList(
                area, 3, 3,
                {star(area * 24 + 2, kAlliance, 1, 900), star(area * 24 + 9, 12, 0, 300), star(area * 24 + 20, -1, 0, 0)});
            // The server is handed the payload apart from the id, so the four head bytes that
            // starList() leaves empty are cut off.
            server.sendRecord(1953, std::vector<uint8_t>(list.begin() + 4, list.end()));
        } else if (r.id == 1956 && r.bytes.size() >= 12) {
            std::memcpy(&starId, r.bytes.data() + 4, 8);
            // Turns the id back into the index, the reverse of star(): 500033 gives 33. The
            // highlight is what sends the player on to the star; without it this foreign star
            // would be refused.
            RESSTAR_INFO found = star(static_cast<int>(starId - 500000), 12, 0, 300);
            found.highlight = 1;
            std::vector<uint8_t> payload(sizeof(found));
            std::memcpy(payload.data(), &found, sizeof(found));
            server.sendRecord(1957, payload);
        }
    });
    hud->showDialog(kOther, false);
    frame();
    SCorpsStarUI::show(30, false);
    SCorpsStarUI* map = current<SCorpsStarUI>();
    ASSERT_NE(map, nullptr);
    // The answer comes through a real socket and takes an unknown number of frames, so the test
    // steps until the first star shows instead of counting frames.
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return map->getStar(3)->isVisible(); }));
    frame();
    EXPECT_TRUE(map->getStar(10)->isVisible());
    EXPECT_TRUE(map->getStar(21)->isVisible());
    EXPECT_FALSE(map->getStar(1)->isVisible());
    EXPECT_TRUE(shown(map->getStar(3), "2/8"));
    EXPECT_EQ(labelText(map, "2/1"), "Area 2");

    // The open star's enter asks the server; its record sends the player to the star.
    SCorpsStarUIItem* open = map->getStar(10);
    ASSERT_TRUE(layouttouch::tapNode(open));
    SCorpsResourceInfoBox* box = map->getInfoBox();
    ASSERT_TRUE(box->isVisible());
    frame();
    ASSERT_TRUE(layouttouch::tapNode(box->getEnterButton()));
    EXPECT_TRUE(session.waitFor(1956));
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return hud->getUIMode() == 5; }));
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl()->viewGalaxyId, 500033);
    // The client disconnects and leaves the scene before the servers stop, so the connection is no
    // longer running when its other end goes away.
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

// The desktop host's scripted server: the first area holds the alliance's
// own star (kAllianceStar) and two others.
TEST_F(ResourceStarTest, ScriptedServersFirstAreaShowsTheAlliancesOwnStar) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler([](devserver::DevServer& server, const devserver::Record& r) {
        int32_t area = 0;
        if (r.id == 1952 && r.bytes.size() >= 8) {
            std::memcpy(&area, r.bytes.data() + 4, 4);
            // The script's record is complete with its head, so it is sent as it is, unlike the
            // payload in the test above.
            server.sendBytes(devserver::LoginScript::starListRecord(area, kAlliance));
        }
    });
    hud->showDialog(kOther, false);
    frame();
    // Star 0 lies in area 0, shown as "Area 1". Slots count from 1, so the star at position 3 is
    // found with getStar(4).
    SCorpsStarUI::show(0, false);
    SCorpsStarUI* map = current<SCorpsStarUI>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(testsupport::GameServerSession::stepUntil([&] { return map->getStar(4)->isVisible(); }));
    frame();
    EXPECT_EQ(labelText(map, "2/1"), "Area 1");
    EXPECT_TRUE(shown(map->getStar(4), "2/8"));  // slot 3: the alliance's own
    EXPECT_TRUE(map->getStar(6)->isVisible());
    EXPECT_FALSE(shown(map->getStar(6), "2/8"));
    EXPECT_TRUE(map->getStar(9)->isVisible());
    EXPECT_FALSE(shown(map->getStar(9), "2/8"));
    EXPECT_FALSE(map->getStar(1)->isVisible());
    session.disconnect();
    net->removeFromParentAndCleanup(true);
    session.stopServers();
}

namespace {

// The state goes into the owner field, and the pages count by it: fleets with 3 are stationed at
// the star, while one with 1 is not listed for the way home.
MSG_RESP_GALAXYSHIP_TEMP fleetAt(int64_t id, uint8_t state) {
    MSG_RESP_GALAXYSHIP_TEMP f;
    f.fleetId = id;
    f.number = 12;
    f.bodyId = -1;
    f.owner = state;
    return f;
}

// A jumpable-fleet list: announced count, then one entry per team id.
std::vector<uint8_t> jumpList(int announced, const std::vector<int64_t>& ids) {
    std::vector<uint8_t> b(15, 0);
    // The count is a signed byte at offset 12 of a 15-byte head. An announced -5 lies there as 251
    // and has to be read as negative again, so -128 to 127 is the range a test can announce.
    b[12] = static_cast<uint8_t>(static_cast<int8_t>(announced));
    for (int64_t id : ids) {
        const size_t at = b.size();
        // The entry gets its full length before the three values are written, as the last of them
        // ends at byte 62 of the entry and the next entry must start at a whole multiple.
        b.resize(at + SCorpsResourceFleetItem::kJumpEntrySize, 0);
        put(b, at + 32, id);
        put(b, at + 44, int32_t(8));
        put(b, at + 60, int16_t(-1));
    }
    return b;
}

}  // namespace

// Adds to the star fixture what the fleet dialog needs: a way to open it for star 700001, access
// to the player's fleets, and helpers that find, tap and fill rows. Its pages read the fleet map,
// so tests change that map first and then open the dialog or post the message that refreshes it.
class ResourceFleetTest : public ResourceStarTest {
protected:
    SCorpsResourceFleetUI* openFleets(int limit) {
        hud->showDialog(kOther, false);
        frame();
        // The dialog opens on its defend page. Index 52 reads as 52 / 24 + 1 = 3 and 52 % 24 + 1 =
        // 5, which gives the "Star 3-5" of the toasts.
        SCorpsResourceFleetUI::show(1, 700001, limit, 52);
        SCorpsResourceFleetUI* dialog = current<SCorpsResourceFleetUI>();
        if (dialog) {
            frame();
            frame();
        }
        return dialog;
    }
    // The defend page with one fleet in the galaxy, led by commander 31: its row.
    SCorpsResourceFleetItem* openOneDefendRow() {
        SCorpsResourceFleetUI* dialog = openFleets(10);
        if (dialog == nullptr) return nullptr;
        post(1358, jumpList(1, {31}));
        frame();
        frame();
        return row(dialog->getDefendPage(), 0);
    }
    // Returns the controller's own map by reference, so adding or erasing an entry changes what
    // the pages will read next.
    static ShipInfoCtrl::FleetMap& galaxyFleets() {
        return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetGlaxyShipInfo();
    }
    static SCorpsResourceFleetItem* row(SCorpsResourceFleetPage* page, int index) {
        // The index is checked by at(), so a list that is too short throws instead of returning a
        // stray pointer.
        return dynamic_cast<SCorpsResourceFleetItem*>(page->getList()->getButtons().at(static_cast<size_t>(index)));
    }
    // Scrolls the page's list to the row, as a finger's drag would, and taps it.
    static bool tapRow(SCorpsResourceFleetPage* page, SCorpsResourceFleetItem* r) {
        page->getList()->adjustButtonPositionToShow(r);
        // One frame lets the scrolled position take effect before the touch is aimed at the row.
        engine::Stage::get().step(1.f / 60);
        return layouttouch::tapReaches(r);
    }
    static SProgressBar* tank(SCorpsResourceFleetItem* r) {
        return dynamic_cast<SProgressBar*>(layouttouch::find(rootOf(r), "101/6"));
    }
    // Sets the tank's size through the bar's maximum and then what is in it, so the need is the
    // difference: 100 and 40 leave 60. The row's layout must be loaded, or there is no bar to
    // find.
    static void fill(SCorpsResourceFleetItem* r, int capacity, int loaded) {
        SProgressBar* bar = tank(r);
        ASSERT_NE(bar, nullptr);
        bar->setMaxValue(capacity);
        r->UpdateHe3(loaded);
    }
};

// The page lists fleets stationed at the star, so 99 and 100 appear and 55 with state 1 does not.
// Tapping a row a second time takes it out of the selection again, and the action button follows
// whether anything is selected.
TEST_F(ResourceFleetTest, CallHomeListsStationedFleetsAndSendsTheSelectedHome) {
    galaxyFleets()["99"] = fleetAt(99, 3);
    galaxyFleets()["100"] = fleetAt(100, 3);
    galaxyFleets()["55"] = fleetAt(55, 1);
    SCorpsResourceFleetUI* dialog = openFleets(5);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(boxplacement::expectPlaced(dialog, "fleet dialog"));
    ASSERT_TRUE(layouttouch::tapNode(dialog->getTabList()->GetButtonByTag(2)));  // the call-home tab
    frame();
    frame();
    SCorpsResourceCallHomePage* page = dialog->getCallHomePage();
    ASSERT_TRUE(page && page->isVisible());
    ASSERT_EQ(page->getList()->count(), 2);
    // The keys are texts and are compared letter by letter, so "100" comes before "99". The rows
    // taken by index below depend on this order.
    EXPECT_EQ(row(page, 0)->getID64(), 100);  // the keys in text order
    EXPECT_EQ(row(page, 1)->getID64(), 99);
    EXPECT_EQ(labelText(page, "5"), "Selected 0 / 2");
    auto details = queued(1371);
    // Each of the two rows asks for its fleet's details, with the player's home galaxy at byte 4.
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(at<int64_t>(details[0], 4), 4242);

    // Select, unselect, select again.
    CMScale9Button* action = page->getActionButton();
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)));
    EXPECT_EQ(labelText(page, "5"), "Selected 1 / 2");
    EXPECT_TRUE(action->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)));
    EXPECT_TRUE(page->getSelectedIds().empty());
    EXPECT_FALSE(action->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)));
    EXPECT_TRUE(row(page, 1)->IsSelected());
    EXPECT_TRUE(shown(row(page, 1), "2"));

    // The requests sent while the page filled are dropped, so the one for the way home can be
    // counted alone.
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(action));
    auto home = queued(1346);
    ASSERT_EQ(home.size(), 1u);
    EXPECT_EQ(at<int64_t>(home[0], 4), 700001);
    EXPECT_EQ(at<int64_t>(home[0], 12), 99);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(hud->getCurrentDialog(), built[0]);
    EXPECT_EQ(toast(), "Your fleets are on their way home from Star 3-5.");
}

// An empty selection is no error here: no request and no toast, but the dialog still closes to the
// one beneath.
TEST_F(ResourceFleetTest, CallHomeWithNothingSelectedOnlyReturns) {
    SCorpsResourceFleetUI* dialog = openFleets(5);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(layouttouch::tapNode(dialog->getTabList()->GetButtonByTag(2)));
    frame();  // the page's layout loads
    frame();  // and the page fills
    SCorpsResourceCallHomePage* page = dialog->getCallHomePage();
    EXPECT_EQ(page->getList()->count(), 0);
    EXPECT_EQ(labelText(page, "5"), "Selected 0 / 0");
    ASSERT_TRUE(layouttouch::tapNode(page->getActionButton()));
    EXPECT_TRUE(queued(1346).empty());
    EXPECT_EQ(toast(), "");
    EXPECT_EQ(hud->getCurrentDialog(), built.at(0));
}

// The free slots are the limit less the fleets already stationed, 3 - 2 = 1, and follow the fleet
// map whenever it is renewed. The rows come from 1358 alone, and the page trusts what a message
// holds over what it announces.
TEST_F(ResourceFleetTest, DefendRowsComeFromTheJumpListClampedToWhatItHolds) {
    galaxyFleets()["1"] = fleetAt(1, 3);
    galaxyFleets()["2"] = fleetAt(2, 3);
    SCorpsResourceFleetUI* dialog = openFleets(3);
    ASSERT_NE(dialog, nullptr);
    SCorpsResourceDefendPage* page = dialog->getDefendPage();
    ASSERT_TRUE(page && page->isVisible());
    auto asked = queued(1357);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(at<int64_t>(asked.back(), 4), -1);
    EXPECT_EQ(at<int64_t>(asked.back(), 12), 700001);
    EXPECT_EQ(at<int32_t>(asked.back(), 20), 1);
    EXPECT_EQ(page->getFreeSlots(), 1);
    EXPECT_EQ(labelText(page, "5"), "Selected 0 / 1");

    // 100 entries are announced and 3 are there, so 3 are read; believing the count would read
    // past the end of the message.
    post(1358, jumpList(100, {11, 12, 13}));
    EXPECT_TRUE(engine::Log::contains("1358 announces 100 fleets, 3 read"));
    ASSERT_EQ(page->getList()->count(), 3);
    EXPECT_EQ(row(page, 2)->getID64(), 13);
    EXPECT_EQ(row(page, 2)->getFleet().number, 8);
    post(1358, jumpList(3, {11, 12, 13}));  // the same fleets again: nothing added
    EXPECT_EQ(page->getList()->count(), 3);
    post(1358, jumpList(-5, {14}));  // a negative count reads nothing
    EXPECT_EQ(page->getList()->count(), 3);
    // Ten bytes do not even reach the count at offset 12, so the message is logged and the three
    // rows stay.
    post(1358, std::vector<uint8_t>(10, 0));
    EXPECT_TRUE(engine::Log::contains("SCorpsResourceDefendPage::onNetMsg() 1358 of 10 bytes is too short"));
    frame();
    frame();

    // Two selected for one free slot: refused.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
    ASSERT_TRUE(layouttouch::tapNode(row(page, 1)));
    EXPECT_EQ(labelText(page, "5"), "Selected 2 / 1");
    ASSERT_TRUE(layouttouch::tapNode(page->getActionButton()));
    EXPECT_EQ(toast(), "Only 1 more fleets can be stationed there.");
    EXPECT_TRUE(queued(1359).empty());
    EXPECT_EQ(current<SCorpsResourceFleetUI>(), dialog);

    // A new fleet map refreshes the free slots.
    galaxyFleets().erase("2");
    // The message itself carries no fleets; it tells the page to count the map again: 3 - 1 = 2.
    // The selection of two rows is kept.
    post(1336, std::vector<uint8_t>(8, 0));
    EXPECT_EQ(page->getFreeSlots(), 2);
    EXPECT_EQ(labelText(page, "5"), "Selected 2 / 2");

    // More fleets at the star than its limit: no slot is free, none below none.
    for (int id : {3, 4, 5}) galaxyFleets()[std::to_string(id)] = fleetAt(id, 3);
    // Fleets 1, 3, 4 and 5 are now there for a limit of 3. The difference of -1 is held to 0, and
    // the selection is refused with that number.
    post(1336, std::vector<uint8_t>(8, 0));
    EXPECT_EQ(page->getFreeSlots(), 0);
    EXPECT_EQ(labelText(page, "5"), "Selected 2 / 0");
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    ASSERT_TRUE(layouttouch::tapNode(page->getActionButton()));
    EXPECT_EQ(toast(), "Only 0 more fleets can be stationed there.");
    EXPECT_TRUE(queued(1359).empty());
}

// Two selected tanks need 200 and the player has 150, so the page asks before it goes on. The
// supply then fills fleet 21 with 100 and gives 23 the remaining 50; fleet 22 is not selected and
// gets nothing.
TEST_F(ResourceFleetTest, DefendSuppliesInListOrderUntilTheHe3RunsOutAndSendsAll) {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->helium = 150;
    SCorpsResourceFleetUI* dialog = openFleets(10);
    ASSERT_NE(dialog, nullptr);
    SCorpsResourceDefendPage* page = dialog->getDefendPage();
    post(1358, jumpList(3, {21, 22, 23}));
    frame();
    frame();
    // The tanks are set only after the frames above, because a row has no tank before its layout
    // is loaded.
    for (int i = 0; i < 3; ++i) fill(row(page, i), 100, 0);
    // Selected in the order 23, 21: the supply walks the list, the request the selection.
    ASSERT_TRUE(layouttouch::tapNode(row(page, 2)));
    ASSERT_TRUE(layouttouch::tapNode(row(page, 0)));
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(page->getActionButton()));
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), text("EctypeMapUIText1"));
    // Until the question is answered nothing may be sent, neither the fleets nor their supply.
    EXPECT_TRUE(queued(1359).empty());
    ASSERT_TRUE(answerBox(true));  // go all the same
    auto loads = queued(1328);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(at<int64_t>(loads[0], 4), 21);
    EXPECT_EQ(at<uint32_t>(loads[0], 12), 100u);
    EXPECT_EQ(at<int64_t>(loads[1], 4), 23);
    EXPECT_EQ(at<uint32_t>(loads[1], 12), 50u);
    auto sent = queued(1359);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(at<int64_t>(sent[0], 4), 700001);
    // The request holds the star's id at 4, the number of fleets at 12 and the ids from 16 on, 8
    // bytes each, in the order they were selected.
    EXPECT_EQ(at<int32_t>(sent[0], 12), 2);
    EXPECT_EQ(at<int64_t>(sent[0], 16), 23);
    EXPECT_EQ(at<int64_t>(sent[0], 24), 21);
    EXPECT_EQ(toast(), "Your fleets are on their way to Star 3-5.");
    EXPECT_EQ(hud->getCurrentDialog(), built.at(0));
}

// A request takes at most 60 fleets. Of 61 selected the last one is left out, and the count in the
// request says 60 and not 61.
TEST_F(ResourceFleetTest, DefendSendsTheFirstSixtySelected) {
    SCorpsResourceFleetUI* dialog = openFleets(100);
    ASSERT_NE(dialog, nullptr);
    SCorpsResourceDefendPage* page = dialog->getDefendPage();
    int64_t next = 1000;
    // One reply carries up to kMaxJumpEntries fleets and each further reply adds its new ones to
    // the list. Four full replies make the 72 rows, with ids 1000 to 1071.
    for (int reply = 0; reply < 4; ++reply) {
        std::vector<int64_t> ids;
        for (int i = 0; i < SCorpsResourceDefendPage::kMaxJumpEntries; ++i) ids.push_back(next++);
        post(1358, jumpList(SCorpsResourceDefendPage::kMaxJumpEntries, ids));
    }
    ASSERT_EQ(page->getList()->count(), 72);
    // Selected from the last row back, 61 of them.
    for (int i = 71; i >= 11; --i) ASSERT_TRUE(tapRow(page, row(page, i))) << i;
    ASSERT_EQ(page->getSelectedIds().size(), 61u);
    net->clearSendPool();
    ASSERT_TRUE(layouttouch::tapNode(page->getActionButton()));
    // No He3 for the empty tanks: asked first, then sent all the same, nothing loaded.
    ASSERT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    ASSERT_TRUE(answerBox(true));  // go all the same
    EXPECT_TRUE(queued(1328).empty());
    auto sent = queued(1359);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(at<int32_t>(sent[0], 12), 60);
    // Row 71 holds id 1071 and was selected first, so the ids fall from 1071 to 1012. Id 1011, the
    // 61st, would stand at byte 16 + 8 * 60 = 496.
    for (int i = 0; i < 60; ++i) EXPECT_EQ(at<int64_t>(sent[0], 16 + 8 * i), 1071 - i) << i;
    EXPECT_EQ(at<int64_t>(sent[0], 16 + 8 * 60), 0);  // the 61st is not sent
}

// The button loads the smaller of what the tank lacks and what the player owns: a need of 60 takes
// 25 out of 25 and 60 out of 500. A full tank answers with a toast, and an empty store opens the
// purchase box.
TEST_F(ResourceFleetTest, SupplyButtonAndLoadRepliesByTank) {
    SCorpsResourceFleetItem* r = openOneDefendRow();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(layouttouch::find(rootOf(r), "101/9"), nullptr);
    struct Case {
        int capacity, loaded, he3;
        const char* toastKey;
        bool buys;
        int loads;  // amount of the 1328, 0 for none
    } cases[] = {
        {100, 100, 50, "FleetListItem2", false, 0},
        {100, 40, 0, nullptr, true, 0},
        {100, 40, 25, nullptr, false, 25},
        {100, 40, 500, nullptr, false, 60},
    };
    for (const Case& c : cases) {
        fill(r, c.capacity, c.loaded);
        PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->helium = c.he3;
        net->clearSendPool();
        // A purchase box left by the previous case would pass for one opened by this tap;
        // getInstance() gives null once it is released.
        SBuyResourceBox::releaseInstance();
        if (Alert::hasInstance()) Alert::getInstance()->hide();
        ASSERT_TRUE(layouttouch::tap(rootOf(r), "101/9"));
        EXPECT_EQ(toast(), c.toastKey ? text(c.toastKey) : "") << c.loaded << "/" << c.he3;
        EXPECT_EQ(SBuyResourceBox::getInstance() != nullptr, c.buys) << c.loaded << "/" << c.he3;
        auto loads = queued(1328);
        ASSERT_EQ(loads.size(), c.loads ? 1u : 0u) << c.loaded << "/" << c.he3;
        if (c.loads) {
            EXPECT_EQ(at<uint32_t>(loads[0], 12), static_cast<uint32_t>(c.loads));
        }
    }

    // A load reply that leaves the tank short asks to buy the rest; one that fills it says so.
    fill(r, 100, 0);
    SBuyResourceBox::releaseInstance();
    std::vector<uint8_t> loaded(24, 0);
    // The reply names the fleet at byte 12 and the loaded amount at 20. The amount is added to the
    // tank, so 40 and then 60 make the full 100.
    put(loaded, 12, int64_t(31));
    put(loaded, 20, int32_t(40));
    post(1329, loaded);
    EXPECT_EQ(r->He3(), 40);
    EXPECT_NE(SBuyResourceBox::getInstance(), nullptr);
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    put(loaded, 20, int32_t(60));
    post(1329, loaded);
    EXPECT_EQ(r->NeedHe3(), 0);
    EXPECT_EQ(toast(), text("FleetListItem0"));
    put(loaded, 12, int64_t(999));  // no row shows that fleet
    post(1329, loaded);
    // Fleet 999 has no row, so the 60 in its reply must not reach the row of fleet 31.
    EXPECT_EQ(r->He3(), 100);
}

// A row first shows only what the jump list gave it and asks for the rest with 1371. The details
// reach it through 1372 by fleet id, and the card level stays hidden until then.
TEST_F(ResourceFleetTest, RowShowsItsFleetDetailsWhenTheyArrive) {
    SCorpsResourceFleetUI* dialog = openFleets(10);
    ASSERT_NE(dialog, nullptr);
    SCorpsResourceDefendPage* page = dialog->getDefendPage();
    net->clearSendPool();
    post(1358, jumpList(1, {31}));
    frame();
    frame();
    SCorpsResourceFleetItem* r = row(page, 0);
    auto asked = queued(1371);  // the row asks for its details once its layout is loaded
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(at<int64_t>(asked[0], 4), 4242);
    EXPECT_EQ(at<int64_t>(asked[0], 12), 31);
    EXPECT_FALSE(shown(r, "101/11"));

    MSG_RESP_SHIPTEAMINFO info;
    info.fleetId = 31;
    // Ten bytes are the nine characters of the name and its terminating zero.
    std::memcpy(info.fleetName, "Iron Wing", 10);
    info.value304 = -1;        // no commander
    info.extra306[2] = 4;      // commander level, shown plus 1
    info.extra306[3] = 2;      // card level, shown plus 1
    post(1372, &info, sizeof(info));
    EXPECT_EQ(labelText(r, "1"), "Iron Wing");
    EXPECT_EQ(labelText(r, "101/5"), "Ships 8");
    EXPECT_EQ(labelText(r, "101/7"), "Lv.5");
    EXPECT_TRUE(shown(r, "101/11"));
    EXPECT_EQ(labelText(r, "101/11/1"), "3");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(layouttouch::find(rootOf(r), "1"))->getColor(),
              (engine::Color3B{195, 252, 255}));
    // Selecting the row changes the colour of its name, compared before and after the tap.
    ASSERT_TRUE(layouttouch::tapNode(r));
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(layouttouch::find(rootOf(r), "1"))->getColor(),
              (engine::Color3B{244, 190, 95}));
}

// A commander's picture replaces the default one and has to fit its place. Both axes take the same
// scale, so the tighter side decides and the picture keeps its proportions, and its centre goes to
// the middle of the card.
TEST_F(ResourceFleetTest, ACommandersPortraitIsShrunkToTheDefaultPortraitOnItsCardFrame) {
    // Pictures larger than the layout's default portrait and card frame.
    rootframes::addFrame("Cmd31.png", 126, 148);
    SCorpsResourceFleetItem* r = openOneDefendRow();
    ASSERT_NE(r, nullptr);
    auto* portrait = dynamic_cast<engine::Sprite*>(layouttouch::find(rootOf(r), "101/3/1"));
    auto* card = dynamic_cast<engine::Sprite*>(layouttouch::find(rootOf(r), "101/3"));
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(card, nullptr);
    // The size is read before the details arrive, because afterwards the sprite has the size of
    // the new picture, 126 by 148.
    const engine::Size2 box = portrait->getContentSize();  // the default portrait
    MSG_RESP_SHIPTEAMINFO info;
    info.fleetId = 31;
    info.value304 = 31;  // Vega, whose picture is Cmd31
    post(1372, &info, sizeof(info));
    ASSERT_EQ(portrait->getContentSize().width, 126.f);
    // The scaled sides are compared with a small margin, as the scale is a rounded quotient and
    // may exceed the box by a hair.
    EXPECT_LE(126.f * portrait->getScaleX(), box.width + 0.01f);
    EXPECT_LE(148.f * portrait->getScaleY(), box.height + 0.01f);
    EXPECT_FLOAT_EQ(portrait->getScaleX(), portrait->getScaleY());
    EXPECT_FLOAT_EQ(portrait->getPositionX(), card->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(portrait->getPositionY(), card->getContentSize().height / 2);
}
