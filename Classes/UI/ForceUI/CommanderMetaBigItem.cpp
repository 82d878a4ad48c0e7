/*
 * Resolves three kinds of id to one card and paints it large. A commander id or an item id leads
 * to a card id, and setSkillID turns that into name, skill name, picture and type from the static
 * Commander table, plus levels from the player's own commanders. setSkillID then marks the node
 * dirty, and updateData copies the stored values into the controls found by initLayout. A level of
 * -1 means unknown, and a card id of -1 leaves the controls as they are.
 */
#include "UI/ForceUI/CommanderMetaBigItem.h"

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

namespace {

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

// An empty name leaves the sprite's present frame in place.
void setFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite && !name.empty()) sprite->setDisplayFrame(ZurEvadi::createIconSprite(name));
}

}  // namespace

CommanderMetaBigItem::CommanderMetaBigItem(int touchPriority) : SFileNode(kLayout, touchPriority) {
    setContentSize(engine::Size2(kWidth, kHeight));
    ignoreAnchorPointForPosition(false);
}

CommanderMetaBigItem* CommanderMetaBigItem::crate(int touchPriority) {
    CommanderMetaBigItem* item = new CommanderMetaBigItem(touchPriority);
    // init() can fail, and the object is not in the autorelease pool yet, so it has to be released
    // by hand here.
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

CommanderMetaBigItem* CommanderMetaBigItem::createWithCommanderID(long long id) {
    CommanderMetaBigItem* item = crate(0);
    if (item) item->setCommanderID(id);
    return item;
}

CommanderMetaBigItem* CommanderMetaBigItem::createWithPropsID(int propsId) {
    CommanderMetaBigItem* item = crate(0);
    if (item) item->setPropsID(propsId);
    return item;
}

CommanderMetaBigItem* CommanderMetaBigItem::createWithSkillID(int cardId, int cardLevel) {
    CommanderMetaBigItem* item = crate(0);
    if (!item) return nullptr;
    item->setSkillID(cardId);
    // Must follow setSkillID, which overwrites the card level with the owned commander's level or
    // -1.
    item->setCardLv(cardLevel);
    item->setDataDirty(true);
    return item;
}

void CommanderMetaBigItem::setSkillID(int cardId) {
    m_cardId = cardId;
    m_cardLevel = -1;
    m_commanderLevel = -1;
    // Both levels stay -1 when the player owns no commander of this card, which hides the level
    // label in updateData.
    if (const MSG_RESP_COMMANDERBASEINFO_TEMP* owned = commanders()->GetBaseInfoBySkillId(cardId)) {
        m_cardLevel = owned->cardLevel;
        m_commanderLevel = owned->level;
    }
    if (cardId < 0) {
        m_image = "NullFrame.png";
        m_skillName.clear();
        m_name = CCLocalizedString("CommanderText100", "CommanderText100");
        m_cardType = 1;
    } else {
        SourceCtrl* source = SourceCtrl::shareSourceCtrl();
        // FindPropertyMap returns a reference and so cannot report a miss, hence this test first.
        // An unknown id returns before the dirty mark, with the earlier texts and picture kept.
        if (!source->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
            engine::Log::print("CommanderMetaBigItem::setSkillID() no card %d", cardId);
            return;
        }
        PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
        m_name = BaseXMLReader::GetProps(row, "Name", "");
        m_skillName = BaseXMLReader::GetProps(row, "SkillName", "");
        m_image = std::string(BaseXMLReader::GetProps(row, "Image", "")) + ".png";
        m_cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
    }
    setDataDirty(true);
}

void CommanderMetaBigItem::setCommanderID(long long id) {
    m_commanderId = id;
    m_cardLevel = -1;
    m_commanderLevel = -1;
    m_cardId = -1;
    // With no summary for this id the card id stays -1 and nothing is marked dirty.
    if (const MSG_RESP_COMMANDERBASEINFO_TEMP* summary = commanders()->GetBaseInfoById(id))
        setSkillID(summary->cardId);
}

void CommanderMetaBigItem::setPropsID(int propsId) {
    m_propsId = propsId;
    m_cardLevel = -1;
    m_commanderLevel = -1;
    m_cardId = -1;
    PropertyMap& row =
        SourceCtrl::shareSourceCtrl()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (row.empty()) return;
    setSkillID(BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SkillID", "")));
    // Comes after setSkillID on purpose: the item's own star level replaces the level of a
    // commander the player may own of the same card.
    m_cardLevel = SourceCtrl::getStarLevel(propsId);
}

void CommanderMetaBigItem::setInfoBtnCallback(engine::Object* target, engine::CallNDFn fn) {
    // Held weakly, so the card does not keep its listener alive; onInfoBtnClicked does nothing
    // once the listener is gone.
    m_infoTarget = engine::WeakRef<engine::Object>(target);
    m_infoFn = fn;
}

void CommanderMetaBigItem::onInfoBtnClicked(engine::Node*, void*) {
    engine::Object* target = m_infoTarget.get();
    if (target && m_infoFn) (target->*m_infoFn)(this, nullptr);
}

bool CommanderMetaBigItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_typeFrame, "1");
    FindControl(&m_photo, "2");
    FindControl(&m_nameLabel, "3");
    FindControl(&m_levelLabel, "4");
    FindControl(&m_skillLabel, "5");
    FindControl(&m_infoButton, "6");
    if (m_levelLabel) m_levelLabel->setVisible(false);
    // Read once, when the layout loads, so the attributes must be set before that. A later
    // setInfoBtnVisible shows at the next updateData.
    m_infoShown = Attribute("ShowInfoBtn") == "true";
    if (m_infoButton) {
        m_infoButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaBigItem::onInfoBtnClicked));
        m_infoButton->setVisible(m_infoShown);
    }
    return true;
}

void CommanderMetaBigItem::updateData() {
    if (m_cardId == -1) return;
    std::string frame;
    ForceUI_CardTypeFrame(m_cardType, frame, 0);
    setFrame(m_typeFrame, frame);
    if (m_nameLabel) m_nameLabel->setString(m_name);
    if (m_skillLabel) {
        m_skillLabel->setString(m_skillName);
        m_skillLabel->setColor(ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(m_cardType)));
    }
    setFrame(m_photo, m_image);
    if (m_levelLabel) {
        m_levelLabel->setVisible(m_cardLevel >= 0);
        // Levels are stored from 0 and shown from 1: a stored 0 reads "1", a stored 4 reads "5".
        if (m_cardLevel >= 0) m_levelLabel->setString(ZurEvadi::stringWithFormat("%d", m_cardLevel + 1));
    }
    if (m_infoButton) m_infoButton->setVisible(m_infoShown);
}

engine::Node* CommanderMetaBigItemFactory::createControl(int priority, AttributeMap& attributes) {
    CommanderMetaBigItem* item = CommanderMetaBigItem::crate(priority);
    if (item) item->setAttribute(attributes);
    return item;
}

CUSTOM_CONTROL_REGISTRAR(CommanderMetaBigItem, CommanderMetaBigItemFactory)
