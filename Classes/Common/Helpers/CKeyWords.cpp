/*
 * Loads a list of forbidden words and tests texts against it. Instance creates the object and runs
 * Init, which reads the XML rows into a list where the position of a word decides how it is
 * matched: the leading entries against single bytes, the rest against whole pieces of the text.
 * FindKeyWord applies the blank rule and the ready flag, then leaves the search to FindKeyWordEn.
 */
#include "Common/Helpers/CKeyWords.h"

#include <cstring>

#include "Common/Helpers/ZurEvadi.h"

CKeyWords* CKeyWords::m_KetWords = nullptr;

CKeyWords* CKeyWords::Instance() {
    if (!m_KetWords) {
        m_KetWords = new CKeyWords();
        m_KetWords->Init();
    }
    return m_KetWords;
}

// Pointers taken from Instance() earlier, and references to its words, are invalid after this.
// Calling it with no instance does nothing.
void CKeyWords::releaseInstance() {
    CKeyWords* words = m_KetWords;
    m_KetWords = nullptr;
    delete words;
}

CKeyWords::CKeyWords() = default;

CKeyWords::~CKeyWords() {
    delete m_reader;
}

// Can be called again: the old reader is deleted and the list rebuilt. The new reader is kept
// after the parse because the property getters answer from it.
bool CKeyWords::Init() {
    m_ready = 1;
    delete m_reader;
    m_reader = new BaseXMLReader();
    m_reader->initXmlParse("xml/base/Filter.xml", false);
    m_reader->initMapPub("id");
    m_reader->endXmlParse();
    ReadFileXML();
    return true;
}

int CKeyWords::ReadFileXML() {
    m_wordCount = 0;
    m_words.clear();
    if (!m_reader) return 0;
    for (const auto& row : m_reader->GetAllFirstProperty()) {
        auto word = row.second->find("word");
        // A row without a "word" still takes a slot, as an empty string; dropping it would shift
        // later words across the boundary between single characters and whole words.
        m_words.push_back(word == row.second->end() ? std::string() : word->second);
        ++m_wordCount;
    }
    return 0;
}

bool CKeyWords::FindKeyWord(const std::string& text, int mode) {
    // The blank test needs no word list, so it comes before the ready check.
    if (mode == 32 && FindBlank(text)) return true;
    if (m_ready != 1) return false;
    return FindKeyWordEn(text, mode);
}

bool CKeyWords::FindKeyWordEn(const std::string& text, int mode) {
    if (mode < 0) return true;
    // The single-character step reads the text up to its first zero byte.
    const char* bytes = text.c_str();
    // Capped by the list size: with 5 words loaded only 5 are read, and the whole-word loop, which
    // starts at index 12, does not run.
    const size_t singles =
        m_words.size() < static_cast<size_t>(kSingleCharacters) ? m_words.size() : kSingleCharacters;
    for (const char* p = bytes; *p; ++p) {
        const std::string one(1, *p);
        for (size_t i = 0; i < singles; ++i) {
            if (stringCompareIgnoreCase(one, m_words[i])) return true;
        }
    }

    std::string toSplit;
    if (mode == 0) {
        toSplit = bytes;
    } else if (mode > kModeTextLimit) {
        toSplit.assign(bytes, strnlen(bytes, kModeTextLimit));
    }
    std::vector<std::string> pieces;
    ZurEvadi::split(toSplit, " ", pieces);
    if (pieces.empty() || m_words.empty()) return true;
    for (const std::string& piece : pieces) {
        for (size_t i = kSingleCharacters; i < m_words.size(); ++i) {
            if (stringCompareIgnoreCase(piece, m_words[i])) return true;
        }
    }
    return false;
}

bool CKeyWords::FindBlank(const std::string& text) {
    return text.find(' ') != std::string::npos;
}

// The arguments are copies, so lowering them leaves the caller's text and the stored words
// unchanged.
bool CKeyWords::stringCompareIgnoreCase(std::string a, std::string b) {
    makeLower(a);
    makeLower(b);
    return a == b;
}

void CKeyWords::makeLower(std::string& text) {
    for (char& c : text) {
        // The explicit range does not depend on the locale and leaves the bytes of multi-byte
        // UTF-8 characters alone.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

PropertyMap& CKeyWords::FindPropertyMap(int id) {
    if (!m_reader) {
        // The caller gets a reference it can write to, so the fallback map is emptied each time it
        // is handed out.
        m_emptyMap.clear();
        return m_emptyMap;
    }
    return m_reader->FindPropertyMap(id);
}

FirstPropertyMap& CKeyWords::GetAllFirstProperty() {
    static FirstPropertyMap empty;
    if (!m_reader) {
        empty.clear();
        return empty;
    }
    return m_reader->GetAllFirstProperty();
}

int CKeyWords::ReadFile(const char*) {
    return 0;
}
int CKeyWords::ReadFileChat(const char*) {
    return 0;
}
bool CKeyWords::FindKeyWordChat(const char*, int) {
    return false;
}
bool CKeyWords::FindKeyWordChatEn(const char*, int) {
    return false;
}
