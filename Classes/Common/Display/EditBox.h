// A one-line or multi-line text box on the platform's control button: a
// nine-piece background per state, its own text and placeholder labels, and
// a touch that ends inside it opens the keyboard (the host's text-entry
// dialog). Text, placeholder, colours, fonts, input mode and flag, maximum
// length and return type go to the implementation object it owns; without
// one (a 0 x 0 size) the setters only record and the getters give defaults.
// Main thread.
#pragma once

#include <string>

#include "engine/ControlButton.h"

class EditBoxDelegate;
class EditBoxImpl;

class EditBox : public engine::ControlButton {
public:
    // Autoreleased; null when the button cannot be built. Null pressed or
    // disabled backgrounds keep the normal one for that state.
    static EditBox* create(const engine::Size2& size, bool singleLine, engine::Scale9Sprite* normalBackground,
                           engine::Scale9Sprite* pressedBackground = nullptr,
                           engine::Scale9Sprite* disabledBackground = nullptr);
    ~EditBox() override;

    virtual bool initWithSizeAndBackgroundSprite(const engine::Size2& size, bool singleLine,
                                                 engine::Scale9Sprite* background);

    // --- text ---------------------------------------------------------------
    // Null: ignored.
    void setText(const char* text);
    // The implementation's text; "" without one. Valid until the text changes.
    const char* getText() const;
    void setPlaceHolder(const char* text);
    // The placeholder as given.
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }

    // --- looks --------------------------------------------------------------
    void setFont(const char* name, int size);
    // Nothing for null, the remembered name, or without implementation.
    void setFontName(const char* name);
    // Nothing for the remembered size or without implementation.
    void setFontSize(int size);
    void setPlaceholderFont(const char* name, int size);
    // Both colour setters write the one remembered colour getFontColor gives.
    void setFontColor(const engine::Color3B& color);
    void setPlaceholderFontColor(const engine::Color3B& color);
    const engine::Color3B& getFontColor() const { return m_color; }
    void setHorizontalAlignment(int align);
    void setVerticalAlignment(int align);
    int getHorizontalAlignment() const;  // 0 without implementation
    int getVerticalAlignment() const;    // 1 without implementation

    // --- input settings -----------------------------------------------------
    void setInputMode(int mode);
    void setInputFlag(int flag);
    void setMaxLength(int length);
    int getMaxLength() const;
    void setReturnType(int type);

    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    EditBoxImpl* getEditBoxImpl() const { return m_impl; }
    void openKeyboard();
    void closeKeyboard();
    // New size: the labels are rebuilt empty, the background and touch area follow.
    void resize(const engine::Size2& size);

    // Node hooks the implementation hears about.
    using engine::Node::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setVisible(bool visible) override;
    using engine::ControlButton::setContentSize;
    void setContentSize(const engine::Size2& size) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void onEnter() override;
    void visit() override;

protected:
    EditBox() = default;

private:
    void touchUpInside(engine::Object* sender, unsigned event);

    EditBoxImpl* m_impl = nullptr;  // owned
    EditBoxDelegate* m_delegate = nullptr;
    std::string m_placeHolder;
    std::string m_fontName;
    int m_fontSize = -1;
    engine::Color3B m_color{255, 255, 255};
    int m_maxLength = -1;
};
