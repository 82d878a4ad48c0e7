// The sensitive-word filter: a process-wide list from "xml/base/Filter.xml"
// (rows with an integer "id" and a "word", taken in ascending id). The first
// twelve words are single characters forbidden anywhere in a text; the words
// from the thirteenth on are forbidden as whole blank-separated words. The
// comparison ignores the case of ASCII letters. FindKeyWord(text, 0) is the
// check every caller makes; true means the text is refused. With no words
// loaded every text is refused. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "SourceCtrl/BaseXMLReader.h"

class CKeyWords {
public:
    // The singleton, created and loaded on first use.
    static CKeyWords* Instance();
    // Destroys the singleton (shutdown and tests); the next Instance() loads again.
    static void releaseInstance();

    CKeyWords();
    ~CKeyWords();
    CKeyWords(const CKeyWords&) = delete;
    CKeyWords& operator=(const CKeyWords&) = delete;

    bool Init();
    int ReadFileXML();

    // Mode 0 checks the whole text; mode 32 also refuses any text with a blank;
    // a negative mode refuses everything.
    bool FindKeyWord(const std::string& text, int mode);
    bool FindKeyWordEn(const std::string& text, int mode);

    static bool FindBlank(const std::string& text);
    static bool stringCompareIgnoreCase(std::string a, std::string b);
    // ASCII A-Z to a-z in place; every other byte stays.
    static void makeLower(std::string& text);

    PropertyMap& FindPropertyMap(int id);
    FirstPropertyMap& GetAllFirstProperty();

    // The chat word list is declared but not used: these do nothing.
    int ReadFile(const char* text);
    int ReadFileChat(const char* text);
    bool FindKeyWordChat(const char* text, int mode);
    bool FindKeyWordChatEn(const char* text, int mode);

    const std::vector<std::string>& words() const { return m_words; }

    static CKeyWords* m_KetWords;

private:
    static const int kSingleCharacters = 12;
    static const int kModeTextLimit = 512;

    char m_ready = 0;
    int m_wordCount = 0;
    std::vector<std::string> m_words;
    std::vector<std::string> m_chatWords;
    std::vector<std::string> m_chatWordsEn;
    BaseXMLReader* m_reader = nullptr;
    PropertyMap m_emptyMap;
};
