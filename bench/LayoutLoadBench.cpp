// Building a 500-element layout with LayoutManager against a bare TinyXML
// parse of the same text (the reference) and against making the same number
// of plain nodes. Each layout benchmark also times the bare parse over as many
// runs and reports the ratio as the counter "x_parse".
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "Common/LayoutManager.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/Files.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Stage.h"

namespace {

const char kPath[] = "xml/UI/Dialog/Bench/Layout500.xml";
const int kElements = 500;

class BenchNodeFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int, AttributeMap&) override { return engine::Node::create(); }
};

// A root, 49 panels of 9 controls each and 9 more controls: 500 elements,
// each with the attributes a screen's controls typically carry.
std::string layoutText() {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BenchNode ID=\"1\" RelSize=\"{1,1}\">\n";
    int id = 2;
    auto control = [&id](const char* indent) {
        const int n = id++;
        return std::string(indent) + "<BenchNode ID=\"" + std::to_string(n) + "\" Position=\"{" +
               std::to_string(n % 900) + "," + std::to_string(n % 600) +
               "}\" SizeX=\"120\" SizeY=\"40\" AnchorPointX=\"0.5\" AnchorPointY=\"0.5\" Scale=\"1\"/>\n";
    };
    for (int p = 0; p < 49; ++p) {
        text +=
            "\t<BenchNode ID=\"" + std::to_string(id++) + "\" RelPos=\"{0.1,0.2}\" UseParentRel=\"true\">\n";
        for (int c = 0; c < 9; ++c) text += control("\t\t");
        text += "\t</BenchNode>\n";
    }
    for (int c = 0; c < 9; ++c) text += control("\t");
    text += "</BenchNode>\n";
    return text;
}

const std::string& setUp() {
    static std::string text;
    if (!text.empty()) return text;
    engine::Stage::get();  // marks the main thread
    engine::Files& files = engine::Files::get();
    files.resetForTest();
    files.setSearchPaths({files.writablePath()});
    text = layoutText();
    const std::string pack = FileInfo::writePack({{kPath, text}});
    FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
    std::fwrite(pack.data(), 1, pack.size(), f);
    std::fclose(f);
    SourceCtrl::shareSourceCtrl();
    LayoutManager::shareLayoutManager()->RegisterControlFactory("BenchNode", new BenchNodeFactory());
    return text;
}

int countNodes(const engine::Node* n) {
    int count = 1;
    for (const engine::Node* c : n->getChildren()) count += countNodes(c);
    return count;
}

// Seconds for `runs` bare parses of the text.
double bareParseSeconds(const std::string& text, int64_t runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void reportRatio(benchmark::State& state, const std::string& text, double seconds) {
    state.counters["x_parse"] = seconds / bareParseSeconds(text, static_cast<int64_t>(state.iterations()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kElements);
}

void BM_BareTinyXmlParse(benchmark::State& state) {
    const std::string& text = setUp();
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kElements);
}
BENCHMARK(BM_BareTinyXmlParse);

// A repeated screen: the document is cached, every load walks it and builds the tree.
void BM_LoadCachedLayout(benchmark::State& state) {
    const std::string& text = setUp();
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    engine::Node* first = lm->LoadFromFile(kPath, -75);
    if (!first || countNodes(first) != kElements) {
        state.SkipWithError("the layout did not build 500 nodes");
        return;
    }
    engine::ReleasePool::drain();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lm->LoadFromFile(kPath, -75));
        engine::ReleasePool::drain();  // the tree goes, as a closed screen's does
    }
    reportRatio(state, text, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_LoadCachedLayout);

// A first load: the pack read and the parse as well.
void BM_LoadUncachedLayout(benchmark::State& state) {
    const std::string& text = setUp();
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        lm->Removecache();
        benchmark::DoNotOptimize(lm->LoadFromFile(kPath, -75));
        engine::ReleasePool::drain();
    }
    reportRatio(state, text, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}
BENCHMARK(BM_LoadUncachedLayout);

// The same number of plain nodes, made and attached by hand.
void BM_PlainNodes(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        engine::Node* root = engine::Node::create();
        for (int i = 1; i < kElements; ++i) root->addChild(engine::Node::create(), 0, i);
        benchmark::DoNotOptimize(root);
        engine::ReleasePool::drain();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kElements);
}
BENCHMARK(BM_PlainNodes);

}  // namespace
