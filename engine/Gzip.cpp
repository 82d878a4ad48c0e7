/*
 * Inflates gzip data held in memory, either passed in or first read by name through Files. The
 * data goes through zlib in 16 KiB chunks that are appended to the output. The call succeeds only
 * when zlib reports the end of the stream; a failure while inflating leaves the output empty.
 */
#include "engine/Gzip.h"

#include <zlib.h>

#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

bool Gzip::inflateFile(const std::string& name, std::string& out, size_t maxBytes) {
    std::string data;
    if (!Files::get().read(name, data)) {
        Log::print("Gzip::inflateFile() missing file %s", name.c_str());
        return false;
    }
    return inflate(data, out, maxBytes);
}

bool Gzip::inflate(const std::string& gz, std::string& out, size_t maxBytes) {
    out.clear();
    // A gzip member has a 10-byte header and an 8-byte trailer, so nothing under 18 bytes can be
    // complete.
    if (gz.size() < 18 || static_cast<unsigned char>(gz[0]) != 0x1f ||
        static_cast<unsigned char>(gz[1]) != 0x8b) {
        Log::print("Gzip::inflate() not gzip data (%zu bytes)", gz.size());
        return false;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    // Adding 16 to the window bits makes zlib expect the gzip wrapper and check its trailer.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) {
        Log::print("Gzip::inflate() cannot start inflating");
        return false;
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    zs.avail_in = static_cast<uInt>(gz.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = ::inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof buf - zs.avail_out);
        // Checked after each chunk, so the output passes the limit by at most one buffer before
        // inflation stops.
        if (maxBytes > 0 && out.size() > maxBytes) {
            inflateEnd(&zs);
            Log::print("Gzip::inflate() more than %zu bytes inflated", maxBytes);
            out.clear();
            return false;
        }
        // A full buffer may mean zlib still holds output, so only spare room with no input left
        // counts as truncation.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;  // input ended before the stream did
            break;
        }
    }
    inflateEnd(&zs);
    if (rc != Z_STREAM_END) {
        Log::print("Gzip::inflate() truncated or corrupt data");
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine
