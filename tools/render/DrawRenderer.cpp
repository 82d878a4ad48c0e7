/*
 * Paints a recorded frame, a list of engine draw records, into an in-memory cairo image and gives
 * it back as a PNG or as single pixels. draw() first gathers the stencil shapes of the frame's
 * clipping nodes, then passes the records in list order to Impl::record, which clips each one and
 * picks a painter by its kind. Pictures found on disk are drawn as they are; other sprites become
 * coloured, often named rectangles. The surface, the picture cache and the frame names live in
 * Impl and last across draws, so frame lists have to be added before the draw that should use
 * their names. World space has y up and the image y down, and a margin surrounds the window on all
 * sides.
 */
#include "DrawRenderer.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "engine/ClippingNode.h"
#include "engine/DrawRecord.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/ObjectDict.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "engine/TextValue.h"

namespace {

// One family name serves the coverage check, the measured advances and the drawing. Changing it in
// one of these places alone would make measured and drawn widths disagree.
constexpr const char* kFont = "DejaVu Sans";
constexpr double kNameSize = 9.0;  // the frame name on a stand-in rectangle

// Channels run from 0 to 1, the range cairo takes.
struct Rgb {
    double r, g, b;
};

// The state of a toggle's face "<prefix>_NN.png" (1 for "_01"), else 0.
int stateOf(const std::string& name, std::string& prefix) {
    static const std::string kTail = ".png";
    const size_t n = name.size();
    // The 4 beyond the tail is one prefix character plus "_NN", so a bare "_01.png" (7 characters)
    // is refused and the indexing below stays inside the string.
    if (n < kTail.size() + 4 || name.compare(n - kTail.size(), kTail.size(), kTail) != 0) return 0;
    // For "tab_01.png", n is 10 and at is 10 - 4 - 3 = 3, the underscore; the prefix becomes "tab"
    // and the result 1. "_00" gives 0, which the caller reads as no state even though prefix was
    // filled.
    const size_t at = n - kTail.size() - 3;
    if (name[at] != '_' || !std::isdigit(static_cast<unsigned char>(name[at + 1])) ||
        !std::isdigit(static_cast<unsigned char>(name[at + 2])))
        return 0;
    prefix = name.substr(0, at);
    return (name[at + 1] - '0') * 10 + (name[at + 2] - '0');
}

// A steady colour for a name: its hash picks the hue. The faces of one
// toggle ("tab_01.png", "tab_02.png") share their prefix's hue, the resting
// face "_01" dark and the others bright, as a tab row's art marks its
// selected tab.
Rgb colourOf(const std::string& name) {
    // A disabled control's art ("btn_gray.png", "..._disable.png") reads grey.
    std::string lower(name);
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // Tested before the state, so a disabled face with a "_01" or "_02" ending is grey too. The
    // words match anywhere in the lowered name.
    for (const char* word : {"gray", "grey", "disable"})
        if (lower.find(word) != std::string::npos) return {0.42, 0.42, 0.42};
    std::string prefix;
    const int state = stateOf(name, prefix);
    const std::string& key = state > 0 ? prefix : name;
    // FNV-1a over the bytes. Unlike std::hash, its result does not depend on the standard library,
    // so a name keeps its colour from run to run and machine to machine.
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    // The hue falls in [0, 6), one unit per sector of the colour wheel. Saturation and value take
    // other bits of the same hash, giving 0.45 to 0.64 and 0.62 to 0.86.
    const double hue = static_cast<double>(h % 360u) / 60.0;
    double s = 0.45 + static_cast<double>((h >> 9) % 20u) / 100.0;
    double v = 0.62 + static_cast<double>((h >> 17) % 25u) / 100.0;
    if (state > 0) {
        s = 0.55;
        v = state == 1 ? 0.38 : 0.74;
    }
    // HSV to RGB. A hash with h % 360 = 210 has hue 3.5, so x is half of c and case 3 applies. For
    // a resting face c = 0.38 * 0.55 = 0.209 and m = 0.171, so its channels lie between 0.171 and
    // 0.38.
    const double c = v * s;
    const double x = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
    Rgb out{0, 0, 0};
    switch (static_cast<int>(hue)) {
        case 0:
            out = {c, x, 0};
            break;
        case 1:
            out = {x, c, 0};
            break;
        case 2:
            out = {0, c, x};
            break;
        case 3:
            out = {0, x, c};
            break;
        case 4:
            out = {x, 0, c};
            break;
        // Sector 5, since the hue stays below 6.
        default:
            out = {c, 0, x};
            break;
    }
    const double m = v - c;
    return {out.r + m, out.g + m, out.b + m};
}

// y grows downwards here: y0 is the top edge, y1 the bottom one. An inverted box counts as empty,
// like one of zero width or height.
struct Box {
    double x0, y0, x1, y1;  // device pixels
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

bool isKind(const engine::DrawRecord& r, const char* kind) {
    return r.kind == kind;
}

}  // namespace

// The faces a text line draws in: DejaVu Sans, and for each character DejaVu
// lacks the face fontconfig finds for it (WenQuanYi Zen Hei for Chinese when
// installed).
class FaceChooser {
public:
    FaceChooser() {
        FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(kFont));
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result;
        // fontconfig answers with its best match even when the family is not installed, so m_base
        // then describes the substitute.
        FcPattern* got = FcFontMatch(nullptr, want, &result);
        FcCharSet* chars = nullptr;
        // The character set read here belongs to the pattern. FcCharSetCopy takes a reference of
        // its own, which keeps m_base valid after the pattern is destroyed below. On failure
        // m_base stays null, and runsOf then puts the whole line in kFont.
        if (got != nullptr && FcPatternGetCharSet(got, FC_CHARSET, 0, &chars) == FcResultMatch)
            m_base = FcCharSetCopy(chars);
        if (got != nullptr) FcPatternDestroy(got);
        FcPatternDestroy(want);
    }
    ~FaceChooser() {
        if (m_base != nullptr) FcCharSetDestroy(m_base);
    }
    // m_base is released in the destructor, so a copied chooser would release the same reference
    // twice.
    FaceChooser(const FaceChooser&) = delete;
    FaceChooser& operator=(const FaceChooser&) = delete;

    // The line cut where its face changes: ASCII in DejaVu Sans, whose
    // advances the layout measured; in a line holding a character DejaVu
    // lacks, the other characters in the face found for the first of them.
    std::vector<std::pair<std::string, std::string>> runsOf(const std::string& text) {
        // The first pass looks for the first character the base face lacks; one such character
        // decides the face of all non-ASCII text in the line. If "é" is covered and "中" is not,
        // "Lv é中" becomes "Lv " in kFont and "é中" in the found face, while "Lv é" alone stays a
        // single kFont run.
        const char* other = kFont;
        const FcChar8* p = reinterpret_cast<const FcChar8*>(text.data());
        int left = static_cast<int>(text.size());
        while (m_base != nullptr && left > 0) {
            FcChar32 c = 0;
            const int n = FcUtf8ToUcs4(p, &c, left);
            if (n <= 0) break;
            p += n;
            left -= n;
            if (c >= 0x80 && !FcCharSetHasChar(m_base, c)) {
                // The pointer stays good because familyFor returns a string held in a std::map,
                // whose elements do not move when others are added.
                other = familyFor(c).c_str();
                break;
            }
        }
        std::vector<std::pair<std::string, std::string>> runs;
        p = reinterpret_cast<const FcChar8*>(text.data());
        left = static_cast<int>(text.size());
        // The second pass cuts the text. Neighbouring characters of the same face are joined, so
        // the runs put end to end give back the input byte for byte; empty text gives no runs.
        while (left > 0) {
            FcChar32 c = 0;
            int n = FcUtf8ToUcs4(p, &c, left);
            const char* face = kFont;
            // Taking all remaining bytes also ends the loop, which would otherwise stand still on
            // a malformed sequence.
            if (n <= 0)
                n = left;  // not UTF-8: the rest drawn as it is
            else if (c >= 0x80)
                face = other;
            const std::string piece(reinterpret_cast<const char*>(p), static_cast<size_t>(n));
            if (!runs.empty() && runs.back().first == face)
                runs.back().second += piece;
            else
                runs.emplace_back(face, piece);
            p += n;
            left -= n;
        }
        return runs;
    }

private:
    // Finds a family holding c and remembers it, as sorting the installed fonts for each line
    // would be slow. When no font has the character the answer is kFont, and that is remembered as
    // well.
    const std::string& familyFor(FcChar32 c) {
        auto it = m_families.find(c);
        if (it != m_families.end()) return it->second;
        std::string family = kFont;
        FcPattern* want = FcPatternCreate();
        FcCharSet* needed = FcCharSetCreate();
        FcCharSetAddChar(needed, c);
        FcPatternAddCharSet(want, FC_CHARSET, needed);
        FcPatternAddString(want, FC_LANG, reinterpret_cast<const FcChar8*>(c >= 0x2e80 ? "zh-cn" : "en"));
        FcConfigSubstitute(nullptr, want, FcMatchPattern);
        FcDefaultSubstitute(want);
        FcResult result;
        // The list is ordered by closeness to the whole pattern, where language and defaults count
        // too, so its first font may still lack the character. The loop therefore tests each
        // font's own coverage.
        FcFontSet* fonts = FcFontSort(nullptr, want, FcFalse, nullptr, &result);
        for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
            FcCharSet* has = nullptr;
            FcChar8* name = nullptr;
            if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) == FcResultMatch &&
                FcCharSetHasChar(has, c) &&
                FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch) {
                // Copied into a std::string now, because the name points into the font set that is
                // destroyed below.
                family = reinterpret_cast<const char*>(name);
                break;
            }
        }
        if (fonts != nullptr) FcFontSetDestroy(fonts);
        FcCharSetDestroy(needed);
        FcPatternDestroy(want);
        return m_families.emplace(c, family).first->second;
    }

    FcCharSet* m_base = nullptr;                 // DejaVu Sans' characters
    std::map<FcChar32, std::string> m_families;  // by character DejaVu lacks
};

struct DrawRenderer::Impl {
    Options options;
    FaceChooser faces;
    cairo_surface_t* surface = nullptr;
    // Null is also kept for keys that are not ".png" and for files cairo could not read, so a
    // failed lookup is not repeated. The map owns its surfaces; picture() hands out borrowed
    // pointers.
    std::map<std::string, cairo_surface_t*> pictures;  // by texture key; null: none on disk
    size_t loaded = 0;

    // Frame names by texture and rectangle.
    std::map<std::string, std::string> frameNames;

    // Coordinates are rounded so that a rectangle that went through float arithmetic still meets
    // the one parsed from a frame list: a width of 63.98 and one of 64 both give "64". The texture
    // part is compared as plain text, so both sides must spell the key alike.
    static std::string frameKey(const std::string& texture, const engine::Rect2& r) {
        return texture + "|" + std::to_string(std::lround(r.origin.x)) + "," +
               std::to_string(std::lround(r.origin.y)) + "," + std::to_string(std::lround(r.size.width)) +
               "," + std::to_string(std::lround(r.size.height));
    }
    // Prefers the name in the record, then the one a frame list gives for this texture rectangle,
    // then the texture key, which gives all unlisted parts of one texture the same colour.
    std::string nameOf(const engine::DrawRecord& r) const {
        if (!r.name.empty()) return r.name;
        auto it = frameNames.find(frameKey(r.texture, r.textureRect));
        return it != frameNames.end() ? it->second : r.texture;
    }

    // Stencil areas of the clipping nodes of this frame, in device pixels.
    std::map<const engine::Node*, Box> stencils;
    // The stencils' filled shapes (a polygon's corners, or a picture's box),
    // in device pixels: what a clipping node lets through, which for a
    // slanted stencil (the close-up's two halves) is less than its box.
    std::map<const engine::Node*, std::vector<std::vector<std::pair<double, double>>>> stencilShapes;

    ~Impl() {
        for (auto& p : pictures)
            if (p.second) cairo_surface_destroy(p.second);
        if (surface) cairo_surface_destroy(surface);
    }

    // The margin counts twice, once per side: a 960 wide window with a margin of 40 makes a 1040
    // pixel image.
    int width() const { return static_cast<int>(std::lround(options.width + 2 * options.margin)); }
    int height() const { return static_cast<int>(std::lround(options.height + 2 * options.margin)); }

    // World point to device pixel.
    double dx(double x) const { return options.margin + x; }
    // With height 640 and margin 40, world y 640 lands on device 40 and world y 0 on 680.
    double dy(double y) const { return options.margin + options.height - y; }

    // Maps node space straight to device pixels, replacing the current matrix instead of adding to
    // it. The transform is column-major: m[0], m[1] are the node's x axis, m[4], m[5] its y axis
    // and m[12], m[13] its origin. The y parts are negated because dy() turns the axis over, so
    // callers go on drawing with y up.
    void nodeMatrix(cairo_t* cr, const engine::DrawRecord& r) const {
        const auto& m = r.transform;
        cairo_matrix_t mat;
        cairo_matrix_init(&mat, m[0], -m[1], m[4], -m[5], dx(m[12]), dy(m[13]));
        cairo_set_matrix(cr, &mat);
    }

    // A node scaled to nothing draws nothing (and cairo takes no such matrix).
    static bool drawable(const engine::DrawRecord& r) {
        const auto& m = r.transform;
        const double det = static_cast<double>(m[0]) * m[5] - static_cast<double>(m[1]) * m[4];
        return std::isfinite(det) && std::fabs(det) > 1e-9 && std::isfinite(m[12]) && std::isfinite(m[13]);
    }

    Box worldToDevice(const engine::Rect2& r) const {
        // The edges swap with the axis: the world's greatest y becomes the top, y0.
        return {dx(r.getMinX()), dy(r.getMaxY()), dx(r.getMaxX()), dy(r.getMinY())};
    }

    cairo_surface_t* picture(const std::string& key) {
        if (key.empty()) return nullptr;
        auto it = pictures.find(key);
        if (it != pictures.end()) return it->second;
        cairo_surface_t* s = nullptr;
        const size_t dot = key.rfind('.');
        if (dot != std::string::npos && key.substr(dot) == ".png") {
            engine::Files& files = engine::Files::get();
            if (files.exists(key)) {
                const std::string path = files.fullPath(key);
                // cairo reports a failed load through the surface's status, not through a null
                // pointer, so the status decides and the error surface is dropped.
                s = cairo_image_surface_create_from_png(path.c_str());
                if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
                    cairo_surface_destroy(s);
                    s = nullptr;
                } else {
                    ++loaded;
                }
            }
        }
        pictures[key] = s;
        return s;
    }

    // The size in the node's own units, before its transform, which is what painting under
    // nodeMatrix needs.
    engine::Size2 contentOf(const engine::DrawRecord& r) const {
        if (const engine::Node* n = r.node.get()) return n->getContentSize();
        // Without the node: the world box through the matrix's scale.
        const auto& m = r.transform;
        // The length of each transformed axis is the scale along it: a world box 200 wide under an
        // x scale of 2 gives a content width of 100. A zero scale leaves the box size undivided.
        const double sx = std::hypot(m[0], m[1]);
        const double sy = std::hypot(m[4], m[5]);
        return engine::Size2(
            static_cast<float>(sx > 0 ? r.worldBox.size.width / sx : r.worldBox.size.width),
            static_cast<float>(sy > 0 ? r.worldBox.size.height / sy : r.worldBox.size.height));
    }

    // Has to run before any record is painted, since applyClip only looks its results up. One
    // clipping node may have several stencil draws: each adds a shape, and the node's box grows to
    // hold them all.
    void collectStencils(const engine::DrawRecordList& records) {
        stencils.clear();
        stencilShapes.clear();
        for (const auto& [record, owner] : DrawRenderer::stencilDraws(records)) {
            const engine::DrawRecord& r = *record;
            Box b;
            std::vector<std::pair<double, double>> shape;
            if (!r.points.empty()) {
                // Starts inside out, so the first point sets all four edges.
                b = {1e9, 1e9, -1e9, -1e9};
                for (const engine::Vec2& p : r.points) {
                    b.x0 = std::min(b.x0, dx(p.x));
                    b.x1 = std::max(b.x1, dx(p.x));
                    b.y0 = std::min(b.y0, dy(p.y));
                    b.y1 = std::max(b.y1, dy(p.y));
                    shape.push_back({dx(p.x), dy(p.y)});
                }
            } else {
                b = worldToDevice(r.worldBox);
            }
            // Fewer than three corners (a line) cover nothing of their own: the box stands for them.
            if (shape.size() < 3) shape = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
            stencilShapes[owner].push_back(std::move(shape));
            auto it = stencils.find(owner);
            if (it == stencils.end()) {
                stencils[owner] = b;
            } else {
                Box& u = it->second;
                u = {std::min(u.x0, b.x0), std::min(u.y0, b.y0), std::max(u.x1, b.x1), std::max(u.y1, b.y1)};
            }
        }
    }

    // Scissor and clipping nodes, in device space. False: nothing shows.
    bool applyClip(cairo_t* cr, const engine::DrawRecord& r) const {
        cairo_identity_matrix(cr);
        if (r.scissor.enabled) {
            const engine::Stage& stage = engine::Stage::get();
            const double sx = stage.viewScaleX() > 0 ? stage.viewScaleX() : 1.0;
            const double sy = stage.viewScaleY() > 0 ? stage.viewScaleY() : 1.0;
            const engine::Rect2 vp = stage.viewport();
            // The scissor box is in view pixels. Taking off the viewport's origin and dividing by
            // the view scale gives world units: x 200 with the viewport at 100 and a scale of 2 is
            // world x 50. A scale that is not positive counts as 1.
            const double x = (r.scissor.box.x - vp.origin.x) / sx;
            const double y = (r.scissor.box.y - vp.origin.y) / sy;
            const double w = r.scissor.box.width / sx;
            const double h = r.scissor.box.height / sy;
            if (w <= 0 || h <= 0) return false;
            // The scissor's y is its lower edge, while cairo wants the upper one, hence y + h.
            cairo_rectangle(cr, dx(x), dy(y + h), w, h);
            cairo_clip(cr);
        }
        for (const engine::DrawClip& c : r.clips) {
            if (c.inverted) continue;
            const engine::Node* n = c.node.get();
            if (n == nullptr) continue;
            auto it = stencils.find(n);
            if (it == stencils.end()) continue;
            const Box& b = it->second;
            if (b.empty()) return false;
            auto shapes = stencilShapes.find(n);
            if (shapes == stencilShapes.end() || shapes->second.empty()) {
                cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
            } else {
                // Points are already device pixels, which is why the identity matrix set at the
                // top has to be in force here.
                cairo_new_path(cr);
                for (const auto& shape : shapes->second) {
                    cairo_move_to(cr, shape[0].first, shape[0].second);
                    for (size_t i = 1; i < shape.size(); ++i) cairo_line_to(cr, shape[i].first, shape[i].second);
                    cairo_close_path(cr);
                }
                // Overlapping shapes add up, whichever way each one turns.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            }
            cairo_clip(cr);
        }
        return true;
    }

    static void setColour(cairo_t* cr, const Rgb& c, const engine::Color4B& tint, double alpha) {
        cairo_set_source_rgba(cr, c.r * tint.r / 255.0, c.g * tint.g / 255.0, c.b * tint.b / 255.0,
                              alpha * tint.a / 255.0);
    }

    // A backdrop as wide and tall as the window stands in for a full-screen
    // picture: drawn opaque, as such art is, so nothing under it shows.
    bool coversWindow(const engine::Rect2& world) const {
        // Half a unit of slack at each edge absorbs rounding in the world box.
        return world.getMinX() <= 0.5 && world.getMinY() <= 0.5 && world.getMaxX() >= options.width - 0.5 &&
               world.getMaxY() >= options.height - 0.5;
    }

    // A rectangle in node space standing in for a picture: filled, outlined,
    // named.
    void standIn(cairo_t* cr, const engine::DrawRecord& r, const std::string& name, double w, double h,
                 bool outline, bool named) {
        const Rgb c = colourOf(name);
        nodeMatrix(cr, r);
        cairo_rectangle(cr, 0, 0, w, h);
        setColour(cr, c, r.color, coversWindow(r.worldBox) ? 1.0 : 0.9);
        cairo_fill(cr);
        if (outline) {
            // Stroked without the node's matrix, which would scale the line width as well. The
            // half pixel inset puts the line on whole pixels: a box from 10 to 50 is stroked from
            // 10.5 to 49.5 and stays a sharp single pixel inside the box.
            cairo_identity_matrix(cr);
            const Box b = worldToDevice(r.worldBox);
            cairo_rectangle(cr, b.x0 + 0.5, b.y0 + 0.5, std::max(0.0, b.x1 - b.x0 - 1),
                            std::max(0.0, b.y1 - b.y0 - 1));
            setColour(cr, {c.r * 0.45, c.g * 0.45, c.b * 0.45}, r.color, 1.0);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
        if (named && !name.empty()) nameIn(cr, worldToDevice(r.worldBox), name, r.color.a / 255.0);
    }

    void nameIn(cairo_t* cr, const Box& b, const std::string& name, double alpha) const {
        // Below 16 pixels wide or 11 high no readable name fits.
        if (b.x1 - b.x0 < 16 || b.y1 - b.y0 < kNameSize + 2) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        // Clipped to the box so that a long name does not run over its neighbours; the save and
        // restore around it lift this clip again for whatever the record draws next.
        cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
        cairo_clip(cr);
        cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, kNameSize);
        cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.8 * alpha);
        cairo_move_to(cr, b.x0 + 2, b.y0 + kNameSize + 1);
        cairo_show_text(cr, name.c_str());
        cairo_restore(cr);
    }

    // The game's transparent frame (text-field backgrounds, effect sprites
    // before their first picture, whole-icon buttons): it shows nothing.
    static constexpr const char* kEmptyFrame = "NullFrame.png";

    // The first piece of a nine-piece sprite cut from the transparent frame.
    static bool isEmptyFrame(const engine::Sprite* piece) {
        // Only texture and origin are compared, as a corner piece is smaller than the whole frame.
        // Without such a frame in the store nothing counts as empty.
        const engine::SpriteFrame* none = engine::FrameStore::get().frameByName(kEmptyFrame);
        return none != nullptr && piece->getTexture() == none->getTexture() &&
               piece->getTextureRect().origin.x == none->getRect().origin.x &&
               piece->getTextureRect().origin.y == none->getRect().origin.y;
    }

    void sprite(cairo_t* cr, const engine::DrawRecord& r) {
        const engine::Size2 size = contentOf(r);
        const double w = size.width, h = size.height;
        if (w <= 0 || h <= 0) return;
        if (nameOf(r) == kEmptyFrame) return;
        if (cairo_surface_t* pic = picture(r.texture)) {
            // A texture rectangle without a size means the whole picture.
            const double tw =
                r.textureRect.size.width > 0 ? r.textureRect.size.width : cairo_image_surface_get_width(pic);
            const double th = r.textureRect.size.height > 0 ? r.textureRect.size.height
                                                            : cairo_image_surface_get_height(pic);
            nodeMatrix(cr, r);
            // The paint below covers the full clip area, so without this clip the neighbouring
            // frames of a shared texture would show around the sprite.
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            // Node space is y up, the picture y down.
            cairo_translate(cr, r.flipX ? w : 0, r.flipY ? 0 : h);
            cairo_scale(cr, (r.flipX ? -w : w) / tw, (r.flipY ? h : -h) / th);
            cairo_translate(cr, -r.textureRect.origin.x, -r.textureRect.origin.y);
            cairo_set_source_surface(cr, pic, 0, 0);
            cairo_paint_with_alpha(cr, r.color.a / 255.0);
            return;
        }
        // A piece of a nine-piece sprite: the sprite's colour, no outline of its own.
        const engine::Node* n = r.node.get();
        // The pieces sit two levels below the nine-piece sprite, with their batch between them.
        const engine::Node* owner = n && n->getParent() ? n->getParent()->getParent() : nullptr;
        if (r.batched && r.name.empty()) {
            if (auto* nine = dynamic_cast<const engine::Scale9Sprite*>(owner)) {
                const std::vector<engine::Sprite*>& pieces = nine->pieces();
                // Stretched, the transparent frame still shows nothing (a
                // whole-icon button drawn over its icon).
                if (!pieces.empty() && isEmptyFrame(pieces.front())) return;
                std::string key = r.texture;
                if (!pieces.empty()) {
                    // The sprite's frame by its name when the frame lists know it
                    // (its top-left piece starts at the frame's origin), so a
                    // toggle's nine-piece faces take their state's colour.
                    const engine::Vec2 origin = pieces.front()->getTextureRect().origin;
                    const engine::Size2 whole = nine->getOriginalSize();
                    auto it = frameNames.find(
                        frameKey(r.texture, engine::Rect2(origin.x, origin.y, whole.width, whole.height)));
                    if (it != frameNames.end())
                        key = it->second;
                    else
                        key += "#" + std::to_string(static_cast<int>(origin.x)) + "," +
                               std::to_string(static_cast<int>(origin.y));
                }
                standIn(cr, r, key, w, h, false, false);
                // Tied to the last piece in the list, so the whole sprite gets one outline instead
                // of one for each piece.
                if (!pieces.empty() && pieces.back() == n) outlineNode(cr, owner, colourOf(key), r.color);
                return;
            }
        }
        standIn(cr, r, nameOf(r), w, h, true, true);
    }

    // The outline of a node's content rectangle in world space.
    void outlineNode(cairo_t* cr, const engine::Node* node, const Rgb& c, const engine::Color4B& tint) const {
        const engine::Size2 s = node->getContentSize();
        const engine::Vec2 p[4] = {node->convertToWorldSpace(engine::Vec2(0, 0)),
                                   node->convertToWorldSpace(engine::Vec2(s.width, 0)),
                                   node->convertToWorldSpace(engine::Vec2(s.width, s.height)),
                                   node->convertToWorldSpace(engine::Vec2(0, s.height))};
        cairo_identity_matrix(cr);
        cairo_move_to(cr, dx(p[0].x), dy(p[0].y));
        for (int i = 1; i < 4; ++i) cairo_line_to(cr, dx(p[i].x), dy(p[i].y));
        cairo_close_path(cr);
        setColour(cr, {c.r * 0.45, c.g * 0.45, c.b * 0.45}, tint, 1.0);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }

    // Draws in three steps per line: cut it into runs by face, measure them, then place them end
    // to end. Characters come from the record's laid-out lines, or from its name when there are
    // none.
    void text(cairo_t* cr, const engine::DrawRecord& r) {
        std::vector<engine::TextMetrics::Line> lines = r.lines;
        if (lines.empty() && !r.name.empty()) {
            size_t start = 0;
            // The <= keeps a trailing empty line: "a\n" gives "a" and "". Empty lines are skipped
            // when drawing but still take their index, so the lines after them keep their height.
            while (start <= r.name.size()) {
                const size_t nl = r.name.find('\n', start);
                engine::TextMetrics::Line line;
                line.text = r.name.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
                lines.push_back(line);
                if (nl == std::string::npos) break;
                start = nl + 1;
            }
        }
        if (lines.empty()) return;
        const engine::Size2 box = contentOf(r);
        double size = r.fontSize;
        // Without a font size the box is shared out evenly: 40 high with two lines gives size 20
        // and line height 20.
        if (size <= 0) size = lines.empty() ? 0 : box.height / static_cast<double>(lines.size());
        if (size <= 0) return;
        const double lineHeight =
            r.fontSize > 0 ? engine::TextMetrics::lineHeight(r.font, r.fontSize) : box.height / lines.size();
        std::vector<engine::Vec2> origins;
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(r.node.get())) origins = label->lineOrigins();
        cairo_set_source_rgba(cr, r.color.r / 255.0, r.color.g / 255.0, r.color.b / 255.0, r.color.a / 255.0);
        for (size_t i = 0; i < lines.size(); ++i) {
            const std::string& t = lines[i].text;
            if (t.empty()) continue;
            const std::vector<std::pair<std::string, std::string>> runs = faces.runsOf(t);
            cairo_set_font_size(cr, size);
            std::vector<double> advances;
            double advance = 0;
            for (const auto& run : runs) {
                cairo_select_font_face(cr, run.first.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
                cairo_text_extents_t ext;
                cairo_text_extents(cr, run.second.c_str(), &ext);
                advances.push_back(ext.x_advance);
                advance += ext.x_advance;
            }
            const double ox = i < origins.size() ? origins[i].x : 0.0;
            const double oy =
                i < origins.size() ? origins[i].y : box.height - static_cast<double>(i + 1) * lineHeight;
            // Set afresh for each line, otherwise the shift, mirroring and narrowing of the line
            // before would pile up.
            nodeMatrix(cr, r);
            // Raises the baseline above the line's origin to leave room for descenders: 4.4 units
            // at size 20. The mirroring that follows keeps the glyphs upright, as node space has y
            // up.
            cairo_translate(cr, ox, oy + size * 0.22);
            cairo_scale(cr, 1, -1);
            // The engine's metrics laid the line out: a wider face is narrowed to its width.
            const double want = lines[i].width;
            // Drawn 125 wide where the layout measured 100, a line is squeezed to 0.8. Up to 2%
            // excess is let through, and a narrower line is not stretched. The scale comes after
            // the shift, so the left edge stays in place.
            if (want > 0 && advance > want * 1.02) cairo_scale(cr, want / advance, 1);
            double x = 0;
            for (size_t k = 0; k < runs.size(); ++k) {
                cairo_select_font_face(cr, runs[k].first.c_str(), CAIRO_FONT_SLANT_NORMAL,
                                       CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, size);
                cairo_move_to(cr, x, 0);
                cairo_show_text(cr, runs[k].second.c_str());
                // Advances were measured before the narrowing and are used under it, so the runs
                // stay joined at any squeeze.
                x += advances[k];
            }
        }
    }

    void record(cairo_t* cr, const engine::DrawRecord& r) {
        // Stencil draws only shape the clips, and records with a target are not part of this
        // image. The matrix test comes before anything that could put the context in an error
        // state.
        if (r.stencil || r.target != nullptr || !drawable(r)) return;
        // Paired with the restore at the end, and with the one before the early return, so that no
        // clip, matrix or fill rule reaches the next record.
        cairo_save(cr);
        if (!applyClip(cr, r)) {
            cairo_restore(cr);
            return;
        }
        if (isKind(r, "sprite")) {
            sprite(cr, r);
        } else if (isKind(r, "label") || isKind(r, "bmfont") || isKind(r, "charmap")) {
            text(cr, r);
        } else if (isKind(r, "layerColor")) {
            const engine::Size2 s = contentOf(r);
            nodeMatrix(cr, r);
            cairo_rectangle(cr, 0, 0, s.width, s.height);
            cairo_set_source_rgba(cr, r.color.r / 255.0, r.color.g / 255.0, r.color.b / 255.0,
                                  r.color.a / 255.0);
            cairo_fill(cr);
        } else if (isKind(r, "drawNode")) {
            // The points are world positions, so they go through dx and dy without the node's
            // matrix. Two points are stroked as a line, three or more are closed and filled.
            if (r.points.size() >= 2) {
                cairo_identity_matrix(cr);
                cairo_move_to(cr, dx(r.points[0].x), dy(r.points[0].y));
                for (size_t i = 1; i < r.points.size(); ++i)
                    cairo_line_to(cr, dx(r.points[i].x), dy(r.points[i].y));
                cairo_set_source_rgba(cr, r.color.r / 255.0, r.color.g / 255.0, r.color.b / 255.0,
                                      r.color.a / 255.0);
                cairo_set_line_width(cr, 1.0);
                if (r.points.size() >= 3) {
                    cairo_close_path(cr);
                    cairo_fill(cr);
                } else {
                    cairo_stroke(cr);
                }
            }
        } else if (isKind(r, "progressBar")) {
            if (r.part.size.width > 0 && r.part.size.height > 0) {
                // The part is a rectangle in node units, so a bar that fills from any side needs
                // no special case.
                nodeMatrix(cr, r);
                cairo_rectangle(cr, r.part.origin.x, r.part.origin.y, r.part.size.width, r.part.size.height);
                setColour(cr, colourOf(r.texture), r.color, 0.9);
                cairo_fill(cr);
            }
        } else if (isKind(r, "progressRadial")) {
            const engine::Size2 s = contentOf(r);
            nodeMatrix(cr, r);
            const double cx = s.width / 2, cy = s.height / 2, rad = std::min(s.width, s.height) / 2;
            const double start = M_PI / 2;  // twelve o'clock, y up
            // With y up, angles grow counterclockwise, so a clockwise sweep is subtracted: 90
            // degrees runs from pi/2 to 0, the quarter from twelve to three o'clock.
            const double end = start - r.sweep * M_PI / 180.0;
            cairo_move_to(cr, cx, cy);
            // The direction has to match the sign of the sweep. cairo moves the end angle by full
            // turns until it lies in the chosen direction, so the other call would fill the
            // remaining 270 degrees of a 90 degree sweep.
            if (r.sweep >= 0) {
                cairo_arc_negative(cr, cx, cy, rad, start, end);
            } else {
                cairo_arc(cr, cx, cy, rad, start, end);
            }
            cairo_close_path(cr);
            setColour(cr, colourOf(r.texture), r.color, 0.9);
            cairo_fill(cr);
        } else if (isKind(r, "tileLayer") || isKind(r, "shaderNode")) {
            const engine::Size2 s = contentOf(r);
            standIn(cr, r, r.texture.empty() ? r.program : r.texture, s.width, s.height, true, false);
        } else if (isKind(r, "particles")) {
            // An emitter is shown as a dot of radius 4 pixels at the centre of its world box,
            // whatever its scale.
            cairo_identity_matrix(cr);
            const Box b = worldToDevice(r.worldBox);
            cairo_arc(cr, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, 4, 0, 2 * M_PI);
            setColour(cr, {1.0, 0.85, 0.4}, r.color, 0.8);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
};

namespace {

// At exit, once every picture is gone: the caches of cairo and fontconfig.
void releaseFontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
}

void releaseFontCachesAtExit() {
    // The static's initialiser runs once, so the handler is registered once however often this is
    // called. Exit handlers and static destructors run in reverse order, so a static renderer
    // whose constructor finished after this call is destroyed before the caches go.
    static const bool registered = std::atexit(releaseFontCaches) == 0;
    (void)registered;
}

}  // namespace

// Gives each printable ASCII character's advance as a fraction of the font size: 60 units wide at
// size 100 becomes 0.6, to be multiplied by the wanted size. Characters without an advance are
// left out of the map.
std::map<uint32_t, float> DrawRenderer::faceAdvances() {
    releaseFontCachesAtExit();
    std::map<uint32_t, float> out;
    // Only there because cairo measures through a context; nothing is drawn on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    constexpr double kSize = 100.0;
    cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kSize);
    for (char c = 0x20; c <= 0x7E; ++c) {
        const char text[2] = {c, 0};
        cairo_text_extents_t ext;
        cairo_text_extents(cr, text, &ext);
        if (ext.x_advance > 0) out[static_cast<uint32_t>(c)] = static_cast<float>(ext.x_advance / kSize);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

DrawRenderer::DrawRenderer() : DrawRenderer(Options()) {}

DrawRenderer::DrawRenderer(const Options& options) : m_impl(new Impl()) {
    releaseFontCachesAtExit();
    // Has to come before the surface is made, as width() and height() read the options.
    m_impl->options = options;
    m_impl->surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_impl->width(), m_impl->height());
}

// Measures text cut into the same runs text() draws, but without the narrowing to the layout's
// width. Each call builds its own FaceChooser, so it asks fontconfig again and is costly in a
// loop.
double DrawRenderer::drawnAdvance(const std::string& text, double size) {
    releaseFontCachesAtExit();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    double advance = 0;
    {
        FaceChooser faces;
        for (const auto& run : faces.runsOf(text)) {
            cairo_select_font_face(cr, run.first.c_str(), CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            cairo_set_font_size(cr, size);
            cairo_text_extents_t ext;
            cairo_text_extents(cr, run.second.c_str(), &ext);
            advance += ext.x_advance;
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return advance;
}

DrawRenderer::~DrawRenderer() = default;

void DrawRenderer::draw(const engine::DrawRecordList& records) {
    Impl& im = *m_impl;
    cairo_t* cr = cairo_create(im.surface);
    // An opaque repaint wipes the previous frame, so one renderer can draw many times.
    cairo_set_source_rgb(cr, 0.07, 0.08, 0.10);
    cairo_paint(cr);
    im.collectStencils(records);
    for (const engine::DrawRecord& r : records) {
        im.record(cr, r);
        // An error sticks to a cairo context and turns its later calls into no-ops, so one bad
        // record would blank the rest of the frame. What was painted so far is in the surface and
        // survives the change of context.
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
            // A record cairo refused: go on with a fresh context.
            cairo_destroy(cr);
            cr = cairo_create(im.surface);
        }
    }
    // The margin dimmed, the window's edge drawn.
    const double m = im.options.margin;
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    // With the even-odd rule the inner rectangle cuts a hole in the outer one: a point in the
    // window lies in both and is left alone, a point in the margin lies in one and is dimmed.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, im.width(), im.height());
    cairo_rectangle(cr, m, m, im.options.width, im.options.height);
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.62);
    cairo_fill(cr);
    // Half a pixel outside the window, so the line fills the ring of margin pixels next to it and
    // covers none of the window's own.
    cairo_rectangle(cr, m - 0.5, m - 0.5, im.options.width + 1, im.options.height + 1);
    cairo_set_source_rgba(cr, 1.0, 0.8, 0.2, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_destroy(cr);
    // pixel() reads the surface's memory directly, so pending drawing has to be written there
    // first.
    cairo_surface_flush(im.surface);
}

// Reads the frame rectangles of one texture so that records without a name can be labelled. False
// means the list could not be read; a list without "frames" adds nothing and still returns true.
// Where two frames share a texture and rectangle, the later one replaces the name.
bool DrawRenderer::addFrameList(const std::string& plist, const std::string& textureKey) {
    engine::ObjectDict* dict = engine::Files::get().readDictionary(plist);
    if (dict == nullptr) return false;
    if (engine::ObjectDict* frames = dict->getDict("frames")) {
        for (const auto& entry : frames->entries()) {
            auto* frame = dynamic_cast<engine::ObjectDict*>(entry.second);
            const engine::TextValue* rect = frame ? frame->getText("frame") : nullptr;
            float x = 0, y = 0, w = 0, h = 0;
            // Entries that are not dictionaries, lack a "frame" text or do not hold four numbers
            // are passed over. "{{2,4},{60,32}}" for "ui.png" is stored under "ui.png|2,4,60,32".
            if (rect == nullptr ||
                std::sscanf(rect->getText().c_str(), "{{%f,%f},{%f,%f}}", &x, &y, &w, &h) != 4)
                continue;
            m_impl->frameNames[Impl::frameKey(textureKey, engine::Rect2(x, y, w, h))] = entry.first;
        }
    }
    dict->release();
    return true;
}

bool DrawRenderer::writePng(const std::string& path, std::string* error) const {
    // Written beside the target and renamed after success, so a failed write does not leave half
    // an image under the final name. Being in the same directory, the rename does not cross file
    // systems.
    const std::string temp = path + ".part";
    const cairo_status_t status = cairo_surface_write_to_png(m_impl->surface, temp.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        std::remove(temp.c_str());
        if (error) *error = "cannot write " + temp + ": " + cairo_status_to_string(status);
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        // Kept at once, because std::remove may overwrite errno before the message is built.
        const int err = errno;
        std::remove(temp.c_str());
        if (error) *error = "cannot rename " + temp + " to " + path + ": " + std::strerror(err);
        return false;
    }
    return true;
}

int DrawRenderer::pixelWidth() const {
    return m_impl->width();
}

int DrawRenderer::pixelHeight() const {
    return m_impl->height();
}

// Returns cairo's ARGB32 value, alpha in the top byte and blue in the lowest. A drawn image is
// opaque throughout, so after draw() a 0 can only mean a position outside it.
uint32_t DrawRenderer::pixel(int px, int py) const {
    if (px < 0 || py < 0 || px >= pixelWidth() || py >= pixelHeight()) return 0;
    const unsigned char* data = cairo_image_surface_get_data(m_impl->surface);
    // Rows may be padded, so the step between them comes from cairo and not from the width times
    // 4.
    const int stride = cairo_image_surface_get_stride(m_impl->surface);
    uint32_t v;
    std::memcpy(
        &v, data + static_cast<size_t>(py) * static_cast<size_t>(stride) + static_cast<size_t>(px) * 4, 4);
    return v;
}

uint32_t DrawRenderer::pixelAt(float x, float y) const {
    // World position to pixel. floor keeps points just left of or above the image outside: with
    // margin 40, x = -40.5 gives -1 and so 0, where a plain cast would give column 0. With height
    // 640, y = 0.5 falls in row 679.
    return pixel(static_cast<int>(std::floor(m_impl->dx(x))), static_cast<int>(std::floor(m_impl->dy(y))));
}

// Counts files decoded into the cache, not draws: a picture used by many sprites adds one.
size_t DrawRenderer::picturesLoaded() const {
    return m_impl->loaded;
}

// Pairs each stencil draw with the clipping node it cuts for. The result points into records, so
// the list has to outlive it and stay unchanged.
std::vector<std::pair<const engine::DrawRecord*, const engine::Node*>> DrawRenderer::stencilDraws(
    const engine::DrawRecordList& records) {
    // Clipping nodes are known only through the clips of the records, so a node that no record is
    // clipped by does not appear, and its stencil draws are left out of the result.
    std::map<const engine::Node*, const engine::Node*> ownerOfStencil;
    for (const engine::DrawRecord& r : records)
        for (const engine::DrawClip& c : r.clips)
            if (auto* clip = dynamic_cast<engine::ClippingNode*>(c.node.get()))
                if (clip->getStencil()) ownerOfStencil[clip->getStencil()] = clip;
    std::vector<std::pair<const engine::DrawRecord*, const engine::Node*>> out;
    for (const engine::DrawRecord& r : records) {
        if (!r.stencil) continue;
        const engine::Node* owner = nullptr;
        // A stencil can be a whole subtree, so the search climbs from the drawn node to the
        // nearest ancestor that is a known stencil. A record whose node is gone finds no owner and
        // is dropped.
        for (const engine::Node* n = r.node.get(); n != nullptr && owner == nullptr; n = n->getParent()) {
            auto it = ownerOfStencil.find(n);
            if (it != ownerOfStencil.end()) owner = it->second;
        }
        if (owner != nullptr) out.emplace_back(&r, owner);
    }
    return out;
}
