// What the IME calls on the attached text field (injected input only).
#pragma once

#include <string>

namespace engine {

class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;
    virtual void insertText(const std::string& utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnKey() {}
    virtual void didAttach() {}
    virtual void didDetach() {}
};

}  // namespace engine
