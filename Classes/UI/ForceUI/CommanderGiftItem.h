// One row of the commander attributes page's gift list
// ("CommanderGiftItem.xml"): "1/1" the gift name through "CommanderAttribPage_58"
// (grade 'A') or "CommanderAttribPage_59" (grade 'S'); empty for any other
// grade. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
}

class CommanderGiftItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "CommanderGiftItem.xml";
    static constexpr float kHeight = 41.f;
    static constexpr float kWidthMargin = 740.f;  // the row is the window width less this

    ~CommanderGiftItem() override;
    // Autoreleased; null when the row does not build. `name` is already localised.
    static CommanderGiftItem* create(const std::string& name, char grade);

    bool initLayout() override;
    void updateData() override;

    const std::string& getGiftName() const { return m_name; }
    char getGrade() const { return m_grade; }
    std::string getText() const;

private:
    CommanderGiftItem();

    std::string m_name;
    char m_grade = 0;
    engine::LabelTTF* m_label = nullptr;
};
