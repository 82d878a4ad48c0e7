#include "Common/ZurEvadi.h"

// ---- text and encoding ----

// ---- numbers, durations, dates ----

// ---- money ----

// ---- geometry and scissor ----

// ---- HTTP fetch and files ----

#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "NetCenter/UpdateVersion/CurlSetup.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/TextValue.h"

namespace {
std::atomic<int> s_httpFetches{0};
}  // namespace

bool ZurEvadi::makeHttpFetchJob(const char* url, char separator, unsigned timeoutMs, HttpFetchJob& job) {
    std::string u = url ? url : "";
    size_t cut = u.rfind(separator);
    std::string name = cut == std::string::npos ? u : u.substr(cut + 1);
    // A base name only: nothing that leaves the writable folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) {
        engine::Log::print("ZurEvadi::makeHttpFetchJob() no usable file name in %s", CurlSetup::logUrl(u).c_str());
        return false;
    }
    job.url = u;
    job.targetPath = engine::Files::get().writablePath() + name;
    job.firstChunk = true;
    job.timeoutMs = timeoutMs;
    job.handle = nullptr;
    return true;
}

bool ZurEvadi::GetHttpFile(const char* url, unsigned timeoutMs) {
    HttpFetchJob job;
    if (!makeHttpFetchJob(url, '/', timeoutMs, job)) return false;
    return GetHttpFileMuitiThread(&job);
}

bool ZurEvadi::GetHttpFileGet(const char* url, unsigned timeoutMs) {
    HttpFetchJob job;
    if (!makeHttpFetchJob(url, '=', timeoutMs, job)) return false;
    return GetHttpFileMuitiThread(&job);
}

void ZurEvadi::GetHttpFileAsynchronous(const char* url, unsigned timeoutMs) {
    std::unique_ptr<HttpFetchJob> job(new HttpFetchJob());
    if (!makeHttpFetchJob(url, '/', timeoutMs, *job)) return;
    CurlSetup::ensure();  // before the thread uses libcurl
    s_httpFetches.fetch_add(1);
    std::thread(&ZurEvadi::GetHttpFileRun, job.release()).detach();
}

int ZurEvadi::GetHttpFileRun(HttpFetchJob* job) {
    GetHttpFileMuitiThread(job);
    delete job;
    s_httpFetches.fetch_sub(1);
    return 0;
}

int ZurEvadi::httpFetchesRunning() { return s_httpFetches.load(); }

bool ZurEvadi::GetHttpFileMuitiThread(HttpFetchJob* job) {
    CurlSetup::ensure();
    CURL* curl = curl_easy_init();
    bool ok = false;
    if (curl) {
        long seconds = static_cast<long>(job->timeoutMs / 1000);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, seconds);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, seconds);
        curl_easy_setopt(curl, CURLOPT_URL, job->url.c_str());
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &ZurEvadi::write_data);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, job);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        job->handle = curl;
        CURLcode res = curl_easy_perform(curl);
        long code = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
        job->handle = nullptr;
        curl_easy_cleanup(curl);
        ok = res == CURLE_OK && code >= 200 && code < 300;
    }
    if (!ok) {
        engine::Log::print("Get Http File Error : %s", CurlSetup::logUrl(job->url).c_str());
        // What arrived of a failed fetch is not the file.
        if (!job->firstChunk) std::remove(job->targetPath.c_str());
    }
    return ok;
}

size_t ZurEvadi::write_data(void* data, size_t size, size_t count, void* p) {
    auto* job = static_cast<HttpFetchJob*>(p);
    if (job->firstChunk && job->handle) {
        long code = 0;
        curl_easy_getinfo(static_cast<CURL*>(job->handle), CURLINFO_RESPONSE_CODE, &code);
        if (code < 200 || code >= 300) {
            engine::Log::print("ZurEvadi::write_data() HTTP status %ld, body not saved", code);
            return 0;
        }
    }
    FILE* f = std::fopen(job->targetPath.c_str(), job->firstChunk ? "wb" : "ab");
    if (!f) {
        engine::Log::print("Error open file: %s", job->targetPath.c_str());
        return 0;
    }
    job->firstChunk = false;
    size_t written = std::fwrite(data, size, count, f);
    std::fflush(f);
    std::fclose(f);
    return written;
}

void ZurEvadi::setCurlTimeOut(unsigned /*timeoutMs*/) {}

int ZurEvadi::getFileSize(const char* path) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return 0;
    long size = 0;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
    return size > 0 ? static_cast<int>(size) : 0;
}

void ZurEvadi::CopyFile(const char* source, const char* target) {
    std::string from = getFullPath(source);
    std::string to = getFullPath(target);
    engine::Log::print("Open File %s", from.c_str());
    FILE* in = std::fopen(from.c_str(), "rb");
    if (!in) {
        engine::Log::print("ZurEvadi::CopyFile() fopen %s Error!", from.c_str());
        return;
    }
    FILE* out = std::fopen(to.c_str(), "wb");
    if (!out) {
        engine::Log::print("ZurEvadi::CopyFile() fopen %s Error1!", to.c_str());
        std::fclose(in);
        return;
    }
    char block[1024];
    size_t n;
    while ((n = std::fread(block, 1, sizeof(block), in)) > 0) {
        if (std::fwrite(block, 1, n, out) != n) {
            engine::Log::print("Fatal write error.\n");
            break;
        }
    }
    std::fclose(in);
    std::fclose(out);
}

const char* ZurEvadi::getFullPath(const char* name) {
    if (!name) return "";
    if (isAbsPath(name)) return name;
    return engine::TextValue::create(engine::Files::get().fullPath(name))->c_str();
}

const char* ZurEvadi::getValidTexturePath(const char* name) { return getFullPath(name); }

bool ZurEvadi::isAbsPath(const char* path) { return path && path[0] != '\0' && path[1] == ':'; }

bool ZurEvadi::isFileExist(const char* /*path*/) { return true; }

// ---- end of HTTP fetch and files ----
