// What the scale-9 button, toggle, switch and list tests share: the widget
// stage, the click sounds heard (43 "spell_accelerate", 0 "audio_close" from
// the widgets fixture's sound list), a callback probe, a catcher behind the
// controls and frames of known sizes.
#pragma once

#include <string>
#include <vector>

#include "Common/Controls/SScale9Button.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/Files.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace scale9test {

// Effects played so far whose file names hold the text.
inline size_t soundsOf(const char* name) {
    size_t n = 0;
    for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" && !c.args.empty() && c.args[0].find(name) != std::string::npos) ++n;
    return n;
}
inline size_t clicks() {
    return soundsOf("spell_accelerate");
}
inline size_t disabledClicks() {
    return soundsOf("audio_close");
}
inline size_t anySounds() {
    size_t n = 0;
    for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" || c.name == "playMusic") ++n;
    return n;
}

// Records callbacks with the click sounds heard before each.
class Probe : public engine::Object {
public:
    void onCall(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
        clicksBefore.push_back(clicks());
        if (data != nullptr && readInt) ints.push_back(*static_cast<int*>(data));
    }
    void onOther(engine::Node* sender, void*) { others.push_back(sender); }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
    std::vector<size_t> clicksBefore;
    std::vector<int> ints;
    std::vector<engine::Node*> others;
    bool readInt = false;
};

// A swallowing delegate that takes every touch offered to it.
struct Catcher : engine::TouchDelegate {
    explicit Catcher(int priority) { engine::TouchDispatcher::get().addTargetedDelegate(this, priority, true); }
    ~Catcher() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// The frame a scale-9 sprite shows (frames of the tests sit on textures
// named after them).
inline std::string shownFrame(const engine::Scale9Sprite* sprite) {
    if (sprite == nullptr || sprite->pieces().empty()) return std::string();
    const engine::Texture* t = sprite->pieces().front()->getTexture();
    return t != nullptr ? t->getKey() : std::string();
}

class Scale9Test : public ::testing::Test {
protected:
    Scale9Test() {
        engine::Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/widgets",
                                             std::string(VOSTREL_FIXTURES) + "/sprites"});
        widgettest::addFrame("icon_close.png", 32, 32);
        widgettest::addFrame("s9_up.png", 100, 60);
        widgettest::addFrame("s9_down.png", 100, 60);
        widgettest::addFrame("row.png", 200, 40);
        for (int k = 1; k <= 4; ++k) widgettest::addFrame("tab_0" + std::to_string(k) + ".png", 100, 40);
        widgettest::addFrame("radio_01.png", 200, 40);
        widgettest::addFrame("radio_02.png", 200, 40);
        widgettest::addFrame("tab_down.png", 90, 30);
    }
    ~Scale9Test() override {
        AudioPlayer::destory();
        probe->release();
    }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    Probe* probe = new Probe();
};

}  // namespace scale9test
