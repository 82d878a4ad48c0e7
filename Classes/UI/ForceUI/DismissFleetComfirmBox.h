// The box that asks before a fleet is dismissed: the fleet's commander card
// titled with the fleet name, the commander's name, six totals of the
// fleet's ships (attack, structure, mean speed, He3 capacity, range in
// supply turns, ship count), its attack range and target, OK and Cancel.
// One box at a time, on the HUD at z 199, from "DismissFleetComfirmBox.xml"
// (panel "2": card "3", name "33", totals "5/1".."5/6", attack texts "4/1"
// and "4/2", OK "6", Cancel "7"). OK dismisses through the commander
// controller; the lists change when the server's 1341 arrives.
// Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"

class CMScale9Button;
class CommanderMetaItem;
class RichTextLabel;
struct ShipModelInfoEx;
namespace engine {
class LabelTTF;
}

// Opens the box for the fleet unless one is open (that one keeps its fleet).
void DismissFleetComfirmBox_Show(int64_t fleetId, engine::Object* target, engine::CallNDFn callback);

class DismissFleetComfirmBox : public SDialogBase {
public:
    static constexpr const char* kLayout = "DismissFleetComfirmBox.xml";
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 199;
    static constexpr int kOpenSound = 30;
    static constexpr int kOkSound = 15;

    // Built with its layout; null when the layout does not load.
    static DismissFleetComfirmBox* create();
    // The open box, or null.
    static DismissFleetComfirmBox* getShown();

    void onEnter() override;
    void onExit() override;
    void preInit() override { SDialogBase::preInit(); }
    void afterInit() override { SDialogBase::afterInit(); }

    // Remembers the fleet and asks for its details.
    void setShipTeamID(int64_t fleetId);
    int64_t getShipTeamID() const { return m_fleetId; }
    // Called as (box, pointer to an int32): 0 after OK, 1 after Cancel.
    void setCallback(engine::Object* target, engine::CallNDFn callback);

    void onRecvShipTeamInfo(engine::Object* object);
    void onOkBtnClicked(engine::Node* sender, void* data);
    void onCancelBntClicked(engine::Node* sender, void* data);
    void invokeCallback(int result);
    void closeDislog();
    void onFrameDestroyed(engine::Node* sender, void* data);
    void setAttribs(const ShipModelInfoEx& totals);
    void setAttackType(int8_t range, int8_t target);
    static void updateFleetAttribs(ShipModelInfoEx& totals, int64_t modelId, int count);

    CommanderMetaItem* getCard() const { return m_card; }
    RichTextLabel* getNameLabel() const { return m_nameLabel; }
    engine::LabelTTF* getTotalLabel(int i) const { return i >= 0 && i < 6 ? m_totals[i] : nullptr; }

private:
    DismissFleetComfirmBox();
    ~DismissFleetComfirmBox() override;
    void observe(bool on);

    int64_t m_fleetId = -1;
    CommanderMetaItem* m_card = nullptr;
    RichTextLabel* m_nameLabel = nullptr;
    engine::LabelTTF* m_totals[6] = {};
    engine::LabelTTF* m_rangeLabel = nullptr;
    engine::LabelTTF* m_targetLabel = nullptr;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    bool m_observing = false;
};
