#pragma once

#include <QStringList>

// `render TEMPLATE`: a preview at the paper's print resolution, or the thumbnail.
namespace RenderCommand {

int run(const QStringList &arguments);

} // namespace RenderCommand
