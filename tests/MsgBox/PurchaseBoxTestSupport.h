// Purchase and use box tests: the message box stage (MsgBoxTestSupport.h)
// with the items of tests/fixtures/msgbox/pack, the connection controller
// (requests stay on its send queue), the player's funds and bag set by the
// test, the dial's frames and the price toggles. PurchaseServerTest connects
// the controller to a devserver playing the game server.
#pragma once

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SRadioButtonList.h"
#include "DevServer.h"
#include "support/GameServerSession.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/EditDialog.h"

namespace purchasetest {
// One queued or received request: its id and its three i32 fields.
struct Request {
    int id;
    int a, b, c;
    bool operator==(const Request& o) const { return id == o.id && a == o.a && b == o.b && c == o.c; }
};
inline std::ostream& operator<<(std::ostream& os, const Request& r) {
    return os << r.id << "(" << r.a << ", " << r.b << ", " << r.c << ")";
}
template <class Bytes>
Request requestOf(const Bytes& rec) {
    auto at = [&rec](size_t offset) {
        int32_t v = 0;
        if (rec.size() >= offset + 4) std::memcpy(&v, rec.data() + offset, 4);
        return v;
    };
    uint16_t id = 0;
    if (rec.size() >= 4) std::memcpy(&id, rec.data() + 2, 2);
    return Request{id, at(4), at(8), at(12)};
}

// Records a box's callbacks: the sender and the int the data points at.
struct Calls : engine::Object {
    void onCall(engine::Node* sender, void* data) {
        senders.push_back(sender);
        values.push_back(data ? *static_cast<int*>(data) : -999);
    }
    std::vector<engine::Node*> senders;
    std::vector<int> values;
};

// A 1056 record: props id, spent count, result code.
inline std::vector<uint8_t> useAnswer(int propsId, int selector, int result) {
    std::vector<uint8_t> payload(120, 0);
    std::memcpy(payload.data(), &propsId, 4);
    payload[4] = static_cast<uint8_t>(selector);
    payload[5] = static_cast<uint8_t>(result);
    return payload;
}
// A 1063 record: props id, count, the bag count that receives them.
inline std::vector<uint8_t> buyAnswer(int propsId, int count, int selector) {
    std::vector<uint8_t> payload(13, 0);
    std::memcpy(payload.data(), &propsId, 4);
    std::memcpy(payload.data() + 8, &count, 4);
    payload[12] = static_cast<uint8_t>(selector);
    return payload;
}

class PurchaseBoxTest : public msgboxtest::MsgBoxTest {
protected:
    void SetUp() override {
        MsgBoxTest::SetUp();
        ArcSliderFactory::registerFactory();
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            dialogtest::addFrame(f, 160, 374);
        dialogtest::addFrame("arcslider_marker.png", 20, 10);
        dialogtest::addFrame("arcslider_knob.png", 40, 40);
        for (const char* f : {"btn_price_credit_01.png", "btn_price_credit_02.png", "btn_price_badge_01.png",
                              "btn_price_badge_02.png", "btn_price_honor_01.png", "btn_price_honor_02.png"})
            dialogtest::addFrame(f, 120, 50);
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();  // the controllers follow the answers
        net = NetCtrl::shareNetCtrl();
        net->clearSendPool();
        setFunds(1000, 100, 100);
        setBagCapacity(50);
    }
    void TearDown() override {
        calls->release();
        SWaitBox::hide();
        Alert::releaseInstance();
        releaseBoxes();
        NetCtrl::releaseNetCtrl();
        MsgBoxTest::TearDown();
    }
    // The boxes a test opened; each suite releases its own.
    virtual void releaseBoxes() {}

    void setFunds(int credits, int badges, int honour) {
        hub->getPlayerResourceInfo()->credits = credits;
        hub->getPlayerRoleInfo()->badge = badges;
        hub->getPlayerRoleInfo()->honour = honour;
    }
    void setBagCapacity(int slots) { hub->getPlayerRoleInfo()->propsPack = slots; }
    // Replaces the bag entry of an item (both counts 0: none).
    void setBag(int propsId, int first, int second) {
        PropsInfoCtrl* props = hub->GetPropsInfoCtrl();
        props->GetBagProps().erase(propsId);
        if (first > 0) props->AddPropsCount(propsId, first, 0);
        if (second > 0) props->AddPropsCount(propsId, second, 1);
    }

    std::vector<Request> queued() const {
        std::vector<Request> out;
        for (size_t i = 0; i < net->getSendPoolSize(); ++i) out.push_back(requestOf(net->peekSendData(i)));
        return out;
    }
    // Posts a record as the connection's per-frame dispatch does.
    static void post(int id, const std::vector<uint8_t>& payload) {
        std::vector<uint8_t> bytes(4 + payload.size());
        const uint16_t size = static_cast<uint16_t>(bytes.size());
        const uint16_t msgId = static_cast<uint16_t>(id);
        std::memcpy(bytes.data(), &size, 2);
        std::memcpy(bytes.data() + 2, &msgId, 2);
        std::memcpy(bytes.data() + 4, payload.data(), payload.size());
        SMessage* msg = SMessage::createWithData(id, bytes.data(), static_cast<int>(bytes.size()));
        engine::Notifier::get().post(std::to_string(id), msg);
    }
    // The toast's text since the last clearToast ("" when none was shown).
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    static void clearToast() {
        if (Alert::hasInstance()) Alert::getInstance()->hide();
    }
    // The total label of a price toggle.
    static std::string priceText(SRadioButtonList* list, int type) {
        engine::Node* button = list ? list->GetButtonByTag(type) : nullptr;
        engine::LabelTTF* label =
            button ? dynamic_cast<engine::LabelTTF*>(button->getChildByTag(1)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // Types a text into a count field through the edit dialog.
    static void type(CursorTextField* field, const char* text) {
        ASSERT_TRUE(tapNode(field));
        engine::EditDialog::answer(text);
        frame();
    }
    static std::string text(SDialogBase* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    static bool shown(engine::Node* node) {
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }

    PlayerInfoCtrl* hub = nullptr;
    NetCtrl* net = nullptr;
    Calls* calls = new Calls();
};

// The same stage with the connection on a devserver playing the game server
// (the login server's go-ahead moves it there, as in the login flow).
class PurchaseServerTest : public PurchaseBoxTest {
protected:
    void SetUp() override {
        PurchaseBoxTest::SetUp();
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
        frame();
        server.clearReceived();
        engine::Log::clear();
    }
    void TearDown() override {
        SWaitBox::hide();
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        session.stopServers();
        PurchaseBoxTest::TearDown();
    }
    static bool stepUntil(const std::function<bool()>& done, int ms = testsupport::kAnswerWaitMs) {
        return testsupport::GameServerSession::stepUntil(done, ms);
    }
    // What the game server got after the game login (503).
    std::vector<Request> received() const {
        std::vector<Request> out;
        for (const auto& r : server.received())
            if (r.id != 503) out.push_back(requestOf(r.bytes));
        return out;
    }

    testsupport::GameServerSession session;
    devserver::DevServer& login = session.login;
    devserver::DevServer& server = session.server;
};

}  // namespace purchasetest
