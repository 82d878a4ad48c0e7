// One normal instance on the paged instance map, on "SBattleUIInstanceItem.xml":
// the icon ("1/1") with its additive glow (tag 2 of "1"), the number ("100/2"),
// the stars ("100/3"), the commander portrait ("102/1") and the guide arrow
// ("2"). Its tag is the instance's "ID" in the instance table; a tag without
// a row keeps the layout defaults. A tap checks the prerequisite, the level
// and the instance state, then opens the instance map (41) on the instance.
// Before its layout loaded, setItemFadeIn fades every descendant
// (InstanceNodeLook). Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
class RepeatProgressBar;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SBattleUIInstanceItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SBattleUIInstanceItem.xml";
    static constexpr int kGlowTag = 2;
    static constexpr int kGuideId = 91;
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased; 255 x 255.
    static SBattleUIInstanceItem* create();

    // Names with ".." or an absolute path are refused (logged).
    void setFrameName(const std::string& name);
    void setStarScale(float scale) { m_starScale = scale; }
    const std::string& getFrameName() const { return m_frameName; }

    bool initLayout() override;
    void draw() override;
    virtual void setGrayMode(bool grey);
    bool isGray() const { return m_grey; }

    int getEctypeId() const { return m_ectypeId; }
    int getRequiredLevel() const { return m_requiredLevel; }
    int getPreEctypeId() const { return m_preEctypeId; }
    int getEctypeStarLevel() const;
    void setArrowNodeVisible(bool visible);
    engine::Sprite* getGlow() const;
    CMButton* getIconButton() const { return m_icon; }

    // The page's reveal: the icon to 204 (grey) or 144, the portrait to full,
    // the name plate to 152 (grey) or 255, the glow to 192, each from 0 in 1 s.
    virtual void setItemFadeIn();
    void onAttackClick(engine::Node* sender, void* data);

    // (ID - 1) / 5 of an instance of the table; 0 for others.
    static int getPageId(int ectypeId);


protected:
    SBattleUIInstanceItem();
    ~SBattleUIInstanceItem() override;

private:
    int m_ectypeId = -1;
    int m_fleetCount = 0;
    int m_requiredLevel = 1;
    int m_preEctypeId = -1;
    float m_starScale = 1.f;
    std::string m_frameName;
    bool m_grey = false;
    CMButton* m_icon = nullptr;               // "1/1"
    CMButton* m_tap = nullptr;                // "100/5"
    engine::LabelTTF* m_number = nullptr;     // "100/2"
    RepeatProgressBar* m_stars = nullptr;     // "100/3"
    engine::Node* m_info = nullptr;           // "100"
    engine::Node* m_arrow = nullptr;          // "2"
};

class SBattleUIInstanceItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
