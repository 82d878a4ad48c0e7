// Laying out 2,000-character mark-up texts in a RichTextLabel, two in turn
// (rewrite, parse, chunks, runs, wrapping, the finish in its container),
// against the
// same words measured through the same font metrics with no nodes (the
// reference: the label's rewrite and parse, then every word of every text
// node, with its trailing blanks, measured by TextMetrics and wrapped
// greedily in the box). The layout benchmark times the reference over as
// many runs and reports the ratio of thread CPU times as the counter
// "x_words".
#include <benchmark/benchmark.h>
#include <tinyxml.h>

#include <time.h>

#include <cstdlib>
#include <string>

#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TextMetrics.h"

namespace {

const char* const kFont = "Droid Sans";
constexpr float kSize = 20.f;
constexpr float kBoxWidth = 400.f;

// Sentences of English and Chinese with colour and size changes and line
// breaks, cut to 2,000 characters; the second text starts three sentences
// later, so that laying the two out in turn changes every run.
const std::string& markupText(size_t* characters, size_t first = 0) {
    static std::string texts[2];
    static size_t counts[2] = {0, 0};
    std::string& text = texts[first != 0 ? 1 : 0];
    size_t& count = counts[first != 0 ? 1 : 0];
    if (text.empty()) {
        const std::string pieces[] = {
            "Commander, the fleet is ready to leave the home base. ",
            "<font color='#FFCC00' size='24'>舰队已经准备好出发</font> ",
            "Metal and He3 stores are full; <font color='#00FF00'>upgrade</font> the depots first. ",
            "<br/>",
            "联盟成员请注意：海盗将在十分钟后进攻。 ",
            "<font size='18' color='#FF0000'>Warning:</font> shields at 40 percent.\n",
        };
        size_t i = first;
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

// The reference's walk: words with their trailing blanks, measured and
// wrapped; the number of lines.
struct WordWalk {
    float x = 0.f;
    int lines = 1;
    float size = kSize;

    void text(const std::string& value) {
        const size_t n = value.size();
        size_t start = 0;
        while (start < n) {
            const size_t solid = std::min(value.find(' ', value.find_first_not_of(' ', start)), n);
            const size_t end = std::min(value.find_first_not_of(' ', solid), n);
            const float w = engine::TextMetrics::width(value.substr(start, end - start), kFont, size);
            if (x + w > kBoxWidth && x > 0.f) {
                ++lines;
                x = 0.f;
            }
            x += w;
            start = end;
        }
    }
    void node(const TiXmlNode* n) {
        if (n->Type() == TiXmlNode::TINYXML_TEXT) {
            text(n->ValueStr());
            return;
        }
        const TiXmlElement* e = n->ToElement();
        if (e == nullptr) return;
        if (e->ValueStr() == "br") {
            ++lines;
            x = 0.f;
            return;
        }
        if (e->ValueStr() != "font") return;
        if (const char* s = e->Attribute("size")) size = static_cast<float>(std::atof(s));
        for (const TiXmlNode* c = e->FirstChild(); c != nullptr; c = c->NextSibling()) node(c);
        size = kSize;
    }
};

int measureWords(const std::string& text) {
    std::string source = text;
    ZurEvadi::ReplaceString(source, "&gt;", ">");
    ZurEvadi::ReplaceString(source, "\r\n", "<br/>");
    ZurEvadi::ReplaceString(source, "\r", "<br/>");
    ZurEvadi::ReplaceString(source, "\n", "<br/>");
    ZurEvadi::ReplaceString(source, "&lt;", "<");
    ZurEvadi::ReplaceString(source, "&quot;", " ");
    ZurEvadi::ReplaceString(source, "<br>", "<br/>");
    const std::string wrapped = "<root>" + source + "</root>";
    TiXmlDocument document;
    const bool condensed = TiXmlBase::IsWhiteSpaceCondensed();
    TiXmlBase::SetCondenseWhiteSpace(false);
    document.Parse(wrapped.c_str(), nullptr, TIXML_ENCODING_UTF8);
    TiXmlBase::SetCondenseWhiteSpace(condensed);
    WordWalk walk;
    if (const TiXmlElement* root = document.RootElement())
        for (const TiXmlNode* c = root->FirstChild(); c != nullptr; c = c->NextSibling()) walk.node(c);
    return walk.lines;
}

// Thread CPU time: the ratio holds on a loaded machine.
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wordsSeconds(const std::string* texts, int64_t runs) {
    const double start = cpuSeconds();
    for (int64_t i = 0; i < runs; ++i) benchmark::DoNotOptimize(measureWords(texts[i & 1]));
    return cpuSeconds() - start;
}

void BM_MeasuredWords(benchmark::State& state) {
    size_t characters = 0;
    const std::string texts[2] = {markupText(&characters), markupText(nullptr, 3)};
    int lines = 0;
    int64_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(lines = measureWords(texts[i++ & 1]));
    state.counters["lines"] = lines;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * characters));
}
BENCHMARK(BM_MeasuredWords);

void BM_RichTextLayout(benchmark::State& state) {
    size_t characters = 0;
    const std::string texts[2] = {markupText(&characters), markupText(nullptr, 3)};
    engine::Stage& stage = engine::Stage::get();
    engine::Scene* scene = engine::Scene::create();
    stage.runScene(scene);
    RichTextLabel* label = RichTextLabel::create("", kFont, kSize, engine::Size2(kBoxWidth, 300), 0, 0);
    scene->addChild(label);
    label->setString(texts[1]);
    if (label->getLineAmount() < 10 || label->getElements().empty()) {
        state.SkipWithError("the text did not lay out");
        return;
    }
    engine::ReleasePool::drain();
    const double start = cpuSeconds();
    int64_t i = 0;
    for (auto _ : state) {
        label->setString(texts[i++ & 1]);
        engine::ReleasePool::drain();
    }
    const double seconds = cpuSeconds() - start;
    state.counters["x_words"] = seconds / wordsSeconds(texts, static_cast<int64_t>(state.iterations()));
    state.counters["lines"] = label->getLineAmount();
    state.counters["runs"] = static_cast<double>(label->getElements().size());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * characters));
    label->removeFromParent();
    engine::ReleasePool::drain();
}
BENCHMARK(BM_RichTextLayout);

}  // namespace
