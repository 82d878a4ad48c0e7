// What the two upgrade dialogs of the home planet share (BuildUpgradeInfo
// and BuildUpgradeInfoMain): a layout whose root is the pop-up frame
// (SPopupDialog), "1/2/10" the level title, "2/5", "2/7", "2/9" the metal,
// He3 and funds costs (SIconNumber), "2/100/1" and "2/100/2" two position
// markers, "2/12" the build time, "2/13" the description (RichTextLabel),
// "2/14" the confirm button (CMScale9Button). Costs are coloured green when
// the player holds them and red when not; they never disable the confirm.
// Confirm calls the opener's callback and closes the dialog; when the
// upgrade is not allowed it toasts the refusal for 3.5 s and stays open.
// Entering the scene plays sound 30 and raises the HUD's message-box count;
// leaving lowers it and lets the home view check the tutorial.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Geometry.h"

class CMScale9Button;
class RichTextLabel;
class SIconNumber;
class SPopupDialog;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class BuildUpgradeInfoBase : public SDialogBase {
public:
    static constexpr int kPriority = -75;
    static constexpr int kOpenSound = 30;
    static constexpr float kToastSeconds = 3.5f;
    static const engine::Color3B kMetColour;    // (0, 255, 0)
    static const engine::Color3B kUnmetColour;  // (255, 0, 0)

    void afterInit() override;
    void onEnter() override;
    void onExit() override;

    void setConfirmTapFunc(engine::Object* target, engine::CallNDFn callback);
    void onUIConfirm(engine::Node* sender, void* data);
    void onUIClose(engine::Node* sender, void* data);
    void DestroySelf();
    // Fills and places the three cost slots for the type and level.
    void checkResEnough(int type, int level);
    // Scales the icon down to fit its box.
    void adjustIcon();
    void showDiaog() { setVisible(true); }

    bool canUpgrade() const { return m_canUpgrade; }
    const std::string& getRefusalText() const { return m_refusal; }
    SPopupDialog* getFrame() const { return m_frame; }
    engine::LabelTTF* getLevelTitle() const { return m_levelTitle; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelTTF* getTimeLabel() const { return m_time; }
    SIconNumber* getCost(int slot) const { return slot >= 0 && slot < 3 ? m_costs[slot] : nullptr; }
    RichTextLabel* getDescription() const { return m_description; }
    CMScale9Button* getConfirmButton() const { return m_confirm; }
    engine::Sprite* getIcon() const { return m_icon; }
    const std::vector<engine::Vec2>& getCostPositions() const { return m_costPositions; }

protected:
    BuildUpgradeInfoBase(const char* layout, const char* iconPath, const char* namePath, float iconBoxWidth,
                         float iconBoxHeight);
    ~BuildUpgradeInfoBase() override;

    // Makes and initialises a dialog; null (destroyed) when its layout fails.
    template <class T>
    static T* make() {
        T* dialog = new T();
        if (!dialog->init() || dialog->hasError()) {
            dialog->release();
            return nullptr;
        }
        dialog->placeOnWindow();
        dialog->autorelease();
        return dialog;
    }
    void placeOnWindow();
    // The list's tap callback and the rest a subclass finds.
    virtual void findOwnControls() {}

    // Level title, name, icon, costs and time of the next level.
    void fillCommon(int type, int next);
    // One "Dependbuilding" requirement, evaluated.
    struct Requirement {
        bool first;  // at list position 0
        bool last;   // the last element of the list
        bool met;
        std::string text;  // "%s Lv %d" of its building and level
    };
    static std::vector<Requirement> requirements(int type, int next);
    static std::string localized(const char* key);
    static std::string buildingName(int type);

    engine::WeakRef<engine::Object> m_confirmTarget;  // a destroyed opener is skipped
    engine::CallNDFn m_confirmFn = nullptr;
    bool m_canUpgrade = false;
    std::string m_refusal;
    SPopupDialog* m_frame = nullptr;  // controls of the layout
    engine::LabelTTF* m_levelTitle = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_time = nullptr;
    SIconNumber* m_costs[3] = {nullptr, nullptr, nullptr};
    RichTextLabel* m_description = nullptr;
    CMScale9Button* m_confirm = nullptr;
    engine::Sprite* m_icon = nullptr;
    std::vector<engine::Vec2> m_costPositions;

private:
    const char* m_iconPath;
    const char* m_namePath;
    float m_iconBoxWidth;
    float m_iconBoxHeight;
    bool m_closing = false;
};
