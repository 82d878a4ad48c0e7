// Speed of the engine services the game leans on per record and per start:
// SAX parsing of a large manifest, property-list reading and notification posts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Notifier.h"
#include "engine/Object.h"
#include "engine/SaxReader.h"

namespace {

// Builds the text in memory, one file element inside its own group per index. Paths are unique
// while directories cycle through 50: index 51 gives res/dir1/file_51.png with version 357.
std::string manifest(int files) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<manifest>\n";
    for (int i = 0; i < files; ++i)
        doc += "  <group><file src=\"res/dir" + std::to_string(i % 50) + "/file_" + std::to_string(i) +
               ".png\" version=\"" + std::to_string(i * 7) + "\"/></group>\n";
    return doc + "</manifest>\n";
}

class CountFiles : public engine::SaxDelegate {
public:
    void startElement(void*, const std::string& name, const engine::SaxAttributes& attrs) override {
        // The group and manifest elements fail the name test, so one parse of manifest(1000)
        // should leave files at 1000.
        if (name == "file" && engine::SaxReader::findAttribute(attrs, "src")) ++files;
    }
    void endElement(void*, const std::string&) override {}
    void textHandler(void*, const std::string&) override {}
    long files = 0;
};

void BM_SaxManifest(benchmark::State& state) {
    std::string doc = manifest(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new counter for each pass keeps the count per document instead of letting it grow
        // across iterations.
        CountFiles c;
        benchmark::DoNotOptimize(engine::SaxReader::parse(doc, c));
        benchmark::DoNotOptimize(c.files);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.size()));
}
BENCHMARK(BM_SaxManifest)->Arg(1000)->Arg(20000);

void BM_PropertyList(benchmark::State& state) {
    // The 500 frame entries are built before the loop, so only parsing and releasing are timed.
    std::string doc = "<plist><dict><key>frames</key><dict>";
    for (int i = 0; i < 500; ++i)
        doc += "<key>f" + std::to_string(i) +
               ".png</key><dict><key>frame</key><string>{{0,0},{32,32}}</string>"
               "<key>rotated</key><false/></dict>";
    doc += "</dict></dict></plist>";
    for (auto _ : state) {
        engine::Object* o = engine::Files::parsePropertyList(doc, "bench");
        // The caller owns the returned object; without this release each iteration would leak a
        // whole tree. A null result is skipped.
        if (o) o->release();
    }
}
BENCHMARK(BM_PropertyList);

class Sink : public engine::Object {
public:
    void on(engine::Object*) { ++hits; }
    long hits = 0;
};

void BM_NotifierPost(benchmark::State& state) {
    engine::Notifier& n = engine::Notifier::get();
    n.resetForTest();
    std::vector<Sink*> sinks;
    for (int i = 0; i < state.range(0); ++i) {
        sinks.push_back(new Sink());
        n.addObserver(sinks.back(), ENGINE_NOTIFY(Sink::on), "1557");
        // These names run from 2000 upwards and are not posted here; they only give the notifier
        // more names to hold beside the shared one.
        n.addObserver(sinks.back(), ENGINE_NOTIFY(Sink::on), std::to_string(2000 + i));
    }
    for (auto _ : state) n.post("1557");
    // The references from new are kept until here, so the targets outlive the timed posts.
    for (Sink* s : sinks) s->release();
    n.resetForTest();
}
BENCHMARK(BM_NotifierPost)->Arg(1)->Arg(50);

}  // namespace
