// The square icon of a blueprint or ship part that a research needs
// ("ShipPartItem.xml"): "1/1" the item's picture, "1/2" the mask shown while
// the player owns too few fragments, "2/1" owned and "2/2" needed count
// (both right-anchored; their parent "2" is the count group), "3" the part
// marker. Layout element "ShipPartItem" (ShipPartItemFactory) reads the
// attributes "NumVisible" ("false" hides the counts), "TouchEnabled"
// ("false" turns touch off) and "HidePartIcon" ("true" hides the marker).
//
// Each update with an item starts one asynchronous load of its picture
// ("ImageFileName" of the Props table + ".png"; only a relative name
// without "..") and holds the item until the load completes, so a load that
// ends after the item's owner let it go touches a live item. Main thread.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ShipPartItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "ShipPartItem.xml";
    static const engine::Color3B kLackColor;    // (255, 0, 0)
    static const engine::Color3B kEnoughColor;  // (0, 255, 0)

    // Initialised, 70 x 70, autoreleased; null on failure. The argument is not used.
    static ShipPartItem* create(int priority);
    // A picture name the item may load: relative, without "..".
    static bool isSafeImageName(const std::string& name);

    ShipPartItem();
    ~ShipPartItem() override;

    // The button's initialisation, then 46 x 46.
    bool init() override;
    bool initLayout() override;
    void updateData() override;

    // A negative props id never meets the condition.
    void setInfo(int propsId, int needed);
    void setHideCurrentNumber(bool hide) { m_hideCurrentNumber = hide; }
    void ignoreCondition(bool ignore);
    void setPartIconVisible(bool visible);
    int getPropsId() const { return m_propsId; }
    int getNeededCount() const { return m_needed; }
    bool isConditonOk() const { return m_conditionOk; }
    const std::string& getImageName() const { return m_imageName; }

    void updatePartItemNumLab(int current, int needed);
    // False without a mask.
    bool updateConditionMask();
    void loadImageCallback(engine::Object* texture);

    engine::Sprite* getIcon() const { return m_icon; }
    engine::Sprite* getPartMarker() const { return m_partMarker; }
    engine::Node* getMask() const { return m_mask; }
    engine::LabelTTF* getCurrentLabel() const { return m_currentLabel; }
    engine::LabelTTF* getNeededLabel() const { return m_neededLabel; }

private:
    int m_propsId = -1;
    int m_needed = 0;
    bool m_conditionOk = false;
    bool m_hideCurrentNumber = false;
    std::string m_imageName;
    bool m_ignoreCondition = false;
    // Controls of the layout.
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_partMarker = nullptr;
    engine::Node* m_mask = nullptr;
    engine::LabelTTF* m_currentLabel = nullptr;
    engine::LabelTTF* m_neededLabel = nullptr;
};
