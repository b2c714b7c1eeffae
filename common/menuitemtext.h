#pragma once

#include <QKeySequence>
#include <QString>

// A menu item's text with its key after a tab ("&New\tCtrl+N"). The key is
// written in the platform's native form, which Qt translates with its own
// translation (German "Strg+N"), so the key reads in the menu's language.
QString menuItemText(const QString &text, const QKeySequence &key);
