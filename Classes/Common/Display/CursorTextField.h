// The text input field of every form: a node holding one edit box (its only
// child) that draws the text and placeholder and, when tapped, opens the
// host's text-entry dialog. The field configures the box (fonts, colours,
// alignment, length limit, numeric input, password masking, touch priority)
// and turns the box's notices into three callbacks, each called with the
// field and the box's current text (a zero-terminated UTF-8 string). After
// an answer the owner hears text change, edit complete, then return.
// Main thread.
#pragma once

#include <string>

#include "Common/Display/EditBoxDelegate.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Object.h"

class EditBox;

class CursorTextField : public engine::Node, public EditBoxDelegate {
public:
    enum EInputMask {
        kInputMaskAny = 0,     // any text on one line
        kInputMaskNumber = 1,  // digits; the dialog opens in numeric mode
    };
    static constexpr int kDefaultTouchPriority = -76;
    static constexpr const char* kBackgroundFrame = "NullFrame.png";

    // Autoreleased; null when the edit box cannot be built. A null
    // placeholder leaves the box's placeholder unset.
    static CursorTextField* textFieldWithPlaceHolder(int width, int height, const char* placeholder,
                                                     const char* fontName, float fontSize);
    ~CursorTextField() override;

    // Builds the edit box when there is none; the text is not used.
    virtual bool initWithString(const char* text, const char* fontName, float fontSize, int hAlign,
                                int vAlign);

    virtual void setPlaceHolder(const char* text);
    virtual void setString(const char* text);
    virtual void clear();
    virtual void setFontSize(float size);
    virtual void setFontName(const char* name);
    virtual void setHorizontalAlignment(int align);
    virtual void setVerticalAlignment(int align);
    virtual void setColor(const engine::Color3B& color);
    virtual void setReadOnly(bool readOnly);
    virtual void openIME();
    virtual void closeIME();
    void editBoxEditingDidEnd(EditBox* editBox) override;
    void editBoxTextChanged(EditBox* editBox, const std::string& text) override;
    void editBoxReturn(EditBox* editBox) override;
    virtual void setReturnAsCloseIME(bool on) { m_returnAsCloseIME = on; }

    std::string getPlaceHolder() const;
    std::string getString() const;
    float getFontSize() const { return static_cast<float>(m_fontSize); }
    const std::string& getFontName() const { return m_fontName; }
    int getHorizontalAlignment() const;
    int getVerticalAlignment() const;
    void setPlaceHolderColor(const engine::Color3B& color);
    // The colour last given through setColor or setPlaceHolderColor; white without box.
    engine::Color3B getColor() const;
    bool isReadOnly() const { return m_readOnly; }
    void setMaxCharCount(int count);
    int getMaxCharCount() const { return m_maxCharCount; }
    void setAcceptTextMask(int mask);
    int getAcceptTextMask() const { return m_acceptMask; }
    void setPasswordMode(bool on);
    bool isPasswordMode() const { return m_passwordMode; }
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    void setDimensions(float width, float height);
    void setDimensions(const engine::Size2& size);
    const engine::Size2& getDimensions() const { return m_dimensions; }
    // A touch area recorded for callers; the box takes touches over its own area.
    void setCustomTouchSize(const engine::Size2& size);
    void setCustomTouchRect(const engine::Rect2& rect);
    bool hasCustomTouch() const { return m_customTouch; }
    const engine::Rect2& getCustomTouchRect() const { return m_customTouchRect; }
    bool isReturnAsCloseIME() const { return m_returnAsCloseIME; }
    bool isIMEOn() const { return m_imeOn; }

    // A null target or function means none.
    void setReturnPressedFunc(engine::Object* target, engine::CallNDFn fn);
    void setTextChangeFunc(engine::Object* target, engine::CallNDFn fn);
    void setEditCompleteFunc(engine::Object* target, engine::CallNDFn fn);

    EditBox* getEditBox() const { return m_editBox; }

    bool isVisible() const override { return engine::Node::isVisible(); }
    void onEnter() override;
    void onExit() override;
    void draw() override;

protected:
    CursorTextField(int width, int height);
    // The edit box over the whole field, on a transparent background.
    bool createEditBox(bool singleLine);

    struct Callback {
        engine::WeakRef<engine::Object> target;
        engine::CallNDFn fn = nullptr;
        void set(engine::Object* t, engine::CallNDFn f);
        void call(CursorTextField* sender, const std::string& text) const;
    };

    bool m_readOnly = false;
    int m_acceptMask = kInputMaskAny;
    bool m_returnAsCloseIME = true;
    engine::Size2 m_dimensions;
    int m_maxCharCount = 0;
    int m_touchPriority = kDefaultTouchPriority;
    Callback m_returnPressed;
    Callback m_textChange;
    Callback m_editComplete;
    bool m_customTouch = false;
    engine::Rect2 m_customTouchRect;
    bool m_passwordMode = false;
    bool m_imeOn = false;
    int m_fontSize = 0;
    std::string m_fontName;
    EditBox* m_editBox = nullptr;  // the child
};
