// Builds a QuestListItem for the layout element "QuestListItem": a row of a
// blank entry (task id -1), which shows no quest until it is given one.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class QuestListItemFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
