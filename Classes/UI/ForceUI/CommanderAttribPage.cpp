/*
 * Shows one commander's card, attributes, gifts, skill and card level, and lets the player raise
 * that level with crystals. updateData fills the header from stored records and then sends the
 * attribute request; the answer comes back as notification "1533" and fills the chart, stars,
 * crystal bar and gift list. The level-up button sends its own request, answered by "1523", which
 * animates the gain and asks for the attributes again. setHeaderInfo sets m_cardType, on which the
 * crystal kind and ship capacity depend, so it runs before the request. Answers are heard only
 * between onEnter and onExit.
 */
#include "UI/ForceUI/CommanderAttribPage.h"

#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Display/RepeatProgressBar.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SButton.h"
#include "Common/Effects/SCountStringTo.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CardStarItem.h"
#include "UI/ForceUI/CommanderAttribChart.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/CommanderGiftItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/MsgBox/SWaitBox.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

namespace {

// The gifts in list order: grade byte offset, name key, tip formats for 'A' and 'S'.
struct Gift {
    int offset;
    const char* nameKey;
    const char* tipA;
    const char* tipS;
};
const Gift kGifts[8] = {
    {36, "CommanderAttribPage_38", "CommanderAttribPage_21", "CommanderAttribPage_22"},
    {40, "CommanderAttribPage_50", "CommanderAttribPage_21", "CommanderAttribPage_22"},
    {37, "CommanderAttribPage_39", "CommanderAttribPage_21", "CommanderAttribPage_22"},
    {41, "CommanderAttribPage_47", "CommanderAttribPage_23", "CommanderAttribPage_24"},
    {38, "CommanderAttribPage_40", "CommanderAttribPage_21", "CommanderAttribPage_22"},
    {42, "CommanderAttribPage_49", "CommanderAttribPage_23", "CommanderAttribPage_24"},
    {39, "CommanderAttribPage_41", "CommanderAttribPage_21", "CommanderAttribPage_22"},
    {43, "CommanderAttribPage_48", "CommanderAttribPage_23", "CommanderAttribPage_24"},
};
// Subtracting it turns the offsets 36 to 43 into indexes 0 to 7 of m_giftGrades.
constexpr int kGiftBase = 36;

std::string localized(const char* key) {
    return CCLocalizedString(key, key);
}
void toast(const char* key) {
    Alert::getInstance()->show(localized(key).c_str(), CommanderAttribPage::kToastSeconds);
}
const char* text(const char* v) {
    return v ? v : "";
}
// Copies the bytes because a record gives no promise of alignment; the value is taken in the
// machine's own byte order.
int32_t read32(const unsigned char* p) {
    int32_t v = 0;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
float readFloat(const unsigned char* p) {
    float v = 0.f;
    std::memcpy(&v, p, sizeof(v));
    return v;
}
// Maps -1, the level of a card not yet read, to 0 and cuts off above the top level, so callers can
// pass raw levels.
int clampLevel(int level) {
    return level < 0 ? 0 : level > CommanderAttribPage::kTopCardLevel ? CommanderAttribPage::kTopCardLevel : level;
}
CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

}  // namespace

CommanderAttribPage::Crystal CommanderAttribPage::crystalOf(int cardType) {
    // The pictures do not follow the type number: type 4 takes com_bar_fg4 and type 5 com_bar_fg3.
    // Item id -1 marks a type without a crystal, for which getAvaCrystalNumber answers 0.
    switch (cardType) {
        case 2: return {2001, "com_bar_fg1.png", "CommanderAttribPage_65"};
        case 3: return {2002, "com_bar_fg2.png", "CommanderAttribPage_66"};
        case 4: return {2003, "com_bar_fg4.png", "CommanderAttribPage_67"};
        case 5: return {2004, "com_bar_fg3.png", "CommanderAttribPage_68"};
        default: return {-1, "NullFrame.png", ""};
    }
}

CommanderAttribPage::CommanderAttribPage(int priority) : SFileNode(kLayout, priority) {}

CommanderAttribPage::~CommanderAttribPage() {
    // Covers a page destroyed without onExit; the notifier could otherwise call a dead object.
    engine::Notifier::get().removeAllObservers(this);
}

bool CommanderAttribPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_card, "5/1")) {
        m_card->setPhotoTouchable(false);
        m_card->setDetailBtnVisible(false);
        m_card->setExpNodeVisible(true);
        m_card->setStateBtnVisible(false);
        m_card->setNameBackgroundVisible(false);
        m_card->setCardLevelNodeVisible(false);
        m_card->setTitleNodeVisible(false);
        m_card->setTypeIconNodeVisible(true);
        m_card->setGemsNumNodeVisible(false);
    }
    FindControl(&m_name, "5/2");
    FindControl(&m_giftList, "7/1");
    SScale9Button* giftTip = nullptr;
    if (FindControl(&giftTip, "7/2"))
        giftTip->setTapFunc(this, ENGINE_CALLND(CommanderAttribPage::onShowGiftTipDlg));
    FindControl(&m_chart, "8");
    SButton* attribTip = nullptr;
    if (FindControl(&attribTip, "8/1"))
        attribTip->setTapFunc(this, ENGINE_CALLND(CommanderAttribPage::onShowAtrtibTipDlg));
    FindControl(&m_skillName, "9/1");
    FindControl(&m_comment, "9/2");
    m_stars.clear();
    for (int d = 1; d <= kStarCount; ++d) {
        CardStarItem* star = nullptr;
        FindControl(&star, ZurEvadi::stringWithFormat("9/3/%d", d).c_str());
        if (!star) engine::Log::print("CommanderAttribPage::initLayout() star %d is missing", d);
        // A missing star is stored as null to keep the places: entry i belongs to card level i,
        // whatever else is absent.
        m_stars.push_back(star);
    }
    m_expArea = FindControl("16");
    if (m_expArea) {
        FindControl(&m_crystalBar, "1", m_expArea);
        if (FindControl(&m_cardLevelInfoButton, "2", m_expArea))
            m_cardLevelInfoButton->setTapFunc(this, ENGINE_CALLND(CommanderAttribPage::cnClickCardLevelInfoBtn));
        FindControl(&m_crystalLabel, "3", m_expArea);
    }
    m_levelUpArea = FindControl("17");
    if (m_levelUpArea && FindControl(&m_levelUpButton, "1", m_levelUpArea))
        m_levelUpButton->setTapFunc(this, ENGINE_CALLND(CommanderAttribPage::onClickPromoteCardLvBtn));
    m_attribTip = FindControl("106");
    m_giftTip = FindControl("107");
    if (m_attribTip) m_attribTip->setVisible(false);
    if (m_giftTip) m_giftTip->setVisible(false);
    if (!FindControl(&m_cardTip, "108")) return true;
    m_cardTip->setVisible(false);
    FindControl(&m_tipFrame, "2/2", m_cardTip);
    FindControl(&m_tipPhoto, "2/3", m_cardTip);
    FindControl(&m_tipTitle, "2/1", m_cardTip);
    FindControl(&m_tipRequirement, "2/4", m_cardTip);
    if (FindControl(&m_sourceList, "2/5", m_cardTip))
        m_sourceList->setCallback(this, ENGINE_CALLND(CommanderAttribPage::onGotoInstance));
    return true;
}

void CommanderAttribPage::setCommanderId(long long id) {
    // Values of another commander must not count as the old values of this one, or the difference
    // would float up as an increase. With the same id the chart is kept, so a real gain still
    // shows.
    if (id != m_commanderId && m_chart) m_chart->clear();
    m_commanderId = id;
    setDataDirty(true);
}

void CommanderAttribPage::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    setDataDirty(true);
}

void CommanderAttribPage::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    if (m_chart) requestAttributes(false);
}

void CommanderAttribPage::onEnter() {
    SFileNode::onEnter();
    // Answers that came while the page was out of the scene were not heard, so their count would
    // never come down and new answers would be dropped as outdated.
    m_pendingRequests = 0;
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a repeated onEnter from registering the page twice.
    center.removeObserver(this, "1533");
    center.removeObserver(this, "1523");
    center.addObserver(this, ENGINE_NOTIFY(CommanderAttribPage::onRecvCommanderAttribs), "1533");
    center.addObserver(this, ENGINE_NOTIFY(CommanderAttribPage::onRespUnionCard), "1523");
}

void CommanderAttribPage::onExit() {
    engine::Notifier& center = engine::Notifier::get();
    center.removeObserver(this, "1533");
    center.removeObserver(this, "1523");
    SFileNode::onExit();
}

void CommanderAttribPage::updateData() {
    if (m_expArea) m_expArea->setVisible(!m_readOnly);
    if (m_levelUpArea) m_levelUpArea->setVisible(!m_readOnly);
    // A negative id means no commander is set; the areas are still switched, but nothing is
    // requested.
    if (m_commanderId < 0) return;
    setHeaderInfo(m_commanderId);
    requestAttributes(true);
}

void CommanderAttribPage::setHeaderInfo(long long id) {
    MSG_RESP_COMMANDERBASEINFO_TEMP summary;
    if (!commanders()->getCommanderBaseInfo(id, summary)) {
        engine::Log::print("CommanderAttribPage::setHeaderInfo() no summary of commander %lld", id);
        return;
    }
    // A summary without a card gets type 1, which has no crystal, and fixed texts for skill and
    // comment.
    if (summary.cardId < 0) {
        m_cardType = 1;
        if (m_comment) m_comment->setString(localized("NewText3"));
        if (m_skillName) m_skillName->setString(localized("RadarText15"));
    } else {
        PropertyMap& row = SourceCtrl::shareSourceCtrl()->FindPropertyMap(StaticTableSlot::Commander, 0, summary.cardId);
        if (row.empty()) {
            engine::Log::print("CommanderAttribPage::setHeaderInfo() no row of card %d", summary.cardId);
            return;
        }
        m_cardType = std::atoi(text(BaseXMLReader::GetProps(row, "Type", "")));
        if (m_skillName) {
            m_skillName->setString(text(BaseXMLReader::GetProps(row, "SkillName", "")));
            m_skillName->setColor(ZurEvadi::GetTextColor(ForceUI_GetCommanderTypeFontColor(m_cardType)));
        }
        if (m_comment)
            m_comment->setString(ZurEvadi::stringWithFormat("<font size='22' color='#06f6ff'>%s</font>",
                                                            text(BaseXMLReader::GetProps(row, "Comment", ""))));
    }
    if (m_card) {
        // The name is read back from the widget, so the id has to be set first.
        m_card->setCommanderID(id);
        if (m_name) m_name->setString(m_card->getName());
    }
    // Type 1 has no crystal to spend, so its button is hidden.
    if (m_levelUpButton) m_levelUpButton->setVisible(summary.cardType > 1);
}

void CommanderAttribPage::requestAttributes(bool withWaitBox) {
    if (withWaitBox) SWaitBox::show(1533, kWaitSeconds);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_COMMANDERSTONEINFO(
        m_commanderId, static_cast<long long>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid()));
    // Counts the requests under way, so that onRecvCommanderAttribs can tell the last answer from
    // earlier ones.
    ++m_pendingRequests;
}

void CommanderAttribPage::onRecvCommanderAttribs(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    // Counted down before the length check, since a short answer also settles a request. The test
    // keeps the count from going below 0 for an answer this page did not count.
    if (m_pendingRequests > 0) --m_pendingRequests;
    if (msg->GetMsgLength() < kAttribRecordLength) {
        engine::Log::print("CommanderAttribPage::onRecvCommanderAttribs() 1533 of %d bytes is too short",
                           msg->GetMsgLength());
        return;
    }
    // With two requests out, the first answer lowers the count from 2 to 1 and is dropped, and the
    // second brings it to 0 and is loaded. This keeps the values of a commander just left off the
    // page.
    if (m_pendingRequests > 0) {
        engine::Log::print("CommanderAttribPage::onRecvCommanderAttribs() an earlier request's answer, %d more to come",
                           m_pendingRequests);
        return;
    }
    const unsigned char* record = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    loadAttributes(record);
    loadGiftValues(record);
}

// Reads fixed byte offsets without a check of its own, so the caller must have compared the length
// with kAttribRecordLength.
void CommanderAttribPage::loadAttributes(const unsigned char* r) {
    if (m_chart) {
        m_chart->setShipCapacity(ForceUI_GetCommanderShipCapacity(m_cardType, read32(r + 56), -1));
        // An attribute is a float plus a whole number, and its rate is stored in hundredths: 60.5
        // and 4 give 64.5, and a stored 750 gives the rate 7.5, the full axis of the chart.
        m_chart->setAim(readFloat(r + 60) + static_cast<float>(read32(r + 76)),
                        static_cast<float>(read32(r + 124)) / 100.f);
        m_chart->setBlench(readFloat(r + 64) + static_cast<float>(read32(r + 80)),
                           static_cast<float>(read32(r + 128)) / 100.f);
        m_chart->setElectron(readFloat(r + 72) + static_cast<float>(read32(r + 84)),
                             static_cast<float>(read32(r + 136)) / 100.f);
        m_chart->setPriority(readFloat(r + 68) + static_cast<float>(read32(r + 88)),
                             static_cast<float>(read32(r + 132)) / 100.f);
        // The setters leave the value labels and the pentagon as they were; this has them redrawn.
        m_chart->setDataDirty(true);
    }
    const long long id = m_card ? m_card->getCommanderID() : m_commanderId;
    MSG_RESP_COMMANDERINFO detail;
    if (commanders()->getCommanderDetailInfo(id, detail, false)) {
        initCardLv(detail.cardLevel);
        initCardExp(detail.cardExp);
    } else {
        // Without the detail record: the level of the answer, the summary's experience.
        MSG_RESP_COMMANDERBASEINFO_TEMP summary;
        const bool known = commanders()->getCommanderBaseInfo(id, summary);
        initCardLv(read32(r + 56));
        initCardExp(known ? summary.cardExp : 0);
    }
}

void CommanderAttribPage::loadGiftValues(const unsigned char* r) {
    // The grades are kept because the gift tip is built on a later tap, when the record is no
    // longer at hand.
    std::memcpy(m_giftGrades, r + kGiftBase, sizeof(m_giftGrades));
    // An answer rebuilds the list; without this its rows would be added below the old ones.
    if (m_giftList) m_giftList->removeAllButton();
    for (const Gift& g : kGifts) setGiftValue(static_cast<char>(r[g.offset]), g.nameKey);
}

void CommanderAttribPage::setGiftValue(char grade, const char* nameKey) {
    if ((grade != 'A' && grade != 'S') || !m_giftList) return;
    CommanderGiftItem* row = CommanderGiftItem::create(localized(nameKey), grade);
    if (row) m_giftList->addButton(row, true, nullptr, nullptr, -1);
}

void CommanderAttribPage::onShowGiftTipDlg(engine::Node*, void*) {
    showGiftTipDlg();
}

void CommanderAttribPage::showGiftTipDlg() {
    std::vector<std::string> lines;
    for (const Gift& g : kGifts) {
        // The tip has four labels, so the first four gifts in table order that hold 'A' or 'S' are
        // shown.
        if (lines.size() >= 4) break;
        const char grade = m_giftGrades[g.offset - kGiftBase];
        if (grade != 'A' && grade != 'S') continue;
        const std::string name = localized(g.nameKey);
        lines.push_back(ZurEvadi::stringWithFormat(localized(grade == 'A' ? g.tipA : g.tipS).c_str(), name.c_str(),
                                                   name.c_str()));
    }
    if (lines.empty() || !m_giftTip) return;
    for (size_t i = 0; i < 4; ++i) {
        engine::LabelTTF* label = nullptr;
        // Labels past the last line are set empty, or they would keep the text of an earlier
        // opening; with three lines "2/4" is cleared.
        if (FindControl(&label, ZurEvadi::stringWithFormat("2/%d", static_cast<int>(i) + 1).c_str(), m_giftTip))
            label->setString(i < lines.size() ? lines[i] : std::string());
    }
    m_giftTip->setVisible(true);
}

void CommanderAttribPage::onShowAtrtibTipDlg(engine::Node*, void*) {
    showAttribTipDlg();
}

void CommanderAttribPage::showAttribTipDlg() {
    if (m_attribTip) m_attribTip->setVisible(true);
}

// ---- card level ----------------------------------------------------------------

int CommanderAttribPage::getAvaCrystalNumber(int* itemId) const {
    const Crystal crystal = crystalOf(m_cardType);
    // Written before the early return, so the caller gets -1 for a type without a crystal.
    if (itemId) *itemId = crystal.itemId;
    if (crystal.itemId < 0) return 0;
    // No entry in the bag counts as 0; otherwise both counts add up, 3 and 5 to 8.
    const Props* entry = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagPropsById(crystal.itemId);
    return entry ? entry->count1 + entry->count2 : 0;
}

int CommanderAttribPage::neededCrystals(int cardLevel) const {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    // No level row (a card not yet read gives level -1): nothing needed.
    if (!source->hasPropertyMap(StaticTableSlot::Commander, 7, cardLevel)) return 0;
    // The row of the current level holds the price of the step above it. A non-numeric attribute
    // gives 0 as well, which callers take for the top level.
    return std::atoi(text(source->FindAttribute(StaticTableSlot::Commander, 7, cardLevel, "LevelUpExp")));
}

// Star i is lit when the level is at least i, so level 0 lights one star and level 2 lights three.
void CommanderAttribPage::initCardLv(int level) {
    level = clampLevel(level);
    for (size_t i = 0; i < m_stars.size(); ++i)
        if (m_stars[i]) m_stars[i]->setHighlight(level >= static_cast<int>(i));
}

void CommanderAttribPage::setTopLevelReached() {
    if (m_crystalBar) {
        m_crystalBar->setMaxValue(1);
        m_crystalBar->setValue(1);
        m_crystalBar->UpdateBar();
    }
    if (m_crystalLabel) {
        // A count started by updateCardExp may still be running and would write over the text.
        m_crystalLabel->stopAllActions();
        m_crystalLabel->setString(localized("CommanderAttribPage_62"));
    }
    if (m_levelUpButton) m_levelUpButton->Enabled(false);
    if (m_cardLevelInfoButton) m_cardLevelInfoButton->Enabled(false);
}

void CommanderAttribPage::initCardExp(int experience) {
    m_cardExp = experience;
    if (m_crystalBar) m_crystalBar->changeFrontFrame(crystalOf(m_cardType).frontFrame);
    // The bar shows the crystals owned, not the experience. The number is kept as the start of the
    // next count in updateCardExp.
    m_crystalsShown = getAvaCrystalNumber(nullptr);
    const int needed = neededCrystals(m_card ? m_card->getCardLevel() : 0);
    if (needed == 0) {
        setTopLevelReached();
        return;
    }
    if (m_crystalBar) {
        m_crystalBar->setMaxValue(needed);
        m_crystalBar->setValue(m_crystalsShown);
        m_crystalBar->UpdateBar();
    }
    if (m_crystalLabel) m_crystalLabel->setString(ZurEvadi::stringWithFormat("%d/%d", m_crystalsShown, needed));
}

void CommanderAttribPage::updateCardLv(int level) {
    level = clampLevel(level);
    // The animation reads the old level from the card, so the card takes the new level afterwards;
    // in the other order no star would be new.
    doCardLvUpAmimate(level);
    if (m_card) m_card->setCardLevel(level);
}

void CommanderAttribPage::updateCardExp(int experience, int level) {
    m_cardExp = experience;
    const int needed = neededCrystals(clampLevel(level));
    const int owned = getAvaCrystalNumber(nullptr);
    if (needed != 0) {
        if (m_crystalBar) {
            if (m_crystalBar->getMaxValue() != needed) m_crystalBar->setMaxValue(needed);
            m_crystalBar->setValue(owned);
            m_crystalBar->UpdateBar();
        }
        if (m_crystalLabel) {
            m_crystalLabel->stopAllActions();
            // The price is fixed in the text and the %d is left to the action: with a price of 120
            // and crystals going from 200 to 80, the label counts from "200/120" to "80/120" in
            // 0.8 s.
            const std::string format = "%d/" + std::to_string(needed);
            m_crystalLabel->runAction(SCountStringTo::create(0.8f, m_crystalsShown, owned, format.c_str()));
        }
    } else {
        setTopLevelReached();
    }
    // Updated last, because the count above starts from the old number.
    m_crystalsShown = owned;
}

void CommanderAttribPage::doCardLvUpAmimate(int level) {
    // Going from level 1 to 3 animates stars 2 and 3. Without a card the start lies past the
    // level, so nothing is animated.
    const int from = m_card ? m_card->getCardLevel() + 1 : level + 1;
    std::vector<engine::Action*> steps;
    float wait = 0.f;
    for (int i = from < 0 ? 0 : from; i <= level && i < static_cast<int>(m_stars.size()); ++i) {
        CardStarItem* star = m_stars[static_cast<size_t>(i)];
        if (!star) continue;
        steps.push_back(engine::ActionCall::create(star, [star]() { star->startShowAnimate(); }));
        wait += star->getStarShowAnimateTime();
        steps.push_back(engine::ActionDelay::create(wait));
    }
    // Returns before stopAllActions, so a call without new stars leaves a running sequence alone.
    if (steps.empty()) return;
    stopAllActions();
    runAction(engine::ActionSequence::create(steps));
}

void CommanderAttribPage::onClickPromoteCardLvBtn(engine::Node*, void*) {
    if (!m_levelUpButton) return;
    // The button is disabled at the top level and while an answer is awaited; a tap then gets one
    // of two messages.
    if (!m_levelUpButton->getEnabled()) {
        toast(m_card && m_card->getCardLevel() == kTopCardLevel ? "CommanderAttribPage_62" : "CommanderAttribPage_60");
        return;
    }
    int itemId = -1;
    const int owned = getAvaCrystalNumber(&itemId);
    const int barMax = m_crystalBar ? m_crystalBar->getMaxValue() : neededCrystals(m_card ? m_card->getCardLevel() : 0);
    // Experience already gained is taken off the price: with 100 needed and 30 gained, 70 crystals
    // are asked for, and 65 owned end in the toast.
    const int need = barMax - m_cardExp;
    if (owned < need) {
        toast("CommanderAttribPage_61");
        return;
    }
    // Disabled until onRespUnionCard enables it again, so a second tap cannot send the same
    // request.
    m_levelUpButton->Enabled(false);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UNIONCOMMANDERCARD(m_commanderId, itemId, need, -1, 0, -1, 0, -1, 0);
}

void CommanderAttribPage::onRespUnionCard(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    if (msg->GetMsgLength() < kUnionRecordLength) {
        engine::Log::print("CommanderAttribPage::onRespUnionCard() 1523 of %d bytes is too short", msg->GetMsgLength());
        return;
    }
    const unsigned char* r = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    long long id = 0;
    std::memcpy(&id, r + 4, sizeof(id));
    // The answer may belong to a commander shown before; its level must not be put on this card.
    if (id != m_commanderId) {
        engine::Log::print("CommanderAttribPage::onRespUnionCard() for commander %lld, not %lld", id, m_commanderId);
        return;
    }
    const int level = r[48];
    int16_t experience = 0;
    // The experience lies at the odd offset 49 behind the one-byte level, so it is copied rather
    // than read through a pointer.
    std::memcpy(&experience, r + 49, sizeof(experience));
    // Must come before updateCardExp, which disables the button again when the new level is the
    // top one.
    if (m_levelUpButton) m_levelUpButton->Enabled(true);
    AudioPlayer::getInstance()->play(51);
    updateCardLv(level);
    updateCardExp(experience, level);
    // The id is unchanged, so the chart still holds the old values and the gain floats up when the
    // answer arrives.
    requestAttributes(true);
}

void CommanderAttribPage::cnClickCardLevelInfoBtn(engine::Node*, void*) {
    showCardLvUpTipDlg();
}

void CommanderAttribPage::showCardLvUpTipDlg() {
    if (!m_cardTip) return;
    const int widgetType = m_card ? m_card->getType() : m_cardType;
    if (m_tipFrame) {
        std::string frame;
        ForceUI_CardTypeFrame(widgetType, frame, 2);
        m_tipFrame->setDisplayFrame(ZurEvadi::createIconSprite(frame));
    }
    if (m_tipPhoto && m_card) m_tipPhoto->setDisplayFrame(ZurEvadi::createIconSprite("Small" + m_card->getPhoto()));
    const char* colour = ForceUI_GetCommanderTypeFontColor(widgetType);
    const Crystal crystal = crystalOf(m_cardType);
    const std::string crystalName = crystal.nameKey[0] ? localized(crystal.nameKey) : std::string();
    // The name goes into a markup text, so its markup characters must show as plain text.
    const std::string name = ZurEvadi::escapeMarkup(m_card ? m_card->getName() : std::string());
    if (m_tipTitle)
        m_tipTitle->setString(ZurEvadi::stringWithFormat(localized("CommanderAttribPage_63").c_str(), colour,
                                                         name.c_str(), colour, crystalName.c_str()));
    if (m_tipRequirement)
        m_tipRequirement->setString(ZurEvadi::stringWithFormat(
            localized("CommanderAttribPage_64").c_str(), colour, crystalName.c_str(), getAvaCrystalNumber(nullptr),
            m_crystalBar ? m_crystalBar->getMaxValue() : 0));
    if (m_sourceList) {
        m_sourceList->removeAllButton();
        std::vector<int> ids = {CommanderFramgtScrItem::kRecruitSource, CommanderFramgtScrItem::kCrystalSource};
        if (crystal.itemId >= 0) {
            PropertyMap& drop = SourceCtrl::shareSourceCtrl()->findTechAttributeMap(StaticTableSlot::PropsDrop, crystal.itemId);
            std::string list = text(BaseXMLReader::GetProps(drop, "InstanceID", ""));
            size_t start = 0;
            // Splits a comma list: "12,,15" yields 12 and 15, as empty pieces are skipped. A comma
            // at the end leaves start equal to the size, which gives one empty piece and ends the
            // loop.
            while (!list.empty() && start <= list.size()) {
                const size_t comma = list.find(',', start);
                const std::string piece = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!piece.empty()) ids.push_back(std::atoi(piece.c_str()));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        }
        for (int id : ids) {
            CommanderFramgtScrItem* row = CommanderFramgtScrItem::create(id);
            if (!row) continue;
            row->setListInfo(m_sourceList->getDimension(), m_sourceList->getDirectory() == 0, true);
            m_sourceList->addButton(row, true, nullptr, nullptr, -1);
            // The index can be taken only after adding, when the count includes the row: the third
            // row gets 2.
            row->setIndex(m_sourceList->count() - 1);
            row->updatePos();
        }
    }
    m_cardTip->setVisible(true);
}

void CommanderAttribPage::onGotoInstance(engine::Node* sender, void*) {
    CommanderFramgtScrItem* row = dynamic_cast<CommanderFramgtScrItem*>(sender);
    if (!row) return;
    if (row->isDataDirty()) row->updateData();  // a row not drawn yet
    const int id = row->getInstanceId();
    if (id == CommanderFramgtScrItem::kRecruitSource || id == CommanderFramgtScrItem::kCrystalSource) {
        if (m_cardTip) m_cardTip->RunCloseAcion();
        ForceUI_ShowRecruitePage(false, id == CommanderFramgtScrItem::kRecruitSource ? 0 : 2, true);
    } else if (id >= 0 && row->isOpen()) {
        if (m_cardTip) m_cardTip->RunCloseAcion();
        SBattleSelectUI::show(id, true, true, true);
    } else if (id >= 0) {
        // A closed instance leaves the tip open and is named in a toast, so the player can choose
        // another source.
        const std::string line =
            ZurEvadi::stringWithFormat(localized("CommanderListPage_21").c_str(), row->getInstanceName().c_str());
        Alert::getInstance()->show(line.c_str(), kToastSeconds);
    }
}

// A node from new holds one reference: it is released when init fails and handed to the
// autorelease pool otherwise.
engine::Node* CommanderAttribPageFactory::createControl(int priority, AttributeMap&) {
    CommanderAttribPage* node = new CommanderAttribPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
