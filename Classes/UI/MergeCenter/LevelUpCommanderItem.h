// A card row of the card level-up page on "LevelUpCommanderItem.xml": an
// owned commander (commander id and its card) or a stack of commander-card
// items from the bag (props id and count). Three looks: style 0 a 72 x 72
// slot (container "0"), 1 an 86 x 92 list row ("1"), 2 the 208 x 155 main
// card ("2"); the other containers are hidden. Under the container: icon
// "1", frame "2", level "5" and the style's own controls. Sortable by card
// type, then level. Setters store and mark the data dirty; updateData draws
// at the next visit. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/ForceUI/MultiKeySortObject.h"

class SButton;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class LevelUpCommanderItem : public SScale9ButtonItemBase, public MultiKeySortObject {
public:
    static constexpr const char* kLayout = "LevelUpCommanderItem.xml";
    enum EItemStyle : int { kStyleSlot = 0, kStyleList = 1, kStyleMain = 2 };

    // Autoreleased; null when the button cannot be made.
    static LevelUpCommanderItem* create(long long commanderId, int cardId, int cardLevel, int level,
                                        const char* name, int cardType);
    static LevelUpCommanderItem* create(int propsId, int count);

    bool init() override;
    void initData(long long commanderId, int cardId, int cardLevel, int level, const char* name,
                  int cardType);
    void initData(int propsId, int count);

    long long getCommanderId() const { return m_commanderId; }
    int getSkillId() const { return m_cardId; }
    int getCardLevel() const { return m_cardLevel; }
    int getLevel() const { return m_level; }
    int getType() const { return m_cardType; }
    const std::string& getName() const { return m_name; }
    const std::string& getPhoto() const { return m_photo; }
    engine::Node* getIconItem() const;
    int getNum() const { return m_count; }
    int getPropsId() const { return m_propsId; }
    EItemStyle getStyle() const { return m_style; }

    void updateLevel(int level);
    void updateCardLevel(int cardLevel);
    // Before the layout loads: the layout applies it.
    void setStyle(EItemStyle style);
    // Below 1 empties the row.
    void setNum(int count);
    // Card type and photo stay.
    void clear();

    int key1() const override { return m_cardType; }
    int key2() const override { return m_level; }
    int key3() const override { return 0; }
    int key4() const override { return 0; }

    bool initLayout() override;
    void updateData() override;
    void buttonDown() override;
    void buttonUp() override;

    void onInfoBtnClicked(engine::Node* sender, void* data);
    void loadPhotoCallback();

private:
    LevelUpCommanderItem();
    ~LevelUpCommanderItem() override;
    void initStyle(EItemStyle style);
    void setImage(engine::Sprite* sprite, const std::string& name);
    void loadPhotoFrameCallback();
    // The photo of a card row: "Image" in style 2, else "ImageFileName".
    std::string photoOf(const std::string& image, const std::string& imageFile) const;

    long long m_commanderId = -1;
    int m_cardId = -1;
    int m_cardLevel = -1;
    int m_level = -1;
    int m_cardType = 0;
    std::string m_name;
    std::string m_photo;
    EItemStyle m_style = kStyleSlot;
    float m_iconScale = 1.f;
    int m_count = 0;
    int m_propsId = -1;

    engine::Sprite* m_icon = nullptr;              // "1"
    engine::Node* m_levelGroup = nullptr;          // style 2: "3"
    engine::Sprite* m_marker = nullptr;            // style 0: "8"
    engine::LabelTTF* m_cardLevelLabel = nullptr;  // style 2: "3/1"
    engine::LabelTTF* m_levelLabel = nullptr;      // "5"
    engine::Sprite* m_frame = nullptr;             // "2"
    engine::Node* m_panel = nullptr;               // style 2: "6"
    engine::Node* m_infoButton = nullptr;          // "6" (styles 0, 1) or "7" (style 2)
    engine::LabelTTF* m_countLabel = nullptr;      // styles 0, 1: "7"
};

class LevelUpCommanderItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
