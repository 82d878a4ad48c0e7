// The ship quantity box: a number of ships of one model picked on the dial
// "7/5" (and the digits-only field "7/2/1") and confirmed with "7/7/1". Modes:
// 0 build (sends MSG_REQUEST_CREATESHIP, or first offers the buy-resources
// box for more ships than the resources cover), 1 recycle from the home
// stock (MSG_REQUEST_DESTROYSHIP), 2 count only (sends nothing), 3 repair
// (MSG_REQUEST_BRUISESHIPRELIVE). Costs and gains per resource under "7/6",
// coloured by what the player holds; the maximum in "7/8"; the ship picture
// "7/9". OK hands (the button, pointer to the count) to the caller and hides
// the box at once; the frame's close calls the close callback. Tutorial
// targets 54 (dial) and 55 (OK). One box for the run on the main HUD (z 200,
// touch priority -200), from "xml/UI/Dialog/SShipEnterNumberBox.xml"; it does
// not raise the message-box count; 2647 drops it. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "engine/Object.h"

class ArcSlider;
class CMScale9Button;
class CursorTextField;
class SPopupDialog;
namespace engine {
class LabelTTF;
}

class SShipEnterNumberBox : public SDialogBase {
public:
    static constexpr int kPriority = -200;
    static constexpr int kZOrder = 200;
    static constexpr int kOpenSound = 30;
    static constexpr int kBuildSound = 32;
    static constexpr int kMaxShips = 50000;
    static constexpr int kDialTarget = 54;
    static constexpr int kOkTarget = 55;
    static constexpr const char* kLayout = "SShipEnterNumberBox.xml";
    enum Mode { kBuild = 0, kRecycle = 1, kCountOnly = 2, kRepair = 3 };

    static void show(int mode, long long modelId, engine::Object* target, engine::CallNDFn callback,
                     int maxShips);
    static SShipEnterNumberBox* getInstance();  // null before the first show
    static void releaseInstance();

    void setInfo(int mode, long long modelId);
    void setShipEditRange(int min, int max);
    void setCurrentValue(int value);
    void setInfoCallBack(engine::Object* target, engine::CallNDFn callback);
    void setCloseCallBack(engine::Object* target, engine::CallNDFn callback);
    void setMaxShipsNum(int n) { m_maxShips = n; }
    int getMaxShipsNum() const { return m_maxShips; }
    int getCurrentValue() const;
    CMScale9Button* getOkButton() const { return m_ok; }
    void setCallback(engine::Object* target, engine::CallNDFn selector) override;

    // Lowers each gain that would not fit under the storage caps to the room
    // left; false when one was lowered.
    bool checkRecycleValid(int& metal, int& he3, int& money);
    // A message-box answer: 1 sends the recycling and hides the box.
    void recycleWarningCodeDeal(engine::Node* sender, void* data);
    // The buy-resources box's buy callback: the build order for the dial's count.
    void onConfirmForceBuildShip(engine::Node* sender, void* data);

    int getMode() const { return m_mode; }
    long long getModelId() const { return m_modelId; }
    int costPerShip(int resource) const { return m_cost[resource]; }
    int discount(int resource) const { return m_discount[resource]; }
    float getResourceRatio() const { return m_ratio; }
    ArcSlider* getSlider() const { return m_slider; }
    CursorTextField* getField() const { return m_field; }
    SPopupDialog* getFrame() const { return m_frame; }
    engine::Node* getPanel() const { return m_panel; }
    engine::Node* getInfoButton() const { return m_info; }

    void onEnter() override;
    void onExit() override;

private:
    SShipEnterNumberBox();
    ~SShipEnterNumberBox() override;
    void UpdateLayerInfo(bool rewriteField);
    void showCost(int resource, bool shown);
    void setCostLabel(int resource, int total, const engine::Color3B& colour);
    int repairCostPerShip() const;
    int affordableBuildCount(int produceOnce) const;
    void sendRecycle(int count);
    void hideNow();
    void onDrag(engine::Node* sender, void* data);
    void onTextChange(engine::Node* sender, void* data);
    void onConfirm(engine::Node* sender, void* data);
    void onInfo(engine::Node* sender, void* data);
    void onFrameClosed(engine::Node* sender, void* data);
    void onLanguageChange(engine::Object* object);
    static void call(const engine::WeakRef<engine::Object>& target, engine::CallNDFn fn, engine::Node* sender,
                     void* data);

    engine::Node* m_panel = nullptr;  // controls of the layout
    CMScale9Button* m_ok = nullptr;
    ArcSlider* m_slider = nullptr;
    CursorTextField* m_field = nullptr;
    engine::Node* m_costGroup = nullptr;
    engine::LabelTTF* m_costLabels[3] = {};  // metal, He3, money
    engine::Node* m_costIcons[3] = {};
    engine::Node* m_picture = nullptr;
    engine::LabelTTF* m_maxLabel = nullptr;
    engine::Node* m_info = nullptr;
    SPopupDialog* m_frame = nullptr;

    int m_mode = kBuild;
    long long m_modelId = -1;
    int m_maxShips = -1;
    float m_ratio = 1.f;
    int m_discount[3] = {};  // metal, He3, money
    int m_cost[3] = {};
    int m_modelCost[3] = {};
    int m_chosen = 0;
    engine::WeakRef<engine::Object> m_okTarget;
    engine::CallNDFn m_okFn = nullptr;
    engine::WeakRef<engine::Object> m_infoTarget;
    engine::CallNDFn m_infoFn = nullptr;
    engine::WeakRef<engine::Object> m_closeTarget;
    engine::CallNDFn m_closeFn = nullptr;
};
