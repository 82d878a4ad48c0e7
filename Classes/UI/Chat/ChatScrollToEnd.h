#pragma once

class SScale9ButtonList;
namespace engine {
class Node;
}

// Keeps a chat list at its end while rows still settle: scrolls it to the end
// at once, then again every 0.1 s until its offset stops moving. The list is
// read through the owner's member each time, so a list swapped or cleared
// meanwhile is honoured.
class ChatScrollToEnd {
public:
    explicit ChatScrollToEnd(const char* scheduleKey) : m_key(scheduleKey) {}

    void start(engine::Node* owner, SScale9ButtonList* const* list);
    void stop(engine::Node* owner);
    void step(engine::Node* owner);
    bool isRunning() const { return m_running; }

private:
    const char* m_key;
    SScale9ButtonList* const* m_list = nullptr;
    float m_lastOffset = 0.f;
    bool m_running = false;
};
