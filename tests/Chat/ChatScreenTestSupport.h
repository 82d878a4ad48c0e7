// Chat screen tests: the dialog stage (dialogtest::DialogTest) with the
// project's layouts, the layout elements registered, the frames the chat
// layouts name, the chat store, the player's guid and name on the hub and
// a NetCtrl on the scene whose queue the tests read. `connect` plays the
// game server through a GameServerSession that relays a chat post back as
// a stored line (1600) and answers it with 1627, 1601 with 1602 and 1623
// with 1624, as devserver::LoginScript does.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/ChatMsgDataMgr.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "Dialog/DialogTestSupport.h"
#include "LoginScript.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "engine/EditDialog.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"
#include "engine/TouchInjector.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"

namespace chatscreen {

// Sets up the client side of the chat screens and gives tests the means to feed it lines and read
// what it sends. Lines are built with Line; post hands their bytes straight to the notifier, while
// serverSends passes them through the game server and waits for the client's own post, so it needs
// a connect that succeeded. Requests travel the other way into the net control's send queue, where
// they are peeked at as raw records with the id at offset 2. TearDown releases the shared
// managers, so their state does not reach the next test.
constexpr int64_t kMe = 5005;
constexpr int64_t kMyAccount = 5500;
constexpr int64_t kBob = 7007;
constexpr int64_t kBobAccount = 7700;
constexpr int64_t kEve = 8008;

// A stored-line record filled field by field.
class Line {
public:
    Line& channel(int c) {
        m.channel = static_cast<int16_t>(c);
        return *this;
    }
    // Without an id the link id is set to -1, also when an earlier call had given one.
    Line& kind(int k, int id = -1) {
        m.linkKind = static_cast<int16_t>(k);
        m.linkId = id;
        return *this;
    }
    Line& from(int64_t guid, const char* name, int64_t account = 0) {
        m.senderGuid = guid;
        m.senderQelId = account;
        copy(m.senderName, name);
        return *this;
    }
    Line& to(int64_t guid, const char* name, int64_t account = 0) {
        m.receiverGuid = guid;
        m.receiverQelId = account;
        copy(m.receiverName, name);
        return *this;
    }
    Line& text(const std::string& t) {
        copy(m.text, t.c_str());
        return *this;
    }
    // Refers into the builder, so a record taken from a temporary Line must be copied or used
    // within the same statement.
    const MSG_CHAT_MESSAGE& record() const { return m; }
    // The raw memory image of the record, which is the form post and serverSends take.
    std::vector<uint8_t> bytes() const {
        const auto* p = reinterpret_cast<const uint8_t*>(&m);
        return std::vector<uint8_t>(p, p + sizeof(m));
    }

private:
    // N is deduced from the field. Clearing it first and copying at most N - 1 characters keeps a
    // zero at the end: a 64 byte field takes 63 characters of a longer name.
    template <size_t N>
    static void copy(char (&field)[N], const char* text) {
        std::memset(field, 0, N);
        std::strncpy(field, text, N - 1);
    }
    MSG_CHAT_MESSAGE m;
};

// Gives a zero value when the record ends too early: a uint16_t at offset 2 needs at least 4
// bytes. Copying with memcpy allows offsets that are not aligned for T.
template <class T>
T at(const std::vector<char>& record, size_t offset) {
    T v{};
    if (record.size() >= offset + sizeof(T)) std::memcpy(&v, record.data() + offset, sizeof(T));
    return v;
}

// The whole field must lie within the record, or the result is empty. The text ends at the first
// zero or, in a field without one, at its full width.
inline std::string textAt(const std::vector<char>& record, size_t offset, size_t width) {
    if (record.size() < offset + width) return std::string();
    return std::string(record.data() + offset, strnlen(record.data() + offset, width));
}

class ChatScreenTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        RegisterCustomControl();
        for (const char* f :
             {"NullFrame.png", "chat_text_bg.png", "chat_name_bg.png", "chat_input_bg.png", "red_point.png",
              "btn_green.png", "btn_gray.png", "popup_dlg_smallbg.png", "chat_tab_01.png", "chat_tab_02.png",
              "scrollbar1_thumb.png", "scrollbar1_back.png"})
            dialogtest::addFrame(f, 40, 40);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->setGuid(static_cast<uint64_t>(kMe));
        hub->setRegisterName("Me");
        hub->getPlayerRoleInfo()->consortiaId = -1;
        // Called for its side effect: the store has to exist before a test posts lines to it.
        ChatMsgDataMgr::getInstance();
        ChatUI_ResetOpenerCalls();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        frame();
        // Drops what the set-up logged, so a test that reads the log starts from its own messages.
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        engine::EditDialog::resetForTest();
        // The connection is cut before the dialogs and managers go, while the servers themselves
        // stop at the very end.
        session.disconnect();
        hud->closeDialog();
        frame();
        Alert::releaseInstance();
        SItemInfoBox::releaseInstance();
        if (BattleMap::hasInstance()) BattleMap::releaseBattleMap();
        ChatMsgDataMgr::releaseInstance();
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        ChatUI_ResetOpenerCalls();
        net->removeFromParentAndCleanup(true);
        NetCtrl::releaseNetCtrl();
        DialogTest::TearDown();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        session.stopServers();
    }

    // The game server with the chat answers.
    bool connect() {
        session.server.setHandler([](devserver::DevServer& server, const devserver::Record& r) {
            // One post gets two records, first the echoed line and then the result. A shorter post
            // gets no answer.
            if (r.id == 1600 && r.bytes.size() >= 436) {
                server.sendBytes(devserver::LoginScript::chatEchoRecord(r.bytes, static_cast<uint64_t>(kMe)));
                server.sendBytes(devserver::LoginScript::chatResultRecord(0));
            } else if (r.id == 1601) {
                server.sendBytes(devserver::LoginScript::addFriendResultRecord(0));
            } else if (r.id == 1623 && r.bytes.size() >= 12) {
                int64_t guid = 0;
                // The guid fills bytes 4 to 11 of the request, hence the check for at least 12
                // bytes.
                std::memcpy(&guid, r.bytes.data() + 4, 8);
                server.sendBytes(devserver::LoginScript::userInfoRecord(guid));
            }
        });
        if (!session.connect(net)) return false;
        frame();
        // Empties the queue, so what a test finds there was sent after connecting.
        net->clearSendPool();
        return true;
    }
    // The server sends the bytes; frames run until the client posted `id` once more.
    bool serverSends(int id, const std::vector<uint8_t>& bytes) {
        Counter* counter = new Counter();
        // Observes before the bytes go out, so a quick answer is not missed. The observer is
        // removed before the counter is released, and the result is false when sending fails or
        // the wait runs out.
        engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), std::to_string(id));
        const bool sent = session.server.sendBytes(bytes);
        const bool posted = sent && stepUntil([counter] { return counter->posts > 0; });
        engine::Notifier::get().removeAllObservers(counter);
        counter->release();
        return posted;
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    // A record posted as the connection posts it.
    static void post(int id, const std::vector<uint8_t>& bytes) {
        SMessage* msg = SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size()));
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    // Ids of the queued requests, oldest first.
    std::vector<int> queuedIds() const {
        std::vector<int> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i)
            out.push_back(at<uint16_t>(net->peekSendData(i), 2));
        return out;
    }
    std::vector<char> lastQueued(int id) const {
        // Later matches overwrite earlier ones, so the newest request wins. With no match the
        // record stays empty, and at then reads zeros from it.
        std::vector<char> found;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i)
            if (at<uint16_t>(net->peekSendData(i), 2) == id) found = net->peekSendData(i);
        return found;
    }
    static std::string toastText() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    // Types into a text field through the platform's edit dialog.
    static void type(engine::Node* field, const std::string& text) {
        // A failed assertion here leaves this helper but not the calling test, which goes on
        // without the text.
        ASSERT_TRUE(layouttouch::tapNode(field));
        engine::EditDialog::answer(text);
        frame();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    struct Counter : engine::Object {
        void onPost(engine::Object*) { ++posts; }
        int posts = 0;
    };

    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
    testsupport::GameServerSession session;
};

}  // namespace chatscreen
