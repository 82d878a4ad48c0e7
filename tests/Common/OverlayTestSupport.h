// What the overlay button and list tests share: the scale-9 test stage with
// the project's own shaders (assets/shaders) on the search path, so the
// "ButtonClickEffect" program is built as the game builds it.
#pragma once

#include <string>

#include "Common/Scale9TestSupport.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/ProgramStore.h"
#include "engine/Scale9Sprite.h"
#include "engine/ShaderProgram.h"
#include "engine/SpriteBatchNode.h"

namespace overlaytest {

class OverlayTest : public scale9test::Scale9Test {
protected:
    OverlayTest() {
        engine::Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/widgets",
                                             std::string(VOSTREL_FIXTURES) + "/sprites",
                                             std::string(VOSTREL_FIXTURES) + "/../../assets"});
        widgettest::addFrame("btn_gray.png", 100, 60);
        widgettest::addFrame("cm_up.png", 200, 80);
        widgettest::addFrame("cm_other.png", 200, 80);
    }
    // The program a node was drawn with this frame; "" when not drawn.
    static std::string drawnProgram(const engine::Node* node) {
        const engine::DrawRecord* r = engine::DrawRecorder::get().recordOf(node);
        return r != nullptr ? r->program : std::string("(not drawn)");
    }
    static bool drawn(const engine::Node* node) { return engine::DrawRecorder::get().wasDrawn(node); }
    // A scale-9 sprite drew this frame when its pieces did.
    static bool drawn9(const engine::Scale9Sprite* s) { return !s->pieces().empty() && drawn(s->pieces().front()); }
    // The program a scale-9 sprite drew with this frame (its batch's); "" when not drawn.
    static std::string drawnProgram9(const engine::Scale9Sprite* s) {
        if (!drawn9(s)) return "(not drawn)";
        const engine::ShaderProgram* p = s->getBatchNode()->getShaderProgram();
        engine::ProgramStore& store = engine::ProgramStore::get();
        for (const std::string& key : store.keys())
            if (store.programForKey(key) == p) return key;
        return std::string();
    }
};

}  // namespace overlaytest
