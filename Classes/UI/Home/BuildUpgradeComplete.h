// The popup that tells what a new level of the city centre (type 0) or the
// space station (type 13) unlocks ("BuildUpgradeComplete.xml", touch
// priority -200, z 110 on the HUD): "101/2" the title (name and level),
// "101/15" the unlocked building types (BuildUpgradeInfoItem rows; a tap
// opens that type's level popup), "102/12" the icon and "102/13" the name
// of the building, "101/4/14" confirm, which closes it and opens the action
// bar again for the current building. Shown only when the level unlocks
// something; at most one exists, and a show while it does only keeps it
// visible. The back key closes it like its close button. The process-wide
// pointer is cleared when the popup it names is destroyed, by whatever
// removes it. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"

class RichTextLabel;
class SScale9ButtonList;
class CMScale9Button;
struct UnlockBuild;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildUpgradeComplete : public SDialogBase, public IPopopDialogProtocol {
public:
    static constexpr const char* kLayout = "BuildUpgradeComplete.xml";
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 110;
    static constexpr int kSound = 30;  // "EPopup"

    // Shows the popup for a type and its new level (counted from 0).
    static void show(int type, int level);
    // A popup exists and is visible.
    static bool isShown();
    // The popup, or null.
    static BuildUpgradeComplete* getInstance();

    bool setIDLevel(int type, int level);
    bool initUnlockBuild();
    bool initUnlockBuildCityCenter();
    bool initUnlockBuildSpaceStaticon();
    void onUIConfirm(engine::Node* sender, void* data);
    void onUIClose(engine::Node* sender, void* data);
    void onUnlockItemClick(engine::Node* sender, void* data);
    void closeDialog() override;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    int getBuildType() const { return m_type; }
    int getLevel() const { return m_level; }
    RichTextLabel* getTitle() const { return m_title; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }
    SScale9ButtonList* getUnlockList() const { return m_unlockList; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getNameLabel() const { return m_name; }

private:
    BuildUpgradeComplete();
    ~BuildUpgradeComplete() override;
    void addUnlockItem(const UnlockBuild& entry);

    RichTextLabel* m_title = nullptr;  // controls of the layout
    CMScale9Button* m_confirm = nullptr;
    SScale9ButtonList* m_unlockList = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    int32_t m_type = -1;
    int32_t m_level = -1;
};
