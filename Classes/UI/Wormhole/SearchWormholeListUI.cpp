/*
 * Lists the boxes of one wormhole, searches the one the player taps and presents what it brought.
 * loadList reads the wormhole's Loot row, and a timer then adds the boxes one by one. A search
 * starts a request and a least playing time for the effect; whichever finishes last brings up the
 * award box. From there the player searches the same row again or ends, which closes the popup.
 * When attempts run out a buying box steps in, and m_continueAfterBuying tells the answer 1963
 * whether to resume the search.
 */
#include "UI/Wormhole/SearchWormholeListUI.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PlayerRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/Wormhole/SearchWormholeItem.h"
#include "UI/Wormhole/WormholeUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Stage.h"

namespace {
// The last request and the number of requests, held outside the popup so they can be read when no
// list exists.
int s_wormholeId = -1;
int s_groupId = -1;
int s_count = 0;

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

std::string localized(const char* key) {
    const char* text = CCLocalizedString(key, key);
    return text ? text : key;
}

// An award by the reward order: the first amount above 0 gives the picture.
struct AwardPicture {
    int BoxInfo::*field;
    const char* picture;
};
// The props item ranks between this table and kAfterProps, so an entry's table and its place in it
// both decide which picture wins.
const AwardPicture kBeforeProps[] = {{&BoxInfo::credits, "resource_mallpoint_big.png"},
                                     {&BoxInfo::honour, "Props39.png"},
                                     {&BoxInfo::gene, "Props979.png"},
                                     {&BoxInfo::badge, "Props37.png"}};
const AwardPicture kAfterProps[] = {{&BoxInfo::gold, "resource_gold_big.png"},
                                    {&BoxInfo::helium, "resource_he3_big.png"},
                                    {&BoxInfo::metal, "resource_metal_big.png"},
                                    {&BoxInfo::cups, "corps_cups.png"},
                                    {&BoxInfo::exp, "quest_exp.png"},
                                    {&BoxInfo::sp, "quest_sp.png"}};
}  // namespace

// ---- the opener and its record ----

SearchWormholeListUI* SearchWormholeListUI_Show(int wormholeId, int groupId) {
    // Recorded before the list is built, so a request whose list could not be created is counted
    // as well.
    s_wormholeId = wormholeId;
    s_groupId = groupId;
    ++s_count;
    SearchWormholeListUI* list = SearchWormholeListUI::create();
    if (!list) return nullptr;
    AudioPlayer::getInstance()->play(SearchWormholeListUI::kOpenSound);
    MainUICtrl::shareMainUICtrl()->addChild(list, SearchWormholeListUI::kZOrder);
    const engine::Size2 win = engine::Stage::get().winSize();
    list->setPosition(engine::Vec2(win.width, win.height));
    list->loadList(wormholeId, groupId);
    return list;
}

int SearchWormholeListUI::getShowCount() {
    return s_count;
}
int SearchWormholeListUI::getRequestedWormholeId() {
    return s_wormholeId;
}
int SearchWormholeListUI::getRequestedGroupId() {
    return s_groupId;
}
void SearchWormholeListUI::resetRequests() {
    s_wormholeId = -1;
    s_groupId = -1;
    s_count = 0;
}

// ---- the popup ----

SearchWormholeListUI* SearchWormholeListUI::create() {
    SearchWormholeListUI* list = new (std::nothrow) SearchWormholeListUI();
    if (!list) return nullptr;
    // A list that initialised but reports a layout error is dropped too, so callers get either a
    // usable list or null.
    if (!list->init() || list->hasError()) {
        engine::Log::print("SearchWormholeListUI::create() the list could not be built");
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

SearchWormholeListUI::SearchWormholeListUI() : SDialogBase(kLayout, kPriority) {}

SearchWormholeListUI::~SearchWormholeListUI() {
    // onExit takes off the three observers added in onEnter; this covers whatever is still
    // registered for the object when it dies.
    engine::Notifier::get().removeAllObservers(this);
}

void SearchWormholeListUI::afterInit() {
    m_frame = dynamic_cast<SPopupDialog2*>(getLayoutRoot());
    // The frame calls onCloseDilaog once it has closed, which is where the popup leaves its
    // parent. If the root is no SPopupDialog2, m_frame is null and stopSearchAnimate calls that
    // method directly.
    if (m_frame)
        m_frame->setDestroyFun(this, ENGINE_CALLND(SearchWormholeListUI::onCloseDilaog), kCloseDelay);
    FindControl(&m_list, "4/1");
    // Keeps the layout's text as the format before onResourceChanged first fills in the attempts.
    if (FindControl(&m_attempts, "4/2/1")) CacheLabelFormat(m_attempts);
    m_arrow = FindControl("4/3");
    if (m_arrow) m_arrow->setVisible(false);
    m_effectHolder = FindControl("5");
}

void SearchWormholeListUI::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.addObserver(this, ENGINE_NOTIFY(SearchWormholeListUI::onMSG_RESP_EXPLORE), "1965");
    notifier.addObserver(this, ENGINE_NOTIFY(SearchWormholeListUI::onResourceChanged), "2601");
    notifier.addObserver(this, ENGINE_NOTIFY(SearchWormholeListUI::onMSG_RESP_BUYEXPLORENUM), "1963");
    if (m_arrow) m_arrow->setVisible(false);
    // Fills the attempts label at once instead of waiting for the first 2601. The argument is
    // ignored, so null will do.
    onResourceChanged(nullptr);
}

void SearchWormholeListUI::onExit() {
    engine::Notifier& notifier = engine::Notifier::get();
    notifier.removeObserver(this, "1965");
    notifier.removeObserver(this, "2601");
    notifier.removeObserver(this, "1963");
    SDialogBase::onExit();
}

void SearchWormholeListUI::onResourceChanged(engine::Object*) {
    if (m_attempts)
        UpdateLabelFormat(m_attempts, hub()->getAvailableExploreTimes(), WormholeUI::maxExploreTimes());
}

void SearchWormholeListUI::toast(const char* key, float seconds) const {
    Alert::getInstance()->show(CCLocalizedString(key, key), seconds);
}

// ---- the rows ----

void SearchWormholeListUI::loadList(int wormholeId, int guideBoxId) {
    // Without the list control nothing is stored or scheduled, and the popup stays empty.
    if (!m_list) return;
    m_wormholeId = wormholeId;
    m_guideBoxId = guideBoxId;
    const PropertyMap row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Loot, wormholeId);
    auto read = [&row](const char* key) {
        auto it = row.find(key);
        return it == row.end() ? std::string() : it->second;
    };
    setTitle(read("Name"));
    // A missing "BuildingId" reads as an empty string and so becomes building 0.
    m_buildingId = std::atoi(read("BuildingId").c_str());
    m_boxIds.clear();
    m_levels.clear();
    m_names.clear();
    m_bonuses.clear();
    // An empty list names no box.
    auto split = [](const std::string& text, std::vector<std::string>& out) {
        if (!text.empty()) ZurEvadi::split(text, ",", out);
    };
    // The first three columns run in parallel: "GroupId" 11,12 with "GroupLv" 0,2 means that box
    // 12 needs level 2. "Bonus" has a different index, the building's level, and is read in
    // bonusNow.
    split(read("GroupId"), m_boxIds);
    split(read("GroupLv"), m_levels);
    split(read("GroupName"), m_names);
    split(read("Bonus"), m_bonuses);
    doAsynLoadList();
}

void SearchWormholeListUI::setTitle(const std::string& name) {
    if (m_frame) m_frame->setTitle(ZurEvadi::formatKey("SearchWormholeListUI_0", name).c_str());
}

// With "Bonus" 1,1.2,1.5 a building at level 1 gives 1.2, while level 3 lies past the end and
// gives 1.0.
double SearchWormholeListUI::bonusNow() const {
    const int level = hub()->GetBulidInfoCtrl()->getBuildingLevelByID(m_buildingId);
    // An unbuilt building (-1) compares above every count: no bonus.
    if (static_cast<unsigned>(level) < static_cast<unsigned>(m_bonuses.size()))
        return std::atof(m_bonuses[static_cast<size_t>(level)].c_str());
    return 1.0;
}

void SearchWormholeListUI::addRow(int index, double bonus) {
    const size_t i = static_cast<size_t>(index);
    const int boxId = std::atoi(m_boxIds[i].c_str());
    // The other columns may be shorter than "GroupId". A box without a level gets -1, which even
    // an unbuilt building meets, and one without a name gets an empty one.
    const int level = i < m_levels.size() ? std::atoi(m_levels[i].c_str()) : -1;
    const std::string name = i < m_names.size() ? m_names[i] : std::string();
    addItem(index, boxId, level, name, m_buildingId, bonus);
}

void SearchWormholeListUI::doAsynLoadList() {
    // Stops a fill that is still running, so a reload starts again from the first box with a
    // single timer.
    unschedule(ENGINE_TIMER(SearchWormholeListUI::onAsynLoadItem));
    if (m_list) m_list->removeAllButton();
    showGuidArrow(nullptr);
    m_loadIndex = 0;
    // Each tick after the delay adds one row, which spreads the cost of building the rows instead
    // of stalling on all of them.
    schedule(ENGINE_TIMER(SearchWormholeListUI::onAsynLoadItem), 0.f, engine::kRepeatForever, kLoadDelay);
}

void SearchWormholeListUI::onAsynLoadItem(float) {
    // Tested before the row is read, so an empty "GroupId" just ends the timer at its first tick.
    if (m_loadIndex >= static_cast<int>(m_boxIds.size())) {
        unschedule(ENGINE_TIMER(SearchWormholeListUI::onAsynLoadItem));
        return;
    }
    addRow(m_loadIndex, bonusNow());
    ++m_loadIndex;
}

void SearchWormholeListUI::doSynchLoadList() {
    const double bonus = bonusNow();
    for (size_t i = 0; i < m_boxIds.size(); ++i) addRow(static_cast<int>(i), bonus);
}

void SearchWormholeListUI::addItem(int index, int boxId, int neededLevel, const std::string& name,
                                   int buildingId, double bonus) {
    if (!m_list) return;
    SearchWormholeItem* row = SearchWormholeItem::create(boxId, neededLevel, name, buildingId, bonus);
    if (!row) return;
    m_list->addButton(row, true, nullptr, nullptr, -1);
    row->setSearchCallback(this, ENGINE_CALLND(SearchWormholeListUI::onDoSearch));
    // The tag is the box's place in "GroupId" and is what a search sends, while the index is the
    // place in the list. They differ once a row could not be created: if box 1 fails, box 2 gets
    // tag 2 and index 1.
    row->setTag(index);
    row->setIndex(m_list->count() - 1);
    // The group id given to SearchWormholeListUI_Show arrives here as a box id. If several boxes
    // share it, the arrow ends up at the last one added.
    if (boxId == m_guideBoxId) showGuidArrow(row);
}

void SearchWormholeListUI::showGuidArrow(SearchWormholeItem* row) {
    if (!m_arrow) return;
    // Taken off before scrolling, since the scroll below would otherwise report a change and hide
    // the arrow through onScrollValueChanged.
    if (m_list) m_list->setScrollValueChangedFunc(nullptr, nullptr);
    if (!row) {
        m_arrow->setVisible(false);
        return;
    }
    if (m_list) m_list->scrollTo(row->getPosition().x + row->getContentSize().width / 2, false, true);
    // Computed after the scroll, because the row's world position moves with the list. The point
    // lies at 0.3 of the row's height, 117.6 for a row of 392.
    const engine::Vec2 world = row->convertToWorldSpace(engine::Vec2(0, row->getContentSize().height * 0.3f));
    engine::Node* parent = m_arrow->getParent();
    // A position counts in the parent's space, so the world point has to be converted back for the
    // arrow.
    m_arrow->setPosition(parent ? parent->convertToNodeSpace(world) : world);
    m_arrow->setVisible(true);
    if (m_list)
        m_list->setScrollValueChangedFunc(this, ENGINE_CALLND(SearchWormholeListUI::onScrollValueChanged));
}

void SearchWormholeListUI::onScrollValueChanged(engine::Node*, void*) {
    // Any later scroll would leave the arrow pointing at the wrong row, so the first one hides it
    // until another guided row is shown.
    if (m_arrow) m_arrow->setVisible(false);
}

// ---- searching ----

void SearchWormholeListUI::onDoSearch(engine::Node* sender, void*) {
    if (!sender) return;
    // Buying from here does not set m_continueAfterBuying, so the purchase only refreshes the rows
    // and the player has to tap again.
    if (hub()->getAvailableExploreTimes() < 1) {
        showBuyExploreNumBox();
        return;
    }
    m_continueAfterBuying = false;
    // Has to come before the request, as it drops the reply of the previous search, which could
    // otherwise be shown as the result of this one.
    showSearchAnimate();
    // Remembered beyond this call: explore sends it now, and again for every continued search.
    m_searchedRow = sender->getTag();
    explore();
}

void SearchWormholeListUI::explore() {
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_EXPLORE(m_wormholeId, m_searchedRow);
}

void SearchWormholeListUI::showSearchAnimate() {
    m_reply.reset();
    if (!m_effectHolder) return;
    // Removes the effect of an earlier search, so effects do not pile up in the holder.
    m_effectHolder->removeAllChildren(true);
    if (engine::Node* effect = LayoutManager::shareLayoutManager()->LoadFromFile(kEffect, kEffectPriority))
        m_effectHolder->addChild(effect);
    m_effectHolder->setVisible(true);
    checkLeastPlayAnimTimeout(kFirstLeastTime);
}

void SearchWormholeListUI::checkLeastPlayAnimTimeout(float seconds) {
    // Starts the wait afresh. A timer left over from an earlier search would otherwise end the new
    // wait too soon.
    m_leastTimePassed = false;
    unschedule(ENGINE_TIMER(SearchWormholeListUI::onLeastPlayAnimTimeout));
    scheduleOnce(ENGINE_TIMER(SearchWormholeListUI::onLeastPlayAnimTimeout), seconds);
}

void SearchWormholeListUI::onLeastPlayAnimTimeout(float) {
    // If the reply is already here it has been waiting for this moment. If not, the flag stays set
    // and onMSG_RESP_EXPLORE shows the award as soon as the reply arrives.
    m_leastTimePassed = true;
    if (m_reply) showAward();
}

void SearchWormholeListUI::onMSG_RESP_EXPLORE(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    if (!m_reply) m_reply.reset(new MSG_RESP_EXPLORE());
    // An odd record is logged but still used, so the search ends with the awards that were kept or
    // with the failure toast instead of waiting on.
    if (!m_reply->copyFrom(msg->getMsgData(), msg->GetMsgLength()))
        engine::Log::print(
            "SearchWormholeListUI::onMSG_RESP_EXPLORE() odd record of %d bytes, %d awards kept",
            msg->GetMsgLength(), m_reply->count);
    if (m_leastTimePassed) showAward();
    m_continueAfterBuying = false;
}

// Amounts are shown as the reply gives them, with no bonus applied, unlike those in
// SearchWormholeItem. Only a props item sets a name, and an award without any listed amount keeps
// the empty frame and 0.
void SearchWormholeListUI::getLootdItemInfo(const BoxInfo& box, std::string& image, int& count,
                                            std::string& name) {
    image = "NullFrame.png";
    count = 0;
    name.clear();
    for (const AwardPicture& a : kBeforeProps) {
        if (box.*a.field > 0) {
            image = a.picture;
            count = box.*a.field;
            return;
        }
    }
    if (box.propsCount > 0) {
        SourceCtrl* data = SourceCtrl::shareSourceCtrl();
        const char* file = data->FindAttributeBySecond(StaticTableSlot::Props, box.propsId, "ImageFileName");
        image = std::string(file ? file : "") + ".png";
        const char* text = data->FindAttributeBySecond(StaticTableSlot::Props, box.propsId, "Name");
        name = text ? text : "";
        count = box.propsCount;
        return;
    }
    for (const AwardPicture& a : kAfterProps) {
        if (box.*a.field > 0) {
            image = a.picture;
            count = box.*a.field;
            return;
        }
    }
}

void SearchWormholeListUI::showAward() {
    // No reply, a result other than 0 and an empty award list are all treated as a failed search,
    // which also closes the popup.
    if (!m_reply || m_reply->result != 0 || m_reply->count <= 0) {
        toast("SearchWormholeListUI_1", kToastSeconds);
        stopSearchAnimate();
        return;
    }
    const std::string title = localized("SearchWormholeListUI_2");
    const std::string subtitle = m_reply->count > 1 ? localized("SearchWormholeListUI_3") : std::string();
    const std::string end = localized("SearchWormholeListUI_4");
    const std::string more = localized("SearchWormholeListUI_5");
    SCommonAwardBox::show(title.c_str(), subtitle.c_str(), end.c_str(), this,
                          ENGINE_CALLND(SearchWormholeListUI::onEndSearch), more.c_str(), this,
                          ENGINE_CALLND(SearchWormholeListUI::onContinueSearch));
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    if (!box) return;
    // The box has two slots: a reply with five awards shows the first two. The loop always writes
    // both, so with a single award the second slot is set to the empty frame rather than left as
    // it was.
    const int shown = m_reply->count > 1 ? 2 : 1;
    for (int slot = 0; slot < 2; ++slot) {
        std::string image = "NullFrame.png";
        std::string name;
        int count = 0;
        if (slot < shown) getLootdItemInfo(m_reply->awards[slot], image, count, name);
        box->setAwardInfo(slot, image.c_str(), count, name.c_str(), -1);
    }
    box->doShowAnimate();
}

void SearchWormholeListUI::onContinueSearch(engine::Node*, void*) {
    // This reply has been shown; if it stayed, the end of the next wait would show it a second
    // time.
    m_reply.reset();
    if (hub()->getAvailableExploreTimes() <= 0) {
        // Set before the buying box opens, because the cancel callback and the answer 1963 both
        // read it.
        m_continueAfterBuying = true;
        showBuyExploreNumBox();
        return;
    }
    checkLeastPlayAnimTimeout(kNextLeastTime);
    explore();
}

void SearchWormholeListUI::onEndSearch(engine::Node*, void*) {
    m_continueAfterBuying = false;
    stopSearchAnimate();
}

void SearchWormholeListUI::stopSearchAnimate() {
    if (m_effectHolder) {
        m_effectHolder->removeAllChildren(true);
        m_effectHolder->setVisible(false);
    }
    // Ending the effect also ends the popup. An open frame plays its closing and then calls
    // onCloseDilaog; otherwise that is called directly.
    if (m_frame && m_frame->isOpen())
        m_frame->RunCloseAcion();
    else
        onCloseDilaog(nullptr, nullptr);
}

void SearchWormholeListUI::onCloseDilaog(engine::Node*, void*) {
    // The blueprint viewer under the list shows what the exploring changed.
    if (MainUICtrl::hasInstance())
        if (auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
            viewer->updatePageData();
    // Without a parent the popup has already been removed, so a second call stops here.
    if (!getParent()) return;
    // Removal may drop the last reference while this method and its caller are still running. The
    // pair retain and autorelease puts the destruction off until the pool is emptied.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// ---- buying attempts ----

void SearchWormholeListUI::showBuyExploreNumBox() {
    const int bought = hub()->getPlayerResourceInfo()->exploreBought;
    const int price = WormholeUI::explorePrice(bought);
    if (price < 0) return;
    const std::string text = ZurEvadi::formatKey("WormholeUI_0", price, bought);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("SCommonMsgBox_0", "SCommonMsgBox_0"),
                                             text.c_str(), this,
                                             ENGINE_CALLND(SearchWormholeListUI::onConfirmBuyExplNum), price,
                                             0, ENGINE_CALLND(SearchWormholeListUI::onCancelBuyExplNum));
}

void SearchWormholeListUI::onConfirmBuyExplNum(engine::Node*, void*) {
    AudioPlayer::getInstance()->play(kBuySound);
    // m_continueAfterBuying is left as it is, because the answer 1963 still needs it to choose
    // between resuming and just refreshing.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUYEXPLORENUM();
}

void SearchWormholeListUI::onCancelBuyExplNum(engine::Node*, void*) {
    // Cancelling after a tap on a row leaves the list open. Cancelling between continued searches
    // closes it, as the effect is still showing and no request is under way.
    if (!m_continueAfterBuying) return;
    m_continueAfterBuying = false;
    stopSearchAnimate();
}

void SearchWormholeListUI::onMSG_RESP_BUYEXPLORENUM(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    // The result is a 4-byte integer at offset 4, so anything under 8 bytes would be read past its
    // end.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 8) {
        engine::Log::print("SearchWormholeListUI::onMSG_RESP_BUYEXPLORENUM() short record");
        return;
    }
    int32_t result = 0;
    // Copied out byte by byte, since the message data need not be aligned for an int32_t.
    std::memcpy(&result, msg->getMsgData() + 4, sizeof(result));
    if (m_continueAfterBuying) {
        m_continueAfterBuying = false;
        if (result != 0) {
            toast("WormholeUI_3", kToastSeconds);
            stopSearchAnimate();
            return;
        }
        toast("WormholeUI_4", kShortToastSeconds);
        // Same order as in onContinueSearch: the wait is restarted first, then the request goes
        // out. The old reply was already dropped there.
        checkLeastPlayAnimTimeout(kNextLeastTime);
        explore();
        return;
    }
    if (result != 0) {
        toast("WormholeUI_3", kToastSeconds);
        return;
    }
    toast("WormholeUI_2", kToastSeconds);
    if (!m_list) return;
    // Buttons switched off for lack of attempts have to be judged again after the purchase. The
    // attempts label is not written here; it follows message 2601.
    for (SScale9Button* button : m_list->getButtons())
        if (auto* row = dynamic_cast<SearchWormholeItem*>(button)) row->updateSearchBtnStatus();
}
