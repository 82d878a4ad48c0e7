// What the widget tests share: a clean engine with a running scene and a
// text-metrics rule for "Droid Sans" (ASCII 0.5 x size wide, '.' 0.25 x
// size, wide characters 1 x size, line height 1 x size), so at size 20 a
// letter is 10 points, "..." 15 and a wide character 20.
#pragma once

#include <string>

#include "Common/Controls/SScrollView.h"
#include "engine/DrawRecorder.h"
#include "engine/FrameStore.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"
#include "engine/Texture.h"
#include "support/EngineReset.h"
#include "support/RootFrames.h"

namespace widgettest {

inline const char* font() {
    return "Droid Sans";
}

class WidgetStage {
public:
    WidgetStage() {
        engine::TextMetrics::setFontRule(font(), {{'.', 0.25f}}, 1.f);
        m_scene = engine::Scene::create();
        engine::Stage::get().runScene(m_scene);
    }
    ~WidgetStage() { engine::TextMetrics::clearFontRules(); }
    WidgetStage(const WidgetStage&) = delete;
    WidgetStage& operator=(const WidgetStage&) = delete;

    engine::Scene* scene() const { return m_scene; }
    // One frame: the draw records are those of this frame.
    void frame() { engine::Stage::get().step(1.f / 60.f); }

private:
    engine::testing::EngineGuard m_guard;
    engine::Scene* m_scene = nullptr;
};

using rootframes::addFrame;

// The world-space translation a record was drawn with.
inline engine::Vec2 drawnAt(const engine::DrawRecord* r) {
    return engine::Vec2(r->transform[12], r->transform[13]);
}

// A scroll view whose content rectangle is set by the test (content node
// space; vertical content hangs below the origin). Autoreleased by create.
class RectScrollView : public SScrollView {
public:
    static RectScrollView* create(int width, int height, const engine::Rect2& content) {
        RectScrollView* v = new RectScrollView(width, height, content);
        v->autorelease();
        return v;
    }
    RectScrollView(int width, int height, const engine::Rect2& content)
        : SScrollView(width, height), rect(content) {}
    engine::Rect2 getRect() override { return rect; }

    engine::Rect2 rect;
};

}  // namespace widgettest
