// The join-application box of an alliance, a layout control (element
// "SCorpsJoinBox", "xml/UI/Dialog/SCorpsJoinBox.xml", root a pop-up frame):
// the flag "6", the name "2", the message field "3/1", cancel "4" and send
// "5". show names the alliance, marks the data dirty and makes the box
// visible; the next draw fills flag and name. Send asks to join with the
// typed message (cut to what the record holds on a character boundary) and
// waits for 1567; send and cancel hide the box, which keeps its message.
// The frame's close hides it too. The answer is heard by whoever opened the
// box. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Common/Layout/SFileNode.h"

class CMScale9Button;
class CursorTextField;
namespace engine {
class Sprite;
}

class SCorpsJoinBox : public SFileNode {
public:
    static constexpr const char* kLayout = "SCorpsJoinBox.xml";
    static constexpr size_t kMessageMaxBytes = 263;
    static constexpr float kWaitSeconds = 10.f;

    explicit SCorpsJoinBox(int priority);

    void show(int64_t consortiaId, const char* name, int badge);
    bool initLayout() override;
    void updateData() override;
    void onButtonClick(engine::Node* sender, void* data);

    int64_t getConsortiaId() const { return m_consortiaId; }
    const std::string& getName() const { return m_name; }
    int getBadge() const { return m_badge; }
    CursorTextField* getMessageField() const { return m_message; }
    CMScale9Button* getCancelButton() const { return m_cancel; }
    CMScale9Button* getSendButton() const { return m_send; }

private:
    void onFrameClosed(engine::Node* sender, void* data);
    void close();

    int64_t m_consortiaId = -1;
    std::string m_name;
    int m_badge = 0;
    engine::Sprite* m_flag = nullptr;  // controls of the layout
    engine::LabelTTF* m_nameLabel = nullptr;
    CursorTextField* m_message = nullptr;
    CMScale9Button* m_cancel = nullptr;
    CMScale9Button* m_send = nullptr;
};

class SCorpsJoinBoxFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
