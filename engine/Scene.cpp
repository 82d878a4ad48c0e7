/*
 * Creation runs in two steps: the constructor sets the anchor, init() takes the stage's window
 * size, and a failure gives null.
 */
#include "engine/Scene.h"

#include "engine/Stage.h"

namespace engine {

Scene* Scene::create() {
    Scene* s = new Scene();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
}

bool Scene::init() {
    setContentSize(Stage::get().winSize());
    return true;
}

}  // namespace engine
