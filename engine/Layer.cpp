#include "engine/Layer.h"

#include "engine/Stage.h"

namespace engine {

Layer* Layer::create() {
    Layer* l = new Layer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

Layer::Layer() {
    m_ignoreAnchor = true;
    m_anchor = Vec2(0.5f, 0.5f);
}

bool Layer::init() {
    setContentSize(Stage::get().winSize());
    return true;
}

}  // namespace engine
