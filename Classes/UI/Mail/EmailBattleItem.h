// One row of a battle-report mail page: what the attack row
// ("EmailAttackItem.xml") and the defence row ("EmailDefendItem.xml") share.
// Paths: "1" the opponent's name, "2" the alliance emblem (frame
// "corp_%d.png"), "14" the alliance name, "13" the opponent's number, "5"
// the age, "3" the opponent's lost ships (SScale9ButtonList of
// EmailReportLossItem), "4/3/1" metal, "4/2/1" He3, "4/1/1" money, "7/1" the
// outcome, "8/1" the opponent's percentage, "8/2".."8/4" the stars, "9/1"
// the cup points, "10" playback and "11" revenge (CMScale9Button).
//
// The opponent is the defender on an attack row and the attacker on a
// defence row. The row keeps its own copy of the report header and looks
// the fight result up by mail id at each use, so nothing it does reads a
// record the mail controller dropped (a new mail, 1622, clears them). It
// fills itself at its next on-screen draw after its data was marked dirty,
// once the fight result is stored. Names are plain text read only up to
// their fields, broken UTF-8 shown as U+FFFD. Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/MailRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class CMScale9Button;
class SScale9ButtonList;
struct FightUserInfo;
struct FightTotalLossShip;
struct MSG_RESP_FIGHTRESULT;

class EmailBattleItem : public SScale9ButtonItemBase {
public:
    enum Side { kAttack = 1, kDefend = 2 };  // the report side a row shows
    static constexpr float kDownScale = 0.98f;
    static constexpr int kTemplateTag = -2;
    static constexpr int kMaxStars = 3;
    static constexpr const char* kStarOn = "mail_star.png";
    static constexpr const char* kStarOff = "mail_star_gray.png";

    bool initLayout() override;
    void updateData() override;

    // Copies the header; null keeps the row without one.
    void SetEmailInfo(const MSG_RESP_EMAILINFO_TEMP* info);
    // The row's own copy; null before SetEmailInfo.
    const MSG_RESP_EMAILINFO_TEMP* GetEmailInfo() const { return m_hasInfo ? &m_info : nullptr; }
    int64_t getMailId() const { return m_hasInfo ? m_info.mailId : -1; }
    Side getSide() const { return m_side; }

    // The stored fight result of the row's report, or null.
    const MSG_RESP_FIGHTRESULT* fightResult() const;
    // The opponent's block, lost ships and pair of counts in a result.
    const FightUserInfo& opponentOf(const MSG_RESP_FIGHTRESULT& result) const;
    const FightTotalLossShip* opponentLosses(const MSG_RESP_FIGHTRESULT& result) const;

    void updateEmailFightResult();
    void OnClickPlayBack(engine::Node* sender, void* data);
    // Nothing on an attack row.
    virtual void OnClickRevenge(engine::Node* sender, void* data);

    SScale9ButtonList* getLossList() const { return m_losses; }

protected:
    EmailBattleItem(const char* layout, const char* className, Side side);
    ~EmailBattleItem() override;

    void fillLossList(const MSG_RESP_FIGHTRESULT& result);
    void fillStars(const MSG_RESP_FIGHTRESULT& result);
    void UpdateBtnStatus(const MSG_RESP_FIGHTRESULT& result);

private:
    const char* m_className;
    Side m_side;
    engine::LabelTTF* m_name = nullptr;  // controls of the layout
    engine::Sprite* m_emblem = nullptr;
    engine::LabelTTF* m_alliance = nullptr;
    engine::LabelTTF* m_number = nullptr;
    engine::LabelTTF* m_age = nullptr;
    SScale9ButtonList* m_losses = nullptr;
    engine::LabelTTF* m_money = nullptr;
    engine::LabelTTF* m_he3 = nullptr;
    engine::LabelTTF* m_metal = nullptr;
    engine::LabelTTF* m_outcome = nullptr;
    engine::LabelTTF* m_percent = nullptr;
    engine::Sprite* m_stars[kMaxStars] = {nullptr, nullptr, nullptr};
    engine::LabelTTF* m_cups = nullptr;
    CMScale9Button* m_playback = nullptr;
    CMScale9Button* m_revenge = nullptr;
    MSG_RESP_EMAILINFO_TEMP m_info{};
    bool m_hasInfo = false;
};
