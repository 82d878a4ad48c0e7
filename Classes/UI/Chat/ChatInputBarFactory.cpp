/*
 * Returns a chat input bar made for the given priority; attributes go unread.
 */
#include "UI/Chat/ChatInputBarFactory.h"

#include "UI/Chat/ChatInputBar.h"

engine::Node* ChatInputBarFactory::createControl(int priority, AttributeMap&) {
    return ChatInputBar::create(priority);
}
