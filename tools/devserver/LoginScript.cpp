/*
 * Plays the login server and the game server that a client under test talks to, on two DevServer
 * instances whose handlers answer a record by its id. start() stores the options, opens both
 * listeners and installs onLogin() and onGame(); the login answer names the game port, and request
 * 1017 on the game server sets off the burst of login-time records. onGame() tries the gem
 * requests, then its own ids, then a chain of answer methods that return false for an id they do
 * not take. The record builders write little-endian fields at fixed offsets into zeroed buffers,
 * so a field left out reads as zero. Resources, crystals, gem slots and counters live in members
 * that requests change and start() does not reset.
 */
#include "LoginScript.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace devserver {

namespace {

// Writes the low 32 bits, lowest byte first: 5000 becomes 88 13 00 00 and -1 becomes four FF
// bytes. The 64-bit parameter takes signed and unsigned values alike. The caller has to leave four
// bytes from `at` inside the buffer.
void put32(std::vector<uint8_t>& b, size_t at, int64_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}
// The 64-bit counterpart of put32(). Callers cast signed ids first, so -1, used in many records
// for "none", becomes eight FF bytes.
void put64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}
// Copies at most `width` bytes and adds no terminator. Passing 31 for a 32-byte field keeps the
// last byte zero, provided the buffer was zero there. Nothing is cleared, so a short text put over
// a longer one leaves the tail of the old one.
void putText(std::vector<uint8_t>& b, size_t at, size_t width, const std::string& text) {
    const size_t n = text.size() < width ? text.size() : width;
    std::memcpy(b.data() + at, text.data(), n);
}
// The seconds a research started on the game server takes.
const int kResearchSeconds = 300;
// A record of `size` bytes in all, zero after the head.
std::vector<uint8_t> blank(int id, size_t size) {
    // The head is part of `size`: 746 asks makeRecord() for 742 payload bytes. A size below 4
    // would wrap round in the unsigned subtraction.
    return makeRecord(id, size - 4, 0);
}

// The loot-debris list (1640) the commander gene page shows: four common
// prizes (metal, He3, two metal crates, genes) and two rare ones (50
// credits, the Rigel card item).
std::vector<uint8_t> lootDebrisRecord() {
    // The length is fixed at ten rows of 74 bytes after a 6-byte start: 6 + 740 = 746. Byte 4 says
    // how many of the rows are filled.
    std::vector<uint8_t> r = blank(1640, 746);
    struct Prize {
        int kind, props, count, helium, metal, gene, credits;
    };
    const Prize prizes[] = {{0, -1, 0, 0, 5000, 0, 0}, {0, -1, 0, 3000, 0, 0, 0}, {0, 1001, 2, 0, 0, 0, 0},
                            {0, -1, 0, 0, 0, 20, 0},   {1, -1, 0, 0, 0, 0, 50},   {1, 45, 1, 0, 0, 0, 0}};
    const size_t count = sizeof(prizes) / sizeof(prizes[0]);
    r[4] = static_cast<uint8_t>(count);
    for (size_t i = 0; i < 10; ++i) {
        const size_t at = 6 + 74 * i;
        // Both -1 values are written before the check for an empty row, so the unused rows carry
        // them too; a zero would read as item 0.
        put32(r, at + 2, -1);       // no item
        put32(r, at + 2 + 44, -1);  // no item given once
        if (i >= count) {
            r[at] = r[at + 1] = 0xFF;  // empty
            continue;
        }
        const Prize& p = prizes[i];
        // The third prize, i = 2, starts at 6 + 148 = 154, so its item 1001 lands at 156 and its
        // count 2 at 160. Amounts that are zero in the table are written as zero, which changes
        // nothing.
        r[at] = static_cast<uint8_t>(i);
        r[at + 1] = static_cast<uint8_t>(p.kind);
        put32(r, at + 2, p.props);
        put32(r, at + 6, p.count);
        put32(r, at + 10, p.helium);
        put32(r, at + 14, p.metal);
        put32(r, at + 34, p.gene);
        put32(r, at + 50, p.credits);
    }
    return r;
}

}  // namespace

// onGame() sends these records in this order after request 1017. Each id has its own case in
// loginTimeRecord(); one added here without a case would go out as a 12-byte blank. The list is a
// function-local static, so the returned reference stays valid.
const std::vector<int>& LoginScript::loginTimeIds() {
    static const std::vector<int> ids = {1007, 1026, 1065, 1214, 1203, 1382, 1436, 1514, 1319};
    return ids;
}

bool LoginScript::start() {
    return start(Options());
}

// Starts from the default Options and sets what an account with some history has; fields not named
// here keep their defaults. The bag flags decide what onGame() appends to the one bag record,
// while queueAtLogin and researchedDesigns add records 1314 and 3052 to the login burst.
LoginScript::Options LoginScript::playedAccount() {
    Options o;
    o.playerName = kPlayerName;
    o.allianceId = kPlayerAlliance;
    // With the guide done, record 1214 also carries stamina and free sweeps, and record 1026
    // reports the name as settled.
    o.guideProgress = kGuideDone;
    o.crystalBag = true;
    o.gemBag = true;
    o.credits = kPlayedCredits;
    o.badges = kPlayedBadges;
    o.honour = kPlayedHonour;
    o.supplyBag = true;
    o.cardBag = true;
    o.queueAtLogin = true;
    // The Lancer researched: the design its production order builds.
    o.researchedDesigns = {1001};
    o.lootWins = true;
    return o;
}

bool LoginScript::start(const Options& options) {
    // The options are stored before the handlers are installed, because the handlers read them on
    // the reader threads.
    m_options = options;
    // Both servers take a port chosen by the system, so several scripts can run side by side. When
    // the second one fails, stop() closes the first; for a server that is not running it returns
    // at once.
    if (!m_game.start(0) || !m_login.start(0)) {
        stop();
        return false;
    }
    m_login.setHandler([this](DevServer& s, const Record& r) { onLogin(s, r); });
    m_game.setHandler([this](DevServer& s, const Record& r) { onGame(s, r); });
    return true;
}

// DevServer::stop() joins the reader threads, so once both calls return no handler that captured
// this object is still running.
void LoginScript::stop() {
    m_login.stop();
    m_game.stop();
}

// Works on the copy that received() returns, so a client may go on sending meanwhile. The ids come
// in order of arrival, with duplicates kept.
std::vector<int> LoginScript::ids(const DevServer& server) {
    std::vector<int> out;
    for (const Record& r : server.received()) out.push_back(r.id);
    return out;
}

// Two requests are known: 1914 is answered with 1915, and 502 with 504, which tells the client
// where the game server is. Other ids get no answer but still show up in received().
void LoginScript::onLogin(DevServer& server, const Record& record) {
    if (record.id == 1914) {
        std::vector<uint8_t> r = blank(1915, 32);
        put32(r, 12, m_options.registered);
        put32(r, 16, m_options.gameServerId);
        // The code is cut to one byte, so 256 would arrive as 0.
        r[28] = static_cast<uint8_t>(m_options.loginErrCode);
        server.sendBytes(r);
    } else if (record.id == 502) {
        std::vector<uint8_t> r = blank(504, 76);
        // A value of 0 or more replaces the real port, so a test can send the client to a port
        // where the game server does not listen. A negative value names the port m_game was given
        // at start().
        const int port = m_options.gamePortNamed >= 0 ? m_options.gamePortNamed : m_game.port();
        put32(r, 4, port);
        put64(r, 8, 0x1000000000000001ULL);
        // The address field runs from 16 to 47 and the next text begins at 48, so 31 bytes keep a
        // closing zero.
        putText(r, 16, 31, m_options.gameAddress);
        putText(r, 48, 25, m_options.checkOut);
        server.sendBytes(r);
    }
}

// Builds one login-time record from the options and the current resources. Most cases are fixed
// sample data; 1214 is also sent again after a purchase or a trade, and 1319 also answers request
// 1318.
std::vector<uint8_t> LoginScript::loginTimeRecord(int id) const {
    switch (id) {
        case 1007: {
            std::vector<uint8_t> r = blank(1007, 181);
            put64(r, 4, kHomeId);
            put64(r, 12, static_cast<uint64_t>(m_options.allianceId));
            // Without an alliance the id field holds -1 and the job byte stays zero.
            if (m_options.allianceId != -1) r[28] = kLeaderJob;
            put32(r, 20, 60);                         // bag slots
            putText(r, 74, 31, m_options.playerName);
            put32(r, 177, 3);  // raids left
            r[138] = kPlayerHead;  // portrait "head_1"
            put32(r, 130, m_options.guideProgress);
            put32(r, 58, kLotteryPrice);  // a paid lucky draw
            put32(r, 110, m_options.badges);
            put32(r, 114, m_options.honour);
            r[126] = 0xEA;  // year 2026
            r[127] = 0x07;
            r[128] = 12;
            r[129] = 27;
            put32(r, 118, 36000);  // 10:00 on the server (a Sunday)
            return r;
        }
        case 1026: {
            // The name state: settled once the tutorial's naming guide (1)
            // is behind the player.
            std::vector<uint8_t> r = blank(1026, 8);
            put32(r, 4, m_options.guideProgress > kNamingGuide ? 1 : 0);
            return r;
        }
        case 1065:
            // A task list with no entries. The list with tasks comes from taskListRecord(), when
            // the client asks with 1064; both have the same 912 bytes.
            return blank(1065, 912);
        case 1214: {
            std::vector<uint8_t> r = blank(1214, 132);
            // The three resources are read at the time of the call, so the record sent after
            // request 1933 or 1089 already shows the new amounts.
            put32(r, 4, m_helium.load());  // helium-3
            put32(r, 8, m_metal.load());
            put32(r, 12, m_gold.load());
            put32(r, 16, m_options.credits);
            put32(r, 20, kPlayerLevel);
            put32(r, 84, m_options.badges);  // the role record takes both from here
            put32(r, 88, m_options.honour);
            put32(r, 104, 3);    // explore attempts
            put32(r, 112, 1800); // seconds to their refill
            put32(r, 76, 1);     // activity instances entered today
            put32(r, 96, 2);     // build queues: the two SysParam allows
            if (m_options.guideProgress >= kGuideDone) {
                // A returning player can fight and sweep its instances:
                // stamina for ten fights, three free sweeps left today.
                put32(r, 40, kPlayedSpMax);
                put32(r, 44, kPlayedSp);
                put32(r, 68, kPlayedFreeSweeps);
            }
            return r;
        }
        case 1203: {
            // Room for 200 rows of 12 bytes after a 20-byte start: 20 + 2400 = 2420. The rows
            // behind the last building stay zero and are not counted at offset 16.
            std::vector<uint8_t> r = blank(1203, 2420);
            put64(r, 4, kHomeId);  // the owner: the player's home planet
            // The city centre at level 1, one building of each of types 1 to 5
            // (the resource centre, type 4, at level 2 for its storage caps),
            // the technology centre at level 2, the ship factory at level 4, the
            // recycling station at level 1, the research centre at level 1 and
            // the black market at level 0.
            const int types[] = {0, 1, 2, 3, 4, 5, 9, 7, 32, 10, 11};
            const int levels[] = {1, 0, 0, 0, 2, 0, 2, 4, 1, 1, 0};
            const int count = static_cast<int>(sizeof(types) / sizeof(types[0]));
            // This counts the eleven buildings and the station, 12 in all; it is written again
            // below once the further buildings are known.
            put32(r, 16, count + 1);
            // types and levels are parallel arrays and the loop is bounded by types, so a new
            // building needs an entry in both. Indices start at 1, and the cell bytes at +4 and +6
            // stay zero for these rows.
            for (int i = 0; i < count; ++i) {
                const size_t at = 20 + 12 * static_cast<size_t>(i);
                r[at + 8] = static_cast<uint8_t>(i + 1);  // building index
                r[at + 10] = static_cast<uint8_t>(types[i]);
                r[at + 11] = static_cast<uint8_t>(levels[i]);
            }
            // The space station of the space port, at level 1 on cell (12, 12).
            const size_t station = 20 + 12 * static_cast<size_t>(count);
            r[station + 4] = 12;
            r[station + 6] = 12;
            r[station + 8] = static_cast<uint8_t>(count + 1);
            r[station + 10] = 13;
            r[station + 11] = 1;
            // Then the other buildings whose menu opens a screen: the alliance
            // centre, the merge centre, the salvage yard, the radar station and
            // the command post, each at level 0.
            const int more[] = {6, 8, 12, 14, 31};
            const int moreCount = static_cast<int>(sizeof(more) / sizeof(more[0]));
            for (int i = 0; i < moreCount; ++i) {
                const size_t at = station + 12 * static_cast<size_t>(i + 1);
                // The indices go on after the station's: count + 2 + i gives 13 to 17. The level
                // byte at +11 is left at zero.
                r[at + 8] = static_cast<uint8_t>(count + 2 + i);
                r[at + 10] = static_cast<uint8_t>(more[i]);
            }
            // Replaces the 12 written above with the final total: 11 buildings, the station and 5
            // more make 17. Too small a count would hide the last rows from a client that reads by
            // it.
            put32(r, 16, count + 1 + moreCount);
            return r;
        }
        case 1382: {
            // The two fleets at home, as the space port parks them, and Deneb's
            // fleet away at the alliance's resource star.
            std::vector<uint8_t> fleets = homeFleetEntries();
            // The cell is (0, 0) because this fleet is not parked at the home port; the star's own
            // fleet list in answerSpacePort() gives it a real cell.
            const std::vector<uint8_t> away = awayFleetEntry(0, 0);
            fleets.insert(fleets.end(), away.begin(), away.end());
            std::vector<uint8_t> r = blank(1382, 10 + fleets.size());
            // A fleet entry has 50 bytes, so 150 bytes of entries give a count of 3 in a record of
            // 160 bytes.
            r[4] = static_cast<uint8_t>(fleets.size() / 50);
            std::memcpy(r.data() + 10, fleets.data(), fleets.size());
            return r;
        }
        case 1514: {
            // Vega (card 31, blue) leads the home fleet 8101 and Rigel (card 32,
            // purple) the home fleet 8102; Deneb (card 33, card level 2) leads
            // the fleet away from home; Nova (card 30, grey) leads none, the
            // one the fleet chooser offers. The fleet records (1382, 1372) agree.
            struct Idle {
                const char* name;
                int64_t id;
                int card, level, type;
                int64_t fleet;
                int cardLevel;
            };
            // gemDetailRecord() repeats card, level, type, card level and fleet for the same four
            // commanders, and the fleet record 1372 repeats ids and names. A change here has to be
            // made there too, or the client sees two versions of one commander.
            const Idle idle[] = {{"Vega", 7001, 31, 12, 2, kHomeFleets[0], 0},
                                 {"Rigel", 7002, 32, 6, 3, kHomeFleets[1], 0},
                                 {"Deneb", 7003, 33, 20, 4, kAwayFleet, 2},
                                 {"Nova", kIdleCommander, 30, 8, 1, -1, 0}};
            const size_t count = sizeof(idle) / sizeof(idle[0]);
            // Four rows of 73 bytes after a 16-byte start make 308 bytes.
            std::vector<uint8_t> r = blank(1514, 16 + 73 * count);
            put32(r, 4, static_cast<int64_t>(count));
            for (size_t i = 0; i < count; ++i) {
                const size_t at = 16 + 73 * i;
                // The name is copied at its full length, so it has to stay under 32 bytes: the
                // field at +32 follows directly, and the zero before it ends the text.
                std::memcpy(r.data() + at, idle[i].name, std::strlen(idle[i].name));
                put64(r, at + 32, static_cast<uint64_t>(-1));  // an ordinary summary: listed
                put64(r, at + 40, static_cast<uint64_t>(idle[i].id));
                put64(r, at + 48, static_cast<uint64_t>(idle[i].fleet));
                r[at + 64] = static_cast<uint8_t>(idle[i].cardLevel);
                // Card and level are single numbers from the table; the card is split over two
                // bytes so that ids above 255 fit.
                r[at + 60] = static_cast<uint8_t>(idle[i].card & 0xFF);
                r[at + 61] = static_cast<uint8_t>(idle[i].card >> 8);
                r[at + 62] = static_cast<uint8_t>(idle[i].level);
                r[at + 63] = static_cast<uint8_t>(idle[i].type);
            }
            return r;
        }
        case 1319: {
            // The home stock: ships of the three sample designs, in no fleet.
            const int64_t designs[][2] = {{1001, 40}, {1002, 25}, {1003, 12}};
            const size_t count = sizeof(designs) / sizeof(designs[0]);
            std::vector<uint8_t> r = blank(1319, 8 + 12 * count);
            r[4] = static_cast<uint8_t>(count);
            for (size_t i = 0; i < count; ++i) {
                // A row is an 8-byte design id and a 4-byte count. The second row starts at 20,
                // with 1002 there and 25 at 28.
                put64(r, 8 + 12 * i, static_cast<uint64_t>(designs[i][0]));
                put32(r, 16 + 12 * i, designs[i][1]);
            }
            return r;
        }
        case 1436: {
            // Progress: normal instances 11 to 17 passed with stars, 18 tried,
            // restricted 301 to 303 passed (each opens the one after it in the
            // table); the instance map opens on its second page.
            const int entries[][4] = {{11, 3, 1, 3}, {12, 3, 1, 3}, {13, 3, 1, 2}, {14, 3, 1, 3},
                                      {15, 3, 1, 1}, {16, 3, 1, 2}, {17, 3, 1, 3}, {18, 3, 0, 0},
                                      {301, 6, 1, 3}, {302, 6, 1, 3}, {303, 6, 1, 2}};
            const size_t count = sizeof(entries) / sizeof(entries[0]);
            // Eleven rows of 28 bytes after a 9-byte start make 317 bytes. The table fills the
            // first 16 bytes of a row, and the other 12 stay zero.
            std::vector<uint8_t> r = blank(1436, 9 + 28 * count);
            r[4] = 1;  // the last part
            put32(r, 5, static_cast<int64_t>(count));
            for (size_t i = 0; i < count; ++i) {
                const size_t at = 9 + 28 * i;
                for (size_t f = 0; f < 4; ++f) put32(r, at + 4 * f, entries[i][f]);
            }
            return r;
        }
        default:
            // An id without a case still gets a well-formed record: a head with that id and eight
            // zero bytes.
            return blank(id, 12);
    }
}

std::vector<uint8_t> LoginScript::lotteryListRecord(int round) {
    // Per entry: class, then the box fields set (byte offset in the box, amount).
    struct Prize {
        int cls;
        int propsId;
        int count;
        int field;   // -1 none
        int amount;
        int commander;
        uint32_t flags;
    };
    // The first four entries have class 7 and the other eight class 6. The rotation below counts
    // on this split, because it starts at index 4.
    static const Prize kPrizes[kLotteryEntries] = {
        {7, 903, 2, -1, 0, -1, 0},  {7, -1, 0, 48, 100, -1, 0},   {7, -1, 0, -1, 0, 61, 0},
        {7, -1, 0, 12, 20000, -1, 1}, {6, -1, 0, 16, 5000, -1, 0}, {6, -1, 0, 8, 3000, -1, 0},
        {6, -1, 0, 12, 3000, -1, 0}, {6, -1, 0, 24, 20, -1, 0},   {6, -1, 0, 32, 15, -1, 0},
        {6, -1, 0, 40, 5, -1, 0},    {6, 905, 3, -1, 0, -1, 0},   {6, -1, 0, 48, 20, -1, 0},
    };
    // The record has room for 20 rows of 74 bytes after a 6-byte start, 1486 bytes in all. Twelve
    // are filled and counted in byte 4; the rest stay zero.
    std::vector<uint8_t> r = blank(1644, 1486);
    r[4] = kLotteryEntries;
    for (int i = 0; i < kLotteryEntries; ++i) {
        // A refresh turns the ordinary prizes round by one place.
        const int from = kPrizes[i].cls == 7 ? i : 4 + (i - 4 + round) % (kLotteryEntries - 4);
        const Prize& p = kPrizes[from];
        const size_t at = 6 + 74 * static_cast<size_t>(i);
        r[at] = static_cast<uint8_t>(i);
        r[at + 1] = static_cast<uint8_t>(p.cls);
        // The box begins two bytes into the row, after the place and the class. For the second
        // prize the row starts at 80 and the box at 82, so its amount of 100 at box offset 48
        // lands at 130.
        const size_t box = at + 2;
        put32(r, box, p.propsId);
        put32(r, box + 4, p.count);
        // A field of -1 means the prize is an item or a commander and has no amount to write; used
        // as an offset it would point outside the box.
        if (p.field >= 0) put32(r, box + static_cast<size_t>(p.field), p.amount);
        put32(r, box + 44, p.commander);
        put32(r, box + 68, p.flags);
    }
    return r;
}

// Type 0 is the free draw, 1 a single draw and 2 a draw of ten. The counter belongs to the caller,
// which passes m_freeDraws, so free draws add up over the session.
std::vector<uint8_t> LoginScript::lotteryDrawRecord(int type, std::atomic<int>& freeUsed) {
    // Sized for the largest draw: 20 bytes and ten rows of 12 make 140. A single draw fills one
    // row and leaves the rest zero.
    std::vector<uint8_t> r = blank(1083, 140);
    // Refused before the counter is touched, so an unknown type does not use up a free draw.
    if (type < 0 || type > 2) {
        put32(r, 4, 1);  // refused
        return r;
    }
    if (type == 0) ++freeUsed;
    const int count = type == 2 ? 10 : 1;
    put32(r, 8, freeUsed.load());
    // Only the free draw starts a cool-down; a paid one reports zero seconds.
    put32(r, 12, type == 0 ? kLotteryCoolDown : 0);
    put32(r, 16, count);
    for (int i = 0; i < count; ++i) {
        // Prize i of a draw is entry (3 + 5 i) mod 12 of the list, box row 70.
        const int entry = (3 + 5 * i) % kLotteryEntries;
        // The entry number is written twice, as the first and the third field of the row, with the
        // box id between them.
        put32(r, 20 + 12 * static_cast<size_t>(i), entry);
        put32(r, 24 + 12 * static_cast<size_t>(i), kLotteryBox);
        put32(r, 28 + 12 * static_cast<size_t>(i), entry);
    }
    return r;
}

std::vector<uint8_t> LoginScript::shopListRecord(int refreshSecs) {
    std::vector<uint8_t> r = blank(1043, 39);
    r[4] = static_cast<uint8_t>(kShopGoods);
    put32(r, 5, refreshSecs);
    // A speed-up pack, the Nova card, 50K metal for money and 10K money for credits.
    static const int kGoods[kShopGoods] = {100, 101, 106, 103};
    // Rows are 5 bytes apart, the goods id filling the first four: the ids stand at 9, 14, 19 and
    // 24, and the fifth byte stays zero.
    for (int i = 0; i < kShopGoods; ++i) put32(r, 9 + 5 * static_cast<size_t>(i), kGoods[i]);
    return r;
}

std::vector<uint8_t> LoginScript::mailListRecord() {
    // Three mails in one page: two from players, one system mail with goods;
    // then a report of each side.
    constexpr size_t kHeader = 322;
    // Five rows of 322 bytes after a 12-byte start: 1622 bytes. The three mails take rows 0 to 2
    // and the two reports rows 3 and 4.
    std::vector<uint8_t> r = blank(1609, 12 + 5 * kHeader);
    r[4] = 5;  // entries
    r[6] = 5;  // total
    put32(r, 8, -1);
    struct Mail {
        const char* account;
        const char* sender;
        int64_t time;
        int64_t guid;
        int64_t id;
        int kind;
        int goods;
        const char* alliance;
        int flag;  // the alliance's emblem
        int head;  // the sender's portrait
    };
    // The two friends as their profiles have them: Orion in no alliance,
    // Lyra in Lyra Guard; guids, portraits and emblems the same.
    const Mail mails[] = {{"orion", "Orion", 1798000000, kFirstFriend, 501, 0, 0, "", 0, 1},
                          {"", "", 1798003600, 0, 502, 2, 1, "", 0, 0},
                          {"lyra", "Lyra", 1797990000, kFirstFriend + 1, 503, 0, 0, "Lyra Guard", 7, 2}};
    for (size_t i = 0; i < 3; ++i) {
        const Mail& m = mails[i];
        const size_t at = 12 + i * kHeader;
        putText(r, at, 31, m.account);
        putText(r, at + 32, 31, m.sender);
        put64(r, at + 64, static_cast<uint64_t>(m.time));
        put64(r, at + 80, static_cast<uint64_t>(m.guid));
        put64(r, at + 88, static_cast<uint64_t>(m.id));
        r[at + 104] = static_cast<uint8_t>(m.kind);
        put32(r, at + 108, m.goods);
        put32(r, at + 112, m.head);
        putText(r, at + 124, 31, m.alliance);
        put32(r, at + 156, m.flag);
        // The attached goods, item 1001 twice, are the same as in the mail's body; the two player
        // mails leave these bytes zero.
        if (m.goods > 0) {
            put64(r, at + 161, 1001);  // a metal crate
            put32(r, at + 161 + 8, 2);
        }
    }
    struct Report {
        const char* opponent;
        int64_t time;
        int64_t id;
        int side;
        int head;  // the opponent's portrait
    };
    const Report reports[] = {{"Vesper", 1798001000, kAttackReport, 1, 2},
                              {"Kestrel", 1798002000, kDefendReport, 2, 6}};
    for (size_t i = 0; i < 2; ++i) {
        const Report& m = reports[i];
        // Reports come after the three mails, so the first one starts at 12 + 3 * 322 = 978.
        const size_t at = 12 + (3 + i) * kHeader;
        putText(r, at, 31, "report");
        putText(r, at + 32, 31, m.opponent);
        put64(r, at + 64, static_cast<uint64_t>(m.time));
        // A report has no sending player, hence -1 where a mail has its sender's guid.
        put64(r, at + 80, static_cast<uint64_t>(-1));
        put64(r, at + 88, static_cast<uint64_t>(m.id));
        r[at + 104] = 1;  // battle report
        put32(r, at + 112, m.head);
        // The side is the last byte of the 322-byte row: 1 for the report of the player's attack
        // and 2 for the defence.
        r[at + 321] = static_cast<uint8_t>(m.side);
    }
    return r;
}

std::vector<uint8_t> LoginScript::fightResultRecord(int64_t reportId) {
    // A won player-against-player fight: the attacker at 3112, the defender
    // at 3200, some loot, two kinds of lost ships on each side and two stars.
    std::vector<uint8_t> r = blank(1415, 3399);
    // Any id but kAttackReport gives the defence version. onGame() asks for the two report ids
    // only.
    const bool attack = reportId == kAttackReport;
    r[14] = attack ? 1 : 0;  // the attacker won when the player attacked
    put32(r, 16, 40);        // attacker's ships, lost
    put32(r, 20, 10);
    put32(r, 24, 50);  // defender's ships, lost
    put32(r, 28, 20);
    put64(r, 2472, static_cast<uint64_t>(-1));
    // The loot has the player's sign: the same amounts are won in the attack and lost in the
    // defence.
    put32(r, 2484, attack ? 12500 : -12500);  // metal
    put32(r, 2488, attack ? 800 : -800);      // He3
    put32(r, 2492, attack ? 3000 : -3000);    // money
    put32(r, 2496, attack ? 12 : -12);        // cup points
    // The lost ships of the attacker are listed at 2912 and those of the defender at 2972, so the
    // opponent's list changes place with the player's role. The sums match the lost counts above:
    // 12 + 8 = 20 for a defender and 6 + 4 = 10 for an attacker.
    const size_t losses = attack ? 2972 : 2912;  // the opponent's, as many as its lost count says
    put32(r, losses, attack ? 12 : 6);
    // A loss row is six bytes, a 4-byte number of ships and a 2-byte hull, so the second row
    // starts at +6.
    r[losses + 4] = 3;
    put32(r, losses + 6, attack ? 8 : 4);
    r[losses + 6 + 4] = 9;
    // The player's own side: Lancer hulls, as many as its lost count says.
    const size_t own = attack ? 2912 : 2972;
    // The player's sums follow the same rule: 7 + 3 = 10 as attacker and 14 + 6 = 20 as defender.
    put32(r, own, attack ? 7 : 14);
    // The hull id goes in as two bytes, low one first: 1101 is 0x044D, so 4D and then 04.
    r[own + 4] = 1101 & 0xFF;
    r[own + 5] = 1101 >> 8;
    put32(r, own + 6, attack ? 3 : 6);
    r[own + 6 + 4] = 1102 & 0xFF;
    r[own + 6 + 5] = 1102 >> 8;
    // Ten item rows of 8 bytes fill 3032 to 3111, right up to the attacker's block at 3112. Left
    // at zero they would name item 0.
    for (size_t i = 0; i < 10; ++i) put32(r, 3032 + 8 * i, -1);  // no items won
    // The played account fights as itself: its level, portrait and alliance.
    const int64_t self = static_cast<int64_t>(Options{}.guid);
    // Writes one side's block: guid, alliance id, a fixed 21, portrait, name and alliance name. A
    // block has 88 bytes, so the attacker at 3112 and the defender at 3200 end just before the
    // flag at 3288.
    auto side = [&r](size_t at, int64_t guid, const char* name, int64_t allianceId, int icon, const char* alliance) {
        put64(r, at, static_cast<uint64_t>(guid));
        put64(r, at + 8, static_cast<uint64_t>(allianceId));
        put32(r, at + 16, 21);
        put32(r, at + 20, icon);
        putText(r, at + 24, 31, name);
        putText(r, at + 56, 31, alliance);
    };
    auto selfSide = [&](size_t at) { side(at, self, kPlayerName, kPlayerAlliance, 3, kAllianceName); };
    // The attacker's block comes first whoever the player is, so the two calls swap places between
    // attack and defence.
    if (attack) {
        selfSide(3112);
        side(3200, 889, "Vesper", 77, 2, "Red Comet");
    } else {
        side(3112, 888, "Kestrel", 77, 2, "Red Comet");
        selfSide(3200);
    }
    // One kill row per side: the side's player and the other side's losses.
    auto kills = [&r](size_t at, int64_t guid, int level, int head, int shotDown, const char* name,
                      const char* alliance) {
        // A kill row starts with -1 and then the guid; the two rows stand at 32 and 892, attacker
        // first as with the blocks above.
        put64(r, at, static_cast<uint64_t>(-1));
        put64(r, at + 8, static_cast<uint64_t>(guid));
        r[at + 16] = static_cast<uint8_t>(level);
        r[at + 17] = static_cast<uint8_t>(head);
        put32(r, at + 18, shotDown);
        putText(r, at + 22, 31, name);
        putText(r, at + 54, 31, alliance);
    };
    // Each side's one player shot down all the other side lost.
    if (attack) {
        // The shot-down figures mirror the losses: the attacker shot down the defender's 20 ships
        // and the defender the attacker's 10, in both versions.
        kills(32, self, kPlayerLevel, kPlayerHead, 20, kPlayerName, kAllianceName);
        kills(892, 889, 20, 2, 10, "Vesper", "Red Comet");
    } else {
        kills(32, 888, 20, 1, 20, "Kestrel", "Red Comet");
        kills(892, self, kPlayerLevel, kPlayerHead, 10, kPlayerName, kAllianceName);
    }
    r[3288] = 0;  // player against player
    r[3289] = attack ? 1 : 0;
    r[3290] = 2;
    put64(r, 3291, static_cast<uint64_t>(reportId));
    return r;
}

std::vector<uint8_t> LoginScript::mailBodyRecord(int64_t mailId) {
    // The text has 256 bytes from 16, which ends where the attached goods begin at 272.
    std::vector<uint8_t> r = blank(1612, 432);
    put64(r, 4, static_cast<uint64_t>(mailId));
    // Mail 502 is the system mail of the list; another id gets the player text and no goods.
    putText(r, 16, 255, mailId == 502 ? "Your supplies have arrived." : "See you at the gate.");
    if (mailId == 502) {
        put32(r, 12, 1);
        put64(r, 272, 1001);
        put32(r, 272 + 8, 2);
    }
    return r;
}

// The home base's requests: storage caps, storage query, collect, create or
// upgrade, speed-up and cancel, the alliance building upgrade and the
// alliance record, each with a plausible answer.
void LoginScript::answerBuilding(DevServer& server, const Record& record) {
    // Reads a field of the request, or 0 when the request is too short to hold it, so a cut-off
    // record gets a plain answer instead of a read past its end. The bytes are taken in host
    // order, which agrees with the wire on a little-endian machine.
    auto read32 = [&](size_t at) {
        int32_t v = 0;
        if (record.bytes.size() >= at + 4) std::memcpy(&v, record.bytes.data() + at, 4);
        return v;
    };
    switch (record.id) {
        case 1236: {
            std::vector<uint8_t> r = blank(1237, 32);
            for (size_t at : {8, 16, 24}) put32(r, at, 100000);
            server.sendBytes(r);
            break;
        }
        case 1242: {
            const int index = read32(4);
            // The building type follows the 4-byte index, so it is there from nine bytes on; a
            // shorter request counts as type 0.
            const uint8_t type = record.bytes.size() >= 9 ? record.bytes[8] : 0;
            std::vector<uint8_t> r = blank(1243, 45);
            put32(r, 4, index);
            if (type >= 1 && type <= 3) {
                // One group of three numbers per type: type 2 starts at 9 + 12 = 21, with
                // production at 21, capacity at 25 and the held amount at 29. The third group ends
                // at 45, the record's length. For other types the figures stay zero.
                const size_t group = 9 + 12 * static_cast<size_t>(type - 1);
                put32(r, group, 3600);       // an hour's production
                put32(r, group + 4, 5000);   // capacity
                put32(r, group + 8, 400);    // held now
            }
            server.sendBytes(r);
            break;
        }
        case 1226: {
            // An alliance building upgraded: its index and the wealth left.
            std::vector<uint8_t> r = blank(1227, 20);
            put32(r, 12, read32(12));
            // Worked out from the constant and not kept, so repeated upgrades report the same
            // remaining wealth.
            put32(r, 16, kAllianceWealth - 500);
            server.sendBytes(r);
            break;
        }
        case 1556: {
            // onGame() tries answerAlliance() first, and that takes 1556 for a player with an
            // alliance. This case is left for one who started without, and shows the alliance that
            // createAnswerRecord() has just founded, under the same id.
            std::vector<uint8_t> r = blank(1557, 711);
            put64(r, 4, static_cast<uint64_t>(kFoundedAlliance));
            putText(r, 28, 31, kAllianceName);
            put32(r, 616, kAllianceWealth);
            r[624] = 1;   // members
            r[625] = 20;  // capacity
            r[627] = 1;   // level
            put64(r, 673, static_cast<uint64_t>(-1));  // no pirate fight
            server.sendBytes(r);
            break;
        }
        case 1232: {
            std::vector<uint8_t> r = blank(1233, 20);
            // The collected 400 equals the amount that 1243 reports as held. The building index
            // comes back at 16.
            put32(r, 4, 400);
            put32(r, 16, read32(4));
            server.sendBytes(r);
            break;
        }
        case 1200: {
            std::vector<uint8_t> r = blank(1201, 20);
            // A negative index asks for a new building and any other for an upgrade. New ones get
            // 101, 102 and so on, clear of the 1 to 17 of the login record; an upgrade keeps its
            // index.
            const int index = read32(8);
            put32(r, 4, read32(4));
            put32(r, 8, index < 0 ? -1 : 0);
            put32(r, 12, index < 0 ? 100 + static_cast<int>(++m_created) : index);
            // The build time in seconds. The speed-up answer 1223 takes off the same 60, so the
            // two have to change together.
            put32(r, 16, 60);
            server.sendBytes(r);
            break;
        }
        case 1222: {
            // Sped up: the whole build time of 1201 is taken off.
            std::vector<uint8_t> r = blank(1223, 16);
            put32(r, 4, read32(4));
            put32(r, 12, 60);
            server.sendBytes(r);
            break;
        }
        case 1205: {
            std::vector<uint8_t> r = blank(1206, 21);
            put32(r, 4, read32(4));
            r[20] = 1;
            server.sendBytes(r);
            break;
        }
        default:
            // Reached last in the chain, so an id that no method knows ends here without an
            // answer.
            break;
    }
}

// The layout that the other chat builders share: sender name at 52, receiver name at 116 and text
// at 180, the text filling the last 256 of 436 bytes.
std::vector<uint8_t> LoginScript::chatLineRecord() {
    std::vector<uint8_t> r = blank(1600, 436);
    put64(r, 4, 9001);   // sender's id
    put64(r, 20, 9001);  // sender's guid
    r[36] = 0;           // world channel
    put32(r, 40, -1);    // no linked item
    put64(r, 44, static_cast<uint64_t>(-1));
    putText(r, 52, 63, kChatSender);
    putText(r, 180, 255, kChatText);
    return r;
}

// Gives five lines in a fixed order: two in the world channel, one each in the sector and alliance
// channels, and a private one to `to`, the player's guid.
std::vector<std::vector<uint8_t>> LoginScript::chatHistoryRecords(uint64_t to) {
    std::vector<std::vector<uint8_t>> lines;
    const char* world[] = {"Fleet assembling at the gate", "Anyone trading He3?"};
    for (const char* text : world) {
        std::vector<uint8_t> r = chatLineRecord();
        // putText() does not clear what it writes over, so the copied text is wiped first; a
        // shorter line would otherwise end in the remains of the longer one.
        std::fill(r.begin() + 180, r.begin() + 436, 0);  // no tail of the first line's text
        putText(r, 180, 255, text);
        lines.push_back(r);
    }
    // A channel line from a player: sender guid, channel, name, text.
    auto channelLine = [](uint64_t from, uint8_t channel, const char* name, const char* text) {
        // Fills the fields that chatLineRecord() fills, but for a sender, channel and text of the
        // caller's choice. The guid goes in at 4 and again at 20.
        std::vector<uint8_t> line = blank(1600, 436);
        put64(line, 4, from);
        put64(line, 20, from);
        line[36] = channel;
        put32(line, 40, -1);
        put64(line, 44, static_cast<uint64_t>(-1));
        putText(line, 52, 63, name);
        putText(line, 180, 255, text);
        return line;
    };
    // The sector channel (1): Castor, a player the friend search suggests.
    lines.push_back(channelLine(static_cast<uint64_t>(kFirstSuggested + 1), 1, "Castor",
                                "Raiders seen near the sector gate."));
    // The alliance channel (2): Wingmate, whose port the pirates attack.
    lines.push_back(channelLine(to + 1, 2, "Wingmate", "Pirates at my port, send fleets!"));
    std::vector<uint8_t> r = blank(1600, 436);
    put64(r, 4, static_cast<uint64_t>(kWhisperSenderGuid));
    // A private line also names its receiver, at 12 and at 28; the channel lines leave both at
    // zero.
    put64(r, 12, to);
    put64(r, 20, static_cast<uint64_t>(kWhisperSenderGuid));
    put64(r, 28, to);
    r[36] = 3;  // private
    put32(r, 40, -1);
    put64(r, 44, static_cast<uint64_t>(-1));
    putText(r, 52, 63, kWhisperSender);
    putText(r, 116, 63, "Commander");
    putText(r, 180, 255, "Meet me at the wormhole.");
    lines.push_back(r);
    return lines;
}

std::vector<uint8_t> LoginScript::chatEchoRecord(const std::vector<uint8_t>& post, uint64_t sender) {
    // Copies the post with its head, so the echo keeps the id 1600 and the size field the client
    // wrote. The post needs at least 436 bytes, which onGame() checks before it calls.
    std::vector<uint8_t> r(post.begin(), post.begin() + 436);
    // The client's own line comes back under the player's guid, whatever the post had in that
    // field.
    put64(r, 20, sender);
    return r;
}

std::vector<uint8_t> LoginScript::chatResultRecord(int32_t result) {
    std::vector<uint8_t> r = blank(1627, 16);
    put32(r, 4, static_cast<uint32_t>(result));
    return r;
}

std::vector<uint8_t> LoginScript::addFriendResultRecord(int32_t result) {
    std::vector<uint8_t> r = blank(1602, 8);
    put32(r, 4, static_cast<uint32_t>(result));
    return r;
}

// Room for 80 rows of 11 bytes after a 32-byte start: 32 + 880 = 912. Byte 4 holds the number of
// rows in use.
std::vector<uint8_t> LoginScript::taskListRecord() {
    std::vector<uint8_t> r = blank(1065, 912);
    struct Task {
        int16_t id;
        int32_t progress;
        uint8_t kind, finished, rewarded;
    };
    // 201 clears instance 12, which the account has passed (1436): done, its
    // reward waits as 205's does.
    const Task tasks[] = {{201, 1, 0, 1, 0}, {205, 1, 0, 1, 0}, {501, 1, 2, 0, 0}, {502, 5, 2, 1, 0},
                          {503, 0, 2, 0, 0}, {504, 1, 2, 0, 0}, {505, 0, 2, 0, 0},
                          {534, 3, 1, 0, 0}};  // side quest: 3 of its first level's 10 lucky draws
    const int count = static_cast<int>(sizeof(tasks) / sizeof(tasks[0]));
    r[4] = static_cast<uint8_t>(count);  // no chest taken yet
    for (int i = 0; i < count; ++i) {
        const size_t at = 32 + 11 * static_cast<size_t>(i);
        // The id takes two bytes, so the progress that follows sits at the odd offset +2 of an
        // 11-byte row; 501 is written as F5 01.
        r[at] = static_cast<uint8_t>(tasks[i].id & 0xFF);
        r[at + 1] = static_cast<uint8_t>(tasks[i].id >> 8);
        put32(r, at + 2, static_cast<uint32_t>(tasks[i].progress));
        r[at + 6] = tasks[i].kind;
        r[at + 8] = tasks[i].finished;
        r[at + 9] = tasks[i].rewarded;
        // The byte at +7 is left at zero, between the kind and the finished flag.
        r[at + 10] = 1;  // accepted
    }
    return r;
}

// Writes the answer for an unknown player first and then overwrites it for a known profile or for
// the player. `self` below zero switches the player's branch off.
std::vector<uint8_t> LoginScript::userInfoRecord(int64_t guid, int64_t self, int64_t allianceId) {
    // The friends, the players asking and suggested, and Nova, as the friend
    // and chat records name them; the player; anyone else is a Pilot.
    struct Profile {
        int64_t guid;
        const char* name;
        int level;
        int32_t power;
        int64_t offline;  // seconds since last online
        const char* alliance;
        int64_t allianceId;
        int emblem;
        int portrait;
    };
    // The names, levels and portraits of the asking and suggested players repeat those in
    // kRequesters and kSuggested, and the friends' names those of friendListRecord(). They have to
    // change together for the client to see one consistent player.
    static const Profile kProfiles[] = {
        {kFirstFriend, "Orion", 12, 15400, 0, "", -1, 0, 1},
        {kFirstFriend + 1, "Lyra", 18, 22800, 7200, "Lyra Guard", kFirstAlliance + 1, 7, 2},
        {kFirstFriend + 2, "Vega", 9, 8100, 90000, "", -1, 0, 3},
        {kFirstRequester, "Altair", 12, 14100, 600, "", -1, 0, 2},
        {kFirstRequester + 1, "Deneb", 20, 26500, 3600, "", -1, 0, 3},
        {kFirstSuggested, "Mira", 8, 7600, 0, "", -1, 0, 1},
        {kFirstSuggested + 1, "Castor", 15, 18900, 1800, "", -1, 0, 4},
        {kFirstSuggested + 2, "Pollux", 22, 30200, 0, "Orion Pact", kFirstAlliance, 3, 5},
        {kWhisperSenderGuid, kWhisperSender, 16, 20500, 0, "", -1, 0, 3},
    };
    // Points into the static table, so the profile's place can be worked out below by subtracting
    // the table's start.
    const Profile* known = nullptr;
    for (const Profile& p : kProfiles)
        if (p.guid == guid) known = &p;
    std::vector<uint8_t> r = blank(1624, 184);
    put64(r, 4, static_cast<uint64_t>(guid));
    putText(r, 20, 31, known ? known->name : "Pilot");
    put64(r, 104, static_cast<uint64_t>(guid + 1000));
    put64(r, 120, static_cast<uint64_t>(int64_t{-1}));  // no alliance
    r[168] = 3;  // portrait "head_3"
    if (known) {
        putText(r, 52, 31, known->alliance);
        // The level is sent one lower than shown: Orion's 12 goes out as 11.
        r[114] = static_cast<uint8_t>(known->level - 1);
        put64(r, 120, static_cast<uint64_t>(known->allianceId));
        put64(r, 170, static_cast<uint64_t>(known->offline));
        put32(r, 179, known->power);
        r[168] = static_cast<uint8_t>(known->portrait);
        r[183] = static_cast<uint8_t>(known->emblem);
        // The viewer's figures: ranking, sector, wins, league and cups.
        put32(r, 84, static_cast<uint32_t>(known - kProfiles) + 40);
        r[112] = static_cast<uint8_t>(known->level % 9);
        put32(r, 116, static_cast<uint32_t>(known->level * 7 - 1));
        r[115] = static_cast<uint8_t>(known->level / 5);
        r[113] = static_cast<uint8_t>(known->level * 3);
    } else if (self >= 0 && guid == self) {
        putText(r, 20, 31, kPlayerName);
        r[114] = kPlayerLevel;  // level - 1, as the resources record gives it
        r[168] = kPlayerHead;
        put64(r, 104, static_cast<uint64_t>(kHomeId));
        // An alliance id of -1 fails this test and leaves the "no alliance" value written at the
        // start.
        if (allianceId > 0) {
            putText(r, 52, 31, kAllianceName);
            put64(r, 120, static_cast<uint64_t>(allianceId));
            r[183] = 3;  // the alliance's flag
        }
    }
    return r;
}

// The player's own information, taken from the running options, so a test's own name, guid and
// alliance appear in it. onGame() chooses it over userInfoRecord() when the guid asked for is the
// player's.
std::vector<uint8_t> LoginScript::ownUserInfoRecord() const {
    std::vector<uint8_t> r = blank(1624, 184);
    put64(r, 4, m_options.guid);
    putText(r, 20, 31, m_options.playerName);
    // Without an alliance the name stays empty and the id field below gets -1.
    if (m_options.allianceId != -1) putText(r, 52, 31, kAllianceName);
    put64(r, 104, static_cast<uint64_t>(kHomeId));
    r[114] = static_cast<uint8_t>(kPlayerLevel);
    put64(r, 120, static_cast<uint64_t>(m_options.allianceId));
    r[168] = static_cast<uint8_t>(kPlayerHead);
    return r;
}

namespace {
// The position in kAlliances is part of the data: entry i has the id kFirstAlliance + i and the
// join threshold 100 * i.
struct Alliance {
    const char* name;
    int joinType;
    int flag;
    int level;
    int members;
};
// recommendationRecord() and proclaimRecord() go through this table by index, while the ranking
// and the star list take Lyra Guard as entry 1. Reordering the rows would therefore change what
// those records say.
const Alliance kAlliances[] = {
    {"Orion Pact", 2, 3, 2, 18}, {"Lyra Guard", 1, 7, 3, 25}, {"Vega Wing", 0, 11, 1, 9}};
// The player's alliance's efficiency total: level 2's own 2 (Corps
// "Efficiency") and its three held stars' 6, 5 and 9 (StarLevel "Affect" of
// their type and level, as the star list 1581 has them).
constexpr int kOwnEfficiency = 2 + 6 + 5 + 9;
}  // namespace

std::vector<uint8_t> LoginScript::recommendationRecord() {
    constexpr size_t kEntry = 141;
    constexpr int kCount = 3;
    // Three rows of 141 bytes after an 8-byte start: 431 bytes.
    std::vector<uint8_t> r = blank(1661, 8 + kCount * kEntry);
    put32(r, 4, kCount);
    for (int i = 0; i < kCount; ++i) {
        const Alliance& a = kAlliances[i];
        const size_t at = 8 + static_cast<size_t>(i) * kEntry;
        putText(r, at, 31, a.name);
        put64(r, at + 32, static_cast<uint64_t>(kFirstAlliance + i));
        put32(r, at + 40, i);                             // rank
        // The ranking values fall with the place: 9000, 8000 and 7000.
        put32(r, at + 44, 9000 - 1000 * i);               // ranking value
        r[at + 128] = static_cast<uint8_t>(a.level * 2);  // efficiency total
        r[at + 130] = static_cast<uint8_t>(a.flag);
        r[at + 131] = static_cast<uint8_t>(a.level);
        r[at + 132] = static_cast<uint8_t>(i);  // resource stars held
        r[at + 133] = static_cast<uint8_t>(a.members);
        // Capacity grows by 5 with each level above the first: Lyra Guard at level 3 has 20 + 5 *
        // 2 = 30 places.
        r[at + 134] = static_cast<uint8_t>(20 + 5 * (a.level - 1));
        r[at + 136] = static_cast<uint8_t>(a.joinType);
        put32(r, at + 137, 100 * i);  // join threshold
    }
    return r;
}

// Turns the id back into a table index. kFirstAlliance + 1 gives index 1: Lyra Guard, level 3,
// capacity 30 and threshold 100, as in the recommendation.
std::vector<uint8_t> LoginScript::proclaimRecord(int64_t allianceId) {
    std::vector<uint8_t> r = blank(1553, 377);
    put64(r, 4, static_cast<uint64_t>(allianceId));
    const int64_t index = allianceId - kFirstAlliance;
    const bool known = index >= 0 && index < 3;
    // An id outside the table gets a made-up alliance of level 1 without members, so the client
    // still receives a complete record.
    const Alliance a = known ? kAlliances[index] : Alliance{"Unknown", 0, 0, 1, 0};
    put64(r, 20, static_cast<uint64_t>(allianceId));  // shown as its number
    putText(r, 68, 255, std::string("Welcome to ") + a.name + ".");
    put32(r, 329, known ? 100 * index : 0);  // the join threshold, as the ranking has it
    r[324] = static_cast<uint8_t>(a.members);
    r[325] = static_cast<uint8_t>(20 + 5 * (a.level - 1));
    r[326] = static_cast<uint8_t>(a.level);
    r[327] = static_cast<uint8_t>(a.flag);
    r[328] = static_cast<uint8_t>(a.joinType);
    putText(r, 333, 31, a.name);
    put32(r, 365, a.level * 2);
    return r;
}

std::vector<uint8_t> LoginScript::createAnswerRecord() {
    std::vector<uint8_t> r = blank(1555, 24);
    // The same id that answerBuilding() puts into 1557 when the client next asks for its alliance.
    put64(r, 4, static_cast<uint64_t>(kFoundedAlliance));
    put32(r, 12, 60);
    r[16] = 0;  // founded
    return r;
}

std::vector<uint8_t> LoginScript::fieldRecord() {
    // The stars the area answers (1953) give the alliance: kAllianceStar in
    // area 0, where a home fleet is stationed, and two in area 1; each with
    // the same type, level, phase and fleets as there.
    struct Field {
        int64_t id;
        int index;
        int seconds, stationed;
        uint8_t state, level, type;
    };
    // The index divided by 24 gives the area: 3 is in area 0, and 24 and 27 are in area 1.
    // starListRecord() repeats type, level, phase, seconds and stationed fleets for these stars.
    static const Field kFields[kFieldStars] = {{kAllianceStar, 3, 3600, 1, 1, 0, 1},
                                               {500024, 24, 3600, 1, 1, 0, 0},
                                               {500027, 27, 7200, 2, 0, 1, 1}};
    std::vector<uint8_t> r = blank(1581, 286);
    put32(r, 4, kFieldStars);
    for (int i = 0; i < kFieldStars; ++i) {
        const Field& f = kFields[i];
        // Rows are 27 bytes: five fields of 24 bytes in all and three single bytes for state,
        // level and type.
        const size_t at = 8 + 27 * static_cast<size_t>(i);
        put32(r, at, 5);  // fleet limit
        put32(r, at + 4, f.stationed);
        put64(r, at + 8, static_cast<uint64_t>(f.id));
        put32(r, at + 16, f.index);
        put32(r, at + 20, f.seconds);  // seconds of the phase
        r[at + 24] = f.state;
        r[at + 25] = f.level;
        r[at + 26] = f.type;
    }
    return r;
}

// `number` counts from 0. Number 1 is star 41 with id 500041, type 1 and 1200 seconds left, which
// is the row starListRecord() has for it; the progress is 60 of 100.
std::vector<uint8_t> LoginScript::attackedStarRecord(int number) {
    std::vector<uint8_t> r = blank(1959, 46);
    put32(r, 4, 40 + number);                // star index
    put64(r, 8, 500040 + number);            // star id
    r[16] = static_cast<uint8_t>(number % 3);
    r[17] = 1;                               // level 2
    put32(r, 18, 600 * (number + 1));        // seconds left
    put32(r, 26, 30 * (number + 1));         // progress
    put32(r, 30, 100);
    return r;
}

std::vector<uint8_t> LoginScript::buyAnswerRecord(int batches) {
    std::vector<uint8_t> r = blank(1594, 16);
    put32(r, 4, 0);  // bought
    put32(r, 8, batches);
    // The cost grows with the batches asked for and is only reported; nothing is taken from a
    // stored balance.
    put32(r, 12, kBatchPrice * batches);
    return r;
}

std::vector<uint8_t> LoginScript::friendListRecord(int32_t page) {
    static const char* const kNames[kFriends] = {"Orion", "Lyra", "Vega"};
    // The whole list fits on page 0. Another page gets the 12-byte start with its own number and
    // no rows, while byte 10 still gives the total.
    const int count = page == 0 ? kFriends : 0;
    std::vector<uint8_t> r = blank(1606, 12 + 94 * static_cast<size_t>(count));
    r[4] = static_cast<uint8_t>(count);
    r[5] = 0;  // a page of entries
    put32(r, 6, page);
    r[10] = kFriends;
    for (int i = 0; i < count; ++i) {
        const size_t at = 12 + 94 * static_cast<size_t>(i);
        putText(r, at, 31, kNames[i]);
        // A friend has two ids: the one at +64 is 100 above the guid at +72. userInfoRecord() is
        // looked up by the guid.
        put64(r, at + 64, static_cast<uint64_t>(kFirstFriend + 100 + i));
        put64(r, at + 72, static_cast<uint64_t>(kFirstFriend + i));
        r[at + 80] = i == 0 ? 1 : 0;
        r[at + 82] = static_cast<uint8_t>(i + 1);
    }
    return r;
}

// The full alliance record for a player who belongs to one. It shares its figures with the member
// list, the ranking and the star records, so rating, flag, level, contribution and join threshold
// have to match there.
std::vector<uint8_t> LoginScript::memberAllianceRecord(int64_t allianceId, uint64_t self) {
    std::vector<uint8_t> r = blank(1557, 711);
    put64(r, 4, static_cast<uint64_t>(allianceId));
    // The player chooses the pirate difficulty; pirates attack Wingmate,
    // the second of the member list, at his home planet.
    put64(r, 604, self);
    putText(r, 641, 31, "Wingmate");
    put64(r, 673, static_cast<uint64_t>(kWingmateHome));
    // The guid of the attacked member is the player's plus one, the rule by which
    // memberListRecord() numbers its rows.
    put64(r, 681, self + 1);
    put64(r, 20, static_cast<uint64_t>(allianceId));  // shown as its number
    putText(r, 28, 31, kAllianceName);
    putText(r, 316, 255, "Hold the line.");
    put32(r, 616, kAllianceWealth);
    put32(r, 620, 9000);  // its rating, as the ranking (1586) has it
    put32(r, 630, 100);   // the player's contribution, as the member list (1559) has it
    // One-byte figures, set one after the other between the 4-byte fields at 620 and 630.
    r[624] = static_cast<uint8_t>(kMembers);
    r[625] = 20;  // capacity
    r[626] = 3;   // flag
    r[627] = 2;   // level
    r[628] = static_cast<uint8_t>(kFieldStars);  // resource stars held
    r[629] = 3;   // resource-star cap of level 2 (Corps "Quantity")
    put32(r, 693, kOwnEfficiency);
    r[697] = 5;   // mails left
    r[698] = 1;   // join type: on application
    put32(r, 699, 300);
    return r;
}

std::vector<uint8_t> LoginScript::memberListRecord(uint64_t self) {
    // A row has 65 bytes. The player is row 0 and Wingmate row 1.
    std::vector<uint8_t> r = blank(1559, 8 + kMembers * 65);
    put32(r, 4, kMembers);
    const char* const names[kMembers] = {kPlayerName, "Wingmate"};
    for (int i = 0; i < kMembers; ++i) {
        const size_t at = 8 + static_cast<size_t>(i) * 65;
        putText(r, at, 31, names[i]);
        put32(r, at + 44, 100 * (i + 1));               // contribution
        // Guids run on from the player's, so Wingmate is self + 1, the sender of the alliance chat
        // line.
        put64(r, at + 48, self + static_cast<uint64_t>(i));  // guid
        r[at + 56] = static_cast<uint8_t>(i == 0 ? kPlayerLevel : 9);  // level - 1
        r[at + 57] = 1;                                  // online
        r[at + 58] = static_cast<uint8_t>(i == 0 ? 3 : 1);  // the player leads
        r[at + 60] = static_cast<uint8_t>(i == 0 ? kPlayerHead : 2);  // portrait "head_1", "head_2"
    }
    return r;
}

std::vector<uint8_t> LoginScript::joinRequestRecord(int page) {
    // Page 0 holds all the requests; another page is answered with an empty list of 12 bytes.
    const int held = page == 0 ? kJoinRequests : 0;
    std::vector<uint8_t> r = blank(1575, 12 + static_cast<size_t>(held) * 317);
    put32(r, 4, held);
    put32(r, 8, 1);  // pages
    for (int i = 0; i < held; ++i) {
        const size_t at = 12 + static_cast<size_t>(i) * 317;
        putText(r, at, 31, i == 0 ? "Newcomer" : "Drifter");
        put32(r, at + 40, 9800 + 2700 * i);  // power, as the friend rows show it
        // The client names the applicant by this id when it decides with request 1576.
        put64(r, at + 44, static_cast<uint64_t>(kFirstApplicant + i));
        put32(r, at + 52, 4 + i);
        r[at + 60] = static_cast<uint8_t>(4 + i);  // portrait "head_4", "head_5"
        putText(r, at + 61, 255, "Let me fly with you.");
    }
    return r;
}

// The layout has one place for the type and one for the number of rows, and two rows follow from
// offset 8, 104 bytes apart.
std::vector<uint8_t> LoginScript::eventRecord(int type) {
    // Two events of the tab's type: donations (0), members (1), battles (2).
    struct Event {
        const char* name1;
        const char* name2;
        int64_t other;
        int32_t value;
        int8_t kind, subKind, flag;
    };
    static const Event kEvents[3][2] = {
        {{kPlayerName, "", 0, 500, 0, 0, 0}, {"", "", 0, 300, 0, 1, 0}},
        {{"Wingmate", "", 0, 1, 1, 0, 0}, {"Wingmate", "", 0, 0, 1, 2, 0}},  // promoted after joining
        {{"Wingmate", "Raider", 9100, 0, 2, 0, 1}, {"", "", 0, 24, 4, 0, 0}},
    };
    std::vector<uint8_t> r = blank(1599, 952);
    // put32 writes bytes 4 to 7, so the type and the row count have to be set after it, or they
    // would be wiped to zero.
    put32(r, 4, 2);  // total (16 bits) and the type byte after it
    r[6] = static_cast<uint8_t>(type);
    r[7] = 2;
    // A type outside 0 to 2 shows the donations, though byte 6 still repeats the type that was
    // asked for.
    const Event* events = kEvents[type >= 0 && type < 3 ? type : 0];
    for (int i = 0; i < 2; ++i) {
        const Event& e = events[i];
        const size_t at = 8 + static_cast<size_t>(i) * 104;
        putText(r, at, 31, e.name1);
        putText(r, at + 32, 31, e.name2);
        put64(r, at + 72, static_cast<uint64_t>(e.other));
        put32(r, at + 88, e.value);
        // The two events lie one and two hours back: 3600 and 7200 seconds.
        put32(r, at + 96, 3600 * (i + 1));
        r[at + 100] = static_cast<uint8_t>(e.kind);
        r[at + 101] = static_cast<uint8_t>(e.subKind);
        r[at + 102] = static_cast<uint8_t>(e.flag);
    }
    return r;
}

// Serves the ranking, 1586, and the search result, 1663. The rows are the same and only the start
// differs: 12 bytes with two numbers, or 9 bytes with one number at offset 5.
std::vector<uint8_t> LoginScript::rankRecord(int id, int64_t allianceId) {
    const bool search = id == 1663;
    const size_t head = search ? 9 : 12;
    std::vector<uint8_t> r = blank(id, head + 2 * 141);
    if (search) {
        put32(r, 5, 2);
    } else {
        put32(r, 4, 2);
        put32(r, 8, 2);
    }
    // The player's alliance as its record (1557) has it, then Lyra Guard as
    // the recommendations (1661) and its information (1553) have it.
    const Alliance& lyra = kAlliances[1];
    // Row 0 is built here because the player's alliance is not in kAlliances; its id comes from
    // the options.
    const Alliance rows[2] = {{kAllianceName, 1, 3, 2, kMembers}, lyra};
    const int thresholds[2] = {300, 100};
    const int stars[2] = {kFieldStars, 1};
    const int capacities[2] = {20, 20 + 5 * (lyra.level - 1)};
    for (int i = 0; i < 2; ++i) {
        const Alliance& a = rows[i];
        const size_t at = head + static_cast<size_t>(i) * 141;
        putText(r, at, 31, a.name);
        put64(r, at + 32, static_cast<uint64_t>(i == 0 ? allianceId : kFirstAlliance + 1));
        put32(r, at + 40, i);
        put32(r, at + 44, 9000 - 1000 * i);
        // The player's alliance has 2 + 6 + 5 + 9 = 22, counting its stars. Lyra Guard gets twice
        // its level, 6, as in the recommendation.
        r[at + 128] = static_cast<uint8_t>(i == 0 ? kOwnEfficiency : a.level * 2);  // efficiency total
        r[at + 130] = static_cast<uint8_t>(a.flag);
        r[at + 131] = static_cast<uint8_t>(a.level);
        r[at + 132] = static_cast<uint8_t>(stars[i]);
        r[at + 133] = static_cast<uint8_t>(a.members);
        r[at + 134] = static_cast<uint8_t>(capacities[i]);
        r[at + 136] = static_cast<uint8_t>(a.joinType);
        put32(r, at + 137, thresholds[i]);
    }
    return r;
}

std::vector<std::vector<uint8_t>> LoginScript::spaceInfoRecords() {
    // Another player's space port: its space station at level 1 on cell
    // (12, 12) (1241) and no fleet there (1380).
    std::vector<uint8_t> buildings = blank(1241, 16 + 12);
    put32(buildings, 12, 1);
    buildings[16 + 4] = 12;
    buildings[16 + 6] = 12;
    buildings[16 + 8] = 1;
    buildings[16 + 10] = 13;
    buildings[16 + 11] = 1;
    // The 18 zero bytes hold a fleet count of zero. The client gets the buildings first and the
    // fleets second.
    return {buildings, blank(1380, 18)};
}

// Gives one of two opponents: Kestrel with a station, three towers and two fleets, or Drifter with
// a station and one fleet. The result is the pair 1950 and 1951, sent in that order.
std::vector<std::vector<uint8_t>> LoginScript::opponentPortRecords(bool kestrel) {
    struct Build {
        int type, level, x, y;
    };
    // The space station in the middle, its towers around it.
    const std::vector<Build> builds =
        kestrel ? std::vector<Build>{{13, 3, 12, 12}, {16, 2, 10, 14}, {17, 2, 15, 9}, {15, 1, 10, 12}}
                : std::vector<Build>{{13, 1, 12, 12}};
    // Fixed room for 200 building rows of 12 bytes after a 16-byte start: 2416 bytes, however few
    // are filled.
    std::vector<uint8_t> buildings = blank(1950, 2416);
    put32(buildings, 12, static_cast<int64_t>(builds.size()));
    for (size_t i = 0; i < builds.size(); ++i) {
        const size_t at = 16 + 12 * i;
        buildings[at + 4] = static_cast<uint8_t>(builds[i].x);
        buildings[at + 6] = static_cast<uint8_t>(builds[i].y);
        buildings[at + 8] = static_cast<uint8_t>(i + 1);  // building index
        buildings[at + 10] = static_cast<uint8_t>(builds[i].type);
        buildings[at + 11] = static_cast<uint8_t>(builds[i].level);
    }
    struct Fleet {
        int64_t id;
        int x, y, ships, card;
    };
    const std::vector<Fleet> fleets = kestrel ? std::vector<Fleet>{{kKestrelFleets[0], 14, 12, 18, 32},
                                                                    {kKestrelFleets[1], 12, 14, 10, 31}}
                                              : std::vector<Fleet>{{kDrifterFleet, 14, 12, 6, 30}};
    const int64_t home = kestrel ? kKestrelHome : kDrifterHome;
    // Unlike the building record, this one is only as long as its fleets: 118 bytes for Kestrel's
    // two and 68 for Drifter's one.
    std::vector<uint8_t> ships = blank(1951, 18 + 50 * fleets.size());
    put64(ships, 4, static_cast<uint64_t>(home));
    put32(ships, 12, 0);  // the first part: the list anew
    ships[16] = static_cast<uint8_t>(fleets.size());
    for (size_t i = 0; i < fleets.size(); ++i) {
        const size_t at = 18 + 50 * i;
        put64(ships, at, static_cast<uint64_t>(fleets[i].id));
        put32(ships, at + 8, fleets[i].ships);
        // Marks ten 2-byte ids from +16 as empty. The first is the body shown in the list and the
        // nine slots run from +18 to +35.
        for (size_t s = 0; s < 10; ++s) {  // body of the list, then nine slots, one filled
            ships[at + 16 + 2 * s] = 0xFF;
            ships[at + 17 + 2 * s] = 0xFF;
        }
        // Fills the body at +16 and slot 4 at +26, since 18 + 2 * 4 = 26, with hull 1101. This has
        // to come after the loop that empties them.
        ships[at + 16] = ships[at + 26] = 1101 & 0xFF;
        ships[at + 17] = ships[at + 27] = 1101 >> 8;
        ships[at + 36] = static_cast<uint8_t>(fleets[i].card);
        ships[at + 39] = static_cast<uint8_t>(fleets[i].x);
        ships[at + 40] = static_cast<uint8_t>(fleets[i].y);
        ships[at + 41] = 1;  // another player's
        put64(ships, at + 42, static_cast<uint64_t>(home));
    }
    return {buildings, ships};
}

std::vector<uint8_t> LoginScript::starListRecord(int area, int64_t allianceId) {
    struct Star {
        int index;
        int64_t id;
        uint8_t type, level, state;
        int seconds, limit, stationed;
        bool own;
        const char* owner;
    };
    // Area 0: the alliance's star kAllianceStar, an open star and one of
    // another alliance; area 1: the two of the star list (1581) and the two
    // the alliance attacks (1959).
    const Star stars[] = {
        {3, kAllianceStar, 1, 0, 1, 3600, 5, 1, true, kAllianceName},
        {5, 500005, 0, 0, 0, 7200, 5, 0, false, ""},
        {8, 500008, 2, 1, 1, 5400, 5, 3, false, "Lyra Guard"},
        {24, 500024, 0, 0, 1, 3600, 5, 1, true, kAllianceName},
        {27, 500027, 1, 1, 0, 7200, 5, 2, true, kAllianceName},
        {40, 500040, 0, 1, 1, 600, 5, 4, false, "Lyra Guard"},
        {41, 500041, 1, 1, 1, 1200, 5, 4, false, "Lyra Guard"},
    };
    std::vector<const Star*> shown;
    for (const Star& star : stars)
        if (star.index / 24 == area) shown.push_back(&star);
    std::vector<uint8_t> r = blank(1953, 16 + 70 * shown.size());
    put32(r, 4, area);
    put32(r, 8, 2);  // areas
    put32(r, 12, static_cast<int64_t>(shown.size()));
    for (size_t i = 0; i < shown.size(); ++i) {
        const Star& star = *shown[i];
        const size_t at = 16 + 70 * i;
        put32(r, at, star.index);
        put64(r, at + 4, static_cast<uint64_t>(star.id));
        r[at + 12] = star.type;
        r[at + 13] = star.level;
        r[at + 14] = star.state;
        put32(r, at + 15, star.seconds);
        put32(r, at + 19, star.limit);
        put32(r, at + 23, star.stationed);
        // An empty owner text marks an open star.
        const bool held = star.owner[0] != 0;
        // The owner id is the player's alliance, Lyra Guard's id for the other held stars, or -1
        // for an open one. A star held by a third alliance would need its own id here.
        put64(r, at + 27, static_cast<uint64_t>(star.own ? allianceId : held ? kFirstAlliance + 1 : -1));
        putText(r, at + 35, 31, star.owner);
        // The owner's level and flag, as its record has them (Lyra Guard's as the recommendations).
        r[at + 67] = static_cast<uint8_t>(held ? (star.own ? 2 : kAlliances[1].level) : 0);
        r[at + 68] = static_cast<uint8_t>(held ? (star.own ? 3 : kAlliances[1].flag) : 0);
    }
    return r;
}

bool LoginScript::answerAlliance(DevServer& server, const Record& record) {
    // A player without an alliance gets no answer from here, and the request goes on down the
    // chain; 1556 then ends in answerBuilding().
    if (m_options.allianceId == -1) return false;
    auto read32 = [&record](size_t at) {
        int32_t v = 0;
        if (record.bytes.size() >= at + 4) std::memcpy(&v, record.bytes.data() + at, 4);
        return v;
    };
    switch (record.id) {
        case 1556:
            // One request brings two records: the alliance first and then its members.
            server.sendBytes(memberAllianceRecord(m_options.allianceId, m_options.guid));
            server.sendBytes(memberListRecord(m_options.guid));
            return true;
        case 1574:
            server.sendBytes(joinRequestRecord(read32(4)));
            return true;
        case 1576: {
            std::vector<uint8_t> r = blank(1587, 20);
            put32(r, 8, read32(12));  // the decision; result 0
            // The applicant's id is copied from offset 4 of the request to offset 12 of the
            // answer, so the client knows which request was settled.
            if (record.bytes.size() >= 12) std::memcpy(r.data() + 12, record.bytes.data() + 4, 8);
            server.sendBytes(r);
            return true;
        }
        case 1598:
            server.sendBytes(eventRecord(read32(8)));
            return true;
        case 1585:
        case 1662:
            // Both requests carry the next higher number in their answer: 1585 gives 1586 and 1662
            // gives 1663.
            server.sendBytes(rankRecord(record.id == 1585 ? 1586 : 1663, m_options.allianceId));
            return true;
        case 1580:
            server.sendBytes(fieldRecord());
            return true;
        case 1958:
            // One record per attacked star, not a list.
            for (int i = 0; i < kAttackedStars; ++i) server.sendBytes(attackedStarRecord(i));
            return true;
        case 1952:
            server.sendBytes(starListRecord(read32(4), m_options.allianceId));
            return true;
        case 1593: {
            int32_t batches = 0;
            if (record.bytes.size() >= 12) std::memcpy(&batches, record.bytes.data() + 8, 4);
            server.sendBytes(buyAnswerRecord(batches));
            return true;
        }
        default:
            // False lets onGame() offer the record to the next method.
            return false;
    }
}

// Takes the sample bag and appends the crystals 2001 to 2004 with the counts held now, so it is
// const and can be built again after a union.
std::vector<uint8_t> LoginScript::crystalBagRecord() const {
    std::vector<uint8_t> r = bagRecord();
    int32_t count = 0;
    std::memcpy(&count, r.data() + 4, 4);
    for (int i = 0; i < 4; ++i) {
        const size_t at = r.size();
        // The new row is zeroed, which leaves its second count at +6 empty.
        r.resize(at + 12, 0);
        const int id = 2001 + i;
        r[at] = static_cast<uint8_t>(id & 0xFF);
        r[at + 1] = static_cast<uint8_t>(id >> 8);
        put32(r, at + 2, m_crystals[i]);
    }
    // Count and size both change with the added rows: the sample bag's 4 rows in 56 bytes become 8
    // rows in 104. The size in the head has to follow, because the receiver cuts the stream by it.
    put32(r, 4, count + 4);
    const size_t size = r.size();
    r[0] = static_cast<uint8_t>(size & 0xFF);
    r[1] = static_cast<uint8_t>(size >> 8);
    return r;
}

// The sample costs of SysParam row 3: 5 of 2001 make a 2002, 5 of 2002 a 2003, 4 of 2003 a 2004.
std::vector<uint8_t> LoginScript::crystalUnionRecord(int sourceId, int amount) {
    static const int kSpent[3] = {5, 5, 4};
    std::vector<uint8_t> r = blank(10002, 16);
    // The kind is an index into m_crystals: 2001 is 0, and a union turns kind k into k + 1. Kind
    // 3, the highest, has no next one and is refused.
    const int kind = sourceId - 2001;
    const bool valid = kind >= 0 && kind < 3 && (amount == 1 || amount == 5);
    // The validity test stands first so that an out-of-range kind is not used as an index. A
    // refusal sets result 1 and leaves the counts as they were.
    if (!valid || m_crystals[kind] < kSpent[kind] * amount) {
        put32(r, 4, 1);
        return r;
    }
    // Five unions of 2003 cost 4 * 5 = 20 of them and add 5 of 2004.
    m_crystals[kind] -= kSpent[kind] * amount;
    m_crystals[kind + 1] += amount;
    put32(r, 8, sourceId + 1);
    put32(r, 12, amount);
    return r;
}

// Runs on the game server's reader thread, so requests are answered one after the other and the
// changed members need no lock among handlers of one connection. A record too short for its branch
// is passed down the chain and ends without an answer.
void LoginScript::onGame(DevServer& server, const Record& record) {
    // The gem requests are tried for each record. Their ids appear in no branch below, so a record
    // answered here is not answered twice.
    for (const auto& answer : gemAnswers(record.id, record.bytes)) server.sendBytes(answer);
    if (record.id == 503) {
        std::vector<uint8_t> r = blank(505, 16);
        r[4] = static_cast<uint8_t>(m_options.gameLoginResult);
        // The guid starts at the odd offset 5, straight after the one-byte result.
        put64(r, 5, m_options.guid);
        server.sendBytes(r);
    } else if (record.id == 1017 && m_options.answerPlayerData) {
        // The login burst: the nine records of loginTimeIds() come first, then the optional ones,
        // chat, lottery, bag, loot list and calendar. With answerPlayerData off, request 1017 gets
        // no answer at all.
        for (int id : loginTimeIds()) server.sendBytes(loginTimeRecord(id));
        if (m_options.queueAtLogin) server.sendBytes(productionQueueRecord());
        if (!m_options.researchedDesigns.empty())
            server.sendBytes(researchedDesignsRecord(m_options.researchedDesigns));
        server.sendBytes(chatLineRecord());
        for (const auto& line : chatHistoryRecords(m_options.guid)) server.sendBytes(line);
        // Round 0 is the unturned list. A refresh with 1969 raises the round before it builds the
        // next one.
        server.sendBytes(lotteryListRecord(0));
        // One bag at login (a 1054 replaces the whole bag): the sample items, with the crystals when asked.
        std::vector<uint8_t> bag = m_options.crystalBag ? crystalBagRecord() : bagRecord();
        // These calls extend the record in place and keep its count and size right, so they can be
        // combined freely.
        if (m_options.gemBag) addGemsToBag(bag);
        if (m_options.supplyBag) addSuppliesToBag(bag);
        if (m_options.cardBag) addCardsToBag(bag);
        server.sendBytes(bag);
        server.sendBytes(lootDebrisRecord());
        server.sendBytes(signInRecord());
    } else if (record.id == 10001 && record.bytes.size() >= 12) {
        int32_t source = 0, amount = 0;
        // Source crystal at 4 and amount at 8; the size test before guarantees both.
        std::memcpy(&source, record.bytes.data() + 4, 4);
        std::memcpy(&amount, record.bytes.data() + 8, 4);
        server.sendBytes(crystalUnionRecord(source, amount));
    } else if (record.id == 1500 && record.bytes.size() >= 5) {
        // A draw: one new Altair (card 34) per draw, the free draw again in a day.
        const int cards = record.bytes[4] == 0 ? 1 : 3;
        // Three card rows of 9 bytes from 12 and the wait at 39 make 43 bytes. Rows that were not
        // drawn hold -1.
        std::vector<uint8_t> drawn = blank(1519, 43);
        put64(drawn, 4, m_options.guid);
        for (int k = 0; k < 3; ++k) put32(drawn, 12 + 9 * static_cast<size_t>(k), k < cards ? 34 : -1);
        put32(drawn, 39, 86400);
        for (int k = 0; k < cards; ++k) {
            // One commander row of 73 bytes after the head, with the same offsets as in the
            // summaries 1514. The new commander leads no fleet, so +48 is -1.
            std::vector<uint8_t> created = blank(1501, 4 + 73);
            std::memcpy(created.data() + 4, "Altair", 6);
            put64(created, 4 + 32, static_cast<uint64_t>(-1));
            // Ids count up from 7100 and are not reused in a session, which keeps them apart from
            // the commanders of the login record.
            put64(created, 4 + 40, static_cast<uint64_t>(7100 + m_recruited++));
            put64(created, 4 + 48, static_cast<uint64_t>(-1));
            created[4 + 60] = 34;
            created[4 + 63] = 5;
            server.sendBytes(created);
        }
        // The created commanders go out before the draw's result, so the client already knows them
        // when the result arrives.
        server.sendBytes(drawn);
    } else if (record.id == 1545 && record.bytes.size() >= 8) {
        // A gene exchange: granted; the card drawn for it is Nova (card 30).
        std::vector<uint8_t> exchanged = blank(1546, 12);
        std::memcpy(exchanged.data() + 8, record.bytes.data() + 4, 4);
        server.sendBytes(exchanged);
        std::vector<uint8_t> drawn = blank(1519, 43);
        put64(drawn, 4, m_options.guid);
        // One card in the first row; the other two rows and the wait get -1.
        put32(drawn, 12, 30);
        put32(drawn, 21, -1);
        put32(drawn, 30, -1);
        put32(drawn, 39, -1);
        server.sendBytes(drawn);
    } else if (record.id == 1082 && record.bytes.size() >= 5) {
        server.sendBytes(lotteryDrawRecord(record.bytes[4], m_freeDraws));
    } else if (record.id == 1969) {
        server.sendBytes(blank(1970, 8));  // refreshed
        // Counts before it builds, so the first refresh shows round 1.
        server.sendBytes(lotteryListRecord(++m_lotteryRound));
    } else if (record.id == 1600 && record.bytes.size() >= 436) {
        // The echoed line comes first and the result second.
        server.sendBytes(chatEchoRecord(record.bytes, m_options.guid));
        server.sendBytes(chatResultRecord(0));
    } else if (record.id == 1601) {
        server.sendBytes(addFriendResultRecord(0));
    } else if (record.id == 1064) {
        server.sendBytes(taskListRecord());
    } else if (record.id == 1623 && record.bytes.size() >= 12) {
        int64_t guid = 0;
        std::memcpy(&guid, record.bytes.data() + 4, 8);
        // The comparison is made unsigned, the type in which the player's guid is kept for the
        // login answer.
        server.sendBytes(static_cast<uint64_t>(guid) == m_options.guid
                             ? ownUserInfoRecord()
                             : userInfoRecord(guid, static_cast<int64_t>(m_options.guid), m_options.allianceId));
    } else if (record.id == 1605 && record.bytes.size() >= 8) {
        int32_t page = 0;
        std::memcpy(&page, record.bytes.data() + 4, 4);
        server.sendBytes(friendListRecord(page));
    } else if (record.id == 1911) {
        server.sendBytes(blank(1926, 8));  // sent
    } else if (record.id == 1603 && record.bytes.size() >= 12) {
        std::vector<uint8_t> r = blank(1604, 12);
        std::memcpy(r.data() + 4, record.bytes.data() + 4, 8);
        server.sendBytes(r);
    } else if (record.id == 1608) {
        server.sendBytes(mailListRecord());
    } else if (record.id == 1042 || record.id == 1044) {
        server.sendBytes(shopListRecord());
    } else if (record.id == 1089 && record.bytes.size() >= 12) {
        // A trade: kind 1 metal, 0 He3, for units of 10 money the player holds.
        int32_t kind = 0, units = 0;
        std::memcpy(&kind, record.bytes.data() + 4, 4);
        std::memcpy(&units, record.bytes.data() + 8, 4);
        // The gold is divided instead of the units multiplied, so a huge number of units cannot
        // overflow. With 95 gold the limit is 9 units, costing 90.
        if (units > 0 && units <= m_gold.load() / 10) {
            m_gold -= units * 10;
            (kind == 1 ? m_metal : m_helium) += units;
        }
        // Both records go out for a refused trade too; 1214 then shows unchanged amounts.
        server.sendBytes(blank(1090, 4));
        server.sendBytes(loginTimeRecord(1214));
    } else if (record.id == 1611 && record.bytes.size() >= 12) {
        int64_t id = 0;
        std::memcpy(&id, record.bytes.data() + 4, 8);
        // A report id brings the fight's result ahead of the mail body; an ordinary mail brings
        // the body alone.
        if (id == kAttackReport || id == kDefendReport) server.sendBytes(fightResultRecord(id));
        server.sendBytes(mailBodyRecord(id));
    } else if (record.id == 1209 && record.bytes.size() >= 8) {
        // Research started: the technology and its seconds.
        std::vector<uint8_t> r = blank(1210, 12);
        // The technology id is copied back so the client can tell which research the answer is
        // about. Cancelling and speeding up work the same way.
        std::memcpy(r.data() + 4, record.bytes.data() + 4, 4);
        put32(r, 8, kResearchSeconds);
        server.sendBytes(r);
    } else if (record.id == 1217 && record.bytes.size() >= 8) {
        std::vector<uint8_t> r = blank(1218, 8);  // research cancelled
        std::memcpy(r.data() + 4, record.bytes.data() + 4, 4);
        server.sendBytes(r);
    } else if (record.id == 1228 && record.bytes.size() >= 8) {
        std::vector<uint8_t> r = blank(1229, 8);  // research sped up
        std::memcpy(r.data() + 4, record.bytes.data() + 4, 4);
        server.sendBytes(r);
    } else if (record.id == 1660) {
        server.sendBytes(recommendationRecord());
    } else if (record.id == 1552 && record.bytes.size() >= 12) {
        int64_t id = 0;
        std::memcpy(&id, record.bytes.data() + 4, 8);
        server.sendBytes(proclaimRecord(id));
    } else if (record.id == 1554) {
        server.sendBytes(createAnswerRecord());
    } else if (record.id == 1159) {
        for (const auto& answer : spaceInfoRecords()) server.sendBytes(answer);
    } else if (answerActivities(server, record)) {
    } else if (answerSpacePort(server, record)) {
    } else if (answerItems(server, record)) {
    } else if (answerFriends(server, record)) {
    } else if (answerRanking(server, record)) {
    } else if (!answerAlliance(server, record) && !answerShips(server, record) && !answerBattle(server, record) &&
               !answerCommander(server, record) && !answerInstances(server, record)) {
        // The last stop of the chain. answerBuilding() returns nothing, so an id it does not know
        // simply goes unanswered.
        answerBuilding(server, record);
    }
}

namespace {
// One row type for the asking and the suggested players. Name, portrait and level have to agree
// with the profiles in userInfoRecord().
struct SamplePlayer {
    int64_t guid;
    const char* name;
    int32_t head;
    int32_t level;
};
// The two players waiting for an answer, newest last, and the three suggested.
const SamplePlayer kRequesters[LoginScript::kPendingRequests] = {{LoginScript::kFirstRequester, "Altair", 2, 12},
                                                                 {LoginScript::kFirstRequester + 1, "Deneb", 3, 20}};
const SamplePlayer kSuggested[LoginScript::kSuggestedPlayers] = {{LoginScript::kFirstSuggested, "Mira", 1, 8},
                                                                 {LoginScript::kFirstSuggested + 1, "Castor", 4, 15},
                                                                 {LoginScript::kFirstSuggested + 2, "Pollux", 5, 22}};

// Used for the suggestions and for a search hit, which passes a count of 1. makeRecord() takes the
// payload size, so 4 + 52 * count here means a record of 8 + 52 * count bytes.
std::vector<uint8_t> playersRecord(const SamplePlayer* players, size_t count) {
    std::vector<uint8_t> r = makeRecord(1630, 4 + 52 * count, 0);
    put32(r, 4, static_cast<int64_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 8 + 52 * i;
        putText(r, at, 31, players[i].name);
        put32(r, at + 32, players[i].head);
        put32(r, at + 36, players[i].level);
        put64(r, at + 44, static_cast<uint64_t>(players[i].guid));
    }
    return r;
}
}  // namespace

// One record of 73 bytes per asking player, in contrast to the suggestions, which share one
// record.
std::vector<std::vector<uint8_t>> LoginScript::pendingRequestRecords() {
    std::vector<std::vector<uint8_t>> out;
    for (const SamplePlayer& p : kRequesters) {
        std::vector<uint8_t> r = blank(1619, 73);
        put32(r, 4, p.head);
        put64(r, 8, static_cast<uint64_t>(p.guid));
        putText(r, 24, 39, p.name);
        put32(r, 64, p.level);
        out.push_back(r);
    }
    return out;
}

std::vector<uint8_t> LoginScript::suggestedPlayersRecord() {
    return playersRecord(kSuggested, kSuggestedPlayers);
}

std::vector<uint8_t> LoginScript::searchAnswerRecord(const std::vector<uint8_t>& request) {
    // The text at 13 (32 bytes), the id at 5: a suggested player's name or guid.
    std::string text;
    // Stops at the first zero byte, at 32 characters or at the end of the request, whichever comes
    // first, so the text needs no closing zero.
    for (size_t i = 13; i < request.size() && i < 45 && request[i] != 0; ++i) text += static_cast<char>(request[i]);
    int64_t id = 0;
    if (request.size() >= 13) std::memcpy(&id, request.data() + 5, 8);
    // An exact name or the guid is enough. An id of 0 counts as not given, and the first match
    // ends the search.
    for (const SamplePlayer& p : kSuggested)
        if (text == p.name || (id != 0 && id == p.guid)) return playersRecord(&p, 1);
    std::vector<uint8_t> r = blank(1631, 8);
    put32(r, 4, 1);  // no such player
    return r;
}

bool LoginScript::answerFriends(DevServer& server, const Record& record) {
    switch (record.id) {
        case 1632:
            for (const auto& r : pendingRequestRecords()) server.sendBytes(r);
            return true;
        case 1633:
            server.sendBytes(suggestedPlayersRecord());
            return true;
        case 1629:
            server.sendBytes(searchAnswerRecord(record.bytes));
            return true;
        case 1620: {
            // Answered: the requester's name comes back.
            int64_t guid = 0;
            // Too short a request leaves the guid at 0, which matches no one, and the name in the
            // answer stays empty.
            if (record.bytes.size() >= 12) std::memcpy(&guid, record.bytes.data() + 4, 8);
            std::vector<uint8_t> r = blank(1621, 52);
            for (const SamplePlayer& p : kRequesters)
                if (p.guid == guid) putText(r, 20, 31, p.name);
            server.sendBytes(r);
            return true;
        }
        default:
            return false;
    }
}

namespace {

// Appends bag entries (props id, first count) to a bag record (1054).
void appendToBag(std::vector<uint8_t>& bag, const std::vector<std::pair<int, int>>& entries) {
    // The count sits at 4 to 7, so a shorter buffer is no bag record and is left alone.
    if (bag.size() < 8) return;
    int32_t count = 0;
    std::memcpy(&count, bag.data() + 4, 4);
    for (const auto& entry : entries) {
        const size_t at = bag.size();
        // The row is appended zeroed and gets its id and first count; the second count stays zero.
        bag.resize(at + 12, 0);
        bag[at] = static_cast<uint8_t>(entry.first & 0xFF);
        bag[at + 1] = static_cast<uint8_t>(entry.first >> 8);
        put32(bag, at + 2, entry.second);
    }
    put32(bag, 4, count + static_cast<int32_t>(entries.size()));
    // The size in the head follows the growth: two entries add 24 bytes. Without this the receiver
    // would cut the record at its old end and take the new rows for another record.
    bag[0] = static_cast<uint8_t>(bag.size() & 0xFF);
    bag[1] = static_cast<uint8_t>(bag.size() >> 8);
}

}  // namespace

// Turns the rows of kSupplies into pairs of id and count for appendToBag().
void LoginScript::addSuppliesToBag(std::vector<uint8_t>& bag) {
    std::vector<std::pair<int, int>> entries;
    for (const auto& supply : kSupplies) entries.emplace_back(supply[0], supply[1]);
    appendToBag(bag, entries);
}

void LoginScript::addGemsToBag(std::vector<uint8_t>& bag) {
    // Props id, first count: dust, three aim gems of level 0 and one of 1, four shield gems.
    appendToBag(bag, {{1119, 8}, {6401, 3}, {6402, 1}, {6411, 4}});
}

void LoginScript::addCardsToBag(std::vector<uint8_t>& bag) {
    // Three of card 72 and one of card 81. Ids up to 512 are commander cards.
    appendToBag(bag, {{72, 3}, {81, 1}});
}

// `slots` has to hold four values, the gem ids or -1 for an empty slot. gemAnswers() passes the
// stored slots, so a changed gem shows up the next time the details are asked for.
std::vector<uint8_t> LoginScript::gemDetailRecord(int64_t commanderId, const int16_t slots[4]) {
    std::vector<uint8_t> r = blank(1507, 1000);
    put64(r, 4, static_cast<uint64_t>(commanderId));
    put64(r, 12, static_cast<uint64_t>(-1));  // no fleet
    // Card 30 at level 10 is the answer for a commander not in the table below; a known one
    // overwrites these values.
    r[44] = 30;  // card
    r[48] = 10;  // level
    r[49] = 1;   // card type
    // The played account's commanders as their summaries (1514) give them.
    struct Held {
        int64_t id;
        int card, level, type, cardLevel;
        int64_t fleet;
    };
    const Held held[] = {{kCommanders[0], 31, 12, 2, 0, kHomeFleets[0]},
                         {kCommanders[1], 32, 6, 3, 0, kHomeFleets[1]},
                         {kCommanders[2], 33, 20, 4, 2, kAwayFleet},
                         {kIdleCommander, 30, 8, 1, 0, -1}};
    for (const Held& h : held) {
        if (h.id != commanderId) continue;
        put64(r, 12, static_cast<uint64_t>(h.fleet));
        r[44] = static_cast<uint8_t>(h.card & 0xFF);
        r[45] = static_cast<uint8_t>(h.card >> 8);
        r[46] = static_cast<uint8_t>(h.cardLevel);
        r[48] = static_cast<uint8_t>(h.level);
        r[49] = static_cast<uint8_t>(h.type);
    }
    for (int i = 0; i < 12; ++i) {
        // The record has twelve 2-byte places from 892 to 915. The first four are the caller's and
        // the other eight stay empty.
        const int16_t v = i < 4 ? slots[i] : -1;
        std::memcpy(r.data() + 892 + 2 * i, &v, 2);
    }
    return r;
}

// Returns the answers instead of sending them. An empty result means that the id is not a gem
// request, or that the request was too short or not allowed.
std::vector<std::vector<uint8_t>> LoginScript::gemAnswers(int id, const std::vector<uint8_t>& q) {
    auto read32 = [&q](size_t at) {
        int32_t v = 0;
        if (q.size() >= at + 4) std::memcpy(&v, q.data() + at, 4);
        return v;
    };
    auto read64 = [&q](size_t at) {
        int64_t v = 0;
        if (q.size() >= at + 8) std::memcpy(&v, q.data() + at, 8);
        return v;
    };
    auto slotsOf = [this](int64_t commander) -> std::array<int16_t, 4>& {
        auto it = m_gemSlots.find(commander);
        // A commander asked about for the first time gets four empty slots. Returning a reference
        // lets the callers change the stored gem directly.
        if (it == m_gemSlots.end()) it = m_gemSlots.emplace(commander, std::array<int16_t, 4>{-1, -1, -1, -1}).first;
        return it->second;
    };
    std::vector<std::vector<uint8_t>> out;
    if (id == 1506 && q.size() >= 12) {
        const int64_t commander = read64(4);
        out.push_back(gemDetailRecord(commander, slotsOf(commander).data()));
    } else if (id == 1528 && q.size() >= 28) {
        const int32_t op = read32(4);
        const int64_t commander = read64(8);
        const int32_t slot = read32(16);
        const int32_t gem = read32(20);
        // Checked before the slots are touched: a wrong slot or operation changes nothing and gets
        // no answer.
        if (slot < 0 || slot > 3 || (op != 0 && op != 1)) return out;
        // Operation 0 puts the gem in and 1 takes it out. The answer repeats the request's fields
        // in both cases.
        slotsOf(commander)[static_cast<size_t>(slot)] = static_cast<int16_t>(op == 0 ? gem : -1);
        std::vector<uint8_t> r = blank(1529, 28);
        put32(r, 4, op);
        put64(r, 8, static_cast<uint64_t>(commander));
        put32(r, 16, slot);
        put32(r, 20, gem);
        out.push_back(r);
    } else if (id == 1530 && q.size() >= 16) {
        std::vector<uint8_t> r = blank(1531, 60);
        // The result is the id one above the one sent: 6401 becomes 6402. The bag's counts are not
        // changed by this.
        put32(r, 4, read32(4) + 1);
        put64(r, 16, m_options.guid);
        put32(r, 56, 1);
        out.push_back(r);
    } else if (id == 1960 && q.size() >= 16) {
        const int64_t commander = read64(4);
        const int32_t slot = read32(12);
        if (slot < 0 || slot > 3) return out;
        int16_t& gem = slotsOf(commander)[static_cast<size_t>(slot)];
        // An empty slot has nothing to raise, so there is no answer.
        if (gem < 0) return out;
        // Raises the stored gem through the reference, so 6401 in the slot is 6402 for the next
        // request 1506 as well.
        ++gem;
        std::vector<uint8_t> r = blank(1961, 20);
        put64(r, 4, static_cast<uint64_t>(commander));
        put32(r, 12, slot);
        put32(r, 16, gem);
        out.push_back(r);
    }
    return out;
}

// Four rows of 12 bytes after an 8-byte start: 56 bytes. The append methods work on this record
// and rewrite its count and size.
std::vector<uint8_t> LoginScript::bagRecord() {
    // Props id, first count, second count: a usable pack with both counts
    // (an id above the commander cards' 0 to 512), a fragment with its
    // blueprint's fragment count and one without.
    const int entries[][3] = {{kSupplyPack, 4, 2}, {3121, 12, 0}, {3122, 3, 0}, {2500, 2, 0}};
    const size_t count = sizeof(entries) / sizeof(entries[0]);
    std::vector<uint8_t> r = blank(1054, 8 + 12 * count);
    put32(r, 4, static_cast<int64_t>(count));
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 8 + 12 * i;
        r[at] = static_cast<uint8_t>(entries[i][0] & 0xFF);
        r[at + 1] = static_cast<uint8_t>((entries[i][0] >> 8) & 0xFF);
        put32(r, at + 2, entries[i][1]);  // packed: counts at 2 and 6
        put32(r, at + 6, entries[i][2]);
    }
    return r;
}

bool LoginScript::answerItems(DevServer& server, const Record& record) {
    auto read32 = [&](size_t at) {
        int32_t v = 0;
        if (record.bytes.size() >= at + 4) std::memcpy(&v, record.bytes.data() + at, 4);
        return v;
    };
    switch (record.id) {
        case 1933: {
            // Bought: the amounts are added, the resources follow, then the result.
            const int32_t he3 = read32(4), metal = read32(8), money = read32(12);
            // One negative amount cancels the whole purchase. The two answers are sent all the
            // same, with the resources as they were.
            if (he3 >= 0 && metal >= 0 && money >= 0) {
                m_helium += he3;
                m_metal += metal;
                m_gold += money;
            }
            server.sendBytes(loginTimeRecord(1214));
            server.sendBytes(blank(1934, 8));
            return true;
        }
        case 1030: {
            // The time queue with the buff for a day.
            std::vector<uint8_t> r = blank(1225, 20);
            put32(r, 4, 1);
            // The item id of the request comes back here, and the same 86400 seconds are given
            // twice.
            put32(r, 8, read32(4));
            put32(r, 12, 86400);
            put32(r, 16, 86400);
            server.sendBytes(r);
            return true;
        }
        case 1055: {
            std::vector<uint8_t> r = blank(1056, 124);
            put32(r, 4, read32(4));
            // Only the low byte of the amount fits.
            r[8] = static_cast<uint8_t>(read32(8));
            server.sendBytes(r);
            return true;
        }
        case 1059: {
            std::vector<uint8_t> r = blank(1060, 13);
            put32(r, 4, read32(4));
            put32(r, 8, read32(8));
            if (record.bytes.size() >= 13) r[12] = record.bytes[12];
            server.sendBytes(r);
            return true;
        }
        case 1098: {
            // The blueprint the fragments make (the sample fragment 3121 makes 3131).
            const int32_t fragment = read32(4);
            std::vector<uint8_t> r = blank(1099, 16);
            // Another fragment than the sample one is answered with its own id. The two numbers at
            // 8 and 12 come back as sent.
            put32(r, 4, fragment == 3121 ? 3131 : fragment);
            put32(r, 8, read32(8));
            put32(r, 12, read32(12));
            server.sendBytes(r);
            return true;
        }
        default:
            return false;
    }
}

// One 50-byte entry without a record head, which the caller copies into record 1382 or 1336. The
// cell is a parameter because the fleet is drawn at the star but not at home.
std::vector<uint8_t> LoginScript::awayFleetEntry(int x, int y) {
    std::vector<uint8_t> out(50, 0);
    put64(out, 0, static_cast<uint64_t>(kAwayFleet));
    put32(out, 8, 8);
    for (size_t s = 18; s < 36; ++s) out[s] = 0xFF;  // nine slots, one filled
    // Writes hull 1101 to the body at 16 and to slot 4 at 26. The loop before it covers the nine
    // slots only, 18 to 35.
    out[16] = out[26] = 1101 & 0xFF;
    out[17] = out[27] = 1101 >> 8;
    out[36] = 33;  // Deneb's card
    out[39] = static_cast<uint8_t>(x);
    out[40] = static_cast<uint8_t>(y);
    out[41] = 3;  // the player's own
    put64(out, 42, static_cast<uint64_t>(kAllianceStar));
    return out;
}

// Two entries of the same 50-byte layout. Fleet ids, ship numbers and cards are repeated in the
// fleet record 1372 and the jump answer 1358.
std::vector<uint8_t> LoginScript::homeFleetEntries() {
    const struct {
        int64_t id;
        int x, y, ships;
        int card;  // the commander's, as the summaries (1514) give it
    } fleets[] = {{8101, 12, 8, 20, 31}, {8102, 14, 10, 12, 32}};
    std::vector<uint8_t> out(50 * 2, 0);
    for (size_t i = 0; i < 2; ++i) {
        const size_t at = 50 * i;
        put64(out, at, static_cast<uint64_t>(fleets[i].id));
        put32(out, at + 8, fleets[i].ships);
        for (size_t s = 0; s < 10; ++s) {  // body of the list, then nine slots, one filled
            // Empties the body and the nine slots first; two of these ten places are filled just
            // below, so the order matters.
            out[at + 16 + 2 * s] = 0xFF;
            out[at + 17 + 2 * s] = 0xFF;
        }
        out[at + 16] = 1101 & 0xFF;
        out[at + 17] = 1101 >> 8;
        out[at + 26] = 1101 & 0xFF;  // slot 4
        out[at + 27] = 1101 >> 8;
        out[at + 36] = static_cast<uint8_t>(fleets[i].card & 0xFF);
        out[at + 37] = static_cast<uint8_t>(fleets[i].card >> 8);
        out[at + 39] = static_cast<uint8_t>(fleets[i].x);
        out[at + 40] = static_cast<uint8_t>(fleets[i].y);
        out[at + 41] = 3;  // the player's own
        put64(out, at + 42, static_cast<uint64_t>(kHomeId));
    }
    return out;
}

std::vector<uint8_t> LoginScript::resStarAnswer(int64_t galaxyId) {
    std::vector<uint8_t> r = blank(1957, 74);
    const bool star = galaxyId == kAllianceStar;
    // Another galaxy gets -1 and its own id back, and the remaining fields stay zero.
    put32(r, 4, star ? 3 : -1);  // area 0, slot 3
    put64(r, 8, static_cast<uint64_t>(galaxyId));
    if (star) {
        r[16] = 1;  // type
        r[18] = 1;  // holding phase
        put32(r, 19, 3600);
        put32(r, 23, 5);  // fleets it holds
        put32(r, 27, 1);  // fleets stationed
    }
    return r;
}

// Answers requests about fleets and their port. A fleet id is read from the request at 4 or 12,
// depending on the request, and comes back in the answer at 12 or, in 1372, at 4.
bool LoginScript::answerSpacePort(DevServer& server, const Record& record) {
    auto fleetAt = [&record](size_t at) {
        int64_t v = 0;
        if (record.bytes.size() >= at + 8) std::memcpy(&v, record.bytes.data() + at, 8);
        return v;
    };
    switch (record.id) {
        case 1100: {
            // The fleets at the planet on view: the two at home; at the
            // alliance's resource star the one stationed there.
            const bool atStar = fleetAt(12) == kAllianceStar;
            // At the star the fleet needs a cell to stand on, (14, 12); the login record gives the
            // same fleet at (0, 0).
            const std::vector<uint8_t> fleets = atStar ? awayFleetEntry(14, 12) : homeFleetEntries();
            std::vector<uint8_t> r = blank(1336, 18 + fleets.size());
            // 100 bytes of entries give 2, and 50 give 1. Another place than the star is answered
            // with the home fleets.
            r[4] = static_cast<uint8_t>(fleets.size() / 50);
            std::memcpy(r.data() + 18, fleets.data(), fleets.size());
            server.sendBytes(r);
            return true;
        }
        case 1322: {
            std::vector<uint8_t> r = blank(1323, 20);  // moved
            put64(r, 12, static_cast<uint64_t>(fleetAt(4)));
            server.sendBytes(r);
            return true;
        }
        case 1338: {
            std::vector<uint8_t> r = blank(1339, 21);  // turned as asked
            put64(r, 12, static_cast<uint64_t>(fleetAt(4)));
            // The wanted direction is one byte behind the fleet id; without it the answer keeps
            // zero.
            if (record.bytes.size() > 12) r[20] = record.bytes[12];
            server.sendBytes(r);
            return true;
        }
        case 1371: {
            const int64_t fleet = fleetAt(12);
            if (fleet == kAwayFleet) {
                // Deneb's fleet: locked while it holds the star.
                std::vector<uint8_t> r = blank(1372, 311);
                put64(r, 4, static_cast<uint64_t>(fleet));
                put64(r, 24, 7003);
                putText(r, 32, 31, "Vigil");
                putText(r, 64, 31, "Deneb");
                putText(r, 96, 31, m_options.playerName);  // the owner and the owner's alliance
                putText(r, 128, 31, m_options.allianceId >= 0 ? kAllianceName : "");
                // Nine slots of 16 bytes, 160 to 303, each without a design. The card at 304 comes
                // right after them.
                for (size_t s = 0; s < 9; ++s) put64(r, 160 + 16 * s, static_cast<uint64_t>(-1));
                r[304] = 33;
                r[308] = 20;  // Deneb's level, as her summary gives it
                r[310] = 1;
                server.sendBytes(r);
                return true;
            }
            // An unknown fleet is not answered: no later method in the chain takes 1371.
            if (fleet != 8101 && fleet != 8102) return false;
            // Vega leads 8101, Rigel 8102: their ids, names, cards and
            // levels as their summaries (1514) give them.
            const bool first = fleet == kHomeFleets[0];
            std::vector<uint8_t> r = blank(1372, 311);
            put64(r, 4, static_cast<uint64_t>(fleet));
            put64(r, 24, static_cast<uint64_t>(first ? kCommanders[0] : kCommanders[1]));
            putText(r, 32, 31, first ? "Aurora" : "Borealis");
            putText(r, 64, 31, first ? "Vega" : "Rigel");
            putText(r, 96, 31, m_options.playerName);  // the owner and the owner's alliance
            putText(r, 128, 31, m_options.allianceId >= 0 ? kAllianceName : "");
            r[304] = first ? 31 : 32;
            r[308] = first ? 12 : 6;
            // Empties all nine slots, so slot 4 has to be filled after this loop.
            for (size_t s = 0; s < 9; ++s) put64(r, 160 + 16 * s, static_cast<uint64_t>(-1));
            // Slot 4 starts at 160 + 64 = 224: design 1001 there, hull 1101 at 232 and the ships
            // at 236. It is the slot that homeFleetEntries() fills, with the same 20 and 12 ships.
            put64(r, 160 + 16 * 4, 1001);
            put32(r, 168 + 16 * 4, 1101);  // the Lancer's hull
            put32(r, 172 + 16 * 4, fleet == 8101 ? 20 : 12);
            server.sendBytes(r);
            return true;
        }
        case 1956:
            server.sendBytes(resStarAnswer(fleetAt(4)));
            return true;
        case 1326: {
            std::vector<uint8_t> r = blank(1341, 20);  // dismissed
            put64(r, 12, static_cast<uint64_t>(fleetAt(4)));
            server.sendBytes(r);
            return true;
        }
        default:
            return false;
    }
}

bool LoginScript::answerBattle(DevServer& server, const Record& record) {
    switch (record.id) {
        case 1946: {
            // A revenge finds the attacker it names: Kestrel of Red Comet, as
            // the defence report has him (guid 888); a search finds Drifter.
            int64_t target = 0;
            // A request without a target leaves 0, which is the search for a new opponent.
            if (record.bytes.size() >= 12) std::memcpy(&target, record.bytes.data() + 4, 8);
            const bool kestrel = target == 888;
            // His space port first: the dispatch dialog draws it as it opens.
            for (const std::vector<uint8_t>& port : opponentPortRecords(kestrel)) server.sendBytes(port);
            std::vector<uint8_t> r = blank(1947, 160);  // an opponent
            const int32_t counters[5] = {8000, 5000, 12000, 4, 0};
            // Five counters from 8 to 27.
            for (size_t i = 0; i < 5; ++i) put32(r, 8 + 4 * i, counters[i]);
            put64(r, 48, kestrel ? 888 : 9001);
            put64(r, 56, kestrel ? 77 : static_cast<uint64_t>(-1));
            put32(r, 64, kestrel ? 2 : 0);
            putText(r, 96, 31, kestrel ? "Kestrel" : "Drifter");
            if (kestrel) putText(r, 128, 31, "Red Comet");
            server.sendBytes(r);
            return true;
        }
        case 1964: {
            std::vector<uint8_t> r = blank(1965, 736);  // explored: 1500 money
            put32(r, 8, 1800);
            put32(r, 12, 1);
            // Ten rows of 72 bytes after a 16-byte start make 736 bytes. The item and commander
            // fields are set to -1, as zero would be a valid id.
            for (size_t i = 0; i < 10; ++i) {
                put32(r, 16 + 72 * i, -1);       // no props item
                put32(r, 16 + 72 * i + 44, -1);  // no commander
            }
            // Offset 16 inside the first row, so the money is part of that row's prize.
            put32(r, 16 + 16, 1500);
            server.sendBytes(r);
            return true;
        }
        case 1962:
            server.sendBytes(blank(1963, 8));  // bought
            return true;
        case 1357: {
            // The jump query: the two home fleets can go, the kind asked for, open to attack.
            std::vector<uint8_t> r = blank(1358, 1167);
            // Guarded by the length of 24 bytes, so a shorter request leaves the kind at zero.
            if (record.bytes.size() >= 24) r[13] = record.bytes[20];
            const int64_t homeFleets[][2] = {{8101, 20}, {8102, 12}};
            r[12] = 2;
            for (size_t i = 0; i < 2; ++i) {
                // Fleet rows have 64 bytes from 15; the record has room for 18 of them, and 15 +
                // 1152 = 1167. Two are used.
                const size_t at = 15 + 64 * i;
                put64(r, at + 32, static_cast<uint64_t>(homeFleets[i][0]));
                put32(r, at + 44, homeFleets[i][1]);
                r[at + 60] = 1101 & 0xFF;
                r[at + 61] = 1101 >> 8;
            }
            server.sendBytes(r);
            return true;
        }
        case 1455:
            server.sendBytes(blank(1456, 8));  // the league fleets are set
            return true;
        case 1974: {
            // Fixed figures, not those of m_helium, m_metal and m_gold; the members stay as they
            // are.
            std::vector<uint8_t> r = blank(1214, 132);  // the attempts refilled
            put32(r, 4, 5000);
            put32(r, 8, 8000);
            put32(r, 12, 9000);
            put32(r, 20, 3);
            put32(r, 104, 5);
            server.sendBytes(r);
            return true;
        }
        default:
            return false;
    }
}

// Ranks count from 0 here and names from 1, so rank 6 opens page 1 as "Ranger 7". The figures are
// worked out from the rank, which lets a test compute what a row must show.
std::vector<uint8_t> LoginScript::rankPageRecord(int id, int32_t page, uint64_t self, const std::string& selfName) {
    // kRankPages pages of six, the last one short; the player ranks kOwnRank.
    std::vector<uint8_t> r = blank(id, 20 + 120 * 6);
    put32(r, 4, kOwnRank);
    // An unknown page is answered with page -1 and no rows, in a record of the same 740 bytes.
    const bool known = page >= 0 && page < kRankPages;
    put32(r, 8, known ? page : -1);
    put32(r, 12, kRankPages);
    const int first = known ? page * 6 : 0;
    // The last page gets what is left: with 3 players after `first` the count is 3, not 6.
    const int count = known ? std::min(6, kRankedPlayers - first) : 0;
    put32(r, 16, count);
    for (int i = 0; i < count; ++i) {
        const size_t at = 20 + 120 * static_cast<size_t>(i);
        const int rank = first + i;
        const bool mine = rank == kOwnRank;
        putText(r, at, 31, mine ? selfName : "Ranger " + std::to_string(rank + 1));
        if (rank % 2 == 0) putText(r, at + 32, 31, "Vanguard");
        put64(r, at + 64, static_cast<uint64_t>(kFirstRankedGuid + 1000 + rank));  // account
        put32(r, at + 80, rank);
        put32(r, at + 84, 300 - 10 * rank);  // kills
        // The player's row carries the real guid and name, so the client can find itself in the
        // list; the others have made-up guids.
        put64(r, at + 88, mine ? self : static_cast<uint64_t>(kFirstRankedGuid + rank));
        put64(r, at + 96, rank % 2 == 0 ? static_cast<uint64_t>(kFirstAlliance) : 0);
        r[at + 104] = static_cast<uint8_t>(1 + rank % 4);  // portrait, "head_1" to "head_4"
        r[at + 105] = static_cast<uint8_t>(mine ? kPlayerLevel : 30 - rank);  // level - 1
        put32(r, at + 106, 5000 - 100 * rank);          // cups
        r[at + 110] = 1;
        if (rank == 1) put64(r, at + 111, 0x7FFFFFFFFFFFFFFFULL);  // shielded
        r[at + 119] = rank == 2 ? 1 : 0;                            // fighting
    }
    return r;
}

// Differs from the kill ranking in that it has ten rows to a page and a length that follows the
// rows sent.
std::vector<uint8_t> LoginScript::leagueRankRecord(int32_t page, uint64_t self, const std::string& selfName) {
    // Rounds up, so a started page counts: 25 players would make 34 / 10 = 3 pages.
    const int pages = (kLeaguePlayers + 9) / 10;
    // Page -1 asks for the page on which the player stands, and the answer names that page's real
    // number.
    if (page == -1) page = kLeagueOwnPlace / 10;
    const bool known = page >= 0 && page < pages;
    const int first = known ? page * 10 : 0;
    const int count = known ? std::min(10, kLeaguePlayers - first) : 0;
    std::vector<uint8_t> r = blank(1707, 16 + 59 * static_cast<size_t>(count));
    put32(r, 4, known ? page : -1);
    put32(r, 8, pages);
    put32(r, 12, count);
    for (int i = 0; i < count; ++i) {
        const size_t at = 16 + 59 * static_cast<size_t>(i);
        const int place = first + i;
        const bool mine = place == kLeagueOwnPlace;
        putText(r, at, 31, mine ? selfName : "Captain " + std::to_string(place + 1));
        put64(r, at + 32, mine ? self : static_cast<uint64_t>(kFirstLeagueGuid + place));
        // Drops by one for each fifth of the list: the first places have level 4.
        r[at + 44] = static_cast<uint8_t>(4 - place * 5 / kLeaguePlayers);  // league level
        r[at + 45] = static_cast<uint8_t>(30 - place);                      // won
        r[at + 46] = static_cast<uint8_t>(place);                           // lost
        r[at + 47] = static_cast<uint8_t>(place % 3);                       // drawn
        r[at + 48] = static_cast<uint8_t>(40 - place);
        r[at + 49] = static_cast<uint8_t>(1 + place % 4);  // portrait, "head_1" to "head_4"
    }
    return r;
}

bool LoginScript::answerRanking(DevServer& server, const Record& record) {
    int32_t page = 0;
    // The page follows the head in all three requests; a shorter record means page 0.
    if (record.bytes.size() >= 8) std::memcpy(&page, record.bytes.data() + 4, 4);
    if (record.id == 1706) {
        server.sendBytes(leagueRankRecord(page, m_options.guid, m_options.playerName));
        return true;
    }
    if (record.id != 1704 && record.id != 1702) return false;
    // A kill-ranking search (page -1) answers with the player's page.
    if (record.id == 1702 && page == -1) page = kOwnRank / 6;
    server.sendBytes(rankPageRecord(record.id == 1704 ? 1705 : 1703, page, m_options.guid, m_options.playerName));
    return true;
}

// The prizes grow with the sweeps: 3 of them give 3 items and 1500 money. One commander row of 12
// bytes follows the fixed 1249 bytes.
std::vector<uint8_t> LoginScript::mopUpRecord(int times) {
    // Each sweep wins 500 money and one item 1001, and Vega (7001), who
    // leads the home fleet 8101, kMopUpCommanderExp experience.
    std::vector<uint8_t> r = blank(1939, 1249 + 12);
    r[11] = static_cast<uint8_t>(times);
    put32(r, 17, 1);
    put32(r, 21, 1001);
    put32(r, 25, times);
    put32(r, 1229, 500 * times);
    put32(r, 1245, 1);
    put64(r, 1249, static_cast<uint64_t>(kCommanders[0]));
    put32(r, 1257, kMopUpCommanderExp * times);
    return r;
}

// Answers the league's state, its ladder and its match. An empty result tells answerInstances()
// that the request is not the league's.
std::vector<uint8_t> LoginScript::leagueAnswer(int id, const std::vector<uint8_t>& request) {
    if (id == 1446) {
        std::vector<uint8_t> r = blank(1447, 20);
        put32(r, 4, -1);  // no cool-down
        put32(r, 8, kLeagueRank);
        r[14] = 4;
        r[15] = 1;
        r[16] = 2;
        r[17] = kLeagueLevel;
        r[18] = kLeagueSearches;
        return r;
    }
    if (id == 1708) {
        // Ladder rows are 59 bytes like those of the league ranking but start at 17.
        std::vector<uint8_t> r = blank(1709, 17 + 59 * kLadderEntries);
        put32(r, 13, kLadderEntries);
        for (int i = 0; i < kLadderEntries; ++i) {
            const size_t at = 17 + 59 * static_cast<size_t>(i);
            putText(r, at, 31, "Ladder " + std::to_string(i + 1));
            put64(r, at + 32, static_cast<uint64_t>(kFirstLadderGuid + i));
            r[at + 44] = kLeagueLevel;
            r[at + 45] = static_cast<uint8_t>(10 - i);
            r[at + 46] = 1;
            r[at + 47] = 2;
            r[at + 49] = static_cast<uint8_t>(i % 4);
        }
        return r;
    }
    uint16_t instance = 0;
    if (id == 1134 && request.size() >= 6) std::memcpy(&instance, request.data() + 4, 2);
    // Request 1134 starts ordinary fights too; only instance 1000 is the league match. A short
    // request leaves the instance at 0 and is not taken.
    if (instance != 1000) return {};
    std::vector<uint8_t> r = blank(1458, 116);  // the match starts
    r[16] = 1;
    putText(r, 26, 39, kLeagueSelf);
    r[66] = 2;
    putText(r, 76, 39, kLeagueRival);
    return r;
}

// The instance map's fight, sweep and reset requests.
bool LoginScript::answerInstances(DevServer& server, const Record& record) {
    switch (record.id) {
        case 1134: {
            // The league is asked first, because both kinds of fight arrive as 1134. An empty
            // answer means an ordinary instance, which is then answered with 1135.
            if (std::vector<uint8_t> league = leagueAnswer(record.id, record.bytes); !league.empty()) {
                server.sendBytes(league);
                return true;
            }
            std::vector<uint8_t> r = blank(1135, 8);  // the fight is on
            // The instance id has two bytes and comes back at the same offset.
            if (record.bytes.size() >= 6) std::memcpy(r.data() + 4, record.bytes.data() + 4, 2);
            r[7] = 1;
            server.sendBytes(r);
            return true;
        }
        case 1938: {
            // The number of sweeps is the single byte at 488, so the request needs 489 bytes; a
            // shorter one counts as one sweep.
            server.sendBytes(mopUpRecord(record.bytes.size() >= 489 ? record.bytes[488] : 1));
            return true;
        }
        case 1941:
            server.sendBytes(blank(1942, 8));  // the challenges are reset
            return true;
        case 1446:
        case 1708:
            server.sendBytes(leagueAnswer(record.id, record.bytes));
            return true;
        default:
            return false;
    }
}

// Says which fleet was loaded and with how much. It answers a load request, and it follows the
// making or editing of a fleet.
std::vector<uint8_t> LoginScript::loadAnswer(int64_t fleetId, int32_t he3) {
    std::vector<uint8_t> r = blank(1329, 24);
    put64(r, 12, static_cast<uint64_t>(fleetId));
    put32(r, 20, he3);
    return r;
}

// The order goes out at login when queueAtLogin is set and in answer to 1313. It is fixed data, so
// cancelling or finishing the order does not remove it from a later answer.
std::vector<uint8_t> LoginScript::productionQueueRecord() {
    // One order of five ships of model 1001, 90 s left.
    std::vector<uint8_t> r = blank(1314, 12 + 20);
    put32(r, 4, 10);
    r[10] = 1;
    put64(r, 12, 1001);
    put32(r, 20, 90);
    put32(r, 24, 5);
    return r;
}

// Two bytes per design after an 8-byte start: the list {1001} gives 10 bytes ending in E9 03.
std::vector<uint8_t> LoginScript::researchedDesignsRecord(const std::vector<int>& blueprints) {
    std::vector<uint8_t> r = blank(3052, 8 + 2 * blueprints.size());
    auto put16 = [&r](size_t at, int v) {
        r[at] = static_cast<uint8_t>(v & 0xff);
        r[at + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
    };
    put16(4, static_cast<int>(blueprints.size()));
    put16(6, 0);  // the first part: the list replaces the client's
    for (size_t i = 0; i < blueprints.size(); ++i) put16(8 + 2 * i, blueprints[i]);
    return r;
}

bool LoginScript::answerShips(DevServer& server, const Record& record) {
    auto field32 = [&record](size_t at) {
        int32_t v = 0;
        if (record.bytes.size() >= at + 4) std::memcpy(&v, record.bytes.data() + at, 4);
        return v;
    };
    switch (record.id) {
        case 1313:
            server.sendBytes(productionQueueRecord());
            return true;
        case 1318:
            server.sendBytes(loginTimeRecord(1319));
            return true;
        case 1316: {
            // A fleet is made (the next id of the session) and loaded with plenty of He3.
            const int64_t fleet = m_nextFleetId++;
            std::vector<uint8_t> made = blank(1317, 20);
            put64(made, 12, static_cast<uint64_t>(fleet));
            // The fleet has to be known before it can be loaded, so 1317 goes ahead of 1329.
            server.sendBytes(made);
            server.sendBytes(loadAnswer(fleet, 100000));
            return true;
        }
        case 1320: {
            int64_t fleet = 0;
            if (record.bytes.size() >= 12) std::memcpy(&fleet, record.bytes.data() + 4, 8);
            std::vector<uint8_t> edited = blank(1321, 24);
            put64(edited, 12, static_cast<uint64_t>(fleet));
            server.sendBytes(edited);
            // An edited fleet is loaded again in the same way as a new one.
            server.sendBytes(loadAnswer(fleet, 100000));
            return true;
        }
        case 1517:
            server.sendBytes(blank(1518, 8));  // result 0: done
            return true;
        case 1328: {
            int64_t fleet = 0;
            if (record.bytes.size() >= 12) std::memcpy(&fleet, record.bytes.data() + 4, 8);
            // The amount asked for is granted in full.
            server.sendBytes(loadAnswer(fleet, field32(12)));
            return true;
        }
        case 1418: {
            // Three damaged ships of model 1002.
            std::vector<uint8_t> r = blank(1419, 8 + 12);
            put32(r, 4, 1);
            put64(r, 8, 1002);
            put32(r, 16, 3);
            server.sendBytes(r);
            return true;
        }
        case 1311: {
            std::vector<uint8_t> r = blank(1312, 16);  // the order at the position cancelled
            // The position comes back at 4 for a cancelled order; the finished order below has it
            // at 8.
            put32(r, 4, field32(4));
            put32(r, 12, 1);
            server.sendBytes(r);
            return true;
        }
        case 1366: {
            std::vector<uint8_t> r = blank(1367, 12);  // finished at once
            put32(r, 8, field32(4));
            server.sendBytes(r);
            return true;
        }
        case 1364: {
            std::vector<uint8_t> r = blank(1365, 16);  // the returns of the ships recycled
            put32(r, 4, 40);
            put32(r, 8, 300);
            server.sendBytes(r);
            return true;
        }
        case 3050: {
            std::vector<uint8_t> r = blank(3051, 18);  // the blueprint asked, researched
            put32(r, 4, field32(4));
            server.sendBytes(r);
            return true;
        }
        case 1422: {
            std::vector<uint8_t> r = blank(1423, 20);  // repaired as asked
            // The model's 8-byte id moves from 4 to 8, and the number of ships from 12 to 16.
            if (record.bytes.size() >= 16) std::memcpy(r.data() + 8, record.bytes.data() + 4, 8);
            put32(r, 16, field32(12));
            server.sendBytes(r);
            return true;
        }
        default:
            return false;
    }
}

// Three rows of 52 bytes after a 7-byte start: 163 bytes. The last row is the player's own win,
// under the guid and name of the running options.
std::vector<uint8_t> LoginScript::lootMessagesRecord(uint64_t self, const std::string& selfName) {
    // Guid, name, Box row 120 key: an Altair card (key 1) or ten blue crystals (key 0).
    struct Win {
        uint64_t guid;
        std::string name;
        int key;
    };
    const Win wins[] = {{9101, "Orion", 1}, {9002, "Nova", 0}, {self, selfName, 0}};
    const size_t count = sizeof(wins) / sizeof(wins[0]);
    std::vector<uint8_t> r = blank(1643, 7 + 52 * count);
    r[4] = 1;  // loot debris
    // Writes the low byte of the count; the high byte at 6 stays zero, which holds up to 255 rows.
    r[5] = static_cast<uint8_t>(count);  // the 16-bit count
    for (size_t i = 0; i < count; ++i) {
        const size_t at = 7 + 52 * i;
        put64(r, at, wins[i].guid);
        putText(r, at + 8, 31, wins[i].name);
        put32(r, at + 40, 120);
        put32(r, at + 44, wins[i].key);
    }
    return r;
}

bool LoginScript::answerCommander(DevServer& server, const Record& record) {
    // Only list 1 has wins, and only when the options ask for them. Otherwise the request falls
    // through and stays unanswered.
    if (record.id == 1642 && m_options.lootWins && record.bytes.size() >= 5 && record.bytes[4] == 1) {
        server.sendBytes(lootMessagesRecord(m_options.guid, m_options.playerName));
        return true;
    }
    if (record.id == 1532) {
        std::vector<uint8_t> r = blank(1533, 140);
        const char grades[8] = {'A', 0, 'S', 0, 0, 'A', 0, 0};
        std::memcpy(r.data() + 36, grades, sizeof(grades));
        // The level raised by request 1522 is read here, so the details show it the next time they
        // are asked for.
        put32(r, 56, m_cardLevel);
        const float bases[4] = {30.f, 24.f, 18.f, 12.f};  // aim, blench, priority, electron
        // The floats are copied as they lie in memory, 16 bytes from 60, which ends where the
        // bonuses begin at 76.
        std::memcpy(r.data() + 60, bases, sizeof(bases));
        // The bonuses follow the level: at level 3 the first is 6 and the second 3.
        put32(r, 76, 2 * m_cardLevel);  // bonuses: aim, blench, electron, priority
        put32(r, 80, m_cardLevel);
        const int rates[4] = {420, 300, 250, 180};  // hundredths: aim, blench, priority, electron
        // Four rates in hundredths fill the last 16 bytes: 420 stands for 4.20.
        for (int i = 0; i < 4; ++i) put32(r, 124 + 4 * static_cast<size_t>(i), rates[i]);
        server.sendBytes(r);
        return true;
    }
    if (record.id == 1522) {
        std::vector<uint8_t> r = blank(1523, 51);
        // Returns 44 bytes of the request, 4 to 47; the new level goes directly behind them at 48.
        if (record.bytes.size() >= 48) std::memcpy(r.data() + 4, record.bytes.data() + 4, 44);
        // Each request raises the card by one level up to 8; after that it is answered with 8
        // again.
        if (m_cardLevel < 8) ++m_cardLevel;
        r[48] = static_cast<uint8_t>(m_cardLevel);
        server.sendBytes(r);
        return true;
    }
    if (record.id == 1935) {
        // Recycled: the five ids back, 14 chips for each commander named.
        std::vector<uint8_t> r = blank(1936, 52);
        int amount = 0;
        for (size_t i = 0; i < 5; ++i) {
            int64_t id = -1;
            // The test covers the end of id i: the fifth, i = 4, needs 44 bytes. An id that is
            // missing stays -1, is sent back so and earns nothing.
            if (record.bytes.size() >= 12 + 8 * i) std::memcpy(&id, record.bytes.data() + 4 + 8 * i, 8);
            std::memcpy(r.data() + 8 + 8 * i, &id, 8);
            if (id >= 0) amount += 14;
        }
        // Three commanders named make 3 * 14 = 42 chips.
        put32(r, 48, amount);
        server.sendBytes(r);
        return true;
    }
    return false;
}


// ---- the home area: the sign-in calendar, the announcements and the portraits ----

std::vector<uint8_t> LoginScript::signInRecord() {
    // The calendar has 31 rows of 30 bytes after a 9-byte start: 9 + 930 = 939. Byte 8 says how
    // many of them the cycle uses.
    std::vector<uint8_t> r = blank(1928, 939);
    r[4] = 1;                         // the cycle of the last sign-in
    // Days count from 0, hence one less than the number of days signed.
    r[5] = kSignedDays - 1;           // the last signed day
    r[6] = 0;                         // no sign-in today yet
    r[7] = 1;                         // the current cycle
    r[8] = kCalendarDays;
    struct Day {
        int8_t vip;
        uint8_t propsCount;
        uint16_t credits, badges;
        int32_t propsId, money, helium, metal;
    };
    // The rows are the seven days in order; the fourth gives 20 credits and has VIP level 9 in its
    // first column, while the others have -1 there.
    const Day days[kCalendarDays] = {
        {-1, 0, 0, 0, -1, 0, 0, 5000}, {-1, 0, 0, 0, -1, 0, 3000, 0}, {-1, 0, 0, 0, -1, 2000, 0, 0},
        {9, 0, 20, 0, -1, 0, 0, 0},    {-1, 2, 0, 0, 1001, 0, 0, 0},  {-1, 0, 0, 5, -1, 0, 0, 0},
        {-1, 1, 0, 0, 36, 0, 0, 0}};
    for (int i = 0; i < 31; ++i) {
        const size_t at = 9 + 30 * static_cast<size_t>(i);
        // Written for all 31 rows before the unused ones are skipped, so those read as "no VIP"
        // and "no item" instead of level 0 and item 0.
        r[at] = 0xFF;                                            // no VIP doubles it
        put32(r, at + 10, -1);                                   // no item
        if (i >= kCalendarDays) continue;
        const Day& d = days[i];
        r[at] = static_cast<uint8_t>(d.vip);
        r[at + 1] = d.propsCount;
        // Credits and badges are 16-bit fields, low byte first.
        r[at + 2] = static_cast<uint8_t>(d.credits & 0xFF);
        r[at + 3] = static_cast<uint8_t>(d.credits >> 8);
        r[at + 8] = static_cast<uint8_t>(d.badges & 0xFF);
        r[at + 9] = static_cast<uint8_t>(d.badges >> 8);
        put32(r, at + 10, d.propsId);
        put32(r, at + 14, d.money);
        put32(r, at + 18, d.helium);
        put32(r, at + 22, d.metal);
        put32(r, at + 26, 5);                                    // SP with the day's first sign-in
    }
    return r;
}

// The string literals are joined by the compiler into one JSON array. The pointer refers to static
// storage, so the caller neither frees it nor has to copy it.
const char* LoginScript::announcementsJson() {
    return "[{\"type\":1,\"title\":\"Server maintenance\",\"content\":\"The servers rest on Tuesday from "
           "02:00 to 04:00. Fleets in flight land safely.\",\"imgurl\":\"\",\"time\":1798770000},"
           "{\"type\":2,\"title\":\"Double metal weekend\",\"content\":\"Every metal field yields twice as much "
           "from Saturday to Sunday.\",\"imgurl\":\"\",\"time\":1798600000}]";
}

const char* LoginScript::productsJson() {
    // Numbers are quoted as text here except pc_free_point. The price field lists currency and
    // amount pairs separated by a bar, and the caller gets a pointer to static storage.
    return "[{\"pc_id\":\"101\",\"pc_name\":\"Handful of credits\",\"pc_point\":\"100\","
           "\"pc_type\":\"1\",\"pc_flag\":\"2\",\"pcc_price_cfg\":\"USD:0.99|TWD:30\","
           "\"pcc_memo\":\"\",\"pc_free_point\":0},"
           "{\"pc_id\":\"102\",\"pc_name\":\"Chest of credits\",\"pc_point\":\"1200\","
           "\"pc_type\":\"1\",\"pc_flag\":\"3\",\"pcc_price_cfg\":\"USD:9.99|TWD:300\","
           "\"pcc_memo\":\"20% more\",\"pc_free_point\":240}]";
}

std::vector<std::pair<std::string, std::string>> LoginScript::facebookFriendsNotInGame() {
    return {{"100004417", "Ada Moreau"}, {"100005522", "Ben Okafor"}, {"100007310", "Chen Yu"}};
}

bool LoginScript::answerActivities(DevServer& server, const Record& record) {
    if (record.id == 1927) {
        // The calendar is built from constants: a day signed with 1929 is not recorded, and a
        // later 1927 gets the same calendar.
        server.sendBytes(signInRecord());
        return true;
    }
    if (record.id == 1922) {
        // The portraits the player owns: the one worn and one bought (20).
        std::vector<uint8_t> r = blank(1923, 12 + 4 * 2);
        // The count at 8 has to match the two 4-byte portrait ids after it, 12 + 4 * 2 = 20 bytes.
        put32(r, 8, 2);
        put32(r, 12, kPlayerHead);
        put32(r, 16, kBoughtHead);
        server.sendBytes(r);
        return true;
    }
    if (record.id == 1924 && record.bytes.size() >= 8) {
        std::vector<uint8_t> r = blank(1925, 12);
        put32(r, 4, 0);  // worn
        // The portrait asked for is confirmed by its id, and no member keeps it: records sent
        // later still show kPlayerHead.
        std::memcpy(r.data() + 8, record.bytes.data() + 4, 4);
        server.sendBytes(r);
        return true;
    }
    if (record.id == 1929 && record.bytes.size() >= 5) {
        std::vector<uint8_t> r = blank(1930, 12);
        put32(r, 4, 0);            // granted
        // Returns the signed day from the request, so any day is granted.
        r[8] = record.bytes[4];    // the day signed
        r[9] = 1;                  // the day's first sign-in
        server.sendBytes(r);
        return true;
    }
    return false;
}

}  // namespace devserver
