// The shared body of the blueprint catalogue rows (SShipBlueUIItem for ship
// bodies, ModuleBlueUIItem for modules): one design group shown at one
// level, with its learn, upgrade, speed-up and cancel buttons. The kind
// differences (layout, design table, kind bytes, running-upgrade map,
// prerequisite test, armour label) come from the Kind given by the subclass.
//
// Row layout: "1/20" name, "1/15" icon, "1/19" cubage (format), "1/18"
// armour type (bodies), "1/1" learn panel ("1/1/1" learn button tag 1,
// "1/1/11" missing-item marker, "1/1/12" item icon, "1/1/15" to "1/1/17"
// prerequisite), "1/2" upgrade panel ("1/2/2" duration, "1/2/3" upgrade
// button tag 3, "1/2/6" cost), "1/3" upgrading panel ("1/3/5" speed-up tag
// 5, "1/3/6" cancel tag 6, "1/3/11" countdown).
//
// Replies observed while waiting: 1056 (item use), 1356 (upgrade), 1370
// (upgrade finished); every observation ends with the row. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMScale9Button;
namespace engine {
class LabelTTF;
}

class SBlueUIItemBase : public SScale9ButtonItemBase {
public:
    struct Kind {
        const char* className;
        const char* layout;
        unsigned designTable;
        int kindByte;    // in the upgrade requests and replies
        int learntKind;  // in the item-use reply
    };

    static constexpr float kWidth = 547.f;
    static constexpr float kHeight = 147.f;
    // BuildingSpeed row holding the speed-up divisor.
    static constexpr int kSpeedType = 2;
    static constexpr int kSpeedRow = 4;

    bool InitWithProperty(const std::map<std::string, std::string>& attributes);
    bool initLayout() override;
    void updateData() override;

    int getID() const { return m_designId; }
    int getLv() const { return m_level; }
    void setDesignId(int id) { m_designId = id; }
    void setLearnt(bool learnt) { m_learnt = learnt; }
    bool isLearnt() const { return m_learnt; }
    bool isUpgrading() const { return m_upgrading; }
    const std::map<std::string, std::string>& getRowAttributes() const { return m_row; }
    // Whether the row waits on the message id ("1056", "1356", "1370").
    bool isObserving(const std::string& id) const {
        auto it = m_observing.find(id);
        return it != m_observing.end() && it->second;
    }

    // Seconds left of the running upgrade, by the local clock.
    int remainingSeconds() const;
    // The speed-up price of `remaining` seconds at `divisor`; -1 for a divisor below 1.
    static int speedUpCost(int remaining, int divisor);

    void onBtnClick(engine::Node* sender, void* data);
    void onBtnAccelerateConfirm(engine::Node* sender, void* data);
    void onCancelLv(engine::Node* sender, void* data);
    void OnItemUse(engine::Object* message);
    void onUpradeObj(engine::Object* message);
    void onUpradeCompleteObj(engine::Object* message);

protected:
    explicit SBlueUIItemBase(const Kind& kind);
    ~SBlueUIItemBase() override;

    // The row's prerequisite test and running-upgrade map.
    virtual bool isPrerequisiteLearnt(int id) const = 0;
    virtual std::map<int, ShipInfoCtrl::ShipBodyUpgradeInfo>& upgrades() const = 0;

private:
    std::string attr(const char* name) const;
    void updateTitle();
    void presentLearnUI();
    void presentyUpgradeUI();
    void presentyUpgradeingUI();
    void upgradeCountDown(float dt);
    void stopCountDown();
    void observe(const char* id, engine::NotifyFn fn);
    void endObservation(const char* id);
    bool lookUpRunningUpgrade();

    const Kind& m_kind;
    std::map<std::string, std::string> m_row;
    bool m_learnt = false;
    bool m_upgrading = false;
    int32_t m_designId = -1;
    int32_t m_remaining = 0;
    int32_t m_level = 0;
    bool m_cancelPending = false;
    int64_t m_startSec = 0;
    int64_t m_startUsec = 0;
    bool m_countingDown = false;
    CMScale9Button* m_learn = nullptr;
    CMScale9Button* m_upgrade = nullptr;
    CMScale9Button* m_speedUp = nullptr;
    CMScale9Button* m_cancel = nullptr;
    engine::LabelTTF* m_cubage = nullptr;
    std::map<std::string, bool> m_observing;
};
