// Mall tests: the dialog stage with the project's own texts in both
// languages, every atlas frame, the root view (the boxes' parent), the
// controllers observing their records and the catalogue, products and host
// calls cleared. Requests are read off the send
// queue; server records are posted as the connection posts them.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShopRecords.h"
#include "DataCtrl/TimeQueueRecords.h"
#include "Dialog/DialogTestSupport.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/ApplicationInfo.h"
#include "UI/Dialog/Mall/SIncreaseQuantityData.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/CustomControlTable.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/Clock.h"
#include "engine/HostDouble.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/TouchInjector.h"
#include "support/BoxPlacement.h"
#include "support/LayoutTouch.h"
#include "support/MsgBoxTouch.h"
#include "support/RootFrames.h"

namespace malltest {

inline void post(int id, const void* bytes, size_t length) {
    engine::Notifier::get().post(std::to_string(id),
                                 SMessage::createWithData(id, bytes, static_cast<int>(length)));
}

inline std::vector<std::vector<char>> queuedWithId(int id) {
    NetCtrl* net = NetCtrl::shareNetCtrl();
    std::vector<std::vector<char>> out;
    for (size_t i = 0; i < net->getSendPoolSize(); ++i) {
        std::vector<char> rec = net->peekSendData(i);
        uint16_t rid = 0;
        if (rec.size() >= 4) std::memcpy(&rid, rec.data() + 2, 2);
        if (rid == id) out.push_back(rec);
    }
    return out;
}

inline int32_t int32At(const std::vector<char>& rec, size_t offset) {
    int32_t v = 0;
    if (rec.size() >= offset + 4) std::memcpy(&v, rec.data() + offset, 4);
    return v;
}

// A time-queue record (1225): a count, then the entries; `count` may lie.
inline std::vector<unsigned char> timeQueue(const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& entries, int count) {
    std::vector<unsigned char> rec(8 + entries.size() * sizeof(MSG_RESP_TIMEQUEUE_TEMP), 0);
    const uint16_t length = static_cast<uint16_t>(rec.size()), id = 1225;
    std::memcpy(&rec[0], &length, 2);
    std::memcpy(&rec[2], &id, 2);
    std::memcpy(&rec[4], &count, 4);
    if (!entries.empty()) std::memcpy(&rec[8], entries.data(), entries.size() * sizeof(MSG_RESP_TIMEQUEUE_TEMP));
    return rec;
}

// A shop list (1043) of `goods` entries with the refresh seconds.
inline MSG_RESP_SHOPLIST shopList(int goods, int refreshSecs) {
    MSG_RESP_SHOPLIST rec;
    rec.head.usSize = sizeof(rec);
    rec.head.usType = 1043;
    rec.count = static_cast<uint8_t>(goods);
    rec.refreshSecs = refreshSecs;
    for (int i = 0; i < goods && i < MSG_RESP_SHOPLIST::kMaxGoods; ++i) rec.goods[i].goodsId = 100 + i;
    return rec;
}

inline ProductItem product(const std::string& id, const std::string& point, int free, const std::string& flag,
                           const std::string& cash, const std::string& memo = "") {
    ProductItem p;
    p.pc_id = id;
    p.pc_name = "Pack " + id;
    p.pc_point = point;
    p.pc_free_point = free;
    p.pc_flag = flag;
    p.pcc_price_cfg = cash;
    p.pcc_memo = memo;
    p.pc_type = "1";
    return p;
}

// Counts the posts of one notification.
struct Counter : engine::Object {
    void onPost(engine::Object*) { ++posts; }
    int posts = 0;
};

class MallTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        std::map<std::string, std::string> pack = dialogtest::dialogPack(withActions);
        packfixture::writePack(pack);
        packfixture::writeFile(engine::Files::get().writablePath() + "PackFile_zh.pak", packfixture::packOf(pack));
        for (const char* lang : {"en", "zh"})
            packfixture::writeFile(engine::Files::get().writablePath() + "Localized_" + lang,
                                   packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/xml_" +
                                                         lang + "/Localized_" + lang));
        CCLocalizedString("SMallUI_0", "", true);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        RegisterCustomControl();
        rootframes::addAtlasFrames();
        // The root view, as the game has it: the message and wait boxes stand
        // on it, so the box's buttons take taps and a shown wait box takes
        // every touch.
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        hub->initMesageFunc();
        hub->getPlayerResourceInfo()->credits = 1000;
        SIncreaseQuantityData::releaseSingleton();
        ApplicationInfo::getInstance()->getVectCoins().clear();
        engine::HostDouble::get().resetForTest();
        NetCtrl::shareNetCtrl()->clearSendPool();
        engine::Log::clear();
    }
    void TearDown() override {
        engine::TouchInjector::get().resetForTest();
        SWaitBox::releaseInstance();
        SCommonMsgBox::releaseSingleton();
        SUseMoneyBox::releaseInstance();
        if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
        DialogTest::TearDown();
        PlayerInfoCtrl::releasePlayerInfoCtrl();
        Alert::releaseInstance();
        SIncreaseQuantityData::releaseSingleton();
        ApplicationInfo::getInstance()->getVectCoins().clear();
        engine::HostDouble::get().resetForTest();
        NetCtrl::releaseNetCtrl();
        CCSetCurrentLanguage(0);
        CCLocalizedString("SMallUI_0", "", true);
    }

    // The language and its pack and texts.
    void useLanguage(int language) {
        CCSetCurrentLanguage(language);
        engine::HostDouble::get().setLanguage(language);
        CCLocalizedString("SMallUI_0", "", true);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
    }

    static bool frameUntil(const std::function<bool()>& done, int frames = 240) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    static void stepFor(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.1f) engine::Stage::get().step(0.1f);
    }

    SMallUI* mall() const { return dynamic_cast<SMallUI*>(hud->getCurrentDialog()); }
    // The shop list (1043) as the server sends it for a request.
    static void answerShopList(int goods = 3, int refreshSecs = 600) {
        const MSG_RESP_SHOPLIST rec = shopList(goods, refreshSecs);
        post(1043, &rec, sizeof(rec));
    }
    // Opens the mall on a page and waits for its rows. Without a stored shop
    // list the mall asks for one behind the wait box, which takes every touch
    // until the answer; unless `answer` is false the server answers at once.
    SMallUI* openMall(int page, bool answer = true) {
        SIncreaseQuantityUI::show(page);
        SMallUI* m = mall();
        if (m == nullptr) return nullptr;
        if (answer && SWaitBox::waitingFor() == 1043) answerShopList();
        frameUntil([m] { return !m->isLoading(); });
        frame();  // the rows draw and fill themselves
        return m;
    }
    template <class Row>
    static std::vector<Row*> rows(SScale9ButtonList* list) {
        std::vector<Row*> out;
        if (list)
            for (SScale9Button* b : list->getButtons())
                if (auto* row = dynamic_cast<Row*>(b)) out.push_back(row);
        return out;
    }
    template <class Owner>
    static std::string text(Owner* owner, const char* path) {
        auto* label = owner ? dynamic_cast<engine::LabelTTF*>(owner->FindControl(path)) : nullptr;
        return label ? label->getString() : std::string("?");
    }
    template <class Owner>
    static bool shown(Owner* owner, const char* path) {
        engine::Node* n = owner ? owner->FindControl(path) : nullptr;
        return n != nullptr && n->isVisible();
    }
    static std::string toast() { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
    static std::string localized(const char* key) { return CCLocalizedString(key, key); }
    // The common message box's buttons, as the player taps them.
    using BoxButton = msgboxtouch::Button;
    static bool tapMsgBox(BoxButton which) { return msgboxtouch::tap(which); }
    // Confirms the pay-with-credits box once it has opened.
    static bool confirmUseBox() {
        SUseMoneyBox* box = SUseMoneyBox::getInstance();
        if (box == nullptr || !box->isVisible()) return false;
        stepFor(1.f);
        return layouttouch::tapNode(box->getConfirmButton());
    }

    PlayerInfoCtrl* hub = nullptr;
};

}  // namespace malltest
