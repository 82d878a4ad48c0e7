/*
 * Walks the target's subtree once at the start and then works from the recorded nodes alone:
 * calculateDetalAlpha() fills m_fades and m_held, update() reads m_fades, and releaseNodes()
 * empties both. Recorded nodes other than the target are retained while they stand in m_fades, so
 * its raw pointers stay valid. Children added after the start are not faded by that run.
 */
#include "Common/Effects/AlphaTo.h"

#include <climits>
#include <cmath>

#include "engine/ColorOpacity.h"
#include "engine/Node.h"

AlphaTo* AlphaTo::create(float duration, float alpha) {
    AlphaTo* action = new AlphaTo();
    if (!action->initWithDuration(duration, alpha)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

AlphaTo::~AlphaTo() {
    releaseNodes();
}

bool AlphaTo::initWithDuration(float duration, float alpha) {
    m_duration = (std::isnan(duration) || duration < 0.f) ? 0.0 : duration;
    m_alpha = alpha;
    return true;
}

void AlphaTo::releaseNodes() {
    std::vector<engine::Node*> held;
    // Both containers are emptied before the first release, which may destroy a node, so no entry
    // is left pointing to a node already let go.
    held.swap(m_held);
    m_fades.clear();
    for (engine::Node* node : held) node->release();
}

void AlphaTo::startWithTarget(engine::Node* target) {
    // The base start sets m_target, which the recording below compares with, so it has to run
    // first.
    engine::ActionInterval::startWithTarget(target);
    releaseNodes();
    if (target) calculateDetalAlpha(target, m_alpha);
}

void AlphaTo::calculateDetalAlpha(engine::Node* node, float alpha) {
    if (!node) return;
    if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(node)) {
        Fade fade;
        fade.startAlpha = coloured->getOpacity() / 255.f;
        fade.deltaAlpha = alpha - fade.startAlpha;
        // A node already recorded is not retained again, so m_held has one entry per reference.
        if (m_fades.emplace(node, fade).second && node != m_target) {
            // The target lives as long as the runner keeps this action.
            node->retain();
            m_held.push_back(node);
        }
        return;
    }
    const std::vector<engine::Node*> children = node->getChildren();
    for (engine::Node* child : children) calculateDetalAlpha(child, alpha);
}

void AlphaTo::update(float t) {
    for (const auto& entry : m_fades) {
        const Fade& fade = entry.second;
        const float value = fade.startAlpha + fade.deltaAlpha * t;
        // An ease swinging below its start leaves a fade-out alone.
        if (fade.deltaAlpha < 0.f && value > fade.startAlpha) continue;
        // Opacity 255 fading to 0 has start 1 and delta -1; at t = 0.25 the value is 0.75, scaled
        // 191.25, and the byte becomes 191. NaN and values beyond int are replaced first because
        // casting them to int is undefined.
        double scaled = static_cast<double>(value) * 255.0;
        if (!(scaled == scaled)) scaled = 0;
        if (scaled > INT_MAX) scaled = INT_MAX;
        if (scaled < INT_MIN) scaled = INT_MIN;
        const unsigned bits = static_cast<unsigned>(static_cast<int>(scaled)) & 0xFFu;
        if (auto* coloured = dynamic_cast<engine::ColorOpacity*>(entry.first))
            coloured->setOpacity(static_cast<uint8_t>(bits));
    }
}

void AlphaTo::stop() {
    releaseNodes();
    engine::ActionInterval::stop();
}

engine::Object* AlphaTo::copy() const {
    AlphaTo* action = new AlphaTo();
    action->initWithDuration(static_cast<float>(m_duration), m_alpha);
    action->setTag(m_tag);
    return action;
}
