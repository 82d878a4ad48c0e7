// A scripted login server and game server on loopback, for the login tests
// and the desktop host. The login server answers the login information
// request (1914 -> 1915) and the login (502 -> 504, naming the game server);
// the game server answers the game login (503 -> 505) and the player-data
// request (1017) with the eight login-time records (a civic centre, a
// technology centre of level 2, a ship factory of level 4, a recycling
// station and a research centre of level 1, and a building of every other kind
// whose menu opens a screen, among the buildings; ships of designs 1001 to 1003 at home), one
// chat line and the lottery list (1644; draws 1082 -> 1083, refreshes 1969 -> 1970), the ship requests (1313 -> 1314, 1318 -> 1319, 1418 -> 1419,
// 1311 -> 1312, 1366 -> 1367, 1364 -> 1365, 1422 -> 1423; a blueprint
// research 3050 -> 3051, status 0, the blueprint asked), the
// mail list (1608) with three mails (one a system mail with goods) and two
// battle reports, and each mail body (1611, a report's fight result first),
// the shop list (1042 and its refresh 1044 -> 1043), the research requests
// (1209 -> 1210 (300 s), 1217 -> 1218, 1228 -> 1229) and the home base's
// storage, collect, create and cancel requests (1236, 1242, 1232, 1200,
// 1205) with their answers, and the alliance requests of a player in no
// alliance: the recommended alliances (1660 -> 1661, three alliances), an
// alliance's public information (1552 -> 1553) and founding an alliance
// (1554 -> 1555, founded), and the black-market trade (1089 -> 1090 and the
// new resources 1214, one metal or He3 for every 10 money). For a player in
// an alliance (Options::allianceId) the role record names it and the
// alliance requests are answered too: its resource stars (1580 -> 1581,
// kFieldStars stars), the stars it attacks (1958 -> one 1959 per star,
// kAttackedStars) and a shop purchase (1593 -> 1594, bought). What arrived
// on each is kept in order. Thread-safe like DevServer.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DevServer.h"

namespace devserver {

class LoginScript {
public:
    struct Options {
        int registered = 1;       // 1915: non-zero when the account has a player
        int gameServerId = 7;     // 1915
        int loginErrCode = 0;     // 1915
        int gameLoginResult = 0;  // 505: 0 accepted
        uint64_t guid = 0x0102030405060708ULL;
        std::string gameAddress = "127.0.0.1";  // named in 504
        int gamePortNamed = -1;                 // port named in 504; -1 the game server's own
        std::string checkOut = "CHECK-OUT-0123456789";
        std::string playerName = "DevPilot";
        bool answerPlayerData = true;  // 1017 -> the login-time records
        int64_t allianceId = -1;       // the player's alliance (the player leads it); -1 none
        bool crystalBag = false;       // the login bag (1054) also holds crystals 2001 to 2004
        bool gemBag = false;           // the login bag (1054) also holds the sample gems and gem dust
        bool cardBag = false;          // the login bag (1054) also holds commander cards (addCardsToBag)
        bool queueAtLogin = false;     // the production queue (1314, productionQueueRecord) follows the login-time records
        // The ship designs researched, one blueprint id per design group (3052,
        // researchedDesignsRecord, after the login-time records); none: no record.
        std::vector<int> researchedDesigns;
        bool lootWins = false;         // 1642 of kind 1 gets the stored loot wins (lootMessagesRecord)
        int guideProgress = 0;         // the role record's tutorial progress: 0 a new player's
        // The mall's currencies: credits (1214), badges and honour (the role
        // record); and the fleet supplies the login bag holds besides
        // (kSupplies), as a player who has fought and shopped a while.
        int credits = 0;
        int badges = 0;
        int honour = 0;
        bool supplyBag = false;
    };

    // The played account, one player in every record and answer: kPlayerName
    // at level kPlayerLevel (the records' 0-based level; Lv.4 on screen),
    // portrait kPlayerHead, leader of kPlayerAlliance ("Dev Alliance"), the
    // tutorial done (kGuideDone), the fleets kHomeFleets at home and
    // kAwayFleet away, the commanders kCommanders; kPlayedCredits credits,
    // kPlayedBadges badges, kPlayedHonour honour and the fleet supplies in
    // the bag.
    static constexpr const char* kPlayerName = "DevPilot";
    static constexpr int kPlayerLevel = 3;
    static constexpr int kPlayerHead = 1;
    static constexpr int64_t kPlayerAlliance = 7100;  // the id the founding answer gives too
    static constexpr const char* kAllianceName = "Dev Alliance";
    static constexpr int kLeaderJob = 3;  // the role record's alliance job
    // Past the last guide: the last guide saves 108, which only stops the
    // home base's guide checks; 109 resumes no guide.
    static constexpr int kGuideDone = 109;
    // The tutorial's naming guide: past it, the role's name is settled (1026).
    static constexpr int kNamingGuide = 1;
    static constexpr int64_t kHomeFleets[2] = {8101, 8102};
    // Vega, Rigel and Deneb lead the fleets; Nova (kIdleCommander) leads none.
    static constexpr int64_t kCommanders[4] = {7001, 7002, 7003, 7004};
    static constexpr int64_t kIdleCommander = 7004;
    static constexpr int kPlayedCredits = 1500;
    static constexpr int kPlayedBadges = 40;
    static constexpr int kPlayedHonour = 120;
    // The fleet supplies of the played account's bag (props id, count): five
    // repair drones 905 and two warp fuels 927 (no entry pass 932).
    static constexpr int kSupplies[2][2] = {{905, 5}, {927, 2}};
    // A returning player whose tutorial is done, a member (the leader) of
    // kPlayerAlliance, with the crystals, gems and commander cards in the
    // bag and Lancers in production: the account the tour plays.
    static Options playedAccount();

    LoginScript() = default;
    ~LoginScript() { stop(); }
    LoginScript(const LoginScript&) = delete;
    LoginScript& operator=(const LoginScript&) = delete;

    bool start();
    bool start(const Options& options);
    void stop();
    uint16_t loginPort() const { return m_login.port(); }
    uint16_t gamePort() const { return m_game.port(); }
    DevServer& loginServer() { return m_login; }
    DevServer& gameServer() { return m_game; }
    // CPU time both servers used so far, in ns.
    int64_t cpuNs() const { return m_login.cpuNs() + m_game.cpuNs(); }

    // Record ids that arrived, in order.
    std::vector<int> loginIds() const { return ids(m_login); }
    std::vector<int> gameIds() const { return ids(m_game); }

    // The player's home planet: the role record's home id and the owner of
    // the building record.
    static constexpr int64_t kHomeId = 4242;
    // The fleet of the player away from home and the alliance resource star it holds.
    static constexpr int64_t kAwayFleet = 8103;
    static constexpr int64_t kAllianceStar = 93093;
    // The star reply (1957) for a galaxy: the alliance star held, else no resource star.
    static std::vector<uint8_t> resStarAnswer(int64_t galaxyId);
    // The stars of an area (1953) for 1952: in area 0 kAllianceStar and two
    // others, in area 1 the stars of the star list and those attacked.
    static std::vector<uint8_t> starListRecord(int area, int64_t allianceId);
    // The answers to a space-port query (1159): another player's buildings
    // (1241, the space station) and fleets there (1380, none).
    static std::vector<std::vector<uint8_t>> spaceInfoRecords();
    // The space port a PVP search (1946) shows before its opponent (1947):
    // the opponent's buildings (1950) and fleets at home (1951). Kestrel
    // (guid 888, the revenge's target) holds a space station at level 3, three
    // towers and two fleets; Drifter, whom a random search finds, a station at
    // level 1 and one fleet.
    static constexpr int64_t kKestrelHome = 4888;
    static constexpr int64_t kDrifterHome = 4901;
    static constexpr int64_t kKestrelFleets[2] = {8801, 8802};
    static constexpr int64_t kDrifterFleet = 8901;
    static std::vector<std::vector<uint8_t>> opponentPortRecords(bool kestrel);
    // The records the game server sends for 1017, in its sending order.
    static const std::vector<int>& loginTimeIds();
    // One login-time record of the script (full size, plausible content).
    std::vector<uint8_t> loginTimeRecord(int id) const;
    // The mail list page (1609) and a mail body (1612) the game server sends.
    // The list also holds two battle reports: kAttackReport (the player
    // attacked) and kDefendReport (the player was attacked); asking for a
    // report's body (1611) brings its fight result (1415) first.
    static constexpr int64_t kAttackReport = 601;
    static constexpr int64_t kDefendReport = 602;
    static std::vector<uint8_t> mailListRecord();
    static std::vector<uint8_t> mailBodyRecord(int64_t mailId);
    static std::vector<uint8_t> fightResultRecord(int64_t reportId);
    // The shop list (1043) sent for 1042 and, with the next refresh, for 1044:
    // kShopGoods goods of Shop.xml (100, 101, 106 and 103), refresh in `refreshSecs`.
    static constexpr int kShopGoods = 4;
    static constexpr int kShopRefreshSecs = 3600;
    static std::vector<uint8_t> shopListRecord(int refreshSecs = kShopRefreshSecs);
    // The lottery list (1644) sent after the login-time records and, with the
    // next round, for each refresh (1969 -> 1970 result 0): kLotteryEntries
    // entries, the first four big prizes; a refresh turns the ordinary ones
    // round. A draw (1082) gets 1083: one prize (ten for type 2) of Box row
    // kLotteryBox, second key the entry; a free draw counts up the draws used
    // and starts a kLotteryCoolDown countdown; an unknown type is refused.
    static constexpr int kLotteryEntries = 12;
    static constexpr int kLotteryBox = 70;
    static constexpr int kLotteryCoolDown = 600;
    static constexpr int kLotteryPrice = 30;  // a paid draw, in the role record
    static std::vector<uint8_t> lotteryListRecord(int round);
    // The bag (1054) of the crystals held; the answer (10002) to a union (10001).
    std::vector<uint8_t> crystalBagRecord() const;
    std::vector<uint8_t> crystalUnionRecord(int sourceId, int amount);
    static std::vector<uint8_t> lotteryDrawRecord(int type, std::atomic<int>& freeUsed);
    // The one world-channel chat line (1600) sent after the login-time records.
    static constexpr const char* kChatSender = "Pilot";
    static constexpr const char* kChatText = "Welcome to the sector";
    static std::vector<uint8_t> chatLineRecord();
    // The further chat lines sent after it: two more world lines, a sector
    // line from Castor, an alliance line from Wingmate (guid `to` + 1, as the
    // member list has him) and a private line from kWhisperSender to `to`.
    static constexpr const char* kWhisperSender = "Nova";
    static constexpr int64_t kWhisperSenderGuid = 9002;
    static std::vector<std::vector<uint8_t>> chatHistoryRecords(uint64_t to);
    // The chat answers: a post (1600) is relayed back to the poster with the
    // sender filled in and answered with 1627 result 0; 1601 gets 1602
    // result 0; 1623 gets 1624 for the guid asked, position guid + 1000: a
    // friend of the friend list by its name, portrait and level, the player
    // (guid `self`) as the login names it, in its alliance when it has one;
    // anyone else "Pilot".
    static std::vector<uint8_t> chatEchoRecord(const std::vector<uint8_t>& post, uint64_t sender);
    static std::vector<uint8_t> chatResultRecord(int32_t result);
    static std::vector<uint8_t> addFriendResultRecord(int32_t result);
    static std::vector<uint8_t> userInfoRecord(int64_t guid, int64_t self = -1, int64_t allianceId = -1);
    // The player's own profile (1624 for Options::guid): name, level,
    // portrait, alliance and home as the login-time records give them.
    std::vector<uint8_t> ownUserInfoRecord() const;
    // The task list (1065) sent for 1064, as the task screen asks on opening:
    // main quests 201 (under way) and 205 (done, reward waiting) of
    // MainTask.xml, the lucky-draw side quest 534 of ExtendTask.xml on its
    // first level (3 of 10 draws) and the five daily tasks of DailyTask.xml
    // (one done), no daily chest taken yet.
    static std::vector<uint8_t> taskListRecord();
    // The recommended alliances (1661): three alliances of join types 2, 1
    // and 0, ids kFirstAlliance and the two after it.
    static constexpr int64_t kFirstAlliance = 7001;
    static std::vector<uint8_t> recommendationRecord();
    // An alliance's public information (1553).
    static std::vector<uint8_t> proclaimRecord(int64_t allianceId);
    // The founding answer (1555): result 0, the new alliance kFoundedAlliance.
    static constexpr int64_t kFoundedAlliance = 7100;
    // The wealth of the alliance record (1557) answering 1556; 1227 leaves 500 less.
    static constexpr int32_t kAllianceWealth = 5000;
    static std::vector<uint8_t> createAnswerRecord();
    // The alliance's resource stars (1581): kFieldStars held stars, the
    // first in its holding phase.
    static constexpr int kFieldStars = 3;
    static std::vector<uint8_t> fieldRecord();
    // One attacked star (1959) of the kAttackedStars, by its number.
    static constexpr int kAttackedStars = 2;
    static std::vector<uint8_t> attackedStarRecord(int number);
    // The played account's stamina (1214: now and its maximum) and free
    // sweeps left today.
    static constexpr int kPlayedSp = 60;
    static constexpr int kPlayedSpMax = 100;
    static constexpr int kPlayedFreeSweeps = 3;
    // A sweep's experience for the commander of the swept fleets.
    static constexpr int kMopUpCommanderExp = 120;
    // A sweep result (1939): 500 money and one item 1001 a sweep, and
    // kMopUpCommanderExp a sweep for Vega (kCommanders[0]).
    static std::vector<uint8_t> mopUpRecord(int times);
    // A shop purchase's answer (1594): bought, at the offer's price times
    // the batches (kBatchPrice each).
    static constexpr int kBatchPrice = 200;
    static std::vector<uint8_t> buyAnswerRecord(int batches);
    // The friend list (1606) sent for 1605: one page of kFriends friends
    // (guids from kFirstFriend, the first online) on page 0, later pages empty.
    // 1911 gets 1926 result 0; 1603 gets 1604 for the guid asked.
    static constexpr int kFriends = 3;
    static constexpr int64_t kFirstFriend = 9101;
    static std::vector<uint8_t> friendListRecord(int32_t page);
    // A member's alliance (Options::allianceId): 1556 gets the record 1557
    // (kMembers members, level 2, join type 1 from 300) and the member list
    // 1559 (the player as leader and one officer); 1574 gets kJoinRequests
    // requests on one page (1575), 1576 the decision done (1587), 1598 two
    // events of the type asked (1599), 1585 and 1662 two alliances (1586,
    // 1663), the player's first.
    static constexpr int kMembers = 2;
    static constexpr int kJoinRequests = 2;
    static constexpr int64_t kFirstApplicant = 8801;
    static constexpr int64_t kWingmateHome = 4243;
    static std::vector<uint8_t> memberAllianceRecord(int64_t allianceId, uint64_t self);
    static std::vector<uint8_t> memberListRecord(uint64_t self);
    static std::vector<uint8_t> joinRequestRecord(int page);
    static std::vector<uint8_t> eventRecord(int type);
    static std::vector<uint8_t> rankRecord(int id, int64_t allianceId);
    // Friends: 1632 gets kPendingRequests requests (1619, guids from
    // kFirstRequester), 1633 kSuggestedPlayers suggested players (1630, guids
    // from kFirstSuggested), 1629 the suggested player of that name or id
    // (1630) or 1631 code 1, 1620 the answer 1621 with the requester's name.
    static constexpr int kPendingRequests = 2;
    static constexpr int64_t kFirstRequester = 9201;
    static constexpr int kSuggestedPlayers = 3;
    static constexpr int64_t kFirstSuggested = 9301;
    static std::vector<std::vector<uint8_t>> pendingRequestRecords();
    static std::vector<uint8_t> suggestedPlayersRecord();
    static std::vector<uint8_t> searchAnswerRecord(const std::vector<uint8_t>& request);
    static bool answerFriends(DevServer& server, const Record& record);
    // The item bag (1054) sent after the login-time records; its usable
    // pack, held in both counts, is kSupplyPack.
    static constexpr int kSupplyPack = 5013;
    static std::vector<uint8_t> bagRecord();
    // The bag and resource-mall requests: 1933 adds the amounts and answers
    // 1214 then 1934 result 0; 1030 gets the time queue 1225 with the buff
    // for a day; 1055, 1059 and 1098 get 1056, 1060 and 1099 done for the
    // item, count and kind asked. False for any other record.
    bool answerItems(DevServer& server, const Record& record);
    // The cup ranking (1704 -> 1705) and the kill ranking (1702 -> 1703):
    // kRankedPlayers players on kRankPages pages of six, the player ranked
    // kOwnRank (guid `self`); rank 1 is shielded, rank 2 fighting; a page out of range is
    // answered as page -1. A kill search (page -1) gets the player's page.
    static constexpr int kRankedPlayers = 15;
    static constexpr int kRankPages = 3;
    static constexpr int kOwnRank = 7;
    static constexpr int64_t kFirstRankedGuid = 9201;
    static std::vector<uint8_t> rankPageRecord(int id, int32_t page, uint64_t self, const std::string& selfName);
    // The league ranking (1706 -> 1707): kLeaguePlayers players on pages of
    // ten, the player at place kLeagueOwnPlace (guid `self`); page -1 asks
    // for the player's page, a page out of range is answered as page -1.
    static constexpr int kLeaguePlayers = 23;
    static constexpr int kLeagueOwnPlace = 14;
    static constexpr int64_t kFirstLeagueGuid = 9401;
    static std::vector<uint8_t> leagueRankRecord(int32_t page, uint64_t self, const std::string& selfName);
    // The gem requests: 1528 puts a gem into (operation 0) or takes it out
    // of (1) a commander's slot (1529); 1530 unites four gems into the next
    // (1531 for the player, one made); 1960 raises a slotted gem (1961).
    // 1506 gets the commander's detail record 1507 with its slots (for the
    // commanders kCommanders their card, level, card type, card level and
    // fleet as in their summaries 1514; for any other card 30, level 10). Empty for any other record. addGemsToBag adds the gems of
    // the login bag (Options::gemBag): gem dust 1119, 6401, 6402 and 6411.
    std::vector<std::vector<uint8_t>> gemAnswers(int id, const std::vector<uint8_t>& request);
    static std::vector<uint8_t> gemDetailRecord(int64_t commanderId, const int16_t slots[4]);
    static void addGemsToBag(std::vector<uint8_t>& bag);
    // Adds the fleet supplies kSupplies to the login bag (Options::supplyBag).
    static void addSuppliesToBag(std::vector<uint8_t>& bag);
    // The commander cards of the login bag (Options::cardBag), material for
    // the merge centre: three Sirius cards (72, the card type of Vega) and a
    // Capella card (81, Rigel's type).
    static void addCardsToBag(std::vector<uint8_t>& bag);
    // The stored loot-debris wins (1643, kind 1) sent for 1642 of kind 1:
    // Orion's Altair card, Nova's crystals and the player's own crystals
    // (Box row 120).
    static std::vector<uint8_t> lootMessagesRecord(uint64_t self, const std::string& selfName);
    // The production queue (1314), the answer to 1313: one order of five
    // Lancers (model 1001), 90 s left.
    static std::vector<uint8_t> productionQueueRecord();
    // The researched ship designs (3052): the whole list in one part.
    static std::vector<uint8_t> researchedDesignsRecord(const std::vector<int>& blueprints);
    // The league's answers (empty for any other record): 1446 gets 1447
    // (level kLeagueLevel, rank kLeagueRank, counters 4, 1 and 2, no
    // cool-down, kLeagueSearches searches left), 1708 gets 1709 with
    // kLadderEntries players, and a search (1134 for instance 1000) gets
    // 1458: the match of kLeagueSelf against kLeagueRival starts.
    static std::vector<uint8_t> leagueAnswer(int id, const std::vector<uint8_t>& request);
    static constexpr int kLeagueLevel = 2;
    static constexpr int kLeagueRank = 4;
    static constexpr int kLeagueSearches = 5;
    static constexpr int kLadderEntries = 4;
    static constexpr int64_t kFirstLadderGuid = 9501;
    static constexpr const char* kLeagueSelf = "DevPilot";
    static constexpr const char* kLeagueRival = "Corsair";

private:
    static std::vector<int> ids(const DevServer& server);
    void onLogin(DevServer& server, const Record& record);
    void onGame(DevServer& server, const Record& record);
    void answerBuilding(DevServer& server, const Record& record);
    // The ship requests (queue, stock, damaged ships, cancel, speed-up,
    // recycle, repair) and the fleet requests (create, edit, commander-screen
    // edit, He3 load); false for any other record.
    bool answerShips(DevServer& server, const Record& record);
    // A commander's attributes (1532 -> 1533: gifts graded A and S, card
    // level 0), a card level-up (1522 -> 1523: one card level up, the
    // crystals asked spent) and a recycle (1935 -> 1936: success, 14 chips a
    // commander); false for any other record.
    bool answerCommander(DevServer& server, const Record& record);

public:
    // The activities dialog's samples. The sign-in calendar (1928), sent at
    // login and for 1927: a week of awards (metal, He3, money, 20 credits
    // doubled for VIP 1, two metal crates, 5 badges, the Vega card on the
    // seventh day), days 0 to 2 signed on earlier days and day 3 open today,
    // with an SP bonus on the first sign-in of each day; a sign-in (1929)
    // is granted (1930) as the day's first.
    static constexpr int kSignedDays = 3;
    static constexpr int kCalendarDays = 7;
    static std::vector<uint8_t> signInRecord();
    // The announcement service's list (JSON, "/api/event_notice.php"): two
    // announcements, an important one and a hot one.
    static const char* announcementsJson();
    // The payment service's product list (JSON, "/api/get_game_card.php"):
    // two top-up products for the mall's first page.
    static const char* productsJson();
    // The played account's phone: it signs in through Facebook (its stored
    // "LoginType" 1) and its host lists these Facebook friends, who do not
    // play yet, for the friends dialog's invite page: Facebook id, name.
    static std::vector<std::pair<std::string, std::string>> facebookFriendsNotInGame();
    // The portraits the player owns (1922 -> 1923): kPlayerHead, worn, and
    // kBoughtHead, bought; wearing one (1924) is granted (1925).
    static constexpr int kBoughtHead = 20;

private:
    bool answerActivities(DevServer& server, const Record& record);
    // The PVP search (an opponent) and the wormholes (explore, buy an
    // attempt, the refill); false for any other record.
    static bool answerBattle(DevServer& server, const Record& record);
    static bool answerInstances(DevServer& server, const Record& record);
    // The space port's fleet requests (the fleets at home, move, turn,
    // details, dismiss); false for any other record.
    bool answerSpacePort(DevServer& server, const Record& record);
    bool answerRanking(DevServer& server, const Record& record);
    // The two own fleets parked at home (50-byte map entries).
    static std::vector<uint8_t> homeFleetEntries();
    // Deneb's fleet kAwayFleet stationed at kAllianceStar, at (x, y) of its
    // map (a 50-byte map entry): the fleet list (1382) has it, and the fleets
    // at that star (1100 -> 1336) are it.
    static std::vector<uint8_t> awayFleetEntry(int x, int y);
    // The requests of an alliance member; false for any other record.
    bool answerAlliance(DevServer& server, const Record& record);
    // He3 loaded into a fleet (1329).
    static std::vector<uint8_t> loadAnswer(int64_t fleetId, int32_t he3);

    Options m_options;
    unsigned m_created = 0;  // new buildings made by 1200
    // The resources of 1214, changed by trades.
    std::atomic<int> m_helium{5000};
    std::atomic<int> m_metal{8000};
    std::atomic<int> m_gold{9000};
    int64_t m_nextFleetId = 9001;  // fleets made by 1316
    int m_cardLevel = 0;           // card level after the session's level-ups (1522)
    std::atomic<int> m_freeDraws{0};    // free lucky draws used
    std::atomic<int> m_recruited{0};    // commanders recruited by draws
    std::atomic<int> m_lotteryRound{0};  // lottery refreshes
    int m_crystals[4] = {60, 20, 8, 0};  // crystals 2001 to 2004 of the bag; the game server's thread only
    std::map<int64_t, std::array<int16_t, 4>> m_gemSlots;  // commanders' gem slots; the game server's thread only
    DevServer m_login;
    DevServer m_game;
};

}  // namespace devserver
