// One distinct part of a ship model in the ship info dialog's radio list
// ("SSShipModuleItem.xml", 92 x 92): its icon ("1") and how many of the
// model's part slots hold it ("2", hidden below 1). The node tag is the part
// id; the selected look is the toggle state 1 ("icon_bg1_02.png").
// Main thread only.
#pragma once

#include <string>

#include "SourceCtrl/BaseXMLReader.h"
#include "UI/Dialog/SScale9ToggleButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SShipModuleItem : public SScale9ToggleButtonItemBase {
public:
    static constexpr const char* kLayout = "SSShipModuleItem.xml";
    static constexpr int kSize = 92;

    static SShipModuleItem* create();

    bool initLayout() override;
    void updateData() override;

    // The part's table row, shared with the static data.
    void setInfo(const PropertyMap* row) { m_row = row; }
    const PropertyMap* getInfo() const { return m_row; }
    void setCount(int count) { m_count = count; }
    int getCount() const { return m_count; }
    void setSelected(bool) {}

    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    engine::Sprite* getIcon() const { return m_icon; }
    void loadImageCallback(engine::Object* object);

private:
    SShipModuleItem();
    ~SShipModuleItem() override;

    const PropertyMap* m_row = nullptr;
    int m_count = 0;
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    std::string m_imageName;
    int m_pendingLoads = 0;
};
