// The alliance pages and boxes on the dialog stage: the project's layouts
// and tables with tests/fixtures/alliancepages/pack over them (the word
// filter and the test layout of the information page's boxes), the atlas
// frames of the resource root, the layout elements of the client, and the
// connection on a devserver playing the game server.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/CKeyWords.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DevServer.h"
#include "DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/EditDialog.h"
#include "engine/TouchInjector.h"
#include "support/GameServerSession.h"
#include "support/LayoutTouch.h"
#include "support/RootFrames.h"

namespace alliancetest {

// Writes the low bytes of v, least significant first, and grows the buffer with zeros when the
// field ends past it. Bytes outside the field stay as they were, so fields can be filled in any
// order: put(b, 2, 0x1234, 2) on an empty buffer gives 00 00 34 12.
inline void put(std::vector<uint8_t>& b, size_t at, int64_t v, int bytes) {
    if (b.size() < at + bytes) b.resize(at + bytes, 0);
    for (int i = 0; i < bytes; ++i)
        b[at + i] = static_cast<uint8_t>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF);
}
// The counterpart of put, but signed: the field's top bit is taken as its sign. Bytes past the end
// of the buffer read as zero, so a short record gives no out-of-range access.
inline int64_t getLE(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | (at + i < b.size() ? b[at + i] : 0);
    // Sign extension: FE FF read as two bytes is 0xFFFE, bit 15 is set, the upper 48 bits are
    // filled and the result is -2. Eight-byte fields skip this, since a shift by 64 is undefined.
    if (bytes < 8 && (v >> (8 * bytes - 1)) & 1) v |= ~uint64_t(0) << (8 * bytes);
    return static_cast<int64_t>(v);
}
// The zero-terminated text of a record field.
inline std::string textAt(const std::vector<uint8_t>& b, size_t at, size_t width) {
    if (at >= b.size()) return "";
    // The scan is bounded by both the field and the buffer, so a field filled to its last byte
    // without a terminator returns its whole width.
    const size_t n = strnlen(reinterpret_cast<const char*>(b.data() + at), std::min(width, b.size() - at));
    return std::string(reinterpret_cast<const char*>(b.data() + at), n);
}
// A record of `id` whose bytes after the head are `size` - 4 zeros.
inline std::vector<uint8_t> record(int id, size_t size) {
    std::vector<uint8_t> b(size, 0);
    // The head is the length, which counts the head itself, then the id: record(0x0102, 10) starts
    // 0A 00 02 01, followed by six zeros.
    put(b, 0, static_cast<int64_t>(size), 2);
    put(b, 2, id, 2);
    return b;
}
inline std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

class AlliancePageTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The pack is written before the singletons below are dropped or rebuilt, so that what
        // they load afterwards can come from it.
        packfixture::writePack(dialogtest::dialogPack(false, {"/alliancepages/pack"}));
        LocalizedStrings::resetForTest();
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        CKeyWords::releaseInstance();
        RegisterCustomControl();
        rootframes::addAtlasFrames();
        scene->addChild(MainViewCtrl::shareMainViewCtrl());  // the message box's parent
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        // Copied before the connection is tried: when the ASSERT below fails, the test body is
        // skipped but TearDown still runs and writes these copies back.
        savedResources = *hub->getPlayerResourceInfo();
        savedRole = *hub->getPlayerRoleInfo();
        savedAlliance = *hub->GetConsortiaInfoCtrl()->GetConsortiaMyself();
        net = NetCtrl::shareNetCtrl();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        frame();
        // Drops what the connecting itself left in the server's records and the log, so a test
        // sees only its own traffic.
        server.clearReceived();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::EditDialog::resetForTest();
        engine::TouchInjector::get().resetForTest();
        SWaitBox::releaseInstance();
        Alert::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        CKeyWords::releaseInstance();
        SIncreaseQuantityUI::resetForTest();
        *hub->getPlayerResourceInfo() = savedResources;  // what the next test finds
        *hub->getPlayerRoleInfo() = savedRole;
        *hub->GetConsortiaInfoCtrl()->GetConsortiaMyself() = savedAlliance;
        // The session lets go of net before net is removed and released; the servers stop last,
        // after the base fixture has torn down.
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        NetCtrl::releaseNetCtrl();
        DialogTest::TearDown();
        session.stopServers();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    std::vector<devserver::Record> got(int id) const { return session.got(id); }
    bool waitFor(int id, size_t count = 1) { return session.waitFor(id, count); }
    // The server sends the record; frames run until the client posted it.
    bool serverSends(const std::vector<uint8_t>& bytes) {
        struct Counter : engine::Object {
            void onPost(engine::Object*) { ++posts; }
            int posts = 0;
        };
        // getLE sign-extends, so an id from 0x8000 up comes back negative: 40001 reads as -25535,
        // and the mask restores 40001 for the notification name.
        const int id = static_cast<int>(getLE(bytes, 2, 2)) & 0xFFFF;
        Counter* counter = new Counter();
        // Observing starts before the send, so a post in the first frame is counted too.
        engine::Notifier::get().addObserver(counter, ENGINE_NOTIFY(Counter::onPost), std::to_string(id));
        // A failed send skips the wait; a record that is not posted in time gives false.
        const bool posted = server.sendBytes(bytes) && stepUntil([counter] { return counter->posts > 0; });
        // The observer is taken out before its release, so the notifier keeps no pointer to a
        // freed object.
        engine::Notifier::get().removeAllObservers(counter);
        counter->release();
        frame();
        return posted;
    }
    // Types a text into a field through the host's edit dialog.
    static void type(CursorTextField* field, const std::string& text) {
        // A failed ASSERT returns from this function only; the calling test goes on.
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(layouttouch::tapNode(field));
        engine::EditDialog::answer(text);
        frame();
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    static void clearToast() {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
    }
    // One hidden ancestor is enough for false, as is a null node. Only the visibility flags count,
    // not whether the node is attached to the scene.
    static bool shown(const engine::Node* node) {
        if (!node) return false;
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    PlayerInfoCtrl* hub = nullptr;
    MSG_RESP_PLAYERRESOURCE savedResources;
    MSG_ROLE_INFO savedRole;
    MSG_RESP_CONSORTIAMYSELF savedAlliance;
    NetCtrl* net = nullptr;
    testsupport::GameServerSession session;
    // Refers into session and so is declared after it, as members are initialised in declaration
    // order.
    devserver::DevServer& server = session.server;
};

}  // namespace alliancetest
