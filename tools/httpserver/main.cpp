// httpserver <dir>: serves the directory on 127.0.0.1, prints "port <n>" and
// runs until its standard input closes.
#include <cstdio>
#include <iostream>
#include <string>

#include "HttpServer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: httpserver <dir>\n");
        return 2;
    }
    vtest::HttpServer server(argv[1]);
    if (!server.start()) {
        std::fprintf(stderr, "httpserver: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("port %d\n", server.port());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    server.stop();
    return 0;
}
