// The upgrade dialog of a building on an alliance resource planet
// ("BuildUpgradeInfoResPlanet.xml", touch priority -75): the next level's
// title "5", the name "4", the icon "2/17", the wealth the level needs "8"
// and the alliance's wealth "10" (their layout texts are the formats), the
// description "13" and the confirm button "14". The level rows come from the
// fortification table, the space station's from the star-level table by the
// viewed star's type. Confirm starts the space port's upgrade of its current
// building; below the top level the dialog then waits for the alliance
// building answer (1227) of that building and shows the level after it.
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class RichTextLabel;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildUpgradeInfoResPlanet : public SDialogBase {
public:
    static constexpr const char* kLayout = "BuildUpgradeInfoResPlanet.xml";
    static constexpr int kPriority = -75;
    static constexpr int kSound = 30;  // "EPopup"
    static constexpr int kSpaceStation = 13;
    static constexpr float kWaitSeconds = 10.f;

    // Autoreleased, at the window's centre; null when the layout fails.
    static BuildUpgradeInfoResPlanet* create();

    void setConfirmTapFunc(engine::Object* target, engine::CallNDFn fn);
    // Fills the dialog for the type at its current level (counted from 0).
    void setIDLevel(int type, int level);
    void onUIConfirm(engine::Node* sender, void* data);
    void onUIClose(engine::Node* sender, void* data);
    void on_MSG_RESP_CONSORTIABUILDING(engine::Object* object);
    void showDiaog() { setVisible(true); }

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    bool canUpgrade() const { return m_canUpgrade; }
    int getMaxLevel() const { return m_maxLevel; }
    int getBuildType() const { return m_type; }
    int getLevel() const { return m_level; }
    // The building index whose answer is awaited; -1 when none is.
    int getAwaitedIndex() const { return m_awaitedIndex; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getLevelTitle() const { return m_levelTitle; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelTTF* getNeededLabel() const { return m_needed; }
    engine::LabelTTF* getWealthLabel() const { return m_wealth; }
    RichTextLabel* getDescription() const { return m_description; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }

private:
    BuildUpgradeInfoResPlanet();
    ~BuildUpgradeInfoResPlanet() override;

    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_levelTitle = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_needed = nullptr;
    engine::LabelTTF* m_wealth = nullptr;
    RichTextLabel* m_description = nullptr;
    CMScale9Button* m_confirm = nullptr;
    engine::WeakRef<engine::Object> m_confirmTarget;  // stored, never called
    engine::CallNDFn m_confirmFn = nullptr;
    bool m_canUpgrade = false;
    int32_t m_maxLevel = 0;
    int32_t m_type = -1;
    int32_t m_level = 0;
    int32_t m_awaitedIndex = -1;
};
