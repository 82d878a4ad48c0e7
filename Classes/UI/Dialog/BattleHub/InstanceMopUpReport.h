// The pop-up that reports a sweep (1939): the number of sweeps ("2/5"), a
// second label ("2/6", always 0), the resource and item cells in the reward
// list "2/7" and the commanders' experience cells in "2/8". A single
// instance on MainUICtrl at z 199 (layout "InstanceMopUpReport.xml",
// priority -127), registered as an open pop-up so the back key closes it.
// Entering the scene plays a six-step victory animation and then reveals
// the reward cells one after another. Closing ("3/13" or the back key)
// gives the instance map dialog (MainUICtrl's child tagged 10086) its
// panels back and refreshes its fleet rows. Main thread only.
#pragma once

#include <cstdint>

#include "UI/Dialog/SDialogBase.h"
#include "UI/TaskUI/IPopopDialogProtocol.h"
#include "engine/Object.h"

class BattleReportRewardItem;
class SScale9ButtonList;
struct MSG_RESP_MOPUP_ECTYPE;

class InstanceMopUpReport : public SDialogBase, public IPopopDialogProtocol {
public:
    static constexpr int kTouchPriority = -127;
    static constexpr int kZOrder = 199;
    static constexpr int kMaxCommanders = 100;
    static constexpr const char* kLayout = "InstanceMopUpReport.xml";

    static InstanceMopUpReport* getSingleton();
    static InstanceMopUpReport* getInstance();  // null while there is none
    // Drops the report (tests, shutdown).
    static void releaseInstance();
    // `result` holds `length` received bytes of a 1939 record; only what
    // they carry is read.
    static void showMopUpReport(const char* title, const char* text, engine::Object* target,
                                engine::CallNDFn callback, const unsigned char* result, int length);

    InstanceMopUpReport();
    ~InstanceMopUpReport() override;

    void onEnter() override;
    void onExit() override;
    void closeDialog() override;

    void setString(const char*, const char*) {}
    void setTapCallBack(engine::Object* target, engine::CallNDFn callback);
    void setInfo(const unsigned char* result, int length);
    void loadRewardList(const unsigned char* result, int length);
    void startNextAnimation();
    void animateScreenAppear();
    void animateSplitScreen();
    void animateTitleDrop();
    void animateAllLayerTile(bool goOn);
    void animateWordsPullOut();
    void startVictoryAnimation();
    void onToDoShowAWardAnimate();
    void onShowAWardAnimateFinished(engine::Node* sender, BattleReportRewardItem* cell);
    void _onDialogClose(engine::Node* sender, void* data);
    void onChangeLanguage(engine::Object* event);

    SScale9ButtonList* getRewardList() const { return m_rewardList; }
    SScale9ButtonList* getCommanderList() const { return m_commanderList; }
    int getAnimationStep() const { return m_step; }

private:
    BattleReportRewardItem* rewardCell(int tag) const;
    void setRewardListTouch(bool on);
    void addCell(SScale9ButtonList* list, BattleReportRewardItem* cell);

    engine::LabelTTF* m_times = nullptr;  // controls of the layout
    engine::LabelTTF* m_second = nullptr;
    SScale9ButtonList* m_rewardList = nullptr;
    SScale9ButtonList* m_commanderList = nullptr;
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_callback = nullptr;
    int m_step = -1;
    int m_nextIndex = 0;
};
