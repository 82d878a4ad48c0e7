/*
 * Turns a layout element's attributes into an ApronButton without ships, calling an optional
 * setter only when its attribute is present, so that the button's own default stands otherwise.
 */
#include "UI/ForceUI/ApronButtonFactory.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "UI/ForceUI/ApronButton.h"
#include "engine/Geometry.h"

namespace {

// A miss leaves `value` as it was, so the shared `v` below may still hold an earlier attribute's
// text; it is read only after a successful look-up.
bool lookUp(const AttributeMap& attributes, const char* name, std::string& value) {
    auto it = attributes.find(name);
    if (it == attributes.end()) return false;
    value = it->second;
    return true;
}

}  // namespace

engine::Node* ApronButtonFactory::createControl(int priority, AttributeMap& attributes) {
    std::string frame, down, v, w, h;
    lookUp(attributes, "FrameName", frame);
    if (!lookUp(attributes, "DownFrameName", down)) down = frame;
    ApronButton* button = ApronButton::create(frame.c_str(), down.c_str(), -1, -1, 0);
    if (!button) return nullptr;
    button->setPriority(priority);
    if (lookUp(attributes, "DownScale", v)) button->setDownScale(LayoutManager::GetFloat(v));
    // Both sides are needed; a lone TouchSizeX or TouchSizeY is ignored.
    if (lookUp(attributes, "TouchSizeX", w) && lookUp(attributes, "TouchSizeY", h))
        button->setCustomTouchSize(engine::Size2(LayoutManager::GetFloat(w),
                                                 LayoutManager::GetFloat(h)));
    if (lookUp(attributes, "FlipX", v) && v == "true") button->setFlipX(true);
    if (lookUp(attributes, "FlipY", v) && v == "true") button->setFlipY(true);
    if (lookUp(attributes, "CustomTouchRect", v)) button->setCustomTouchRect(engine::parseRect2(v));
    // Any text other than "true" disables the button, while a missing attribute leaves its state
    // alone.
    if (lookUp(attributes, "Enabled", v)) button->Enabled(v == "true");
    if (lookUp(attributes, "AudioEffect", v)) button->setAudioEffect(LayoutManager::GetInt(v));
    return button;
}
