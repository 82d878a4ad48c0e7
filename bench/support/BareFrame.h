// The bare reference of a drawing frame: n plain structs moved and faded (a
// move-to's and a fade-to's sums) and one plain draw record appended for
// each (pointers for the texts, the 4x4 matrix, the box, the colour, the
// blend) to a reserved vector; and the thread's CPU clock both sides read.
#pragma once

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace benchsupport {

inline double threadSeconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The reference's draw record: what a renderer reads, held plainly.
struct PlainRecord {
    const void* node;
    const char* kind;
    const std::string* texture;
    const std::string* name;
    std::array<float, 16> transform;
    float box[4];
    uint8_t color[4];
    int blend[2];
};

struct Plain {
    double elapsed = 0;
    double duration = 1e6;
    float startX = 0, startY = 0, endX = 1000, endY = 500;
    float x = 0, y = 0, w = 24, h = 24;
    float opStart = 255, opEnd = 0;
    uint8_t opacity = 255;
};

class BareFrame {
public:
    explicit BareFrame(size_t n) { resize(n); }
    // As many structs as a frame drew; the room is kept.
    void resize(size_t n) {
        m_items.resize(n);
        m_records.reserve(n);
    }
    size_t size() const { return m_items.size(); }
    const PlainRecord* data() const { return m_records.data(); }

    void frame(double dt) {
        m_records.clear();
        for (Plain& p : m_items) {
            p.elapsed += dt;
            const float t = static_cast<float>(std::min(1.0, p.elapsed / p.duration));
            p.x = p.startX + (p.endX - p.startX) * t;
            p.y = p.startY + (p.endY - p.startY) * t;
            const float o = p.opStart + (p.opEnd - p.opStart) * t;
            p.opacity = static_cast<uint8_t>(std::max(0.f, std::min(255.f, o)));
            PlainRecord& r = m_records.emplace_back();
            r.node = &p;
            r.kind = "sprite";
            r.texture = &m_texture;
            r.name = &m_name;
            r.transform = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, p.x, p.y, 0, 1};
            r.box[0] = p.x;
            r.box[1] = p.y;
            r.box[2] = p.w;
            r.box[3] = p.h;
            r.color[0] = r.color[1] = r.color[2] = 255;
            r.color[3] = p.opacity;
            r.blend[0] = 1;
            r.blend[1] = 0x0303;
        }
    }

private:
    std::vector<Plain> m_items;
    std::vector<PlainRecord> m_records;
    std::string m_texture = "UIImg/icons.png", m_name = "icon.png";
};

}  // namespace benchsupport
