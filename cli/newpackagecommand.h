#pragma once

#include <QStringList>

// `new-package`: a package made and saved as Parvane does.
namespace NewPackageCommand {

int run(const QStringList &arguments);

} // namespace NewPackageCommand
