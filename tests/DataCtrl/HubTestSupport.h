// Helpers for the player hub tests: a fixture that gives every test a fresh
// engine, string table, hub and root view, a recorder of posted messages and
// a builder of records.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Common/Alert.h"
#include "Common/LocalizedString.h"
#include "Common/SMessage.h"
#include "DataCtrl/PackFixture.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Files.h"
#include "engine/Notifier.h"
#include "support/EngineReset.h"

namespace hubtest {

// Counts the messages posted under the names it observes and keeps their payloads.
class Posts : public engine::Object {
public:
    void observe(int id) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(Posts::onMsg), std::to_string(id));
    }
    void onMsg(engine::Object* object) {
        SMessage* msg = static_cast<SMessage*>(object);
        const char* p = msg->getMsgData();
        counts[msg->GetMsgIDInt()]++;
        last[msg->GetMsgIDInt()] = std::vector<char>(p, p + msg->GetMsgLength());
    }
    int count(int id) const {
        auto it = counts.find(id);
        return it == counts.end() ? 0 : it->second;
    }
    std::map<int, int> counts;
    std::map<int, std::vector<char>> last;
};

// A record: head (size, id) then zeroes; fields written little-endian.
struct Rec {
    std::vector<uint8_t> b;
    Rec(int id, size_t size) : b(size, 0) {
        b[0] = static_cast<uint8_t>(size & 0xFF);
        b[1] = static_cast<uint8_t>(size >> 8);
        b[2] = static_cast<uint8_t>(id & 0xFF);
        b[3] = static_cast<uint8_t>(id >> 8);
    }
    Rec& u8(size_t at, int v) {
        b[at] = static_cast<uint8_t>(v);
        return *this;
    }
    Rec& i16(size_t at, int v) {
        for (int i = 0; i < 2; ++i)
            b[at + i] = static_cast<uint8_t>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Rec& i32(size_t at, int64_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Rec& i64(size_t at, int64_t v) {
        for (int i = 0; i < 8; ++i)
            b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
        return *this;
    }
    Rec& text(size_t at, const char* t) {
        std::memcpy(b.data() + at, t, std::strlen(t));
        return *this;
    }
    // Keeps only the first n bytes (the head still claims the full size).
    Rec& cut(size_t n) {
        b.resize(n);
        return *this;
    }
};

// Posts the record as the connection does: under its decimal id.
inline void post(const Rec& r) {
    const int id = r.b[2] | (r.b[3] << 8);
    SMessage* msg = SMessage::createWithData(id, r.b.data(), static_cast<int>(r.b.size()));
    ASSERT_NE(msg, nullptr);
    engine::Notifier::get().post(msg->GetMsgID(), msg);
}

using packfixture::writePack;

inline std::string fixtureDir(const char* sub) {
    return std::string(VOSTREL_FIXTURES) + "/names/" + sub;
}

// Every test: a clean engine, the strings and word files of `names/<dir>`,
// then a new hub with its handlers registered and its login-time set armed.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override { setUpWith("en"); }
    void setUpWith(const char* dir) {
        engine::testing::resetEngine();
        LocalizedStrings::resetForTest();
        engine::Files::get().setSearchPaths({fixtureDir(dir)});
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->ResetLoadingMsg();
    }
    void TearDown() override {
        SWaitBox::hide();
        Alert::releaseInstance();
        // The connection first: its destructor waits for its thread, which
        // reads the hub while it builds the login records.
        NetCtrl::releaseNetCtrl();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        SourceCtrl::releaseSourceCtrl();
        MainViewCtrl::releaseMainViewCtrl();
        SConnectRetryBox::resetForTest();
        posts->release();
        LocalizedStrings::resetForTest();
        engine::testing::resetEngine();
    }
    PlayerInfoCtrl* hub = nullptr;
    Posts* posts = new Posts();
};

}  // namespace hubtest
