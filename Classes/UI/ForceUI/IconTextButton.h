// A display tile: an item icon in a blue frame with its count written below,
// on a button body that is an image or an empty area of a given size. Built
// with touch switched off. Children: the frame (scale-9 of
// "blue_icon_frame_01.png"), the icon and the count label ("Droid Sans" 18,
// colour (255, 234, 1)); a later init replaces all three. Main thread only.
#pragma once

#include "Common/Controls/SButton.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
}  // namespace engine

class IconTextButton : public SButton {
public:
    static constexpr const char* kFrameImage = "blue_icon_frame_01.png";
    static constexpr const char* kFont = "Droid Sans";
    static constexpr float kFontSize = 18.f;
    static constexpr float kFramePadding = 14.f;

    // Autoreleased, touch disabled; null when the base cannot be built.
    static IconTextButton* create(const char* icon, int count, const char* background);
    static IconTextButton* create(const char* icon, int count, int width, int height);

    bool initWithFrameName(const char* icon, int count, const char* background);
    bool initWithSize(const char* icon, int count, int width, int height);
    using SButton::init;
    // Without a background, width and height must both be 1 or more.
    bool init(const char* icon, int count, const char* background, int width, int height);
    // Places frame, icon and label; only when all three exist.
    void layout();

    engine::Scale9Sprite* getFrame() const { return m_frame; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getCountLabel() const { return m_count; }

    ~IconTextButton() override;

private:
    engine::Sprite* m_icon = nullptr;  // children of the button
    engine::LabelTTF* m_count = nullptr;
    engine::Scale9Sprite* m_frame = nullptr;
};
