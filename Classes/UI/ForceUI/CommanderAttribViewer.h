// The read-only commander card viewer ("CommanderAttribViewer.xml", priority
// -200): photo "2/4", type frame "2/3", type icon "2/5", title "2/2", name
// "2/6", stars "2/7", skill name "2/10" and "2/20/1" in the type's colour,
// comment "2/21" and the description mark-up "2/22/1", in a pop-up frame on
// the main HUD (z 360; 201 for an owned commander). It shows a card item
// (by item id), a card with its level, or an owned commander, whose stars
// follow its detail record ("2611"). One viewer at a time: the openers do
// nothing while one is shown; it removes itself once its frame has closed.
// Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SDialogBase.h"

class RichTextLabel;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderAttribViewer : public SDialogBase {
public:
    static constexpr const char* kLayout = "CommanderAttribViewer.xml";
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 360;
    static constexpr int kCommanderZOrder = 201;
    static constexpr int kOpenSound = 30;

    // Constructed and initialised, autoreleased; null when it cannot be made.
    static CommanderAttribViewer* create();
    static CommanderAttribViewer* getShown();
    // Removes the viewer at once, as the end of its frame's closing does.
    void close();

    void onEnter() override;
    void onExit() override;
    void onDialogClose(engine::Node* sender, void* data) override;

    // Content setters; each control is written only when it exists.
    void setPropID(int propsId);
    void setSkillID(int cardId, int cardLevel);
    void setCommandID(long long commanderId, int cardId, const char* name);
    // A given text replaces the stored title; null keeps it.
    void setTitle(const char* title);
    void setStarLevel(int stars);
    void setPhoto(const std::string& name);
    void requestCommanderInfo();
    void setupCommanderInfo(bool request);
    void onRecvCommanderInfo(engine::Object* object);

    long long getCommanderId() const { return m_commanderId; }
    int getCardId() const { return m_cardId; }
    // The card level a card was shown with (0 otherwise).
    int getCardLevel() const { return m_cardLevel; }
    // The title given by the opener (empty: the default title shows).
    const std::string& getTitle() const { return m_title; }

private:
    CommanderAttribViewer();
    ~CommanderAttribViewer() override;
    void bindControls();

    long long m_commanderId = -1;
    int m_cardId = -1;
    std::string m_title;
    engine::LabelTTF* m_titleLabel = nullptr;  // controls of the layout
    engine::LabelTTF* m_nameLabel = nullptr;
    engine::Sprite* m_photo = nullptr;
    engine::Sprite* m_typeFrame = nullptr;
    engine::LabelTTF* m_starLabel = nullptr;
    engine::Sprite* m_typeIcon = nullptr;
    engine::LabelTTF* m_skillName = nullptr;
    engine::LabelTTF* m_skillName2 = nullptr;
    engine::LabelTTF* m_comment = nullptr;
    RichTextLabel* m_description = nullptr;
    int m_cardLevel = 0;
    bool m_observing = false;
};

// Each opens the viewer unless one is shown; a null title shows the default
// one. The item and commander forms then advance the tutorial.
void CommanderAttribViewer_ShowWithPropsID(int propsId, const char* title);
void CommanderAttribViewer_ShowWithSkillID(int cardId, int cardLevel, const char* title);
void CommanderAttribViewer_ShowWithCommanderID(long long commanderId, int cardId, const char* title);
