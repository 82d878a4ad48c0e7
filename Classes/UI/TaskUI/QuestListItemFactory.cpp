/*
 * Makes a quest row from a zeroed entry whose task id is -1, passing null on when creation fails.
 */
#include "UI/TaskUI/QuestListItemFactory.h"

#include <cstring>

#include "UI/TaskUI/QuestListItem.h"

engine::Node* QuestListItemFactory::createControl(int priority, AttributeMap&) {
    MSG_RESP_TASKINFO_TEMP blank;
    std::memset(&blank, 0, sizeof(blank));
    blank.taskId = -1;
    QuestListItem* row = QuestListItem::create(blank);
    if (row) row->setPriority(priority);
    return row;
}
