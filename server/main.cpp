#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>

#include <CLI/CLI.hpp>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "http/GameServer.h"

namespace {

constexpr int kUsageError = 2;
// What the server kept in memory could not go to its file, which it has said.
constexpr int kLostWhatWasInMemory = 3;
constexpr int kLastPort = 65535;

struct Arguments {
    server::GameServer::Options options;
    std::string contentFile;
    bool exitWithStdin = false;
};

void describe(CLI::App& app, Arguments& arguments) {
    server::GameServer::Options& options = arguments.options;
    app.add_option("--port", options.port, "The port to listen on; 0 picks a free one")
        ->required()
        ->check(CLI::Range(0, kLastPort));
    app.add_option("--database", options.service.database, "The SQLite file of accounts and scores; made if missing")
        ->required()
        ->type_name("FILE");
    app.add_option("--host", options.host, "The address to listen on; 0.0.0.0 serves the whole network")
        ->capture_default_str();
    app.add_option("--content", arguments.contentFile, "A JSON file of gift codes, advertisements and the like")
        ->check(CLI::ExistingFile);
    app.add_option("--pictures", options.pictures, "The folder of the content's pictures; by default the game's assets")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--memory-fallback", options.service.memoryFallback, "Go on in memory when the disk refuses a write");
    app.add_flag("--exit-with-stdin", arguments.exitWithStdin,
                 "End when the standard input is closed. A line \"keep\" on it has what is kept in memory put back in "
                 "the file at once, and is answered \"kept\", or \"not kept: \" and the system's reason");
}

// Read as it comes, since the keeper may name a pipe: --content <(make-content).
std::string readContent(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string content{std::istreambuf_iterator<char>(file), {}};
    if (!file.is_open() || file.bad()) {
        throw std::runtime_error("cannot read " + path);
    }
    return content;
}

// Gives a descriptor that turns readable when the program is told to end. Threads started later inherit the mask.
int catchEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    const int descriptor = ::signalfd(-1, &signals, SFD_CLOEXEC);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    }
    return descriptor;
}

// Whoever started the server asks with a line "keep", before it lets the server go, that all the server has answered
// be in its file. The answer is one line on the standard output, in one write, so that no line that the server says
// meanwhile on a shared pipe cuts into it.
void answerKeeper(server::GameServer& gameServer) {
    const std::error_code why = gameServer.keepInFile();
    std::cout << (why ? "not kept: " + why.message() + '\n' : std::string("kept\n")) << std::flush;
}

// Other lines are passed over, and so is any line longer than a keeper's.
void waitForEnd(int endSignals, bool watchStdin, server::GameServer& gameServer) {
    constexpr std::size_t kLongestLine = 64;
    std::array<pollfd, 2> watched{{{.fd = endSignals, .events = POLLIN}, {.fd = STDIN_FILENO, .events = POLLIN}}};
    std::array<char, 256> bytes{};
    std::string line;
    bool overlong = false;
    while (true) {
        if (::poll(watched.data(), watchStdin ? 2 : 1, -1) < 0) {
            continue;
        }
        const ssize_t count = watched[0].revents != 0 ? 0 : ::read(STDIN_FILENO, bytes.data(), bytes.size());
        if (count <= 0) {
            return;
        }
        for (const char byte : std::span(bytes.data(), static_cast<std::size_t>(count))) {
            if (byte != '\n') {
                overlong = overlong || line.size() == kLongestLine;
                if (!overlong) {
                    line += byte;
                }
                continue;
            }
            if (!overlong && line == "keep") {
                answerKeeper(gameServer);
            }
            line.clear();
            overlong = false;
        }
    }
}

// Answers whether all that the server answered is in its file.
bool serve(Arguments arguments) {
    if (!arguments.contentFile.empty()) {
        arguments.options.service.content = readContent(arguments.contentFile);
    }
    // The database holds every player's account id.
    ::umask(S_IRWXG | S_IRWXO);
    // A limit on the size of files then fails the write, which the database can take as a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const int endSignals = catchEndSignals();
    server::GameServer gameServer(std::move(arguments.options));
    // Flushed at once: whoever started the server may be waiting for this line.
    std::cout << "listening on " << gameServer.url() << '\n' << std::flush;
    waitForEnd(endSignals, arguments.exitWithStdin, gameServer);
    return gameServer.close();
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("The Arvendal game server: accounts, rankings, gift codes and promotions.", "arvendal-server");
    Arguments arguments;
    describe(app, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "arvendal-server: " << error.what() << " (see --help)\n";
        return kUsageError;
    }
    return serve(std::move(arguments)) ? EXIT_SUCCESS : kLostWhatWasInMemory;
} catch (const std::exception& error) {
    std::cerr << "arvendal-server: " << error.what() << '\n';
    return EXIT_FAILURE;
}
