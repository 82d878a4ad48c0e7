/*
 * Fills a rectangle with the output of a fragment shader read from a file. The factory reads the
 * source, and initWithVertex builds the program, registers for the foreground event and turns on
 * updates and touches. From then on update, setPosition and the touch callbacks just store values
 * in members, and draw hands them to the program as uniforms. The source is kept because the
 * foreground event builds a new program from it.
 */
#include "Common/Effects/SShaderNode.h"

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/ProgramStore.h"
#include "engine/ShaderProgram.h"
#include "engine/Stage.h"
#include "engine/Touch.h"

const char* const SShaderNode::kForegroundEvent = "event_come_to_foreground";

SShaderNode* SShaderNode::SShaderNodeFromFile(const std::string& path) {
    engine::Files& files = engine::Files::get();
    std::string source;
    if (!files.read(files.fullPath(path), source)) {
        engine::Log::print("SShaderNode::SShaderNodeFromFile() cannot read %s", path.c_str());
        return nullptr;
    }
    SShaderNode* node = new SShaderNode();
    if (!node->init() || !node->initWithVertex(source)) {
        // The node still holds its initial reference here, so release destroys it; autorelease is
        // reached only on success.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

SShaderNode::~SShaderNode() {
    // The notifier was given this object's address, so the entry must go with the node, or a later
    // event would call into a destroyed object.
    engine::Notifier::get().removeObserver(this, kForegroundEvent);
}

bool SShaderNode::initWithVertex(const std::string& source) {
    engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SShaderNode::listenBackToForeground),
                                        kForegroundEvent);
    loadShaderVertex(source);
    m_time = 0.f;
    const engine::Size2 win = engine::Stage::get().winSize();
    m_resolution = engine::Vec2(win.width, win.height);
    scheduleUpdate();
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    // Kept for listenBackToForeground, which has no other way to get the source.
    m_source = source;
    setTouchMode(TouchMode::AllAtOnce);
    setTouchEnabled(true);
    return true;
}

void SShaderNode::loadShaderVertex(const std::string& source) {
    engine::ShaderProgram* program = engine::ShaderProgram::create();
    program->initWithSources(engine::ProgramStore::standardVertexSource(), source);
    // Names are tied to attribute slots before link, since in OpenGL such a binding takes effect
    // only when the program is linked.
    program->addAttribute(engine::ShaderProgram::kAttribNamePosition, engine::ShaderProgram::kAttribPosition);
    program->addAttribute(engine::ShaderProgram::kAttribNameColor, engine::ShaderProgram::kAttribColor);
    program->addAttribute(engine::ShaderProgram::kAttribNameTexCoord, engine::ShaderProgram::kAttribTexCoord);
    program->addAttribute("aVertex", engine::ShaderProgram::kAttribPosition);
    // A failed link is logged and nothing more: the program is still set on the node and
    // initWithVertex still returns true.
    if (!program->link()) engine::Log::print("SShaderNode::loadShaderVertex() the shader did not link");
    program->updateUniforms();
    // Uniform locations belong to one linked program, so they are looked up again on every build
    // and the old numbers must not be reused.
    m_uniformCenter = program->getUniformLocation("center");
    m_uniformResolution = program->getUniformLocation("resolution");
    m_uniformTime = program->getUniformLocation("time");
    m_uniformMouse = program->getUniformLocation("mouse");
    // The node holds the only reference once the pool drains.
    setShaderProgram(program);
}

// Time, mouse and centre are left as they are, so the effect goes on from where it stood and only
// the program is replaced.
void SShaderNode::listenBackToForeground(engine::Object*) {
    setShaderProgram(nullptr);
    loadShaderVertex(m_source);
}

void SShaderNode::update(float dt) {
    m_time += dt;
}

void SShaderNode::setPosition(const engine::Vec2& position) {
    engine::Layer::setPosition(position);
    const float scale = engine::Stage::get().contentScaleFactor();
    // The position is in points and the centre in pixels: with a scale factor of 2, (100, 50)
    // becomes (200, 100).
    m_center = engine::Vec2(position.x * scale, position.y * scale);
}

// The three setters drop their value without calling the base class, so a scale set through them
// does not reach the node.
void SShaderNode::setScale(float) {}
void SShaderNode::setScaleX(float) {}
void SShaderNode::setScaleY(float) {}

void SShaderNode::setContentSizeAndResolution(engine::Size2 size) {
    engine::Layer::setContentSize(size);
    m_resolution = engine::Vec2(size.width, size.height);
}

void SShaderNode::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    // Every touch of the batch is counted, but only the first one moves the mouse. The mouse keeps
    // its last place after the touches end.
    m_touchCount += static_cast<int>(touches.size());
    if (!touches.empty()) m_mouse = touches.front()->getLocation();
}

void SShaderNode::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) m_mouse = touches.front()->getLocation();
}

void SShaderNode::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    m_touchCount -= static_cast<int>(touches.size());
    // An end for a touch that was not counted at its start would push the count below zero, so it
    // is held at 0.
    if (m_touchCount < 0) m_touchCount = 0;
}

void SShaderNode::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    onTouchesEnded(touches);
}

void SShaderNode::draw() {
    engine::ShaderProgram* program = getShaderProgram();
    ENGINE_ASSERT(program, "No shader program set for this node");
    if (!program) return;
    // Uniform calls in OpenGL act on the program in use, so this comes before all the setters
    // below.
    program->use();
    program->setUniformsForBuiltins();

    // The resolution serves both as the shader's uniform and as the size of the rectangle drawn;
    // the content size is not read here.
    const float w = m_resolution.x;
    const float h = m_resolution.y;
    program->setUniformLocationWith2f(m_uniformCenter, m_center.x, m_center.y);
    program->setUniformLocationWith2f(m_uniformResolution, w, h);
    // A zero extent gives 0 on that axis, never a division by zero.
    program->setUniformLocationWith2f(m_uniformMouse, w != 0.f ? m_mouse.x / w : 0.f,
                                      h != 0.f ? m_mouse.y / h : 0.f);
    program->setUniformLocationWith1f(m_uniformTime, m_time);

    // Two triangles over (0, 0)-(w, h), one draw call.
    static const int kCorners[6][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {0, 1}, {1, 1}};
    engine::DrawRecorder& recorder = engine::DrawRecorder::get();
    engine::DrawRecord record = recorder.make(this, "shaderNode");
    const engine::AffineTransform toWorld = engine::AffineTransform::fromMatrix(record.transform.data());
    std::vector<engine::Vec2> points;
    // The corners are factors of 0 or 1: for a 100 by 50 resolution (1, 1) becomes (100, 50),
    // which is then put through the record's transform, so the stored points are already
    // transformed.
    for (const auto& corner : kCorners) points.push_back(toWorld.apply(engine::Vec2(corner[0] * w, corner[1] * h)));
    record.points = engine::SharedVector<engine::Vec2>(std::move(points));
    // Counts the triangles, not the six points.
    record.count = 2;
    recorder.add(record);
}
