// The login sequence: the login-server stages, the move to the game server,
// the start-up requests, the heartbeat, the refused and lost paths. The
// full runs go against the scripted login and game servers on loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "DataCtrl/FriendRecords.h"
#include "DataCtrl/HubTestSupport.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "LoginScript.h"
#include "Platform/ApplicationInfo.h"
#include "Platform/AudioPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/AnswerWait.h"

using hubtest::HubTest;
using hubtest::Rec;

namespace {

const char kKey[] = "0123456789abcdef0123456789abcdef";

int idOf(char* buffer) {
    const int id = static_cast<uint8_t>(buffer[2]) | (static_cast<uint8_t>(buffer[3]) << 8);
    delete[] buffer;
    return id;
}

// The start-up requests after the game server's acceptance, in their order.
std::vector<int> startUpIds() {
    SendMsg sm;
    char* b = nullptr;
    std::vector<int> ids;
    sm.getPlayerInfo(b);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_ARRANGESHIPTEAM(b, 0);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_BRUISESHIPINFO(b);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_TIMEQUEUE(b);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_LOOTMESSAGE(b, 1);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_LOOTMESSAGE(b, 7);
    ids.push_back(idOf(b));
    sm.get_MSG_REQUEST_SHOPLIST(b);
    ids.push_back(idOf(b));
    return ids;
}

// Steps until `done` holds or `ms` of wall time passed, the game clock no
// faster than the wall clock (the login's watchdog is the client's own).
bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
    return testsupport::stepUntilAnswered(done, ms);
}

size_t countOf(const std::vector<int>& ids, int id) {
    return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
}

}  // namespace

// The hub, the root view and the connection in a running scene, and the
// scripted servers on loopback.
class LoginTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        engine::Scene* scene = engine::Scene::create();
        engine::Stage::get().runScene(scene);
        view = MainViewCtrl::shareMainViewCtrl();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(view);
        scene->addChild(net);
        engine::Stage::get().step(0.f);
    }
    void TearDown() override {
        // Let the connection thread leave before anything it reads goes.
        net->closeNetworkThread();
        stepUntil([this] { return !net->isConnectThreadRunning(); }, 3000);
        net->removeFromParentAndCleanup(true);
        view->removeFromParentAndCleanup(true);
        HubTest::TearDown();
        script.stop();
    }
    void startLogin(const devserver::LoginScript::Options& options = {}) {
        ASSERT_TRUE(script.start(options));
        useLoginServer(script.loginPort());
        hub->SetPlayerInfo(0x1122334455667788ULL, "Test Pilot", kKey);
    }
    static void useLoginServer(int port) {
        ApplicationInfo* info = ApplicationInfo::getInstance();
        info->clearLoginServers();
        info->addLoginServer({"127.0.0.1", port});
    }
    bool loadingFinished(int ms = testsupport::kAnswerWaitMs) {
        return stepUntil([this] { return view->getLoadingStep() == 5; }, ms);
    }
    MainViewCtrl* view = nullptr;
    NetCtrl* net = nullptr;
    devserver::LoginScript script;
};

TEST_F(LoginTest, FullLoginReachesTheGameServerAndFinishesLoading) {
    hubtest::Posts* got = posts;
    for (int id : devserver::LoginScript::loginTimeIds()) got->observe(id);
    startLogin();
    ASSERT_TRUE(loadingFinished());

    // Login server: the information request, then the login, once each.
    const std::vector<int> login = script.loginIds();
    ASSERT_GE(login.size(), 2u);
    EXPECT_EQ(login[0], 1914);
    EXPECT_EQ(countOf(login, 502), 1u);
    EXPECT_EQ(login.back(), 502);
    EXPECT_EQ(countOf(login, 6205), 0u);

    // Game server: the game login first, then the start-up requests in order.
    // Frames run meanwhile: the connection thread sends no more until the
    // records it received were posted, which happens in a frame.
    ASSERT_TRUE(stepUntil([this] { return script.gameIds().size() >= 8; }));
    std::vector<int> game = script.gameIds();
    EXPECT_EQ(game[0], 503);
    game.erase(std::remove(game.begin(), game.end(), 6205), game.end());
    const std::vector<int> expected = startUpIds();
    ASSERT_GE(game.size(), 1 + expected.size());
    EXPECT_EQ(std::vector<int>(game.begin() + 1, game.begin() + 1 + expected.size()), expected);
    EXPECT_EQ(countOf(game, 503), 1u);

    // The login-time records arrived; loading finished exactly once.
    // The stock (1319) comes once more for each stock request (1318) the server answered.
    auto stockAnswers = [this] { return static_cast<int>(countOf(script.gameIds(), 1318)); };
    EXPECT_TRUE(stepUntil([&] { return got->count(1319) == 1 + stockAnswers(); }));
    for (int id : devserver::LoginScript::loginTimeIds())
        EXPECT_EQ(got->count(id), 1 + (id == 1319 ? stockAnswers() : 0)) << id;
    EXPECT_EQ(engine::Log::count("setLoadingStep, 5"), 1u);
    EXPECT_EQ(+hub->getGuid(), 0x0102030405060708ULL);
    EXPECT_STREQ(hub->getRegetstName(), "DevPilot");
    // A new player: the tutorial from its start, its name still to choose, in no alliance.
    EXPECT_EQ(+hub->getPlayerRoleInfo()->guide, 0);
    EXPECT_EQ(hub->getPlayerInfo()->nameState, 0);
    EXPECT_EQ(+hub->getPlayerRoleInfo()->consortiaId, -1);
    EXPECT_STREQ(net->getCheckOutText(), "CHECK-OUT-0123456789");
    EXPECT_TRUE(net->isHeartBeatEnabled());

    // The login record carried the account and the key; no log line holds the key.
    const std::vector<devserver::Record> recs = script.loginServer().received();
    const auto it =
        std::find_if(recs.begin(), recs.end(), [](const devserver::Record& r) { return r.id == 502; });
    ASSERT_NE(it, recs.end());
    ASSERT_EQ(it->bytes.size(), 180u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&it->bytes[12])), kKey);
    EXPECT_EQ(engine::Log::count(kKey), 0u);
    // The guid is logged whole, as a 64-bit number.
    EXPECT_TRUE(engine::Log::contains("guid=72623859790382856"));
}

TEST_F(LoginTest, TheGameServerAnswersACommandersAttributesAndItsCardLevelUps) {
    startLogin();
    ASSERT_TRUE(loadingFinished());
    posts->observe(1533);
    posts->observe(1523);
    net->get_MSG_REQUEST_COMMANDERSTONEINFO(7001, static_cast<long long>(hub->getGuid()));
    ASSERT_TRUE(stepUntil([this] { return posts->count(1533) == 1; }));
    const std::vector<char>& attribs = posts->last[1533];
    ASSERT_EQ(attribs.size(), 140u);
    EXPECT_EQ(attribs[36], 'A');
    EXPECT_EQ(attribs[38], 'S');
    // Two level-ups: each answer names the commander and the next card level.
    for (int level = 1; level <= 2; ++level) {
        net->get_MSG_REQUEST_UNIONCOMMANDERCARD(7001, 2001, 50, -1, 0, -1, 0, -1, 0);
        ASSERT_TRUE(stepUntil([&] { return posts->count(1523) == level; }));
        const std::vector<char>& answer = posts->last[1523];
        ASSERT_EQ(answer.size(), 51u);
        int64_t id = 0;
        std::memcpy(&id, answer.data() + 4, 8);
        EXPECT_EQ(id, 7001);
        EXPECT_EQ(static_cast<uint8_t>(answer[48]), level);
        int32_t item = 0;
        std::memcpy(&item, answer.data() + 12, 4);
        EXPECT_EQ(item, 2001);
    }
    // The attributes follow the card level.
    net->get_MSG_REQUEST_COMMANDERSTONEINFO(7001, static_cast<long long>(hub->getGuid()));
    ASSERT_TRUE(stepUntil([this] { return posts->count(1533) == 2; }));
    int32_t cardLevel = 0;
    std::memcpy(&cardLevel, posts->last[1533].data() + 56, 4);
    EXPECT_EQ(cardLevel, 2);
}

TEST_F(LoginTest, ScriptSendsTheLotteryListAndAnswersADraw) {
    startLogin();
    ASSERT_TRUE(loadingFinished());
    CLotteryCtrl* lottery = hub->GetLotteryCtrl();
    ASSERT_TRUE(stepUntil([&] { return lottery->getLotteryListInfo()->count == 12; }));
    const int big = lottery->getLotteryListInfo()->slots[0].kind;
    const int ordinary = lottery->getLotteryListInfo()->slots[4].kind;
    EXPECT_EQ(big, 7);
    EXPECT_EQ(ordinary, 6);
    net->get_MSG_REQUEST_GAINLOTTERY(0);
    ASSERT_TRUE(stepUntil([&] { return hub->getPlayerRoleInfo()->luckyDrawUsed == 1; }));
    const int coolDown = hub->getPlayerRoleInfo()->lotteryFreeSecs;  // a packed field, read by value
    EXPECT_EQ(coolDown, devserver::LoginScript::kLotteryCoolDown);
}

TEST_F(LoginTest, ScriptSendsACrystalBagAndAnswersUnionsWhileItHoldsEnough) {
    devserver::LoginScript::Options options;
    options.crystalBag = true;
    startLogin(options);
    ASSERT_TRUE(loadingFinished());
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    const auto first = [props](int id) {
        const Props* p = props->GetBagPropsById(id);
        return p ? static_cast<int>(p->count1) : -1;
    };
    ASSERT_TRUE(stepUntil([&] { return first(2001) == 60; }));
    EXPECT_EQ(first(2002), 20);
    EXPECT_EQ(first(2003), 8);
    posts->observe(10002);
    // The script holds 60 of 2001: two unions of five (25 each) are made, the third is refused.
    for (int round = 1; round <= 3; ++round) {
        net->get_MSG_REQUEST_UNIONCRYSTA(2001, 5);
        ASSERT_TRUE(stepUntil([&] { return posts->count(10002) == round; }));
        int32_t result = -1;
        std::memcpy(&result, posts->last[10002].data() + 4, 4);
        EXPECT_EQ(result, round < 3 ? 0 : 1) << round;
        EXPECT_EQ(first(2002), 20 + 5 * std::min(round, 2)) << round;
    }
}

TEST_F(LoginTest, ThePlayedAccountIsOneReturningPlayerLeadingItsAllianceInEveryAnswer) {
    using devserver::LoginScript;
    startLogin(LoginScript::playedAccount());
    ASSERT_TRUE(loadingFinished());
    const MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();  // packed: read by value
    EXPECT_EQ(+role.guide, LoginScript::kGuideDone);
    EXPECT_EQ(+role.consortiaId, LoginScript::kPlayerAlliance);
    EXPECT_EQ(+role.consortiaJob, LoginScript::kLeaderJob);
    EXPECT_STREQ(role.name, LoginScript::kPlayerName);
    const int level = hub->getPlayerResourceInfo()->level;
    EXPECT_EQ(level, LoginScript::kPlayerLevel);
    const int64_t guid = static_cast<int64_t>(hub->getGuid());

    // The player's own profile says what the login-time records say.
    posts->observe(1624);
    net->get_MSG_REQUEST_USERINFO(guid, -1, 0, -1, role.name);
    ASSERT_TRUE(stepUntil([&] { return posts->count(1624) > 0; }));
    MSG_RESP_USERINFO profile;
    ASSERT_GE(posts->last[1624].size(), sizeof(profile));
    std::memcpy(&profile, posts->last[1624].data(), sizeof(profile));
    EXPECT_EQ(+profile.guid, guid);
    EXPECT_STREQ(profile.name, role.name);
    EXPECT_EQ(+profile.levelMinusOne, level);
    EXPECT_EQ(+profile.headId, +role.headId);
    EXPECT_EQ(+profile.allianceId, +role.consortiaId);
    EXPECT_STREQ(profile.allianceName, LoginScript::kAllianceName);
    EXPECT_EQ(+profile.secondId, +role.homeId);

    // Its alliance: the record, and the player among the members at the same
    // level and portrait, leading it.
    CConsortiaInfoCtrl* alliance = hub->GetConsortiaInfoCtrl();
    net->get_MSG_REQUEST_CONSORTIAMYSELF();
    ASSERT_TRUE(stepUntil([&] { return alliance->GetConsortiaMember().count(guid) > 0; }));
    EXPECT_EQ(static_cast<int64_t>(alliance->GetConsortiaMyself()->consortiaId), +role.consortiaId);
    EXPECT_STREQ(alliance->GetConsortiaMyself()->name, LoginScript::kAllianceName);
    const MSG_RESP_CONSORTIAMEMBER_TEMP self = alliance->GetConsortiaMember()[guid];
    EXPECT_STREQ(self.name, role.name);
    EXPECT_EQ(+self.level, level);
    EXPECT_EQ(+self.job, LoginScript::kLeaderJob);
    EXPECT_EQ(+self.headPortrait, +role.headId);
    EXPECT_EQ(alliance->GetMyJob(), LoginScript::kLeaderJob);
}

// The alliance ranking (1586) against what the other answers say of the same
// alliances: the player's own against its record (1557), Lyra Guard against
// its information (1553), which its info box shows from the ranking's row.
TEST(LoginScriptAlliances, TheRankingsRowsReadAsTheAlliancesOwnRecords) {
    using devserver::LoginScript;
    auto byte = [](const std::vector<uint8_t>& r, size_t at) { return at < r.size() ? int{r[at]} : -1; };
    auto int32 = [](const std::vector<uint8_t>& r, size_t at) {
        int32_t v = -1;
        if (at + 4 <= r.size()) std::memcpy(&v, r.data() + at, 4);
        return v;
    };
    const std::vector<uint8_t> rank = LoginScript::rankRecord(1586, LoginScript::kPlayerAlliance);
    const std::vector<uint8_t> own = LoginScript::memberAllianceRecord(LoginScript::kPlayerAlliance, 1);
    const std::vector<uint8_t> lyra = LoginScript::proclaimRecord(LoginScript::kFirstAlliance + 1);
    constexpr size_t kOwnRow = 12, kLyraRow = 12 + 141;
    struct {
        const char* what;
        size_t rowAt;  // in a ranking row
        int own, lyra;
    } fields[] = {
        {"members", 133, byte(own, 624), byte(lyra, 324)},  {"capacity", 134, byte(own, 625), byte(lyra, 325)},
        {"flag", 130, byte(own, 626), byte(lyra, 327)},     {"level", 131, byte(own, 627), byte(lyra, 326)},
        {"join type", 136, byte(own, 698), byte(lyra, 328)},
    };
    for (const auto& f : fields) {
        EXPECT_EQ(byte(rank, kOwnRow + f.rowAt), f.own) << f.what;
        EXPECT_EQ(byte(rank, kLyraRow + f.rowAt), f.lyra) << f.what;
    }
    EXPECT_EQ(int32(rank, kOwnRow + 137), int32(own, 699));
    EXPECT_EQ(int32(rank, kLyraRow + 137), int32(lyra, 329));
    // The resource-star map names each held star's owner with its level and flag.
    int owners = 0;
    for (int area = 0; area < 2; ++area) {
        const std::vector<uint8_t> stars = LoginScript::starListRecord(area, LoginScript::kPlayerAlliance);
        for (size_t at = 16; at + 70 <= stars.size(); at += 70) {
            const std::string owner(reinterpret_cast<const char*>(stars.data() + at + 35));
            const std::vector<uint8_t>* record = owner == LoginScript::kAllianceName ? &own
                                                 : owner == "Lyra Guard"             ? &lyra
                                                                                     : nullptr;
            if (record == nullptr) continue;
            ++owners;
            const bool mine = record == &own;
            EXPECT_EQ(byte(stars, at + 67), byte(*record, mine ? 627 : 326)) << owner << " level";
            EXPECT_EQ(byte(stars, at + 68), byte(*record, mine ? 626 : 327)) << owner << " flag";
        }
    }
    EXPECT_GT(owners, 0);
}

TEST_F(LoginTest, ThePlayedAccountHoldsCreditsBadgesHonourAndFleetSuppliesForTheMall) {
    using devserver::LoginScript;
    startLogin(LoginScript::playedAccount());
    ASSERT_TRUE(loadingFinished());
    // The stores the mall's pages, boxes and prices read.
    const int credits = hub->getPlayerResourceInfo()->credits;
    EXPECT_EQ(credits, LoginScript::kPlayedCredits);
    const MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();  // packed: read by value
    EXPECT_EQ(+role.badge, LoginScript::kPlayedBadges);
    EXPECT_EQ(+role.honour, LoginScript::kPlayedHonour);
    EXPECT_EQ(hub->getBadge(), LoginScript::kPlayedBadges);
    ASSERT_TRUE(stepUntil([&] { return hub->GetPropsInfoCtrl()->GetBagPropsById(905) != nullptr; }));
    for (const auto& supply : LoginScript::kSupplies) {
        const Props* held = hub->GetPropsInfoCtrl()->GetBagPropsById(supply[0]);
        ASSERT_NE(held, nullptr) << supply[0];
        const int count = held->count1;  // a packed record's field
        EXPECT_EQ(count, supply[1]) << supply[0];
    }
    // The restricted instances' entry pass is not among them: its attack asks to buy one.
    EXPECT_EQ(hub->GetPropsInfoCtrl()->GetBagPropsById(932), nullptr);
    // The shop list names goods of the shipped table, no pack of 500 million metal.
    const std::vector<uint8_t> shop = LoginScript::shopListRecord();
    for (int i = 0; i < LoginScript::kShopGoods; ++i) {
        int32_t goods = 0;
        std::memcpy(&goods, shop.data() + 9 + 5 * i, 4);
        EXPECT_NE(goods, 102) << i;
    }
}

TEST_F(LoginTest, ANewPlayerHasNoCreditsNorSupplies) {
    startLogin(devserver::LoginScript::Options());
    ASSERT_TRUE(loadingFinished());
    const int credits = hub->getPlayerResourceInfo()->credits;
    EXPECT_EQ(credits, 0);
    stepUntil([&] {
        return hub->GetPropsInfoCtrl()->GetBagPropsById(devserver::LoginScript::kSupplyPack) != nullptr;
    });
    EXPECT_EQ(hub->GetPropsInfoCtrl()->GetBagPropsById(905), nullptr);
}

// The designs researched come at login (3052): the played account's is the
// Lancer its production order builds; a new player has researched none.
TEST_F(LoginTest, ThePlayedAccountHasResearchedTheDesignItsQueueBuilds) {
    using devserver::LoginScript;
    startLogin(LoginScript::playedAccount());
    ASSERT_TRUE(loadingFinished());
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    ASSERT_TRUE(stepUntil([&] { return !ships->getActiveBlueprintIDVect().empty() && !ships->GetBulidShipInfo().empty(); }));
    EXPECT_EQ(ships->getActiveBlueprintIDVect(), (std::vector<int32_t>{1001}));
    EXPECT_TRUE(ships->isActiveBlueprint(static_cast<int>(ships->GetBulidShipInfo()[0].order.modelId)));
}

TEST_F(LoginTest, ANewPlayerHasResearchedNoDesign) {
    startLogin(devserver::LoginScript::Options());
    ASSERT_TRUE(loadingFinished());
    EXPECT_TRUE(hub->GetShipInfoCtrl()->getActiveBlueprintIDVect().empty());
}

TEST_F(LoginTest, ThePlayedAccountsCommandersCardsFleetsAndProductionAgree) {
    using devserver::LoginScript;
    startLogin(LoginScript::playedAccount());
    ASSERT_TRUE(loadingFinished());
    // Each commander's detail says what its summary says (the merge centre
    // and the gems page read the detail, the list the summary).
    CCommanderCtrl* commanders = hub->GetCommanderInfoCtrl();
    for (int64_t id : LoginScript::kCommanders) {
        SCOPED_TRACE(id);
        MSG_RESP_COMMANDERBASEINFO_TEMP summary;
        ASSERT_TRUE(commanders->getCommanderBaseInfo(id, summary));
        MSG_RESP_COMMANDERINFO detail;
        commanders->getCommanderDetailInfo(id, detail, true);
        ASSERT_TRUE(stepUntil([&] { return commanders->getCommanderDetailInfo(id, detail, false); }));
        EXPECT_EQ(+detail.cardId, +summary.cardId);
        EXPECT_EQ(+detail.level, +summary.level);
        EXPECT_EQ(+detail.cardType, +summary.cardType);
        EXPECT_EQ(+detail.cardLevel, +summary.cardLevel);
        EXPECT_EQ(+detail.fleetId, +summary.fleetId);
    }
    // Cards of the bag to merge into Vega's (card type 2) and Rigel's (3).
    PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
    ASSERT_NE(props->GetBagPropsById(72), nullptr);
    EXPECT_EQ(+props->GetBagPropsById(72)->count1, 3);
    ASSERT_NE(props->GetBagPropsById(81), nullptr);
    EXPECT_EQ(+props->GetBagPropsById(81)->count1, 1);
    // Lancers in production from the login on.
    const auto& queue = hub->GetShipInfoCtrl()->GetBulidShipInfo();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(+queue[0].order.modelId, 1001);
    EXPECT_EQ(+queue[0].order.shipCount, 5);
    // The home fleet's Lancers with their hull.
    hub->GetShipInfoCtrl()->requestShipteamInfo(LoginScript::kHomeFleets[0]);
    ASSERT_TRUE(stepUntil([&] { return hub->GetShipInfoCtrl()->GetShipTeamInfo(LoginScript::kHomeFleets[0]) != nullptr; }));
    const MSG_RESP_SHIPTEAMINFO* fleet = hub->GetShipInfoCtrl()->GetShipTeamInfo(LoginScript::kHomeFleets[0]);
    EXPECT_EQ(+fleet->slots[4].modelId, 1001);
    EXPECT_EQ(+fleet->slots[4].bodyId, 1101);
    // Each fleet's commander: Vega leads the first home fleet, Rigel the
    // second, Deneb the fleet away. The fleet list (1382) and the fleet's
    // details (1372) give her card, name and level as her summary does, and
    // her summary names that fleet.
    const int64_t led[3][2] = {{LoginScript::kHomeFleets[0], LoginScript::kCommanders[0]},
                               {LoginScript::kHomeFleets[1], LoginScript::kCommanders[1]},
                               {LoginScript::kAwayFleet, LoginScript::kCommanders[2]}};
    for (const auto& pair : led) {
        SCOPED_TRACE(pair[0]);
        MSG_RESP_COMMANDERBASEINFO_TEMP summary;
        ASSERT_TRUE(commanders->getCommanderBaseInfo(pair[1], summary));
        EXPECT_EQ(+summary.fleetId, pair[0]);
        const MSG_RESP_GALAXYSHIP_TEMP* listed = hub->GetShipInfoCtrl()->GetOwnerTeamInfoIncludeNoAtHome(pair[0]);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(+listed->cardId, +summary.cardId);
        hub->GetShipInfoCtrl()->requestShipteamInfo(pair[0]);
        ASSERT_TRUE(stepUntil([&] {
            const MSG_RESP_SHIPTEAMINFO* f = hub->GetShipInfoCtrl()->GetShipTeamInfo(pair[0]);
            return f != nullptr && f->commanderId == pair[1];
        }));
        const MSG_RESP_SHIPTEAMINFO* details = hub->GetShipInfoCtrl()->GetShipTeamInfo(pair[0]);
        EXPECT_EQ(+details->value304, +summary.cardId);
        EXPECT_EQ(+details->extra306[2], +static_cast<uint8_t>(summary.level));  // the level at 308
        EXPECT_STREQ(details->commanderName, summary.name);
    }
    // The stored loot wins the login asked for: three, one of them the player's.
    ASSERT_TRUE(stepUntil([&] { return commanders->getLootDebrisBroadcast().count == 3; }));
    EXPECT_EQ(+commanders->getOwnLootDebrisBroadcast().count, 1);
}

// The order in which the client got the records it observes.
struct ArrivalOrder : engine::Object {
    std::vector<int> ids;
    void onMsg(engine::Object* object) { ids.push_back(static_cast<SMessage*>(object)->GetMsgIDInt()); }
};

TEST_F(LoginTest, APVPSearchGetsTheOpponentsSpacePortBeforeTheOpponent) {
    startLogin();
    ASSERT_TRUE(loadingFinished());
    ArrivalOrder* order = new ArrivalOrder();
    for (const char* id : {"1950", "1951", "1947"})
        engine::Notifier::get().addObserver(order, ENGINE_NOTIFY(ArrivalOrder::onMsg), id);
    using devserver::LoginScript;
    const struct {
        long long target;
        char kind;
        long long mail;
        size_t buildings;
        std::vector<long long> fleets;
        long long galaxy;
    } searches[] = {
        {888, 1, LoginScript::kDefendReport, 4, {LoginScript::kKestrelFleets[0], LoginScript::kKestrelFleets[1]},
         LoginScript::kKestrelHome},                                         // the revenge on Kestrel
        {-1, 0, -1, 1, {LoginScript::kDrifterFleet}, LoginScript::kDrifterHome},  // a random search
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.target);
        order->ids.clear();
        net->get_MSG_REQUEST_FINDOPPONENT(search.target, search.kind, search.mail);
        ASSERT_TRUE(stepUntil([&] { return !order->ids.empty() && order->ids.back() == 1947; }));
        EXPECT_EQ(order->ids, (std::vector<int>{1950, 1951, 1947}));
        const MSG_RESP_OPPONENT_BUILDINFO* port = hub->GetBulidInfoCtrl()->getPVPSearchBuildInfo();
        ASSERT_NE(port, nullptr);
        EXPECT_EQ(static_cast<size_t>(port->count), search.buildings);
        EXPECT_EQ(+port->entries[0].type, 13);  // the space station first
        std::vector<long long> fleets;
        for (const MSG_RESP_GALAXYSHIP_TEMP& f : hub->GetShipInfoCtrl()->getPVPSerachGalaxyShip())
            fleets.push_back(f.fleetId);
        EXPECT_EQ(fleets, search.fleets);
        EXPECT_EQ(hub->GetShipInfoCtrl()->getPVPSerachResultGalaxyId(), search.galaxy);
    }
    engine::Notifier::get().removeAllObservers(order);
    order->release();
}

// In both battle reports the played account fights as itself: the report's
// side and kill row carry its name, level, portrait and alliance, as the
// role record has them (the report detail shows them); the counts agree.
TEST_F(LoginTest, ThePlayedAccountFightsAsItselfInItsBattleReports) {
    using devserver::LoginScript;
    startLogin(LoginScript::playedAccount());
    ASSERT_TRUE(loadingFinished());
    const MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    const int64_t guid = static_cast<int64_t>(hub->getGuid());
    const int level = hub->getPlayerResourceInfo()->level;
    posts->observe(1415);
    for (const bool attacked : {true, false}) {
        SCOPED_TRACE(attacked ? "attack report" : "defence report");
        posts->last.erase(1415);
        net->get_MSG_REQUEST_READEMAIL(attacked ? LoginScript::kAttackReport : LoginScript::kDefendReport, 0);
        ASSERT_TRUE(stepUntil([&] { return posts->last.count(1415) > 0; }));
        MSG_RESP_FIGHTRESULT result;
        ASSERT_GE(posts->last[1415].size(), sizeof(result));
        std::memcpy(static_cast<void*>(&result), posts->last[1415].data(), sizeof(result));
        const FightUserInfo& side = attacked ? result.attacker : result.defender;
        EXPECT_EQ(+side.guid, guid);
        EXPECT_EQ(side.playerName(), role.name);
        EXPECT_EQ(+side.value8, +role.consortiaId);
        EXPECT_EQ(side.alliance(), LoginScript::kAllianceName);
        const FightTotalKill& kill = attacked ? result.attackerKills[0] : result.defenderKills[0];
        EXPECT_EQ(+kill.commanderId, guid);
        EXPECT_EQ(+kill.commanderLevel, level);
        EXPECT_EQ(+kill.commanderHead, +role.headId);
        EXPECT_EQ(kill.playerName(), role.name);
        EXPECT_EQ(kill.alliance(), LoginScript::kAllianceName);
        // One player a side: each shot down all the other side lost, and
        // each side's lost-ship rows add up to its lost count.
        int32_t lost[2] = {};  // attacker's, defender's
        std::memcpy(&lost[0], posts->last[1415].data() + 20, 4);
        std::memcpy(&lost[1], posts->last[1415].data() + 28, 4);
        EXPECT_EQ(+result.attackerKills[0].shotDown, lost[1]);
        EXPECT_EQ(+result.defenderKills[0].shotDown, lost[0]);
        int32_t rows[2] = {};
        for (int i = 0; i < MSG_RESP_FIGHTRESULT::kLossRows; ++i) {
            rows[0] += result.attackerLoss[i].counts() ? +result.attackerLoss[i].lost : 0;
            rows[1] += result.defenderLoss[i].counts() ? +result.defenderLoss[i].lost : 0;
        }
        EXPECT_EQ(rows[0], lost[0]);
        EXPECT_EQ(rows[1], lost[1]);
    }
}

TEST_F(LoginTest, LostGameConnectionAsksForTheRetryBoxOnce) {
    // The sound list of the box tests, so that the box's pop-up sound is heard.
    engine::Files::get().setSearchPaths({hubtest::fixtureDir("en"), std::string(VOSTREL_FIXTURES) + "/msgbox/"});
    AudioPlayer::destory();
    startLogin();
    ASSERT_TRUE(loadingFinished());
    SWaitBox::show(1063, 10);  // a wait open when the connection drops
    script.gameServer().closeClient();
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() > 0; }));
    stepUntil([] { return false; }, 300);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
    EXPECT_EQ(SConnectRetryBox::getInstance()->getTitle(), "Connection lost");
    EXPECT_EQ(SConnectRetryBox::getInstance()->getText(), "Please retry");
    EXPECT_FALSE(SWaitBox::isShown());
    // The box plays the pop-up sound when it is shown.
    const auto& calls = engine::AudioRecorder::get().calls();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const engine::AudioRecorder::Call& c) {
                                return c.name == "playEffect" && !c.args.empty() &&
                                       std::filesystem::path(c.args[0]).filename() == "EPopup.mp3";
                            }),
              1);
}

TEST_F(LoginTest, RefusedGameLoginShowsTheBoxAndRetriesTheSameLoginServer) {
    devserver::LoginScript::Options options;
    options.gameLoginResult = 2;
    startLogin(options);
    ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() > 0; }));
    SConnectRetryBox* box = SConnectRetryBox::getInstance();
    EXPECT_EQ(box->getTitle(), "Login failed");
    EXPECT_EQ(box->getText(), "LoginFailedText2");
    EXPECT_TRUE(engine::Log::contains("=========login failed========, result=2"));
    EXPECT_EQ(countOf(script.gameIds(), 1017), 0u);
    EXPECT_FALSE(net->isHeartBeatEnabled());

    const size_t loginRecords = script.loginIds().size();
    hub->AddLoginInitMsg(1);  // the retry re-arms the set
    box->press();
    EXPECT_EQ(+hub->loginInitMsgCount(), 8u);
    ASSERT_TRUE(stepUntil(
        [&] { return script.loginServer().clientCount() >= 2 && script.loginIds().size() > loginRecords; }));
    EXPECT_EQ(script.loginIds()[loginRecords], 1914);
}

TEST_F(LoginTest, ValidationNamingABadGameServerIsRefused) {
    struct Case {
        const char* address;
        int port;
    };
    const Case cases[] = {{"localhost", -1}, {"127.0.0.1", 0}, {"300.1.2.3", -1}, {"10.0.0.1;rm", -1}};
    for (const Case& c : cases) {
        devserver::LoginScript::Options options;
        options.gameAddress = c.address;
        options.gamePortNamed = c.port;
        SConnectRetryBox::resetForTest();
        engine::Log::clear();
        devserver::LoginScript local;
        ASSERT_TRUE(local.start(options));
        useLoginServer(local.loginPort());
        hub->SetPlayerInfo(1, "Pilot", kKey);
        ASSERT_TRUE(stepUntil([] { return SConnectRetryBox::getShowCount() > 0; })) << c.address;
        EXPECT_TRUE(engine::Log::contains("NetCtrl::msgProcessorFunc() refused game-server address"))
            << c.address;
        EXPECT_EQ(local.gameServer().clientCount(), 0) << c.address;
        EXPECT_EQ(net->getServicePort(), 0) << c.address;
        stepUntil([this] { return !net->isConnectThreadRunning(); }, 2000);
        EXPECT_FALSE(net->isConnectThreadRunning()) << c.address;
    }
}

// The heartbeat, stepped by hand with the injected clock: only once enabled
// by the game server's acceptance, and only after more than 5900 ms.
TEST_F(HubTest, HeartbeatGoesOutOnlyAfterAcceptanceAndMoreThan5900ms) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    auto heartbeats = [net] {
        size_t n = 0;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
            const std::vector<char> r = net->peekSendData(i);
            if (r.size() == 4 && static_cast<uint8_t>(r[2]) == (6205 & 0xFF) &&
                static_cast<uint8_t>(r[3]) == (6205 >> 8))
                ++n;
        }
        return n;
    };
    engine::Clock::advance(60);
    net->excuteSendHeartBeat();
    EXPECT_EQ(heartbeats(), 0u);  // not accepted yet
    net->loginSucEnterGame();
    const size_t startUp = net->getSendPoolSize();
    EXPECT_EQ(startUp, startUpIds().size());
    net->excuteSendHeartBeat();  // long past the last one
    EXPECT_EQ(heartbeats(), 1u);
    engine::Clock::advance(5.9);
    net->excuteSendHeartBeat();
    EXPECT_EQ(heartbeats(), 1u);  // exactly 5900 ms is not more
    engine::Clock::advance(0.001);
    net->excuteSendHeartBeat();
    EXPECT_EQ(heartbeats(), 2u);
    net->excuteSendHeartBeat();
    EXPECT_EQ(heartbeats(), 2u);
    // A reset of the connection data turns it off.
    net->initSocketData();
    engine::Clock::advance(10);
    net->excuteSendHeartBeat();
    EXPECT_EQ(net->getSendPoolSize(), 0u);
}

TEST_F(HubTest, LoginInformationReplyMovesTheStageAndKeepsAChosenServer) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    auto reply = [](int registered, int server, int err) {
        return Rec(1915, 32).i32(12, registered).i32(16, server).u8(28, err);
    };
    hubtest::post(reply(1, 12, 0));
    EXPECT_EQ(+hub->GetGameServerId(), 12);
    EXPECT_EQ(net->getPreLoginStage(), 1);
    EXPECT_EQ(+hub->getRegisterFlag(), 0);
    // A chosen server is kept; a new account gets a random name.
    net->setPreLoginStage(0);
    hubtest::post(reply(0, 99, 2));
    EXPECT_EQ(+hub->GetGameServerId(), 12);
    EXPECT_EQ(net->getPreLoginStage(), 1);
    EXPECT_EQ(+hub->getRegisterFlag(), 1);
    EXPECT_NE(std::string(hub->getRegetstName()), "");
    EXPECT_TRUE(engine::Log::contains("_MSG_RESP_LOGININFO, errCode = 2"));
    // The name check: accepted names become the player name.
    net->setPreLoginStage(2);
    hubtest::post(Rec(1918, 48).text(12, "Checked").i32(44, 1));
    EXPECT_EQ(net->getPreLoginStage(), 2);
    hubtest::post(Rec(1918, 48).text(12, "Checked").i32(44, 0));
    EXPECT_STREQ(hub->getRegetstName(), "Checked");
    EXPECT_EQ(net->getPreLoginStage(), 1);
    // The server-selection screen only asks; the connection thread sends.
    net->setPreLoginStage(2);
    net->requestLoginToL();
    EXPECT_EQ(net->getPreLoginStage(), 1);
    EXPECT_EQ(net->getSendPoolSize(), 0u);
}

TEST_F(HubTest, LoginInformationErrorThreeShowsTheRetryBoxAfterFiveSeconds) {
    engine::Scene* scene = engine::Scene::create();
    engine::Stage::get().runScene(scene);
    NetCtrl* net = NetCtrl::shareNetCtrl();
    scene->addChild(MainViewCtrl::shareMainViewCtrl());
    scene->addChild(net);
    engine::Stage::get().step(0.f);
    hubtest::post(Rec(1915, 32).i32(12, 1).i32(16, 3).u8(28, 3));
    EXPECT_EQ(net->getPreLoginStage(), 1);
    engine::Stage::get().stepFor(4.9f);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 0);
    engine::Stage::get().stepFor(0.2f);
    EXPECT_EQ(SConnectRetryBox::getShowCount(), 1);
    EXPECT_EQ(SConnectRetryBox::getInstance()->getTitle(), "Connection lost");
    net->removeFromParentAndCleanup(true);
    MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
}

TEST_F(HubTest, RefusalCodesChooseTheirText) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    struct Case {
        int result;
        const char* text;
    };
    const Case cases[] = {{1, "Login refused (1)"}, {9, "Login refused"}, {-1, "Login refused"}};
    for (const Case& c : cases) {
        hubtest::post(Rec(505, 13).u8(4, c.result));
        ASSERT_NE(SConnectRetryBox::getInstance(), nullptr);
        EXPECT_EQ(SConnectRetryBox::getInstance()->getText(), c.text) << c.result;
        EXPECT_TRUE(net->isCloseRequested());
    }
    EXPECT_EQ(net->getSendPoolSize(), 0u);
}

TEST_F(HubTest, OfflineNoticesSetTheFlagsOfTheRetryBoxes) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    hubtest::post(Rec(5012, 28).i32(24, 3));
    EXPECT_FALSE(net->mIsAnotherDeviceLogin.load());
    EXPECT_FALSE(net->isServerClosed());
    hubtest::post(Rec(5012, 28).i32(24, 16));
    EXPECT_TRUE(net->mIsAnotherDeviceLogin.load());
    hubtest::post(Rec(5012, 28).i32(24, 1));
    EXPECT_TRUE(net->isServerClosed());
    net->showRetryDialog(0.f);
    EXPECT_EQ(SConnectRetryBox::getInstance()->getTitle(), "Server closed");
    net->showRetryDialog(0.f);
    EXPECT_EQ(SConnectRetryBox::getInstance()->getText(), "The server is closed");
    // Short notices are ignored.
    hubtest::post(Rec(5012, 28).cut(20));
    EXPECT_TRUE(engine::Log::contains("NetCtrl::msgProcessorFunc() short 5012 record"));
    // A server notice with 0 moves to the game server again.
    hubtest::post(Rec(1015, 5).u8(4, 0));
    EXPECT_EQ(net->getConnectState(), NetCtrl::kStateMoveToGame);
}
