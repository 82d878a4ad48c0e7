// One row of the kill ranking (layout "RankShootdownsItem.xml", 830 x 103):
// rank "4" or rank icon "10" for the first three, name "5", level "7",
// alliance "8" and kill total "12/9". The tag is the rank position from 0;
// the row asks its page for page tag / 6 on each refresh (the page asks
// each page once). Main thread only.
#pragma once

#include <memory>

#include "UI/Dialog/SScale9ButtonItemBase.h"

struct MSG_RANKUSERINFO;
struct MSG_RESP_USERINFO;
class RankShootdownsPage;

class RankShootdownsItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "RankShootdownsItem.xml";
    static constexpr float kWidth = 830.f;
    static constexpr float kHeight = 103.f;
    static constexpr int kRowsPerPage = 6;
    static constexpr float kLayoutShiftX = -50.f;

    static RankShootdownsItem* create();
    RankShootdownsItem();
    ~RankShootdownsItem() override;

    bool initLayout() override;
    void updateData() override;
    // Hidden rows still refresh while their list shows their place.
    void visit() override;

    void setParent(RankShootdownsPage* page) { m_page = page; }
    void setDataInfo(const MSG_RANKUSERINFO& entry);
    const MSG_RANKUSERINFO* getDataInfo() const { return m_data.get(); }
    void setUserInfo(const MSG_RESP_USERINFO& profile);
    const MSG_RESP_USERINFO* getUserInfo() const { return m_userInfo.get(); }
    void setIsMeFlag(bool isMe) { m_isMe = isMe; }
    bool getIsMeFlag() const { return m_isMe; }

private:
    RankShootdownsPage* m_page = nullptr;  // the owning page, not owned
    std::unique_ptr<MSG_RANKUSERINFO> m_data;
    std::unique_ptr<MSG_RESP_USERINFO> m_userInfo;
    bool m_isMe = false;
    engine::Sprite* m_rankIcon = nullptr;  // controls of the layout
    engine::LabelTTF* m_rank = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_alliance = nullptr;
    engine::LabelTTF* m_kills = nullptr;
};
