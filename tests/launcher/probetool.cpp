// A tool for the launcher tests, in plain C++ so it starts fast: records its
// arguments, then waits until it is told to end.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    {
        std::ofstream out("probe-args.tmp", std::ios::binary);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << '\n';
    }
    // Renamed into place, so a reader never sees half the arguments.
    fs::rename("probe-args.tmp", "probe-args.txt");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists("probe-exit")) {
        if (std::chrono::steady_clock::now() > deadline)
            return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}
