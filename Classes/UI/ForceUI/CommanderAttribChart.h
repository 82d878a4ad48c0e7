// The attribute radar of the commander attributes page ("CommanderAttribChart.xml"):
// the ship capacity and the four attributes as numbers (rows 1 capacity,
// 2 aim, 3 electron, 4 blench, 5 priority; column 2 the value, column 3 the
// rising increase) and a green pentagon on a draw node under control "6",
// whose corners follow the capacity and the four rates. A value that rises
// while set lets its increase float up; the first value after clear() does not.
// Main thread only.
#pragma once

#include "Common/Layout/SFileNode.h"

namespace engine {
class DrawNode;
class LabelTTF;
}  // namespace engine

class CommanderAttribChart : public SFileNode {
public:
    static constexpr const char* kLayout = "CommanderAttribChart.xml";
    static constexpr float kRiseSeconds = 1.4f;
    static constexpr float kAxisLength = 76.f;

    explicit CommanderAttribChart(int priority);
    ~CommanderAttribChart() override;

    bool initLayout() override;
    void updateData() override;

    void setShipCapacity(int capacity);
    void setAim(float value, float rate);
    void setBlench(float value, float rate);
    void setPriority(float value, float rate);
    void setElectron(float value, float rate);
    void clear();

    int getShipCapacity() const { return m_capacity; }
    float getAim() const { return m_aim; }
    float getBlench() const { return m_blench; }
    float getPriority() const { return m_priority; }
    float getElectron() const { return m_electron; }
    engine::DrawNode* getDrawNode() const { return m_drawNode; }

    // The corner radius of a rate (0 for a rate of 0 or less).
    static float rateRadius(float rate);

private:
    void setAttribute(float& value, float& rate, float newValue, float newRate, engine::LabelTTF* rise);
    void doPlusAnimate(engine::LabelTTF* label, const engine::Vec2& from);
    void drawChart();

    int m_capacity = 0;
    float m_aim = -1.f;
    float m_blench = -1.f;
    float m_priority = -1.f;
    float m_electron = -1.f;
    float m_aimRate = 0.f;
    float m_blenchRate = 0.f;
    float m_priorityRate = 0.f;
    float m_electronRate = 0.f;
    // Controls of the layout, by row: capacity, aim, electron, blench, priority.
    engine::LabelTTF* m_values[5] = {};
    engine::LabelTTF* m_rises[5] = {};
    engine::DrawNode* m_drawNode = nullptr;  // a child of control "6"
};

class CommanderAttribChartFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
