#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/levelverify/RunRecord.h"

namespace levelverify {

// Runs the levels in worker processes (this program with --worker), several at once.
// A worker that dies or stays silent past the time-out has its current level marked
// failed, by name, and a new worker goes on with the rest of its levels.
class WorkerPool {
public:
    WorkerPool(std::string program, std::vector<std::string> workerArgs, int jobs, int timeoutSeconds)
        : program_(std::move(program)), workerArgs_(std::move(workerArgs)), jobs_(jobs), timeout_(timeoutSeconds) {}

    std::vector<LevelRecord> Run(const std::vector<int>& levels, const std::function<void(const LevelRecord&)>& done);

private:
    std::string program_;
    std::vector<std::string> workerArgs_;
    int jobs_;
    int timeout_;
};

}  // namespace levelverify
