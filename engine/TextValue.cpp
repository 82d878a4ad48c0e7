/*
 * Keeps a string and converts it afresh on each request; nothing parsed is cached, so setText
 * takes effect at once.
 */
#include "engine/TextValue.h"

#include "engine/Geometry.h"

namespace engine {

TextValue* TextValue::create(const std::string& text) {
    TextValue* t = new TextValue(text);
    t->autorelease();
    return t;
}

TextValue::TextValue(std::string text) : m_text(std::move(text)) {}

int TextValue::intValue() const {
    return leadingInt(m_text.c_str());
}

long long TextValue::int64Value() const {
    return leadingInt64(m_text.c_str());
}

float TextValue::floatValue() const {
    return static_cast<float>(leadingNumber(m_text.c_str()));
}

double TextValue::doubleValue() const {
    return leadingNumber(m_text.c_str());
}

// The match with "true" is exact and case-sensitive; other text counts by its leading number, so
// "0.5" is true and "0" is false.
bool TextValue::boolValue() const {
    if (m_text == "true") return true;
    return leadingNumber(m_text.c_str()) != 0.0;
}

Object* TextValue::copy() const {
    return new TextValue(m_text);
}

}  // namespace engine
