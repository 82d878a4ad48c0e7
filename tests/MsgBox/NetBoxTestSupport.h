// Boxes that talk to the game server: the message box stage (MsgBoxTest)
// with a connection to a devserver playing the game server, reached through
// a second devserver playing the login server, as a login does.
#pragma once

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "Common/Display/Alert.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/MsgBox/SWaitBox.h"

namespace msgboxtest {
class NetBoxTest : public MsgBoxTest {
protected:
    void SetUp() override {
        MsgBoxTest::SetUp();
        // The message box pack with the tables of tests/fixtures/netbox over it.
        packfixture::writePack(boxstage::boxPack({"/msgbox/pack", "/netbox/pack"}));
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        frame();
        server.clearReceived();
        engine::Log::clear();
    }
    void TearDown() override {
        SWaitBox::releaseInstance();
        Alert::releaseInstance();
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        NetCtrl::releaseNetCtrl();
        MsgBoxTest::TearDown();
        session.stopServers();
    }

    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    std::vector<devserver::Record> got(int id) const { return session.got(id); }
    bool waitFor(int id, size_t count = 1) { return session.waitFor(id, count); }
    // The server sends raw bytes; frames run until the client posted `id`
    // `count` times in all (a Counter observes it).
    struct Counter : engine::Object {
        void onPost(engine::Object*) { ++posts; }
        int posts = 0;
    };
    bool serverSendsBytes(int id, const std::vector<uint8_t>& bytes) {
        Counter* counter = new Counter();
        engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), std::to_string(id));
        const bool sent = server.sendBytes(bytes);
        const bool posted = sent && stepUntil([counter] { return counter->posts > 0; });
        engine::Notifier::get().removeAllObservers(counter);
        counter->release();
        return posted;
    }
    static std::string toastText() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }

    testsupport::GameServerSession session;
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
    NetCtrl* net = nullptr;
};

// Little-endian writers for the records the tests build.
inline void put(std::vector<uint8_t>& b, size_t at, int64_t v, int bytes) {
    if (b.size() < at + bytes) b.resize(at + bytes, 0);
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}
inline void putText(std::vector<uint8_t>& b, size_t at, const std::string& text, size_t width) {
    if (b.size() < at + width) b.resize(at + width, 0);
    std::memcpy(b.data() + at, text.data(), text.size() < width ? text.size() : width);
}
inline int64_t getLE(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | (at + i < b.size() ? b[at + i] : 0);
    if (bytes < 8 && (v >> (8 * bytes - 1)) & 1) v |= ~uint64_t(0) << (8 * bytes);
    return static_cast<int64_t>(v);
}

}  // namespace msgboxtest
