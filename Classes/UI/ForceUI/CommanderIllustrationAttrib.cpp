/*
 * Shows one commander card in a dialog and lets the player step to its neighbours. The free
 * functions open the page, hand it the codex and then an id; the id setter fills the page through
 * updatePageInfo(), which ends by refreshing the arrows. A tap on an arrow asks the codex for the
 * neighbour of m_cardId and goes back through the same setters. m_cardId drives both texts and
 * stepping, while m_commanderId is -1 when the card is shown without an owned commander.
 */
#include "UI/ForceUI/CommanderIllustrationAttrib.h"

#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderMetaBigItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/LabelTTF.h"

namespace {

// Shows the dialog, or changes to it keeping the current one; the dialog when it is current.
CommanderIllustrationAttrib* open() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (hud->getCurrentDialog() == nullptr)
        hud->showDialog(CommanderIllustrationAttrib::kDialogType);
    else
        hud->changeDialog(CommanderIllustrationAttrib::kDialogType, true, false);
    // The cast gives null when the current dialog is absent or of another class, so callers test
    // the result before they use the page.
    return dynamic_cast<CommanderIllustrationAttrib*>(hud->getCurrentDialog());
}

void showParent(CMButton* button, bool visible) {
    // It is the parent node that is switched, so whatever else sits under it goes with the button.
    // A button the layout lacks is passed over.
    if (button && button->getParent()) button->getParent()->setVisible(visible);
}

}  // namespace

void CommanderIllustrationAttrib_ShowWithSkillID(int cardId, CommanderIllustrations* codex) {
    if (CommanderIllustrationAttrib* page = open()) {
        // The codex has to be set before the id: setSkillId() refreshes the arrows at once, and
        // with no codex yet both would be hidden.
        page->setIllustrationsListPage(codex);
        page->setSkillId(cardId);
    }
}

void CommanderIllustrationAttrib_ShowWithCommanderID(long long commanderId, CommanderIllustrations* codex) {
    if (CommanderIllustrationAttrib* page = open()) {
        // Same order as for a card id, since setCommanderId() also ends in the arrow refresh,
        // which reads the codex.
        page->setIllustrationsListPage(codex);
        page->setCommanderId(commanderId);
    }
}

CommanderIllustrationAttrib* CommanderIllustrationAttrib::create(int priority) {
    CommanderIllustrationAttrib* page = new CommanderIllustrationAttrib(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CommanderIllustrationAttrib::CommanderIllustrationAttrib(int priority) : SDialogBase(kLayout, priority) {}

CommanderIllustrationAttrib::~CommanderIllustrationAttrib() = default;

void CommanderIllustrationAttrib::afterInit() {
    FindControl(&m_titleBar, "1");
    FindControl(&m_card, "5/1");
    FindControl(&m_typeName, "5/2/1/1");
    FindControl(&m_description, "5/2/2");
    FindControl(&m_skillName, "6/1");
    FindControl(&m_comment, "6/2");
    FindControl(&m_prev, "7/1");
    FindControl(&m_next, "8/1");
    // The layout text of these two labels is kept as their format here, before updatePageInfo()
    // fills them through UpdateLabelFormat().
    if (m_description) CacheLabelFormat(m_description);
    if (m_comment) CacheLabelFormat(m_comment);
    if (m_titleBar) {
        m_titleBar->setBackCallBack(this, ENGINE_CALLND(SDialogBase::onDialogReturn));
        m_titleBar->setCloseCallBack(this, ENGINE_CALLND(SDialogBase::onDialogClose));
    }
    if (m_prev) m_prev->setTapFunc(this, ENGINE_CALLND(CommanderIllustrationAttrib::onPrevBtnClicked));
    if (m_next) m_next->setTapFunc(this, ENGINE_CALLND(CommanderIllustrationAttrib::onNextBtnClicked));
}

void CommanderIllustrationAttrib::setIllustrationsListPage(CommanderIllustrations* codex) {
    m_codex.reset(codex);
}

CommanderIllustrations* CommanderIllustrationAttrib::getIllustrationsListPage() const {
    return m_codex.get();
}

void CommanderIllustrationAttrib::setCommanderId(long long id) {
    m_commanderId = id;
    // The card id is cleared before the lookup, so an unknown commander does not leave the old
    // card's id paired with the new commander id. On that path the page is not refreshed.
    m_cardId = -1;
    const MSG_RESP_COMMANDERBASEINFO_TEMP* summary =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->GetBaseInfoById(id);
    if (!summary) {
        engine::Log::print("CommanderIllustrationAttrib::setCommanderId() no commander %lld", id);
        return;
    }
    m_cardId = summary->cardId;
    updatePageInfo();
}

void CommanderIllustrationAttrib::setSkillId(int cardId) {
    // Clearing the commander id makes updatePageInfo() take the card-only branch, even if an owned
    // commander was shown just before.
    m_commanderId = -1;
    m_cardId = cardId;
    updatePageInfo();
}

void CommanderIllustrationAttrib::updatePageInfo() {
    // -1 means that no card has been chosen, so there is nothing to draw.
    if (m_cardId == -1) return;
    if (m_card) {
        if (m_commanderId != -1)
            m_card->setCommanderID(m_commanderId);
        else
            m_card->setSkillID(m_cardId);
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // Checked before the row is fetched. For a card missing from the table the large card has
    // already been set, but the labels and arrows keep their state.
    if (!source->hasPropertyMap(StaticTableSlot::Commander, 0, m_cardId)) return;
    PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Commander, 0, m_cardId);
    const int cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
    if (m_skillName) {
        m_skillName->setString(BaseXMLReader::GetProps(row, "SkillName", ""));
        m_skillName->setColor(ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(cardType)));
    }
    if (m_comment) UpdateLabelFormat(m_comment, BaseXMLReader::GetProps(row, "Comment", ""));
    if (m_description) UpdateLabelFormat(m_description, BaseXMLReader::GetProps(row, "Description", ""));
    if (m_typeName) {
        std::string typeName;
        ForceUI_CommanderTypeToString(m_cardId, 20, &typeName, nullptr);
        m_typeName->setString(typeName);
    }
    updatePrevNextBtnStatus();
}

void CommanderIllustrationAttrib::updatePrevNextBtnStatus() {
    CommanderIllustrations* codex = m_codex.get();
    if (!codex) {
        showParent(m_prev, false);
        showParent(m_next, false);
        return;
    }
    bool isCommander = false;
    // Only the -1 result matters here; isCommander is needed to satisfy the call and is not read.
    // The neighbour depends on m_cardId, so this runs after each card change.
    showParent(m_prev, codex->getPreviousCommanderId(m_cardId, isCommander) != -1);
    showParent(m_next, codex->getNextCommanderId(m_cardId, isCommander) != -1);
}

void CommanderIllustrationAttrib::step(bool next) {
    CommanderIllustrations* codex = m_codex.get();
    if (!codex) {
        // The codex is held weakly and may have gone since the arrows were drawn; refreshing them
        // hides both.
        updatePrevNextBtnStatus();
        return;
    }
    bool isCommander = false;
    const long long v = next ? codex->getNextCommanderId(m_cardId, isCommander)
                             : codex->getPreviousCommanderId(m_cardId, isCommander);
    if (v == -1) return;
    // The returned number is a commander id or a card id, and isCommander tells which. A card id
    // started as an int, so narrowing it back loses nothing.
    if (isCommander)
        setCommanderId(v);
    else
        setSkillId(static_cast<int>(v));
}

void CommanderIllustrationAttrib::onPrevBtnClicked(engine::Node*, void*) {
    step(false);
}

void CommanderIllustrationAttrib::onNextBtnClicked(engine::Node*, void*) {
    step(true);
}
