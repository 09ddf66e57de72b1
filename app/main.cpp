/*
 * Parses the command line, answers a parse error on stderr or a help request on stdout, and
 * otherwise returns RunGame's status as the exit code.
 */
#include <cstdio>
#include <string>

#include "app/GameLoop.h"
#include "engine/backend/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok()) {
        std::fputs(engine::CommandLine::FormatError(parsed.error).c_str(), stderr);
        return engine::CommandLine::kUsageExitCode;
    }
    if (parsed.options->help) {
        std::fputs(engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    return app::RunGame(*parsed.options);
}
