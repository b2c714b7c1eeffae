#pragma once

#include <QStringList>

// `new-template`: a template made and saved as Tessmark's New and Save do.
namespace NewTemplateCommand {

int run(const QStringList &arguments);

} // namespace NewTemplateCommand
