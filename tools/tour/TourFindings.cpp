/*
 * Looks through the draw records of one opened screen, together with its nodes and log, for things
 * a player would see as broken: raw format codes or mark-up, unresolved text keys, tiny,
 * overlapping or overflowing texts, empty lists, and pop-ups with no frame or no way out.
 * TourFindings::check builds a Checker for a single pass. The constructor gathers the screen's
 * nodes and the boxes of their clipping stencils; run() then collects the visible texts and hands
 * them to the separate checks, which report through add(). Boxes are compared in world space, in
 * points. Records and nodes are borrowed, so the node tree must stay unchanged during the pass.
 */
#include "TourFindings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <map>
#include <set>
#include <unordered_map>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/Scale9ButtonBase.h"
#include "Common/Controls/SScrollView.h"
#include "Common/Display/SimpleHtmlParser.h"
#include "Common/Helpers/LocalizedString.h"
#include "DrawRenderer.h"
#include "ScreenTour.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/SDialogBaseBack.h"
#include "UI/Dialog/SDialogBaseTitle.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "engine/ActionCall.h"
#include "engine/ActionRunner.h"
#include "engine/ActionSequence.h"
#include "engine/ActionSpawn.h"
#include "engine/ClippingNode.h"
#include "engine/ControlButton.h"
#include "engine/DrawRecord.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Stage.h"

namespace {

using engine::Rect2;

constexpr float kSlackPoints = 3.f;         // ink this far past a box still lies in it
// Measured against the smaller of the two visible areas: with areas of 1000 and 400, a common part
// of 100 is reported, as it reaches 0.2 * 400 = 80.
constexpr float kOverlapShare = 0.2f;       // of the smaller text's ink
constexpr float kShadowOffset = 3.f;        // the same text this close is its shadow or outline
// In a window of 1000 by 600 a drawing counts as a frame from 72000 square points, for example 300
// by 240.
constexpr float kPanelShare = 0.12f;        // of the window: a frame
constexpr float kBackdropShare = 0.9f;      // of the window: a backdrop
constexpr float kSmallestList = 2000.f;     // square points: a list a player could read

// Indexed by the Kind's value in kindName() and cast back from the index in kindNamed(), so the
// order here must follow the enumeration.
const char* const kKindNames[] = {"RawFormat",    "Markup",   "TextKey",  "EmptyList", "TextOverText",
                                  "TextOutOfBox", "NoFrame",  "NoWayOut", "TinyText",  "EmptyPicture"};

// An axis-aligned box given by its lower left and upper right corners. A box whose corners have
// met or crossed is empty, and area() then gives 0 instead of a product of negative sides.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    float area() const { return empty() ? 0.f : (x1 - x0) * (y1 - y0); }
    // Boxes that do not meet give crossed corners, which empty() recognises: (0, 0)-(10, 10) cut
    // with (20, 0)-(30, 10) has x0 = 20 and x1 = 10.
    Box cut(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    void add(const Box& o) {
        // A default box lies at the origin. Without this case the first box added would be
        // stretched to reach (0, 0).
        if (empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
    // The slack widens the outer box on all four sides; with 3, a text ending at 103 still lies in
    // a box ending at 100.
    bool inside(const Box& o, float slack) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
};

Box boxOf(const Rect2& r) {
    return {r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()};
}

std::string str(const Box& b) {
    auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + i(b.x0) + ", " + i(b.y0) + ")-(" + i(b.x1) + ", " + i(b.y1) + ")";
}

// The box around points.
Box around(std::initializer_list<engine::Vec2> points) {
    // Starts with crossed corners far out, so that the first point sets all four sides; with no
    // points the box stays empty.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::Vec2& p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// A node's content rectangle in world space.
Box worldBoxOf(const engine::Node* n) {
    // All four corners are converted, as a rotated or mirrored node would be measured wrongly from
    // two. The result is the upright box around the turned rectangle.
    const engine::Size2 s = n->getContentSize();
    return around({n->convertToWorldSpace(engine::Vec2(0, 0)), n->convertToWorldSpace(engine::Vec2(s.width, 0)),
                   n->convertToWorldSpace(engine::Vec2(0, s.height)),
                   n->convertToWorldSpace(engine::Vec2(s.width, s.height))});
}

// Takes a point from the record's local space to world space. The matrix is stored column by
// column: m[0], m[1] are the x axis, m[4], m[5] the y axis, and m[12], m[13] the offset; depth is
// left out.
engine::Vec2 apply(const engine::DrawRecord& r, float x, float y) {
    const auto& m = r.transform;
    return engine::Vec2(m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13]);
}

// These four classes share no test for being a button here, so another button class has to be
// added to this list to count for touch boxes and ways out.
bool isButton(const engine::Node* n) {
    return dynamic_cast<const SButton*>(n) || dynamic_cast<const CMButton*>(n) ||
           dynamic_cast<const Scale9ButtonBase*>(n) || dynamic_cast<const engine::ControlButton*>(n);
}

// Where a finger takes a button, in world space.
Box touchBoxOf(engine::Node* n) {
    // touchRect gives a corner and a size, and Box wants two corners: x 10 and width 50 become x0
    // = 10 and x1 = 60.
    float r[4];
    ScreenTour::touchRect(n, r);
    return {r[0], r[1], r[0] + r[2], r[1] + r[3]};
}

bool isFrame(const engine::Node* n) {
    return dynamic_cast<const SDialogBack*>(n) || dynamic_cast<const SDialogBaseBack*>(n) ||
           dynamic_cast<const SDialogBaseTitle*>(n) || dynamic_cast<const SPopupDialog*>(n) ||
           dynamic_cast<const SPopupDialog2*>(n);
}

// A node is shown only if it and every ancestor are visible, as hiding a parent hides what is
// below it. Being off the window or transparent is not looked at.
bool shown(const engine::Node* n) {
    for (; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool isText(const engine::DrawRecord& r) {
    return r.kind == "label" || r.kind == "bmfont" || r.kind == "charmap";
}

// A text laid out in lines is joined again with line breaks, so that the checks see it whole; a
// record without lines carries its text in its name.
std::string textOf(const engine::DrawRecord& r) {
    if (!r.lines.empty()) {
        std::string out;
        for (const auto& l : r.lines) out += (out.empty() ? "" : "\n") + l.text;
        return out;
    }
    return r.name.str();
}

bool blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// A printf conversion: "%d", "%5.1f", "%1$s", "%%" ("100% sure" is none).
bool holdsConversion(const std::string& s) {
    // Stops one character early, since a percent sign at the very end ("100%") has nothing after
    // it to convert.
    for (size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != '%') continue;
        // Follows the order of a printf conversion: position, flags, width, precision, length,
        // type. In "%1$s" the digit and the dollar sign are passed and "s" matches. In "%5.1f" the
        // first digit loop already takes the 5, no dollar sign follows, then ".1" is passed and
        // "f" matches. In "100% sure" the space is no flag here and no type, so nothing matches.
        size_t j = i + 1;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        if (j < s.size() && s[j] == '$' && j > i + 1) ++j;
        while (j < s.size() && std::strchr("-+#0", s[j]) != nullptr) ++j;
        while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '*')) ++j;
        if (j < s.size() && s[j] == '.') {
            ++j;
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '*')) ++j;
        }
        while (j < s.size() && std::strchr("hlLzjt", s[j]) != nullptr) ++j;
        if (j < s.size() && std::strchr("diouxXeEfFgGaAcsp%@", s[j]) != nullptr) return true;
    }
    return false;
}

// Mark-up of the rich texts: "<font ...>", "</font>", "<br/>", "<color=...>".
bool holdsMarkup(const std::string& s) {
    static const char* const tags[] = {"font", "color", "br", "img", "span", "b", "i", "u"};
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        // Passes the slash of a closing tag, so "</font>" is compared from "font" on, just as
        // "<font" is.
        size_t j = i + 1;
        while (j < s.size() && (s[j] == ' ' || s[j] == '/')) ++j;
        for (const char* tag : tags) {
            const size_t n = std::strlen(tag);
            // The character after the tag name is read below, so it has to exist; a text that ends
            // right after "<b" is not taken for mark-up.
            if (s.size() < j + n + 1) continue;
            bool same = true;
            for (size_t k = 0; k < n && same; ++k)
                same = std::tolower(static_cast<unsigned char>(s[j + k])) == tag[k];
            // The name must end here. That keeps the tag "b" from matching "<bonus>", while
            // "<br/>" matches "br" followed by a slash.
            if (same && std::strchr(" >/=", s[j + n]) != nullptr) return true;
        }
    }
    return false;
}

// Holds a letter or a digit (a rule of underscores striking a price through does not).
bool wordy(const std::string& s) {
    // Bytes from 0x80 up belong to non-ASCII characters in UTF-8, so a text in Chinese or Cyrillic
    // script counts as words although isalnum may refuse its bytes.
    for (unsigned char c : s)
        if (std::isalnum(c) || c >= 0x80) return true;
    return false;
}

std::string trimmed(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// One visible text of the screen, measured once in gatherTexts() and shared by the later checks.
// The record and node pointers are borrowed.
struct Text {
    const engine::DrawRecord* record;
    const engine::Node* node;
    std::string text;
    Box ink;      // where its glyphs lie
    Box visible;  // the ink its clips leave
    // The font size as it appears in the window's points, after the scaling of the record's
    // transform.
    float points;
};

// Holds the state of one pass. It keeps references to the records and the screen, so both must
// outlive it.
class Checker {
public:
    Checker(const engine::DrawRecordList& records, const TourFindings::Screen& screen)
        : m_records(records), m_screen(screen) {
        const engine::Size2 win = engine::Stage::get().winSize();
        m_window = {0, 0, win.width, win.height};
        // The nodes come first and the stencils second; both must be ready before run(), since
        // mine() looks in the node set and clipped() in the stencil boxes.
        for (engine::Node* root : screen.roots) collect(root);
        collectStencils();
    }

    std::vector<TourFindings::Finding> run() {
        // Has to run before the other checks: the text findings, the overlaps and the search for a
        // hint in an empty list all read m_texts.
        gatherTexts();
        for (const Text& t : m_texts) textFindings(t);
        overlaps();
        emptyPictures();
        emptyLists();
        if (m_screen.popup && !m_screen.roots.empty()) popupFindings();
        // Moves the findings out, so a Checker is good for one run.
        return std::move(m_out);
    }

private:
    using Kind = TourFindings::Kind;

    // Keeps one finding for each pair of kind and path, the first one reported. Several labels
    // with the same path, such as equal tags under one parent, therefore share one finding. A null
    // node has the empty path.
    void add(Kind kind, const engine::Node* node, const std::string& detail) {
        const std::string path = node != nullptr ? pathOf(node) : "";
        for (const auto& f : m_out)
            if (f.kind == kind && f.path == path) return;
        m_out.push_back({kind, path, detail});
    }

    std::string pathOf(const engine::Node* node) const {
        const engine::Node* root = m_screen.roots.empty() ? nullptr : m_screen.roots.front();
        // A dialog's controls by their ids below its layout, as FindControl takes them.
        if (auto* dialog = dynamic_cast<const SDialogBase*>(root))
            if (const engine::Node* layout = dialog->getLayoutRoot())
                for (const engine::Node* n = node; n != nullptr; n = n->getParent())
                    if (n == layout) {
                        // Paths start at the layout only for a node below it. For a node elsewhere
                        // in the dialog the climb finds no layout, and the path starts at the
                        // dialog's root.
                        root = layout;
                        break;
                    }
        std::string path;
        // Climbs from the node to the root and puts each tag in front: a node tagged 7 in a parent
        // tagged 3 below the root gives "3/7". The root itself gives the empty path.
        for (const engine::Node* n = node; n != nullptr && n != root && n->getParent() != nullptr;
             n = n->getParent()) {
            // The climb met a different root first. The "@" marks that the path starts there:
            // "@5/3/7" begins at the root tagged 5.
            if (m_rootSet.count(n) != 0 && n != root) {
                // Under another root of the screen (the HUD over the home view).
                path = "@" + std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
                break;
            }
            path = std::to_string(n->getTag()) + (path.empty() ? "" : "/") + path;
        }
        return path;
    }

    void collect(engine::Node* root) {
        if (root == nullptr) return;
        m_rootSet.insert(root);
        // Walks the tree with its own stack. Children are pushed in order and taken from the end,
        // so m_order holds a parent before its children, and the last child's branch before the
        // first's.
        std::vector<engine::Node*> stack{root};
        while (!stack.empty()) {
            engine::Node* n = stack.back();
            stack.pop_back();
            m_nodes.insert(n);
            m_order.push_back(n);
            for (engine::Node* c : n->getChildren()) stack.push_back(c);
        }
    }

    // The raw pointer serves only as a key into the node set; the second test makes sure the
    // record's node can still be reached, which lets the callers use it without a null check.
    bool mine(const engine::DrawRecord& r) const { return m_nodes.count(r.rawNode()) != 0 && r.node.get(); }

    void collectStencils() {
        // A clipping node may have several stencil draws. Their boxes are joined into one, so a
        // stencil of another shape is treated as the rectangle around it.
        for (const auto& [record, owner] : DrawRenderer::stencilDraws(m_records)) {
            const engine::DrawRecord& r = *record;
            Box b;
            if (!r.points.empty()) {
                b = {1e9f, 1e9f, -1e9f, -1e9f};
                for (const engine::Vec2& p : r.points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y),
                                                            std::max(b.x1, p.x), std::max(b.y1, p.y)};
            } else {
                b = boxOf(r.worldBox);
            }
            m_stencils[owner].add(b);
        }
    }

    // The part of a world box that the record's scissor and clipping nodes leave.
    Box clipped(const engine::DrawRecord& r, Box b) const {
        // The scissor is given in window pixels, while the boxes are in points. The viewport's
        // corner is subtracted and the scale divided out: with a corner at 100 and a scale of 2, a
        // scissor at x = 300 with width 400 spans 100 to 300. A scale that is not positive counts
        // as 1, which avoids dividing by zero.
        if (r.scissor.enabled) {
            const engine::Stage& stage = engine::Stage::get();
            const float sx = stage.viewScaleX() > 0 ? stage.viewScaleX() : 1.f;
            const float sy = stage.viewScaleY() > 0 ? stage.viewScaleY() : 1.f;
            const Rect2 vp = stage.viewport();
            const float x = (r.scissor.box.x - vp.origin.x) / sx;
            const float y = (r.scissor.box.y - vp.origin.y) / sy;
            b = b.cut({x, y, x + r.scissor.box.width / sx, y + r.scissor.box.height / sy});
        }
        for (const engine::DrawClip& c : r.clips) {
            // An inverted clip hides what lies inside its stencil, and what it leaves cannot be
            // given as one box, so it is passed over. A clip without a recorded stencil does not
            // cut either.
            if (c.inverted || c.node.get() == nullptr) continue;
            auto it = m_stencils.find(c.node.get());
            if (it != m_stencils.end()) b = b.cut(it->second);
        }
        return b;
    }

    // Leaves out draws that only shape a stencil, draws into another target and fully transparent
    // ones, as none of them appears as a picture of its own in the window.
    bool seen(const engine::DrawRecord& r) const {
        return !r.stencil && r.target == nullptr && r.color.a > 0;
    }

    void gatherTexts() {
        for (const engine::DrawRecord& r : m_records) {
            if (!isText(r) || !seen(r) || !mine(r)) continue;
            Text t;
            t.record = &r;
            t.node = r.node.get();
            t.text = textOf(r);
            if (blank(t.text)) continue;
            const auto& m = r.transform;
            // The root of the determinant is the mean scale of both axes and does not change with
            // rotation or mirroring: scales of 2 and 0.5 give 1, so a font of 20 still counts as
            // 20 points.
            const float scale = std::sqrt(std::fabs(m[0] * m[5] - m[1] * m[4]));
            t.points = r.fontSize * scale;
            t.ink = inkOf(r);
            t.visible = clipped(r, t.ink).cut(m_window);
            // A text that is clipped away or lies off the window is dropped here, so the later
            // checks can count on a visible box with an area.
            if (t.visible.empty() || scale <= 0) continue;
            m_texts.push_back(t);
        }
    }

    Box inkOf(const engine::DrawRecord& r) const {
        auto* label = dynamic_cast<const engine::LabelTTF*>(r.node.get());
        // Without line data the record's own world box stands in for the ink, which may be larger
        // than the glyphs.
        if (label == nullptr || r.lines.empty() || r.fontSize <= 0) return boxOf(r.worldBox);
        const std::vector<engine::Vec2> origins = label->lineOrigins();
        Box ink;
        // Each line is measured by itself, from its origin, its width and the font size as height.
        // A short last line or wide empty margins thus do not enlarge the ink as the label's whole
        // box would.
        for (size_t i = 0; i < r.lines.size() && i < origins.size(); ++i) {
            const auto& line = r.lines[i];
            if (blank(line.text) || line.width <= 0) continue;
            const float x0 = origins[i].x, x1 = origins[i].x + line.width;
            const float y0 = origins[i].y, y1 = origins[i].y + r.fontSize;
            const Box b = around({apply(r, x0, y0), apply(r, x1, y0), apply(r, x0, y1), apply(r, x1, y1)});
            ink.add(b);
        }
        return ink.empty() ? boxOf(r.worldBox) : ink;
    }

    void textFindings(const Text& t) {
        if (holdsConversion(t.text)) add(Kind::RawFormat, t.node, "\"" + t.text + "\"");
        if (holdsMarkup(t.text)) add(Kind::Markup, t.node, "\"" + t.text + "\"");
        const std::string key = trimmed(t.text);
        // The name test alone is not enough, as ordinary words may pass it. A key is reported when
        // it has an underscore, or when it mixes lower case and digits and the table gives a
        // different, non-empty text for it.
        if (LocalizedStrings::isKeyName(key)) {
            const char* text = CCLocalizedString(key.c_str(), "");
            bool lower = false, digit = false;
            for (unsigned char c : key) {
                lower = lower || std::islower(c);
                digit = digit || std::isdigit(c);
            }
            // "SettingUI_Sound", or a known key such as "NewText34" ("VIP1" is a rank).
            if (key.find('_') != std::string::npos ||
                (lower && digit && text != nullptr && *text != '\0' && key != text))
                add(Kind::TextKey, t.node, "\"" + key + "\"");
        }
        // The small tolerance keeps rounding in the scale from reporting a text exactly at the
        // limit. The message gives tenths: 7.46 is rounded to 75 tenths and written "7.5".
        if (t.record->fontSize > 0 && t.points < TourFindings::kSmallestPoints - 0.01f)
            add(Kind::TinyText, t.node,
                "\"" + t.text + "\" at " + std::to_string(static_cast<int>(std::lround(t.points * 10)) / 10) +
                    "." + std::to_string(static_cast<int>(std::lround(t.points * 10)) % 10) + " points");
        outOfBox(t);
    }

    void outOfBox(const Text& t) {
        // The label's own box: a line wider than the width it was given.
        if (auto* label = dynamic_cast<const engine::LabelTTF*>(t.node)) {
            // Line widths and the given width are both in the label's own units, so no transform
            // is needed. A width of 0 sets no limit; with 200, a line is reported beyond 203.
            const float width = label->getDimensions().width;
            if (width > 0)
                for (const auto& line : t.record->lines)
                    if (line.width > width + kSlackPoints) {
                        add(Kind::TextOutOfBox, t.node,
                            "\"" + t.text + "\" is " + std::to_string(static_cast<int>(line.width)) +
                                " points wide in its box of " + std::to_string(static_cast<int>(width)));
                        return;
                    }
        }
        // The clipped ink against the button or box it lies in.
        const Box ink = clipped(*t.record, t.ink);
        // Climbs to the nearest button or nine-piece box and judges the text by that one alone;
        // boxes further out are not asked. The climb ends where the screen's own nodes end.
        for (const engine::Node* n = t.node->getParent(); n != nullptr && m_nodes.count(n) != 0; n = n->getParent()) {
            const bool button = isButton(n);
            if (!button && dynamic_cast<const engine::Scale9Sprite*>(n) == nullptr) continue;
            const Box owner = button ? touchBoxOf(const_cast<engine::Node*>(n)) : worldBoxOf(n);
            // A text wholly beside its button is its caption (a price under it).
            if (owner.area() > 0 && !ink.inside(owner, kSlackPoints) && !ink.cut(owner).empty()) {
                add(Kind::TextOutOfBox, t.node,
                    "\"" + t.text + "\" at " + str(ink) + " runs out of its " + (button ? "button " : "box ") +
                        pathOf(n) + " at " + str(owner));
                // One overflow is enough for a text, so the window test below is not made as well.
                return;
            }
            break;
        }
        if (!m_screen.map && !ink.inside(m_window, kSlackPoints))
            add(Kind::TextOutOfBox, t.node, "\"" + t.text + "\" at " + str(ink) + " runs out of the window");
    }

    void overlaps() {
        // The texts are in draw order, so b is drawn after a and is the one reported as lying over
        // it.
        for (size_t i = 0; i < m_texts.size(); ++i)
            for (size_t j = i + 1; j < m_texts.size(); ++j) {
                const Text& a = m_texts[i];
                const Text& b = m_texts[j];
                // Texts without a letter or digit may lie over others, as a line striking out a
                // price does.
                if (a.node == b.node || !wordy(a.text) || !wordy(b.text)) continue;
                const Box both = a.visible.cut(b.visible);
                const float smaller = std::min(a.visible.area(), b.visible.area());
                if (both.empty() || smaller <= 0 || both.area() < kOverlapShare * smaller) continue;
                // The earlier text under a panel drawn after it, which covers
                // it there: unseen, so nothing lies over it.
                if (coveredAfter(a.record, both)) continue;
                // A shadow or outline: the same text a little offset.
                if (a.text == b.text && std::fabs(a.ink.x0 - b.ink.x0) <= kShadowOffset &&
                    std::fabs(a.ink.y0 - b.ink.y0) <= kShadowOffset)
                    continue;
                add(Kind::TextOverText, b.node,
                    "\"" + b.text + "\" over \"" + a.text + "\" (" + pathOf(a.node) + ") at " + str(both));
            }
    }

    // Whether an opaque panel drawn after the record covers the box: a
    // nine-piece sprite (its pieces drawn) or a colour layer, fully opaque
    // and blended as pictures are. A plain sprite (an icon, a badge, a
    // button's face) may let what lies under it show.
    bool coveredAfter(const engine::DrawRecord* text, const Box& box) const {
        static const engine::BlendPair kPremultiplied(1, 0x0303), kStraight(0x0302, 0x0303);
        // The records are in draw order, so only those met after the text itself can cover it.
        // They may belong to nodes outside the screen's roots too.
        bool after = false;
        for (const engine::DrawRecord& r : m_records) {
            if (&r == text) {
                after = true;
                continue;
            }
            // Anything less than fully opaque would let the text show through and so does not
            // count as a cover.
            if (!after || !seen(r) || r.color.a < 255 || (r.kind != "sprite" && r.kind != "layerColor")) continue;
            if (r.blend != kPremultiplied && r.blend != kStraight) continue;
            Box cover = boxOf(r.worldBox);
            if (r.kind == "sprite") {
                // A piece: its sprite's box (below the pieces' batch node).
                const engine::Node* n = r.node.get();
                const engine::Scale9Sprite* nine = nullptr;
                // Looks at the parent and the grandparent: a piece sits either directly in the
                // nine-piece sprite or in the batch node between them.
                for (int up = 0; n != nullptr && nine == nullptr && up < 2; ++up) {
                    n = n->getParent();
                    nine = dynamic_cast<const engine::Scale9Sprite*>(n);
                }
                // The empty frame draws nothing.
                if (nine == nullptr || r.name.str().find("NullFrame") != std::string::npos ||
                    r.texture.str().find("NullFrame") != std::string::npos)
                    continue;
                // One piece covers just a part of the panel, so the box of the whole sprite is
                // used.
                cover = worldBoxOf(nine);
            }
            // One panel must cover the whole overlap by itself, without slack. A cover that was
            // clipped away has crossed corners and can never contain the box.
            if (box.inside(clipped(r, cover), 0.f)) return true;
        }
        return false;
    }

    // Works from the log's lines, not from the nodes, so these findings have no node and an empty
    // path.
    void emptyPictures() {
        for (const std::string& line : m_screen.log) {
            const bool empty = line.find("addImage() empty name") != std::string::npos ||
                               (line.size() >= 10 && line.compare(line.size() - 10, 10, "no frame named") == 0) ||
                               (line.size() >= 11 && line.compare(line.size() - 11, 11, "no frame named ") == 0) ||
                               (line.size() >= 12 && line.compare(line.size() - 12, 12, "cannot load ") == 0);
            if (empty) add(Kind::EmptyPicture, nullptr, line);
        }
    }

    void emptyLists() {
        for (const engine::Node* n : m_order) {
            auto* list = dynamic_cast<const SScrollView*>(n);
            // The button lists and row lists (a rich text scrolls too, but holds no rows).
            if (list == nullptr || dynamic_cast<const SimpleHtmlParser*>(n) != nullptr) continue;
            if (!shown(n)) continue;
            // The view's origin is its top-left corner.
            const engine::Size2 size = n->getContentSize();
            // Two opposite corners span the view: with a size of 300 by 200 they are (0, -200) and
            // (300, 0). Only the part inside the window counts, so a list that is mostly off it
            // may fall below the smallest size.
            const Box view = around({n->convertToWorldSpace(engine::Vec2(0, -size.height)),
                                     n->convertToWorldSpace(engine::Vec2(size.width, 0))})
                                 .cut(m_window);
            if (view.area() < kSmallestList) continue;
            const engine::Node* content = list->getContentNode();
            // Any visible child of the content node counts as a row; a list without a content node
            // has none.
            bool row = false;
            if (content != nullptr)
                for (const engine::Node* c : content->getChildren()) row = row || c->isVisible();
            if (row) continue;
            // Any text of the screen whose visible centre lies in the view counts as a hint,
            // whichever node it belongs to. A label placed over the list from outside therefore
            // explains it.
            bool hint = false;
            for (const Text& t : m_texts) {
                const float cx = (t.visible.x0 + t.visible.x1) / 2, cy = (t.visible.y0 + t.visible.y1) / 2;
                if (cx >= view.x0 && cx <= view.x1 && cy >= view.y0 && cy <= view.y1) hint = true;
            }
            if (!hint)
                add(Kind::EmptyList, n,
                    "no row and no hint in " + str(view) +
                        (m_screen.answered ? "" : " (a request of the screen went unanswered)"));
        }
    }

    // Takes a running, finite action that ends in or contains a function call as the sign of a box
    // that removes itself, as a toast does. Endless animations do not count.
    bool closesItself() const {
        engine::ActionRunner& runner = engine::Stage::get().actions();
        for (const engine::Node* n : m_order)
            for (engine::Action* a : runner.actionsOf(const_cast<engine::Node*>(n)))
                if (a->isFinite() && !a->isDone() && holdsCall(a)) return true;
        return false;
    }

    // Searches sequences and spawns to any depth, since the call usually sits behind a delay or a
    // fade.
    static bool holdsCall(const engine::Action* a) {
        if (dynamic_cast<const engine::ActionCall*>(a) != nullptr) return true;
        if (auto* seq = dynamic_cast<const engine::ActionSequence*>(a)) {
            for (size_t i = 0; i < seq->count(); ++i)
                if (holdsCall(seq->actionAt(i))) return true;
        }
        if (auto* spawn = dynamic_cast<const engine::ActionSpawn*>(a))
            for (const engine::Action* c : spawn->getActions())
                if (holdsCall(c)) return true;
        return false;
    }

    // Asks whether a finger could reach the middle of the touch area. The right and upper edges
    // are outside, so a centre at x = 1000 in a window 1000 wide is not reachable.
    bool centreInWindow(const engine::Node* n) const {
        const Box b = touchBoxOf(const_cast<engine::Node*>(n));
        const float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
        return cx >= m_window.x0 && cx < m_window.x1 && cy >= m_window.y0 && cy < m_window.y1;
    }

    void popupFindings() {
        const engine::Node* root = m_screen.roots.front();
        const float window = m_window.area();
        bool frame = false, backdrop = false;
        for (const engine::Node* n : m_order)
            if (isFrame(n) && shown(n)) frame = true;
        // The wait box is a wait, left by the answer it waits for.
        if (dynamic_cast<const SWaitBox*>(root) != nullptr) return;
        for (const engine::DrawRecord& r : m_records) {
            if (!seen(r) || !mine(r) || isText(r)) continue;
            // A piece of a nine-piece sprite stands for the whole sprite.
            Box b = boxOf(r.worldBox);
            const engine::Node* n = r.node.get();
            // A batched piece hangs below a batch node, which hangs below its nine-piece sprite,
            // hence the parent of the parent.
            const engine::Node* owner = n->getParent() ? n->getParent()->getParent() : nullptr;
            if (r.batched && dynamic_cast<const engine::Scale9Sprite*>(owner) != nullptr) b.add(worldBoxOf(owner));
            // Measured after the clips and the window's edge, so only the part a player can see
            // counts towards a frame.
            const float area = clipped(r, b).cut(m_window).area();
            if (area >= kPanelShare * window) frame = true;
            if (area >= kBackdropShare * window && r.color.a >= 40) backdrop = true;
        }
        if (!frame && !backdrop) add(Kind::NoFrame, root, "no frame and no backdrop");
        // A box that closes by itself (a toast) needs no way out.
        if (closesItself()) return;
        // A full-window dialog is left by its title bar's close or return
        // button (its tabs lead nowhere out); a box by any of its buttons.
        const engine::Node* bar = nullptr;
        // Takes the first title bar in the order of m_order. When one is found, the loop below
        // accepts only buttons beneath it.
        for (const engine::Node* n : m_order)
            if (bar == nullptr && shown(n) &&
                (dynamic_cast<const SDialogBack*>(n) || dynamic_cast<const SDialogBaseBack*>(n) ||
                 dynamic_cast<const SDialogBaseTitle*>(n)))
                bar = n;
        // The fleet summary hides at any touch that none of its controls takes.
        bool out = dynamic_cast<const ShipTeamInfoOverview*>(root) != nullptr;
        for (const engine::Node* n : m_order) {
            // A layer with a function set for touches outside it is a way out by itself, whether
            // or not there is a title bar.
            if (auto* layer = dynamic_cast<const PopupLayer*>(n))
                if (shown(n) && layer->getTouchOutFunc().isValid()) out = true;
            if (!isButton(n) || !shown(n)) continue;
            if (bar != nullptr) {
                bool onBar = false;
                // Climbs from the button towards the root and stops as soon as it meets the bar.
                for (const engine::Node* p = n; p != nullptr && !onBar; p = p->getParent()) onBar = p == bar;
                if (!onBar) continue;
            }
            if (centreInWindow(n)) out = true;
        }
        if (!out) add(Kind::NoWayOut, root, "no close control, no back and no tap outside in the window");
    }

    const engine::DrawRecordList& m_records;
    const TourFindings::Screen& m_screen;
    Box m_window;
    std::set<const engine::Node*> m_nodes;
    std::set<const engine::Node*> m_rootSet;
    std::vector<const engine::Node*> m_order;
    std::map<const engine::Node*, Box> m_stencils;
    std::vector<Text> m_texts;
    std::vector<TourFindings::Finding> m_out;
};

}  // namespace

const char* TourFindings::kindName(Kind kind) {
    return kKindNames[static_cast<int>(kind)];
}

// Compares the whole name with upper and lower case kept apart. An unknown name gives false and
// leaves *out as it was; out may be null when only the answer matters.
bool TourFindings::kindNamed(const std::string& name, Kind* out) {
    for (size_t i = 0; i < sizeof(kKindNames) / sizeof(kKindNames[0]); ++i)
        if (name == kKindNames[i]) {
            if (out) *out = static_cast<Kind>(i);
            return true;
        }
    return false;
}

// Makes a new Checker for each call, so no findings or nodes carry over from one screen to the
// next.
std::vector<TourFindings::Finding> TourFindings::check(const engine::DrawRecordList& records, const Screen& screen) {
    return Checker(records, screen).run();
}
