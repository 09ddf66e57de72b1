// How long one profile write holds up the frame: on a free database, and while another
// program holds the database's write lock (the write is then queued, not waited for).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/SqlitePrefsStore.h"

namespace {

// The process id in the name gives two runs at the same time separate folders. Emptying the folder
// first matters because the benchmark library may call a benchmark function several times in one
// process, and each call should start without a database file.
std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_WriteOnAFreeDatabase(benchmark::State& state) {
    auto folder = FreshFolder("hexpop-prefs-bench-free");
    auto store = engine::SqlitePrefsStore::Open(folder / "prefs.sqlite");
    int i = 0;
    // Each write carries a new number, so no iteration stores the value that is already there.
    for (auto _ : state) store->SetInt("current_coin", ++i);
    store.reset();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteOnAFreeDatabase)->Unit(benchmark::kMillisecond);

void BM_WriteWhileAnotherProgramHoldsTheDatabase(benchmark::State& state) {
    auto folder = FreshFolder("hexpop-prefs-bench-busy");
    auto file = folder / "prefs.sqlite";
    auto store = engine::SqlitePrefsStore::Open(file);
    sqlite3* foreign = nullptr;
    sqlite3_open(file.c_str(), &foreign);
    // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for its first
    // write. The store is opened beforehand, so only its writes meet the lock.
    sqlite3_exec(foreign, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    int i = 0;
    for (auto _ : state) store->SetInt("current_coin", ++i);
    // Read while the lock is still held: after the ROLLBACK the queued writes could get through
    // and the counter would no longer describe the timed loop.
    state.counters["queued"] = store->AllSaved() ? 0 : 1;
    sqlite3_exec(foreign, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(foreign);
    store.reset();
    engine::Log::SetSink(quiet);
    std::filesystem::remove_all(folder);
}
// A fixed count keeps the backlog at no more than 200 writes, however fast each call returns.
BENCHMARK(BM_WriteWhileAnotherProgramHoldsTheDatabase)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
