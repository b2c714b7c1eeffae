#pragma once

#include "cidphotoconfiginfo.h"
#include "cidphotoprtinfo.h"
#include "cprinterinfo.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace dialogtest {

// The sample configuration's "Varnholt Lumo 40" (300 dpi; safe areas 1528 x
// 1048, 1804 x 1200 and 2098 x 1508) with its passport sizes, or another
// printer of another configuration, and an empty ID-photo folder in a
// temporary save folder.
struct SamplePrinter
{
    explicit SamplePrinter(const QString &name = QStringLiteral("Varnholt Lumo 40"),
        const QString &configPath = QStringLiteral(SUITE_SAMPLE_CONFIG))
    {
        config.SetPrinterName(name);
        config.Load(configPath);
        printer = config.FindPrinter(name);
        entry = config.GetPrtInfo();
        idPhotoFolder = saveDir.path() + u'/' + (printer ? printer->GetSaveFolder() : QString())
            + QStringLiteral("IDPhoto/");
        if (entry) {
            entry->GetCustomTemplateInfo().SetIdPhotoFolder(idPhotoFolder);
            entry->GetCustomTemplateInfo().SetPrinter(name, printer ? printer->GetDpi() : 0);
        }
    }
    QString settingsPath() const { return idPhotoFolder + QStringLiteral("custom_id_setting.txt"); }

    QTemporaryDir saveDir;
    CIdPhotoConfigInfo config;
    CPrinterInfo *printer = nullptr;
    CIdPhotoPrtInfo *entry = nullptr;
    QString idPhotoFolder; // ends with '/'
};

// Shows a dialog and waits until it has the keyboard, so fields can be typed
// into and left with Tab as the operator would.
inline bool showActive(QWidget &dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog, 5000);
}

// Replaces a field's text by typing, as the operator would.
inline void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

// Types into a field and leaves it with Tab.
inline void typeAndLeave(QLineEdit *edit, const QString &text)
{
    typeInto(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

} // namespace dialogtest
