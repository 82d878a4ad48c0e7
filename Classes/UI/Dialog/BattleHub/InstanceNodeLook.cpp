/*
 * Dresses an instance node's controls, found by layout path, and keeps no state of its own. What
 * later calls need lives in the node tree: the glow as a child of "1" under kGlowTag, and a
 * running fade as an action under kFadeInTag. setUp creates the glow, and setGrey, fadeIn and
 * passOpacity look it up again through glowOf and skip it when it is absent. Both kinds of fade,
 * to a given opacity and to the node's own, end in startFade, so a node never carries two reveal
 * fades at once.
 */
#include "UI/Dialog/BattleHub/InstanceNodeLook.h"

#include <cstdint>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/ActionFadeTo.h"
#include "engine/ColorOpacity.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"

namespace {

// A fade whose end opacity can be read back when it is restarted.
class ItemFadeIn : public engine::ActionFadeTo {
public:
    ItemFadeIn(float duration, uint8_t opacity) : engine::ActionFadeTo(duration, opacity) {}
    uint8_t endOpacity() const { return m_end; }
};

// `node` and `rgba` must be the same object, seen through two types. The running fade is stopped
// first, because two fades would both write the opacity each frame. The reference from `new` is
// released once the node runs the action.
void startFade(engine::Node* node, engine::ColorOpacity* rgba, uint8_t to, float duration) {
    if (engine::Action* running = node->getActionByTag(InstanceNodeLook::kFadeInTag)) node->stopAction(running);
    rgba->setOpacity(0);
    ItemFadeIn* fade = new ItemFadeIn(duration, to);
    fade->setTag(InstanceNodeLook::kFadeInTag);
    node->runAction(fade);
    fade->release();
}

void fadeNode(engine::Node* node, float duration) {
    engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    if (rgba == nullptr) return;
    uint8_t display = rgba->getOpacity();
    // While a reveal runs, the current opacity is only a point on the way. A node meant for 200
    // and restarted at 50 would end at 50, so the target is taken from the running fade instead.
    if (ItemFadeIn* running = dynamic_cast<ItemFadeIn*>(node->getActionByTag(InstanceNodeLook::kFadeInTag)))
        display = running->endOpacity();
    startFade(node, rgba, display, duration);
}

// Fades the descendants but not `node` itself. The walk stops below a child that cascades its
// opacity, since its subtree already follows it and would be dimmed twice. A child without opacity
// is passed through, so its own children still fade.
void fadeTree(engine::Node* node, float duration) {
    for (engine::Node* child : node->getChildren()) {
        fadeNode(child, duration);
        engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(child);
        if (rgba == nullptr || !rgba->isCascadeOpacityEnabled()) fadeTree(child, duration);
    }
}

void setOpacityUniform(engine::Node* node, int opacity) {
    engine::ShaderProgram* program = node ? node->getShaderProgram() : nullptr;
    if (program == nullptr) return;
    const int location = program->getUniformLocation("SpriteOpacity");
    // A negative location means the program has no such uniform, as with a plain sprite shader.
    if (location < 0) return;
    // The program must be current before the uniform is written. An opacity of 204 arrives as 204
    // / 255 = 0.8.
    program->use();
    program->setUniformLocationWith1f(location, static_cast<float>(opacity) / 255.f);
}

engine::Node* child(engine::Node* root, const char* path) {
    return root ? LayoutManager::GetChildByID(path, root) : nullptr;
}

}  // namespace

// An empty name fails too, so callers that allow "no picture" must test for it first. ".." is
// refused anywhere, even inside "a..b.png", and a colon rules out drive and scheme prefixes.
bool InstanceNodeLook::isSafeName(const std::string& name) {
    return !name.empty() && name[0] != '/' && name[0] != '\\' && name.find("..") == std::string::npos &&
           name.find(':') == std::string::npos;
}

// Call once per loaded layout, because each call with a frame adds another glow. With an empty
// frame the icon keeps its picture and still gets its scale and tap handler, but no glow is made.
void InstanceNodeLook::setUp(engine::Node* root, CMButton* icon, CMButton* tap, const std::string& frame,
                             float scale, engine::Object* target, engine::CallNDFn fn) {
    if (icon) {
        if (!frame.empty()) icon->setDisplayFrame(ZurEvadi::createIconSprite(frame));
        icon->setDownFrameEnabled(false);
        icon->setScale(scale);
        icon->setTapFunc(target, fn);
    }
    if (tap) tap->setTapFunc(target, fn);
    engine::Node* holder = child(root, "1");
    if (holder == nullptr || frame.empty()) return;
    if (engine::Sprite* glow = ZurEvadi::createSprite(frame)) {
        glow->setAnchorPoint(engine::Vec2(1.f, 0.f));
        glow->setScale(scale);
        glow->setBlendFunc(engine::kBlendAdditive);
        ZurEvadi::setInstanceHightLightMode(glow, true);
        holder->addChild(glow, 1, kGlowTag);
    }
}

engine::Sprite* InstanceNodeLook::glowOf(engine::Node* root) {
    engine::Node* holder = child(root, "1");
    return holder ? dynamic_cast<engine::Sprite*>(holder->getChildByTag(kGlowTag)) : nullptr;
}

void InstanceNodeLook::setGrey(engine::Node* root, CMButton* icon, engine::Node* info, bool grey) {
    if (icon) ZurEvadi::setNodeGrayModeNew(icon, grey);
    if (info) ZurEvadi::setNodeGrayMode(info, grey);
    if (engine::Node* glow = glowOf(root)) glow->setVisible(!grey);
}

void InstanceNodeLook::fadeIn(engine::Node* item, engine::Node* root, CMButton* icon, bool grey) {
    if (root == nullptr) {
        fadeInDescendants(item, kFadeInDuration);
        return;
    }
    // The targets are fixed numbers rather than the current opacity, so replaying the reveal
    // midway ends at the same look.
    if (icon) fadeNodeTo(icon, grey ? 204 : 144, kFadeInDuration);
    // A path missing from the layout gives null, which fadeNodeTo skips.
    for (const char* path : {"102/1", "102/2"}) fadeNodeTo(child(root, path), 255, kFadeInDuration);
    for (const char* path : {"101/7/1", "101/7/2/1", "101/7/2/2"})
        fadeNodeTo(child(root, path), grey ? 152 : 255, kFadeInDuration);
    fadeNodeTo(glowOf(root), 192, kFadeInDuration);
}

// The icon's uniform is written only while it is grey, the glow's whenever there is a glow.
void InstanceNodeLook::passOpacity(engine::Node* root, CMButton* icon, bool grey) {
    if (grey && icon) setOpacityUniform(icon, icon->getOpacity());
    if (engine::Sprite* glow = glowOf(root)) setOpacityUniform(glow, glow->getOpacity());
}

void InstanceNodeLook::setShaderOpacity(engine::Node* node, int opacity) { setOpacityUniform(node, opacity); }

void InstanceNodeLook::fadeInDescendants(engine::Node* root, float duration) {
    if (root == nullptr) return;
    fadeTree(root, duration);
}

void InstanceNodeLook::fadeNodeTo(engine::Node* node, int opacity, float duration) {
    engine::ColorOpacity* rgba = dynamic_cast<engine::ColorOpacity*>(node);
    if (rgba == nullptr) return;
    // The cast keeps the low eight bits, so `opacity` must be 0 to 255; 256 would fade to 0.
    startFade(node, rgba, static_cast<uint8_t>(opacity), duration);
}
