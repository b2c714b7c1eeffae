#pragma once

#include <QDialog>

// A dialog whose own set-up runs once, right before it is first shown, after
// the caller has handed it its values.
class CAppBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CAppBaseDialog(QWidget *parent = nullptr);

    // Runs OnInitDialog once; exec() and show() call it, tests may call it first.
    void initialize();
    int exec() override;

protected:
    virtual bool OnInitDialog() { return true; }
    void showEvent(QShowEvent *event) override;

private:
    bool m_initialized = false;
};
