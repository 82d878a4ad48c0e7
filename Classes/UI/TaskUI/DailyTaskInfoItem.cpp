/*
 * Holds a private copy of one task record, looks up the task's static attributes by its id and
 * writes both into the labels of a list row. initWithData stores the record with the goal and type
 * derived from it but leaves the labels alone; they are written in updateData. One comparison of
 * progress with goal decides the completed marks, the go-to button and, through isCompleted, the
 * place the page gives the row when sorting.
 */
#include "UI/TaskUI/DailyTaskInfoItem.h"

#include <cstring>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

struct TypeIcon {
    int type;
    const char* icon;
};
// Types 5 and 7 share a picture, as do 37 and 39. A type without an entry keeps the picture the
// layout gave the icon.
const TypeIcon kTypeIcons[] = {
    {4, "quest_instance.png"},   {5, "quest_elite.png"},    {7, "quest_elite.png"},
    {6, "quest_cups.png"},       {8, "quest_he3.png"},      {9, "quest_metal.png"},
    {13, "quest_buildship.png"}, {22, "quest_gold.png"},    {27, "quest_commander.png"},
    {37, "quest_science.png"},   {39, "quest_science.png"},
};

const char* dailyAttribute(int taskId, const char* name) {
    return SourceCtrl::shareSourceCtrl()->FindAttributeBySecond(StaticTableSlot::DailyTask, taskId, name);
}

}  // namespace

DailyTaskInfoItem::DailyTaskInfoItem() : SScale9ButtonItemBase("DailyTaskInfoItem.xml") {}

DailyTaskInfoItem::~DailyTaskInfoItem() {
    delete m_entry;
}

DailyTaskInfoItem* DailyTaskInfoItem::create(const MSG_RESP_TASKINFO_TEMP& entry) {
    DailyTaskInfoItem* row = new DailyTaskInfoItem();
    if (!row->init()) {
        // Gives back the reference held since new, as autorelease has not been called at this
        // point.
        row->release();
        return nullptr;
    }
    row->initWithData(entry);
    row->autorelease();
    return row;
}

// May run again on a living row: the first call allocates the record and later calls overwrite it,
// so the pointer from getTaskInfo stays the same while its contents change.
void DailyTaskInfoItem::initWithData(const MSG_RESP_TASKINFO_TEMP& entry) {
    if (m_entry == nullptr) {
        m_entry = new MSG_RESP_TASKINFO_TEMP();
        std::memset(m_entry, 0, sizeof(*m_entry));
    }
    std::memcpy(m_entry, &entry, sizeof(*m_entry));
    setContentSize(engine::Size2(engine::Stage::get().winSize().width - 80.f, kRowHeight));
    setAudioEffect(-1);
    // For a negative id the table is not read. The goal becomes 0, so a progress of 0 already
    // counts as completed.
    if (m_entry->taskId < 0) {
        m_maxCount = 0;
        return;
    }
    setTag(m_entry->taskId);
    m_maxCount = BaseXMLReader::readInt(dailyAttribute(m_entry->taskId, "MaxNum"));
    m_taskType = BaseXMLReader::readInt(dailyAttribute(m_entry->taskId, "Type"));
}

bool DailyTaskInfoItem::isCompleted() const {
    return m_entry && m_entry->progress >= m_maxCount;
}

bool DailyTaskInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    FindControl(&m_name, "1");
    FindControl(&m_comment, "2");
    FindControl(&m_points, "3");
    m_done = FindControl("4");
    FindControl(&m_progress, "5");
    FindControl(&m_goTo, "8");
    FindControl(&m_icon, "15");
    if (m_icon) {
        for (const TypeIcon& t : kTypeIcons) {
            if (t.type != m_taskType) continue;
            if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(t.icon))
                m_icon->setDisplayFrame(frame);
            break;
        }
    }
    // Stays hidden until updateData knows whether the task is still open.
    if (m_goTo) {
        m_goTo->setVisible(false);
        m_goTo->setTapFunc(this, ENGINE_CALLND(DailyTaskInfoItem::onGoToBtnClicked));
    }
    setUpFrame("NullFrame.png", engine::Rect2(0, 0, 1, 1));
    return true;
}

void DailyTaskInfoItem::updateData() {
    if (m_entry == nullptr) return;
    const bool completed = isCompleted();
    if (m_done) m_done->setVisible(completed);
    if (m_goTo) m_goTo->setVisible(!completed);
    if (engine::Node* second = FindControl("11")) second->setVisible(completed);
    const int id = m_entry->taskId;
    if (m_name) m_name->setString(ZurEvadi::stringWithFormat("%s", dailyAttribute(id, "TaskName")));
    if (m_progress) {
        // Progress beyond the goal is shown as the goal: 7 with a goal of 5 reads "5/5".
        const int progress = m_entry->progress > m_maxCount ? m_maxCount : m_entry->progress;
        m_progress->setString(ZurEvadi::stringWithFormat("%d/%d", progress, m_maxCount));
    }
    if (m_comment) m_comment->setString(dailyAttribute(id, "Comment2"));
    if (m_points) {
        const int points = BaseXMLReader::readInt(dailyAttribute(id, "PointAward"));
        // The localized text serves as the format string and is given a single int, so a
        // translation must not ask for more.
        const char* key = points <= 1 ? "NewText28" : "NewText29";
        m_points->setString(ZurEvadi::stringWithFormat(CCLocalizedString(key, key), points));
    }
}

void DailyTaskInfoItem::onGoToBtnClicked(engine::Node*, void*) {
    if (m_entry == nullptr) return;
    MissionTaskGuideHelper::getInstance()->gotoTask(m_entry->taskId, -1, m_taskType, -1, 0, -1);
}
