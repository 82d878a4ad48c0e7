// One row of the ship choice list on "ShipChooseListItem.xml": the check
// mark ("0"), the model name ("1"), the ship image ("3", scale 1) and the
// count ("4"), at the fixed size 140 x 156 whatever it is given. The row's
// 64-bit button id is its model id (-1 for none), by which the list finds
// it; a row without a model is drawn grey and does not tap. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ShipChooseListItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ShipChooseListItem.xml";
    static constexpr float kWidth = 140.f;
    static constexpr float kHeight = 156.f;

    // Autoreleased; null when init fails.
    static ShipChooseListItem* create(int index, int64_t model, int body, int count);

    bool init() override;
    using engine::Node::setContentSize;
    // Always the fixed size.
    void setContentSize(const engine::Size2& size) override;

    void setValue(int64_t model, int body, int count, const char* name);
    void setShipNum(int count);
    void setChecked(bool checked);
    bool isChecked() const { return m_marked; }
    int64_t getShipModalID() const { return m_model; }
    int getShipBodyID() const { return m_body; }
    int getShipNum() const { return m_count; }
    const std::string& getName() const { return m_name; }
    // Enables the row and greys it, layout included, when off.
    void Enabled(bool on);

    bool initLayout() override;
    void updateData() override;

private:
    ShipChooseListItem();
    ~ShipChooseListItem() override;
    // The count text by the row's rule: empty unless model, body and count are all 0 or more.
    std::string countText() const;

    int64_t m_model = -1;
    int m_body = 0;
    int m_count = -1;
    std::string m_name;
    bool m_marked = false;
    engine::Node* m_check = nullptr;           // "0"
    engine::LabelTTF* m_nameLabel = nullptr;   // "1"
    engine::Sprite* m_image = nullptr;         // "3"
    engine::LabelTTF* m_countLabel = nullptr;  // "4"
};
