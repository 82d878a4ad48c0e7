// The detail panel of the technology dialog ("xml/UI/Dialog/ScienceInfo.xml",
// loaded at once by its full path at touch priority -127). The layout root
// is a pop-up frame (SPopupDialog) whose own title label "2/10" is the
// panel's title and whose close button "2/1" closes the panel; the content
// node is the root's child tagged 2: "2" icon, "18" name, "4" level, "17"
// He3, "16" metal, "14" time icon, "6" time, "7" description
// (RichTextLabel), "10" level-up (tutorial target 212), "11" cancel, "12"
// speed-up (CMScale9Button).
//
// The bound cell fills the panel through the setters; the panel only decides
// what its buttons do: start the research (1209), or the buy-resources box
// when He3 or metal is short; cancel (1217) after the common message box's
// OK; speed up (1228) after the pay-with-credits box. Main thread only.
#pragma once

#include <string>

#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

class CMScale9Button;
class RichTextLabel;
class SPopupDialog;
class SScienceItem;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class ScienceInfo : public engine::Layer {
public:
    static constexpr int kPriority = -127;
    static constexpr const char* kLayout = "ScienceInfo.xml";
    static constexpr int kGuideTarget = 212;
    static constexpr int kSpeedUpGuideTask = 111;
    static constexpr int kSpeedTable = 1;  // first key of the research prices
    static constexpr float kToastSeconds = 3.5f;

    // Autoreleased.
    static ScienceInfo* create();
    ScienceInfo();
    ~ScienceInfo() override;
    bool init() override;

    void setScienceItemPtn(SScienceItem* item) { m_item = item; }
    SScienceItem* getScienceItemPtn() const { return m_item; }

    // A null colour leaves the label's colour.
    void setLabelString(engine::LabelTTF* label, const std::string& text, const engine::Color3B* colour);
    void setName(const std::string& text, const engine::Color3B* colour = nullptr);
    void setIcon(const std::string& file, bool enabled);
    void setLevel(int next, int maximum);
    void setHe3(const std::string& text, const engine::Color3B& colour, bool flag);
    void setMetal(const std::string& text, const engine::Color3B& colour, bool flag);
    void setTime(const std::string& text, const engine::Color3B* colour, bool shown);
    void setComment(const std::string& text, const engine::Color3B* colour = nullptr);
    void setCondition1(const std::string& text) { m_condition1 = text; }
    void setCondition2(const std::string& text) { m_condition2 = text; }
    void setBtnStatus(bool researching);
    void setLevelUpEnable(bool enabled);
    void setVisible(bool visible) override;

    void onUIClose(engine::Node* sender, void* data);
    void DestroySelf(engine::Node* sender, void* data);
    void setAllInfoNull();

    void onClickLevelUp(engine::Node* sender, void* data);
    void onClickCancel(engine::Node* sender, void* data);
    void onConfirmCancel(engine::Node* sender, void* data);
    void onClickSpeedUp(engine::Node* sender, void* data);
    void onConfirmSpeedUp(engine::Node* sender, void* data);
    void onBuyResourceConfirm(engine::Node* sender, void* data);

    // The localised format of `key` filled with the arguments through the
    // checked formatter; the key itself when the text does not fit them.
    template <typename... Args>
    static std::string formatText(const char* key, const Args&... args) {
        const ZurEvadi::FormatArg list[sizeof...(Args) + 1] = {ZurEvadi::makeFormatArg(args)...,
                                                               ZurEvadi::FormatArg()};
        bool formatted = false;
        std::string text = ZurEvadi::formatChecked(CCLocalizedString(key), list, sizeof...(Args), &formatted);
        return formatted ? text : std::string(key);
    }

    // Credits for the research seconds left (BuildingSpeed, first key 1):
    // the base, then each band's seconds at its rate; at least 1.
    static int GetSpeedBuildUseMoney(int seconds);

    int getHe3Cost() const { return m_he3Cost; }
    int getMetalCost() const { return m_metalCost; }
    bool isMaxLevel() const { return m_maxLevel; }
    const std::string& getCondition1() const { return m_condition1; }
    const std::string& getCondition2() const { return m_condition2; }
    SPopupDialog* getRoot() const { return m_root; }
    engine::Node* getContentNode() const { return m_content; }
    engine::LabelTTF* getTitleLabel() const { return m_title; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getLevelLabel() const { return m_levelLabel; }
    engine::LabelTTF* getHe3Label() const { return m_he3Label; }
    engine::LabelTTF* getMetalLabel() const { return m_metalLabel; }
    engine::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::Node* getTimeIcon() const { return m_timeIcon; }
    engine::Sprite* getIcon() const { return m_icon; }
    RichTextLabel* getDescription() const { return m_comment; }
    CMScale9Button* getLevelUpButton() const { return m_levelUp; }
    CMScale9Button* getCancelButton() const { return m_cancel; }
    CMScale9Button* getSpeedUpButton() const { return m_speedUp; }

private:
    int techId() const;
    std::string nameText() const;

    std::string m_path;
    SPopupDialog* m_root = nullptr;  // controls of the layout
    engine::Node* m_content = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_title = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::LabelTTF* m_levelLabel = nullptr;
    engine::LabelTTF* m_he3Label = nullptr;
    engine::LabelTTF* m_metalLabel = nullptr;
    engine::Node* m_timeIcon = nullptr;
    engine::LabelTTF* m_timeLabel = nullptr;
    RichTextLabel* m_comment = nullptr;
    CMScale9Button* m_levelUp = nullptr;
    CMScale9Button* m_cancel = nullptr;
    CMScale9Button* m_speedUp = nullptr;
    SScienceItem* m_item = nullptr;  // the bound cell, not owned
    int m_he3Cost = 0;
    int m_metalCost = 0;
    bool m_maxLevel = false;
    bool m_closing = false;  // between a close and its end
    std::string m_condition1;
    std::string m_condition2;
};
