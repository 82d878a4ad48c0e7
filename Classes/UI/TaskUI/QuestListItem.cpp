/*
 * Shows one quest as a list row and handles its two buttons. initQuestItem copies the server entry
 * into the row and marks it dirty; updateData then looks up the quest's table properties, builds
 * the reward cells, sets texts and progress, and works out the arguments that the go-there button
 * later passes to MissionTaskGuideHelper. Claiming is left to a callback set from outside. The
 * icon loads asynchronously, and the row holds a reference to itself from the end of updateData
 * until loadImageCallback. The same row can be given a new entry, so each refresh resets the
 * per-quest values.
 */
#include "UI/TaskUI/QuestListItem.h"

#include <cstring>
#include <vector>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/LocalizedString.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "UI/TaskUI/QuestAwardItem.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "engine/TextureStore.h"

namespace {

constexpr int kKindMain = 0;
constexpr int kKindSide = 1;

int intOf(const PropertyMap& map, const char* name) {
    return BaseXMLReader::readInt(BaseXMLReader::GetProps(map, name, ""));
}

struct SideIcon {
    int taskId;
    const char* icon;
};
// Side quests not listed here keep the NullFrame.png placeholder. Ids 531 and 539 share one
// picture.
const SideIcon kSideIcons[] = {
    {506, "quest_commander.png"}, {516, "quest_instance.png"}, {529, "quest_citycenter.png"},
    {531, "quest_credit.png"},    {539, "quest_credit.png"},   {532, "quest_elite.png"},
    {533, "quest_shotdown.png"},  {534, "quest_metal.png"},    {535, "quest_he3.png"},
    {536, "quest_gold.png"},      {537, "quest_cups.png"},     {538, "quest_buildship.png"},
    {540, "quest_res.png"},
};

}  // namespace

QuestListItem::QuestListItem() : SScale9ButtonItemBase("SideQuestItem.xml") {}

QuestListItem::~QuestListItem() {
    delete m_entry;
}

QuestListItem* QuestListItem::create(const MSG_RESP_TASKINFO_TEMP& entry) {
    QuestListItem* row = new QuestListItem();
    if (!row->init()) {
        row->release();
        return nullptr;
    }
    row->initQuestItem(entry);
    row->autorelease();
    return row;
}

// The row keeps its own copy, so the caller's entry may go away afterwards. The old task id and
// step must be saved before the copy overwrites them, because fillAwardItem compares them with the
// new ones to see whether the reward cells can stay.
void QuestListItem::initQuestItem(const MSG_RESP_TASKINFO_TEMP& entry) {
    if (m_entry) {
        m_prevTaskId = m_entry->taskId;
        m_prevStep = m_entry->step;
    } else {
        m_entry = new MSG_RESP_TASKINFO_TEMP();
        std::memset(m_entry, 0, sizeof(*m_entry));
    }
    std::memcpy(m_entry, &entry, sizeof(*m_entry));
    setContentSize(engine::Size2(engine::Stage::get().winSize().width - 80.f, kRowHeight));
    setDataDirty(true);
}

void QuestListItem::setClaimCallback(engine::Object* target, engine::CallNDFn callback) {
    m_claimTarget = target;
    m_claimCallback = callback;
}

// A row without an entry cannot be claimed, nor can one whose reward was already taken.
bool QuestListItem::canClaim() const {
    return m_entry && m_entry->finished == 1 && m_entry->rewarded == 0;
}

// Returns a reference into shared table data, or NULL_MAP when there is no entry, the kind is
// unknown or a side quest has no levels, so callers test for an empty map and not for null.
const PropertyMap& QuestListItem::getPropertyMap() const {
    if (m_entry == nullptr) return NULL_MAP;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (m_entry->kind == kKindMain)
        return source->FindPropertyMapBySecond(StaticTableSlot::MainTask, m_entry->taskId);
    if (m_entry->kind == kKindSide) {
        const int levels = source->GetChildCount(StaticTableSlot::ExtendTask, m_entry->taskId);
        if (levels <= 0) return NULL_MAP;
        // Table levels count from 1 while step counts completed ones. With 5 levels, step 2 reads
        // level 3; step 5 would give 6 and is held at 5, so a side quest that is through still
        // shows its last level.
        int level = m_entry->step + 1;
        if (level >= levels) level = levels;
        return source->FindPropertyMap(StaticTableSlot::ExtendTask, m_entry->taskId, level);
    }
    return NULL_MAP;
}

// Both outputs are set before any return, so a caller that ignores the result, as updateData does,
// still has 0/1 to print.
bool QuestListItem::getProgressValue(int& progress, int& target) const {
    progress = 0;
    target = 1;
    if (m_entry == nullptr) return false;
    const PropertyMap& quest = getPropertyMap();
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_PLAYERRESOURCE* res = hub->getPlayerResourceInfo();
    const int type = intOf(quest, "Type");
    switch (type) {
        case 1:
            // Stage quests are yes or no, with the target left at 1. Ids are compared by order: if
            // the quest needs 5, a passed id of 7 gives 1/1 and a passed id of 4 gives 0/1.
            progress = hub->GetEctypeInfoCtrl()->getPassedEctypeId() >= intOf(quest, "EctypeID") ? 1 : 0;
            break;
        case 2:
            progress =
                hub->GetEctypeInfoCtrl()->getPassedEliteEctypeId() >= intOf(quest, "EliteEctypeID") ? 1 : 0;
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 12:
        case 13:
        case 18:
        case 20:
        case 21:
        case 22:
        case 27:
        case 31:
        case 32:
            target = intOf(quest, "MaxNum");
            progress = m_entry->progress;
            break;
        // Types 23 to 26 and 28 take their progress from the player's resource data instead of the
        // entry, so the number can change without a new entry arriving.
        case 23:
            target = intOf(quest, "MaxNum");
            progress = res->quest1;
            break;
        case 24:
            target = intOf(quest, "MaxNum");
            progress = res->quest2;
            break;
        case 25:
            target = intOf(quest, "MaxNum");
            progress = res->quest3;
            break;
        case 26:
            target = intOf(quest, "MaxNum");
            progress = res->quest4;
            break;
        case 28:
            target = intOf(quest, "MaxNum");
            progress = res->cups;
            break;
        default:
            // Types without a counter show 0/1 until the entry is finished, then 1/1.
            progress = m_entry->finished != 0 ? 1 : 0;
            break;
    }
    // Counters can run past the goal: 12 of 10 is shown as 10/10.
    if (progress > target) progress = target;
    return true;
}

bool QuestListItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    FindControl(&m_name, "2");
    FindControl(&m_comment, "3");
    FindControl(&m_claim, "4");
    FindControl(&m_progress, "5");
    m_unused = FindControl("7");
    FindControl(&m_goThere, "8");
    FindControl(&m_awardList, "9");
    // These controls stay hidden until updateData has something to show, so a row does not flash
    // the layout's sample content. Any of them may be missing from the layout.
    for (engine::Node* n : {static_cast<engine::Node*>(m_name), static_cast<engine::Node*>(m_comment),
                            static_cast<engine::Node*>(m_claim), m_unused})
        if (n) n->setVisible(false);
    if (m_claim) m_claim->setTapFunc(this, ENGINE_CALLND(QuestListItem::onClaimBtnClicked));
    if (m_goThere) m_goThere->setTapFunc(this, ENGINE_CALLND(QuestListItem::onButtonCallback));
    // One particular task has its buttons registered with the task guide, so that the guide can
    // point at them.
    if (getTaskId() == kGuideTaskId) {
        STaskGuideUI* guide = STaskGuideUI::getInstance();
        if (m_claim) guide->setGuideCMScale9Button(kGuideClaim, m_claim, 0);
        if (m_goThere) guide->setGuideCMScale9Button(kGuideGoThere, m_goThere, 0);
    }
    if (m_entry && m_entry->kind == kKindMain)
        if (engine::Node* marker = FindControl("17")) marker->setVisible(true);
    return true;
}

void QuestListItem::updateData() {
    // All early returns come before the retain at the end of this method, so a row without usable
    // data holds no extra reference.
    if (m_entry == nullptr || m_entry->taskId < 0) return;
    const PropertyMap& quest = getPropertyMap();
    if (quest.empty()) return;
    m_questType = intOf(quest, "Type");
    fillAwardItem(quest);
    // Decides the buttons: an unfinished quest shows go-there, a finished one with its reward
    // waiting shows claim, and one already rewarded shows neither.
    const bool finished =
        (m_entry->kind == kKindMain || m_entry->kind == kKindSide) && m_entry->finished != 0;
    if (m_claim) m_claim->setVisible(finished && m_entry->rewarded == 0);
    if (m_goThere) m_goThere->setVisible(!finished);
    engine::Scale9Sprite* background = nullptr;
    FindControl(&background, "1");
    if (background) {
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(finished ? "list_bg1.png" : "list_bg.png"))
            background->setSpriteFrame(frame);
    }
    if (m_progress) {
        int progress = 0;
        int target = 1;
        getProgressValue(progress, target);
        m_progress->setVisible(true);
        m_progress->setString(ZurEvadi::stringWithFormat("%d/%d", progress, target));
    }
    if (m_name) {
        m_name->setVisible(true);
        // The main tasks' table names its texts by key (the string files'), a text standing for itself.
        const std::string name = BaseXMLReader::GetProps(quest, "TaskName", "");
        m_name->setString(CCLocalizedString(name.c_str(), name.c_str()));
    }
    if (m_comment) {
        m_comment->setVisible(true);
        const std::string comment = BaseXMLReader::GetProps(quest, "Comment2", "");
        m_comment->setString(CCLocalizedString(comment.c_str(), comment.c_str()));
    }
    // The defaults are restored first because the row may have shown another quest; an old
    // building or technology id would otherwise be sent with the new task. -1 means no target, and
    // an arrow of 0 means that no building is pointed at.
    m_targetId = -1;
    m_buildingId = -1;
    m_techId = -1;
    m_arrow = 0;
    if (m_questType == 1)
        m_targetId = intOf(quest, "EctypeID");
    else if (m_questType == 2)
        m_targetId = intOf(quest, "EliteEctypeID");
    else if (m_questType == 35)
        m_targetId = intOf(quest, "TechLV");
    // These columns are optional, and the HasProps tests keep the defaults where a quest lacks
    // them. This matters because 0 is a valid building type and technology id.
    if (BaseXMLReader::HasProps(quest, "Arrow")) m_arrow = intOf(quest, "Arrow");
    if (BaseXMLReader::HasProps(quest, "BuildingID")) m_buildingId = intOf(quest, "BuildingID");
    if (BaseXMLReader::HasProps(quest, "Tech")) m_techId = intOf(quest, "Tech");
    // Held until the icon has loaded.
    retain();
    loadItemIconImage();
}

void QuestListItem::fillAwardItem(const PropertyMap& quest) {
    if (m_awardList == nullptr || m_entry == nullptr) return;
    // Keeps the present cells when the same task arrives again at the same step, for instance with
    // only its progress changed. A side quest moving from step 0 to 1 is rebuilt, since its
    // rewards come from another level. An empty list never takes this shortcut, so the first fill
    // goes through.
    if (m_awardList->count() > 0 && m_entry->taskId == m_prevTaskId && m_entry->step == m_prevStep) return;
    m_awardList->removeAllButton();
    m_metalAward = 0;
    m_he3Award = 0;
    m_moneyAward = 0;
    std::vector<QuestAwardItem*> cells;
    const int metal = intOf(quest, "MetalAward");
    const int he3 = intOf(quest, "He3Award");
    const int money = intOf(quest, "MoneyAward");
    const int credits = intOf(quest, "CoinsAward");
    const int debris = intOf(quest, "DebrisAward");
    const int badges = intOf(quest, "Badge");
    const int honour = intOf(quest, "Honor");
    if (metal > 0) {
        m_metalAward = metal;
        cells.push_back(QuestAwardItem::createWithMetal(metal));
    }
    if (he3 > 0) {
        m_he3Award = he3;
        cells.push_back(QuestAwardItem::createWithHe3(he3));
    }
    if (money > 0) {
        m_moneyAward = money;
        cells.push_back(QuestAwardItem::createWithGold(money));
    }
    if (credits > 0) cells.push_back(QuestAwardItem::createWithCoin(credits));
    if (debris > 0) cells.push_back(QuestAwardItem::createWithDebris(debris));
    if (badges > 0) cells.push_back(QuestAwardItem::createWithBadge(badges));
    if (honour > 0) cells.push_back(QuestAwardItem::createWithHornor(honour));
    std::vector<std::string> ids;
    std::vector<std::string> counts;
    // Ids and counts are parallel comma lists matched by position. With ids "12,15,18" and counts
    // "1,0", item 12 gets a cell, 15 is dropped for its zero count and 18 for having no count.
    ZurEvadi::split(BaseXMLReader::GetProps(quest, "ItemAward", ""), ",", ids);
    ZurEvadi::split(BaseXMLReader::GetProps(quest, "ItemNum", ""), ",", counts);
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        const int count = BaseXMLReader::readInt(counts[i].c_str());
        if (count > 0)
            cells.push_back(QuestAwardItem::createWithProps(BaseXMLReader::readInt(ids[i].c_str()), count));
    }
    const engine::Size2 listSize(static_cast<float>(m_awardList->getWidth()),
                                 static_cast<float>(m_awardList->getHeight()));
    const bool vertical = m_awardList->getDirectory() == SScrollView::kVertical;
    for (QuestAwardItem* cell : cells) {
        // A cell is null when its init failed; the remaining rewards are still added.
        if (cell == nullptr) continue;
        m_awardList->addButton(cell, true, nullptr, nullptr, -1);
        cell->setListInfo(listSize, !vertical, true);
    }
}

void QuestListItem::initAwardList(float) {
    fillAwardItem(getPropertyMap());
}

void QuestListItem::loadItemIconImage() {
    // The placeholder is loaded like a real icon. The load must be started on every path, as its
    // callback gives back the reference taken in updateData; an early return here would keep the
    // row alive for good.
    m_iconName = "NullFrame.png";
    if (FindControl("15") && m_entry) {
        if (m_entry->kind == kKindMain) {
            m_iconName = "quest_main.png";
        } else if (m_entry->kind == kKindSide) {
            // Without a match the placeholder name stays in place.
            for (const SideIcon& s : kSideIcons)
                if (s.taskId == m_entry->taskId) m_iconName = s.icon;
        }
    }
    engine::TextureStore::get().addImageAsync(m_iconName, this,
                                              ENGINE_NOTIFY(QuestListItem::loadImageCallback));
}

void QuestListItem::loadImageCallback(engine::Object*) {
    // A row taken out of its list meanwhile keeps its look.
    engine::Sprite* icon = nullptr;
    if (getParent() != nullptr && FindControl(&icon, "15") != nullptr) {
        if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(m_iconName)) icon->setDisplayFrame(frame);
    }
    // Runs whether or not the icon was set, and stays last: it may drop the final reference and
    // destroy the row, so no member may be touched after it. Calling this method without a
    // matching retain would release the row once too often.
    release();
}

// The row passes itself to the callback so that the owner can read which task is meant. Without a
// target or a callback the tap does nothing.
void QuestListItem::onClaimBtnClicked(engine::Node*, void*) {
    engine::Object* target = m_claimTarget.get();
    if (target && m_claimCallback) (target->*m_claimCallback)(this, nullptr);
}

// Sends the values worked out by the last updateData. The HUD task info is updated first, because
// gotoTask may close the dialog this row belongs to.
void QuestListItem::onButtonCallback(engine::Node*, void*) {
    TaskUI_UpdateHudTaskInfo();
    MissionTaskGuideHelper::getInstance()->gotoTask(getTaskId(), m_targetId, m_questType, m_buildingId,
                                                    m_arrow, m_techId);
}
