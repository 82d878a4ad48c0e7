// The game language and the localised strings.
//
// Language codes: 0 English, 1 Chinese; every other code reads English files.
// The string table is one process-wide map filled from "Localized_en" or
// "Localized_zh" (found through engine::Files) by the first lookup with a
// non-empty key, and refilled after a lookup with `reload` set. A missing
// file is searched once (one log line) and again only after the language,
// the search paths or a reload asked for it anew.
//
// Threads: the table is loaded and emptied on the main thread only
// (engine::MainQueue::isMainThread). A lookup from any other thread only
// reads, under the table lock; there it never loads or reloads (an empty
// table gives the default). Texts handed out stay valid for the whole run:
// a reload retires the old table instead of freeing it.
#pragma once

#include <unordered_map>
#include <string>

// The language code; the first call asks the platform, later calls return it.
int CCGetCurrentLanguage();
// Replaces the stored code (the platform is still asked by the first get).
void CCSetCurrentLanguage(int code);
// The text for `key`, or `def` itself; an empty key returns `def` at once.
const char* CCLocalizedString(const char* key, const char* def, bool reload = false);
// Same, with the key as the default.
const char* CCLocalizedString(const char* key);

namespace LocalizedStrings {

using Table = std::unordered_map<std::string, std::string>;

// The string-file file name for a language code.
const char* fileNameFor(int language);
// Parses string-file bytes into the table (the first value of a key stays).
// Lines: "key" = "value"; one per line feed; comment lines ("//" at the
// start, "/*" or "*/" anywhere) and lines without "=" are skipped.
void parse(const std::string& bytes, Table& table);
// A text shaped like a key: letters, digits and "_", a letter first, with a
// digit or "_" ("SettingUI_Sound", "NewText34"); "VIP" or "0/0" are not.
// A lookup of such a key that the loaded file lacks is logged once.
bool isKeyName(const std::string& text);
// Number of entries loaded now.
size_t size();
// For tests: empties the table and forgets the fetched language.
void resetForTest();

}  // namespace LocalizedStrings
