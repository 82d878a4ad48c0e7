// A reference-counted text that reads itself as a number or a flag by the
// leading-number rule (see Geometry.h).
#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

class TextValue : public Object {
public:
    // Autoreleased.
    static TextValue* create(const std::string& text);
    explicit TextValue(std::string text = std::string());

    const std::string& getText() const { return m_text; }
    const char* c_str() const { return m_text.c_str(); }
    void setText(const std::string& text) { m_text = text; }
    size_t length() const { return m_text.size(); }

    int intValue() const;
    long long int64Value() const;
    float floatValue() const;
    double doubleValue() const;
    // "true" or a non-zero leading number (as user defaults read flags).
    bool boolValue() const;

    bool isEqual(const TextValue* other) const { return other && other->m_text == m_text; }

    // A new, unshared text (count 1, not autoreleased).
    Object* copy() const override;

private:
    std::string m_text;
};

}  // namespace engine
