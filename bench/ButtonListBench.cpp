// One frame (update and draw) of a sprite-button list of 1,000 rows of which
// about fifteen are on the screen, against the same frame of a scene that
// holds only the rows that show (the reference, counter "x_shown") and of a
// plain node holding all 1,000 rows, every one drawn (counter "x_all").
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Common/Controls/SButton.h"
#include "Common/Controls/SButtonList.h"
#include "engine/FrameStore.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"

namespace {

constexpr int kRows = 1000;
constexpr int kShown = 15;

void prepareFrame() {
    if (engine::FrameStore::get().frameByName("bench_row.png") != nullptr) return;
    engine::Texture* texture = engine::Texture::create("bench_row.png", 300, 30);
    engine::FrameStore::get().addFrame(engine::SpriteFrame::create(texture), "bench_row.png");
}

// A scene with `rows` sprite buttons stacked 40 apart from the top in a plain node.
engine::Scene* plainScene(int rows) {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* holder = engine::Node::create();
    holder->setPosition(100, 620);
    scene->addChild(holder);
    for (int k = 0; k < rows; ++k) {
        SButton* row = SButton::createWithFrameName("bench_row.png");
        row->setAnchorPoint(engine::Vec2(0.f, 0.f));
        row->setPosition(0.f, static_cast<float>(-40 * (k + 1)));
        holder->addChild(row);
    }
    return scene;
}

// Seconds for `frames` frames of the scene.
double stepSeconds(engine::Scene* scene, int64_t frames) {
    engine::Stage& stage = engine::Stage::get();
    stage.runScene(scene);
    stage.step(1.f / 60.f);
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < frames; ++i) stage.step(1.f / 60.f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ShownRowsFrame(benchmark::State& state) {
    prepareFrame();
    engine::Stage& stage = engine::Stage::get();
    stage.runScene(plainScene(kShown));
    stage.step(1.f / 60.f);
    for (auto _ : state) stage.step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations());
    engine::ReleasePool::drain();
}
BENCHMARK(BM_ShownRowsFrame);

void BM_ButtonListFrame(benchmark::State& state) {
    prepareFrame();
    engine::Stage& stage = engine::Stage::get();
    engine::Scene* scene = engine::Scene::create();
    SButtonList* list = SButtonList::create(300, 600);
    list->setPosition(100, 620);
    scene->addChild(list);
    for (int k = 0; k < kRows; ++k) list->addButton(SButton::createWithFrameName("bench_row.png"));
    list->retain();
    scene->retain();
    stage.runScene(scene);
    stage.stepFrames(2);
    int inView = 0;
    for (SButton* row : list->getButtons()) inView += row->isInView() ? 1 : 0;
    if (inView > 2 * kShown) {
        state.SkipWithError(("rows off the screen are still drawn: " + std::to_string(inView)).c_str());
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) stage.step(1.f / 60.f);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int64_t frames = static_cast<int64_t>(state.iterations());
    state.counters["in_view"] = inView;
    state.counters["x_shown"] = seconds / stepSeconds(plainScene(kShown), frames);
    state.counters["x_all"] = seconds / stepSeconds(plainScene(kRows), frames);
    state.SetItemsProcessed(frames);
    list->release();
    scene->release();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_ButtonListFrame);

}  // namespace
