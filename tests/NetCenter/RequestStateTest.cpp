// Requests that take their values from the player hub, the galaxy map or the
// connection's login data instead of their arguments.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "NetCenter/SendMsg.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "support/EngineReset.h"

namespace {

// The field is copied out with memcpy because a record is a packed run of bytes: offset 4 or 12
// need not be aligned for an int64_t, and reading through a cast pointer would be undefined. The
// value comes out in the byte order of the machine running the test.
int64_t i64(const std::vector<char>& rec, int offset) {
    int64_t v;
    std::memcpy(&v, rec.data() + offset, sizeof(v));
    return v;
}
int32_t i32(const std::vector<char>& rec, int offset) {
    int32_t v;
    std::memcpy(&v, rec.data() + offset, sizeof(v));
    return v;
}
// The id sits in bytes 2 and 3, low byte first. Both go through unsigned char because plain char
// may be signed: 502 is 0x01F6, and its low byte 0xF6 would otherwise widen to a negative int and
// swamp the high byte.
int idOf(const std::vector<char>& rec) {
    return static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
}
// The result has exactly the given width, zeros included, so a comparison also covers the padding
// behind a text and not just the text.
std::string bytes(const std::vector<char>& rec, int offset, int width) {
    return std::string(rec.data() + offset, static_cast<size_t>(width));
}

// Gives each test a network controller with an empty send pool and a hub whose ids are all
// different, so a request that picks the wrong id fails by value.
class RequestState : public ::testing::Test {
protected:
    void SetUp() override {
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        // The bytes of both ids are all different, so a swapped half, a shifted field or the guid
        // sent in place of qelId shows in the record.
        hub->getPlayerInfo()->qelId = 0x0102030405060708ULL;
        hub->setGuid(0x1112131415161718ULL);
        // The role is copied, changed and handed back so that its other fields keep what the hub
        // already had. The home id becomes 33 * 420 + 7 = 13867.
        MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
        role.homeId = 33 * 420 + 7;
        hub->setPlayerRoleInfo(&role);
    }
    void TearDown() override {
        NetCtrl::releaseNetCtrl();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
    }

    // Builds one record without queueing it. The unique_ptr takes the buffer before the size is
    // looked at, so the early return frees it as well. A failed build gives an empty vector, which
    // is why callers assert the size before reading any offset.
    std::vector<char> built(int id) {
        SendMsg sendMsg;
        char* out = nullptr;
        const int size = sendMsg.getSendMsg(out, id);
        std::unique_ptr<char[]> owned(out);
        if (size < 1 || out == nullptr) return {};
        return std::vector<char>(out, out + size);
    }
    // Copies the queued records, oldest index first, and leaves the pool as it is. A test that
    // sends twice has to clear the pool in between or it sees the earlier records again.
    std::vector<std::vector<char>> queued() const {
        std::vector<std::vector<char>> all;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) all.push_back(net->peekSendData(i));
        return all;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole life of the controllers used by a test.
    engine::testing::EngineGuard guard;
    NetCtrl* net = nullptr;
    PlayerInfoCtrl* hub = nullptr;
};

TEST_F(RequestState, GalaxyViewAtHomeCarriesTheGuidAndTheHomeId) {
    const std::vector<char> rec = built(1100);
    // 61 bytes are the 4-byte header, two 8-byte ids and a 41-byte block at offset 20, which stays
    // zero in this request.
    ASSERT_EQ(rec.size(), 61u);
    EXPECT_EQ(idOf(rec), 1100);
    EXPECT_EQ(i64(rec, 4), 0x1112131415161718LL);
    EXPECT_EQ(i64(rec, 12), 33 * 420 + 7);
    EXPECT_EQ(bytes(rec, 20, 41), std::string(41, '\0'));
}

TEST_F(RequestState, GalaxyViewWhileVisitingCarriesTheVisitedPosition) {
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // This flag switches the source of both ids: the record now takes viewOwnerId and viewGalaxyId
    // instead of the guid and the home id. The owner -1 goes out unchanged, and the position is 5
    // * 420 + 9 = 2109.
    map->isVisiting = true;
    map->viewOwnerId = -1;
    map->viewGalaxyId = 5 * 420 + 9;
    const std::vector<char> rec = built(1100);
    ASSERT_EQ(rec.size(), 61u);
    EXPECT_EQ(i64(rec, 4), -1);
    EXPECT_EQ(i64(rec, 12), 5 * 420 + 9);
    EXPECT_EQ(bytes(rec, 20, 41), std::string(41, '\0'));
}

TEST_F(RequestState, GalaxyViewByIdQueuesTheOwnFleetsFirstOnlyAtHome) {
    // Sending by id does more than building by id: at home a bare 4-byte 1381 is queued ahead of
    // 1100, and while visiting 1100 goes out alone.
    net->sendMsgWithMsgId(1100);
    auto recs = queued();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(idOf(recs[0]), 1381);
    EXPECT_EQ(recs[0].size(), 4u);
    EXPECT_EQ(idOf(recs[1]), 1100);

    net->clearSendPool();
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    net->sendMsgWithMsgId(1100);
    recs = queued();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(idOf(recs[0]), 1100);
}

TEST_F(RequestState, PlayerIdsComeFromTheHub) {
    // getPlatId() reads this preference, so the record is compared both with the hub's answer and
    // with the literal 77.
    engine::Prefs::get().setInt("PlatId", 77);
    const std::vector<char> info = built(1017);
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(i32(info, 4), hub->getPlatId());
    EXPECT_EQ(i32(info, 4), 77);

    const std::vector<char> build = built(1202);
    ASSERT_EQ(build.size(), 12u);
    EXPECT_EQ(i64(build, 4), 33 * 420 + 7);

    // These two queue their records directly. The first holds qelId behind the header (4 + 8 = 12
    // bytes), the second the guid and then the argument (4 + 8 + 8 = 20 bytes).
    net->get_MSG_REQUEST_DELETESERVER();
    net->get_MSG_REQUEST_FLIGHTSHIPTEAMOVER(4242);
    const auto recs = queued();
    ASSERT_EQ(recs.size(), 2u);
    ASSERT_EQ(recs[0].size(), 12u);
    EXPECT_EQ(i64(recs[0], 4), 0x0102030405060708LL);
    ASSERT_EQ(recs[1].size(), 20u);
    EXPECT_EQ(i64(recs[1], 4), 0x1112131415161718LL);
    EXPECT_EQ(i64(recs[1], 12), 4242);
}

TEST_F(RequestState, LoginInformationCarriesTheWholeKeyOrZeros) {
    const std::string key(128, 'k');  // a full key has no terminator in the field
    net->setSessionKey(key.c_str());
    std::vector<char> rec = built(1914);
    // 4 header bytes, the 8-byte account id, 128 key bytes and a 4-byte number at offset 140 make
    // 144.
    ASSERT_EQ(rec.size(), 144u);
    EXPECT_EQ(idOf(rec), 1914);
    EXPECT_EQ(i64(rec, 4), 0x0102030405060708LL);
    EXPECT_EQ(bytes(rec, 12, 128), key);
    EXPECT_EQ(i32(rec, 140), 0);

    net->clearSessionKey();
    rec = built(1914);
    EXPECT_EQ(bytes(rec, 12, 128), std::string(128, '\0'));
}

TEST_F(RequestState, LoginToLoginServerUsesTheStoredNameOrStoresARandomOne) {
    net->setSessionKey("secret");
    hub->SetGameServerId(12);
    hub->setRegisterFlag(0);
    hub->setRegisterName("Vega");
    SendMsg sendMsg;
    char* out = nullptr;
    // The layout is header 4, id 8, key 128, server id 4, register flag 4 and name 32, together
    // 180. The builder allocates the buffer and the caller frees it with delete[].
    ASSERT_EQ(sendMsg.getMsgLoginToL(out), 180);
    std::vector<char> rec(out, out + 180);
    delete[] out;
    EXPECT_EQ(idOf(rec), 502);
    EXPECT_EQ(i64(rec, 4), 0x0102030405060708LL);
    // The explicit length 7 keeps the zero in the expected string, so the check also proves that a
    // short key is terminated.
    EXPECT_EQ(bytes(rec, 12, 7), std::string("secret\0", 7));
    EXPECT_EQ(i32(rec, 140), 12);
    EXPECT_EQ(i32(rec, 144), 0);
    EXPECT_EQ(bytes(rec, 148, 32), std::string("Vega") + std::string(28, '\0'));

    // With no stored name the builder makes one up and writes it back to the hub. Sent and stored
    // name must therefore agree, or the player would be registered under a name the client does
    // not know.
    hub->setRegisterName("");
    engine::Log::clear();
    ASSERT_EQ(sendMsg.getMsgLoginToL(out), 180);
    rec.assign(out, out + 180);
    delete[] out;
    EXPECT_TRUE(engine::Log::has("getMsgLoginToL, tmpClass.RegisterName[0] == 0"));
    const std::string sent(rec.data() + 148);
    EXPECT_FALSE(sent.empty());
    EXPECT_EQ(sent, hub->getRegetstName());
    // Byte 179 is the last of the 32-byte name field, so a zero here means the made-up name has at
    // most 31 bytes.
    EXPECT_EQ(rec[179], '\0');
}

TEST_F(RequestState, LoginToGameServerCarriesTheCheckOutTextWhole) {
    // 25 characters fill the check-out field from offset 12 up to the key at 37, leaving no room
    // for a terminator. The later fields follow at 165 (name), 197 and 198, which gives 199 bytes.
    const std::string checkOut(25, 'c');
    net->setCheckOutText(checkOut.c_str());
    net->setSessionKey("secret");
    hub->setRegisterFlag(0);
    hub->setRegisterName("Vega");
    engine::Log::clear();
    std::vector<char> rec = built(503);
    ASSERT_EQ(rec.size(), 199u);
    EXPECT_EQ(idOf(rec), 503);
    // The logged number is 0x0102030405060708 in decimal.
    EXPECT_TRUE(engine::Log::has("getMsgLoginToGame, UserId=72623859790382856"));
    EXPECT_EQ(i64(rec, 4), 0x0102030405060708LL);
    EXPECT_EQ(bytes(rec, 12, 25), checkOut);
    EXPECT_EQ(bytes(rec, 37, 7), std::string("secret\0", 7));
    EXPECT_EQ(bytes(rec, 165, 32), std::string("Vega") + std::string(28, '\0'));
    EXPECT_EQ(rec[197], 0);
    EXPECT_EQ(rec[198], 0);
}

TEST_F(RequestState, LoginToGameServerOfANewPlayerSendsAFreshNameWithoutStoringIt) {
    // With the flag at 1 the game login takes its fresh-name branch, seen in the log line and in
    // byte 197. Unlike the login to the login server, it leaves the hub's "Vega" alone.
    hub->setRegisterFlag(1);
    hub->setRegisterName("Vega");
    engine::Log::clear();
    const std::vector<char> rec = built(503);
    ASSERT_EQ(rec.size(), 199u);
    EXPECT_TRUE(engine::Log::has("SendMsg::getMsgLoginToGame(), RegisterFlag == 1"));
    EXPECT_EQ(rec[197], 1);
    EXPECT_EQ(std::string(hub->getRegetstName()), "Vega");
    EXPECT_EQ(rec[196], '\0');  // the name keeps its terminator
}

TEST_F(RequestState, LoginRecordsOfAnOwnedBuilderCarryItsConnectionsData) {
    // The shared controller gets a different key on purpose: a builder that ignored its owner and
    // asked the singleton would send this one.
    net->setSessionKey("singleton key");
    NetCtrl* own = new NetCtrl();
    own->setSessionKey("own key");
    own->setCheckOutText("own check-out");
    // From here on the builder reads key and check-out text from this connection, for both login
    // records below.
    own->m_sendMsg.setOwner(own);
    char* out = nullptr;
    ASSERT_EQ(own->m_sendMsg.getSendMsg(out, 1914), 144);
    std::vector<char> rec(out, out + 144);
    delete[] out;
    EXPECT_EQ(bytes(rec, 12, 8), std::string("own key\0", 8));
    ASSERT_EQ(own->m_sendMsg.getSendMsg(out, 503), 199);
    rec.assign(out, out + 199);
    delete[] out;
    EXPECT_EQ(bytes(rec, 12, 14), std::string("own check-out\0", 14));
    EXPECT_EQ(bytes(rec, 37, 8), std::string("own key\0", 8));
    own->release();
}

}  // namespace
