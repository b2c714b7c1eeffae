/*
 * Shared test helpers. They provide an app started on the sample configuration with a temporary
 * save folder, and a PackageDialogs implementation that answers from queues and records its
 * arguments. They also offer a builder for CPackageItem values.
 */
#pragma once

#include "cparvaneapp.h"
#include "fakevolumes.h"
#include "packagedialogs.h"
#include "scriptedprompter.h"

#include <QList>
#include <QTemporaryDir>

#include <deque>
#include <gtest/gtest.h>

namespace parvanetest {

// Parvane started as Kavelo starts it, on the sample configuration, with a
// fresh save folder.
struct StartedApp
{
    // Passes the printer, save folder and sample configuration as switches glued to their values.
    // The ok flag records whether InitInstance succeeded, and callers check it before using app.
    explicit StartedApp(const QString &printer = QStringLiteral("Varnholt Lumo 40"))
    {
        ScriptedPrompter startPrompter;
        ok = app.InitInstance({ "/prt" + printer, "/save" + saveDir.path(),
                                  QStringLiteral("/cfg" SUITE_SAMPLE_CONFIG) },
            startPrompter);
        volumes.add({ QStringLiteral("/"), false, false, quint64(1) << 30, 0 });
    }
    // Declared before app, so the temporary folder is deleted only after the app has been
    // destroyed.
    QTemporaryDir saveDir;
    CParvaneApp app;
    FakeVolumes volumes;
    bool ok = false;
};

// Answers the main dialog's dialogs from queues; an empty queue is a cancel.
class ScriptedDialogs : public PackageDialogs
{
public:
    // Queued answers, taken oldest first, one per call; the lists below keep each call's arguments
    // for later checks.
    std::deque<NewPackage> news;
    std::deque<OpenedPackage> opens;
    std::deque<SaveAsTarget> saveAs;
    std::deque<CPackageItem> items;
    QList<bool> itemAddFlags;
    QStringList itemPapers;
    QStringList saveAsPaths;

    std::optional<NewPackage> runNew(QWidget *) override { return take(news); }
    std::optional<OpenedPackage> runOpen(QWidget *) override { return take(opens); }
    std::optional<SaveAsTarget> runSaveAs(QWidget *, const QString &path) override
    {
        saveAsPaths << path;
        return take(saveAs);
    }
    std::optional<CPackageItem> runItem(
        QWidget *, bool add, const QString &paper, const CPackageItem &) override
    {
        itemAddFlags << add;
        itemPapers << paper;
        return take(items);
    }
    void runAbout(QWidget *) override { }

private:
    // Pops the front answer, or returns nullopt, read as a cancel, when nothing is queued.
    template <typename T> static std::optional<T> take(std::deque<T> &queue)
    {
        if (queue.empty())
            return std::nullopt;
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

// Builds an item whose defaults match a fresh add: pre-installed, quantity 1, logo on.
inline CPackageItem item(
    const QString &name, int location = CPackageItem::PreInstalled, int quantity = 1, int logo = 1)
{
    CPackageItem value;
    value.SetTemplateName(name);
    value.SetLocation(location);
    value.SetQuantity(quantity);
    value.SetLogo(logo);
    return value;
}

} // namespace parvanetest
