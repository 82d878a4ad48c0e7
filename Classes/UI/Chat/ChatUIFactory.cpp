#include "UI/Chat/ChatUIFactory.h"

#include "UI/Chat/ChatUI.h"

engine::Node* ChatUIFactory::createControl(int priority, AttributeMap&) {
    return ChatUI::create(priority);
}
