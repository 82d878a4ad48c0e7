// One row of the VIP dialog's privilege list ("VIPPrivilegeItem.xml"): one
// or two privileges, "n.name:" ("1/1", "2/1") and value ("1/2", "2/2") on
// lines "1" and "2". The row's tag is the 0-based number of its first
// privilege. When a line's name runs into its value the row keeps only the
// first privilege: its name on line 1, its value on line 2. Main thread only.
#pragma once

#include <string>

#include "UI/Dialog/SScale9ButtonItemBase.h"

namespace engine {
class LabelTTF;
}

class VIPPrivilegeItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "VIPPrivilegeItem.xml";

    // Initialised, sized (window width - 154) x 40, autoreleased; null on failure.
    static VIPPrivilegeItem* create(const char* name1, const char* value1, const char* name2, const char* value2);

    VIPPrivilegeItem();
    bool initWithValue(const char* name1, const char* value1, const char* name2, const char* value2);
    bool initLayout() override;
    void updateData() override;
    void updateNewData();
    // True while value 1 is shown on its own line.
    bool IsInRect() const { return m_inRect; }

    engine::LabelTTF* getLabel(int line, int column) const;

private:
    static bool overlaps(const engine::LabelTTF* name, const engine::LabelTTF* value);

    std::string m_name1, m_value1, m_name2, m_value2;
    engine::Node* m_lines[2] = {nullptr, nullptr};  // controls of the layout
    engine::LabelTTF* m_labels[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    bool m_inRect = true;
};
