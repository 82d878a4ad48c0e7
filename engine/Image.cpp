/*
 * Builds RGBA images from raw pixels or PNG data and gives bounds-checked access to single pixels.
 * The file loader reads the bytes and passes them to the data loader, which uses libpng's
 * simplified API: read the header, check the size, then decode straight into the image's buffer.
 * Failures are logged and return null.
 */
#include "engine/Image.h"

#include <png.h>

#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

Image::Image(int width, int height)
    : m_width(width),
      m_height(height),
      m_data(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0) {}

Image* Image::createWithPixels(int width, int height, const uint8_t* rgba) {
    // Sides above 16384 are refused too, which holds the pixel buffer to 16384 * 16384 * 4 bytes,
    // or 1 GiB.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::print("Image::createWithPixels() bad size %d x %d", width, height);
        return nullptr;
    }
    Image* img = new Image(width, height);
    if (rgba) std::memcpy(img->m_data.data(), rgba, img->m_data.size());
    img->autorelease();
    return img;
}

Image* Image::createWithPngFile(const std::string& name) {
    std::string bytes;
    if (!Files::get().read(name, bytes)) {
        Log::print("Image::createWithPngFile() missing file %s", name.c_str());
        return nullptr;
    }
    return createWithPngData(bytes);
}

Image* Image::createWithPngData(const std::string& bytes) {
    png_image png;
    // libpng requires the struct to be zeroed and its version set before reading begins.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        Log::print("Image::createWithPngData() not a PNG: %s", png.message);
        return nullptr;
    }
    // Set between the header read and the decode, so libpng converts whatever the file holds to
    // four 8-bit channels, matching the buffer's 4 bytes per pixel.
    png.format = PNG_FORMAT_RGBA;
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        Log::print("Image::createWithPngData() bad size %u x %u", png.width, png.height);
        // The header read leaves libpng state allocated, so leaving before the decode must free
        // it.
        png_image_free(&png);
        return nullptr;
    }
    Image* img = new Image(static_cast<int>(png.width), static_cast<int>(png.height));
    // A row stride of 0 means tightly packed rows, top row first.
    if (!png_image_finish_read(&png, nullptr, img->m_data.data(), 0, nullptr)) {
        Log::print("Image::createWithPngData() cannot decode: %s", png.message);
        png_image_free(&png);
        // Not autoreleased yet, so the reference from new has to be given up here.
        img->release();
        return nullptr;
    }
    img->autorelease();
    return img;
}

Color4B Image::pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    // In an image 4 pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p =
        &m_data[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p =
        &m_data[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

}  // namespace engine
