// The formation grid of the fleet edit dialog, on "ApronPanel.xml": nine
// aprons (ApronButton "1/0" to "1/8", apron i is formation slot i) and the
// move icon ("1/9"). A tap on an apron opens the ship choice list for it
// (edit type 1); a press of 1 s on an occupied apron lifts its group, which
// follows the finger and is dropped onto another open apron (moved there or
// swapped with its group, never merged); in edit type 3 a tap shows the
// ship model; a closed apron answers a tap with the level that opens it.
// The panel keeps the home stock of the ship controller in step with what
// stands on the aprons and reports every change to the dialog through the
// join and edit callbacks. Its own touch handler sits at its priority - 20,
// before the aprons (priority - 1), and swallows what it claims; it is
// registered only while in the scene and the edit type is not 0.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Common/Layout/SFileNode.h"
#include "engine/Geometry.h"
#include "engine/TouchDelegate.h"

class ApronButton;
class ShipChooseList;
namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class ApronPanel : public SFileNode, public engine::TouchDelegate {
public:
    enum EShipTeamEditType : int32_t {
        kEditReadOnly = 0,     // the panel takes no touches
        kEditOwnFleet = 1,     // one of the player's fleets at home
        kEditOtherPlanet = 2,  // while the galaxy view shows another planet
        kEditFromBattle = 3,   // a fleet shown from a battle
    };

    // What the callbacks get as their data, valid during the call.
    struct SApronPanelArg {
        int32_t apron = -1;
        int64_t model = -1;
        int32_t body = -1;
        int32_t count = 0;  // -1 asks for auto setup with the model
        int64_t replacedModel = -1;
        int32_t replacedBody = -1;
        int32_t replacedCount = 0;
        int32_t editKind = -1;  // edit callback: 0 apron tapped, 2 group dropped
    };

    static constexpr const char* kLayout = "ApronPanel.xml";
    static constexpr int kGridSide = 3;
    static constexpr float kLongPress = 1.0f;
    static constexpr float kMoveSlop = 30.f;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr int kTouchPriorityOffset = -20;
    static constexpr int kCentreTarget = 73;
    static const engine::Vec2 kIconOffset;  // (14, 12) from the lifted apron

    // The count last put on an apron or moved, for the whole run; -1 none yet.
    static int32_t s_nDeftShipNum;

    // Autoreleased, its layout loaded; null when the layout fails.
    static ApronPanel* create(int priority);
    explicit ApronPanel(int priority);
    ~ApronPanel() override;

    bool initLayout() override;
    void onEnter() override;
    void onExit() override;

    void setShipChooseList(ShipChooseList* list);
    ShipChooseList* getShipChooseList() const { return list(); }
    void setDoCheckCallback(engine::Object* target, engine::CallNDFn fn);
    void setDoJoinCallback(engine::Object* target, engine::CallNDFn fn);
    void setEditApronCallback(engine::Object* target, engine::CallNDFn fn);
    void setShipTeamEidtType(EShipTeamEditType type);
    EShipTeamEditType getShipTeamEidtType() const { return m_editType; }
    void setCommanderId(int64_t id) { m_commander = id; }
    int64_t getCommanderId() const { return m_commander; }
    void setFleetName(const char* name) { m_fleetName = name ? name : ""; }
    const std::string& getFleetName() const { return m_fleetName; }

    // Aprons by id 0-8; another id does nothing and answers false or 0.
    void setApronData(int apron, int64_t model, int body, int count);
    bool getApronData(int apron, int64_t& model, int& body, int& count) const;
    int getApronShipNum(int apron) const;
    bool isApronOpened(int apron) const;
    void setApronOpen(int apron, bool open);
    void dumpApron(int apron);
    bool empty() const;
    int apronCount() const { return kGridSide * kGridSide; }
    int getCurrentEditApronIdx() const { return m_current; }
    ApronButton* getApron(int apron) const;
    void showListBriefView();

    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    void registerWithTouchDispatcher();
    void setTouchPriority(int priority);
    bool isTouchRegistered() const { return m_registered; }
    bool isDragging() const { return m_dragging; }
    engine::Sprite* getMoveIcon() const { return m_moveIcon; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Entry points.
    void onClickApronButton(engine::Node* apron, void* data);
    void onTriggerLongPress(float dt);
    void onJoinShip(engine::Node* list, void* data);

private:
    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
    };

    void initArponButtons();
    void showShipList(ApronButton* apron);
    void applyCount(int count);
    void applyMove(ApronButton* target);
    void finishTouch();
    void call(const Callback& callback, SApronPanelArg& arg);
    ShipChooseList* list() const;

    engine::Node* m_root = nullptr;               // "1"
    std::map<int, ApronButton*> m_aprons;         // children of the root, by tag
    engine::WeakRef<ShipChooseList> m_list;       // not owned
    ApronButton* m_pressed = nullptr;
    engine::Sprite* m_moveIcon = nullptr;         // "1/9"
    ApronButton* m_centre = nullptr;              // "1/4"
    Callback m_check;
    Callback m_join;
    Callback m_edit;
    int m_current = -1;
    std::string m_fleetName;
    EShipTeamEditType m_editType = kEditReadOnly;
    int64_t m_selectedModel = -1;
    int m_selectedBody = -1;
    int64_t m_previous = -1;
    bool m_moving = false;
    int m_moveSource = -1;
    int64_t m_commander = -1;
    bool m_touchEnabled = true;
    bool m_registered = false;
    bool m_dragging = false;
    engine::Vec2 m_touchStart;
    int m_touchPriority = 0;
};
