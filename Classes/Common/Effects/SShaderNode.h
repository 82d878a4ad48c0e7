// A layer that covers a rectangle (the whole window by default) with the
// output of a fragment shader given as source text, fed the uniforms
// "center" (position x content scale, pixels), "resolution" (points),
// "time" (seconds since it was made) and "mouse" (the last touch over the
// resolution). The program is rebuilt from the kept source when the
// application comes back to the foreground ("event_come_to_foreground").
#pragma once

#include <string>
#include <vector>

#include "engine/Layer.h"

class SShaderNode : public engine::Layer {
public:
    static const char* const kForegroundEvent;  // "event_come_to_foreground"

    // Autoreleased; null when the file cannot be read.
    static SShaderNode* SShaderNodeFromFile(const std::string& path);
    ~SShaderNode() override;

    // Takes a fragment shader source (the name is historic); always true.
    bool initWithVertex(const std::string& source);
    // Builds the node's program from the source.
    void loadShaderVertex(const std::string& source);
    // Rebuilds the program after the context was lost.
    void listenBackToForeground(engine::Object* sender);

    void update(float dt) override;
    void draw() override;

    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    // The node is never scaled.
    using engine::Node::setScale;
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    // Sets the content size and the resolution; the engine's own setter
    // leaves the resolution alone.
    virtual void setContentSizeAndResolution(engine::Size2 size);

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override;

    const engine::Vec2& getCenter() const { return m_center; }
    const engine::Vec2& getResolution() const { return m_resolution; }
    float getTotalTime() const { return m_time; }
    const engine::Vec2& getMouse() const { return m_mouse; }
    int getTouchCount() const { return m_touchCount; }
    const std::string& getSource() const { return m_source; }
    int getUniformCenter() const { return m_uniformCenter; }
    int getUniformResolution() const { return m_uniformResolution; }
    int getUniformTime() const { return m_uniformTime; }
    int getUniformMouse() const { return m_uniformMouse; }

private:
    SShaderNode() = default;

    engine::Vec2 m_center;
    engine::Vec2 m_resolution;
    float m_time = 0.f;
    int m_uniformCenter = -1;
    int m_uniformResolution = -1;
    int m_uniformTime = -1;
    int m_uniformMouse = -1;
    std::string m_source;
    engine::Vec2 m_mouse;
    int m_touchCount = 0;
};
