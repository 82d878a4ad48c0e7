// The replay of a stored battle report: its replay file is downloaded from
// the result's replayUrl into the writable folder (under the name
// BattleMap::replayFileName gives) on a thread of its own, then, on the main
// thread, the battle map replays it and posts the result last.
//
// The download takes http and https only (certificates verified), waits at
// most 1 s to connect and 1 s in all, keeps at most 8 MB, writes a
// temporary file renamed on success, and a file counts as good when it
// inflates to between 1 byte and 32 MB. Main thread, except the download.
#pragma once

#include <functional>
#include <memory>
#include <string>

struct MSG_RESP_FIGHTRESULT;

// Replays the fight of a battle report (the mail rows' playback). While one
// download runs a second call is ignored.
void BattleReportReplay_Show(const MSG_RESP_FIGHTRESULT* result);

namespace BattleReportReplay {
constexpr unsigned kTimeoutMs = 1000;
constexpr long kMaxDownload = 8L * 1024 * 1024;
constexpr size_t kMaxInflated = 32u * 1024 * 1024;
constexpr const char* kFailedKey = "UI_BattleReport_14";
constexpr float kToastSeconds = 3.5f;

enum class Fetched { Missing, Damaged, Good };

// Cancels the continuation of a fetch: set it to false and `done` is not
// called.
using Token = std::shared_ptr<bool>;

// Starts fetching the replay file of `url`; `done` runs on the main thread
// once the fetch has ended, unless the token was cleared. False, and no
// call, when the address is not http or https or names no file: the file
// counts as missing.
bool fetch(const std::string& url, const Token& token, std::function<void(Fetched)> done);
// The file's full name in the writable folder ("" when none is usable).
std::string localPath(const std::string& url);
// Whether a file holds a good replay.
Fetched check(const std::string& path);
bool isHttpAddress(const std::string& url);
// Downloads started by BattleReportReplay_Show and not ended yet.
bool isShowFetching();

int getShowCount();
// The last result given; null before the first call or after a null one.
const MSG_RESP_FIGHTRESULT* getLastResult();
void resetForTest();
}  // namespace BattleReportReplay
