// A headless texture record: key (full path), pixel size, size in points
// (pixels / content scale factor), separate-alpha flag and filtering. No
// pixels are held. Sizes come from the file's PNG or KTX header, or from the
// size registry of TextureStore.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "engine/SharedString.h"

namespace engine {

class Image;

class Texture : public Object {
public:
    enum class Kind { Png, Ktx, Other };

    // Autoreleased. `contentScale` is the content scale factor of the moment.
    static Texture* create(const std::string& key, int pixelsWide, int pixelsHigh, float contentScale = 1.f,
                           Kind kind = Kind::Other);
    Texture(const std::string& key, int pixelsWide, int pixelsHigh, float contentScale, Kind kind);
    ~Texture() override;
    // Autoreleased; a texture holding the image's pixels (null image: null).
    static Texture* createWithImage(const std::string& key, Image* image, float contentScale = 1.f);

    // The pixels: the image it was made from, or for PNG textures the file
    // decoded on first request (null when there are none or decoding fails).
    Image* getImage();
    bool hasImage() const { return m_image != nullptr; }

    const std::string& getKey() const { return m_key.str(); }
    const SharedString& sharedKey() const { return m_key; }
    Kind getKind() const { return m_kind; }
    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size2 getContentSizeInPixels() const {
        return Size2(static_cast<float>(m_pixelsWide), static_cast<float>(m_pixelsHigh));
    }
    // Points: pixels / content scale factor.
    Size2 getContentSize() const { return getContentSizeInPixels() / m_contentScale; }
    float getContentScale() const { return m_contentScale; }

    // KTX textures come with a separate alpha texture, PNG ones do not.
    bool hasSeparateAlpha() const { return m_separateAlpha; }
    void setSeparateAlpha(bool on) { m_separateAlpha = on; }

    // Filtering, recorded only (default antialiased).
    void setAntiAliasTexParameters() { m_antialiased = true; }
    void setAliasTexParameters() { m_antialiased = false; }
    bool isAntialiased() const { return m_antialiased; }

    // Reads the pixel size from a PNG (IHDR) or KTX header; false when the
    // bytes are no such header or the size is zero.
    static bool readHeaderSize(const std::string& bytes, int& wide, int& high, Kind& kind);

private:
    SharedString m_key;
    int m_pixelsWide;
    int m_pixelsHigh;
    float m_contentScale;
    Kind m_kind;
    bool m_separateAlpha;
    bool m_antialiased = true;
    Image* m_image = nullptr;  // retained
    bool m_decodeTried = false;
};

}  // namespace engine
