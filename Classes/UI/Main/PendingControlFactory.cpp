/*
 * Logs the requested control's name and returns null instead of a node.
 */
#include "UI/Main/PendingControlFactory.h"

#include "engine/Log.h"

engine::Node* PendingControlFactory::createControl(int, AttributeMap&) {
    engine::Log::print("PendingControlFactory::createControl() no control for \"%s\" yet", m_name.c_str());
    return nullptr;
}
