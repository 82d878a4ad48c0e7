// The PVP opponent search: a popup with a radar ("PVPSeachRival.xml", touch
// priority -77) on the HUD at z 199, in the window's centre. It shows the
// search cost ("6/2/1"), the trophies ("6/1"), the raids left ("7/2") and
// the countdown to their refill ("7/1"); the search button ("6/2") checks
// raids, shield and balance, then sends 1946. While the server looks, the
// sweep ("4/2/6") drops a blip every 0.3 s on the spot layer ("4/2/1") and
// blinks the quadrant marker ("4/2/2" to "4/2/5") it passes. An opponent
// (1947, result other than 1) pulses on the radar, opens the PVP dispatch
// dialog at 0.8 s and the popup fades and closes at 1.5 s; result 1 is a
// toast and the panels come back (in auto-search mode the popup closes).
//
// While on the stage it observes "1947" and "2600", counts as an open
// message box and is on the HUD's pop-up list (the back key closes it).
// Main thread only.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "engine/Object.h"

class CMScale9Button;
class RichTextLabel;
struct MSG_RESP_FINDOPPONENT;
namespace engine {
class LabelTTF;
}

class PVPSeachRival : public SDialogBase, public IPopopDialogProtocol {
public:
    static constexpr const char* kLayout = "PVPSeachRival.xml";
    static constexpr int kPriority = -77;
    static constexpr int kZOrder = 199;
    static constexpr int kOpenSound = 27;  // "EOpenWin"
    static constexpr int kGuideTarget = 201;
    static constexpr float kToastSeconds = 3.5f;
    static constexpr float kSpotInterval = 0.3f;
    static constexpr int kMarkerCount = 4;

    // Blinks one quadrant marker; hides it on construction. Not a node.
    class TipSptNodeWraper : public engine::Object {
    public:
        explicit TipSptNodeWraper(engine::Node* node);
        ~TipSptNodeWraper() override;
        // Show, six blinks, hide, a 1.4 s rest; ignored while running.
        void startAnimate();
        void stopAnimate();
        void setVisible(bool visible);
        bool isRunning() const { return m_running; }
        engine::Node* getNode() const { return m_node.get(); }

    private:
        void onAnimateFinished();
        engine::WeakRef<engine::Node> m_node;
        bool m_running = false;
    };

    // Autoreleased; null when initialisation fails.
    static PVPSeachRival* create();

    void setType(bool autoSearch, long long targetId);
    void searchOpponent();
    bool isRobTimesLacking() const;

    void afterInit() override;
    void onEnter() override;
    void onExit() override;
    void onDialogReturn(engine::Node* sender, void* data) override;
    void closeDialog() override;

    void updateSearchBtn();
    void onSearchOpponentClicked(engine::Node* sender, void* data);
    // The shield box's answer: 0 (its button) runs the cost check.
    void onMsgBoxAccept(engine::Node* sender, void* data);
    void onConfirmQuckBuyLackRes(engine::Node* sender, void* data);
    void onCancelQuckBuyLackRes(engine::Node* sender, void* data);

    void onLeftRobTimeChanged(engine::Object* object);
    void updateRobRestTime(float dt);
    void updateRobSurplusTimes();

    void startSearchAnimate();
    void startSearchAnimateStep1();
    void startSearchAnimateStep2();
    void onUpdateSpotSpt(float dt);
    void onRespFindOpponent(engine::Object* object);
    void startGotoAnimate();
    void onPrepareGoto1();
    void onPrepareGoto2();
    void onPrepareGoto2Finished();
    void onGotoAnimateFinished();
    void stopStopCircelExtandAnimate();
    void onCheckCircelExtandAnimate(float dt);
    void stopSearchAnimate();
    void onStopAnimateFinished();
    void startReShowAnimate();

    // The quadrant marker (0 to 3 for "4/2/2" to "4/2/5") a sweep rotation
    // blinks, -1 for none.
    static int markerForRotation(float rotation);

    bool isAutoSearch() const { return m_autoSearch; }
    bool isFound() const { return m_found; }
    long long getTargetId() const { return m_targetId; }
    int getSecondsToRefill() const { return m_refillSeconds; }
    const MSG_RESP_FINDOPPONENT* getFoundRecord() const { return m_foundRecord.get(); }
    engine::Node* getSpotLayer() const { return m_spotLayer; }
    engine::Node* getSweep() const { return m_sweep; }
    CMScale9Button* getSearchButton() const { return m_searchButton; }
    RichTextLabel* getCostLabel() const { return m_costLabel; }
    TipSptNodeWraper* getMarker(int i) const { return i >= 0 && i < kMarkerCount ? m_markers[i] : nullptr; }
    size_t getOpacityMapSize() const { return m_opacities.size(); }

private:
    PVPSeachRival();
    ~PVPSeachRival() override;

    // Funds for a random search, credits for a chosen target.
    unsigned balance() const;
    bool isRandomSearch() const { return m_targetId == -1; }
    void runCostCheck(bool fromSearchButton);
    void toast(const char* key) const;
    void closePopup();
    void restoreDispatchDialog();
    void stopMarkers();
    void moveBy(engine::Node* node, float x, float y);
    void initNodeRGBASrcAlpha();
    void getNodeRGBASrcAlpha(engine::Node* node);

    bool m_autoSearch = false;
    bool m_found = false;
    long long m_targetId = -1;
    int m_refillSeconds = 0;
    // Controls of the layout, owned by it.
    engine::Node* m_topPanel = nullptr;
    engine::Node* m_bottomPanel = nullptr;
    engine::Node* m_robPanel = nullptr;
    engine::Node* m_radar = nullptr;
    engine::Node* m_spotLayer = nullptr;
    engine::Node* m_sweep = nullptr;
    engine::Node* m_circles[2] = {nullptr, nullptr};
    CMScale9Button* m_searchButton = nullptr;
    RichTextLabel* m_costLabel = nullptr;
    engine::LabelTTF* m_trophyLabel = nullptr;
    engine::LabelTTF* m_robTimesLabel = nullptr;
    engine::LabelTTF* m_countdownLabel = nullptr;
    TipSptNodeWraper* m_markers[kMarkerCount] = {nullptr, nullptr, nullptr, nullptr};  // owned
    std::unique_ptr<MSG_RESP_FINDOPPONENT> m_foundRecord;
    // Nodes of the layout tree when it was built; controls that rebuild
    // their parts (labels) leave some of them behind.
    std::vector<std::pair<engine::WeakRef<engine::Node>, unsigned char>> m_opacities;
};

// Creates the popup, plays its sound, adds it to the HUD at z 199 in the
// window's centre, sets its mode and target and puts it on the pop-up
// list. Null when the popup could not be built.
PVPSeachRival* PVPSeachRival_Show(bool autoSearch, long long targetId);
// PVPSeachRival_Show calls so far (tests).
int PVPSeachRival_ShowCalls();

// Sets the opacity of the node, when it has one, and of all its
// descendants to alpha x 255 (truncated to a byte).
void CalculateDetalAlpha(engine::Node* node, float alpha);
