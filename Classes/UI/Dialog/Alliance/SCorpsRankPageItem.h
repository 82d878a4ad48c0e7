// One alliance of the ranking page (layout "SCorpsRankPageItem.xml", 260 x 61,
// then its layout's size): rank "2" or, for the top three, the icon "1"
// ("RankIcon_%d.png"), flag "3", name "4", join type "5", level "6" and
// members "7" (formats of the layout), ranking value "8/1", background "10"
// ("list_bg1.png" on the player's own alliance). A tap opens the alliance's
// information box. A row whose alliance id is -1 is a placeholder: at the
// first index of a page it asks the page for that page when drawn. A row
// tagged -2 is the measuring template. Main thread only.
#pragma once

#include "DataCtrl/ConsortiaRecords.h"
#include "UI/Dialog/Alliance/CorpsPagedList.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class SCorpsRankPage;
namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine

class SCorpsRankPageItem : public SScale9ButtonItemBase, public CorpsPagedRow {
public:
    static constexpr const char* kLayout = "SCorpsRankPageItem.xml";
    static constexpr float kWidth = 260.f;
    static constexpr float kHeight = 61.f;
    static constexpr int kTemplateTag = -2;
    static constexpr size_t kNameBytes = 32;

    static SCorpsRankPageItem* create();
    SCorpsRankPageItem();
    ~SCorpsRankPageItem() override;

    // Null makes the row a placeholder.
    void setInfo(const MSG_RESP_CONSORTIARANK_TEMP* entry);
    const MSG_RESP_CONSORTIARANK_TEMP& getInfo() const { return m_entry; }
    bool isPlaceholder() const { return m_entry.consortiaId == -1; }
    void setRequestPage(SCorpsRankPage* owner) { m_owner = owner; }
    void makePlaceholder() override;

    void buttonClick() override;
    bool initLayout() override;
    void updateData() override;

protected:
    SCorpsRankPageItem(const char* layout, bool ranked);

private:
    MSG_RESP_CONSORTIARANK_TEMP m_entry;
    bool m_ranked;                       // rank, rank icon and own background shown
    SCorpsRankPage* m_owner = nullptr;   // the page holding the list
    engine::LabelTTF* m_rank = nullptr;  // controls of the layout
    engine::Sprite* m_rankIcon = nullptr;
    engine::Sprite* m_flag = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_joinType = nullptr;
    engine::LabelTTF* m_level = nullptr;
    engine::LabelTTF* m_members = nullptr;
    engine::LabelTTF* m_value = nullptr;
    engine::Scale9Sprite* m_background = nullptr;
};
