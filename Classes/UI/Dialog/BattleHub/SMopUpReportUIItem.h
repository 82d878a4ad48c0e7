// One reward cell of the instance mop-up report: a 124 x 124 list row with
// the reward's icon and count, the new-item marker, the selection frame and,
// except for plain resources (type 2), the info button. The report sorts
// and finds its rows by object id.
// Layout "SMopUpReportUIItem.xml": "2" the icon (SIconItem), "6" the
// new-item marker. Main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/PropsRecords.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/SortedObject.h"

class SIconItem;

class SMopUpReportUIItem : public SScale9ButtonItemBase, public engine::SortedObject {
public:
    static constexpr float kCellSize = 124.f;
    static constexpr int kTypeResource = 2;

    // Autoreleased; null when the button cannot be initialised.
    static SMopUpReportUIItem* create();

    bool initLayout() override;
    void updateData() override;

    // A negative type becomes the "PackID" of the item's props group row.
    void setInfo(int id, int count, int type);
    void setSelected(bool selected);
    bool getSelected() const { return m_selectedFlag; }
    int getType() const { return m_type; }
    int getID() const { return m_id; }
    int getCount() const { return m_count; }
    const Props& getItem() const { return m_item; }
    engine::Node* getMarker() const { return m_marker; }
    SIconItem* getIcon() const { return m_icon; }

    void setObjectID(unsigned id) override { m_objectId = id; }
    unsigned getObjectID() const override { return m_objectId; }

private:
    SMopUpReportUIItem();
    ~SMopUpReportUIItem() override = default;

    Props m_item;
    int32_t m_id = 0;
    int32_t m_type = 0;
    uint32_t m_objectId = 0;
    int32_t m_count = 0;
    engine::Node* m_marker = nullptr;  // layout nodes, owned by the layout
    SIconItem* m_icon = nullptr;
    bool m_selectedFlag = true;
};
