// The stage the message box and spend box tests share: the pack of the
// project's assets (READMEs and action files left out) with fixture tables
// over it, the stand-in controls, the frames the box layouts name, and the
// sounds played.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "Common/Helpers/LocalizedString.h"
#include "Dialog/DialogTestSupport.h"

namespace boxstage {

// The assets with each fixture folder of `over` (below tests/fixtures) over them.
inline std::map<std::string, std::string> boxPack(std::initializer_list<const char*> over) {
    std::map<std::string, std::string> pack = packfixture::assetFiles(false);
    for (const char* dir : over)
        for (const auto& f : packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + dir))
            pack[f.first] = f.second;
    return pack;
}

// tests/fixtures/<name> as the resource root (strings, sound list) and its
// pack over the assets, read through a new SourceCtrl.
inline void installPack(const std::string& name) {
    engine::Files& files = engine::Files::get();
    const std::string fixtures = std::string(VOSTREL_FIXTURES) + "/" + name;
    files.setResourceRoot(fixtures);
    files.setSearchPaths({files.writablePath(), fixtures + "/"});
    const std::string over = "/" + name + "/pack";
    packfixture::writePack(boxPack({over.c_str()}));
    LocalizedStrings::resetForTest();
    SourceCtrl::releaseSourceCtrl();
    SourceCtrl::shareSourceCtrl();
}

// A fresh layout cache with stand-ins for the engine's own controls, and the
// frames of the box layouts (`buttons` are more 160 x 56 button frames).
inline void prepareLayouts(std::initializer_list<const char*> buttons) {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    lm->Removecache();
    for (const char* name :
         {"CCNode", "CCSprite", "CCScale9Sprite", "CCLabelTTF", "CCLayerColor", "Button", "PopupLayer"})
        if (!lm->GetControlFactory(name))
            lm->RegisterControlFactory(name, new dialogtest::StandInFactory(name));
    for (const char* f : {"popup2_title_bg.png", "popup_dlg_title.png", "popup_dlg_bg.png"})
        dialogtest::addFrame(f, 480, 320);
    for (const char* f : {"btn_popup_close.png", "btn_popup_close_down.png", "btn_green.png",
                          "btn_orange.png", "btn_gray.png", "btn_msgbox.png", "btn_below.png"})
        dialogtest::addFrame(f, 160, 56);
    for (const char* f : buttons) dialogtest::addFrame(f, 160, 56);
    dialogtest::addFrame("popup_dlg_header.png", 100, 40);
    dialogtest::addFrame("popup_dlg_bg_line2.png", 300, 9);
    dialogtest::addFrame("NullFrame.png", 92, 92);
}

// The stems of the effects played, oldest first.
inline std::vector<std::string> sounds() {
    std::vector<std::string> out;
    for (const auto& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" && !c.args.empty())
            out.push_back(std::filesystem::path(c.args[0]).stem().string());
    return out;
}

}  // namespace boxstage
