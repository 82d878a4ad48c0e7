// The building action bar: rises at the bottom centre of the HUD for the
// selected building with its name and level above a row of buttons
// (information, upgrade, collect, cancel, speed up, enter) chosen from the
// building's "InteractiveBoxType", its "MaxLevel" and its state. One bar for
// the run; the HUD adds it to its layer, fills it and shows or hides it.
//
// The six buttons are made once and only move between the bar and the
// all-buttons array. The speed-up button's cost and tap function are fixed
// when the bar is filled. The bar keeps a copy of the building's entry; the
// upgrade, queue and speed-up flows act on the scene's current building, and
// a box that prices a pending build keeps a copy of that build's index and
// type, so an answer after the list changed acts on that building or on
// nothing. Main thread only.
#pragma once

#include <string>

#include "DataCtrl/BuildRecords.h"
#include "engine/Sprite.h"

class CustomLabelTTF;
class SScale9Button;
class SUIButton;
namespace engine {
class ObjectArray;
}

enum PopupMenuBtn {
    kPopupBtnInfo = 0,
    kPopupBtnUpgrade = 1,
    kPopupBtnCollect = 2,
    kPopupBtnCancel = 3,
    kPopupBtnSpeedUp = 4,
    kPopupBtnEnter = 5,
    kPopupBtnCount = 6,
};

class BuildingPopupMenu : public engine::Sprite {
public:
    static constexpr int kButtonSpacing = 128;
    static constexpr float kButtonY = 63.f;
    static constexpr float kTitleY = 184.f;
    static constexpr int kUpgradeZOrder = 100;
    static constexpr int kPopupSound = 30;
    static constexpr int kGlowTag = 100;

    // Created on first use.
    static BuildingPopupMenu* sharedBuildingPopupMenu();
    static bool hasInstance();
    // Removes the bar from its parent and forgets it.
    static void releaseInstance();

    bool init() override;

    void setTouchEnable(bool enabled);
    bool isTouchEnable() const { return m_touchEnabled; }

    void showUp();
    void showUpEnd();
    void hideAway();
    void hideImmediately();
    bool isShown() const { return m_shown; }

    // Fills the bar for the building (a copy of the entry is kept).
    void setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP& entry);
    void setBuildingInfo(const MSG_RESP_BUILDINFO_TEMP* entry);
    // Does nothing.
    void updateBuildingInfo(const MSG_RESP_BUILDINFO_TEMP&) {}
    const MSG_RESP_BUILDINFO_TEMP& getBuildingInfo() const { return m_entry; }
    bool hasBuilding() const { return m_hasEntry; }
    int getBuildId() const { return m_hasEntry ? m_entry.type : -1; }
    int getBuildIndex() const { return m_hasEntry ? m_entry.index : -1; }
    const std::string& getBuildingName() const { return m_buildingName; }

    SUIButton* addPopButton(PopupMenuBtn button, const engine::Vec2& point);
    void buttonCallback(engine::Node* sender, void* data);
    void onCancelConfirm(engine::Node* sender, void* data);

    // ---- upgrade and speed-up flows ----
    void showUpgradBoxOnUserPlanet();
    void showUpgradBoxOnResPlanet();
    void popUpUpgradeInfo();
    void popUpUpgradeInfoResPlanet();
    void onUpgradeConfirm(engine::Node* sender, void* data);
    void checkNeedResource();
    void onBuildBuyResourceConfirm(engine::Node* sender, void* data);
    void _onMinTimeSpeedUpCallback(engine::Node* sender, void* data);
    // Carries out a queue box's choice: 1 finishes the pending build, 2 buys
    // a queue, 3 opens the VIP screen. The upgrade goes on (1) after any
    // choice but 3 and -1 (0), and stops (0) without a pending build.
    int DealSpeedUp(int index, int type, int choice);
    void _onSpeedUpCallback(engine::Node* sender, void* data);
    void _onMallPointLackMsgBox(engine::Node* sender, void* data);
    void onMallMsgBoxAccept(engine::Node* sender, void* data);

    // The pending build a queue box prices: index -1 for none.
    int getPendingIndex() const { return m_pendingIndex; }
    int getPendingType() const { return m_pendingType; }
    // The building the speed-up box was opened for: index -1 for none.
    int getSpeedUpIndex() const { return m_speedUpIndex; }

    SUIButton* getButton(int value) const;
    // The buttons on the bar now, left to right.
    int getShownCount() const;
    SUIButton* getShownButton(int i) const;
    SScale9Button* getBackground() const { return m_background; }
    CustomLabelTTF* getTitle() const { return m_title; }
    bool hasMaxLevel() const { return m_hasMaxLevel; }
    bool isAtMaxLevel() const { return m_atMaxLevel; }

private:
    BuildingPopupMenu() = default;
    ~BuildingPopupMenu() override;

    // The scene of the current main view (0 home, 1 space port); null for others.
    static class BuildingScene* currentScene();
    // The building node of the bar's building on its map, by its class.
    class Kv2Build* findBuildingNode() const;

    SScale9Button* m_background = nullptr;    // child
    engine::ObjectArray* m_allButtons = nullptr;   // held
    engine::ObjectArray* m_shownButtons = nullptr;  // held
    MSG_RESP_BUILDINFO_TEMP m_entry = {};
    bool m_hasEntry = false;
    int m_pendingIndex = -1;
    int m_pendingType = -1;
    int m_speedUpIndex = -1;
    int m_speedUpType = -1;
    int m_keptBoxType = -1;
    std::string m_buildingName;
    CustomLabelTTF* m_title = nullptr;  // child
    bool m_shown = false;
    bool m_touchEnabled = true;
    bool m_hasMaxLevel = false;
    bool m_atMaxLevel = false;
};
