// One ship hull of a loss list ("EmailReportLossItem.xml", 82 x 72): "1" the
// hull's picture ("ImageFile1" of its ShipBody row), "2" the ships lost in
// the short count form. The row keeps its own copy of the record.
//
// The tally sums the ship slots of fleet entries (losses above 0) by ship
// body id and appends one row per id, in ascending order, at scale 0.75 and
// 0.9 of its size. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "DataCtrl/ReportRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine
class SScale9ButtonList;

class EmailReportLossItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "EmailReportLossItem.xml";
    static constexpr float kWidth = 82.f;
    static constexpr float kHeight = 72.f;
    static constexpr float kTallyScale = 0.75f;
    static constexpr float kTallyShrink = 0.9f;

    // Autoreleased, holding a copy of `info` (zeros when null); null when
    // the base init fails.
    static EmailReportLossItem* create(const FightTotalLossShip* info);

    bool initLayout() override;
    void updateData() override;
    void setInfo(const FightTotalLossShip* info);
    const FightTotalLossShip& getInfo() const { return *m_info; }
    const std::string& getPicture() const { return m_picture; }

    // The losses of `count` entries (at most 30 read), one per body id, ascending.
    static std::vector<FightTotalLossShip> tally(const SHIPTEAMDIE_TEMP* entries, int count);
    // Appends the tally's rows to `list`.
    static void addTallyRows(SScale9ButtonList* list, const SHIPTEAMDIE_TEMP* entries, int count);

private:
    EmailReportLossItem();
    ~EmailReportLossItem() override;

    FightTotalLossShip* m_info;  // owned
    std::string m_picture;
    engine::Sprite* m_sprite = nullptr;  // of the layout
    engine::LabelTTF* m_label = nullptr;
};
