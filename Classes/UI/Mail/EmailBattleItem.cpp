/*
 * Fills one battle-report row from two sources: the header copied by SetEmailInfo and the fight
 * result looked up with that header's mail id. updateData is the way in, and it hands over to
 * updateEmailFightResult once a result is stored. The side given at construction decides whose
 * name, losses, texts and colours are shown, so one body of code serves attack and defence rows.
 * The button handlers use the same lookup at the moment of the press.
 */
#include "UI/Mail/EmailBattleItem.h"

#include <climits>
#include <cstring>
#include <string>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/Utf8Sequence.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ReportRecords.h"
#include "UI/Mail/EmailReportLossItem.h"
#include "UI/SpacePort/BattleReportReplay.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

namespace {
constexpr int kFightPvp = 0;
constexpr int kFightAlliancePlanet = 3;

FriendInfoCtrl* friends() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
}

// A missing frame is logged with the row's class name, and the sprite keeps its current picture.
void setFrame(engine::Sprite* sprite, const std::string& name, const char* className) {
    if (sprite == nullptr) return;
    // A frame name only, never a file.
    if (engine::SpriteFrame* frame = engine::FrameStore::get().frameByName(name))
        sprite->setDisplayFrame(frame);
    else
        engine::Log::print("%s::updateEmailFightResult() no frame %s", className, name.c_str());
}

// The loot of a defence row is shown without its sign.
int magnitude(int value) {
    // Negating INT_MIN would overflow, so it becomes INT_MAX; other values just lose their sign,
    // -500 giving 500.
    return value == INT_MIN ? INT_MAX : (value < 0 ? -value : value);
}
}  // namespace

EmailBattleItem::EmailBattleItem(const char* layout, const char* className, Side side)
    : SScale9ButtonItemBase(layout), m_className(className), m_side(side) {}

EmailBattleItem::~EmailBattleItem() = default;

bool EmailBattleItem::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kDownScale);
    if (getLayoutRoot()) setContentSize(getLayoutRoot()->getContentSize());
    // A control that is not found is only logged and its member stays null, so the row still loads
    // and each later use tests its pointer.
    auto find = [this](auto** out, const char* path) {
        if (FindControl(out, path) == nullptr)
            engine::Log::print("Assert failed: %s function:%s line:%d no control \"%s\"", m_className, "initLayout",
                               __LINE__, path);
    };
    find(&m_name, "1");
    find(&m_emblem, "2");
    find(&m_alliance, "14");
    find(&m_number, "13");
    find(&m_age, "5");
    find(&m_losses, "3");
    find(&m_money, "4/1/1");
    find(&m_he3, "4/2/1");
    find(&m_metal, "4/3/1");
    find(&m_outcome, "7/1");
    find(&m_percent, "8/1");
    find(&m_stars[0], "8/2");
    find(&m_stars[1], "8/3");
    find(&m_stars[2], "8/4");
    find(&m_cups, "9/1");
    find(&m_playback, "10");
    find(&m_revenge, "11");
    if (m_playback) m_playback->setTapFunc(this, ENGINE_CALLND(EmailBattleItem::OnClickPlayBack));
    if (m_revenge) m_revenge->setTapFunc(this, ENGINE_CALLND(EmailBattleItem::OnClickRevenge));
    return true;
}

// Does not mark the row dirty itself. m_hasInfo is what allows the mail id to be used, so it is
// set only after the copy.
void EmailBattleItem::SetEmailInfo(const MSG_RESP_EMAILINFO_TEMP* info) {
    if (info == nullptr) return;
    std::memcpy(&m_info, info, sizeof(m_info));
    m_hasInfo = true;
}

const MSG_RESP_FIGHTRESULT* EmailBattleItem::fightResult() const {
    return m_hasInfo ? friends()->getEmailFightResultById(m_info.mailId) : nullptr;
}

// Has to pick the same party as opponentLosses, or the row would show one player's name beside the
// other's ships.
const FightUserInfo& EmailBattleItem::opponentOf(const MSG_RESP_FIGHTRESULT& result) const {
    return m_side == kAttack ? result.defender : result.attacker;
}

const FightTotalLossShip* EmailBattleItem::opponentLosses(const MSG_RESP_FIGHTRESULT& result) const {
    return m_side == kAttack ? result.defenderLoss : result.attackerLoss;
}

void EmailBattleItem::updateData() {
    // A row with the template tag is left untouched, even by the base update.
    if (getTag() == kTemplateTag) return;
    SScale9ButtonItemBase::updateData();
    if (fightResult() != nullptr) updateEmailFightResult();
}

void EmailBattleItem::updateEmailFightResult() {
    // Looked up again because this method is public and can be called without updateData's check.
    const MSG_RESP_FIGHTRESULT* result = fightResult();
    if (result == nullptr) return;
    const FightUserInfo& opponent = opponentOf(*result);
    if (m_name) {
        if (result->fightType == kFightAlliancePlanet) {
            // Reports of this fight type show a fixed text instead of a name. One field other than
            // -1 is enough for the first text: guid -1, value8 -1 and allianceFlag 4 give Text1,
            // while three times -1 gives Text2.
            const bool someone = opponent.guid != -1 || opponent.value8 != -1 || opponent.allianceFlag != -1;
            const char* key = someone ? "EmailAttackItem_Text1" : "EmailAttackItem_Text2";
            m_name->setString(CCLocalizedString(key, key));
        } else {
            m_name->setString(utf8FieldText(opponent.name, sizeof(opponent.name)));
        }
    }
    const std::string alliance = utf8FieldText(opponent.allianceName, sizeof(opponent.allianceName));
    // The field that tells whether there is an alliance depends on the side, but the emblem number
    // is taken from allianceFlag on both. An empty alliance name hides emblem and name whatever
    // the fields say.
    const bool hasAlliance = m_side == kAttack ? opponent.allianceFlag != -1 : opponent.value8 != -1;
    if (!alliance.empty() && hasAlliance) {
        setFrame(m_emblem, ZurEvadi::stringWithFormat("corp_%d.png", opponent.allianceFlag), m_className);
        if (m_alliance) m_alliance->setString(alliance);
    } else {
        if (m_emblem) m_emblem->setVisible(false);
        if (m_alliance) m_alliance->setVisible(false);
    }
    if (m_number) m_number->setString(ZurEvadi::int2String(opponent.level));
    if (m_age) m_age->setString(friends()->getEmailTimeFormatDHM(m_info.sendTime));
    fillLossList(*result);

    const FightRobResource& loot = result->robbed[0];
    // A stored loss of -1200 reads 1200 on a defence row; an attack row shows the value as it is.
    auto shown = [this](int value) { return m_side == kDefend ? magnitude(value) : value; };
    if (m_metal) m_metal->setString(ZurEvadi::GetCountStringEx(shown(loot.amounts[FightRobResource::kMetal]), true));
    if (m_he3) m_he3->setString(ZurEvadi::GetCountStringEx(shown(loot.amounts[FightRobResource::kHe3]), true));
    if (m_money) m_money->setString(ZurEvadi::GetCountStringEx(shown(loot.amounts[FightRobResource::kGold]), true));

    if (m_outcome) {
        // The same result value reads oppositely on the two sides: 0 is red on an attack row and
        // cyan on a defence row, 1 the reverse. Any other value is red on both.
        const bool cyan = m_side == kAttack ? result->result == 1 : result->result == 0;
        const char* key = m_side == kAttack ? (cyan ? "EmailAttackItem0" : "EmailAttackItem1")
                                            : (cyan ? "EmailDefendItem0" : "EmailDefendItem1");
        m_outcome->setString(CCLocalizedString(key, key));
        m_outcome->setColor(cyan ? engine::Color3B(6, 246, 255) : engine::Color3B(255, 0, 0));
    }
    if (m_percent) {
        // The opponent's pair: ships in the fight, ships lost.
        const int32_t first = m_side == kAttack ? result->attackerTotal : result->defenderTotal;
        const int32_t second = m_side == kAttack ? result->attackerLeft : result->defenderLeft;
        // A zero total gives 0 instead of a division by zero. The cast drops the fraction, so 3 of
        // 8 is 37.5 and shows as 37%.
        const int percent =
            first == 0 ? 0
                       : static_cast<int>(static_cast<float>(second) / static_cast<float>(first) * 100.0);
        m_percent->setString(ZurEvadi::stringWithFormat("%d%%", percent));
    }
    fillStars(*result);
    // Unlike the three resources above, this figure keeps its sign on a defence row.
    if (m_cups) m_cups->setString(ZurEvadi::int2String(loot.amounts[FightRobResource::kTrophies]));
    UpdateBtnStatus(*result);
}

void EmailBattleItem::fillLossList(const MSG_RESP_FIGHTRESULT& result) {
    if (m_losses == nullptr) return;
    // Emptied first, so that filling the row again does not list the ships twice.
    m_losses->removeAllButton();
    const FightTotalLossShip* losses = opponentLosses(result);
    for (int i = 0; i < MSG_RESP_FIGHTRESULT::kLossRows; ++i) {
        // The array has a fixed number of places; those that do not count get no row.
        if (!losses[i].counts()) continue;
        if (EmailReportLossItem* row = EmailReportLossItem::create(&losses[i]))
            m_losses->addButton(row, true, nullptr, nullptr, -1);
    }
}

void EmailBattleItem::fillStars(const MSG_RESP_FIGHTRESULT& result) {
    const int n = result.shownStars();
    // With n = 2 the stars are on, on, off. A value of 0 or less leaves all grey, and one above 3
    // lights all three without passing the array.
    for (int k = 0; k < kMaxStars; ++k) setFrame(m_stars[k], k < n ? kStarOn : kStarOff, m_className);
}

// After a PvP fight playback stays on both sides and revenge only on a defence row; other fight
// types hide both.
void EmailBattleItem::UpdateBtnStatus(const MSG_RESP_FIGHTRESULT& result) {
    const bool pvp = result.fightType == kFightPvp;
    if (m_playback && !pvp) m_playback->setVisible(false);
    if (m_revenge && (m_side == kAttack || !pvp)) m_revenge->setVisible(false);
}

void EmailBattleItem::OnClickPlayBack(engine::Node*, void*) {
    // If the result has been dropped since the row was filled, the press does nothing.
    if (const MSG_RESP_FIGHTRESULT* result = fightResult()) BattleReportReplay_Show(result);
}

// The attack row inherits this empty body, and UpdateBtnStatus hides its button.
void EmailBattleItem::OnClickRevenge(engine::Node*, void*) {}
