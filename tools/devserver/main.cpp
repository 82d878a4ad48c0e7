// vostrel2-devserver: a local game server for manual runs.
// Usage: vostrel2-devserver [--port N] [--echo]
// Prints "port N" once listening on 127.0.0.1; each arriving record is
// printed as "record <id> <size>". Ends at end of input or on a signal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "DevServer.h"

int main(int argc, char** argv) {
    uint16_t port = 0;
    bool echo = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = static_cast<uint16_t>(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--echo") == 0) {
            echo = true;
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--echo]\n", argv[0]);
            return 2;
        }
    }
    devserver::DevServer server;
    if (!server.start(port)) {
        std::fprintf(stderr, "vostrel2-devserver: cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    server.setHandler([echo](devserver::DevServer& s, const devserver::Record& rec) {
        std::printf("record %d %zu\n", rec.id, rec.bytes.size());
        std::fflush(stdout);
        if (echo) s.sendBytes(rec.bytes);
    });
    std::printf("port %u\n", server.port());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "close") server.closeClient();
    }
    server.stop();
    return 0;
}
