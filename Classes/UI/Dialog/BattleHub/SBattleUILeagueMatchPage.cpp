/*
 * Shows the player's league standing and starts a search for an opponent. onShow requests the
 * match info; respMatchInfo fills the labels, keeps the record for the cool-down and asks for the
 * ladder of that level, which onMsgRankMatch lists. updateTime counts the cool-down from the
 * stored record and its time of arrival and controls the search button. A search passes the checks
 * in onSearchClick before sendSearch, and a successful match result switches to the battle view.
 * Messages and timer are active between onShow and onHide.
 */
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SIconItem.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RankRecords.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPageItem.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SBattleUILeagueMatchPage::kToastSeconds);
}

uint32_t ownFunds() {
    // Unsigned like the price it is compared with, so a balance from 2147483648 up counts as large
    // instead of negative.
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->gold);
}

// The record's bytes when it holds at least `need`; else a log line and null.
const unsigned char* recordOf(engine::Object* message, int need, const char* where, int* length = nullptr) {
    // A message of another type is logged with length -1. `length` is written only on success, and
    // the returned pointer refers to the message's own bytes, so the handlers copy what they need
    // before they return.
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < need) {
        engine::Log::print("%s short record (%d of %d bytes)", where, msg ? msg->GetMsgLength() : -1, need);
        return nullptr;
    }
    if (length) *length = msg->GetMsgLength();
    return reinterpret_cast<const unsigned char*>(msg->getMsgData());
}

}  // namespace

SBattleUILeagueMatchPage::SBattleUILeagueMatchPage(int priority) : SFileNode(kLayout, priority) {}

SBattleUILeagueMatchPage::~SBattleUILeagueMatchPage() {
    // Covers a page destroyed without onHide; the notifier would otherwise keep calling a deleted
    // object.
    engine::Notifier::get().removeAllObservers(this);
}

// Returns null when the parent or the label is missing, so callers can chain it without tests of
// their own. The format must be cached here, while the label still holds the layout's text,
// because UpdateLabelFormat overwrites it.
engine::LabelTTF* SBattleUILeagueMatchPage::cachedLabel(const char* path, engine::Node* from) {
    engine::LabelTTF* label = nullptr;
    if (from && FindControl(&label, path, from)) CacheLabelFormat(label);
    return label;
}

bool SBattleUILeagueMatchPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    engine::Node* a = FindControl("1");
    // The paths used with `b` are relative to "1", then "3/1". The buttons below are looked up
    // without a parent, so their similar "3/1/..." paths start elsewhere.
    engine::Node* b = a ? FindControl("3/1", a) : nullptr;
    if (a) {
        FindControl(&m_levelIcon, "2/1", a);
        m_levelName = cachedLabel("2/2", a);
    }
    if (b) {
        m_counters[0] = cachedLabel("1/1", b);
        m_counters[1] = cachedLabel("1/2", b);
        m_counters[2] = cachedLabel("1/3", b);
        m_searches = cachedLabel("2", b);
        m_points = cachedLabel("4", b);
        m_rank = cachedLabel("5", b);
        m_coolDown = cachedLabel("3", b);
        if (FindControl(&m_skip, "6", b))
            m_skip->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueMatchPage::onClearTimeClick));
    }
    m_costLabel = cachedLabel("3/1/3/7", GetContent());
    STaskGuideUI* guide = STaskGuideUI::hasInstance() ? STaskGuideUI::getInstance() : nullptr;
    if (FindControl(&m_mall, "3/1/1"))
        m_mall->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueMatchPage::onMallClick));
    if (FindControl(&m_fleet, "3/1/2")) {
        m_fleet->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueMatchPage::onFleetClick));
        if (guide) guide->setGuideCMScale9Button(kFleetTarget, m_fleet, 0);
    }
    if (FindControl(&m_search, "3/1/3")) {
        m_search->setTapFunc(this, ENGINE_CALLND(SBattleUILeagueMatchPage::onSearchClick));
        if (guide) guide->setGuideCMScale9Button(kSearchTarget, m_search, 0);
    }
    FindControl(&m_ladder, "2/1");
    // The head portrait last: it marks the layout as built.
    if (a) FindControl(&m_head, "1", a);
    // Only logged: the methods that use these pointers test them, and the page works with the
    // parts it has.
    if (!m_head || !b || !m_search || !m_ladder)
        engine::Log::print("SBattleUILeagueMatchPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());

    // A sample row, never added to the list, is visited once and then measured. onMsgRankMatch
    // gives this size to each ladder row before adding it.
    if (SBattleUILeagueMatchPageItem* sample = SBattleUILeagueMatchPageItem::create()) {
        sample->setTag(kSampleTag);
        sample->visit();
        m_rowSize = sample->getContentSize();
    }
    return true;
}

// Ignores a repeated state, so showing the page twice does not register the handlers twice. The
// two branches must name the same messages.
void SBattleUILeagueMatchPage::observe(bool on) {
    if (on == m_observing) return;
    engine::Notifier& center = engine::Notifier::get();
    if (on) {
        center.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueMatchPage::respMatchResult), "1458");
        center.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueMatchPage::respMatchInfo), "1447");
        center.addObserver(this, ENGINE_NOTIFY(SBattleUILeagueMatchPage::onMsgRankMatch), "1709");
    } else {
        center.removeObserver(this, "1458");
        center.removeObserver(this, "1447");
        center.removeObserver(this, "1709");
    }
    m_observing = on;
}

void SBattleUILeagueMatchPage::onShow() {
    SFileNode::onShow();
    // Registering comes before the request, so that the answer finds its handler.
    observe(true);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_MATCHINFO();
    // Removing the timer first keeps a second onShow without onHide from leaving two of them.
    unschedule(ENGINE_TIMER(SBattleUILeagueMatchPage::updateTime));
    schedule(ENGINE_TIMER(SBattleUILeagueMatchPage::updateTime), kTickInterval);
    // Forgets a cool-down box that was opened during an earlier showing and never confirmed.
    m_clearPending = false;
}

void SBattleUILeagueMatchPage::onHide() {
    SFileNode::onHide();
    observe(false);
    unschedule(ENGINE_TIMER(SBattleUILeagueMatchPage::updateTime));
}

void SBattleUILeagueMatchPage::respMatchInfo(engine::Object* message) {
    const unsigned char* data = recordOf(message, static_cast<int>(sizeof(MSG_RESP_MATCHINFO)),
                                         "SBattleUILeagueMatchPage::respMatchInfo()");
    if (!data) return;
    MSG_RESP_MATCHINFO info;
    std::memcpy(static_cast<void*>(&info), data, sizeof(info));
    // The level is read as an unsigned byte, so values above 127 do not turn into negative table
    // rows.
    const int level = static_cast<uint8_t>(info.level);

    // The ladder depends on the level, so it can be requested only now. The wait box is tied to
    // 1709, the message that brings it.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RANKMATCH_BYMATCHLEV(0, static_cast<char>(level));
    SWaitBox::show(1709, kWaitSeconds);

    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (m_levelName)
        m_levelName->setString(source->FindAttribute(StaticTableSlot::RankChange, level, "Comment"));
    if (m_levelIcon) {
        // Icon files count from 1 and levels from 0: level 0 uses icon_rank1.png. Without a frame
        // the old icon stays.
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("icon_rank%d.png", level + 1)))
            m_levelIcon->setDisplayFrame(frame);
    }
    if (m_head) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        m_head->setInfo(static_cast<int64_t>(static_cast<uint8_t>(hub->getPlayerRoleInfo()->headId)), 3,
                        false, 0);
    }

    const int first = info.resultA, second = info.resultB, third = info.resultC;
    if (m_counters[0]) UpdateLabelFormat(m_counters[0], first);
    if (m_counters[1]) UpdateLabelFormat(m_counters[1], second);
    if (m_counters[2]) UpdateLabelFormat(m_counters[2], third);
    if (m_searches) UpdateLabelFormat(m_searches, static_cast<int>(info.searchesLeft));
    // The first counter is worth three points, the other two one each: 5, 2 and 3 give 15 + 3 + 2
    // = 20.
    if (m_points) UpdateLabelFormat(m_points, 3 * first + third + second);
    if (m_rank) {
        // Ranks count from 0; -1, like any negative value, is no rank. The label's
        // format takes an int: the last rank stands for any beyond it.
        if (info.rank < 0)
            m_rank->setString(CCLocalizedString("SBattleUILeagueMatchPage2", "SBattleUILeagueMatchPage2"));
        else
            UpdateLabelFormat(m_rank, std::min(info.rank, INT32_MAX - 1) + 1);
    }

    // atoi turns an empty or non-numeric text into 0, a price that any balance covers.
    // onSearchClick uses the same m_cost, so the colour of the label and the later check agree on
    // the price.
    m_cost = std::atoi(source->FindAttribute(StaticTableSlot::RankChange, level, "Money"));
    if (m_costLabel) {
        UpdateLabelFormat(m_costLabel, m_cost);
        const bool enough = ownFunds() >= static_cast<uint32_t>(m_cost);
        m_costLabel->setColor(enough ? engine::Color3B{255, 255, 255} : engine::Color3B{255, 0, 0});
    }
    // A searchWait of -1 means no cool-down. Both conditions are needed: searches left and nothing
    // to wait for.
    if (m_search) m_search->Enabled(info.searchesLeft > 0 && info.searchWait == -1);
    // A new cool-down shows its label and skip button again; the ticks hide them.
    if (info.searchWait != -1 && info.searchesLeft > 0) {
        if (m_coolDown) m_coolDown->setVisible(true);
        if (m_skip) m_skip->setVisible(true);
    }

    // updateTime works on m_info and m_received, so both are stored before it is called. The
    // direct call shows the right state at once instead of after the first tick.
    m_info = info;
    m_received = engine::Clock::timeOfDay();
    updateTime(0);
}

// Derives the remaining time from the clock instead of counting ticks, so late or missed ticks
// cause no drift. With searchWait 90, a record received at 100.5 s and the clock at 130.75 s,
// 30.25 s have passed and 59.75 is cut to 59.
void SBattleUILeagueMatchPage::updateTime(float) {
    // The head is the last control initLayout looks up; while it is null the layout is not ready
    // and the tick does nothing.
    if (!m_head) return;
    if (m_info.searchWait == -1 || m_info.searchesLeft == 0) {
        if (m_coolDown) m_coolDown->setVisible(false);
        if (m_skip) m_skip->setVisible(false);
        return;
    }
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    const double elapsed =
        static_cast<double>(now.sec - m_received.sec) + static_cast<double>(now.usec - m_received.usec) / 1e6;
    int remaining = static_cast<int>(static_cast<double>(m_info.searchWait) - elapsed);
    // Since fractions are cut, this is reached once less than a second is left. Setting searchWait
    // to -1 makes the end permanent: this tick still shows zero, and the next one takes the branch
    // above and hides the label and the skip button.
    if (remaining <= 0) {
        remaining = 0;
        m_info.searchWait = -1;
        if (m_search) m_search->Enabled(m_info.searchesLeft > 0);
    }
    m_remaining = remaining;
    if (m_coolDown) m_coolDown->setString(ZurEvadi::GetTimeFormat(remaining));
}

// Serves both the search button and the confirmation of the box from onClearTimeClick. The checks
// run from cheap refusals to the price, and each failed one ends the click with its own reaction.
void SBattleUILeagueMatchPage::onSearchClick(engine::Node*, void*) {
    // During a cool-down the button is disabled, and a tap only explains why. m_clearPending lets
    // the confirmed skip through, although the button is still disabled then, and is used up by
    // this one call.
    if (m_search && !m_search->getEnabled() && !m_clearPending) {
        toast("SBattleUILeagueMatchPage_1");
        return;
    }
    m_clearPending = false;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    CEctypeInfoCtrl* ectypes = hub->GetEctypeInfoCtrl();
    const bool inLeague = ectypes->getIsInLeague();
    if (hub->getEctypeInfo().state == 2 && !inLeague) {
        toast("BattleTXT23");
        return;
    }
    // While view 3 is already showing, no new search is sent: a league battle is uncovered by
    // closing the dialog, any other one gets the message.
    if (MainViewCtrl::hasInstance() && MainViewCtrl::shareMainViewCtrl()->getCurrentView() == 3) {
        if (inLeague)
            MainUICtrl::shareMainUICtrl()->closeDialog();
        else
            toast("BattleTXT23");
        return;
    }
    if (ectypes->getFleetSetStatus() == 0) {
        toast("BattleTXT28");
        return;
    }
    // An exact balance is enough: with a price of 500, 500 sends the search and 499 opens the box
    // for buying the missing resource.
    if (ownFunds() >= static_cast<uint32_t>(m_cost)) {
        sendSearch();
        return;
    }
    SBuyResourceBox::show(0, 0, static_cast<uint32_t>(m_cost),
                          CCLocalizedString("SBattleUILeagueMatchPage_0", "SBattleUILeagueMatchPage_0"), this,
                          ENGINE_CALLND(SBattleUILeagueMatchPage::onConfirmQuckBuyLackRes), nullptr);
}

void SBattleUILeagueMatchPage::sendSearch() {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ECTYPE(kLeagueInstance, 0, 0, nullptr, 0, 0, 0, 0, 0);
}

// Called from the buy box. It sends directly, because the checks in onSearchClick had passed
// before the box was opened, with only the funds missing.
void SBattleUILeagueMatchPage::onConfirmQuckBuyLackRes(engine::Node*, void*) {
    sendSearch();
}

void SBattleUILeagueMatchPage::onClearTimeClick(engine::Node*, void*) {
    const int price = std::atoi(
        SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, "ClearPrice"));
    // m_remaining is the whole number of seconds from the last updateTime, so the text can be up
    // to one tick old and does not count down while the box is open.
    const std::string text = ZurEvadi::stringWithFormat(
        CCLocalizedString("SBattleUILeagueMatchPage_2", "SBattleUILeagueMatchPage_2"),
        ZurEvadi::GetTimeFormat(m_remaining), price);
    SUseMoneyBox::getSingleton()->showUseBox(nullptr, text.c_str(), this,
                                             ENGINE_CALLND(SBattleUILeagueMatchPage::onSearchClick), price, 0,
                                             nullptr);
    // Marks the next onSearchClick as the box's confirmation; without it the disabled button would
    // turn the skip into a toast.
    m_clearPending = true;
}

void SBattleUILeagueMatchPage::onMsgRankMatch(engine::Object* message) {
    int length = 0;
    const unsigned char* data = recordOf(message, MSG_RESP_RANKMATCH_BYMATCHLEV::kEntriesAt,
                                         "SBattleUILeagueMatchPage::onMsgRankMatch()", &length);
    if (!m_ladder) return;
    // The list is emptied before the record is tested, so a short record, or one with list -1,
    // leaves an empty ladder and not the rows of an earlier level.
    m_ladder->removeAllButton();
    if (!data) return;
    MSG_RESP_RANKMATCH_BYMATCHLEV ladder;
    // The record has a variable number of entries, so its real length goes along; the test above
    // covers just the part before the first entry.
    ladder.read(data, length);
    if (ladder.list == -1) return;
    for (int i = 0; i < ladder.count; ++i) {
        SBattleUILeagueMatchPageItem* row = SBattleUILeagueMatchPageItem::create();
        if (!row) continue;
        row->setContentSize(m_rowSize);
        // The tag is the position within this record, counted from 0.
        row->setTag(i);
        row->setDataInfo(ladder.entries[i]);
        m_ladder->addButton(row, true, nullptr, nullptr, -1);
    }
}

void SBattleUILeagueMatchPage::respMatchResult(engine::Object* message) {
    int length = 0;
    // Eight bytes are the minimum for reading the result code; copyFrom also gets the actual
    // length, as the record can be longer.
    const unsigned char* data = recordOf(message, 8, "SBattleUILeagueMatchPage::respMatchResult()", &length);
    if (!data) return;
    MSG_RESP_MATCH_RESULT result;
    result.copyFrom(data, length);
    if (result.result != 0) {
        toast("BattleTXT29");
        return;
    }
    // The result panel belongs to the battle hub, which may no longer be the current dialog. That
    // case is logged, and the switch to the battle view still takes place.
    SBattleUI* hub = dynamic_cast<SBattleUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (hub)
        hub->showResult(&result);
    else
        engine::Log::print(
            "SBattleUILeagueMatchPage::respMatchResult() the current dialog is not the battle hub");
    // The battle type is set before the view changes, so that it is in place when view 3 opens.
    if (BattleMap* battle = BattleMap::sharedBattleMap()) battle->setBattleType(4);
    if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->showMainView(3);
}

void SBattleUILeagueMatchPage::onMallClick(engine::Node*, void*) {
    SMallUIInfoUI::show(
        kShopKind, CCLocalizedString("SBattleUILeagueMatchPage1", "SBattleUILeagueMatchPage1"), true, -1);
}

void SBattleUILeagueMatchPage::onFleetClick(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeDialog(kFleetDialog, true, false);
}

void SBattleUILeagueMatchPage::onRankingClick(engine::Node*, void*) {
    // The cast gives null both for no dialog and for a different one, so the ranking opens only
    // while the hub is current.
    if (SBattleUI* hub = dynamic_cast<SBattleUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        hub->showRank(-1);
    else
        engine::Log::print(
            "SBattleUILeagueMatchPage::onRankingClick() the current dialog is not the battle hub");
}

void SBattleUILeagueMatchPage::onRuleClick(engine::Node*, void*) {}

engine::Node* SBattleUILeagueMatchPageFactory::createControl(int priority, AttributeMap&) {
    SBattleUILeagueMatchPage* page = new SBattleUILeagueMatchPage(priority);
    // On failure the single reference from new is released and null returned; on success
    // autorelease passes the page on without leaving a reference behind.
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
