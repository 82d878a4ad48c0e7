/*
 * Gives up with null when the frame attribute is absent or no sprite can be made from it, so the
 * font size is applied only to a sprite that exists.
 */
#include "Common/Display/SIconNumberFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconNumber.h"
#include "engine/Log.h"

engine::Node* SIconNumberFactory::createControl(int, AttributeMap& attributes) {
    auto frame = attributes.find("FrameName");
    if (frame == attributes.end()) {
        engine::Log::print("SIconNumberFactory::createControl() no FrameName");
        return nullptr;
    }
    SIconNumber* number = SIconNumber::createWithFrameName(frame->second);
    if (number == nullptr) return nullptr;
    auto size = attributes.find("FontSize");
    if (size != attributes.end()) number->setFontSize(LayoutManager::GetInt(size->second));
    return number;
}
