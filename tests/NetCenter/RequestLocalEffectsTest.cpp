// The controller operations that requests run before they are queued, and
// the controller calls that send requests: ship stock, saved formations,
// designs, the alliance cache, the fleet commit, and the store singletons.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RadarInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "support/EngineReset.h"

namespace {

// Copies the eight bytes with memcpy because a field at offset 4 or 12 of a byte buffer need not
// be aligned for an int64_t. The offset is not checked, so offset + 8 must lie within the record.
int64_t i64(const std::vector<char>& rec, int offset) {
    int64_t v;
    std::memcpy(&v, rec.data() + offset, sizeof(v));
    return v;
}
// Joins bytes 2 and 3 with the low byte first. The casts matter where char is signed: 1517 is
// 0x05ED, and its low byte 0xED would otherwise extend to a negative number and spoil the result.
int idOf(const std::vector<char>& rec) {
    return static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
}

// Fills five characters of the name with one letter and puts three ships of the design in slot 0.
// Tests tell formations apart by name[0], so each needs its own letter.
TeamModel formation(char letter, int64_t design) {
    TeamModel m;
    std::memset(m.name, letter, 5);
    m.slots[0] = MSG_SHIPTEAM_NUM(design, 3);
    return m;
}

// Each test gets a new fixture object, while the controllers reached through share calls are
// process-wide; TearDown releases them so that a role, a viewed galaxy or a queued record does not
// reach the next test.
class LocalEffects : public ::testing::Test {
protected:
    // Starts from an empty pool, so index 0 of queued() is the first record the test itself
    // causes.
    void SetUp() override {
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
    }
    // After this, net and any pointer a test took from these singletons are stale.
    void TearDown() override {
        NetCtrl::releaseNetCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        RadarInfoCtrl::releaseRadarInfoCtrl();
        ChatMsgDataMgr::releaseInstance();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
    }
    // Copies the pool in queue order, which lets a test match records to its calls by index.
    std::vector<std::vector<char>> queued() const {
        std::vector<std::vector<char>> all;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) all.push_back(net->peekSendData(i));
        return all;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans the
    // singletons' creation and release.
    engine::testing::EngineGuard guard;
    // Borrowed from the singleton: valid from SetUp until TearDown releases it, and not to be
    // deleted here.
    NetCtrl* net = nullptr;
};

TEST_F(LocalEffects, DelShipNumTakesShipsOffTheStockAndErasesEmptyEntries) {
    ShipInfoCtrl ships;
    ships.GetShipArrageInfo()["77"] = MSG_SHIPTEAM_NUM(77, 5);
    EXPECT_TRUE(ships.DelShipNum(77, 2));
    const int32_t left = ships.GetShipArrageInfo().at("77").shipCount;
    EXPECT_EQ(left, 3);
    // Takes exactly what is left (5 - 2 - 3 = 0). The entry must vanish rather than stay with a
    // count of zero, which is why the next call for 77 reports false.
    EXPECT_TRUE(ships.DelShipNum(77, 3));
    EXPECT_EQ(ships.GetShipArrageInfo().count("77"), 0u);
    EXPECT_FALSE(ships.DelShipNum(77, 1));
    // An id that was never stocked is refused, and the check below proves that the lookup adds no
    // empty entry for it.
    EXPECT_FALSE(ships.DelShipNum(12, 1));
    EXPECT_TRUE(ships.GetShipArrageInfo().empty());
}

// The second argument of DealTeamModelChange is the slot index and the third selects the action: 0
// saves, 1 removes. An index below the count replaces, an index equal to it appends, up to three
// formations.
TEST_F(LocalEffects, SavedFormationsAppendReplaceIgnoreAndRemove) {
    ShipInfoCtrl ships;
    EXPECT_EQ(ships.getValidTeamModelNum(), 0);
    EXPECT_EQ(ships.getTeamModel(0), nullptr);

    ships.DealTeamModelChange(formation('a', 1), 0, 0);  // first save creates the record
    EXPECT_EQ(ships.getValidTeamModelNum(), 1);
    ships.DealTeamModelChange(formation('b', 2), 1, 0);
    ships.DealTeamModelChange(formation('c', 3), 2, 0);  // appends a third
    EXPECT_EQ(ships.getValidTeamModelNum(), 3);
    ships.DealTeamModelChange(formation('B', 22), 1, 0);  // replaces the second
    ships.DealTeamModelChange(formation('d', 4), 3, 0);   // a fourth slot is ignored
    // A negative index is ignored as well, so the list is still a, B, c.
    ships.DealTeamModelChange(formation('e', 5), -1, 0);
    ASSERT_EQ(ships.getValidTeamModelNum(), 3);
    EXPECT_EQ(ships.getTeamModel(1)->name[0], 'B');
    EXPECT_EQ(ships.getTeamModel(3), nullptr);

    // Removal goes by index alone: the formation passed in is not stored, and a, B, c becomes B, c
    // with both moved down one place.
    ships.DealTeamModelChange(formation('x', 9), 0, 1);  // removal closes the gap
    ASSERT_EQ(ships.getValidTeamModelNum(), 2);
    EXPECT_EQ(ships.getTeamModel(0)->name[0], 'B');
    EXPECT_EQ(ships.getTeamModel(1)->name[0], 'c');
    EXPECT_EQ(ships.getTeamModel(2), nullptr);
    ships.DealTeamModelChange(formation('x', 9), 5, 1);  // nothing there: nothing changes
    EXPECT_EQ(ships.getValidTeamModelNum(), 2);

    ships.clear();
    EXPECT_EQ(ships.getValidTeamModelNum(), 0);
}

// DelShipModel returns 1 when it moves a design from the own map to the deleted map, and 0 when
// the own map lacks the id.
TEST_F(LocalEffects, DelShipModelMovesOnlyOwnDesigns) {
    ShipInfoCtrl ships;
    ShipModelInfoEx design;
    design.modelId = 10;
    std::strcpy(design.name, "Lancer");
    // The key is the id in decimal text and must agree with modelId, since DelShipModel is given
    // the number.
    ships.GetAllShipModelInfo()["10"] = design;
    EXPECT_EQ(ships.DelShipModel(9), 0);
    EXPECT_EQ(ships.DelShipModel(10), 1);
    EXPECT_EQ(ships.GetAllShipModelInfo().count("10"), 0u);
    ASSERT_EQ(ships.GetDelShipModelInfo().count("10"), 1u);
    EXPECT_STREQ(ships.GetDelShipModelInfo().at("10").name, "Lancer");
    // The design now sits in the deleted map, which does not count: a second deletion finds
    // nothing to move.
    EXPECT_EQ(ships.DelShipModel(10), 0);
}

TEST_F(LocalEffects, MetalConsumptionLowersOnlyOwnDesignCostsTruncating) {
    ShipInfoCtrl ships;
    ShipModelInfoEx design;
    design.Metal = 155;
    design.He3 = 99;
    design.Money = -15;
    ships.GetAllShipModelInfo()["1"] = design;
    // The same costs go into the deleted map, so that any difference afterwards comes from the map
    // and not from the values.
    ships.GetDelShipModelInfo()["2"] = design;
    ships.CheckShipModelInfoEx(103, 1, true);  // another technology: nothing
    EXPECT_EQ(ships.GetAllShipModelInfo().at("1").Metal, 155);
    ships.CheckBulidValue(10);
    const ShipModelInfoEx& own = ships.GetAllShipModelInfo().at("1");
    EXPECT_EQ(own.Metal, 139);  // 155 x 90 / 100 = 139.5
    // 99 x 90 / 100 = 89.1, cut to 89.
    EXPECT_EQ(own.He3, 89);
    // -15 x 90 / 100 = -13.5; integer division gives -13, where rounding down would give -14.
    EXPECT_EQ(own.Money, -13);  // toward zero
    EXPECT_EQ(ships.GetDelShipModelInfo().at("2").Metal, 155);
}

// The viewed galaxy is used only if the player is visiting and the fleet is missing from the home
// list; otherwise the request carries the home galaxy.
TEST_F(LocalEffects, FleetDetailsAskAtTheViewedGalaxyOnlyForAwayFleets) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Works on a copy of the current record so that setting it back changes homeId and leaves the
    // other fields as they were.
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.homeId = 1000;
    hub->setPlayerRoleInfo(&role);
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    ShipInfoCtrl ships;
    ships.GetHomeGalaxyShipInfo()["5"].galaxyId = 1000;

    // Fleet 6 is not in the home list, yet the home galaxy is asked because the map is not in
    // visiting mode.
    ships.requestShipteamInfo(6);  // at home
    map->isVisiting = true;
    map->viewGalaxyId = 2000;
    ships.requestShipteamInfo(6);  // away fleet, another galaxy viewed
    ships.requestShipteamInfo(5);  // home fleet
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 3u);
    const std::vector<int64_t> galaxies = {1000, 2000, 1000};
    for (size_t i = 0; i < recs.size(); ++i) {
        // 20 bytes: a 4-byte head, the galaxy at offset 4 and the fleet at offset 12.
        ASSERT_EQ(recs[i].size(), 20u);
        EXPECT_EQ(idOf(recs[i]), 1371);
        EXPECT_EQ(i64(recs[i], 4), galaxies[i]) << i;
    }
    EXPECT_EQ(i64(recs[2], 12), 5);
}

TEST_F(LocalEffects, AllianceMailAllowanceAndMemberCountNeverWrap) {
    CConsortiaInfoCtrl alliance;
    alliance.GetConsortiaMyself()->mailsLeft = 2;
    alliance.UseSendMail();
    alliance.UseSendMail();
    // The allowance runs 2, 1, 0 and then stays at 0 on this third call instead of going to -1.
    alliance.UseSendMail();
    EXPECT_EQ(alliance.GetConsortiaMyself()->mailsLeft, 0);

    MSG_RESP_CONSORTIAMEMBER_TEMP member{};
    member.guid = 55;
    alliance.GetMembers()[55] = member;
    alliance.GetConsortiaMyself()->memberCount = 1;
    alliance.DealMember(55);
    EXPECT_EQ(alliance.GetMembers().count(55), 0u);
    EXPECT_EQ(alliance.GetConsortiaMyself()->memberCount, 0);
    alliance.DealMember(56);  // not in the map: still counted, but not below none
    EXPECT_EQ(alliance.GetConsortiaMyself()->memberCount, 0);
}

TEST_F(LocalEffects, LeavingTheAllianceForgetsItAlsoInTheRoleRecord) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    hub->setGuid(9001);
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.consortiaId = 314;
    hub->setPlayerRoleInfo(&role);

    CConsortiaInfoCtrl alliance;
    alliance.GetConsortiaMyself()->wealth = 1234;
    // Only member 7 is listed, not the player, so the clearing below depends on the guid matching
    // the hub's and not on finding it in the member map.
    alliance.GetMembers()[7] = MSG_RESP_CONSORTIAMEMBER_TEMP{};
    alliance.GetAuthUsers().push_back(MSG_RESP_CONSORTIAAUTHUSER_TEMP{});
    // The player's own guid means leaving: instead of dropping one member, the whole alliance
    // cache is reset and the role record's alliance id becomes -1.
    alliance.DealMember(9001);

    EXPECT_EQ(alliance.GetConsortiaId(), -1);
    EXPECT_TRUE(alliance.GetMembers().empty());
    EXPECT_TRUE(alliance.GetAuthUsers().empty());
    const int32_t wealth = alliance.GetConsortiaMyself()->wealth;
    EXPECT_EQ(wealth, 0);
    const int64_t roleAlliance = hub->getPlayerRoleInfo()->consortiaId;
    EXPECT_EQ(roleAlliance, -1);
}

TEST_F(LocalEffects, RefusedApplicantLeavesTheJoinRequestsAndAttackedStarsEmpty) {
    CConsortiaInfoCtrl alliance;
    // Guid 3 appears twice, on both sides of 4, so removal must take out every match and must not
    // skip an entry while erasing.
    for (int64_t guid : {3, 4, 3}) {
        MSG_RESP_CONSORTIAAUTHUSER_TEMP entry{};
        entry.applicantGuid = guid;
        alliance.GetAuthUsers().push_back(entry);
    }
    alliance.RemoveAuthUser(3);
    ASSERT_EQ(alliance.GetAuthUsers().size(), 1u);
    const int64_t kept = alliance.GetAuthUsers()[0].applicantGuid;
    EXPECT_EQ(kept, 4);

    alliance.GetAtkRess()[12] = MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO{};
    alliance.ClearAtkRess();
    EXPECT_TRUE(alliance.GetAtkRess().empty());
}

// Fleet -1 creates (1316). For an existing fleet the last argument decides: mode 2 sends 1517 and
// mode 5 sends 1320.
TEST_F(LocalEffects, FleetCommitPicksTheRequestByFleetAndMode) {
    CCommanderCtrl commanders;
    MSG_SHIPTEAM_NUM slots[kTeamSlotCount];
    // Only slot 4 is filled, so finding 88 at its offset checks the slot stride and not just the
    // start of the array.
    slots[4] = MSG_SHIPTEAM_NUM(88, 6);
    commanders.ModifyCommandShipTeam(-1, "Alpha", slots, 500, 3, 1, 0);
    commanders.ModifyCommandShipTeam(42, "Alpha", slots, 500, 3, 1, 2);
    commanders.ModifyCommandShipTeam(42, "Alpha", slots, 500, 3, 1, 5);
    commanders.DeteleCommandShip(42);
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 4u);

    EXPECT_EQ(idOf(recs[0]), 1316);
    EXPECT_EQ(std::string(recs[0].data() + 4), "Alpha");
    // Slots start at byte 36 and take 12 bytes each, so slot 4 begins at 36 + 48 = 84.
    EXPECT_EQ(i64(recs[0], 36 + 12 * 4), 88);
    EXPECT_EQ(i64(recs[0], 144), 500);
    EXPECT_EQ(recs[0][152], 3);
    EXPECT_EQ(recs[0][153], 1);

    EXPECT_EQ(idOf(recs[1]), 1517);
    EXPECT_EQ(i64(recs[1], 4), 42);
    EXPECT_EQ(recs[1][120], 3);
    EXPECT_EQ(recs[1][121], 1);
    EXPECT_EQ(recs[1][122], 1);  // edit mode from the commander screen

    EXPECT_EQ(idOf(recs[2]), 1320);
    EXPECT_EQ(i64(recs[2], 4), 42);
    // Here the mode travels as given, unlike the 1517 record, where the caller's 2 became 1.
    EXPECT_EQ(recs[2][162], 5);

    EXPECT_EQ(idOf(recs[3]), 1326);
    EXPECT_EQ(i64(recs[3], 4), 42);
    // Disbanding is also noted locally at once, without waiting for an answer.
    EXPECT_EQ(commanders.getDisbandingFleets().count(42), 1u);
}

// Counts how often its handler runs; it derives from engine::Object so that it can be registered
// as an observer.
class Counter : public engine::Object {
public:
    void onPost(engine::Object*) { ++posts; }
    int posts = 0;
};

TEST_F(LocalEffects, NewDayPostsTheRecruitMessage) {
    Counter counter;
    engine::Notifier::get().addObserver(&counter, ENGINE_NOTIFY(Counter::onPost), "2665");
    CCommanderCtrl commanders;
    commanders.newDayComming();
    EXPECT_EQ(counter.posts, 1);
    EXPECT_EQ(commanders.getRecruitDiscountLastNum(), commanders.getRecruitDiscountMaxNum());
    // The counter lives on the stack, so it must be unregistered before the test ends or the
    // notifier would keep a dangling pointer.
    engine::Notifier::get().removeAllObservers(&counter);
}

TEST_F(LocalEffects, StoreSingletonsAreFreshAfterRelease) {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_EQ(GalaxyMapCtrl::shareGalaxyMapCtrl(), map);
    map->isVisiting = true;
    map->viewGalaxyId = 99;
    // Registered under the map (never posted here): the release must remove it.
    engine::Notifier::get().addObserver(map, ENGINE_NOTIFY(Counter::onPost), "1256");
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    EXPECT_EQ(engine::Notifier::get().observerCount("1256"), 0);
    GalaxyMapCtrl::releaseGalaxyMapCtrl();  // none: nothing happens
    // The checks below compare state and not addresses, because the allocator may hand the new
    // object the old one's memory.
    GalaxyMapCtrl* fresh = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_FALSE(fresh->isVisiting);
    EXPECT_EQ(fresh->viewGalaxyId, 0);

    ChatMsgDataMgr* chat = ChatMsgDataMgr::getInstance();
    EXPECT_EQ(ChatMsgDataMgr::getInstance(), chat);
    ChatMsgDataMgr::releaseInstance();
    ChatMsgDataMgr::releaseInstance();

    RadarInfoCtrl* radar = RadarInfoCtrl::shareRadarInfoCtrl();
    EXPECT_EQ(RadarInfoCtrl::shareRadarInfoCtrl(), radar);
    RadarInfoCtrl::releaseRadarInfoCtrl();
    RadarInfoCtrl::releaseRadarInfoCtrl();
}

// Calls the request builders directly and checks that the hub's own controllers changed. Exact
// counts, such as 5 mails falling to 3 after two requests, would expose an effect applied twice.
TEST_F(LocalEffects, RequestsChangeTheHubsControllersOnceBeforeQueueing) {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    CConsortiaInfoCtrl* alliance = hub->GetConsortiaInfoCtrl();
    alliance->GetConsortiaMyself()->mailsLeft = 5;
    // Even an empty mail uses up one of the allowance and is queued.
    net->get_MSG_REQUEST_SEND_CONSORTIA_MAIL("");
    net->get_MSG_REQUEST_SEND_CONSORTIA_MAIL("hello all");
    EXPECT_EQ(alliance->GetConsortiaMyself()->mailsLeft, 3);

    alliance->GetAtkRess()[1] = MSG_RESP_CONSORTIA_ATTACKING_RES_STAR_INFO{};
    net->get_MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO();
    EXPECT_TRUE(alliance->GetAtkRess().empty());

    MSG_RESP_CONSORTIAAUTHUSER_TEMP applicant{};
    applicant.applicantGuid = 31;
    alliance->GetAuthUsers().push_back(applicant);
    net->get_MSG_REQUEST_DEALCONSORTIAAUTHUSER(31, 0);  // refused: removed all the same
    EXPECT_TRUE(alliance->GetAuthUsers().empty());

    alliance->GetMembers()[8] = MSG_RESP_CONSORTIAMEMBER_TEMP{};
    alliance->GetConsortiaMyself()->memberCount = 4;
    net->get_MSG_REQUEST_CONSORTIADELMEMBER(8);
    EXPECT_EQ(alliance->GetMembers().count(8), 0u);
    EXPECT_EQ(alliance->GetConsortiaMyself()->memberCount, 3);

    // Asking for the alliance record first resets the cached one, so the count goes from 3 to 0
    // and the role loses its alliance id until an answer fills them.
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    EXPECT_EQ(alliance->GetConsortiaMyself()->memberCount, 0);
    const int64_t roleAlliance = hub->getPlayerRoleInfo()->consortiaId;
    EXPECT_EQ(roleAlliance, -1);

    // Set to false first, so the true below can only come from the request.
    hub->GetFriendInfoCtrl()->SetRequestFriendList(false);
    net->get_MSG_REQUEST_FRIENDLIST(0, 1, 0);
    EXPECT_TRUE(hub->GetFriendInfoCtrl()->IsRequestFriendList());

    const auto recs = queued();
    // One id per request in call order, the two mails first; a request queued twice or out of turn
    // would fail here.
    const std::vector<int> ids = {1664, 1664, 1958, 1576, 1564, 1556, 1605};
    ASSERT_EQ(recs.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(idOf(recs[i]), ids[i]) << i;
    EXPECT_EQ(std::string(recs[1].data() + 4), "hello all");
    // This request has no body: the record is just its 4-byte head.
    EXPECT_EQ(recs[2].size(), 4u);
}

TEST_F(LocalEffects, ShipRequestsDeductAndEditLocallyBeforeTheyLeave) {
    ShipInfoCtrl* ships = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
    ships->GetShipArrageInfo()["61"] = MSG_SHIPTEAM_NUM(61, 10);
    // Both entries name the same ship, which shows how many are deducted: 10 - 4 = 6, where taking
    // both would leave 2.
    MSG_SHIPTEAM_NUM scrap[2] = {MSG_SHIPTEAM_NUM(61, 4), MSG_SHIPTEAM_NUM(61, 4)};
    // The stock is untouched, but a record is still queued: it is recs[0] below.
    net->get_MSG_REQUEST_DESTROYSHIP(0, scrap);  // nothing sent: nothing deducted
    const int32_t untouched = ships->GetShipArrageInfo().at("61").shipCount;
    EXPECT_EQ(untouched, 10);
    net->get_MSG_REQUEST_DESTROYSHIP(2, scrap);  // the first entry only, once
    const int32_t left = ships->GetShipArrageInfo().at("61").shipCount;
    EXPECT_EQ(left, 6);

    ships->DealTeamModelChange(formation('a', 1), 0, 0);
    // Kept in a local because its bytes are compared with the queued record later; its content
    // differs from the saved formation, and removal goes by index all the same.
    const TeamModel removed = formation('r', 2);
    net->get_MSG_REQUEST_CREATETEAMMODEL(removed, 0, 1);
    EXPECT_EQ(ships->getValidTeamModelNum(), 0);

    ShipModelInfoEx design;
    design.modelId = 70;
    ships->GetAllShipModelInfo()["70"] = design;
    net->get_MSG_REQUEST_DELETESHIPMODEL(70);
    EXPECT_EQ(ships->GetDelShipModelInfo().count("70"), 1u);

    const auto recs = queued();
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(idOf(recs[0]), 1364);
    ASSERT_EQ(recs[1].size(), 1208u);
    // The count byte says 2 although only the first entry was deducted locally.
    EXPECT_EQ(recs[1][4], 2);
    ASSERT_EQ(recs[2].size(), 152u);
    EXPECT_EQ(std::memcmp(recs[2].data() + 12, &removed, sizeof(removed)), 0);  // the whole formation goes
    EXPECT_EQ(idOf(recs[3]), 1305);
}

TEST_F(LocalEffects, FriendRecordsAreKeptWholeAndANullOneIsRefused) {
    FriendInfoCtrl friends;
    MSG_RESP_FRIENDLIST page;
    page.count = 2;
    page.totalFriends = 17;
    page.entries[1].guid = 4040;
    friends.setFriendListInfo(&page);
    EXPECT_EQ(std::memcmp(&friends.getFriendListInfo(), &page, sizeof(page)), 0);

    // Empties the log so that the messages found below can only come from the two null calls.
    engine::Log::clear();
    friends.setFriendListInfo(nullptr);
    friends.setFriendLevelInfo(nullptr);
    EXPECT_TRUE(engine::Log::has("FriendInfoCtrl::setFriendListInfo() null record"));
    EXPECT_TRUE(engine::Log::has("FriendInfoCtrl::setFriendLevelInfo() null record"));
    // The refused null left the earlier page in place.
    const int64_t kept = friends.getFriendListInfo().entries[1].guid;
    EXPECT_EQ(kept, 4040);

    friends.SetRequestFriendList(true);
    friends.clear();
    EXPECT_FALSE(friends.IsRequestFriendList());
    EXPECT_EQ(friends.getFriendListInfo().count, 0);
    // clear() does not simply zero the record: the head keeps its message id, while the count
    // returns to 0.
    const uint16_t id = friends.getFriendListInfo().head.usType;
    EXPECT_EQ(id, 1606);
}

// -1 marks no instance, both at construction and after clear(), whereas the tollgate falls back to
// 0.
TEST_F(LocalEffects, InstanceControllerStartsWithNoInstance) {
    CEctypeInfoCtrl ectype;
    EXPECT_EQ(ectype.getEctypeId(), -1);
    ectype.setEctypeId(12);
    ectype.setTollgateId(3);
    EXPECT_EQ(ectype.getEctypeId(), 12);
    EXPECT_EQ(ectype.getTollgateId(), 3);
    const uint16_t size = ectype.getEctypeInfo().head.usSize;
    EXPECT_EQ(size, 8);
    ectype.clear();
    EXPECT_EQ(ectype.getEctypeId(), -1);
    EXPECT_EQ(ectype.getTollgateId(), 0);
}

}  // namespace
