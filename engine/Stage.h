// The director: window and view, the running scene, and the frame step.
//
// API changes (newest first):
//   2026-12-30  DrawRecorder::records() is a DrawRecordList (a view: begin, end,
//               size, operator[]); the recorder keeps its records and writes the
//               next pass over them. DrawRecord::rawNode() replaces the field,
//               points is a SharedVector, count an int, the six flags bit-fields.
//   2026-12-30  DrawRecord::node is a DrawNodeRef (read as a WeakRef<Node>: get,
//               raw, operator->); AffineTransform::applyExact is the box's
//               bounds with fmin and fmax throughout; GLState::topAffine.
//   2026-12-28  Gzip::inflate and inflateFile take an optional limit on the inflated
//               bytes (beyond it: false, logged).
//   2026-12-28  Action::advance(time) (composites call it on their children: a plain
//               interval stepped directly by the runner is advanced with its update
//               inlined too); composites settle each child's step when they take it.
//               Node::transformChanged() for subclasses that write the transform's
//               fields themselves (the parent transform is kept until a setter
//               changes it). Files::searchGeneration(); MissCache. Missing pictures
//               (TextureStore) and bitmap fonts (LabelBMFont) are not searched for
//               again, nor logged again, until the root or the search paths change;
//               a picture loaded under a name comes from the cache without a file
//               search. Children removed during a visit are released when the
//               outermost visit ends.
//   2026-12-28  Action::stepFn replaces Action::stepKind: the runner calls each
//               action's step function; ActionInterval::stepDirectAs<T>() (in T's
//               constructor) steps T with T::update inlined, any subclass of T
//               falls back to the virtual update. ActionMoveTo and ActionFadeTo
//               constructors are out of line.
//   2026-12-28  ColorOpacity::updateDisplayedOpacity/updateDisplayedColor are not
//               virtual (kinds react in displayedChanged). Action::stepKind and
//               ActionInterval::stepPlain (the runner steps plain intervals inline).
//   2026-12-27  DrawRecord gained tag; textureRect, flipX, flipY and rotated for
//               sprites; font, fontSize and lines for labels. Interval moves and
//               jumps follow an eased value past 1 (only t == 1 lands on the end).
//               ActionRunner::targetCount counts targets holding an action.
//   2026-12-27  grids: Node::setGrid/getGrid/hasActiveGrid, Grid, TiledGrid, Grid3D,
//               ActionGrid, ActionTiledGrid, ActionGrid3D and the engine grid actions;
//               Node::CameraState with ActionOrbitCamera.
//   2026-12-27  display and input: node transforms and conversions, program slot,
//               visitContents(); colour/blend/texture protocols; draw records;
//               touch dispatch and injector, keys, IME, edit dialog; layers' touch
//               and keys; colour layers, batch nodes, nine-piece sprites, labels,
//               text metrics, progress timers, clipping and draw nodes, render
//               textures, images, asynchronous texture loads; the action
//               catalogue; controls; application; sorted array; gzip. Sprite
//               gained protocols (getTexture is now virtual). Stage::end flushes
//               Prefs; resetForTest also resets the display services.
//   2026-12-27  Sprite (frames, names, files, textures; display frame; flips) and
//               ActionAnimate; Stage::setVisitHook.
//   2026-12-27  first version: Stage, Node, Scene, Layer, Scheduler, ActionRunner,
//               actions, containers, value types and parsers.
//
// step(dt) runs, in this order:
//   1 the manual clock advances by the unscaled dt (unless turned off), the
//     frame is counted;
//   2 the main-thread queue (items present when the phase begins);
//   3 the scheduler: update hooks, then timers (skipped while paused);
//   4 actions (skipped while paused);
//   5 a pending scene replacement (old scene exits and is cleaned up, then
//     the new one enters);
//   6 the visit of the running scene;
//   7 the deferred-release drain.
// Timers and actions get dt x time scale. Main thread: the thread that first
// calls get() (or resetForTest()).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Geometry.h"

namespace engine {

class ActionRunner;
class Scene;
class Scheduler;

class Stage {
public:
    static Stage& get();

    // --- frames ---------------------------------------------------------------
    void step(double dt);
    void stepFrames(int n, double dt = 1.0 / 60.0);
    // Enough 1/60 s steps to cover the duration.
    void stepFor(double seconds);
    uint64_t frameCount() const { return m_frames; }
    double lastDt() const { return m_lastDt; }

    // Multiplies dt for timers and actions only (default 1).
    void setTimeScale(float scale);
    float getTimeScale() const { return m_timeScale; }
    // Skips phases 3 and 4; the queue, visit and drain still run.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // --- scenes ---------------------------------------------------------------
    // The first scene enters at once; with one already running it is a replacement.
    void runScene(Scene* scene);
    // Applies in phase 5 of the current (or next) step; a later call in the
    // same step wins.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return m_running; }
    Scene* pendingScene() const { return m_pending; }
    // Recorded as a quit; the next step exits and cleans up the scene, and
    // steps do nothing more.
    void end();
    bool quitRequested() const { return m_quitRequested; }
    bool hasEnded() const { return m_ended; }

    // Called at the start of phase 6, before the scene is visited.
    void setVisitHook(std::function<void()> hook) { m_visitHook = std::move(hook); }

    // --- window and view ------------------------------------------------------
    // Pixels (default 960 x 640).
    void setFrameSize(float width, float height);
    Size2 frameSize() const { return m_frame; }
    // The no-border policy: scale = max(frame w / design w, frame h / design h).
    void setDesignResolution(float width, float height);
    bool hasDesignResolution() const { return m_hasDesign; }
    // Points: the design size, or the frame size without one.
    Size2 winSize() const;
    Size2 winSizeInPixels() const;
    Size2 visibleSize() const;
    Vec2 visibleOrigin() const;
    float viewScaleX() const { return m_scaleX; }
    float viewScaleY() const { return m_scaleY; }
    // Design size x scale, centred in the frame (pixels).
    Rect2 viewport() const { return m_viewport; }
    void setContentScaleFactor(float f);
    float contentScaleFactor() const { return m_contentScale; }
    // Recorded only.
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double animationInterval() const { return m_animationInterval; }

    Scheduler& scheduler();
    ActionRunner& actions();

    // Releases the scenes, drops timers and actions, and restores every default.
    void resetForTest();

private:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    void updateView();
    void applyPendingScene();
    void finish();

    Scheduler* m_scheduler;
    ActionRunner* m_actions;
    Scene* m_running = nullptr;
    Scene* m_pending = nullptr;
    std::function<void()> m_visitHook;
    uint64_t m_frames = 0;
    double m_lastDt = 0;
    float m_timeScale = 1.f;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_ended = false;

    Size2 m_frame{960.f, 640.f};
    Size2 m_design;
    bool m_hasDesign = false;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    Rect2 m_viewport{0.f, 0.f, 960.f, 640.f};
    float m_contentScale = 1.f;
    double m_animationInterval = 1.0 / 60.0;
};

}  // namespace engine
