/*
 * Creates sliders for the layout loader and applies the range and start value from the element's
 * attributes.
 */
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"

void ArcSliderFactory::registerFactory() {
    LayoutManager::shareLayoutManager()->RegisterControlFactory(kElementName, new ArcSliderFactory());
}

engine::Node* ArcSliderFactory::createControl(int priority, AttributeMap& attributes) {
    ArcSlider* slider = ArcSlider::create(priority);
    if (!slider) return nullptr;
    std::string minimum;
    std::string maximum;
    if (LayoutManager::GetValue("MinValue", minimum, attributes, "") &&
        LayoutManager::GetValue("MaxVlaue", maximum, attributes, "")) {
        // Minimum first, since setMaxValue raises a lower maximum to it.
        slider->setMinValue(LayoutManager::GetInt(minimum));
        slider->setMaxValue(LayoutManager::GetInt(maximum));
    }
    std::string value;
    // Read last, so the value is clamped to the range just set and not to the default 0..100.
    if (LayoutManager::GetValue("DefValue", value, attributes, ""))
        slider->setValue(LayoutManager::GetInt(value), false);
    return slider;
}
