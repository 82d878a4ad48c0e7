// One row of the recycle page (kind 0) or the repair page (kind 1)
// ("SShipRecycleUIItem.xml", list width x 147): the model's name, picture,
// count ("15/4"), strength ("15/12") and mobility ("15/14"), an info button
// "15/2" and the action button "15/7" that opens the ship quantity box
// (recycle up to the home stock, repair up to the damaged ships). On a
// repair row the node tag is the low 32 bits of the model id while ships
// remain and -1 once all are repaired. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SShipRecycleUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SShipRecycleUIItem.xml";
    static constexpr int kRecycleRow = 0;
    static constexpr int kRepairRow = 1;
    static constexpr int kHeight = 147;

    static SShipRecycleUIItem* create(int rowKind);

    bool initLayout() override;
    void updateData() override;

    void setUIType(int rowKind) { m_rowKind = rowKind; }
    int getUIType() const { return m_rowKind; }
    void setType(int64_t modelId) { m_type = modelId; }
    int64_t getType() const { return m_type; }
    // The hull kind of the row's model; -1 (not kept) when the model or its hull is unknown.
    int64_t getKind();
    void setShipsNum(int ships) { m_ships = ships; }
    int getShipsNum() const { return m_ships; }

    void onMoreInfoClick(engine::Node* sender, void* data);
    void onRecycleClick(engine::Node* sender, void* data);
    void loadImageCallback(engine::Object* object);

    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelTTF* getCountLabel() const { return m_count; }
    engine::LabelTTF* getStrengthLabel() const { return m_strength; }
    engine::LabelTTF* getMobilityLabel() const { return m_mobility; }
    CMScale9Button* getInfoButton() const { return m_info; }
    CMScale9Button* getActionButton() const { return m_action; }

private:
    SShipRecycleUIItem();
    ~SShipRecycleUIItem() override;

    int m_rowKind = kRecycleRow;
    int64_t m_type = -1;
    int64_t m_kind = -1;
    int m_ships = 0;
    std::string m_imageName;
    int m_pendingLoads = 0;
    engine::LabelTTF* m_name = nullptr;
    CMScale9Button* m_info = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::LabelTTF* m_count = nullptr;
    CMScale9Button* m_action = nullptr;
    engine::LabelTTF* m_strength = nullptr;
    engine::LabelTTF* m_mobility = nullptr;
};
