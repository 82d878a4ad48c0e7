// The join-application box of an alliance, a layout control (element
// "SCorpsJoinBox", "xml/UI/Dialog/SCorpsJoinBox.xml"): show names the
// alliance, marks the data dirty and makes the box visible; the next draw
// writes the name into "2/1". The frame's close hides the box. The least the
// alliance info box needs of it: it sends no application yet. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Common/SFileNode.h"

class SCorpsJoinBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsJoinBox.xml";

    explicit SCorpsJoinBox(int priority);

    void show(int64_t consortiaId, const char* name, int badge);
    bool initLayout() override;
    void updateData() override;

    int64_t getConsortiaId() const { return m_consortiaId; }
    const std::string& getName() const { return m_name; }
    int getBadge() const { return m_badge; }

private:
    void onFrameClosed(engine::Node* sender, void* data);

    int64_t m_consortiaId = -1;
    std::string m_name;
    int m_badge = 0;
};

class SCorpsJoinBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
