// One cell of the ship stock list ("SShipShipUIItem.xml", 278 x 192): a
// stocked model's name, count and picture, or, with the id -1, a "create
// ship" placeholder. Fills itself on its first draw inside the list's shown
// part. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SShipShipUIItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SShipShipUIItem.xml";
    static constexpr int kWidth = 278;
    static constexpr int kHeight = 192;
    static constexpr int kFirstRowMargin = 16;

    static SShipShipUIItem* create();

    bool initLayout() override;
    void updateData() override;

    bool isPlaceholder() const { return getID64() == -1; }
    // The hull kind of the model; -1 (not kept) when the model or its hull is unknown.
    int getType();

    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelTTF* getCountLabel() const { return m_count; }
    engine::Sprite* getPicture() const { return m_picture; }
    const std::string& getImageName() const { return m_imageName; }

    void loadImageCallback(engine::Object* object);

private:
    SShipShipUIItem();
    ~SShipShipUIItem() override;

    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_count = nullptr;
    engine::Sprite* m_picture = nullptr;
    std::string m_imageName;
    int m_kind = -1;
    int m_pendingLoads = 0;
};
