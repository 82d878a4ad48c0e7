/*
 * Keeps the capacity, four attribute values and their rates, and shows them as labels and a filled
 * pentagon. The setters store the new number and start the floating increase at once, but leave
 * the value labels and the pentagon alone; those follow when updateData runs, so a caller marks
 * the data dirty after a batch of setters. clear() resets the stored numbers to values that mean
 * "not set", which keeps the next setter from showing an increase.
 */
#include "UI/ForceUI/CommanderAttribChart.h"

#include <cmath>

#include "engine/ActionFadeTo.h"
#include "engine/ActionHide.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionPlace.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/ActionSpawn.h"
#include "engine/DrawNode.h"
#include "engine/LabelTTF.h"

namespace {
// Index into m_values and m_rises; the layout row is one higher, so kAim = 1 is row 2.
enum Row { kCapacity = 0, kAim, kElectron, kBlench, kPriority };
const engine::Vec2 kAttribRiseFrom(58.f, -8.f);
const engine::Vec2 kCapacityRiseFrom(92.f, -8.f);
}  // namespace

CommanderAttribChart::CommanderAttribChart(int priority) : SFileNode(kLayout, priority) {}

CommanderAttribChart::~CommanderAttribChart() = default;

bool CommanderAttribChart::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (GetContent()) setContentSize(GetContent()->getContentSize());
    for (int row = 0; row < 5; ++row) {
        const std::string value = std::to_string(row + 1) + "/2";
        const std::string rise = std::to_string(row + 1) + "/3";
        if (FindControl(&m_values[row], value.c_str())) CacheLabelFormat(m_values[row]);
        if (FindControl(&m_rises[row], rise.c_str())) {
            CacheLabelFormat(m_rises[row]);
            m_rises[row]->setVisible(false);
        }
    }
    if (!m_drawNode) {
        engine::Node* holder = FindControl("6");
        if (holder) {
            m_drawNode = engine::DrawNode::create();
            holder->addChild(m_drawNode);
        } else {
            engine::Log::print("CommanderAttribChart::initLayout() control 6 is missing in %s",
                               getXmlFilePath().c_str());
        }
    }
    return true;
}

void CommanderAttribChart::setAttribute(float& value, float& rate, float newValue, float newRate,
                                        engine::LabelTTF* rise) {
    // The increase must be taken before value is overwritten. A stored 50 and a new 62.5 float
    // 12.5 up; a stored -1 means not set and yields -1, so nothing moves.
    const float plus = value > -1.f ? newValue - value : -1.f;
    value = newValue;
    rate = newRate;
    if (plus > 0.f && rise && UpdateLabelFormat(rise, static_cast<double>(plus)))
        doPlusAnimate(rise, kAttribRiseFrom);
}

void CommanderAttribChart::setAim(float value, float rate) {
    setAttribute(m_aim, m_aimRate, value, rate, m_rises[kAim]);
}

void CommanderAttribChart::setBlench(float value, float rate) {
    setAttribute(m_blench, m_blenchRate, value, rate, m_rises[kBlench]);
}

void CommanderAttribChart::setPriority(float value, float rate) {
    setAttribute(m_priority, m_priorityRate, value, rate, m_rises[kPriority]);
}

void CommanderAttribChart::setElectron(float value, float rate) {
    setAttribute(m_electron, m_electronRate, value, rate, m_rises[kElectron]);
}

void CommanderAttribChart::setShipCapacity(int capacity) {
    // Here 0 means not set, and the test asks for more than 500: going from 600 to 650 floats 50
    // up, while a step from 500 or less stays silent.
    const int plus = m_capacity > 500 ? capacity - m_capacity : -1;
    m_capacity = capacity;
    engine::LabelTTF* rise = m_rises[kCapacity];
    if (plus > 0 && rise && UpdateLabelFormat(rise, plus)) doPlusAnimate(rise, kCapacityRiseFrom);
}

void CommanderAttribChart::clear() {
    m_capacity = 0;
    m_aim = m_blench = m_priority = m_electron = -1.f;
    m_aimRate = m_blenchRate = m_priorityRate = m_electronRate = 0.f;
    setDataDirty(true);
}

void CommanderAttribChart::doPlusAnimate(engine::LabelTTF* label, const engine::Vec2& from) {
    // A running rise is stopped first, since two relative moves would add up. The fade to 255
    // undoes the 51 at which an earlier rise ended.
    label->stopAllActions();
    label->runAction(engine::ActionSequence::create(
        {engine::ActionFadeTo::create(0.f, 255), engine::ActionPlace::create(from), engine::ActionShow::create(),
         engine::ActionSpawn::create({engine::ActionMoveBy::create(kRiseSeconds, engine::Vec2(0.f, 50.f)),
                                      engine::ActionFadeTo::create(kRiseSeconds, 51)}),
         engine::ActionHide::create()}));
}

void CommanderAttribChart::updateData() {
    if (m_values[kCapacity]) UpdateLabelFormat(m_values[kCapacity], m_capacity);
    const std::pair<int, float> shown[] = {
        {kAim, m_aim}, {kElectron, m_electron}, {kBlench, m_blench}, {kPriority, m_priority}};
    for (const auto& s : shown)
        if (m_values[s.first])
            UpdateLabelFormat(m_values[s.first], static_cast<double>(s.second < 0.f ? 0.f : s.second));
    drawChart();
}

float CommanderAttribChart::rateRadius(float rate) {
    // The 1.1 lifts small positive rates: near 0 the radius is about 9.7, a rate of 1 gives 18.6
    // and 7.5 reaches the full 76. Higher rates go past the axis.
    return rate > 0.f ? (rate + 1.1f) / 8.6f * kAxisLength : 0.f;
}

void CommanderAttribChart::drawChart() {
    if (!m_drawNode) return;
    // Angles of about 18.9 and 54.2 degrees from the horizontal, close to a regular pentagon's 18
    // and 54.
    const float a1 = std::atan(0.34285715f);
    const float a2 = std::atan(1.3863636f);
    const engine::Vec2 origin(0.f, 0.f);
    const float top = m_capacity > 0 ? static_cast<float>(m_capacity) / 3000.f * kAxisLength : 0.f;
    const float aim = rateRadius(m_aimRate);
    const float electron = rateRadius(m_electronRate);
    const float priority = rateRadius(m_priorityRate);
    const float blench = rateRadius(m_blenchRate);
    // The corners go round from the top by the left side, since the loop below joins neighbours
    // and the last one with the first. A capacity of 1500 puts the top corner at 38.
    const engine::Vec2 corners[5] = {
        engine::Vec2(0.f, top),
        engine::Vec2(-std::cos(a1) * aim, std::sin(a1) * aim),
        engine::Vec2(-std::cos(a2) * electron, -std::sin(a2) * electron),
        engine::Vec2(std::cos(a2) * priority, -std::sin(a2) * priority),
        engine::Vec2(std::cos(a1) * blench, std::sin(a1) * blench),
    };
    const engine::Color4F fill(0.f, 1.f, 0.f, 0.75f);
    // Drawn polygons stay in the node, so without this the 75 % fill would pile up with each
    // update.
    m_drawNode->clear();
    for (int i = 0; i < 5; ++i) {
        const engine::Vec2 triangle[3] = {corners[i], corners[(i + 1) % 5], origin};
        m_drawNode->drawPolygon(triangle, 3, fill, 0.f, fill);
    }
}

engine::Node* CommanderAttribChartFactory::createControl(int priority, AttributeMap&) {
    CommanderAttribChart* node = new CommanderAttribChart(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
