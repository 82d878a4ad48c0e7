// One gem of the bag list on the commander gems page ("CommanderGemItem.xml",
// 130 x 114): "2" the icon with the count, "3" the gem's name. The icon
// shows its selection frame while a finger is down on the row. Main thread
// only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

class SIconItem;
namespace engine {
class LabelTTF;
}  // namespace engine

class CommanderGemItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "CommanderGemItem.xml";
    static constexpr float kWidth = 130.f;
    static constexpr float kHeight = 114.f;

    ~CommanderGemItem() override;
    // Autoreleased; null when the row does not build.
    static CommanderGemItem* create(int propsId, int count);

    void buttonDown() override;
    void buttonUp() override;
    bool initLayout() override;
    void updateData() override;

    // The name is the Props row's "Name", empty without one.
    void setInfo(int propsId, int count);
    int getPropsId() const { return m_propsId; }
    int getCount() const { return m_count; }
    const std::string& getName() const { return m_name; }
    SIconItem* getIcon() const { return m_icon; }

private:
    CommanderGemItem();

    int m_propsId = -1;
    int m_count = 0;
    std::string m_name;
    SIconItem* m_icon = nullptr;
    engine::LabelTTF* m_nameLabel = nullptr;
};
