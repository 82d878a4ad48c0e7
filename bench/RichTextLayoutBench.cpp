// Laying out a 2,000-character mark-up text in a RichTextLabel (rewrite,
// parse, chunks, runs, wrapping, the finish in its container) against a bare
// UTF-8 walk of the same text (the reference: one step per character by its
// lead byte). The layout benchmark times the walk over as many runs and
// reports the ratio as the counter "x_walk".
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Common/RichTextLabel.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"

namespace {

// Sentences of English and Chinese with colour and size changes and line
// breaks, cut to 2,000 characters.
const std::string& markupText(size_t* characters) {
    static std::string text;
    static size_t count = 0;
    if (text.empty()) {
        const std::string pieces[] = {
            "Commander, the fleet is ready to leave the home base. ",
            "<font color='#FFCC00' size='24'>舰队已经准备好出发</font> ",
            "Metal and He3 stores are full; <font color='#00FF00'>upgrade</font> the depots first. ",
            "<br/>",
            "联盟成员请注意：海盗将在十分钟后进攻。 ",
            "<font size='18' color='#FF0000'>Warning:</font> shields at 40 percent.\n",
        };
        size_t i = 0;
        while (count < 2000) {
            const std::string& p = pieces[i++ % 6];
            text += p;
            for (size_t at = 0; at < p.size(); ++at)
                if ((static_cast<unsigned char>(p[at]) & 0xC0) != 0x80) ++count;
        }
    }
    if (characters != nullptr) *characters = count;
    return text;
}

// Characters by their lead bytes, as the label's own walk reads them.
size_t walkUtf8(const std::string& text) {
    size_t characters = 0;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        i += lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : lead < 0xFC ? 5 : 6;
        ++characters;
    }
    return characters;
}

double walkSeconds(const std::string& text, int64_t runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(walkUtf8(copy));
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BareUtf8Walk(benchmark::State& state) {
    size_t characters = 0;
    const std::string& text = markupText(&characters);
    for (auto _ : state) {
        std::string copy = text;
        benchmark::DoNotOptimize(copy.data());
        benchmark::DoNotOptimize(walkUtf8(copy));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * characters));
}
BENCHMARK(BM_BareUtf8Walk);

void BM_RichTextLayout(benchmark::State& state) {
    size_t characters = 0;
    const std::string& text = markupText(&characters);
    engine::Stage& stage = engine::Stage::get();
    engine::Scene* scene = engine::Scene::create();
    stage.runScene(scene);
    RichTextLabel* label = RichTextLabel::create("", "Droid Sans", 20, engine::Size2(400, 300), 0, 0);
    scene->addChild(label);
    label->setString(text);
    if (label->getLineAmount() < 10 || label->getElements().empty()) {
        state.SkipWithError("the text did not lay out");
        return;
    }
    engine::ReleasePool::drain();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        label->setString(text);
        engine::ReleasePool::drain();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_walk"] = seconds / walkSeconds(text, static_cast<int64_t>(state.iterations()));
    state.counters["lines"] = label->getLineAmount();
    state.counters["runs"] = static_cast<double>(label->getElements().size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * characters));
    label->removeFromParent();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_RichTextLayout);

}  // namespace
