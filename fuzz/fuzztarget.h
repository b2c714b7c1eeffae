#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// A fuzz target's entry. In the libFuzzer build each target is a program of its
// own and FUZZ_TARGET(name) is libFuzzer's entry function; in the replay runner
// all targets share one program, so each becomes a function registered under its
// name. The body is the same in both.
#ifdef SUITE_LIBFUZZER
#define FUZZ_TARGET(name) extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
#else
using FuzzFunction = int (*)(const uint8_t *data, size_t size);
bool registerFuzzTarget(const char *name, FuzzFunction function);
#define FUZZ_TARGET(name)                                                                          \
    static int fuzz_##name(const uint8_t *data, size_t size);                                      \
    [[maybe_unused]] static const bool fuzz_registered_##name                                      \
        = registerFuzzTarget(#name, fuzz_##name);                                                  \
    static int fuzz_##name(const uint8_t *data, size_t size)
#endif

namespace fuzz {

// The input as a byte array of its own, so reading past its end is caught.
QByteArray bytes(const uint8_t *data, size_t size);

// A QGuiApplication on the offscreen platform, made once per process: readers
// that touch images, fonts or translations need one.
void ensureApplication();

// A path in a folder of this process (in memory where /dev/shm exists), for the
// readers that take only a path. The folder goes when the process ends.
QString scratchPath(const QString &fileName);
// Writes the bytes to scratchPath(fileName) and returns that path.
QString writeScratch(const QString &fileName, const QByteArray &bytes);

// Ends the run with a report when a reader broke a rule it promises: a wrong
// result, not only a crash, is a find.
void check(bool holds, const char *rule);

} // namespace fuzz
