// The layer under the large scrollable maps: one map node panned with one
// finger and pinch-zoomed about the fingers with two, kept covering the
// window, coasting after a flick, springing back from over-zoom, and up to
// ten parallax environment layers that follow the map.
//
// The map's position is its lower-left corner in the view; it stays between
// (0, 0) and (window - scaled map size). Pinching changes the scale by the
// relative change of the finger distance, within the minimum scale and the
// maximum scale plus the zoom overshoot; without fingers an over-zoomed map
// loses 10 % of its excess a frame and snaps to the maximum within 0.01.
// Coasting and spring-back count frames, not time.
//
// Touch: all at once at -61 (the single-touch handlers forward one touch as
// a set; single touch-began claims every touch). Subclasses call the touch
// handlers first, then read the map, the moved flag and m_touchPointNum.
// A view without a map refuses touches and does no map work.
// Main thread only.
#pragma once

#include <array>
#include <vector>

#include "engine/Layer.h"

namespace engine {
class Touch;
}  // namespace engine

class DragView : public engine::Layer {
public:
    static constexpr int kTouchPriority = -61;
    static constexpr int kMapZOrder = 20;
    static constexpr int kFirstEnvironmentZOrder = 19;
    static constexpr int kMaxEnvironments = 10;
    static constexpr float kMoveThreshold = 10.f;
    static constexpr float kCoastFriction = 0.92f;
    static constexpr float kCoastStop = 0.5f;
    static constexpr double kSpringFactor = 0.9;
    static constexpr double kSpringSnap = 0.01;

    struct Environment {
        engine::Node* node = nullptr;  // a child of the view
        int zOrder = 0;
        float factor = 0.f;
    };

    // Autoreleased.
    static DragView* create();
    DragView();
    ~DragView() override;

    // Touch on (all at once, -61), update every frame, no map, default
    // scales 0.5 / 2.0 / overshoot 0.5. Leaves the content size alone.
    bool init() override;

    // Adds the node at z 20 as the view's own child (the map slot empty
    // meanwhile), stores it as the map and sets its scale to 1.
    virtual void initMap(engine::Node* map);
    // At most ten; z 19, 18, ... below the map. An eleventh is ignored.
    virtual void addEnvironment(engine::Node* layer, float factor);
    virtual void removeAllEnvironment();

    // The minimum scale becomes at least the scale at which the map covers
    // the window. Call after initMap.
    void initMapWithMaxMinScale(float minScale, float maxScale);
    // Clamped to the border; coasting carries on.
    void gotoPosition(int x, int y);
    engine::Vec2 getMapPosition() const;
    engine::Node* getMap() const { return m_map; }

    bool isMoved() const { return m_moved; }
    int getTouchPointNum() const { return m_touchPointNum; }
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }
    float getZoomOvershoot() const { return m_zoomOvershoot; }
    const engine::Vec2& getCoastingVelocity() const { return m_velocity; }
    int getEnvironmentCount() const { return m_environmentCount; }
    const Environment& getEnvironment(int index) const { return m_environments.at(index); }

    void update(float dt) override;

    virtual void ccTouchesBegan(const std::vector<engine::Touch*>& touches);
    virtual void ccTouchesMoved(const std::vector<engine::Touch*>& touches);
    virtual void ccTouchesEnded(const std::vector<engine::Touch*>& touches);
    virtual void ccTouchesCancelled(const std::vector<engine::Touch*>& touches);
    virtual bool ccTouchBegan(engine::Touch* touch);
    virtual void ccTouchMoved(engine::Touch* touch);
    virtual void ccTouchEnded(engine::Touch* touch);
    virtual void ccTouchCancelled(engine::Touch* touch);

    void onTouchesBegan(const std::vector<engine::Touch*>& t) override { ccTouchesBegan(t); }
    void onTouchesMoved(const std::vector<engine::Touch*>& t) override { ccTouchesMoved(t); }
    void onTouchesEnded(const std::vector<engine::Touch*>& t) override { ccTouchesEnded(t); }
    void onTouchesCancelled(const std::vector<engine::Touch*>& t) override { ccTouchesCancelled(t); }
    bool onTouchBegan(engine::Touch* t) override { return ccTouchBegan(t); }
    void onTouchMoved(engine::Touch* t) override { ccTouchMoved(t); }
    void onTouchEnded(engine::Touch* t) override { ccTouchEnded(t); }
    void onTouchCancelled(engine::Touch* t) override { ccTouchCancelled(t); }

protected:
    // The first two touches of the set into the tracked points.
    void setPoint(const std::vector<engine::Touch*>& touches, bool down);
    // Grab offset, start scale and start distance from the tracked points.
    void setTouchData();
    float getChangeMapScale() const;
    engine::Vec2 getChangeMapPoint() const;
    engine::Vec2 getBorderPoint(const engine::Vec2& point) const;
    void getSpeed(const std::vector<engine::Touch*>& touches);
    void resetSpeed();
    void reFrushEnvironment();
    engine::Vec2 midpoint() const;
    float distance() const;

    bool m_moved = false;
    engine::Vec2 m_touchBegin;
    engine::Vec2 m_grabOffset;
    float m_startScale = 1.f;
    float m_startDistance = 0.f;
    engine::Vec2 m_velocity;
    int m_speedCounter = 0;
    std::array<engine::Vec2, 2> m_speedSamples{};
    int m_sampleIndex = 0;
    float m_minScale = 0.5f;
    float m_maxScale = 2.f;
    float m_zoomOvershoot = 0.5f;
    int m_environmentCount = 0;
    engine::Node* m_map = nullptr;  // a child
    std::array<Environment, kMaxEnvironments> m_environments{};
    int m_touchPointNum = 0;
    std::array<engine::Vec2, 2> m_touchPoints{};
};
