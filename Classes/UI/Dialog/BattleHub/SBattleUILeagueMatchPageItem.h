// One row of the league match page's ladder ("SBattleUILeagueMatchPageItem.xml",
// 350 x 105, sized from its content): "1/1" the place (tag + 1, a format
// with one integer), "2" the rank icon of the first three places (which
// hide the place's panel), "3" the portrait, "4" the name, "5" the points.
// The tag is the place from 0; -2 is the measuring row. Main thread only.
#pragma once

#include "DataCtrl/RankRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SIconItem;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SBattleUILeagueMatchPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleUILeagueMatchPageItem.xml";
    static constexpr float kWidth = 350.f;
    static constexpr float kHeight = 105.f;
    static constexpr int kSampleTag = -2;

    static SBattleUILeagueMatchPageItem* create();
    SBattleUILeagueMatchPageItem();
    ~SBattleUILeagueMatchPageItem() override;

    bool initLayout() override;
    void updateData() override;

    void setDataInfo(const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& entry);
    const MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& getDataInfo() const { return m_entry; }

private:
    engine::LabelTTF* m_place = nullptr;  // controls of the layout
    engine::Sprite* m_rankIcon = nullptr;
    SIconItem* m_head = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_points = nullptr;
    MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP m_entry;
};
