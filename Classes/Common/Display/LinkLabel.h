// A one-line text label that acts as a link: it carries an href, draws an
// underline behind its text and, touched, calls its link callback with the
// href. A text wider than the maximum width is shortened with "..."; the
// touch area may be a size centred on the text or an explicit rectangle.
//
// Registered as a targeted, swallowing touch delegate at its priority (-76
// by default) exactly while it is in the running scene and touchable.
// Main thread only.
#pragma once

#include <string>

#include "engine/LabelTTF.h"
#include "engine/Object.h"
#include "engine/TouchDelegate.h"

namespace engine {
class LayerColor;
}

class LinkLabel : public engine::LabelTTF, public engine::TouchDelegate {
public:
    static constexpr int kDefaultPriority = -76;
    static constexpr float kSublineHeight = 1.5f;

    // Autoreleased; null on failure. The empty form: "Droid Sans" 20, zero
    // dimensions, left, bottom.
    static LinkLabel* create();
    // Non-zero dimensions become the maximum size (the label stays one line).
    static LinkLabel* create(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size2& dimensions, int hAlign, int vAlign);

    LinkLabel();
    ~LinkLabel() override;

    bool initWithString(const std::string& text, const std::string& font, float size,
                        const engine::Size2& dimensions = engine::Size2(), int hAlign = kAlignLeft,
                        int vAlign = kAlignTop) override;

    // Shortens to the maximum width, then updates the touch area and underline.
    void setString(const std::string& text) override;
    // The maximum size; the text is set again from the full text given last.
    void setDimensions(const engine::Size2& size);
    const engine::Size2& getMaxSize() const { return m_maxSize; }
    // The text as given, before shortening.
    const std::string& getFullString() const { return m_fullText; }

    // A null text is ignored.
    void setHref(const char* href);
    void setHref(const std::string& href) { m_href = href; }
    std::string getHref() const { return m_href; }

    void setShowSubline(bool show);
    bool isShownSubline() const { return m_showSubline; }
    // From now on the text colour leaves the underline alone.
    void setSublineColor(const engine::Color3B& color);
    const engine::Color3B& getSublineColor() const { return m_sublineColor; }
    engine::LayerColor* getSubline() const { return m_subline; }

    // The text colour; also the underline's unless a custom one was set.
    void setColor(const engine::Color3B& color) override;

    // A zero size or rectangle switches back to the label's own area. A
    // negative width or height takes the label's.
    void setCustomTouchSize(const engine::Size2& size);
    void setCustomTouchRect(const engine::Rect2& rect);
    // The touch area in label coordinates (the label's own when none is set).
    engine::Rect2 getTouchRect() const;

    void setPriority(int priority);
    int getriority() const { return m_priority; }
    void setTouchable(bool touchable);
    bool isTouchable() const { return m_touchable; }
    bool isRegistered() const { return m_registered; }

    // Called as (target->*function)(label, pointer to the href), wherever the
    // finger is lifted; the href pointer is valid for the call only. A
    // destroyed target is skipped.
    void setLinkCallback(engine::Object* target, engine::CallNDFn function);

    bool isTouchInside(engine::Touch* touch) const;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    void shorten();
    void updateTouchArea();
    void updateSubline();
    void unregister();

    engine::Color3B m_sublineColor{255, 255, 255};
    bool m_showSubline = true;
    bool m_customSublineColor = false;
    bool m_touchable = true;
    bool m_registered = false;
    int m_priority = kDefaultPriority;
    bool m_customTouchSize = false;
    bool m_customTouchRect = false;
    engine::Rect2 m_customRect;
    engine::Rect2 m_touchRect;
    std::string m_href;
    std::string m_fullText;
    engine::Size2 m_maxSize;
    engine::LayerColor* m_subline = nullptr;  // child, z -1
    engine::Node* m_touchNode = nullptr;      // child spanning the custom touch area
    engine::WeakRef<engine::Object> m_target;
    engine::CallNDFn m_function = nullptr;
};
