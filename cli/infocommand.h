#pragma once

#include <QStringList>

// `info PATH`: a template's sheet and areas, or a package's items.
namespace InfoCommand {

int run(const QStringList &arguments);

} // namespace InfoCommand
