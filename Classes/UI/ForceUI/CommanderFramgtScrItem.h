// One row of a where-to-get-it list ("CommanderFramgtScrItem.xml", 400 x 86):
// the recruit page (id -1), the crystal source of the recruit page (id -2)
// or an instance (id 0 and up). "0" the icon; "1" the content of the negative
// ids (its child with tag 1 a label); "2" the content of instances with "2/1"
// the number and name and "2/2" the kind, whether it can be challenged now
// and, for challenge and activity instances, the challenges left today.
// Instance ids: 0..100 Instance, 101..104 and 105..108 InstanceActivity keys
// 7 and 8, 301..318 InstanceChallenge, 601..603 / 701..703 / 801..804
// InstanceActivity keys 1, 2, 3; other ids show only the icon. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

class CommanderFramgtScrItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "CommanderFramgtScrItem.xml";
    static constexpr float kWidth = 400.f;
    static constexpr float kHeight = 86.f;
    static constexpr int kRecruitSource = -1;
    static constexpr int kCrystalSource = -2;

    // Where an instance's row lies and how it is described.
    struct Range {
        unsigned slot = 0;       // static table; 0 = none
        int firstKey = -1;       // -1: the id is the only key
        const char* kindKey = nullptr;
        const char* stateKey = nullptr;
        int testKind = -1;       // -1: never tested
        bool countsLeft = false;
    };
    // The range of an id; a Range with slot 0 for ids outside every range.
    static Range rangeOf(int instanceId);

    ~CommanderFramgtScrItem() override;
    // Autoreleased; null when the row does not build.
    static CommanderFramgtScrItem* create(int instanceId);

    bool initLayout() override;
    void updateData() override;

    bool isOpen() const { return m_open; }
    int getInstanceId() const { return m_instanceId; }
    std::string getInstanceName() const { return m_instanceName; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getState() const { return m_state; }

private:
    explicit CommanderFramgtScrItem(int instanceId);

    int m_instanceId;
    bool m_open = true;
    std::string m_instanceName;
    std::string m_title;
    std::string m_state;
    engine::Node* m_sourceNode = nullptr;  // controls of the layout
    engine::Node* m_instanceNode = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::LabelTTF* m_titleLabel = nullptr;
    engine::LabelTTF* m_stateLabel = nullptr;
};
