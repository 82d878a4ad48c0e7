// Award box tests: the icon fixture (project layouts, icon tables, root view
// on a running scene) plus the HUD on the scene, the award sounds and the
// pictures the award layouts name.
#pragma once

#include <string>
#include <vector>

#include "Common/IconTestSupport.h"
#include "engine/AudioRecorder.h"

namespace awardtest {

class AwardBoxTest : public icontest::IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        engine::Files& files = engine::Files::get();
        // The icon pack with the award tables over it.
        std::map<std::string, std::string> pack = packfixture::assetFiles();
        for (const char* dir : {"/icons/pack", "/awards/pack"})
            for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + dir))
                pack[f.first] = f.second;
        packfixture::writePack(pack);
        SourceCtrl::releaseSourceCtrl();
        SourceCtrl::shareSourceCtrl();
        LayoutManager::shareLayoutManager()->Removecache();
        std::filesystem::create_directories(files.writablePath() + "Audio");
        packfixture::writeFile(
            files.writablePath() + "Audio/audio_info.plist",
            packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/awards/Audio/audio_info.plist"));
        AudioPlayer::destory();
        for (const char* f : {"award_bar.png", "award_flash.png", "btn_common.png", "btn_gray.png",
                              "quest_sp.png", "award_light.png", "award_ring.png", "award_panel.png"})
            icontest::addFrame(f, 120, 60);
        for (int i = 1; i <= 6; ++i) icontest::addFrame("showitem_0" + std::to_string(i) + ".png", 120, 120);
        scene->addChild(MainUICtrl::shareMainUICtrl());
        frame();
        engine::AudioRecorder::get().clearCalls();
    }

    // Steps the stage for about `seconds` in frames of 1/60 s.
    static void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i) frame();
    }

    // Effects started, by sound name, in order.
    static std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls()) {
            if (c.name != "playEffect" || c.args.empty()) continue;
            const std::string& file = c.args.front();
            const size_t slash = file.find_last_of('/');
            std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
            names.push_back(name.substr(0, name.find('.')));
        }
        return names;
    }
};

// Counts the calls of its callback.
struct Counter : engine::Object {
    int calls = 0;
    engine::Node* lastNode = nullptr;
    void onCall(engine::Node* node, void*) {
        ++calls;
        lastNode = node;
    }
};

}  // namespace awardtest
