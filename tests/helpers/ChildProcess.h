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

// The full path of a program found on PATH, or empty when it is not installed.
std::string FindOnPath(const std::string& name);

}  // namespace test
