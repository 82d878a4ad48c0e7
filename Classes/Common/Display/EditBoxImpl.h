// What an edit box hands its text and settings to: two labels laid out for
// one line (growing with the text, clipped on the right) or for a wrapping
// block, with horizontal and vertical alignment; the keyboard's answer is
// applied one scheduler tick later through a deferral node. Owned by its
// edit box; the labels and the deferral node are the box's children.
// Main thread.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Node.h"

class EditBox;
class EditBoxDelegate;
namespace engine {
class LabelTTF;
}

class EditBoxImpl {
public:
    // Values passed to the host's dialog.
    static constexpr int kInputModeNumeric = 2;
    static constexpr int kInputModeSingleLine = 6;
    static constexpr int kInputFlagPassword = 0;
    static constexpr int kInputFlagInitialCapsAllCharacters = 4;
    static constexpr int kReturnTypeDefault = 0;
    static constexpr int kReturnTypeDone = 1;

    // Holds the last answer and hands it over on the next scheduler tick,
    // while its edit box is in the running scene.
    class AsynHelperObject : public engine::Node {
    public:
        static AsynHelperObject* create();  // autoreleased
        void setDelegate(EditBoxImpl* delegate) { m_delegate = delegate; }
        // Replaces a pending text; without delegate nothing happens.
        void callbackAsynSetText(const char* text);
        bool hasPending() const;
        const std::string& pendingText() const { return m_pending; }

    private:
        void onCallbackAsynSetText(float dt);

        EditBoxImpl* m_delegate = nullptr;  // not owned
        std::string m_pending;
    };

    EditBoxImpl(EditBox* editBox, bool singleLine);
    virtual ~EditBoxImpl();

    // initLablesWithSize.
    virtual bool initWithSize(const engine::Size2& size);
    virtual void setFont(const char* name, int size);
    virtual void setFontColor(const engine::Color3B& color);
    virtual void setPlaceholderFont(const char* name, int size);
    virtual void setPlaceholderFontColor(const engine::Color3B& color);
    virtual void setInputMode(int mode) { m_inputMode = mode; }
    virtual void setInputFlag(int flag) { m_inputFlag = flag; }
    virtual void setMaxLength(int length) { m_maxLength = length; }
    virtual int getMaxLength() const { return m_maxLength; }
    virtual void setReturnType(int type) { m_returnType = type; }
    virtual bool isEditing() const { return false; }
    // Null: ignored. In password mode (input flag 0) one "*" per character is shown.
    virtual void setText(const char* text);
    virtual const char* getText() const { return m_text.c_str(); }
    // Null: ignored; an empty placeholder is kept as three blanks.
    virtual void setPlaceHolder(const char* text);
    virtual void doAnimationWhenKeyboardMove(float, float) {}
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    virtual void setPosition(const engine::Vec2&) {}
    virtual void setVisible(bool visible);
    virtual void setContentSize(const engine::Size2&) {}
    virtual void setAnchorPoint(const engine::Vec2&) {}
    virtual void visit() {}
    virtual void onEnter() {}

    virtual void setFontName(const char* name);
    virtual void setFontSize(int size);
    // Hands the answer to the deferral node.
    virtual void asynSetText(const char* text);
    virtual bool initLablesWithSize(const engine::Size2& size);
    // The deferred answer arrives.
    virtual void onCallbackAsynSetText(const char* text) = 0;

    void setHorizontalAlignment(int align);
    void setVerticalAlignment(int align);
    int getHorizontalAlignment() const { return m_hAlign; }
    int getVerticalAlignment() const { return m_vAlign; }
    int getInputMode() const { return m_inputMode; }
    int getInputFlag() const { return m_inputFlag; }
    int getReturnType() const { return m_returnType; }
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    const engine::Color3B& getFontColor() const { return m_colText; }
    const engine::Color3B& getPlaceholderFontColor() const { return m_colPlaceHolder; }
    const engine::Size2& getEditSize() const { return m_editSize; }
    bool isSingleLine() const { return m_singleLine; }

    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }
    EditBox* getEditBox() const { return m_editBox; }
    engine::LabelTTF* getTextLabel() const { return m_label; }
    engine::LabelTTF* getPlaceholderLabel() const { return m_labelPlaceHolder; }
    AsynHelperObject* getAsynHelper() const { return m_asynHelper; }

protected:
    EditBoxDelegate* m_delegate = nullptr;
    EditBox* m_editBox = nullptr;  // the owner

private:
    engine::LabelTTF* makeLabel(const std::string& text, const engine::Color3B& color) const;

    AsynHelperObject* m_asynHelper = nullptr;  // retained, a child of the edit box
    engine::LabelTTF* m_label = nullptr;       // children of the edit box
    engine::LabelTTF* m_labelPlaceHolder = nullptr;
    int m_inputMode = kInputModeSingleLine;
    int m_inputFlag = kInputFlagInitialCapsAllCharacters;
    int m_returnType = kReturnTypeDefault;
    std::string m_text;
    std::string m_placeHolder;
    engine::Color3B m_colText{255, 255, 255};
    engine::Color3B m_colPlaceHolder{166, 166, 166};
    int m_maxLength = -1;
    engine::Size2 m_editSize;
    int m_hAlign = 0;
    int m_vAlign = 1;
    bool m_singleLine;
};
