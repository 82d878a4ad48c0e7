// The level popup of one building ("BuildLevelInfoUI.xml", touch priority
// -250): "1/2/10" the name and level ("BuildLevelInfoUI0"), "2/5" the
// picture (fitted to 204 x 294, never above the asked scale), "2/6" the
// description and "2/7" the second description (RichTextLabel). At most one
// exists: create removes the previous one. The caller fills it and adds it
// to the HUD (z 111); it shows what it holds when it enters the scene. The
// process-wide pointer is cleared when the popup it names is destroyed, by
// whatever removes it. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class RichTextLabel;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildLevelInfoUI : public SDialogBase {
public:
    static constexpr int kPriority = -250;
    static constexpr const char* kLayout = "BuildLevelInfoUI.xml";
    static constexpr float kIconBoxWidth = 204.f;
    static constexpr float kIconBoxHeight = 294.f;

    // Removes the existing popup first; autoreleased, at the window's
    // centre; null when the layout fails.
    static BuildLevelInfoUI* create();
    static void destroyUI();
    static BuildLevelInfoUI* getInstance();

    void setID(int type) { m_type = type; }
    void setLevel(int level) { m_level = level; }
    void setIconNameAndScale(const std::string& name, float scale) {
        m_iconName = name;
        m_iconScale = scale;
    }
    void setTitle(const std::string& title) { m_title = title; }
    void setComment(const std::string& comment) { m_comment = comment; }
    void setBaseComment(const std::string& comment) { m_baseComment = comment; }
    void setBuildIndexID(int index) { m_index = index; }

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onUIClose(engine::Node* sender, void* data);
    void DestroySelf();
    void adjustIcon(float scale);

    int getID() const { return m_type; }
    int getLevel() const { return m_level; }
    int getBuildIndexID() const { return m_index; }
    engine::LabelTTF* getLevelText() const { return m_levelText; }
    engine::Sprite* getIcon() const { return m_icon; }
    RichTextLabel* getCommentLabel() const { return m_commentLabel; }
    RichTextLabel* getBaseCommentLabel() const { return m_baseCommentLabel; }

private:
    BuildLevelInfoUI();
    ~BuildLevelInfoUI() override;
    void updateDisplay();

    engine::LabelTTF* m_levelText = nullptr;  // controls of the layout
    engine::Sprite* m_icon = nullptr;
    RichTextLabel* m_commentLabel = nullptr;
    RichTextLabel* m_baseCommentLabel = nullptr;
    int m_type = 0;
    int m_level = 0;
    int m_index = 0;
    float m_iconScale = 1.f;
    std::string m_title;
    std::string m_comment;
    std::string m_iconName;
    std::string m_baseComment;
};
