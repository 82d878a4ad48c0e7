// The detail popup of a building type before it is built
// ("BuildDetailUI.xml", touch priority -200, z 199 on the HUD): "2/4" the
// name, "2/5" the level-0 picture (fitted into 212 x 142), "2/6" the level-0
// description, "2/11" the type's second description (may be absent) and
// "2/7" to "2/9" the costs in metal, He3 and money, filled from the first
// slot, white when the player holds the amount, red otherwise. At most one
// is shown: BuildDetailUI_Show does nothing while one is. The frame's close
// clears the process-wide pointer, and so does the destruction of the popup
// it names, whatever removed it. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"

class RichTextLabel;
class SIconNumber;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildDetailUI : public SDialogBase {
public:
    static constexpr const char* kLayout = "BuildDetailUI.xml";
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 199;
    static constexpr int kSound = 30;  // "EPopup"
    static constexpr float kPictureWidth = 212.f;
    static constexpr float kPictureHeight = 142.f;

    // Autoreleased; null when the layout fails.
    static BuildDetailUI* create();
    // The popup shown, or null.
    static BuildDetailUI* getInstance();

    void setBuildingId(int typeId);
    void onUIClose();
    void afterInit() override;

    int getBuildingId() const { return m_type; }
    engine::LabelTTF* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getPicture() const { return m_picture; }
    RichTextLabel* getDescription() const { return m_description; }
    RichTextLabel* getSecondDescription() const { return m_secondDescription; }
    const std::vector<SIconNumber*>& getCostIcons() const { return m_costIcons; }

private:
    BuildDetailUI();
    ~BuildDetailUI() override;

    engine::LabelTTF* m_nameLabel = nullptr;  // controls of the layout
    engine::Sprite* m_picture = nullptr;
    RichTextLabel* m_description = nullptr;
    std::vector<SIconNumber*> m_costIcons;
    RichTextLabel* m_secondDescription = nullptr;
    int m_type = -1;
    std::string m_name;
    std::string m_descriptionText;
    std::string m_pictureName;
};

// Shows the popup for a building type unless one is shown.
void BuildDetailUI_Show(int typeId);
