/*
 * Turns scripted ids and points into Touch objects and passes them to the dispatcher within the
 * call, so every handler has run when a method returns. The list of down touches pairs each id
 * with its object from began until ended or cancelled, and holds the reference that new created.
 * The one-touch forms wrap their argument in a list and go through the multi-touch forms. Those
 * update the list and the locations first, then dispatch, and release finished touches last.
 */
#include "engine/TouchInjector.h"

#include "engine/Log.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

namespace engine {

// Allocated once and never deleted, so no destructor runs at program exit.
TouchInjector& TouchInjector::get() {
    static TouchInjector* instance = new TouchInjector();
    return *instance;
}

Touch* TouchInjector::touchFor(int id) const {
    for (const auto& d : m_down)
        if (d.first == id) return d.second;
    return nullptr;
}

bool TouchInjector::isDown(int id) const {
    return touchFor(id) != nullptr;
}

std::vector<TouchDelegate*> TouchInjector::began(int id, const Vec2& point) {
    return began({{id, point}});
}

void TouchInjector::moved(int id, const Vec2& point) {
    moved(std::vector<Point>{{id, point}});
}

void TouchInjector::ended(int id, const Vec2& point) {
    ended(std::vector<Point>{{id, point}});
}

void TouchInjector::cancelled(int id) {
    cancelled(std::vector<int>{id});
}

std::vector<TouchDelegate*> TouchInjector::began(const std::vector<Point>& points) {
    std::vector<Touch*> touches;
    for (const Point& p : points) {
        // Each touch is listed as soon as it is made, so an id given twice in one call is refused
        // the second time, and handlers can already look it up during the dispatch.
        if (isDown(p.first)) {
            Log::print("TouchInjector::began() touch %d is already down, ignored", p.first);
            continue;
        }
        Touch* t = new Touch(p.first, p.second);
        m_down.emplace_back(p.first, t);
        touches.push_back(t);
    }
    if (touches.empty()) return {};
    return TouchDispatcher::get().touchesBegan(touches);
}

std::vector<Touch*> TouchInjector::take(const std::vector<int>& ids, const char* method) {
    std::vector<Touch*> out;
    for (int id : ids) {
        Touch* t = touchFor(id);
        if (!t) {
            Log::print("TouchInjector::%s() touch %d is not down, ignored", method, id);
            continue;
        }
        out.push_back(t);
    }
    return out;
}

void TouchInjector::moved(const std::vector<Point>& points) {
    std::vector<int> ids;
    for (const Point& p : points) ids.push_back(p.first);
    std::vector<Touch*> touches = take(ids, "moved");
    if (touches.empty()) return;
    // Locations change before the dispatch, so handlers read the new point; ids that take() logged
    // are skipped here.
    for (const Point& p : points)
        if (Touch* t = touchFor(p.first)) t->moveTo(p.second);
    TouchDispatcher::get().touchesMoved(touches);
}

namespace {
void finish(std::vector<std::pair<int, Touch*>>& down, const std::vector<Touch*>& touches) {
    for (Touch* t : touches)
        for (size_t i = 0; i < down.size(); ++i)
            if (down[i].second == t) {
                down.erase(down.begin() + static_cast<long>(i));
                break;
            }
}
}  // namespace

void TouchInjector::ended(const std::vector<Point>& points) {
    std::vector<int> ids;
    for (const Point& p : points) ids.push_back(p.first);
    std::vector<Touch*> touches = take(ids, "ended");
    if (touches.empty()) return;
    for (const Point& p : points)
        if (Touch* t = touchFor(p.first)) t->moveTo(p.second);
    // The ids leave the list before the dispatch: a handler sees them as no longer down and may
    // begin the same id again. The objects live on until the release below.
    finish(m_down, touches);
    TouchDispatcher::get().touchesEnded(touches);
    for (Touch* t : touches) t->release();
}

void TouchInjector::cancelled(const std::vector<int>& ids) {
    std::vector<Touch*> touches = take(ids, "cancelled");
    if (touches.empty()) return;
    finish(m_down, touches);
    TouchDispatcher::get().touchesCancelled(touches);
    for (Touch* t : touches) t->release();
}

void TouchInjector::cancelAll() {
    // The ids are copied first because cancelled() erases from the list.
    std::vector<int> ids;
    for (const auto& d : m_down) ids.push_back(d.first);
    if (!ids.empty()) cancelled(ids);
}

std::vector<TouchDelegate*> TouchInjector::tap(const Vec2& point) {
    int id = ++m_tapId;
    std::vector<TouchDelegate*> claimed = began(id, point);
    // A handler may already have ended or cancelled this touch during began; ending it again would
    // only log.
    if (isDown(id)) ended(id, point);
    return claimed;
}

void TouchInjector::resetForTest() {
    std::vector<std::pair<int, Touch*>> down;
    // The list is emptied before the releases, and the tap counter restarts, so the next tap has
    // id 1000001.
    down.swap(m_down);
    for (auto& d : down) d.second->release();
    m_tapId = 1000000;
}

}  // namespace engine
