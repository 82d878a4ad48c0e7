// Scripted touches for tests, delivered synchronously to the touch
// dispatcher between steps (main thread). Points are window points, origin
// lower left. A began for an id already down, or a moved, ended or
// cancelled for an id not down, is logged and ignored.
#pragma once

#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

class Touch;
class TouchDelegate;

class TouchInjector {
public:
    using Point = std::pair<int, Vec2>;  // (id, location)

    static TouchInjector& get();

    // Each returns the delegates that claimed the touch (began forms).
    std::vector<TouchDelegate*> began(int id, const Vec2& point);
    void moved(int id, const Vec2& point);
    void ended(int id, const Vec2& point);
    void cancelled(int id);
    // Multi-touch events: the touches of one event together.
    std::vector<TouchDelegate*> began(const std::vector<Point>& points);
    void moved(const std::vector<Point>& points);
    void ended(const std::vector<Point>& points);
    void cancelled(const std::vector<int>& ids);
    // Cancels every touch that is down, as one event.
    void cancelAll();
    // Began then ended at the point with one fresh id.
    std::vector<TouchDelegate*> tap(const Vec2& point);

    bool isDown(int id) const;
    size_t downCount() const { return m_down.size(); }
    // The touch object of a down id (null when none).
    Touch* touchFor(int id) const;

    // Forgets the touches that are down without delivering anything.
    void resetForTest();

private:
    TouchInjector() = default;
    std::vector<Touch*> take(const std::vector<int>& ids, const char* method);

    std::vector<std::pair<int, Touch*>> m_down;  // retained
    int m_tapId = 1000000;
};

}  // namespace engine
