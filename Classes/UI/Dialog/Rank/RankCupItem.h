// One row of the cup ranking (layout "RankCupItem.xml"): rank "4" or rank
// icon "10" ("RankIcon_%d.png" for the first three), portrait "13", name
// "5", level "7", alliance "8" with emblem "14", score "12/9", the account
// label "100" and the shield "101" and battle "102" marks. The tag is the
// rank position from 0 (page = tag / 6); -2 is the measuring row, -3 the
// single own-rank row. A row without data asks its page for its six-row
// page when it is the first row of that page. The shield mark follows the
// server time every second. Main thread only.
#pragma once

#include <memory>

#include "UI/Dialog/SScale9ButtonItemBase.h"

struct MSG_RANKUSERINFO;
struct MSG_RESP_USERINFO;
class RankCupPage;

class RankCupItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "RankCupItem.xml";
    static constexpr float kWidth = 830.f;
    static constexpr float kHeight = 103.f;
    static constexpr int kMeasureTag = -2;
    static constexpr int kOwnRowTag = -3;
    static constexpr int kRowsPerPage = 6;

    static RankCupItem* create();
    RankCupItem();
    ~RankCupItem() override;

    bool initLayout() override;
    void updateData() override;

    void setParent(RankCupPage* page) { m_page = page; }
    void setDataInfo(const MSG_RANKUSERINFO& record);
    const MSG_RANKUSERINFO* getDataInfo() const { return m_data.get(); }
    void setUserInfo(const MSG_RESP_USERINFO& record);
    const MSG_RESP_USERINFO* getUserInfo() const { return m_userInfo.get(); }
    void setIsMeFlag(bool isMe) { m_isMe = isMe; }
    bool getIsMeFlag() const { return m_isMe; }

    // Both read the data: call them only for a row that has it.
    bool IsInPeaceState() const;
    bool IsInFightState() const;

    void updateState(float dt);

    // A hidden row still loads and refreshes while its list shows its place,
    // so an empty row asks for its page before it has anything to show.
    void visit() override;

private:
    engine::LabelTTF* m_rank = nullptr;  // controls of the layout
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_alliance = nullptr;
    engine::Sprite* m_emblem = nullptr;
    engine::LabelTTF* m_score = nullptr;
    engine::Sprite* m_rankIcon = nullptr;
    engine::Sprite* m_portrait = nullptr;
    engine::LabelTTF* m_test = nullptr;
    engine::Node* m_peaceMark = nullptr;
    engine::Node* m_battleMark = nullptr;
    RankCupPage* m_page = nullptr;  // the owning page, not owned
    std::unique_ptr<MSG_RANKUSERINFO> m_data;
    std::unique_ptr<MSG_RESP_USERINFO> m_userInfo;
    bool m_isMe = false;
};
