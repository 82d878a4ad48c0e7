// One row of the league ranking (layout "SBattleUILeagueRankItem.xml",
// 858 x 105, sized from its layout): place "2" or, for the first three,
// the rank icon "1" ("RankIcon_%d.png"), portrait "3", number "4", name
// "5", league level "6/1" (table 34 "Comment"), the counters "6/2" to
// "6/4" and the points "6/5". The tag is the place from 0; -2 is the
// measuring row. A row without an entry asks its page for its ten-row page
// when it is the page's first row. Main thread only.
#pragma once

#include <memory>

#include "UI/Dialog/SScale9ButtonItemBase.h"

struct MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP;
class SBattleUILeagueRankPage;
class SIconItem;

class SBattleUILeagueRankItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleUILeagueRankItem.xml";
    static constexpr float kWidth = 858.f;
    static constexpr float kHeight = 105.f;
    static constexpr int kMeasureTag = -2;
    static constexpr int kRowsPerPage = 10;
    static constexpr int kLevelTable = 34;

    static SBattleUILeagueRankItem* create();
    SBattleUILeagueRankItem();
    ~SBattleUILeagueRankItem() override;

    bool initLayout() override;
    void updateData() override;

    void setParent(SBattleUILeagueRankPage* page) { m_page = page; }
    void setDataInfo(const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& entry);
    const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP* getDataInfo() const { return m_data.get(); }
    void setIsMeFlag(bool isMe) { m_isMe = isMe; }
    bool getIsMeFlag() const { return m_isMe; }

private:
    engine::LabelTTF* m_place = nullptr;  // controls of the layout
    engine::Sprite* m_rankIcon = nullptr;
    SIconItem* m_portrait = nullptr;
    engine::LabelTTF* m_number = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_counters[3] = {};
    engine::LabelTTF* m_points = nullptr;
    SBattleUILeagueRankPage* m_page = nullptr;  // the owning page, not owned
    std::unique_ptr<MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP> m_data;
    bool m_isMe = false;
};
