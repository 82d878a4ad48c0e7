// Helpers for the friends and mail controller tests: the hub fixture with the
// strings of tests/fixtures/mail, the controller, the sent requests, and
// builders of the records the controller reads.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DataCtrl/FriendInfoCtrl.h"
#include "HubTestSupport.h"

namespace mailtest {

using hubtest::Rec;

inline std::string mailFixtures(const char* sub = "") {
    return std::string(VOSTREL_FIXTURES) + "/mail/" + sub;
}

class FriendMailTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        engine::testing::resetEngine();
        LocalizedStrings::resetForTest();
        engine::Files::get().setSearchPaths({mailFixtures()});
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->ResetLoadingMsg();
        friends = hub->GetFriendInfoCtrl();
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        for (int id : {2606, 2617, 2618, 2619, 2655, 2660}) posts->observe(id);
    }

    // Uses the strings of tests/fixtures/mail/<sub> from now on.
    void useStrings(const char* sub) {
        LocalizedStrings::resetForTest();
        engine::Files::get().setSearchPaths({mailFixtures(sub)});
    }

    // Requests queued since the last call, as (id, bytes).
    std::vector<std::vector<char>> takeSent() {
        std::vector<std::vector<char>> all;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) all.push_back(net->peekSendData(i));
        net->clearSendPool();
        return all;
    }
    static int idOf(const std::vector<char>& rec) {
        return static_cast<unsigned char>(rec[2]) | (static_cast<unsigned char>(rec[3]) << 8);
    }
    static int32_t i32Of(const std::vector<char>& rec, size_t at) {
        int32_t v;
        std::memcpy(&v, rec.data() + at, sizeof(v));
        return v;
    }

    std::string toastText() const {
        return Alert::hasInstance() ? Alert::getInstance()->getText() : std::string();
    }

    FriendInfoCtrl* friends = nullptr;
    NetCtrl* net = nullptr;
};

// One friend-list page: entries (guid, name) at 12 + i * 94.
inline Rec friendPage(int count, int total, int state, const std::vector<int64_t>& guids) {
    Rec r(1606, 858);
    r.u8(4, count).u8(5, state).i16(10, total);
    for (size_t i = 0; i < guids.size() && i < 9; ++i) {
        const size_t at = 12 + i * 94;
        r.text(at, ("friend" + std::to_string(guids[i])).c_str()).i64(at + 72, guids[i]).u8(at + 80, 1);
    }
    return r;
}

inline Rec friendRequest(int64_t guid, const char* name, int level, bool announce) {
    Rec r(1619, 73);
    r.i32(4, 7).i64(8, guid).text(24, name).i32(64, level).u8(72, announce ? 1 : 0);
    return r;
}

// One mail header for a mail-list page.
struct Mail {
    int64_t id;
    int kind;
    int read = 0;
    int side = 0;
    int attachLeft = 0;
    int64_t time = 0;
};

inline Rec mailPage(int total, const std::vector<Mail>& mails, int filter = -1, int claimed = -1) {
    Rec r(1609, 12 + mails.size() * 322);
    r.i16(4, claimed >= 0 ? claimed : static_cast<int>(mails.size())).i16(6, total).i32(8, filter);
    for (size_t i = 0; i < mails.size(); ++i) {
        const size_t at = 12 + i * 322;
        const Mail& m = mails[i];
        r.text(at + 32, "sender").i64(at + 64, m.time).i64(at + 88, m.id).u8(at + 104, m.kind);
        r.u8(at + 105, m.read).i32(at + 108, m.attachLeft).u8(at + 321, m.side);
    }
    return r;
}

// A mail body with attachment slots (item id, count, slot id).
struct Slot {
    int64_t item;
    int count;
    int slotId;
};

inline Rec mailBody(int64_t id, int claimed, const std::vector<Slot>& slots, const char* text = "hello") {
    Rec r(1612, 432);
    r.i64(4, id).i32(12, claimed).text(16, text);
    for (size_t i = 0; i < slots.size() && i < 10; ++i) {
        const size_t at = 272 + i * 16;
        r.i64(at, slots[i].item).i32(at + 8, slots[i].count).i16(at + 14, slots[i].slotId);
    }
    return r;
}

inline Rec goodsTaken(int64_t id, int slotId) {
    Rec r(1614, 16);
    r.i64(4, id).i32(12, slotId);
    return r;
}

}  // namespace mailtest
