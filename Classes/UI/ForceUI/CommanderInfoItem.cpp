/*
 * Draws a commander cell in one of several kinds: an owned commander, a fragment stack, or a codex
 * card that is owned or not. The factories size the cell and call an init form, which records the
 * kind and its data and marks the cell dirty; updateData() then resets the parts through
 * updateLayout() and fills in what the kind needs. The cell works out its own grid position in
 * updatePos() from its index and the list size. Taps on the cell and on the card inside it meet in
 * onClickCommander(), which reports them to a weakly held target.
 */
#include "UI/ForceUI/CommanderInfoItem.h"

#include <algorithm>
#include <cmath>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/SProgressBar.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "engine/ActionDelay.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionRepeatForever.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"

namespace {

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

// Accepts null, so parts that a layout does not contain need no check at each call.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

CommanderInfoItem::CommanderInfoItem() : SScale9ButtonItemBase(kLayout) {
    setOnEnterSetDirty(false);
    setFirstRowMargin(kFirstRowMargin);
}

CommanderInfoItem::~CommanderInfoItem() = default;

CommanderInfoItem* CommanderInfoItem::make(float height) {
    // The new item is returned without autorelease, so the caller holds its reference. The public
    // factories call autorelease() once they have filled the cell.
    CommanderInfoItem* item = new CommanderInfoItem();
    if (!item->init()) {
        item->release();
        return nullptr;
    }
    item->setContentSize(engine::Size2(kWidth, height));
    return item;
}

CommanderInfoItem* CommanderInfoItem::create() {
    CommanderInfoItem* item = make(kHeight);
    if (item) item->autorelease();
    return item;
}

CommanderInfoItem* CommanderInfoItem::create(long long commanderId, const char* name, int state, int level,
                                             int cardType, int feature, int cardId) {
    CommanderInfoItem* item = make(kHeight);
    if (!item) return nullptr;
    item->initWithAttributes(commanderId, name, state, level, cardType, feature, cardId);
    item->autorelease();
    return item;
}

CommanderInfoItem* CommanderInfoItem::create(int propsId, int count) {
    // Fragment cells use their own height, which updatePos() also uses for cells in a props list.
    CommanderInfoItem* item = make(kFragmentHeight);
    if (!item) return nullptr;
    item->initWithAttributes(propsId, count);
    item->autorelease();
    return item;
}

CommanderInfoItem* CommanderInfoItem::createIllustrationGot(long long commanderId, int cardType, int cardId) {
    CommanderInfoItem* item = make(kHeight);
    if (!item) return nullptr;
    item->initWithIllustrationGot(commanderId, cardType, cardId);
    item->autorelease();
    return item;
}

CommanderInfoItem* CommanderInfoItem::createIllustration(int cardId) {
    CommanderInfoItem* item = make(kHeight);
    if (!item) return nullptr;
    item->initWithIllustration(cardId);
    item->autorelease();
    return item;
}

// ---- init forms -----------------------------------------------------------------------------

void CommanderInfoItem::initWithAttributes(long long commanderId, const char* name, int state, int level,
                                           int cardType, int feature, int cardId) {
    m_kind = kKindOwned;
    m_commanderId = commanderId;
    // A null name becomes an empty string; constructing std::string from a null pointer is
    // undefined.
    m_name = name ? name : "";
    m_state = state;
    m_level = level;
    m_cardType = cardType;
    m_feature = feature;
    m_cardId = cardId;
    m_propsId = -1;
    setDataDirty(true);
}

bool CommanderInfoItem::readCard(int cardId) {
    // A negative id stands for no particular card: it gets a general text and type 1, and counts
    // as success. An unknown id of 0 or above fails and leaves name and type as they were.
    if (cardId < 0) {
        m_name = CCLocalizedString("CommanderText100", "CommanderText100");
        m_cardType = 1;
        return true;
    }
    if (!source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
        engine::Log::print("CommanderInfoItem::readCard() no card %d", cardId);
        return false;
    }
    PropertyMap& row = source()->FindPropertyMap(StaticTableSlot::Commander, 0, cardId);
    m_name = BaseXMLReader::GetProps(row, "Name", "");
    m_cardType = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "Type", ""));
    return true;
}

void CommanderInfoItem::initWithAttributes(int propsId, int count) {
    m_kind = kKindFragments;
    m_propsId = propsId;
    m_commanderId = -1;
    m_level = -1;
    m_state = 0;
    m_cardId = -1;
    m_fragmentsOwned = count;
    // Stays 0 if a lookup below fails, and key1() then falls back to the level.
    m_fragmentsNeeded = 0;
    PropertyMap& item = source()->FindPropertyMapBySecond(StaticTableSlot::Props, propsId);
    if (item.empty()) return;
    m_cardId = BaseXMLReader::readInt(BaseXMLReader::GetProps(item, "SkillID", ""));
    // Has to come before the count is looked up, because the number of fragments needed is stored
    // per card type and readCard() is what sets m_cardType.
    if (!readCard(m_cardId)) return;
    m_feature = -1;
    m_fragmentsNeeded = BaseXMLReader::readInt(
        source()->FindAttribute(StaticTableSlot::Commander, 8, m_cardType, "PropsNumNeed"));
    setDataDirty(true);
}

void CommanderInfoItem::initWithIllustrationGot(long long commanderId, int cardType, int cardId) {
    m_kind = kKindIllustrationGot;
    m_commanderId = commanderId;
    m_cardType = cardType;
    m_cardId = cardId;
    m_propsId = -1;
    m_level = -1;
    m_feature = -1;
    m_state = 0;
    // The name is not looked up for this kind; updateData() passes the commander id to the card
    // instead.
    m_name.clear();
    setDataDirty(true);
}

void CommanderInfoItem::initWithIllustration(int cardId) {
    m_kind = kKindIllustration;
    m_commanderId = -1;
    m_level = -1;
    m_state = 0;
    m_propsId = -1;
    m_fragmentsOwned = 0;
    m_fragmentsNeeded = 0;
    m_cardId = cardId;
    // For an unknown card the function stops without marking the cell dirty, though kind and card
    // id are already set.
    if (!readCard(cardId)) return;
    m_feature = -1;
    setDataDirty(true);
}

// ---- setters -------------------------------------------------------------------------------------

void CommanderInfoItem::setShipTeampFlag(bool inFleet) {
    m_inFleet = inFleet;
    setDataDirty(true);
}

void CommanderInfoItem::setShowShipIcon(bool showIcon) {
    m_showShipIcon = showIcon;
    // Until the layout has found the card there is no icon to switch, so the flag is just kept;
    // initLayout() calls this again to apply it. Afterwards the change shows at once, without a
    // full refresh.
    if (!m_card) {
        setDataDirty(true);
        return;
    }
    // The icon needs both flags: the list must want icons and this commander must be in a fleet.
    show(m_shipIcon, m_showShipIcon && m_inFleet);
}

void CommanderInfoItem::setItemClickCallback(engine::Object* target, engine::CallNDFn fn) {
    // Held weakly, so the cell does not keep its listener alive, and a tap after the listener has
    // gone does nothing.
    m_clickCallback.target = engine::WeakRef<engine::Object>(target);
    m_clickCallback.fn = fn;
}

void CommanderInfoItem::setStateChangedCallback(engine::Object* target, engine::CallNDFn fn) {
    m_stateChangedCallback.target = engine::WeakRef<engine::Object>(target);
    m_stateChangedCallback.fn = fn;
}

bool CommanderInfoItem::isShipIconShown() const {
    return m_shipIcon && m_shipIcon->isVisible();
}

std::string CommanderInfoItem::getPhoto() const {
    return m_card ? m_card->getPhoto() : std::string("NullFrame.png");
}

int CommanderInfoItem::key1() const {
    // With a needed count this is the number of fragments missing: 30 needed and 12 owned gives
    // 18, and 35 owned gives -5. Otherwise it is the level plus one, so the unset level -1 gives
    // 0.
    return m_fragmentsNeeded > 0 ? m_fragmentsNeeded - m_fragmentsOwned : m_level + 1;
}

// ---- layout -----------------------------------------------------------------------------------------

bool CommanderInfoItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    const engine::Size2& size = getContentSize();
    // The rectangle is centred on the cell, less a strip along its lower edge. With a height of
    // 100 and a strip of 10 it would run from y -40 to 50.
    setCustomTouchRect(engine::Rect2(-size.width / 2.f, -size.height / 2.f + kDeadStrip, size.width,
                                     size.height - kDeadStrip));
    if (FindControl(&m_card, "1")) {
        m_card->setDetailCallback(this, ENGINE_CALLND(CommanderInfoItem::onClickCommander));
        m_card->setClickItemCallback(this, ENGINE_CALLND(CommanderInfoItem::onClickCommander));
        m_card->setTitle(m_name.c_str());
    }
    m_shipIcon = FindControl("2");
    show(m_shipIcon, false);
    m_fragmentPanel = FindControl("4");
    FindControl(&m_fragmentName, "4/1");
    FindControl(&m_fragmentBar, "4/2");
    setUpFrame("NullFrame.png", engine::Rect2(0.f, 0.f, 1.f, 1.f));
    updateLayout();
    // Comes after the card and the icon are found, so a flag set before the layout existed takes
    // effect here.
    setShowShipIcon(m_showShipIcon);
    return true;
}

void CommanderInfoItem::updateLayout() {
    // Hides the optional parts first, so that a cell whose kind has changed does not keep parts of
    // the old one. The codex does this when a new commander turns an unowned card into an owned
    // cell.
    show(m_fragmentPanel, false);
    show(m_shipIcon, false);
    show(m_fragmentName, false);
    show(m_fragmentBar, false);
    if (!m_card) return;
    switch (m_kind) {
        case kKindOwned:
        case kKindIllustrationGot:
            m_card->setTitleNodeVisible(true);
            m_card->setLevelShowOnTopLeft(false);
            m_card->setExpNodeVisible(false);
            m_card->setPhotoTouchable(false);
            m_card->setLevelShowOnBottomRight(true);
            m_card->setStateBtnVisible(false);
            // The one setting in which these two kinds differ: the gems node shows for an owned
            // commander, not for an owned codex card.
            m_card->setGemsNumNodeVisible(m_kind == kKindOwned);
            m_card->setDetailBtnVisible(false);
            m_card->setAvailableMaskNodeVisible(false);
            m_card->setGrayLayerMaskVisible(false);
            m_card->setStateChangedCallback(this, ENGINE_CALLND(CommanderInfoItem::onStateChanged));
            break;
        case kKindFragments:
        case kKindIllustration: {
            const bool fragments = m_kind == kKindFragments;
            m_card->setTitleNodeVisible(!fragments);
            m_card->setLevelShowOnTopLeft(false);
            m_card->setExpNodeVisible(false);
            m_card->setPhotoTouchable(false);
            m_card->setLevelShowOnBottomRight(false);
            m_card->setStateBtnVisible(false);
            m_card->setGemsNumNodeVisible(false);
            m_card->setDetailBtnVisible(fragments);
            m_card->setCardLevelNodeVisible(false);
            m_card->setAvailableMaskNodeVisible(fragments);
            // An unowned codex card is greyed, while a fragment cell gets the available mask and
            // the detail button instead.
            m_card->setGrayLayerMaskVisible(!fragments);
            // Drops a callback set while the cell was of an owned kind, so these kinds do not
            // report state changes.
            m_card->setStateChangedCallback(nullptr, nullptr);
            if (fragments) {
                show(m_fragmentPanel, true);
                show(m_fragmentName, true);
                show(m_fragmentBar, true);
            }
            break;
        }
        default:  // the empty cell
            break;
    }
}

void CommanderInfoItem::updateData() {
    // Must run first: it hides the ship icon and the fragment parts, and the branches below show
    // again those that apply.
    updateLayout();
    if (!m_card) return;
    switch (m_kind) {
        case kKindOwned: {
            m_card->setCommanderID(m_commanderId);
            const bool shipIcon = m_showShipIcon && m_inFleet && m_shipIcon;
            show(m_shipIcon, shipIcon);
            const char* maskFrame = nullptr;
            engine::Action* action = nullptr;
            bool gray = false;
            // The ship icon takes precedence over the state, so a commander in state 1 or 2 with
            // the icon showing gets the ship frame, with no pulse and no grey.
            if (shipIcon) {
                maskFrame = "ship_frame.png";
            } else if (m_state == 1) {
                maskFrame = "hurt_frame.png";
                // The hurt mask pulses: it fades to opacity 51, a fifth of 255, in 0.6 s, holds
                // for 0.8 s and returns in 0.8 s, so one cycle takes 2.2 s.
                action = engine::ActionRepeatForever::create(engine::ActionSequence::create(
                    {engine::ActionFadeTo::create(0.6f, 51), engine::ActionDelay::create(0.8f),
                     engine::ActionFadeTo::create(0.8f, 255)}));
            } else if (m_state == 2) {
                maskFrame = "dead_frame.png";
                gray = true;
            }
            m_card->setCommanderGray(gray);
            if (maskFrame) {
                m_card->setMaskFrame(maskFrame, action);
            } else if (!m_card->getMaskFrame().empty() && m_card->getMaskFrame() != "NullFrame.png") {
                // A commander back to ready drops the mask it showed.
                m_card->setMaskFrame(nullptr, nullptr);
            }
            break;
        }
        case kKindFragments:
            show(m_fragmentPanel, true);
            show(m_shipIcon, false);
            m_card->setSkillID(m_cardId);
            if (m_fragmentName) m_fragmentName->setString(m_name);
            if (m_fragmentBar) {
                m_fragmentBar->setMaxValue(m_fragmentsNeeded);
                m_fragmentBar->setValue(m_fragmentsOwned);
                m_fragmentBar->UpdateBar(true);
            }
            break;
        case kKindIllustrationGot:
            m_card->setCommanderID(m_commanderId);
            show(m_shipIcon, false);
            break;
        case kKindIllustration:
            m_card->setSkillID(m_cardId);
            m_card->setDataDirty(true);
            show(m_shipIcon, false);
            break;
        default:  // the empty cell
            break;
    }
}

void CommanderInfoItem::updatePos() {
    if (m_inPropsList) {
        // In a props list the position is computed from the fixed fragment size. Cells without a
        // props id were made with the other height, so their content size is brought into line.
        if (m_propsId == -1) setContentSize(engine::Size2(kWidth, kFragmentHeight));
    }
    const float w = m_inPropsList ? kWidth : getContentSize().width;
    const float h = m_inPropsList ? kFragmentHeight : getContentSize().height;
    // Turns away sizes that would break the division by w below, and cells that have no index yet.
    // The old position is kept.
    if (w <= 0.f || h <= 0.f || getIndex() < 0) {
        engine::Log::print("CommanderInfoItem::updatePos() cell %d of size %gx%g not placed", getIndex(), w,
                           h);
        return;
    }
    const float W = m_listSize.width;
    // With a list width of 960 and cells of 180, floor(5.33) gives 5 columns and the gap is (960 -
    // 900) / 6 = 10, counting both outer edges. The minimum of 1 keeps a list narrower than one
    // cell from dividing by zero.
    const int columns = std::max(1, static_cast<int>(std::floor(W / w)));
    float gap = (W - w * columns) / (columns + 1);
    const int index = getIndex();
    // With 5 columns, index 7 falls in row 1, column 2.
    const int row = index / columns;
    const int column = index % columns;
    const float first = static_cast<float>(getFirstRowMargin());
    float margin = first;
    if (row > 0) {
        margin = gap;
        // The gap is negative only when one cell is wider than the list, for example (150 - 180) /
        // 2 = -15. Rows would then overlap, so a fixed spacing replaces it.
        if (gap < 0.f) {
            gap = kOverflowGap;
            margin = kOverflowGap;
        }
    }
    // This is the cell's centre: column 2 with width 180 and gap 10 gives 380 + 90 + 10 = 480. The
    // single column of a list that is too narrow gets no gap, so its cells start at the left edge.
    float x = (w + gap) * column + w / 2.f;
    if (!(column == 0 && W < w)) x += gap;
    float y = -h / 2.f - margin;
    // Rows run towards negative y. With height 200, first margin 20 and gap 10, row 0 is centred
    // at -120, row 1 at -110 - 220 = -330 and row 2 at -540, which leaves 10 between neighbours.
    if (row > 0) y += (h + margin) * static_cast<float>(1 - row) - h - first;
    setPosition(engine::Vec2(x, y + static_cast<float>(m_offsetY)));
}

// ---- touches -----------------------------------------------------------------------------------------

void CommanderInfoItem::buttonDown() {
    if (!isEnabled()) return;
    // The press is passed on to the card's photo button, so that it reacts wherever the cell is
    // touched; buttonUp() passes on the matching release.
    if (m_card && m_card->getPhotoFrameBtn()) m_card->getPhotoFrameBtn()->buttonDown();
}

void CommanderInfoItem::buttonUp() {
    if (!isEnabled()) return;
    if (m_card && m_card->getPhotoFrameBtn()) m_card->getPhotoFrameBtn()->buttonUp();
}

void CommanderInfoItem::buttonClick() {
    // Read before the base class handles the click, so a change of the enabled state during that
    // call does not affect whether this tap is reported.
    const bool enabled = isEnabled();
    SScale9ButtonItemBase::buttonClick();
    if (enabled) onClickCommander(this, nullptr);
}

void CommanderInfoItem::onClickCommander(engine::Node* node, void*) {
    engine::Object* target = m_clickCallback.target.get();
    if (!target || !m_clickCallback.fn) return;
    // Tells the two routes apart: buttonClick() passes the cell itself and gives 0, while a
    // callback from the inner card passes another node and gives 1.
    m_clickArg.fromCard = node != this ? 1 : 0;
    m_clickArg.name = m_name;
    m_clickArg.commanderId = m_commanderId;
    m_clickArg.cardId = m_cardId;
    // The argument is a member that the next tap overwrites, so a listener that needs the values
    // later has to copy them.
    m_clickArg.cardLevel = m_cardLevel;
    (target->*m_clickCallback.fn)(this, &m_clickArg);
}

void CommanderInfoItem::onStateChanged(engine::Node*, void*) {
    // Passes a state change on from the card with this cell as the sender and no data; without a
    // live target or a function it is dropped.
    engine::Object* target = m_stateChangedCallback.target.get();
    if (target && m_stateChangedCallback.fn) (target->*m_stateChangedCallback.fn)(this, nullptr);
}
