/*
 * Draws one sprite frame several times along a direction. The base size, one copy's extent after
 * scaling, sets the spacing together with the margin; updateContentSize turns it into the size of
 * the row, and copyOrigins into the position of each copy. draw converts those positions to world
 * space and submits all copies as a single record.
 */
#include "Common/Display/RepeatSprite.h"

#include <algorithm>

#include "Common/Helpers/ZurEvadi.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Texture.h"

namespace {

bool isUnitPoint(const engine::Vec2& p) {
    // Exact comparison is enough, because this only skips a multiplication by one.
    return p.x == 1.f && p.y == 1.f;
}

}  // namespace

RepeatSprite* RepeatSprite::createWithSpriteFrameName(const std::string& name, const engine::Vec2& point) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) {
        engine::Log::print("RepeatSprite::createWithSpriteFrameName() no frame for %s", name.c_str());
        return nullptr;
    }
    RepeatSprite* sprite = new RepeatSprite();
    if (!sprite->initWithSpriteFrame(frame, point)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool RepeatSprite::initWithSpriteFrame(engine::SpriteFrame* frame, const engine::Vec2& point) {
    if (!engine::Sprite::initWithSpriteFrame(frame)) return false;
    m_scalePoint = point;
    takeBaseSizeFromContent();
    return true;
}

// The content size must be that of the plain frame on entry, since the scale point is applied to
// it here and written back.
void RepeatSprite::takeBaseSizeFromContent() {
    m_baseSize = getContentSize();
    if (!isUnitPoint(m_scalePoint)) {
        m_baseSize = engine::Size2(m_baseSize.width * m_scalePoint.x, m_baseSize.height * m_scalePoint.y);
        setContentSize(m_baseSize);
    }
}

// Scales by the point passed in and leaves m_scalePoint unchanged, so a later changeSprite uses
// the point from initialisation. With a point of (1, 1) the content size is not touched here.
void RepeatSprite::setSTBaseSize(const engine::Size2& size, const engine::Vec2& point) {
    m_baseSize = size;
    if (!isUnitPoint(point)) {
        m_baseSize = engine::Size2(size.width * point.x, size.height * point.y);
        setContentSize(m_baseSize);
    }
}

void RepeatSprite::changeSprite(const std::string& name) {
    engine::SpriteFrame* frame = ZurEvadi::createIconSprite(name);
    if (!frame) {
        engine::Log::print("RepeatSprite::changeSprite() no frame for %s", name.c_str());
        // Without a frame the old picture and base size stay in use.
        return;
    }
    setDisplayFrame(frame);
    takeBaseSizeFromContent();
}

void RepeatSprite::updateContentSize() {
    // Does nothing unless a new size is pending, so a content size set elsewhere is not
    // overwritten on every call.
    if (!m_sizePending) return;
    const float sx = (m_baseSize.width + m_margin) * m_dir.x;
    const float sy = (m_baseSize.height + m_margin) * m_dir.y;
    const float count = static_cast<float>(m_repeatCount);
    // One margin is taken off because margins lie only between copies: base 20 x 10, margin 4,
    // direction (1, 0) and 3 copies give 3 * 24 - 4 = 68 by 10. The base size is the lower bound,
    // so a count of 0 still gives 20 x 10.
    const float width = std::max(m_baseSize.width, count * sx - m_margin * m_dir.x);
    const float height = std::max(m_baseSize.height, count * sy - m_margin * m_dir.y);
    setContentSize(engine::Size2(width, height));
    m_sizePending = false;
}

// Lists the local origins of the copies to draw. With base width 20, margin 4, direction (1, 0)
// and count 3 they are x = 0, 24 and 48; in single-copy mode only 48 remains. A count of 0 or
// below gives an empty list.
std::vector<engine::Vec2> RepeatSprite::copyOrigins() const {
    std::vector<engine::Vec2> origins;
    if (m_repeatCount <= 0) return origins;
    engine::Vec2 at;
    // In single-copy mode the first origin is also the last when the count is 1, and the loop
    // below does not run then.
    if (!m_drawOne || m_repeatCount == 1) origins.push_back(at);
    const engine::Vec2 step(m_dir.x * (m_baseSize.width + m_margin),
                            m_dir.y * (m_baseSize.height + m_margin));
    for (int i = 1; i < m_repeatCount; ++i) {
        at = at + step;
        if (!m_drawOne || i == m_repeatCount - 1) origins.push_back(at);
    }
    return origins;
}

void RepeatSprite::draw() {
    const std::vector<engine::Vec2> origins = copyOrigins();
    // Leaves before a record is started, so an empty row submits nothing.
    if (origins.empty()) return;
    engine::DrawRecorder& recorder = engine::DrawRecorder::get();
    engine::DrawRecord& r = recorder.start(this, engine::DrawRecorder::kinds().sprite);
    if (m_texture) r.texture = m_texture->sharedKey();
    r.name = m_frameName;
    r.count = static_cast<int>(origins.size());
    // Each copy shows the frame's rectangle at its origin.
    const engine::AffineTransform world = engine::AffineTransform::fromMatrix(r.transform.data());
    // Copies are drawn at the frame's own size, not the base size, so a scale point below 1 moves
    // them closer together without shrinking them.
    const engine::Size2 quad = m_rect.size;
    std::vector<engine::Vec2> points;
    points.reserve(origins.size());
    for (size_t i = 0; i < origins.size(); ++i) {
        points.push_back(world.apply(origins[i]));
        const engine::Rect2 box = world.apply(engine::Rect2(origins[i], quad));
        // The first box replaces whatever the record held; a union with that earlier box could
        // stretch the bounds beyond the copies.
        r.worldBox = i == 0 ? box : r.worldBox.unionWithRect(box);
    }
    r.points = engine::SharedVector<engine::Vec2>(std::move(points));
    recorder.finish(r);
}
