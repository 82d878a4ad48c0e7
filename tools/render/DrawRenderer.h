// Draws one frame's draw records (engine::DrawRecorder) into a picture of the
// design window with a dimmed margin around it, so that what lies off the
// window shows where it is. One pixel per point; the window's bottom-left
// corner is at (margin, margin + height) of the picture.
//
// Records draw in their order (their z order). Sprites show their picture
// where the resource root holds it as a PNG, else their rectangle filled
// with a colour taken from the frame name, outlined, with the name in small
// text; the nine pieces of a nine-piece sprite draw as pieces of one such
// rectangle; the game's transparent "NullFrame.png" draws nothing. Labels
// draw their laid-out lines in DejaVu Sans at their size, colour and
// alignment (a line with a character DejaVu lacks, Chinese, in the face
// fontconfig finds for it); colour layers, draw nodes and progress bars draw
// their shapes. Scissor boxes and clipping nodes' stencils clip; records
// drawn into render targets or stencils are not shown themselves.
//
// It only reads records (and, for a label still alive, its alignment).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct DrawRecord;
class DrawRecordList;
class Node;
}

class DrawRenderer {
public:
    struct Options {
        float width = 960.f;  // the design window, points
        float height = 640.f;
        float margin = 160.f;  // dimmed margin on each side
    };

    DrawRenderer();
    explicit DrawRenderer(const Options& options);
    ~DrawRenderer();
    DrawRenderer(const DrawRenderer&) = delete;
    DrawRenderer& operator=(const DrawRenderer&) = delete;

    // Learns the frame names of a frame list whose frames lie on the texture
    // `textureKey` (sprites made from a frame record no name, only the
    // texture and its rectangle). False when the list cannot be read.
    bool addFrameList(const std::string& plist, const std::string& textureKey);

    // Clears the picture and draws the records into it.
    void draw(const engine::DrawRecordList& records);

    // Writes the picture as a PNG: to a temporary name beside `path`, then
    // renamed. False with the reason when the file cannot be written.
    bool writePng(const std::string& path, std::string* error) const;

    // The advances of the printable ASCII characters in the face labels draw
    // in, as multiples of the size: a rule for engine::TextMetrics, so that
    // what the layout measures is what the picture draws.
    static std::map<uint32_t, float> faceAdvances();
    // How far a line of text draws at the size, each letter in the face it draws in.
    static double drawnAdvance(const std::string& text, double size);

    // Each stencil draw of the records with the clipping node whose stencil
    // it draws; a stencil no clip of the records names is left out.
    static std::vector<std::pair<const engine::DrawRecord*, const engine::Node*>> stencilDraws(
        const engine::DrawRecordList& records);

    int pixelWidth() const;
    int pixelHeight() const;
    // The picture's pixel at a design point (y up from the window's bottom),
    // 0xAARRGGBB; 0 outside the picture.
    uint32_t pixelAt(float x, float y) const;
    // The picture's pixel at picture coordinates (y down).
    uint32_t pixel(int px, int py) const;

    // Pictures read from the resource root so far (cached by texture key).
    size_t picturesLoaded() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
