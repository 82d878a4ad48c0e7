// One slot of the shipyard queue ("SShipBuildPageItem.xml"); its node tag is
// its queue position (-2: the page's measuring slot, which shows nothing).
// Four state nodes, the SFileNodes "1" to "4", each loaded the first time it
// is shown: 0 an order (name, amount, picture, countdown, cancel, speed-up,
// details), 1 a free position (the slot opens the production dialog), 2
// locked until a higher ship-factory level, 3 locked until technology 105.
// The slot refreshes on its next draw after setDataDirty(true): the state
// from the queue, the factory level and the technology; the countdown runs
// every second in state 0 only. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CMButton;
class CMScale9Button;
class SFileNode;
namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class SShipBuildPageItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "SShipBuildPageItem.xml";
    static constexpr int kStateCount = 4;
    static constexpr int kFactoryType = 7;
    static constexpr int kSlotTech = 105;
    static constexpr int kCancelSound = 15;  // "EDelItem"
    static constexpr float kToastSeconds = 3.5f;

    static SShipBuildPageItem* create();

    // Queue positions of at most this many ships the factory's level gives,
    // one more with technology 105.
    static int capacity();

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;

    void ShowNode(int state);
    void updateAmount();
    void updateTime(float dt);

    // The state shown; -1 before the first refresh.
    int getState() const { return m_state; }
    SFileNode* getStateNode(int state) const;
    engine::Sprite* getIcon() const { return m_icon; }
    engine::LabelTTF* getNameLabel() const { return m_name; }
    engine::LabelTTF* getAmountLabel() const { return m_amount; }
    engine::LabelTTF* getTimeLabel() const { return m_time; }
    engine::Sprite* getPicture() const { return m_picture; }
    CMScale9Button* getCancelButton() const { return m_cancel; }
    CMScale9Button* getSpeedButton() const { return m_speed; }
    CMButton* getDetailsButton() const { return m_details; }
    engine::LabelTTF* getRequirementLabel() const { return m_requirement; }
    CMScale9Button* getFactoryButton() const { return m_factory; }
    CMScale9Button* getTechButton() const { return m_tech; }
    int getSpeedCost() const { return m_cost; }
    const std::string& getImageName() const { return m_imageName; }

    void onCancel(engine::Node* sender, void* data);
    void onCancelAnswer(engine::Node* sender, void* data);
    void onSpeedUp(engine::Node* sender, void* data);
    void onSpeedConfirm(engine::Node* sender, void* data);
    void onNoMoneyAnswer(engine::Node* sender, void* data);
    void onDetails(engine::Node* sender, void* data);
    void onGoFactory(engine::Node* sender, void* data);
    void onGoTech(engine::Node* sender, void* data);
    void loadImageCallback(engine::Object* object);

private:
    SShipBuildPageItem();
    ~SShipBuildPageItem() override;

    // Remaining seconds of the order at the slot's position, truncated.
    int remainingSeconds() const;
    bool inQueue() const;
    void bind(int state);

    SFileNode* m_nodes[kStateCount] = {nullptr, nullptr, nullptr, nullptr};
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_amount = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::LabelTTF* m_time = nullptr;
    CMScale9Button* m_cancel = nullptr;
    CMScale9Button* m_speed = nullptr;
    CMButton* m_details = nullptr;
    engine::LabelTTF* m_requirement = nullptr;
    CMScale9Button* m_factory = nullptr;
    CMScale9Button* m_tech = nullptr;
    std::string m_imageName;
    int m_cost = 0;
    int m_selected = -1;
    int m_state = -1;
    int m_pendingLoads = 0;
};
