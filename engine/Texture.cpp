/*
 * Builds texture records from a known pixel size or from an image, and reads that size out of PNG
 * and KTX headers. When the size comes from a file, readHeaderSize runs first and its results go
 * into the constructor. Pixels stay unread until getImage is called, which tries to decode at most
 * once per texture and keeps a reference that the destructor gives back.
 */
#include "engine/Texture.h"

#include <climits>
#include <cstring>

#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

Texture* Texture::create(const std::string& key, int pixelsWide, int pixelsHigh, float contentScale,
                         Kind kind) {
    Texture* t = new Texture(key, pixelsWide, pixelsHigh, contentScale, kind);
    t->autorelease();
    return t;
}

// Negative sizes become 0 and a scale not above 0 becomes 1, so getContentSize can divide by the
// scale without a check.
Texture::Texture(const std::string& key, int pixelsWide, int pixelsHigh, float contentScale, Kind kind)
    : m_key(key),
      m_pixelsWide(pixelsWide < 0 ? 0 : pixelsWide),
      m_pixelsHigh(pixelsHigh < 0 ? 0 : pixelsHigh),
      m_contentScale(contentScale > 0.f ? contentScale : 1.f),
      m_kind(kind),
      m_separateAlpha(kind == Kind::Ktx) {
    ENGINE_ASSERT(pixelsWide >= 0 && pixelsHigh >= 0, "Texture::Texture() negative size");
    ENGINE_ASSERT(contentScale > 0.f, "Texture::Texture() content scale must be positive");
}

Texture::~Texture() {
    if (m_image) m_image->release();
}

Texture* Texture::createWithImage(const std::string& key, Image* image, float contentScale) {
    if (!image) {
        Log::print("Texture::createWithImage() null image");
        return nullptr;
    }
    Texture* t = create(key, image->getWidth(), image->getHeight(), contentScale, Kind::Other);
    image->retain();
    t->m_image = image;
    t->m_decodeTried = true;
    return t;
}

Image* Texture::getImage() {
    if (m_image || m_decodeTried) return m_image;
    // Set before the attempt, so a failed decode or a kind other than PNG is remembered and later
    // calls return null without opening the file.
    m_decodeTried = true;
    if (m_kind != Kind::Png) return nullptr;
    Image* img = Image::createWithPngFile(m_key);
    if (!img) return nullptr;
    img->retain();
    m_image = img;
    return m_image;
}

namespace {
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
uint32_t le32(const unsigned char* p) {
    return (uint32_t(p[3]) << 24) | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[0]);
}
const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
const unsigned char kKtxIdentifier[12] = {0xAB, 'K', 'T', 'X', ' ', '1', '1', 0xBB, '\r', '\n', 0x1A, '\n'};
}  // namespace

bool Texture::readHeaderSize(const std::string& bytes, int& wide, int& high, Kind& kind) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    uint32_t w = 0, h = 0;
    // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of "IHDR", then
    // the big-endian width at 16 and height at 20. Bytes 00 00 01 00 read as 256.
    if (bytes.size() >= 24 && std::memcmp(p, kPngSignature, 8) == 0) {
        if (std::memcmp(p + 12, "IHDR", 4) != 0) return false;
        w = be32(p + 16);
        h = be32(p + 20);
        kind = Kind::Png;
    } else if (bytes.size() >= 44 && std::memcmp(p, kKtxIdentifier, 12) == 0) {
        uint32_t (*rd)(const unsigned char*) = nullptr;
        // The header holds 0x04030201 in its writer's byte order: bytes 01 02 03 04 pick le32, 04
        // 03 02 01 pick be32.
        if (le32(p + 12) == 0x04030201u)
            rd = le32;
        else if (be32(p + 12) == 0x04030201u)
            rd = be32;
        else
            return false;
        w = rd(p + 36);
        h = rd(p + 40);
        kind = Kind::Ktx;
    } else {
        return false;
    }
    if (w == 0 || h == 0 || w > static_cast<uint32_t>(INT_MAX) || h > static_cast<uint32_t>(INT_MAX))
        return false;
    wide = static_cast<int>(w);
    high = static_cast<int>(h);
    return true;
}

}  // namespace engine
