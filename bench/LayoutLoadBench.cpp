// Building a 500-element layout of the element mix of the client's own
// screens: whole subtrees of the layouts in assets/xml/UI/Dialog, taken in
// file order (a subtree too big for what is left is taken child by child)
// until 500 elements, under one root. The pack holds every file of assets/,
// so controls that load layouts of their own find them, and its shaders are
// files in the search path, as the host has them; the pictures the
// layouts and the controls' code name are registered frames (as the sprite
// sheets give them) and
// the labels' texts have entries in the string file, or the string file is
// missing (argument 0). The reference is a bare TinyXML parse of the same
// text, one after each load, both on the thread's CPU clock, so a change in
// the machine's load weighs on both alike: the ratio is the counter
// "x_parse". "nodes" is the size of the built tree.
#include <benchmark/benchmark.h>
#include <time.h>
#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "SourceCtrl/FileInfo.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Main/CustomControlTable.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/TextureStore.h"

namespace {

const char kPath[] = "xml/UI/Dialog/Bench/Mix500.xml";
const int kElements = 500;

std::string assetsDir() {
    std::string path = __FILE__;
    return path.substr(0, path.rfind('/')) + "/../assets";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file below assets/, keyed by its path relative to it ("xml/...").
std::map<std::string, std::string> assetFiles() {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    const fs::path root(assetsDir());
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            files[fs::relative(e.path(), root).generic_string()] = readFile(e.path().string());
    return files;
}

int countElements(const TiXmlElement* e) {
    int n = 1;
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        n += countElements(c);
    return n;
}

// Takes `e` whole into `into` when it fits in `left`, else its children one by one.
void take(const TiXmlElement* e, TiXmlElement& into, int& left) {
    const int n = countElements(e);
    if (n <= left) {
        into.InsertEndChild(*e);
        left -= n;
        return;
    }
    for (const TiXmlElement* c = e->FirstChildElement(); c && left > 0; c = c->NextSiblingElement())
        take(c, into, left);
}

// Picture names and label texts the files use.
void collectNames(const TiXmlElement* e, std::set<std::string>& pictures, std::set<std::string>& texts) {
    for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next()) {
        const std::string value = a->Value();
        const std::string name = a->Name();
        if (value.size() > 4 && (value.compare(value.size() - 4, 4, ".png") == 0 ||
                                 value.compare(value.size() - 4, 4, ".jpg") == 0))
            pictures.insert(value);
        if (name == "Text" || name == "Title" || name == "TitleText" || name == "PlaceHolder")
            texts.insert(value);
    }
    for (const TiXmlElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
        collectNames(c, pictures, texts);
}

struct Scene {
    std::string text;     // the mix layout
    std::string strings;  // the string file
};

Scene makeScene() {
    const std::map<std::string, std::string> files = assetFiles();
    std::set<std::string> pictures;
    std::set<std::string> texts;
    std::vector<std::unique_ptr<TiXmlDocument>> screens;
    for (const auto& f : files) {
        if (f.first.size() < 4 || f.first.compare(f.first.size() - 4, 4, ".xml") != 0) continue;
        std::unique_ptr<TiXmlDocument> doc(new TiXmlDocument());
        doc->Parse(f.second.c_str());
        if (!doc->RootElement()) continue;
        collectNames(doc->RootElement(), pictures, texts);
        if (f.first.rfind("xml/UI/Dialog/", 0) == 0) screens.push_back(std::move(doc));
    }
    TiXmlElement root("CCNode");
    root.SetAttribute("RelSize", "{1,1}");
    int left = kElements - 1;
    for (int round = 0; left > 0 && round < 8; ++round)
        for (const auto& doc : screens)
            if (left > 0) take(doc->RootElement(), root, left);
    for (; left > 0; --left) root.InsertEndChild(TiXmlElement("CCNode"));
    TiXmlPrinter printer;
    root.Accept(&printer);

    // And those the controls name in their code.
    namespace fs = std::filesystem;
    const fs::path classes(assetsDir() + "/../Classes");
    for (const auto& e : fs::recursive_directory_iterator(classes)) {
        if (!e.is_regular_file() || e.path().extension() != ".cpp") continue;
        const std::string code = readFile(e.path().string());
        for (size_t end = code.find(".png\""); end != std::string::npos; end = code.find(".png\"", end + 5)) {
            const size_t open = code.rfind('"', end);
            if (open != std::string::npos && code.find_first_of(" %\n", open + 1) > end)
                pictures.insert(code.substr(open + 1, end + 4 - open - 1));
        }
    }
    for (const std::string& p : pictures) {
        engine::TextureStore::get().registerSize(p, 64, 64);
        engine::FrameStore::get().addFrame(engine::SpriteFrame::create(engine::Texture::create(p, 64, 64)),
                                           p);
    }
    Scene scene;
    scene.text = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + printer.CStr();
    for (const std::string& t : texts)
        if (!t.empty()) scene.strings += "\"" + t + "\" = \"" + t + " (en)\";\n";
    return scene;
}

const Scene& setUp(bool withStrings) {
    static Scene scene;
    engine::Files& files = engine::Files::get();
    if (scene.text.empty()) {
        engine::Stage::get();  // marks the main thread
        engine::Log::setDebugEnabled(false);
        files.resetForTest();
        files.setSearchPaths({files.writablePath()});
        scene = makeScene();
        std::map<std::string, std::string> packed = assetFiles();
        packed[kPath] = scene.text;
        const std::string pack = FileInfo::writePack(
            std::vector<std::pair<std::string, std::string>>(packed.begin(), packed.end()));
        FILE* f = std::fopen((files.writablePath() + "PackFile_en.pak").c_str(), "wb");
        std::fwrite(pack.data(), 1, pack.size(), f);
        std::fclose(f);
        // The files of assets/ outside the pack (the shaders) where the host has them.
        for (const auto& a : packed) {
            if (a.first.rfind("xml/", 0) == 0) continue;
            const std::string path = files.writablePath() + a.first;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << a.second;
        }
        SourceCtrl::shareSourceCtrl();
        RegisterCustomControl();
    }
    const std::string stringFile = files.writablePath() + "Localized_en";
    std::remove(stringFile.c_str());
    if (withStrings) {
        FILE* f = std::fopen(stringFile.c_str(), "wb");
        std::fwrite(scene.strings.data(), 1, scene.strings.size(), f);
        std::fclose(f);
    }
    LocalizedStrings::resetForTest();
    LayoutManager::shareLayoutManager()->Removecache();
    return scene;
}

// The thread's CPU clock, in seconds: the machine's other load stays out.
double cpuNow() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

int countNodes(const engine::Node* n) {
    int count = 1;
    for (const engine::Node* c : n->getChildren()) count += countNodes(c);
    return count;
}

// Seconds for one bare parse of the text; the benchmarks run one after each load.
double bareParseSeconds(const std::string& text) {
    const double start = cpuNow();
    TiXmlDocument doc;
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    benchmark::DoNotOptimize(doc.RootElement());
    doc.Clear();
    return cpuNow() - start;
}

void report(benchmark::State& state, double seconds, double bare, int nodes) {
    state.counters["x_parse"] = bare > 0 ? seconds / bare : 0;
    state.counters["nodes"] = nodes;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kElements);
}

void BM_BareTinyXmlParse(benchmark::State& state) {
    const std::string& text = setUp(true).text;
    for (auto _ : state) {
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kElements);
}
BENCHMARK(BM_BareTinyXmlParse);

// A repeated screen: the documents are cached, every load walks them and
// builds the tree, which then goes as a closed screen's does.
void BM_LoadCachedLayout(benchmark::State& state) {
    const Scene& scene = setUp(state.range(0) != 0);
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    engine::Node* first = lm->LoadFromFile(kPath, -75);
    if (!first) {
        state.SkipWithError("the layout did not build");
        return;
    }
    const int nodes = countNodes(first);
    engine::ReleasePool::drain();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const double start = cpuNow();
        benchmark::DoNotOptimize(lm->LoadFromFile(kPath, -75));
        engine::ReleasePool::drain();
        ours += cpuNow() - start;
        bare += bareParseSeconds(scene.text);
    }
    report(state, ours, bare, nodes);
}
BENCHMARK(BM_LoadCachedLayout)->ArgName("strings")->Arg(1)->Arg(0);

// A first load: the pack read and the parse (of the controls' own layouts too).
void BM_LoadFirstLayout(benchmark::State& state) {
    const Scene& scene = setUp(state.range(0) != 0);
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    int nodes = 0;
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const double start = cpuNow();
        lm->Removecache();
        engine::Node* root = lm->LoadFromFile(kPath, -75);
        const double loaded = cpuNow();
        if (nodes == 0 && root) nodes = countNodes(root);
        const double counted = cpuNow();
        engine::ReleasePool::drain();
        ours += (loaded - start) + (cpuNow() - counted);
        bare += bareParseSeconds(scene.text);
    }
    report(state, ours, bare, nodes);
}
BENCHMARK(BM_LoadFirstLayout)->ArgName("strings")->Arg(1)->Arg(0);

}  // namespace
