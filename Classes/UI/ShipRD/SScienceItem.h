// One technology of a page of the technology dialog (layout element
// "ScienceItem", row layout "SScienceItem.xml": "3" icon, "4" level
// "%d/%d", "5" research marker with the countdown "5/4", "6" hint, "7" guide
// arrow whose child "3" jumps). The element's "ScienceType" (0 WeaponTech,
// 1 DefenceTech, 2 BuildingTech) and "ScienceID" name the technology.
//
// Each refresh recomputes the technology's state from the tables and the
// player's records: level and maximum, costs of the next level, unlock by
// the "Tech" prerequisites (one flag per tested pair, however many) and the
// technology's own "Dependbuilding", the next level's building needs, the
// running research and its countdown. The cell greys itself when it cannot
// be used, lights its page's connectors through the dialog and, while bound,
// fills the detail panel. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "Common/Layout/CustomControlFactory.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "engine/Geometry.h"

class SScienceDialog;
class ScienceInfo;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SScienceItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SScienceItem.xml";
    static constexpr float kWidth = 103.f;
    static constexpr float kHeight = 150.f;

    static const engine::Color3B s_rightColor;  // (0, 255, 0)
    static const engine::Color3B s_wrongColor;  // (255, 0, 0)
    static const engine::Color3B s_nextColor;   // (255, 255, 255)
    static const engine::Color3B s_titleColor;  // (6, 236, 255)

    // Autoreleased; null when the button cannot be made.
    static SScienceItem* create(int priority, AttributeMap& attributes);
    // The table slot of a type code (0 WeaponTech 32, 1 DefenceTech 12, 2 BuildingTech 4).
    static int tableOfType(int type);

    void setTypeAndID(int type, int id);
    int getID() const { return m_techId; }
    // The type code until the layout is built, then the table slot.
    int getTable() const { return m_table; }

    void setScienceDialogPtn(SScienceDialog* dialog) { m_dialog = dialog; }
    SScienceDialog* getScienceDialogPtn() const { return m_dialog; }
    void setScienceInfoPtn(ScienceInfo* info);
    void removeScienceInfoPtn() { m_info = nullptr; }
    ScienceInfo* getScienceInfoPtn() const { return m_info; }
    void setGuildArrowVisible(bool visible);
    bool isGuided() const { return m_guided; }

    int getRestTime() const { return m_restTime; }
    int getLevel() const { return m_level; }
    int getMaxLevel() const { return m_maxLevel; }
    bool isUnlocked() const { return m_unlocked; }
    bool isUpgrading() const { return m_upgrading; }
    bool isItemEnabled() const { return m_enabled; }
    const std::string& getName() const { return m_name; }
    const std::string& getIconFile() const { return m_iconFile; }
    const std::string& getDescription() const { return m_description; }
    const std::vector<bool>& getPrerequisiteFlags() const { return m_prerequisites; }

    bool checkFullLevel();
    bool checkEnoughHe3();
    bool checkEnoughMetal();
    bool checkEnoughMoney() { return true; }
    bool checkUnLocked();
    bool checkUnLOckedBySciCen();
    bool checkUpgrading();
    bool checkOtherUpgrading();
    bool checkLevelUpEnable();
    void setItemEnabled(bool enabled);
    bool checkCountDown();
    void updateCountDown(float dt);
    void loadImageCallback(engine::Object* object);

    bool initLayout() override;
    void updateData() override;

private:
    SScienceItem();
    ~SScienceItem() override;

    std::string tableText(int level, const char* key) const;
    void showHint(bool shown);
    int pageTag() const;

    engine::Sprite* m_icon = nullptr;  // controls of the layout
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::Node* m_marker = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    engine::Node* m_arrow = nullptr;
    int m_table = 0;
    int m_techId = 0;
    std::string m_name;
    std::string m_iconFile;
    std::string m_memo;
    std::string m_tech;
    std::string m_unlockBuildings;
    std::string m_comment;  // the technology's own, shown at level 0
    int m_maxLevel = 0;
    int m_kind = 0;
    int m_level = 0;
    std::string m_source;  // current description, "[Delimiter]", next one
    std::string m_nextTime;
    std::string m_nextHe3;
    std::string m_nextMetal;
    bool m_upgrading = false;
    bool m_other = false;
    bool m_full = false;
    bool m_he3Ok = true;
    bool m_metalOk = true;
    bool m_unlocked = true;
    bool m_enabled = true;
    int m_remaining = 0;
    int m_receiptSec = 0;
    int m_receiptUsec = 0;
    int m_restTime = 0;
    bool m_guided = false;
    bool m_hintShown = false;
    ScienceInfo* m_info = nullptr;       // not owned; the panel unbinds itself
    SScienceDialog* m_dialog = nullptr;  // not owned; the page's dialog
    std::vector<bool> m_prerequisites;   // one per tested "Tech" pair
    std::string m_prerequisiteText;
    std::string m_description;
};
