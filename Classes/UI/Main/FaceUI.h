// The HUD's head panel: the portrait of the player whose planet is shown
// (inside a tappable "NullFrame.png" button at (66, -60), scale 0.75), a
// looping static flicker ("head_noise" frames) over it, and the level label
// (level + 1, "Droid Sans" 28, (246, 255, 205), at (20, -33), turned 9
// degrees). Layouts place it with the element "FaceUI"; it loads no layout.
//
// On the stage it observes "2640" (own portrait changed), "1624" (a
// player's info) and "2600" (role record stored), and "1553" (an alliance's
// public info) while an alliance badge is awaited. The head kind of the
// shown player's info (byte 169) picks the picture: 0 the portrait of byte
// 168, 1 the badge of the alliance at bytes 120-127 ("instance_iconx.png"
// for a negative id), 3 "image_48.png", any other "NullFrame.png".
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SButton;

class FaceUI : public engine::Layer {
public:
    static constexpr int kHighlightTag = 1;
    static constexpr int kProfileDialog = 40;
    // The lengths the answers must have: up to the head kind of a player's
    // info, up to the badge byte of an alliance's public info.
    static constexpr int kUserInfoMinLength = 170;
    static constexpr int kCorpsInfoMinLength = 328;

    // Opens the owner's info of a viewed planet (guid -1, galaxy id).
    using OwnerInfoOpener = void (*)(long long guid, long long galaxyId);

    // Autoreleased; the name is taken and not used.
    static FaceUI* create(const std::string& name);
    using engine::Layer::init;
    virtual bool init(const std::string& name);

    void onEnter() override;
    void onExit() override;

    // The guid of the player whose planet is shown; the same guid again does
    // nothing, a negative one is stored and asks nothing.
    void updateHead(long long guid);
    void onRespUserInfo(engine::Object* message);
    void onRespCopsInfo(engine::Object* message);
    void onHeadPortraitChanged(engine::Object* message);
    void onRespRoleInfoChanged(engine::Object* message);

    void setHead(int portraitId);
    // Before the player has chosen a portrait every picture is "SmallCommandRandom.png".
    void setHead(const std::string& image);

    // Shows level + 1 (through the localised "%d" format); the level shown
    // already changes nothing.
    void setLevel(int level);
    int getShownLevel() const { return m_shownLevel; }

    void onFaceClick(engine::Node* sender, void* data);
    // Flashes the own portrait over the head (one sprite, reused).
    void highLightHeadIcon();

    // Opens the viewed planet owner's info (UserInfoViewer_Show unless a test sets another).
    static void setOwnerInfoOpener(OwnerInfoOpener opener) { s_ownerInfoOpener = opener; }
    static long long getLastOwnerInfoGalaxy() { return s_lastOwnerInfoGalaxy; }
    static void resetOwnerInfoRequests() { s_lastOwnerInfoGalaxy = -1; }

    engine::Sprite* getPortrait() const { return m_portrait; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    SButton* getHeadButton() const { return m_headButton; }
    engine::Sprite* getFlicker() const { return m_flicker; }
    long long getShownPlayer() const { return m_shownPlayer; }
    int getHeadKind() const { return m_headKind; }
    long long getAwaitedAlliance() const { return m_awaitedAlliance; }

private:
    void ownPortrait();

    static OwnerInfoOpener s_ownerInfoOpener;
    static long long s_lastOwnerInfoGalaxy;

    SButton* m_headButton = nullptr;           // a child
    engine::Sprite* m_portrait = nullptr;      // child of the head button
    engine::Sprite* m_flicker = nullptr;       // child of the head button
    engine::LabelTTF* m_levelLabel = nullptr;  // a child
    long long m_shownPlayer = -1;
    int m_headKind = 0;
    long long m_awaitedAlliance = -1;
    int m_shownLevel = -1;
};
