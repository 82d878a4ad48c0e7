/*
 * Hands the layout an autoreleased ApronPanel, or null when it fails.
 */
#include "UI/ForceUI/ApronPanelFactory.h"

#include "UI/ForceUI/ApronPanel.h"

engine::Node* ApronPanelFactory::createControl(int priority, AttributeMap&) {
    return ApronPanel::create(priority);
}
