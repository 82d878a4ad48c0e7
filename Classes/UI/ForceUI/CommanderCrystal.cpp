/*
 * Runs the crystal union page, where crystals of one kind are spent to make crystals of the next.
 * The choice in the kind list fixes the source and target ids, and the target id is the key into
 * both cost maps, which decide the button states and prices. A union tap stores the amount, checks
 * the funds and sends the request; the page changes its numbers only when the answer comes. By
 * then the bag holds the new counts, so the numbers on screen are tracked apart in m_shownCounts
 * and catch up through animations: the source row counts down, and the target row gains one for
 * each icon that lands.
 */
#include "UI/ForceUI/CommanderCrystal.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Effects/CCTitleAndNumberCountTo.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Effects/SCountStringTo.h"
#include "Common/Display/SIconItemBig.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "DataCtrl/PropsRecords.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CardColourFrame.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "engine/ActionBezierTo.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionFadeOut.h"
#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionRotateBy.h"
#include "engine/ActionScaleTo.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"

namespace {

// The ids run without a gap, so the last one is 2001 + 4 - 1 = 2004, and id - kFirstCrystal serves
// as row tag and array index, 0 to 3.
constexpr int kLastCrystal = CommanderCrystal::kFirstCrystal + CommanderCrystal::kCrystalKinds - 1;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
void toast(const std::string& text) {
    Alert::getInstance()->show(text.c_str(), CommanderCrystal::kToastSeconds);
}
// Funds, compared as the server counts them.
uint32_t funds() {
    return static_cast<uint32_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->gold);
}
// 2001 is left out because no kind comes before it to be united into it; 2002 to 2004 pass. A
// passing id therefore has a valid source at id - 1.
bool isProducedKind(int id) {
    return id > CommanderCrystal::kFirstCrystal && id <= kLastCrystal;
}
// Both count labels of a kind row ("1/0/1", "1/1/1").
std::vector<engine::LabelTTF*> rowCountLabels(engine::Node* row) {
    // A missing row gives an empty list, and a label that is absent or of another type is skipped,
    // so callers can loop over the result without checks of their own.
    std::vector<engine::LabelTTF*> labels;
    if (!row) return labels;
    for (const char* path : {"1/0/1", "1/1/1"})
        if (auto* l = dynamic_cast<engine::LabelTTF*>(LayoutManager::GetChildByID(path, row)))
            labels.push_back(l);
    return labels;
}

}  // namespace

CommanderCrystal::CommanderCrystal(int priority) : SFileNode(kLayout, priority) {}

CommanderCrystal::~CommanderCrystal() {
    // Covers a page destroyed without onExit having run, as the notifier would otherwise keep a
    // pointer to a dead object.
    engine::Notifier::get().removeAllObservers(this);
}

bool CommanderCrystal::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_sourceIcon, "1/1");
    FindControl(&m_targetIcon, "1/2");
    FindControl(&m_sourceName, "1/3");
    FindControl(&m_targetName, "1/4");
    // This path is relative to the source icon, so the lookup has to wait until the icon itself
    // has been found.
    if (m_sourceIcon) FindControl(&m_sourceCount, "1", m_sourceIcon);
    FindControl(&m_kindList, "6");
    FindControl(&m_onceButton, "2/1/1");
    FindControl(&m_fiveButton, "2/1/2");
    if (m_onceButton) {
        FindControl(&m_oncePrice, "1", m_onceButton);
        m_onceButton->setTapFunc(this, ENGINE_CALLND(CommanderCrystal::onOnceUnionClick));
    }
    if (m_fiveButton) {
        FindControl(&m_fivePrice, "1", m_fiveButton);
        m_fiveButton->setTapFunc(this, ENGINE_CALLND(CommanderCrystal::onFiveUnionClick));
    }
    m_flyLayer = FindControl("7");
    FindControl(&m_unionFlash, "5/3");
    m_unionGlow = FindControl("5/2");
    if (m_sourceIcon) m_sourceIcon->setInfo(m_sourceId, 0, false, onceSpent());
    if (m_targetIcon) m_targetIcon->setInfo(m_targetId, 0, false, 0);
    if (m_kindList) m_kindList->setCallback(this, ENGINE_CALLND(CommanderCrystal::onTypeClick));
    if (FindControl(&m_tip, "108")) {
        // Stays hidden until a tap on a disabled union button opens it through showCrystalTipDlg.
        m_tip->setVisible(false);
        FindControl(&m_tipIcon, "2/2", m_tip);
        FindControl(&m_tipName, "2/1", m_tip);
        FindControl(&m_tipCount, "2/4", m_tip);
        if (FindControl(&m_tipSources, "2/5", m_tip))
            m_tipSources->setCallback(this, ENGINE_CALLND(CommanderCrystal::onGotoInstance));
    }
    return true;
}

void CommanderCrystal::onEnter() {
    SFileNode::onEnter();
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a single registration even if the page enters twice without an exit;
    // with two, one answer would play the animations and count the labels twice.
    center.removeObserver(this, "10002");
    center.addObserver(this, ENGINE_NOTIFY(CommanderCrystal::on_MSG_RESP_UNIONCRYSTA), "10002");
    readCosts();
}

void CommanderCrystal::onExit() {
    // Off stage the page no longer reacts to answers. The labels catch up in onShow, which reads
    // the owned counts again.
    engine::Notifier::get().removeObserver(this, "10002");
    SFileNode::onExit();
}

void CommanderCrystal::onShow() {
    // A delta of 0 writes the number at once instead of counting towards it.
    setCrystalNumLabel(m_sourceId, 0);
    refreshAllLabel();
}

void CommanderCrystal::readCosts() {
    // Rows are stored by the crystal they produce, so reading them again on a later entry
    // overwrites the old values and adds no duplicates.
    for (const PropsInfoCtrl::CrystalUnionRow& row : PropsInfoCtrl::ReadCrystalUnionRows()) {
        m_onceCosts[row.targetId] = CrystalUnionOnceCost{row.targetId, row.spent, row.price};
        // Multiplied in 64 bits because the product can pass the int range: 500,000,000 spent per
        // union would give 2,500,000,000, which is stored as INT32_MAX. The price for five is a
        // column of its own and is not derived from the single price.
        const int64_t fiveSpent = static_cast<int64_t>(row.spent) * 5;
        m_fiveCosts[row.targetId] = CrystalUnionFiveCost{
            row.targetId, fiveSpent > INT32_MAX ? INT32_MAX : static_cast<int>(fiveSpent), row.fivePrice};
    }
}

int CommanderCrystal::onceSpent() const {
    // Keyed by the target, not the source: for 2001 into 2002 the row of 2002 is read. Without a
    // row the cost counts as 0.
    auto it = m_onceCosts.find(m_targetId);
    return it == m_onceCosts.end() ? 0 : it->second.spent;
}

int CommanderCrystal::fiveSpent() const {
    auto it = m_fiveCosts.find(m_targetId);
    return it == m_fiveCosts.end() ? 0 : it->second.spent;
}

// ---- labels ----

int CommanderCrystal::getPropsCount(int crystalId) {
    const Props* entry =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(crystalId);
    return entry ? entry->count1 : 0;
}

std::string CommanderCrystal::getCrystalNameByPropsId(int crystalId) {
    // Indexed by id - 2001, so 2003 takes the third key. The order must follow the ids, and ids
    // outside 2001 to 2004 get a single space instead of a name.
    static const char* const kNames[kCrystalKinds] = {"CommanderAttribPage_65", "CommanderAttribPage_66",
                                                      "CommanderAttribPage_67", "CommanderAttribPage_68"};
    if (crystalId < kFirstCrystal || crystalId > kLastCrystal) return " ";
    return localized(kNames[crystalId - kFirstCrystal]);
}

std::string CommanderCrystal::getAffectFrameName(const std::string& name) const {
    // Target 2002 gives colour 3 and target 2004 gives colour 5.
    return CardColourFrame::nameFor(name, m_targetId - 1999);
}

// Refreshes the source count, both names, the button states and the prices. The delta is the
// change that has already happened to the owned count, so the animation starts at count - delta:
// with 6 left and a delta of -4 it runs from 10 down to 6.
void CommanderCrystal::setCrystalNumLabel(int crystalId, int delta) {
    const int count = getPropsCount(crystalId);
    const std::string format = localized("UI_CommanderCrystal_6");
    if (m_sourceCount) {
        // A count still running from an earlier call would go on writing its own numbers over the
        // new text.
        m_sourceCount->stopAllActions();
        if (delta == 0)
            m_sourceCount->setString(CCTitleAndNumberCountTo::titleText(format, count));
        else
            m_sourceCount->runAction(
                CCTitleAndNumberCountTo::create(1.f, count - delta, count, format.c_str(), false));
    }
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    if (m_sourceName)
        m_sourceName->setString(BaseXMLReader::GetProps(
            source->FindPropertyMapBySecond(StaticTableSlot::Props, m_sourceId), "Name", ""));
    if (m_targetName)
        m_targetName->setString(BaseXMLReader::GetProps(
            source->FindPropertyMapBySecond(StaticTableSlot::Props, m_targetId), "Name", ""));
    // Only the crystals decide whether a button is enabled, and owning exactly the cost is enough.
    // Too little gold leaves the button enabled and is handled after the tap.
    if (m_onceButton) m_onceButton->Enabled(onceSpent() <= count);
    if (m_fiveButton) m_fiveButton->Enabled(fiveSpent() <= count);
    auto once = m_onceCosts.find(m_targetId);
    auto five = m_fiveCosts.find(m_targetId);
    const int oncePrice = once == m_onceCosts.end() ? 0 : once->second.price;
    const int fivePrice = five == m_fiveCosts.end() ? 0 : five->second.price;
    // The price turns red only when it is above the funds, so an exact match stays green, in line
    // with the test in onUnionClick.
    const uint32_t have = funds();
    if (m_oncePrice)
        m_oncePrice->setString(ZurEvadi::stringWithFormat(
            localized("UI_CommanderCrystal_4").c_str(),
            static_cast<uint32_t>(oncePrice) > have ? "#FF0000" : "#00FF00", oncePrice));
    if (m_fivePrice)
        m_fivePrice->setString(ZurEvadi::stringWithFormat(
            localized("UI_CommanderCrystal_5").c_str(),
            static_cast<uint32_t>(fivePrice) > have ? "#FF0000" : "#00FF00", fivePrice));
}

int CommanderCrystal::getShownCount(int crystalId) const {
    if (crystalId < kFirstCrystal || crystalId > kLastCrystal) return 0;
    return m_shownCounts[crystalId - kFirstCrystal];
}

// Besides making the text, this records the number in m_shownCounts, which removeCrystalAnimation
// later counts up from. A caller that wants only the text still changes that state.
std::string CommanderCrystal::getPropsName(int crystalId, int count) {
    if (count < 0) count = getPropsCount(crystalId);
    if (crystalId >= kFirstCrystal && crystalId <= kLastCrystal)
        m_shownCounts[crystalId - kFirstCrystal] = count;
    return ZurEvadi::stringWithFormat("%d", count);
}

engine::Node* CommanderCrystal::kindRow(int tag) const {
    // Row tags are the crystal id minus 2001. The result is null without the list, which
    // rowCountLabels accepts.
    return m_kindList ? m_kindList->GetButtonByTag(tag) : nullptr;
}

void CommanderCrystal::refreshLabelByPropsId(int crystalId, int count) {
    const std::string text = getPropsName(crystalId, count);
    for (engine::LabelTTF* label : rowCountLabels(kindRow(crystalId - kFirstCrystal))) {
        // Stops a countdown started by a union answer, which would otherwise replace this text on
        // its next step.
        label->stopAllActions();
        label->setString(text);
    }
}

void CommanderCrystal::refreshAllLabel() {
    // The -1 makes getPropsName read the owned count, which brings the shown counts back in line
    // with the bag.
    for (int id = kFirstCrystal; id <= kLastCrystal; ++id) refreshLabelByPropsId(id, -1);
}

// ---- choices ----

void CommanderCrystal::showPair() {
    if (m_sourceIcon) m_sourceIcon->setInfo(m_sourceId, 0, false, onceSpent());
    if (m_targetIcon) m_targetIcon->setInfo(m_targetId, 0, false, 0);
    // Needed on every change of pair, since the names, prices and button states depend on the new
    // ids as well as the count does.
    setCrystalNumLabel(m_sourceId, 0);
}

// Tags 0 to 2 choose a source and the kind after it, so tag 1 means 2002 into 2003. The last kind
// has nothing to be united into: tag 3 keeps the pair and moves the selection back to the current
// source's row. A null row counts as tag 0.
void CommanderCrystal::onTypeClick(engine::Node* row, void*) {
    const int tag = row ? row->getTag() : 0;
    if (tag >= 0 && tag <= 2) {
        m_sourceId = kFirstCrystal + tag;
        m_targetId = m_sourceId + 1;
    } else if (tag == 3 && m_kindList) {
        m_kindList->setSelectedID(m_sourceId - kFirstCrystal, false);
    }
    showPair();
}

void CommanderCrystal::onOnceUnionClick(engine::Node*, void*) {
    auto once = m_onceCosts.find(m_targetId);
    onUnionClick(m_onceButton, 1, once == m_onceCosts.end() ? 0 : once->second.price);
}

void CommanderCrystal::onFiveUnionClick(engine::Node*, void*) {
    auto five = m_fiveCosts.find(m_targetId);
    onUnionClick(m_fiveButton, 5, five == m_fiveCosts.end() ? 0 : five->second.price);
}

void CommanderCrystal::onUnionClick(CMScale9Button* button, int amount, int price) {
    // A disabled button means too few crystals, so the tap opens the list of places to get them
    // instead of sending a request.
    if (button && !button->getEnabled()) {
        showCrystalTipDlg();
        return;
    }
    // Stored before the funds test because the purchase box calls onConfirmUnionCrystal later, and
    // that callback gets no amount and reads it from here.
    m_amount = amount;
    const uint32_t cost = static_cast<uint32_t>(price);
    if (funds() < cost) {
        SBuyResourceBox::show(0, 0, cost, localized("CommanderCrystal_2").c_str(), this,
                              ENGINE_CALLND(CommanderCrystal::onConfirmUnionCrystal), nullptr);
        return;
    }
    // With enough funds the same callback is called directly; it ignores both arguments, so nulls
    // will do.
    onConfirmUnionCrystal(nullptr, nullptr);
}

void CommanderCrystal::onConfirmUnionCrystal(engine::Node*, void*) {
    AudioPlayer::getInstance()->play(kUnionSound);
    // No count is lowered here. The labels move only when the answer arrives, so a refused union
    // has nothing to take back.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UNIONCRYSTA(m_sourceId, m_amount);
}

// ---- the answer ----

void CommanderCrystal::on_MSG_RESP_UNIONCRYSTA(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg) return;
    // The length is checked before the copy below, so a short record is logged and dropped without
    // being read.
    if (msg->GetMsgLength() < kAnswerLength) {
        engine::Log::print("CommanderCrystal::on_MSG_RESP_UNIONCRYSTA() short record: %d bytes",
                           msg->GetMsgLength());
        return;
    }
    MSG_RESP_UNIONCRYSTA r;
    std::memcpy(&r, msg->getMsgData(), sizeof(r));
    // A result above 0 is a refusal and ends with a toast, leaving labels and animations alone; 0
    // or less goes on as success.
    if (r.result > 0) {
        toast(localized("CommanderCrystal_0"));
        return;
    }
    toast(localized("CommanderCrystal_1"));
    const int produced = r.propsId;
    // Also guards the array: produced - 1 - 2001 stays within 0 to 2, so the write to
    // m_shownCounts further down is in bounds.
    if (!isProducedKind(produced)) {
        engine::Log::print("CommanderCrystal::on_MSG_RESP_UNIONCRYSTA() no row for crystal %d", produced);
        return;
    }
    const int source = produced - 1;
    // A negative number is taken as nothing made, so the count does not run backwards and no icon
    // flies.
    const int made = r.num > 0 ? r.num : 0;
    auto once = m_onceCosts.find(produced);
    // The amount spent is worked out from the number made and the single cost: 5 made at 4 each
    // spend 20. The product is taken in 64 bits and capped at INT32_MAX.
    const int64_t spent64 = static_cast<int64_t>(made) * (once == m_onceCosts.end() ? 0 : once->second.spent);
    const int spent = spent64 > INT32_MAX ? INT32_MAX : static_cast<int>(spent64);
    // The props controller has applied the answer already.
    const int left = getPropsCount(source);
    // Rebuilds the count from before the union: 7 left and 20 spent give 27, so the row counts
    // from 27 to 7.
    const int64_t had64 = static_cast<int64_t>(left) + spent;
    const int have = had64 > INT32_MAX ? INT32_MAX : static_cast<int>(had64);
    onShowCrystalAnimation();
    showCrystalFlyAmiation(produced, made);
    // Only the source row is counted here. The row of the produced kind is left to the flying
    // icons, which raise it one by one as they land.
    for (engine::LabelTTF* label : rowCountLabels(kindRow(source - kFirstCrystal))) {
        label->stopAllActions();
        label->runAction(SCountStringTo::create(1.f, have, left, "%d"));
    }
    // Set to the final value at once, though the label needs another second to get there.
    m_shownCounts[source - kFirstCrystal] = left;
    setCrystalNumLabel(source, -spent);
}

void CommanderCrystal::onShowCrystalAnimation() {
    if (m_unionFlash) {
        // A second union may arrive while the first flash still runs; two sequences on one node
        // would fight over its scale and opacity.
        m_unionFlash->stopAllActions();
        if (engine::SpriteFrame* frame =
                ZurEvadi::createIconSprite(getAffectFrameName("daw_card_light2") + ".png"))
            m_unionFlash->setDisplayFrame(frame);
        // The instant steps at the start undo what the last run left behind, a small and
        // transparent sprite. After 0.4 s it appears at double size, shrinks to 0.45 in 0.3 s
        // while turning once, and fades in 0.1 s; it is hidden again at 1.0 s.
        m_unionFlash->runAction(engine::ActionSequence::create(
            {engine::ActionHide::create(), engine::ActionScaleTo::create(0, 2),
             engine::ActionFadeTo::create(0, 255), engine::ActionDelay::create(0.4f),
             engine::ActionShow::create(),
             engine::ActionSpawn::create(
                 {engine::ActionScaleTo::create(0.3f, 0.45f), engine::ActionRotateBy::create(0.3f, 360)}),
             engine::ActionSpawn::create(
                 {engine::ActionFadeTo::create(0.1f, 0), engine::ActionRotateBy::create(0.1f, 180)}),
             engine::ActionRotateBy::create(0.2f, 240), engine::ActionHide::create()}));
    }
    if (m_unionGlow) {
        m_unionGlow->stopAllActions();
        // The glow lights up after 1.2 s, the same delay as the first flying icon, and fades
        // within 0.1 s.
        m_unionGlow->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(1.2f), engine::ActionScaleTo::create(0, 1),
             engine::ActionFadeTo::create(0, 230), engine::ActionFadeTo::create(0.1f, 0)}));
    }
}

void CommanderCrystal::showCrystalFlyAmiation(int crystalId, int count) {
    if (!m_flyLayer || !isProducedKind(crystalId)) return;
    const engine::Size2 win = engine::Stage::get().winSize();
    // Offsets count from the middle of the window: at 960 by 640 the icons start at (716, 360).
    const engine::Vec2 start(win.width * 0.5f + 236, win.height * 0.5f + 40);
    const std::string image = ZurEvadi::stringWithFormat("Props%d.png", crystalId);
    engine::Node* row = kindRow(crystalId - kFirstCrystal);
    engine::Node* icon = row ? LayoutManager::GetChildByID("1/2", row) : nullptr;
    if (!icon) {
        engine::Log::print("CommanderCrystal::showCrystalFlyAmiation() no icon on the row of %d", crystalId);
        return;
    }
    const engine::Vec2 world = icon->convertToWorldSpace(icon->getPosition());
    const engine::Vec2 destination(world.x + 78, world.y + 48);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* sprite = ZurEvadi::createSprite(image);
        if (!sprite) continue;
        // The holder carries the crystal id as its tag, and removeCrystalAnimation reads it there
        // to find the row to raise.
        engine::Node* holder = engine::Node::create();
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(start);
        // Icons leave 0.2 s apart, so five of them start at 1.2, 1.4, 1.6, 1.8 and 2.0 s. The path
        // takes 0.7 s and ends by removing the icon, so the 1.2 s scaling is cut short before it
        // reaches 0.5.
        sprite->runAction(engine::ActionSequence::create(
            {engine::ActionHide::create(), engine::ActionDelay::create(1.2f + 0.2f * i),
             engine::ActionShow::create(),
             engine::ActionSpawn::create(
                 {getCrystalPathFun(start, destination), engine::ActionScaleTo::create(1.2f, 0.5f)})}));
        holder->addChild(sprite, 2, 1);
        m_flyLayer->addChild(holder, 1, crystalId);
    }
}

engine::Action* CommanderCrystal::getCrystalPathFun(const engine::Vec2& start,
                                                    const engine::Vec2& destination) {
    engine::BezierConfig path;
    // The first control point lies straight above or below the start and the second near the
    // height of the destination, so the icon leaves vertically and swings in sideways. From (716,
    // 360) to (200, 500) they are (716, 450) and (666, 500).
    path.control1 = engine::Vec2(start.x, destination.y - 50);
    path.control2 = engine::Vec2(start.x - 50, destination.y);
    path.end = destination;
    // The call must come last in the sequence, since it removes the node that the sequence runs
    // on.
    return engine::ActionSequence::create(
        {engine::ActionEase::create(engine::ActionBezierTo::create(0.6f, path),
                                    engine::ActionEase::Kind::SineInOut),
         engine::ActionFadeOut::create(0.1f),
         engine::ActionCall::create(this, ENGINE_CALLN(CommanderCrystal::removeCrystalAnimation))});
}

void CommanderCrystal::removeCrystalAnimation(engine::Node* sprite) {
    engine::Node* holder = sprite ? sprite->getParent() : nullptr;
    if (!holder) return;
    // Adds one to the shown count, not to the owned one: the bag already holds all the new
    // crystals, so reading it would jump to the total on the first landing. A row showing 2 goes
    // through 3, 4, 5, 6 and 7 for five icons.
    const int id = holder->getTag();
    if (id >= kFirstCrystal && id <= kLastCrystal)
        refreshLabelByPropsId(id, m_shownCounts[id - kFirstCrystal] + 1);
    // Takes the sprite away together with its holder, so neither may be used after this.
    holder->removeFromParentAndCleanup(true);
}

// ---- where to get crystals ----

void CommanderCrystal::showCrystalTipDlg() {
    if (!m_tip) return;
    if (m_tipIcon) m_tipIcon->setInfo(m_sourceId, 0, false, 0);
    if (m_tipName) m_tipName->setString(getCrystalNameByPropsId(m_sourceId));
    // Shows owned against the cost of one union, such as 3/4, also when the button for five was
    // tapped.
    if (m_tipCount)
        m_tipCount->setString(ZurEvadi::stringWithFormat(CCLocalizedString("%d/%d", "%d/%d"),
                                                         getPropsCount(m_sourceId), onceSpent()));
    if (m_tipSources) {
        // The list is rebuilt on each opening; otherwise rows would pile up and those of another
        // crystal would remain.
        m_tipSources->removeAllButton();
        // Recruiting is listed first for every crystal, even one without a drop row.
        std::vector<int> ids = {CommanderFramgtScrItem::kRecruitSource};
        PropertyMap& drop =
            SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::PropsDrop, m_sourceId);
        if (!drop.empty()) {
            // The drop row holds a comma-separated list of instance ids: "12,305" adds rows for 12
            // and 305 after the recruit row. Empty pieces are skipped, so a doubled comma adds no
            // row.
            std::vector<std::string> pieces;
            const char* list = BaseXMLReader::GetProps(drop, "InstanceID", "");
            if (*list != '\0') ZurEvadi::split(list, ",", pieces);
            for (const std::string& piece : pieces)
                if (!piece.empty()) ids.push_back(BaseXMLReader::readInt(piece.c_str()));
        }
        for (int id : ids) {
            CommanderFramgtScrItem* row = CommanderFramgtScrItem::create(id);
            if (!row) continue;
            row->setListInfo(m_tipSources->getDimension(), m_tipSources->getDirectory() == 0, true);
            m_tipSources->addButton(row, true, nullptr, nullptr, -1);
            // The index is taken after the row has been added, so the third row gets 2.
            row->setIndex(m_tipSources->count() - 1);
            row->updatePos();
        }
    }
    m_tip->setVisible(true);
}

void CommanderCrystal::onGotoInstance(engine::Node* sender, void*) {
    CommanderFramgtScrItem* row = dynamic_cast<CommanderFramgtScrItem*>(sender);
    if (!row) return;
    // The open flag and the name used below are set by updateData, so a row that has not been
    // filled yet would answer with stale values.
    if (row->isDataDirty()) row->updateData();  // a row not drawn yet
    const int id = row->getInstanceId();
    // Ids from 0 up are instances. An open one closes the pop-up and goes to battle selection,
    // while a closed one only names itself in a toast and leaves the pop-up up. The two special
    // sources lead to the recruit page instead.
    if (id >= 0 && row->isOpen()) {
        if (m_tip) m_tip->RunCloseAcion();
        SBattleSelectUI::show(id, true, true, true);
    } else if (id >= 0) {
        toast(ZurEvadi::stringWithFormat(localized("CommanderListPage_21").c_str(),
                                         row->getInstanceName().c_str()));
    } else if (id == CommanderFramgtScrItem::kRecruitSource || id == CommanderFramgtScrItem::kCrystalSource) {
        if (m_tip) m_tip->RunCloseAcion();
        ForceUI_ShowRecruitePage(false, id == CommanderFramgtScrItem::kRecruitSource ? 0 : 2, true);
    }
}

engine::Node* CommanderCrystalFactory::createControl(int priority, AttributeMap&) {
    CommanderCrystal* page = new CommanderCrystal(priority);
    if (!page->init()) {
        // Nothing else holds the page yet, so this release frees it. On success it is
        // autoreleased, and the caller has to retain it or add it to a parent to keep it.
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CUSTOM_CONTROL_REGISTRAR(CommanderCrystal, CommanderCrystalFactory)
