// The fixture of the alliance, chat and radar tests: a clean engine, the
// tables of tests/fixtures/alliance/pack as "PackFile_en.pak" with its string
// file, a fresh hub with its controllers' handlers registered, the player's
// guid set, and a recorder of the client messages these controllers post.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/HubTestSupport.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RadarInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ReleasePool.h"
#include "support/EngineReset.h"
#include "support/PostRecorder.h"

namespace allytest {

using hubtest::post;
using hubtest::Rec;

constexpr int64_t kMe = 9001;

using testsupport::Posts;

// The fixture tables into the writable folder, which becomes the search path.
inline void installTables() {
    packfixture::install("alliance");
    engine::Files::get().setSearchPaths({engine::Files::get().writablePath()});
}

inline void releaseAll() {
    NetCtrl::releaseNetCtrl();
    RadarInfoCtrl::releaseRadarInfoCtrl();
    ChatMsgDataMgr::releaseInstance();
    PlayerInfoCtrl::releasePlayerInfoCtrl();
    SourceCtrl::releaseSourceCtrl();
    LocalizedStrings::resetForTest();
    engine::ReleasePool::drain();
}

// The text of a fixed field as a string (up to its terminator or width).
template <size_t N>
std::string str(const char (&field)[N]) {
    size_t n = 0;
    while (n < N && field[n] != '\0') ++n;
    return std::string(field, n);
}

inline int32_t payloadInt(const std::vector<char>& bytes, size_t at) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, sizeof(v));
    return v;
}

class AllyTest : public ::testing::Test {
protected:
    void SetUp() override {
        releaseAll();
        engine::testing::resetEngine();
        CCSetCurrentLanguage(0);
        installTables();
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->setGuid(static_cast<uint64_t>(kMe));
        alliance = hub->GetConsortiaInfoCtrl();
        chat = ChatMsgDataMgr::getInstance();
        radar = RadarInfoCtrl::shareRadarInfoCtrl();
        for (int id : {1670, 2600, 2635, 2636, 2637, 2643}) posts->observe(id);
        engine::Log::clear();
    }
    void TearDown() override {
        engine::Notifier::get().removeAllObservers(posts);
        posts->release();
        releaseAll();
        engine::testing::resetEngine();
    }

    PlayerInfoCtrl* hub = nullptr;
    CConsortiaInfoCtrl* alliance = nullptr;
    ChatMsgDataMgr* chat = nullptr;
    RadarInfoCtrl* radar = nullptr;
    Posts* posts = new Posts();
};

}  // namespace allytest
