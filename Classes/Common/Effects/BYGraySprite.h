// A sprite drawn in shades of grey through a program of its own: grey =
// 0.299 red + 0.587 green + 0.114 blue of the texture sample, drawn opaque
// (the texture's alpha, the colour and the opacity do not reach the output).
// Every initialisation with a texture builds the program. Main thread.
#pragma once

#include <string>

#include "engine/Sprite.h"

class BYGraySprite : public engine::Sprite {
public:
    // The greyscale fragment source.
    static const char* const kGreyFragment;

    // Autoreleased; null when the image or the frame cannot be had.
    static BYGraySprite* create(const std::string& fileName);
    static BYGraySprite* createWithSpriteFrameName(const std::string& frameName);

    bool initWithTexture(engine::Texture* texture, const engine::Rect2& rect, bool rotated = false) override;
    using engine::Sprite::initWithTexture;
};
