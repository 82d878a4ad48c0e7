// Stands in for a layout element whose control is not built yet: the element
// gets no control and a log line names it.
#pragma once

#include <string>

#include "Common/CustomControlFactory.h"

class PendingControlFactory : public CustomControlFactory {
public:
    explicit PendingControlFactory(const char* name) : m_name(name ? name : "") {}

    engine::Node* createControl(int priority, AttributeMap& attributes) override;

    const std::string& getName() const { return m_name; }

private:
    std::string m_name;
};
