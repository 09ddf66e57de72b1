#pragma once
#include <string>
#include <vector>

namespace test {

struct ProcessResult {
    int exitCode = -1;  // -1 when the program could not start or was killed
    std::string out;
    std::string err;
};

// Runs a program of the build (bin/<name>) with arguments, no shell, and waits for it.
// extraEnv ("NAME=value") is added to the environment, replacing inherited entries of that name.
ProcessResult RunProgram(const std::string& name, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});
// The same for any executable, by its full path.
ProcessResult RunExecutable(const std::string& path, const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnv = {});

// A program started without waiting for it; Wait collects its result.
struct StartedProcess {
    int pid = -1;  // -1 when it could not start
    std::string outFile, errFile;
};
StartedProcess StartProgram(const std::string& name, const std::vector<std::string>& args,
                            const std::vector<std::string>& extraEnv = {});
StartedProcess StartExecutable(const std::string& path, const std::vector<std::string>& args,
                               const std::vector<std::string>& extraEnv = {});
ProcessResult Wait(StartedProcess& process);

// Starts a program of the build whose stdout prints one number per line, reads those
// numbers and kills the program with SIGKILL once `killAfter` complete lines have arrived.
struct KilledRun {
    std::vector<long> lines;  // the numbers printed, in order
    bool killed = false;      // it died of the SIGKILL
};
KilledRun RunAndKill(const std::string& name, const std::vector<std::string>& args, int killAfter);

// The full path of a program found on PATH, or empty when it is not installed.
std::string FindOnPath(const std::string& name);

}  // namespace test
