#pragma once

#include <QStringList>

// `check PATH...`: templates, packages and whole save folders.
namespace CheckCommand {

// Files walked before progress lines appear, and files between two of them.
constexpr int kProgressThreshold = 300;
constexpr int kProgressStep = 250;
// Files checked together, in parallel where they are templates; Ctrl+C is
// looked at between two such batches. A divisor of kProgressStep.
constexpr int kBatch = 50;

int run(const QStringList &arguments);

} // namespace CheckCommand
