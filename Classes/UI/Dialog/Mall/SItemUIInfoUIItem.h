// One cell of the item bag ("SItemUIInfoUIItem.xml", 124 x 124): one count
// of one bag entry, its count or its second count (the variant). "2" the
// item icon with the count and the selection frame, "6" the new-item mark.
//
// The object id is props id x 10000, plus 1 for the variant, so the count
// cell sorts before the second-count cell. Fragments (a props row naming a
// "UnionBluePrintID") can merge when the shown count reaches the second
// number of the blueprint's "BluePrintFragment"; other items can be used
// when the quick-buy rule says so. Main thread only.
#pragma once

#include "DataCtrl/PropsRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/SortedObject.h"

class SIconItem;

class SItemUIInfoUIItem : public SScale9ButtonItemBase, public engine::SortedObject {
public:
    static constexpr const char* kLayout = "SItemUIInfoUIItem.xml";
    static constexpr float kSize = 124.f;

    // Autoreleased cell; null when the init fails.
    static SItemUIInfoUIItem* create();

    void setInfo(const Props& record, bool variant);
    void setSelected(bool selected);

    int getType() const { return m_type; }
    bool isVariant() const { return m_variant; }
    bool isSelected() const { return m_selected; }
    bool canMerge() const { return m_canMerge; }
    bool canUse() const { return m_canUse; }
    int getFragmentsNeeded() const { return m_fragmentsNeeded; }
    int getShownCount() const { return m_shownCount; }
    int getPropsId() const { return m_record.propsId; }
    // The record's count of the cell's variant.
    int getCount() const { return m_variant ? m_record.count2 : m_record.count1; }
    // The bag's deletions change the count of the variant.
    void setCount(int count);
    const Props& getRecord() const { return m_record; }
    engine::Node* getNewMark() const { return m_newMark; }
    SIconItem* getIcon() const { return m_icon; }

    unsigned getObjectID() const override { return m_objectId; }
    void setObjectID(unsigned id) override { m_objectId = id; }

    bool initLayout() override;
    void updateData() override;

private:
    SItemUIInfoUIItem();
    ~SItemUIInfoUIItem() override;

    bool m_variant = false;
    Props m_record;
    int m_type = 0;
    bool m_canMerge = false;
    bool m_canUse = false;
    unsigned m_objectId = 0;
    int m_fragmentsNeeded = 0;
    int m_shownCount = 0;
    engine::Node* m_newMark = nullptr;  // controls of the layout
    SIconItem* m_icon = nullptr;
    bool m_selected = false;
};
