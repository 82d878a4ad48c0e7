/*
 * Shows one commander or card as a small cell and runs the heal and revive actions on it.
 * setCommanderID or setSkillID picks the subject, setupCommanderAttribs copies the summary and
 * then the fuller detail record into fields, and updateData paints from those fields. Many setters
 * just store a flag, because the controls do not exist until initLayout has run. The photo arrives
 * asynchronously, so the cell holds a reference to itself while a load is pending. A tap on the
 * state button uses an item or opens the quick-pay dialog, sends the request, and tells the owner
 * when the reply comes.
 */
#include "UI/ForceUI/CommanderMetaItem.h"

#include <cstring>
#include <memory>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "engine/Action.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureStore.h"

namespace {

// Notifier keys this cell listens to: the detail record, the revive reply and the heal reply.
// onStateReply gets the last two as plain numbers, so its test against 1509 has to stay in step
// with kReliveReplyId.
const char* const kDetailRecordId = "2611";
const char* const kReliveReplyId = "1509";
const char* const kResumeReplyId = "1511";
const engine::Color3B kWhite{255, 255, 255};

// A self-reference handed to a load: dropped by the completion, or with the
// load's queue when the completion never runs.
struct SelfHold {
    // Whoever takes the reference over must set this to null first, or it is released twice. Share
    // the struct through a pointer: a plain copy would also release the same reference twice.
    engine::Object* node = nullptr;
    ~SelfHold() {
        if (node) node->release();
    }
};

// Levels are stored from 0 and shown from 1, so 0 gives "Lv.1" and 29 gives "Lv.30".
std::string levelText(int level) {
    return ZurEvadi::stringWithFormat("Lv.%d", level + 1);
}

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

// Accepts null, so callers can pass controls that the layout lacks or that have not been looked up
// yet.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

const engine::Color3B CommanderMetaItem::kGrayLayerColor{118, 118, 118};
// Where the detail button goes when m_detailInFrame is false; otherwise it returns to the layout
// position kept in m_detailHome.
const engine::Vec2 CommanderMetaItem::kDetailOutsidePosition{79.f, 98.f};

// The target is held weakly: if it has been destroyed, or no function was set, the call does
// nothing.
void CommanderMetaItem::Callback::run(engine::Node* node, void* data) const {
    engine::Object* t = target.get();
    if (t && fn) (t->*fn)(node, data);
}

CommanderMetaItem* CommanderMetaItem::create(int touchPriority) {
    CommanderMetaItem* item = new CommanderMetaItem(touchPriority);
    item->autorelease();
    return item;
}

CommanderMetaItem::CommanderMetaItem(int touchPriority) : SFileNode(kLayout, touchPriority) {
    setOnEnterSetDirty(false);
}

CommanderMetaItem::~CommanderMetaItem() {
    // Set only if an action was given before the layout loaded and showMask has not yet handed it
    // to the mask sprite; the reference taken in setMaskFrame is then still owed.
    if (m_pendingMaskAction) m_pendingMaskAction->release();
}

// ---- what to show ------------------------------------------------------------------------

void CommanderMetaItem::setCommanderID(long long id) {
    m_cardId = -1;
    m_commanderId = id;
    // Has to be emptied before the new lookup, because setSkillID fills in the card's name only
    // when the title is empty; otherwise the previous commander's name would stay.
    m_title.clear();
    // The commander's own name; the card row's name only stands in when it has none.
    MSG_RESP_COMMANDERBASEINFO_TEMP summary;
    // The name is a fixed-size array that may be filled to its last byte with no terminator, so
    // the length is bounded by the array size.
    if (commanders()->getCommanderBaseInfo(id, summary))
        m_title.assign(summary.name, strnlen(summary.name, sizeof(summary.name)));
    requestAttribInfo();
}

// Loads title, photo name and type for a card. A title already present is kept, so a commander's
// own name wins over the card's. A negative id gives the default picture, the placeholder name and
// type 1. It does not mark the data dirty; setupCommanderAttribs does that after calling it.
void CommanderMetaItem::setSkillID(int cardId) {
    m_cardId = cardId;
    if (cardId < 0) {
        m_photo = "CommandDefault.png";
        if (m_title.empty()) m_title = CCLocalizedString("CommanderText100", "CommanderText100");
        m_cardType = 1;
        return;
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // FindPropertyMap returns a reference and cannot report a missing row, so the row is tested
    // for first. On a miss the photo and type keep their earlier values.
    if (!source->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
        engine::Log::print("CommanderMetaItem::setSkillID() no card %d", cardId);
        return;
    }
    PropertyMap& row = source->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
    if (m_title.empty()) m_title = BaseXMLReader::GetProps(row, "Name", "");
    m_photo = std::string(BaseXMLReader::GetProps(row, "Image", "")) + ".png";
    m_cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
}

void CommanderMetaItem::updateCommanderInfo() {
    if (m_commanderId == -1) return;
    engine::Notifier& centre = engine::Notifier::get();
    // Removing first keeps a single registration when this is called repeatedly. The observer is
    // in place before the request goes out, so the reply cannot slip past.
    centre.removeObserver(this, kDetailRecordId);
    centre.addObserver(this, ENGINE_NOTIFY(CommanderMetaItem::onRevcAttribInfo), kDetailRecordId);
    commanders()->requestUpdateCommmanderInfo(m_commanderId, true);
}

void CommanderMetaItem::onRevcAttribInfo(engine::Object*) {
    // Passes false so that a notification without this commander's record does not trigger another
    // request. The observer then stays registered and the next notification tries again.
    setupCommanderAttribs(false);
}

// Works in two steps. The summary gives card, card level and level at once, so the cell can be
// painted early; the detail record then overrides both levels and adds experience and state, which
// the summary step does not set. With no commander chosen it does nothing.
void CommanderMetaItem::setupCommanderAttribs(bool requestIfMissing) {
    if (m_commanderId == -1) return;
    CCommanderCtrl* ctrl = commanders();
    MSG_RESP_COMMANDERBASEINFO_TEMP summary;
    if (ctrl->getCommanderBaseInfo(m_commanderId, summary)) {
        setSkillID(summary.cardId);
        m_cardLevel = summary.cardLevel;
        m_level = summary.level;
        setDataDirty(true);
    }
    MSG_RESP_COMMANDERINFO detail;
    if (ctrl->getCommanderDetailInfo(m_commanderId, detail, requestIfMissing)) {
        // The detail has been found, so later records for other commanders need not wake this
        // cell.
        engine::Notifier::get().removeObserver(this, kDetailRecordId);
        m_cardLevel = detail.cardLevel;
        m_exp = detail.exp;
        m_state = detail.state;
        m_level = detail.level;
        setDataDirty(true);
    } else if (requestIfMissing) {
        // The detail is not held yet: wait for its record, with the earlier registration removed
        // so that onRevcAttribInfo runs once per notification.
        engine::Notifier& centre = engine::Notifier::get();
        centre.removeObserver(this, kDetailRecordId);
        centre.addObserver(this, ENGINE_NOTIFY(CommanderMetaItem::onRevcAttribInfo), kDetailRecordId);
    }
}

// ---- which parts to show ---------------------------------------------------------------------

void CommanderMetaItem::setTypeIconNodeVisible(bool visible) {
    // The type badge and the gem count exclude each other: showing one hides the other, and hiding
    // the badge turns the gem count on.
    m_typeBadgeShown = visible;
    m_gemShown = !visible;
    setDataDirty(true);
}

void CommanderMetaItem::setCardLevelNodeVisible(bool visible) {
    m_cardLevelShown = visible;
    show(m_cardLevelBadge, false);  // until the next update
}

void CommanderMetaItem::setDetailBtnVisible(bool visible) {
    m_detailShown = visible;
    show(m_detailButton, visible);
}

void CommanderMetaItem::setExpNodeVisible(bool visible) {
    m_expShown = visible;
    // Both corner levels are switched off whichever way the group is set, so call
    // setLevelShowOnTopLeft or setLevelShowOnBottomRight after this method, not before it.
    m_levelTopLeft = false;
    m_levelBottomRight = false;
    show(m_expGroup, visible);
}

void CommanderMetaItem::setStateBtnVisible(bool visible) {
    m_stateShown = visible;
    show(m_stateButton, visible);
}

void CommanderMetaItem::setPhotoTouchable(bool touchable) {
    // Stored as well as applied, because the button is null until initLayout, which then applies
    // the stored value. setStateTouchable works the same way.
    m_photoTouchable = touchable;
    if (m_cardButton) m_cardButton->setTouchEnabled(touchable);
}

void CommanderMetaItem::setStateTouchable(bool touchable) {
    m_stateTouchable = touchable;
    if (m_stateButton) m_stateButton->setTouchEnabled(touchable);
}

void CommanderMetaItem::setLevelShowOnTopLeft(bool on) {
    // At most one corner shows the level. Even a call with false clears the other corner, and the
    // change appears at the next updateData.
    m_levelTopLeft = on;
    m_levelBottomRight = false;
}

void CommanderMetaItem::setLevelShowOnBottomRight(bool on) {
    m_levelBottomRight = on;
    m_levelTopLeft = false;
}

void CommanderMetaItem::setAvailableMaskNodeVisible(bool visible) {
    m_availableMaskShown = visible;
    setDataDirty(true);
}

void CommanderMetaItem::setGrayLayerMaskVisible(bool visible) {
    m_grayLayer = visible;
    setDataDirty(true);
}

void CommanderMetaItem::setCommanderGray(bool gray) {
    m_gray = gray;
    setDataDirty(true);
}

// ---- other operations ------------------------------------------------------------------------

void CommanderMetaItem::setTipString(const char* tip) {
    m_tip = tip ? tip : "";
    if (m_cardButton) m_cardButton->setLabel(m_tip.c_str());
}

void CommanderMetaItem::setDetailCallback(engine::Object* target, engine::CallNDFn fn) {
    // The button's tap stays bound to onDetailClicked, which forwards it with this cell as the
    // sender, so the listener can tell which cell was tapped. The card button works the same way
    // through onCardClicked.
    m_detailCallback.target = engine::WeakRef<engine::Object>(target);
    m_detailCallback.fn = fn;
    if (m_detailButton) m_detailButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaItem::onDetailClicked));
}

void CommanderMetaItem::setClickItemCallback(engine::Object* target, engine::CallNDFn fn) {
    m_clickCallback.target = engine::WeakRef<engine::Object>(target);
    m_clickCallback.fn = fn;
    if (m_cardButton) m_cardButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaItem::onCardClicked));
}

void CommanderMetaItem::setStateChangedCallback(engine::Object* target, engine::CallNDFn fn) {
    m_stateChangedCallback.target = engine::WeakRef<engine::Object>(target);
    m_stateChangedCallback.fn = fn;
}

// Swaps the overlay picture and its animation. With the layout loaded, the old action stops and
// the new one starts at once; before that, the action is retained and waits for showMask. A null
// frame name becomes "NullFrame.png", and a null action leaves the mask still.
void CommanderMetaItem::setMaskFrame(const char* frame, engine::Action* action) {
    m_maskFrame = frame ? frame : "NullFrame.png";
    if (m_mask) {
        m_mask->stopAllActions();
        setImage(m_mask, m_maskFrame.c_str());
        if (action) m_mask->runAction(action);
        return;
    }
    if (m_pendingMaskAction) m_pendingMaskAction->release();
    m_pendingMaskAction = action;
    if (action) action->retain();
    setDataDirty(true);
}

void CommanderMetaItem::setImage(engine::Sprite* sprite, const char* name) {
    // An empty name or an unknown picture leaves the sprite as it was, so an old picture remains
    // until a valid name comes.
    if (!sprite || !name || !*name) return;
    if (engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name)) sprite->setDisplayFrame(frame);
}

void CommanderMetaItem::setImage(SButton* button, const char* name) {
    if (!button || !name || !*name) return;
    button->setUpFrame(name);
}

// ---- the layout ---------------------------------------------------------------------------------

bool CommanderMetaItem::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_topTitle, "1");
    FindControl(&m_bottomTitle, "6");
    FindControl(&m_topLeftLevel, "5");
    FindControl(&m_cardButton, "2");
    FindControl(&m_typeFrame, "2/0");
    FindControl(&m_photoSprite, "2/7");
    m_cardLevelBadge = FindControl("2/2");
    FindControl(&m_cardLevelLabel, "2/2/1");
    FindControl(&m_stateButton, "2/5");
    FindControl(&m_detailButton, "2/6");
    FindControl(&m_gemLabel, "2/8");
    FindControl(&m_bottomRightLevel, "2/9");
    FindControl(&m_mask, "2/10");
    FindControl(&m_typeBadge, "2/11");
    FindControl(&m_typeBadgeLabel, "2/11/1");
    m_availableMask = FindControl("2/12");
    FindControl(&m_emptyLabel, "2/13");
    m_expGroup = FindControl("4");
    FindControl(&m_expLevel, "4/1");
    FindControl(&m_expBar, "4/2");

    // Optional parts start hidden, so the layout's sample contents do not show before updateData
    // has decided which of them apply.
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_topTitle), static_cast<engine::Node*>(m_bottomTitle),
          static_cast<engine::Node*>(m_topLeftLevel), m_cardLevelBadge,
          static_cast<engine::Node*>(m_stateButton), static_cast<engine::Node*>(m_detailButton),
          static_cast<engine::Node*>(m_gemLabel), static_cast<engine::Node*>(m_bottomRightLevel),
          static_cast<engine::Node*>(m_typeBadge), static_cast<engine::Node*>(m_emptyLabel), m_expGroup})
        show(n, false);
    if (m_cardButton) {
        m_cardButton->setTouchEnabled(m_photoTouchable);
        m_cardButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaItem::onCardClicked));
    }
    // The layout position is recorded before anything moves the badge; updateData works out its
    // place from this value. m_detailHome serves the detail button in the same way.
    if (m_cardLevelBadge) m_cardLevelHome = m_cardLevelBadge->getPosition();
    if (m_stateButton) {
        m_stateButton->setTouchEnabled(m_stateTouchable);
        m_stateButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaItem::onCmnderStateBtnClicked));
    }
    if (m_detailButton) {
        m_detailHome = m_detailButton->getPosition();
        m_detailButton->setTapFunc(this, ENGINE_CALLND(CommanderMetaItem::onDetailClicked));
    }
    show(m_availableMask, m_availableMaskShown);
    // Zero marks the maximum as not looked up yet; updateData reads it from the table when it
    // finds 0.
    if (m_expBar) m_expBar->setMaxValue(0);
    return true;
}

void CommanderMetaItem::onEnter() {
    SFileNode::onEnter();
}

void CommanderMetaItem::onExit() {
    // Replies that arrive once the cell has left the stage are not handled. onEnter does not
    // register again; that happens with the next detail request or heal or revive action.
    engine::Notifier& centre = engine::Notifier::get();
    centre.removeObserver(this, kReliveReplyId);
    centre.removeObserver(this, kResumeReplyId);
    centre.removeObserver(this, kDetailRecordId);
    SFileNode::onExit();
}

void CommanderMetaItem::updateData() {
    // Empty means neither a commander nor a card. A commander whose card is still unknown has an
    // id and is painted as a filled cell.
    const bool empty = m_commanderId == -1 && m_cardId == -1;
    show(m_emptyLabel, empty);
    if (empty) {
        // A cell can be reused, so parts shown for an earlier commander are hidden again here.
        for (engine::Node* n :
             {static_cast<engine::Node*>(m_topTitle), static_cast<engine::Node*>(m_bottomTitle),
              static_cast<engine::Node*>(m_topLeftLevel), static_cast<engine::Node*>(m_gemLabel),
              static_cast<engine::Node*>(m_bottomRightLevel), static_cast<engine::Node*>(m_typeBadge),
              static_cast<engine::Node*>(m_typeBadgeLabel), static_cast<engine::Node*>(m_mask),
              static_cast<engine::Node*>(m_stateButton), static_cast<engine::Node*>(m_detailButton),
              m_expGroup, m_cardLevelBadge, m_availableMask})
            show(n, false);
        setImage(m_photoSprite, "card_draw2.png");
        return;
    }

    // Title on top or at the bottom.
    show(m_topTitle, m_titleShown && !m_titleAtBottom);
    show(m_bottomTitle, m_titleShown && m_titleAtBottom);
    if (m_titleShown) {
        engine::LabelTTF* title = m_titleAtBottom ? m_bottomTitle : m_topTitle;
        if (title) title->setString(m_title);
    }

    // Gem count.
    show(m_gemLabel, m_gemShown);
    if (m_gemShown && m_gemLabel) {
        m_gemLabel->setColor(kWhite);
        // Without a summary for this commander the label keeps its previous text.
        if (const MSG_RESP_COMMANDERBASEINFO_TEMP* s = commanders()->GetBaseInfoById(m_commanderId))
            m_gemLabel->setString(ZurEvadi::stringWithFormat(
                CCLocalizedString("ChooseCommanderItem_1", "ChooseCommanderItem_1"),
                static_cast<int>(s->gemCount)));
    }

    // Type badge.
    show(m_typeBadge, m_typeBadgeShown);
    if (m_typeBadgeShown && m_typeBadge && m_typeBadgeLabel) {
        std::string badge;
        ForceUI_CardTypeIcon(m_cardType, -1, badge, false);
        setImage(m_typeBadge, badge.c_str());
        struct Look {
            engine::Color3B colour;
            const char* key;
        };
        static const Look looks[] = {{{255, 255, 255}, ""},
                                     {{0, 200, 0}, "CommanderChipUI_1"},
                                     {{0, 144, 248}, "CommanderChipUI_2"},
                                     {{248, 0, 248}, "CommanderChipUI_3"},
                                     {{255, 239, 25}, "CommanderChipUI_4"}};
        // Types 1 to 5 map to entries 0 to 4, so type 3 takes entry 2, the blue
        // "CommanderChipUI_2". A type outside that range falls back to entry 0, which is white
        // with no text.
        const int index = m_cardType >= 1 && m_cardType <= 5 ? m_cardType - 1 : 0;
        m_typeBadgeLabel->setColor(looks[index].colour);
        m_typeBadgeLabel->setString(*looks[index].key ? CCLocalizedString(looks[index].key, looks[index].key)
                                                      : "");
        // Needed because the empty branch above hides this label separately from its badge.
        m_typeBadgeLabel->setVisible(true);
    }

    // Type frame, then the photo (asynchronously).
    if (m_typeFrame) {
        // loadPhotoFrameCallback ends with a release(), so this retain keeps the count balanced.
        retain();
        loadPhotoFrameCallback(nullptr);
    }
    if (m_photoSprite) {
        // Keeps the cell alive until the texture has loaded, even if its owner drops it meanwhile.
        retain();
        // Shared, so that copies of the callback still lead to one release. If the load is dropped
        // without completing, the last copy's destructor gives the reference back.
        auto hold = std::make_shared<SelfHold>();
        hold->node = this;
        engine::TextureStore::get().addImageAsync(m_photo, this, [hold](engine::Texture*) {
            auto* item = static_cast<CommanderMetaItem*>(hold->node);
            // Cleared before the call because loadPhotoCallback does the release itself; otherwise
            // the hold's destructor would release a second time.
            hold->node = nullptr;
            if (item) item->loadPhotoCallback(nullptr);
        });
    }

    showMask();

    // State button.
    show(m_stateButton, m_stateShown);
    if (m_stateShown && m_stateButton) {
        // State 1 offers healing and state 2 revival; other values get the blank frame, and
        // onCmnderStateBtnClicked ignores taps in them.
        const char* frame = m_state == 1   ? "healing_commander.png"
                            : m_state == 2 ? "revival_commander.png"
                                           : "NullFrame.png";
        setImage(m_stateButton, frame);
        m_stateButton->setScale(1.f);
    }

    // Detail button.
    show(m_detailButton, m_detailShown);
    if (m_detailButton) m_detailButton->setPosition(m_detailInFrame ? m_detailHome : kDetailOutsidePosition);

    // Experience.
    show(m_expGroup, m_expShown);
    if (m_expShown) {
        if (m_expLevel) {
            m_expLevel->setVisible(true);
            m_expLevel->setString(levelText(m_level));
        }
        if (m_expBar) {
            // Looked up while the maximum is still the 0 set by initLayout. The column depends on
            // the type: type 3 at level 10 reads "Exp2" of entry 10. A level outside 0 to
            // kMaxExpLevel has no table entry to use, so the experience is set to 0.
            if (m_expBar->getMaxValue() == 0) {
                if (m_level >= 0 && m_level <= kMaxExpLevel) {
                    const std::string name = ZurEvadi::stringWithFormat("Exp%d", m_cardType - 1);
                    m_expBar->setMaxValue(BaseXMLReader::readInt(SourceCtrl::shareSourceCtrl()->FindAttribute(
                        StaticTableSlot::Commander, 1, m_level, name.c_str())));
                } else {
                    m_exp = 0;
                }
            }
            m_expBar->setValue(m_exp);
            m_expBar->UpdateBar(true);
        }
    }

    // Level at the bottom right.
    show(m_bottomRightLevel, m_levelBottomRight);
    if (m_bottomRightLevel) m_bottomRightLevel->setString(levelText(m_level));

    // Card level badge.
    show(m_cardLevelBadge, m_cardLevelShown);
    if (m_cardLevelShown && m_cardLevelBadge && m_cardLevelLabel) {
        m_cardLevelLabel->setString(ZurEvadi::stringWithFormat("%d", m_cardLevel + 1));
        // Calculated from the recorded home position, not the current one, so repeated updates do
        // not push the badge further right each time.
        m_cardLevelBadge->setPosition(engine::Vec2(
            m_cardLevelHome.x + (m_cardLevelOnRight ? kCardLevelRightShift : 0.f), m_cardLevelHome.y));
    }

    // Level at the top left.
    show(m_topLeftLevel, m_levelTopLeft);
    if (m_topLeftLevel) m_topLeftLevel->setString(levelText(m_level));

    show(m_availableMask, m_availableMaskShown);
}

void CommanderMetaItem::showMask() {
    // An empty frame name means no mask was ever set, and the sprite is left alone.
    if (!m_mask || m_maskFrame.empty()) return;
    m_mask->setVisible(true);
    setImage(m_mask, m_maskFrame.c_str());
    // An action given after the layout loaded already runs; redraws keep it.
    if (m_pendingMaskAction) {
        // Hands the waiting action over once: runAction takes it, the reference from setMaskFrame
        // is given back, and the null pointer stops the next redraw from starting it again.
        m_mask->stopAllActions();
        m_mask->runAction(m_pendingMaskAction);
        m_pendingMaskAction->release();
        m_pendingMaskAction = nullptr;
    }
}

void CommanderMetaItem::loadPhotoFrameCallback(engine::Object*) {
    if (m_typeFrame) {
        std::string frame;
        ForceUI_CardTypeFrame(m_cardType, frame, 1);
        setImage(m_typeFrame, frame.c_str());
        m_typeFrame->setColor(m_grayLayer ? kGrayLayerColor : kWhite);
    }
    // Gives back the reference taken by the caller, so a call without a retain() before it would
    // release the cell once too often. Nothing may touch members after this.
    release();
}

void CommanderMetaItem::loadPhotoCallback(engine::Object*) {
    if (m_photoSprite) {
        // Reads the name held now, not the one the load was started with, so a late completion
        // after a change of card does not bring back the old card's picture.
        setImage(m_photoSprite, m_photo.c_str());
        if (m_gray) {
            ZurEvadi::setSpriteGrayMode(m_photoSprite, true);
        } else {
            // Gray mode is switched off explicitly because a reused sprite may still be gray. The
            // darker tint applies only here, so full gray takes precedence over it on the photo.
            ZurEvadi::setSpriteGrayMode(m_photoSprite, false);
            m_photoSprite->setColor(m_grayLayer ? kGrayLayerColor : kWhite);
        }
    }
    // Pairs with the retain() made before addImageAsync; the cell may be destroyed here, so it
    // stays the last statement.
    release();
}

// ---- taps and the heal and revive replies --------------------------------------------------------

void CommanderMetaItem::onDetailClicked(engine::Node*, void*) {
    m_detailCallback.run(this, nullptr);
}

void CommanderMetaItem::onCardClicked(engine::Node*, void*) {
    m_clickCallback.run(this, nullptr);
}

void CommanderMetaItem::onCmnderStateBtnClicked(engine::Node*, void*) {
    if (m_state == 1)
        quickUseProps(kHealPropsId, CCLocalizedString("QuickPayText3", "QuickPayText3"));
    else if (m_state == 2)
        quickUseProps(kRevivePropsId, CCLocalizedString("QuickPayText4", "QuickPayText4"));
}

void CommanderMetaItem::quickUseProps(int propsId, const char* text) {
    const Props* held = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(propsId);
    // The cast makes the addition 64-bit, so two large counts cannot overflow: 2147483647 + 1
    // still compares as greater than 0. A null entry counts as none held.
    if (held && static_cast<long long>(held->count1) + held->count2 > 0) {
        quickUseCard(propsId, 1);
        return;
    }
    // With none in the bag the player is offered a purchase, and the dialog reports back to the
    // same handler that a held item reaches directly.
    SQuickPayDialog::show(propsId, 1, text, true, this,
                          ENGINE_CALLND(CommanderMetaItem::onQuickUseCardFinishd), nullptr);
}

void CommanderMetaItem::quickUseCard(int propsId, int) {
    // Passes the address of a local parameter, valid only during this call; the handler copies the
    // value before doing anything else.
    onQuickUseCardFinishd(this, &propsId);
}

// Common end of both routes, item held or item bought. The data must point to an int with the item
// id, which selects the heal or the revive request; null or another id does nothing.
void CommanderMetaItem::onQuickUseCardFinishd(engine::Node*, void* data) {
    if (!data) return;
    const int propsId = *static_cast<const int*>(data);
    engine::Notifier& centre = engine::Notifier::get();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    if (propsId == kHealPropsId) {
        // Registered before the request is sent, so the reply finds its observer.
        centre.addObserver(this, ENGINE_NOTIFY(CommanderMetaItem::onRespResumeCommander), kResumeReplyId);
        net->get_MSG_REQUEST_RESUMECOMMANDER(m_commanderId);
    } else if (propsId == kRevivePropsId) {
        centre.addObserver(this, ENGINE_NOTIFY(CommanderMetaItem::onRespReliveCommander), kReliveReplyId);
        net->get_MSG_REQUEST_RELIVECOMMANDER(m_commanderId);
    }
}

void CommanderMetaItem::onRespReliveCommander(engine::Object*) {
    onStateReply(1509);
}

void CommanderMetaItem::onRespResumeCommander(engine::Object*) {
    onStateReply(1511);
}

void CommanderMetaItem::onStateReply(int replyId) {
    // Asks for a new detail record, since the heal or revive reply itself is not read and m_state
    // is left unchanged here.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERINFO(m_commanderId, 0);
    engine::Notifier::get().removeObserver(this, replyId == 1509 ? kReliveReplyId : kResumeReplyId);
    // Runs without waiting for that record. It comes last because the owner may rebuild its list
    // in the callback and drop this cell, so no member should be used afterwards.
    notifyCmnderStateChanged(this, nullptr);
}

void CommanderMetaItem::notifyCmnderStateChanged(engine::Node*, void*) {
    m_stateChangedCallback.run(this, nullptr);
}
