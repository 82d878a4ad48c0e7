/*
 * Turns one broadcast entry into a single line of mark-up text and shows it in the row's panel.
 * create sizes the node and then calls initWithData, which looks up the entry's Box row, words the
 * reward and stores the finished line in m_textMarkup. No control is touched at that point: the
 * line is only marked dirty, and updateData puts it in the panel that initLayout binds.
 */
#include "UI/ForceUI/LootDebrisBroadcastItem.h"

#include <cstdlib>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CommanderRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Chat/ChatMsgContPanel.h"
#include "UI/Dialog/Mall/SLotteryBroadcastItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/IntCast.h"

namespace {

constexpr const char* kFrame = "NullFrame.png";

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}

// The row's attribute; false when absent or empty.
bool present(const PropertyMap& row, const char* key, int& value) {
    // The attribute is read with atoi, so text that does not start with a number gives 0 and still
    // counts as present. value is left unchanged when the result is false.
    auto it = row.find(key);
    if (it == row.end() || it->second.empty()) return false;
    value = std::atoi(it->second.c_str());
    return true;
}

}  // namespace

LootDebrisBroadcastItem::LootDebrisBroadcastItem() : ChatInfoItemBase(0, kLayout) {}

LootDebrisBroadcastItem::~LootDebrisBroadcastItem() = default;

LootDebrisBroadcastItem* LootDebrisBroadcastItem::create(const LOOTDEBRIS_BRO_TEMP& entry) {
    LootDebrisBroadcastItem* row = new LootDebrisBroadcastItem();
    // A new object starts with one reference, so a failed step gives it up with release; on
    // success autorelease passes it to the pool, and a caller that keeps the row must retain it.
    if (!row->initNode() || !row->initWithData(entry)) {
        row->release();
        return nullptr;
    }
    row->autorelease();
    return row;
}

bool LootDebrisBroadcastItem::initNode() {
    const bool built = initWithFrame(kFrame, engine::Rect2(0, 0, 0, 0));
    setBaseSize(engine::Size2(kWidth, kHeight));
    setContentSize(engine::Size2(kWidth, kHeight));
    return built;
}

bool LootDebrisBroadcastItem::initWithData(const LOOTDEBRIS_BRO_TEMP& entry) {
    if (entry.boxId < 0 || entry.boxKey < 0) return false;
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Box, entry.boxId, entry.boxKey);
    std::string item;
    int id = 0;
    // PropsId is tried first. A row that lacks it, or has it negative, is read as a commander card
    // instead, and with no usable Commander either the whole entry is refused.
    if (present(row, "PropsId", id) && id >= 0) {
        struct Crystal {
            int propsId, type;
            const char* name;
        };
        // Each entry ties a crystal's props id to the commander type that gives its colour and to
        // the key of its name: 2003 takes the colour of type 4 and the text of CommanderGene_8.
        static const Crystal kCrystals[] = {{2001, 2, "CommanderGene_6"},
                                            {2002, 3, "CommanderGene_7"},
                                            {2003, 4, "CommanderGene_8"},
                                            {2004, 5, "CommanderGene_9"}};
        for (const Crystal& c : kCrystals)
            if (c.propsId == id)
                item = ZurEvadi::formatKey("CommanderGene_4", ForceUI_GetCommanderTypeFontColor(c.type),
                                           localized(c.name));
    } else {
        if (!present(row, "Commander", id) || id < 0) return false;
        std::string typeName, nameLine;
        ForceUI_CommanderTypeToString(id, 20, &typeName, &nameLine);
        item = ZurEvadi::formatKey("CommanderGene_5", typeName, nameLine);
    }
    // Another player's name: bounded by its field and shown as plain text.
    const std::string name = ZurEvadi::escapeMarkup(SLotteryBroadcastItem::nameOf(entry));
    m_textMarkup = ZurEvadi::formatKey("CommanderGene_3", name, item);
    setDataDirty(true);
    return true;
}

bool LootDebrisBroadcastItem::initLayout() {
    if (!ChatInfoItemBase::initLayout()) return false;
    FindControl(&m_textPanel, "1");
    return true;
}

void LootDebrisBroadcastItem::updateData() {
    showTextInPanel();
}

void LootDebrisBroadcastItem::layoutItemContent() {
    centreTextPanel();
}
