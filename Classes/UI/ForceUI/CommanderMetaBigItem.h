// The large commander card on "CommanderMetaBigItem.xml" (216 x 294, placed
// by its anchor point): "1" type frame, "2" photo, "3" name, "4" card level
// (hidden until a level is known), "5" skill name in the type's colour, "6"
// info button (shown when the element's "ShowInfoBtn" is "true"). It shows
// an owned commander, a commander-card item or a card; setters store and
// mark the data dirty, the next draw paints. Layout element
// "CommanderMetaBigItem". Main thread only.
#pragma once

#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Object.h"

class CMButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderMetaBigItem : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderMetaBigItem.xml";
    static constexpr float kWidth = 216.f;
    static constexpr float kHeight = 294.f;

    // All autoreleased.
    static CommanderMetaBigItem* crate(int touchPriority);
    static CommanderMetaBigItem* createWithCommanderID(long long id);
    static CommanderMetaBigItem* createWithPropsID(int propsId);
    static CommanderMetaBigItem* createWithSkillID(int cardId, int cardLevel);

    void setCommanderID(long long id);
    void setPropsID(int propsId);
    void setSkillID(int cardId);
    void setCardLv(int cardLevel) { m_cardLevel = cardLevel; }
    void setInfoBtnVisible(bool visible) { m_infoShown = visible; }
    void setInfoBtnCallback(engine::Object* target, engine::CallNDFn fn);

    long long getCommanderID() const { return m_commanderId; }
    int getPropsID() const { return m_propsId; }
    int getSkillID() const { return m_cardId; }
    int getCardLv() const { return m_cardLevel; }
    int getCommanderLv() const { return m_commanderLevel; }
    int getType() const { return m_cardType; }
    const std::string& getName() const { return m_name; }
    const std::string& getSkillName() const { return m_skillName; }
    const std::string& getImage() const { return m_image; }
    bool isInfoBtnShown() const { return m_infoShown; }

    void onInfoBtnClicked(engine::Node* node, void* data);

    bool initLayout() override;
    void updateData() override;

private:
    explicit CommanderMetaBigItem(int touchPriority);

    long long m_commanderId = -1;
    int m_cardId = -1;
    int m_propsId = -1;
    int m_cardType = -1;
    int m_cardLevel = -1;
    int m_commanderLevel = -1;
    std::string m_name;
    std::string m_skillName;
    std::string m_image;
    bool m_infoShown = false;
    engine::WeakRef<engine::Object> m_infoTarget;
    engine::CallNDFn m_infoFn = nullptr;

    engine::Sprite* m_typeFrame = nullptr;     // "1"
    engine::Sprite* m_photo = nullptr;         // "2"
    engine::LabelTTF* m_nameLabel = nullptr;   // "3"
    engine::LabelTTF* m_levelLabel = nullptr;  // "4"
    engine::LabelTTF* m_skillLabel = nullptr;  // "5"
    CMButton* m_infoButton = nullptr;          // "6"
};

class CommanderMetaBigItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
