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

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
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
#include "support/PostRecorder.h"
#include "support/RecordBuilder.h"

namespace hubtest {

using testsupport::Posts;

using testsupport::Rec;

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
