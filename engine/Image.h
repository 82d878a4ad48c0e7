// An RGBA image, 8 bits per channel, rows from top to bottom. From a PNG file
// (read through Files, decoded with libpng) or from raw pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Image : public Object {
public:
    // Autoreleased; null (one log line) when missing or not a decodable PNG.
    static Image* createWithPngFile(const std::string& name);
    static Image* createWithPngData(const std::string& bytes);
    // Autoreleased; `rgba` holds width x height x 4 bytes, top row first
    // (null: transparent black). Null when a side is not above 0.
    static Image* createWithPixels(int width, int height, const uint8_t* rgba);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    const std::vector<uint8_t>& getData() const { return m_data; }
    std::vector<uint8_t>& data() { return m_data; }
    // Outside the image: transparent black.
    Color4B pixelAt(int x, int y) const;
    // Outside the image: ignored.
    void setPixel(int x, int y, const Color4B& c);

private:
    Image(int width, int height);

    int m_width;
    int m_height;
    std::vector<uint8_t> m_data;
};

}  // namespace engine
