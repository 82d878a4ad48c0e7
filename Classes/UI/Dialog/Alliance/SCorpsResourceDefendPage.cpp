/*
 * Fills a list with fleets that can jump to a star and sends the selected ones there. Rows come
 * from reply 1358, while the free slots are worked out from the fleet limit and the galaxy-map
 * fleet map. A press on the action button passes up to three gates in order: the shield question,
 * the slot limit and the He3 question. Fight then supplies the fleets, sends them off and closes
 * the page.
 */
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"

#include <algorithm>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/Log.h"

namespace {

// Reads as 0 while there is no player info, so callers need no test of their own.
int playerHe3() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return player->getPlayerInfo() ? player->getPlayerResourceInfo()->helium : 0;
}

const engine::Color3B kWhite{255, 255, 255};

}  // namespace

SCorpsResourceDefendPage::SCorpsResourceDefendPage(int priority)
    : SCorpsResourceFleetPage(kLayout, priority, {"1358", "1372", "1329", "1336"}) {}

void SCorpsResourceDefendPage::updateFreeSlots() {
    // More fleets there than the limit leave no slot, not fewer than none.
    const int stationed =
        static_cast<int>(PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetGlaxyShipInfo().size());
    // With a limit of 10 and 4 fleets in the map 6 slots are free; with a limit of 5 and 7 fleets
    // the result is 0, not -2.
    m_freeSlots = std::max(0, m_fleetLimit - stationed);
}

void SCorpsResourceDefendPage::setInfo(int64_t starId, int fleetLimit, int starIndex) {
    // Stored before the early return, so a later 1336 works with the new limit even when
    // resetRows() declines.
    m_fleetLimit = fleetLimit;
    if (!resetRows(starId, starIndex)) return;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_JUMPGALAXYSHIP(-1, starId, 1);
    updateFreeSlots();
    refreshCount();
}

void SCorpsResourceDefendPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    // The slots depend on the size of the fleet map, so they are worked out afresh here; the rows
    // stay as they are.
    if (msg->GetMsgIDInt() == 1336) {
        updateFreeSlots();
        refreshCount();
        return;
    }
    if (msg->GetMsgIDInt() != 1358) {
        SCorpsResourceFleetPage::onNetMsg(object);
        return;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    // A message without data counts as 0 bytes and so ends in the length check below.
    const int length = data ? msg->GetMsgLength() : 0;
    if (length < kJumpEntriesAt) {
        engine::Log::print("SCorpsResourceDefendPage::onNetMsg() 1358 of %d bytes is too short", length);
        return;
    }
    // The count is a signed byte: 200 reads as -56 and is raised to 0 below.
    const int announced = static_cast<int8_t>(data[12]);
    const int held = (length - kJumpEntriesAt) / SCorpsResourceFleetItem::kJumpEntrySize;
    // Only whole entries count. A message of 153 bytes holds (153 - 15) / 64 = 2, so 5 announced
    // fleets are cut to 2.
    const int count = std::max(0, std::min({announced, held, kMaxJumpEntries}));
    if (count != announced)
        engine::Log::print("SCorpsResourceDefendPage::onNetMsg() 1358 announces %d fleets, %d read", announced, count);
    for (int i = 0; i < count; ++i) {
        const unsigned char* entry = data + kJumpEntriesAt + i * SCorpsResourceFleetItem::kJumpEntrySize;
        int64_t teamId = 0;
        std::memcpy(&teamId, entry + 32, sizeof(teamId));
        if (rowOf(teamId)) return;  // already listed: the rest of the reply is the same list
        if (SCorpsResourceFleetItem* row = addRow(teamId)) row->setJumpInfo(entry);
    }
    refreshCount();
}

void SCorpsResourceDefendPage::onButtonClick(engine::Node* sender, void*) {
    // The null test comes first because a null sender would equal an m_action that is null.
    if (!sender || sender != m_action) return;
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->getShieldTime() <= 0) {
        // With no shield running there is nothing to ask, so the handler is called directly with
        // 0, the code it takes as a confirmation.
        int confirm = 0;
        onMakeSureFight1(nullptr, &confirm);
        return;
    }
    SCommonMsgBox::getSingleton()->showMsgBox(1, "", CCLocalizedString("CorpsText49"), this,
                                              ENGINE_CALLND(SCorpsResourceDefendPage::onMakeSureFight1), 1, kWhite,
                                              nullptr, nullptr, false);
}

void SCorpsResourceDefendPage::onMakeSureFight1(engine::Node*, void* code) {
    if (code && *static_cast<int*>(code) != 0) return;  // only a confirmation goes on
    int selected = 0;
    int need = 0;
    if (m_list)
        for (SScale9Button* b : m_list->getButtons()) {
            SCorpsResourceFleetItem* row = dynamic_cast<SCorpsResourceFleetItem*>(b);
            if (!row || !row->IsSelected()) continue;
            ++selected;
            // A row whose He3 bar is not loaded adds 0, since NeedHe3() reads the bar.
            need += row->NeedHe3();
        }
    // Slots are checked before He3, so no purchase of time is spent on a selection that cannot go:
    // 4 selected with 3 free stops here, 3 selected goes on.
    if (m_freeSlots < selected) {
        Alert::getInstance()->show(ZurEvadi::stringWithFormat(CCLocalizedString("BattleTXT08"), m_freeSlots).c_str(),
                                   3.5f);
        return;
    }
    if (playerHe3() < need) {
        SCommonMsgBox::getSingleton()->showMsgBox(
            1, CCLocalizedString("CommonMsgBox_Title"), CCLocalizedString("EctypeMapUIText1"), this,
            ENGINE_CALLND(SCorpsResourceDefendPage::onMakeSureFight2), 1, kWhite, nullptr, nullptr, false);
        return;
    }
    Fight();
}

void SCorpsResourceDefendPage::onMakeSureFight2(engine::Node*, void* code) {
    // Only code 1 stops here. Any other code, or none, goes on to Fight() although the He3 does
    // not cover the whole need.
    if (code && *static_cast<int*>(code) == 1) return;
    Fight();
}

void SCorpsResourceDefendPage::SupplyFull() {
    if (!m_list) return;
    // The balance is kept locally because the loop sends requests without waiting for replies.
    // With 100 He3 and needs of 60, 0 and 70, the first fleet gets 60, the second is skipped and
    // the third gets the last 40.
    int remaining = playerHe3();
    for (SScale9Button* b : m_list->getButtons()) {
        SCorpsResourceFleetItem* row = dynamic_cast<SCorpsResourceFleetItem*>(b);
        if (!row || !row->IsSelected() || row->NeedHe3() <= 0) continue;
        const int amount = std::min(row->NeedHe3(), remaining);
        // Nothing is left to give, so later rows are not asked for.
        if (amount <= 0) break;
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_LOADSHIPTEAM(row->getID64(), static_cast<unsigned>(amount));
        remaining -= amount;
    }
}

void SCorpsResourceDefendPage::Fight() {
    // The request carries 60 ids from this page: the first 60 selected go.
    long long ids[kMaxSent];
    const int count = std::min(static_cast<int>(m_selectedIds.size()), kMaxSent);
    for (int i = 0; i < count; ++i) ids[i] = m_selectedIds[static_cast<size_t>(i)];
    if (count > 0) {
        // The supply requests go out before the fleets are sent to the star.
        SupplyFull();
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_GOTORESOURCESTAR(m_starId, count, ids);
        const char* name = SourceCtrl::shareSourceCtrl()->getResStarName(m_starIndex);
        Alert::getInstance()->show(
            ZurEvadi::stringWithFormat(CCLocalizedString("SCorpsResourceDefendPage_0"), name ? name : "").c_str(),
            3.5f);
    }
    // The page closes even when nothing was selected; only the requests and the alert are skipped.
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

engine::Node* SCorpsResourceDefendPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourceDefendPage* node = new SCorpsResourceDefendPage(priority);
    // On failure the reference from new is released at once; on success the caller gets an
    // autoreleased node and must retain it to keep it.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
