// The "draws a texture" protocol: texture get and set. Type tests use
// dynamic_cast<TextureDrawing*>.
#pragma once

namespace engine {

class Texture;

class TextureDrawing {
public:
    virtual ~TextureDrawing() = default;
    virtual Texture* getTexture() const = 0;
    virtual void setTexture(Texture* texture) = 0;
};

}  // namespace engine
