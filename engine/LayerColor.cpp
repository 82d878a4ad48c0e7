/*
 * Builds window-sized or explicitly sized layers of one colour. The factories share made(), and
 * the init variants funnel into the three-argument initWithColor().
 */
#include "engine/LayerColor.h"

#include "engine/DrawRecorder.h"
#include "engine/Stage.h"

namespace engine {

namespace {
// Runs the given init on a new layer and releases it on failure, so the factories differ only in
// their lambda.
template <class Init>
LayerColor* made(Init init) {
    LayerColor* l = new LayerColor();
    if (!init(l)) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}
}  // namespace

LayerColor* LayerColor::create() {
    return made([](LayerColor* l) { return l->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return made([&](LayerColor* l) { return l->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return made([&](LayerColor* l) { return l->initWithColor(color, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size2 win = Stage::get().winSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Named explicitly: a plain init() would come back here through LayerColor::init() without
    // end. It also sizes the layer to the window, so the requested size has to be set after it.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    // Alpha becomes the opacity: (255, 0, 0, 128) is stored as red with opacity 128.
    setOpacity(color.a);
    setContentSize(Size2(width, height));
    return true;
}

void LayerColor::draw() {
    DrawRecorder& rec = DrawRecorder::get();
    rec.finish(rec.start(this, DrawRecorder::kinds().layerColor));
}

}  // namespace engine
